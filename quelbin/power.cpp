// SPDX-License-Identifier: MIT
// power.cpp: the exponentiation operator ** for the fourteen pairings of base
// and exponent types.
//
// An INTEGER exponent is applied by repeated squaring in the base's own type,
// taking the exponent's bits from the lowest up, so that the order of the
// multiplications (and with it every rounding) is fixed: b**5 is
// b * ((b*b) * (b*b)). A REAL or DOUBLE PRECISION exponent goes to the system
// pow, once, with REAL operands widened exactly. A COMPLEX base with an
// INTEGER exponent is squared in double-precision complex arithmetic; every
// other COMPLEX power is the principal value exp(w log z), computed in double.
// COMPLEX parts are rounded to REAL once, at the end.
//
// Powers have by-value entry points only, and none calls another: where two
// entry points share a rule they share it in quelbin_rules.h, where every rule
// is written once, for the inline forms of quelbin.h as well.

#include "internal.h"

QB_EXPORT int qb_power_i_i(int arg1, int arg2) { return quelbin_rule_power_i_i(arg1, arg2); }
QB_EXPORT float qb_power_r_i(float arg1, int arg2) { return quelbin_rule_power_r_i(arg1, arg2); }
QB_EXPORT double qb_power_d_i(double arg1, int arg2) { return quelbin_rule_power_d_i(arg1, arg2); }

QB_EXPORT float qb_power_r_r(float arg1, float arg2) { return quelbin_rule_power_r_r(arg1, arg2); }
QB_EXPORT double qb_power_d_r(double arg1, float arg2) { return quelbin_rule_power_d_r(arg1, arg2); }
QB_EXPORT double qb_power_r_d(float arg1, double arg2) { return quelbin_rule_power_r_d(arg1, arg2); }
QB_EXPORT double qb_power_d_d(double arg1, double arg2) { return quelbin_rule_power_d_d(arg1, arg2); }
QB_EXPORT float qb_power_i_r(int arg1, float arg2) { return quelbin_rule_power_i_r(arg1, arg2); }
QB_EXPORT double qb_power_i_d(int arg1, double arg2) { return quelbin_rule_power_i_d(arg1, arg2); }

QB_EXPORT complex_struct qb_power_cx_i(complex_struct arg1, int arg2)
{
    return quelbin_rule_power_cx_i(arg1, arg2);
}
QB_EXPORT complex_struct qb_power_cx_cx(complex_struct arg1, complex_struct arg2)
{
    return quelbin_rule_power_cx_cx(arg1, arg2);
}
QB_EXPORT complex_struct qb_power_cx_r(complex_struct arg1, float arg2)
{
    return quelbin_rule_power_cx_r(arg1, arg2);
}
QB_EXPORT complex_struct qb_power_i_cx(int arg1, complex_struct arg2)
{
    return quelbin_rule_power_i_cx(arg1, arg2);
}
QB_EXPORT complex_struct qb_power_r_cx(float arg1, complex_struct arg2)
{
    return quelbin_rule_power_r_cx(arg1, arg2);
}
