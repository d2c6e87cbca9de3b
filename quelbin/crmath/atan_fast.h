// SPDX-License-Identifier: MIT
// atan_fast.h: the fast steps of atan and atan2 and their shared kernel, for
// the routines of atan.cpp, for asin and acos, and for the tests that check
// their error bounds.
#ifndef QUELBIN_CRMATH_ATAN_FAST_H
#define QUELBIN_CRMATH_ATAN_FAST_H

namespace quelbin::crmath {

// atan(xh + xl) as hi + lo, |lo| <= 2^-52 |hi|, with an absolute error at
// most bound (which is at least 2^-90 |hi|, as decided() asks). Needs the
// processor's arithmetic rounding to nearest (fast_step_usable()), xh = 0 or
// 2^-250 <= |xh| <= 2^250 (where no step underflows or raises a flag other
// than inexact), and |xl| <= 2^-52 |xh|. The error is below 2^-65.8 of the
// reduced argument, which is at most 2^-7 and at most |atan(xh + xl)|, and
// so decided() fails for about one argument in ten thousand.
void atan_kernel(double xh, double xl, double& hi, double& lo, double& bound);

// The fast steps of atan(x) and atan2(y, x): false where the routine takes
// the operand another way (special values, tiny or huge |x|, quotients
// |y/x| beyond 2^+-59); otherwise a bracket of the routine's result f,
// hi + below <= f <= hi + above (real sums; below and above are small
// beside hi), which decides the result where hi + below and hi + above
// round to one double. Round to nearest only.
bool fast_atan(double x, double& hi, double& below, double& above);
bool fast_atan2(double y, double x, double& hi, double& below, double& above);

}  // namespace quelbin::crmath

#endif
