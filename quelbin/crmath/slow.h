// SPDX-License-Identifier: MIT
// slow.h: the functions of a Wide that the slow step is made of, for the
// tests of their error bounds (each is stated in accurate.cpp).
#ifndef QUELBIN_CRMATH_SLOW_H
#define QUELBIN_CRMATH_SLOW_H

#include "wide.h"

namespace quelbin::crmath::slow {

Wide exp_wide(const Wide& x);              // |x| < 1100: relative error below 2^-175
Wide log_wide(Wide x);                      // x > 0: below 2^-178 relatively
Wide atan_wide(const Wide& t);              // 0 <= t <= 1: below 2^-184 relatively
Wide angle(const Wide& a, const Wide& b);   // atan(a / b), a, b > 0: below 2^-183
Wide sinh_series(const Wide& x);            // |x| <= 1/8: below 2^-184
Wide cosh_series(const Wide& x);            // |x| <= 1/8: below 2^-184

}  // namespace quelbin::crmath::slow

#endif
