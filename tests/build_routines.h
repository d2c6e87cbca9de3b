// SPDX-License-Identifier: MIT
// build_routines.h: the double routines the entry points call in this build,
// as qbtest::routines::exp and so on, for the tests to compute their expected
// values with. Built with its own routines (QUELBIN_MATH_CORRECTLY_ROUNDED,
// from quelbin_config.h), the library calls quelbin::crmath's exp, log,
// log10, sinh, cosh, tanh, atan, atan2, asin and acos, never the system's;
// sin, cos, tan, pow and sqrt are the system's in both builds. Named here
// apart from the library's own choice (internal.h), so that a library that
// calls another routine than it should differs from these.
#ifndef QUELBIN_TESTS_BUILD_ROUTINES_H
#define QUELBIN_TESTS_BUILD_ROUTINES_H

#include <math.h>

#include <string_view>

#include "quelbin.h"
#if QUELBIN_MATH_CORRECTLY_ROUNDED
#include "crmath/crmath.h"
#endif

namespace qbtest {

namespace routines {
#if QUELBIN_MATH_CORRECTLY_ROUNDED
using ::quelbin::crmath::exp;
using ::quelbin::crmath::log;
using ::quelbin::crmath::log10;
using ::quelbin::crmath::sinh;
using ::quelbin::crmath::cosh;
using ::quelbin::crmath::tanh;
using ::quelbin::crmath::atan;
using ::quelbin::crmath::atan2;
using ::quelbin::crmath::asin;
using ::quelbin::crmath::acos;
#else
using ::exp;
using ::log;
using ::log10;
using ::sinh;
using ::cosh;
using ::tanh;
using ::atan;
using ::atan2;
using ::asin;
using ::acos;
#endif
using ::sin;
using ::cos;
using ::tan;
using ::pow;
using ::sqrt;
} // namespace routines

// The routines the library has of its own in this build: none by default.
inline constexpr std::string_view own_routines[] = {
#if QUELBIN_MATH_CORRECTLY_ROUNDED
    "exp", "log", "log10", "sinh", "cosh", "tanh", "atan", "atan2", "asin", "acos",
#endif
    "",
};

inline bool is_own_routine(std::string_view name)
{
    for (std::string_view own : own_routines)
        if (!own.empty() && own == name)
            return true;
    return false;
}

} // namespace qbtest

#endif // QUELBIN_TESTS_BUILD_ROUTINES_H
