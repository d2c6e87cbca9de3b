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
// them.

#include <math.h>

#include "internal.h"

namespace {

using quelbin::to_real;

using routine_1 = double (*)(double);

// REAL: the operand is widened exactly, the routine called once and its
// result rounded to REAL once, in the caller's rounding mode. A result beyond
// the REAL range becomes an infinity here (EXP(89.0)), without report.
template <routine_1 routine>
float real_function(float arg)
{
    const double wide = arg;
    return to_real(routine(wide));
}

// DOUBLE PRECISION: the routine's result, untouched.
template <routine_1 routine>
double double_function(double arg)
{
    return routine(arg);
}

// ATAN2: arg1 is the ordinate and goes first, as in atan2; the quotient
// arg1/arg2 is never formed, so the signs of zeros decide between +pi and -pi.
float real_atan2(float arg1, float arg2)
{
    const double y = arg1;
    const double x = arg2;
    return to_real(atan2(y, x));
}

double double_atan2(double arg1, double arg2) { return atan2(arg1, arg2); }

// The COMPLEX functions work in double precision and round each part to REAL
// once, when it is stored into `result`; a later step reads the stored REAL.
// The operand arrives by value, so the by-reference form reads it once.
//
// Each is kept out of line, so that its two entry points run the very same
// instructions. A product of two NaNs carries the payload of one of them, and
// which one follows from the operand order the compiler picks; IEEE 754 leaves
// it open, but the two forms must agree bit for bit.

// CSQRT: the imaginary magnitude s of the root comes first, from the
// difference between the REAL modulus and the real part; the real part is
// derived from it by division, which is made only when s > 0, so nothing is
// ever divided by zero. s is zero on the non-negative real axis and wherever
// the REAL modulus equals the real part, for instance (4, 1e-4); it is NaN for
// a NaN part or an infinite real part with an infinite modulus. Both are the
// zero case, where the real part is the root of the modulus and s stays.
//
// The root is turned into the principal value by negating both parts on a
// strict result._r < 0: a negative zero is left alone, so (-4, -0) gives
// (-0, 2), and so is a NaN.
[[gnu::noinline]] complex_struct complex_sqrt(complex_struct arg)
{
    complex_struct result;
    const float m = qb_cabs(arg);
    const double x = arg._r;
    const double y = arg._i;
    result._i = to_real(sqrt((static_cast<double>(m) - x) / 2.0));
    const float s = result._i;
    if (s > 0)
        result._r = to_real(y / (2.0 * s));
    else
        result._r = to_real(sqrt(static_cast<double>(m)));
    if (result._r < 0) {
        result._r = -result._r;
        result._i = -s;
    }
    return result;
}

// CEXP: e^x stays in double precision, so a real part above about 88.7 still
// gives a finite part wherever the cosine or sine brings the product back into
// the REAL range. An infinite e^x times a zero sine gives a NaN part.
[[gnu::noinline]] complex_struct complex_exp(complex_struct arg)
{
    complex_struct result;
    const double x = arg._r;
    const double y = arg._i;
    const double result_magnitude = exp(x);
    result._r = to_real(cos(y) * result_magnitude);
    result._i = to_real(sin(y) * result_magnitude);
    return result;
}

// CLOG: the logarithm of the REAL modulus, and the argument by atan2 with the
// imaginary part first, so that for a negative real part an imaginary +0
// gives pi and -0 gives -pi. A zero operand gives log(0), -infinity.
[[gnu::noinline]] complex_struct complex_log(complex_struct arg)
{
    complex_struct result;
    const float m = qb_cabs(arg);
    const double x = arg._r;
    const double y = arg._i;
    result._r = to_real(log(static_cast<double>(m)));
    result._i = to_real(atan2(y, x));
    return result;
}

// CSIN: sin(x) cosh(y) + i cos(x) sinh(y); the sine and cosine of x are two
// separate calls.
[[gnu::noinline]] complex_struct complex_sin(complex_struct arg)
{
    complex_struct result;
    const double x = arg._r;
    const double y = arg._i;
    const double p = cosh(y);
    result._r = to_real(sin(x) * p);
    const double q = sinh(y);
    result._i = to_real(cos(x) * q);
    return result;
}

// CCOS: cos(x) cosh(y) - i sin(x) sinh(y). The sign of the double product is
// inverted before it is rounded, zeros included: CCOS of (0, 0) is (1, -0).
[[gnu::noinline]] complex_struct complex_cos(complex_struct arg)
{
    complex_struct result;
    const double x = arg._r;
    const double y = arg._i;
    const double p = cosh(y);
    result._r = to_real(cos(x) * p);
    const double q = sinh(y);
    result._i = to_real(-(sin(x) * q));
    return result;
}

} // namespace

QB_FORMS_1(float, qb_sqrt, float, real_function<sqrt>)
QB_FORMS_1(double, qb_dsqrt, double, double_function<sqrt>)
QB_FORMS_1(float, qb_exp, float, real_function<exp>)
QB_FORMS_1(double, qb_dexp, double, double_function<exp>)
QB_FORMS_1(float, qb_alog, float, real_function<log>)
QB_FORMS_1(double, qb_dlog, double, double_function<log>)
QB_FORMS_1(float, qb_alog10, float, real_function<log10>)
QB_FORMS_1(double, qb_dlog10, double, double_function<log10>)
QB_FORMS_1(float, qb_sin, float, real_function<sin>)
QB_FORMS_1(double, qb_dsin, double, double_function<sin>)
QB_FORMS_1(float, qb_cos, float, real_function<cos>)
QB_FORMS_1(double, qb_dcos, double, double_function<cos>)
QB_FORMS_1(float, qb_tan, float, real_function<tan>)
QB_FORMS_1(double, qb_dtan, double, double_function<tan>)
QB_FORMS_1(float, qb_asin, float, real_function<asin>)
QB_FORMS_1(double, qb_dasin, double, double_function<asin>)
QB_FORMS_1(float, qb_acos, float, real_function<acos>)
QB_FORMS_1(double, qb_dacos, double, double_function<acos>)
QB_FORMS_1(float, qb_atan, float, real_function<atan>)
QB_FORMS_1(double, qb_datan, double, double_function<atan>)
QB_FORMS_2(float, qb_atan2, float, real_atan2)
QB_FORMS_2(double, qb_datan2, double, double_atan2)
QB_FORMS_1(float, qb_sinh, float, real_function<sinh>)
QB_FORMS_1(double, qb_dsinh, double, double_function<sinh>)
QB_FORMS_1(float, qb_cosh, float, real_function<cosh>)
QB_FORMS_1(double, qb_dcosh, double, double_function<cosh>)
QB_FORMS_1(float, qb_tanh, float, real_function<tanh>)
QB_FORMS_1(double, qb_dtanh, double, double_function<tanh>)

QB_FORMS_1(complex_struct, qb_csqrt, complex_struct, complex_sqrt)
QB_FORMS_1(complex_struct, qb_cexp, complex_struct, complex_exp)
QB_FORMS_1(complex_struct, qb_clog, complex_struct, complex_log)
QB_FORMS_1(complex_struct, qb_csin, complex_struct, complex_sin)
QB_FORMS_1(complex_struct, qb_ccos, complex_struct, complex_cos)
