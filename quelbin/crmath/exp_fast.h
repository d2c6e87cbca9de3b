// SPDX-License-Identifier: MIT
// exp_fast.h: the fast steps of exp, sinh, cosh and tanh (exp.cpp), for the
// test that checks their error bounds against MPFR.
#ifndef QUELBIN_CRMATH_EXP_FAST_H
#define QUELBIN_CRMATH_EXP_FAST_H

namespace quelbin::crmath {

// (hi + lo) 2^exponent is the function's value within an error bound, and
// bound is the margin decided_margin() asks for with it: the function's value
// in the unit 2^exponent lies between hi + (lo - bound) and hi + (lo + bound),
// those sums rounded to nearest. hi is a normal number far from overflow
// (the unit keeps every step of the computation away from subnormal
// numbers; the result rounded to nearest and scaled by 2^exponent is a
// normal number); lo need not be below an ulp of hi (exp's is not).
struct FastResult {
    double hi, lo, bound;
    int exponent;
};

// Each is valid only where the processor rounds to nearest
// (fast_step_usable()), and returns false for the operands it leaves to
// the slow step: exp where the result is subnormal or above 2^1023,
// sinh and cosh above 709 in magnitude, tanh above 19.5, sinh and tanh
// below 2^-27, NaNs and infinities.
bool fast_exp(double x, FastResult& f);
bool fast_sinh(double x, FastResult& f);
bool fast_cosh(double x, FastResult& f);
bool fast_tanh(double x, FastResult& f);

}  // namespace quelbin::crmath

#endif
