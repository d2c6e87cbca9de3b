// SPDX-License-Identifier: MIT
// quelbin.hpp compiled in a program that also has <cmath> and <complex> and
// uses namespace std, with -Wall -Wextra -Werror -pedantic (a build-time
// check). With QB_AFTER_INLINE_FORMS, quelbin.h comes first, with its inline
// forms.
#include <cmath>
#include <complex>

using namespace std;

#ifdef QB_AFTER_INLINE_FORMS
#define QUELBIN_INLINE
#include "quelbin.h"
#endif

#include "quelbin.hpp"

// The names of std and quelbin side by side, and the entry points' C names.
double header_check(double x, float y, complex<float> z)
{
    constexpr float constant = quelbin::amod(1.0f, 0.1f) + quelbin::sqrt(2.0f);
    return sqrt(x) + quelbin::sqrt(x) + abs(z) + quelbin::abs(z) + quelbin::mod(y, y)
           + quelbin::max(x, x, x) + quelbin::power(z, 2).real() + quelbin::exp(y) + constant
           + qb_amod(y, y) + quelbin::index("AB", "B") + real(z) + quelbin::real(z);
}
