// SPDX-License-Identifier: MIT
// elementary.cpp: square root, exponential, logarithms, trigonometric, inverse
// trigonometric and hyperbolic functions of REAL and DOUBLE PRECISION
// operands; the COMPLEX square root, exponential, logarithm, sine and cosine.
//
// The transcendental work is the system library's: each function calls the
// double-precision routines, once per evaluation, in the order written here,
// and never a single-precision variant. The build's -fno-builtin keeps the
// compiler from replacing a call by inline code or from fusing the sine and
// cosine of one value into a sincos call; the tests check the library's
// references and the calls themselves. Nothing here reads or clears errno or
// the floating-point exception flags: a caller finds them as the routine left
// them. Where a product of a COMPLEX function may meet two NaNs, the rule
// chooses the one passed on, so both forms (and the inline forms) agree.

#include "internal.h"

namespace {

// The rules are written once, in quelbin_rules.h, for the inline forms of
// quelbin.h as well. Each COMPLEX function is kept out of line, so that its
// two entry points run the very same instructions.
[[gnu::noinline]] complex_struct complex_sqrt(complex_struct arg) { return quelbin_rule_csqrt(&arg); }
[[gnu::noinline]] complex_struct complex_exp(complex_struct arg) { return quelbin_rule_cexp(&arg); }
[[gnu::noinline]] complex_struct complex_log(complex_struct arg) { return quelbin_rule_clog(&arg); }
[[gnu::noinline]] complex_struct complex_sin(complex_struct arg) { return quelbin_rule_csin(&arg); }
[[gnu::noinline]] complex_struct complex_cos(complex_struct arg) { return quelbin_rule_ccos(&arg); }

} // namespace

QB_FORMS_1(float, qb_sqrt, float, quelbin_rule_sqrt)
QB_FORMS_1(double, qb_dsqrt, double, quelbin_rule_dsqrt)
QB_FORMS_1(float, qb_exp, float, quelbin_rule_exp)
QB_FORMS_1(double, qb_dexp, double, quelbin_rule_dexp)
QB_FORMS_1(float, qb_alog, float, quelbin_rule_alog)
QB_FORMS_1(double, qb_dlog, double, quelbin_rule_dlog)
QB_FORMS_1(float, qb_alog10, float, quelbin_rule_alog10)
QB_FORMS_1(double, qb_dlog10, double, quelbin_rule_dlog10)
QB_FORMS_1(float, qb_sin, float, quelbin_rule_sin)
QB_FORMS_1(double, qb_dsin, double, quelbin_rule_dsin)
QB_FORMS_1(float, qb_cos, float, quelbin_rule_cos)
QB_FORMS_1(double, qb_dcos, double, quelbin_rule_dcos)
QB_FORMS_1(float, qb_tan, float, quelbin_rule_tan)
QB_FORMS_1(double, qb_dtan, double, quelbin_rule_dtan)
QB_FORMS_1(float, qb_asin, float, quelbin_rule_asin)
QB_FORMS_1(double, qb_dasin, double, quelbin_rule_dasin)
QB_FORMS_1(float, qb_acos, float, quelbin_rule_acos)
QB_FORMS_1(double, qb_dacos, double, quelbin_rule_dacos)
QB_FORMS_1(float, qb_atan, float, quelbin_rule_atan)
QB_FORMS_1(double, qb_datan, double, quelbin_rule_datan)
QB_FORMS_2(float, qb_atan2, float, quelbin_rule_atan2)
QB_FORMS_2(double, qb_datan2, double, quelbin_rule_datan2)
QB_FORMS_1(float, qb_sinh, float, quelbin_rule_sinh)
QB_FORMS_1(double, qb_dsinh, double, quelbin_rule_dsinh)
QB_FORMS_1(float, qb_cosh, float, quelbin_rule_cosh)
QB_FORMS_1(double, qb_dcosh, double, quelbin_rule_dcosh)
QB_FORMS_1(float, qb_tanh, float, quelbin_rule_tanh)
QB_FORMS_1(double, qb_dtanh, double, quelbin_rule_dtanh)

QB_FORMS_1(complex_struct, qb_csqrt, complex_struct, complex_sqrt)
QB_FORMS_1(complex_struct, qb_cexp, complex_struct, complex_exp)
QB_FORMS_1(complex_struct, qb_clog, complex_struct, complex_log)
QB_FORMS_1(complex_struct, qb_csin, complex_struct, complex_sin)
QB_FORMS_1(complex_struct, qb_ccos, complex_struct, complex_cos)
