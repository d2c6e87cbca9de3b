// SPDX-License-Identifier: MIT
// crmath.h: the library's own elementary routines, each correctly rounded.
//
// Each returns, for every double operand (pairs for atan2), the double that
// the exact value of its function rounds to in the current rounding mode,
// with C's special cases (signed zeros, infinities, a NaN operand passed on)
// and the flags C requires (invalid, divide by zero, overflow, underflow);
// errno is left alone. Every target computes the same bits: the slow step is
// integer arithmetic (wide.h), and the fast step runs only where the
// processor's own arithmetic rounds to nearest, which makes its error bound
// hold (rounding.h).
//
// The library calls these in place of the system's routines when it is
// built with -DQUELBIN_MATH=correctly-rounded; they are never exported. The
// tests call them in every build.
#ifndef QUELBIN_CRMATH_H
#define QUELBIN_CRMATH_H

namespace quelbin::crmath {

double exp(double x);
double log(double x);
double log10(double x);
double sinh(double x);
double cosh(double x);
double tanh(double x);
double atan(double x);
double atan2(double y, double x);
double asin(double x);
double acos(double x);

// The slow step alone, for every operand and in every rounding mode: the
// routines above end in it when their fast step cannot decide the rounding,
// and the tests compare the two.
double accurate_exp(double x);
double accurate_log(double x);
double accurate_log10(double x);
double accurate_sinh(double x);
double accurate_cosh(double x);
double accurate_tanh(double x);
double accurate_atan(double x);
double accurate_atan2(double y, double x);
double accurate_asin(double x);
double accurate_acos(double x);

}  // namespace quelbin::crmath

#endif
