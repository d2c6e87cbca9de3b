// SPDX-License-Identifier: MIT
// real_functions.h: the thirteen one-operand elementary functions, each with
// its REAL and DOUBLE PRECISION entry points in both forms and the double
// routine behind them in this build (build_routines.h).
#ifndef QUELBIN_TESTS_REAL_FUNCTIONS_H
#define QUELBIN_TESTS_REAL_FUNCTIONS_H

#include "build_routines.h"
#include "quelbin.h"

namespace qbtest {

struct RealFunction {
    const char *name;           // the REAL entry point
    const char *routine_name;
    float (*by_value)(float);
    float (*by_reference)(const float *);
    double (*double_by_value)(double);
    double (*double_by_reference)(const double *);
    double (*routine)(double);
};

#define QB_FUNCTION(real, dp, routine) \
    {#real, #routine, real, real##_cbr, dp, dp##_cbr, ::qbtest::routines::routine}
inline const RealFunction real_functions[] = {
    QB_FUNCTION(qb_sqrt, qb_dsqrt, sqrt),   QB_FUNCTION(qb_exp, qb_dexp, exp),
    QB_FUNCTION(qb_alog, qb_dlog, log),     QB_FUNCTION(qb_alog10, qb_dlog10, log10),
    QB_FUNCTION(qb_sin, qb_dsin, sin),      QB_FUNCTION(qb_cos, qb_dcos, cos),
    QB_FUNCTION(qb_tan, qb_dtan, tan),      QB_FUNCTION(qb_asin, qb_dasin, asin),
    QB_FUNCTION(qb_acos, qb_dacos, acos),   QB_FUNCTION(qb_atan, qb_datan, atan),
    QB_FUNCTION(qb_sinh, qb_dsinh, sinh),   QB_FUNCTION(qb_cosh, qb_dcosh, cosh),
    QB_FUNCTION(qb_tanh, qb_dtanh, tanh),
};
#undef QB_FUNCTION

} // namespace qbtest

#endif // QUELBIN_TESTS_REAL_FUNCTIONS_H
