// SPDX-License-Identifier: MIT
// asin_fast.h: the fast steps of asin and acos, for their test.
//
// Each computes, in double arithmetic rounding to nearest, hi + lo within
// bound of the exact value of its function, for the operands its routine
// gives it: 2^-27 <= |x| < 1 for asin, 2^-60 <= |x| < 1 for acos (the others
// are special cases of the routine). hi + lo is not normalised (|lo| may
// reach 2^-17 |hi|): bound >= the distance to the exact value plus 2^-53 |lo|,
// which is what decided() needs for it.
#ifndef QUELBIN_CRMATH_ASIN_FAST_H
#define QUELBIN_CRMATH_ASIN_FAST_H

namespace quelbin::crmath {

void fast_asin(double x, double& hi, double& lo, double& bound);
void fast_acos(double x, double& hi, double& lo, double& bound);

}  // namespace quelbin::crmath

#endif
