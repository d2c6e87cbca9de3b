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
// entry points share a rule they share an internal function.

#include <cmath>
#include <cstdint>

#include "internal.h"

namespace {

using quelbin::integer;
using quelbin::to_real;

// The powers with an INTEGER exponent are written once, in quelbin_rules.h,
// from which the inline forms of quelbin.h are built too.

// REAL or DOUBLE PRECISION base and exponent: pow of the double operands,
// exactly as pow gives it, with no special case of the library's own.
double power_of_doubles(double base, double exponent)
{
    return std::pow(base, exponent);
}

// REAL ** REAL, also used for INTEGER ** REAL once the base is a REAL: both
// operands widened, the result rounded to REAL once.
float power_of_reals(float base, float exponent)
{
    const double wide_base = base;
    const double wide_exponent = exponent;
    return to_real(power_of_doubles(wide_base, wide_exponent));
}

// COMPLEX parts are rounded to REAL once, when the result is stored.
complex_struct narrow(double re, double im)
{
    return {to_real(re), to_real(im)};
}

// The principal value of z ** w = exp(w log z), in double, for a COMPLEX
// base x + yi and exponent wr + wi*i; every mixed COMPLEX power comes here
// with its REAL or INTEGER operand as the real part and +0 as the imaginary
// part.
//
// Special cases:
//   z ** w is (+0, +0) when both parts of z compare equal to zero, whatever w
//     is (log 0 would make it NaN or an infinity)
complex_struct principal_power(double x, double y, double wr, double wi)
{
    if (x == 0 && y == 0)
        return {+0.0f, +0.0f};
    const double log_re = 0.5 * std::log(x * x + y * y);
    const double log_im = std::atan2(y, x);
    const double t_re = wr * log_re - wi * log_im;
    const double t_im = wr * log_im + wi * log_re;
    const double modulus = std::exp(t_re);
    return narrow(modulus * std::cos(t_im), modulus * std::sin(t_im));
}

} // namespace

QB_EXPORT int qb_power_i_i(int arg1, int arg2) { return quelbin_rule_power_i_i(arg1, arg2); }
QB_EXPORT float qb_power_r_i(float arg1, int arg2) { return quelbin_rule_power_r_i(arg1, arg2); }
QB_EXPORT double qb_power_d_i(double arg1, int arg2) { return quelbin_rule_power_d_i(arg1, arg2); }

QB_EXPORT float qb_power_r_r(float arg1, float arg2) { return power_of_reals(arg1, arg2); }
// A DOUBLE PRECISION result is pow's, unchanged, also for a REAL base.
QB_EXPORT double qb_power_d_r(double arg1, float arg2) { return power_of_doubles(arg1, arg2); }
QB_EXPORT double qb_power_r_d(float arg1, double arg2) { return power_of_doubles(arg1, arg2); }
QB_EXPORT double qb_power_d_d(double arg1, double arg2) { return power_of_doubles(arg1, arg2); }

// An INTEGER base with a REAL exponent becomes a REAL first, as FLOAT makes
// it (rounded above 2^24); with a DOUBLE PRECISION exponent it is widened
// exactly.
QB_EXPORT float qb_power_i_r(int arg1, float arg2) { return power_of_reals(quelbin_rule_real_i(arg1), arg2); }
QB_EXPORT double qb_power_i_d(int arg1, double arg2) { return power_of_doubles(arg1, arg2); }

QB_EXPORT complex_struct qb_power_cx_i(complex_struct arg1, int arg2)
{
    return quelbin_rule_power_cx_i(arg1, arg2);
}
QB_EXPORT complex_struct qb_power_cx_cx(complex_struct arg1, complex_struct arg2)
{
    return principal_power(arg1._r, arg1._i, arg2._r, arg2._i);
}
QB_EXPORT complex_struct qb_power_cx_r(complex_struct arg1, float arg2)
{
    return principal_power(arg1._r, arg1._i, arg2, +0.0);
}
QB_EXPORT complex_struct qb_power_i_cx(int arg1, complex_struct arg2)
{
    return principal_power(quelbin_rule_real_i(arg1), +0.0, arg2._r, arg2._i);
}
QB_EXPORT complex_struct qb_power_r_cx(float arg1, complex_struct arg2)
{
    return principal_power(arg1, +0.0, arg2._r, arg2._i);
}
