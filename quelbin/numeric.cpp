// SPDX-License-Identifier: MIT
// numeric.cpp: truncation and rounding, absolute value and complex modulus,
// remainder, sign transfer, positive difference, double product, maximum and
// minimum.
//
// Every floating-point decision is one ordered IEEE comparison: it fails for a
// NaN, and +0.0 and -0.0 compare equal, so the branch a NaN or a negative zero
// takes is fixed by how the test is written (`arg >= 0` holds for -0.0 and
// fails for NaN). No sign bit is inspected directly. The rules, each with its
// special cases, are written once in quelbin_rules.h, from which the inline
// forms of quelbin.h are built too; here floor, ceil and sqrt are the system
// routines.

#include "internal.h"

QB_FORMS_1(float, qb_aint, float, quelbin_rule_aint)
QB_FORMS_1(double, qb_dint, double, quelbin_rule_dint)
QB_FORMS_1(float, qb_anint, float, quelbin_rule_anint)
QB_FORMS_1(double, qb_dnint, double, quelbin_rule_dnint)
QB_FORMS_1(int, qb_nint, float, quelbin_rule_nint)
QB_FORMS_1(int, qb_idnint, double, quelbin_rule_idnint)

QB_FORMS_1(int, qb_iabs, int, quelbin_rule_iabs)
QB_FORMS_1(float, qb_abs, float, quelbin_rule_abs)
QB_FORMS_1(double, qb_dabs, double, quelbin_rule_dabs)

// The by-reference form hands the operand's value to the by-value entry point,
// which the COMPLEX square root and logarithm call as well.
QB_EXPORT float qb_cabs(complex_struct arg) { return quelbin_rule_cabs(&arg); }
QB_EXPORT float qb_cabs_cbr(const complex_struct *arg) { return qb_cabs(*arg); }

QB_FORMS_2(int, qb_mod, int, quelbin_rule_mod)
QB_FORMS_2(float, qb_amod, float, quelbin_rule_amod)
QB_FORMS_2(double, qb_dmod, double, quelbin_rule_dmod)

QB_FORMS_2(int, qb_isign, int, quelbin_rule_isign)
QB_FORMS_2(float, qb_sign, float, quelbin_rule_sign)
QB_FORMS_2(double, qb_dsign, double, quelbin_rule_dsign)
QB_FORMS_2(int, qb_idim, int, quelbin_rule_idim)
QB_FORMS_2(float, qb_dim, float, quelbin_rule_dim)
QB_FORMS_2(double, qb_ddim, double, quelbin_rule_ddim)
QB_FORMS_2(double, qb_dprod, float, quelbin_rule_dprod)

QB_FORMS_2(int, qb_max0, int, quelbin_rule_max0)
QB_FORMS_2(int, qb_min0, int, quelbin_rule_min0)
QB_FORMS_2(float, qb_amax1, float, quelbin_rule_amax1)
QB_FORMS_2(float, qb_amin1, float, quelbin_rule_amin1)
QB_FORMS_2(double, qb_dmax1, double, quelbin_rule_dmax1)
QB_FORMS_2(double, qb_dmin1, double, quelbin_rule_dmin1)
QB_FORMS_2(float, qb_amax0, int, quelbin_rule_amax0)
QB_FORMS_2(float, qb_amin0, int, quelbin_rule_amin0)
QB_FORMS_2(int, qb_max1, float, quelbin_rule_max1)
QB_FORMS_2(int, qb_min1, float, quelbin_rule_min1)
