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
// than inexact), and |xl| <= 2^-52 |xh|. The error is below 2^-65 of the
// reduced argument, which is at most 2^-7 and at most |atan(xh + xl)|, and
// so decided() fails for about one argument in ten thousand.
void atan_kernel(double xh, double xl, double& hi, double& lo, double& bound);

// The fast steps of atan(x) and atan2(y, x): false where the routine takes
// the operand another way (special values, tiny or huge |x|, quotients
// |y/x| beyond 2^+-59); otherwise the routine's result as hi + lo, not
// normalised (|lo| is below about 2^-15.5 of the reduced argument and 2^-50
// of |hi|), and the margin that the routine passes to decided_margin():
// |hi + lo - f| <= margin (1 - 2^-53) - 2^-53 |lo|. Round to nearest only.
bool fast_atan(double x, double& hi, double& lo, double& margin);
bool fast_atan2(double y, double x, double& hi, double& lo, double& margin);

}  // namespace quelbin::crmath

#endif
