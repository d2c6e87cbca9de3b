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
using quelbin::wrapping_multiply;

// The exponent's magnitude as an unsigned value: for -2^31, whose magnitude
// no INTEGER holds, it is 2^31 exactly.
std::uint32_t magnitude(integer exponent)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(exponent);
    return exponent < 0 ? 0u - bits : bits;
}

// INTEGER ** INTEGER. Every product wraps modulo 2^32.
//
// Special cases:
//   0 ** n is 0 for every n, 0**0 and 0 to a negative power included; this
//     test comes before any test of the exponent
//   n < 0: 1 ** n is 1; (-1) ** n is 1 for an even n and -1 for an odd one
//     (the reciprocal of (-1) ** |n|); any other base gives 0, its reciprocal
//     truncated, without a multiplication
//   m ** 0 is 1 for every nonzero m
integer power_integer(integer base, integer exponent)
{
    if (base == 0)
        return 0;
    if (exponent < 0) {
        if (base == 1)
            return 1;
        if (base == -1)
            return (exponent & 1) != 0 ? -1 : 1;
        return 0;
    }
    integer result = 1;
    integer factor = base;
    for (;;) {
        if ((exponent & 1) != 0)
            result = wrapping_multiply(result, factor);
        exponent /= 2;
        if (exponent == 0)
            return result;
        factor = wrapping_multiply(factor, factor);
    }
}

// A value the optimiser may not assume it knows. The first product of the
// squaring steps is 1 * factor; were the 1 known, the multiplication would be
// dropped, and with it the quieting of a signalling NaN base.
template <class Float>
Float opaque(Float value)
{
#if defined(__SSE2__)
    __asm__("" : "+x"(value));
    return value;
#else
    volatile Float stored = value;
    return stored;
#endif
}

// The squaring steps for exponent bits known when compiling: the products of
// the loop in power_by_squaring, in the same order, without its tests.
template <std::uint32_t Bits, class Float>
[[gnu::always_inline]] inline Float unrolled_steps(Float result, Float factor)
{
    if constexpr ((Bits & 1u) != 0)
        result = result * factor;
    if constexpr ((Bits >> 1) == 0)
        return result;
    else
        return unrolled_steps<(Bits >> 1)>(result, factor * factor);
}

// REAL or DOUBLE PRECISION ** INTEGER, in the base's type: `result` and
// `factor` are Float, so the reciprocal and every product are rounded to it.
// For a negative exponent the reciprocal is taken once, before any
// multiplication: the positive power of the reciprocal, not the reciprocal of
// the positive power. The bits of the exponent's magnitude are taken from
// the lowest up; the factor is never squared after the highest set bit, so no
// needless overflow is raised. Magnitudes below 32 jump to their steps
// unrolled (the same products, without a test per bit).
//
// Special cases:
//   +-0 ** n is +0 for every n: 0**0 is +0, 0 to a negative power is +0 (not
//     an infinity, nothing is divided) and -0 to an odd power is +0; a NaN
//     base does not compare equal to zero and goes on
//   b ** 0 is 1 for every nonzero b, infinities and NaN included
//   b ** -2^31 is the reciprocal raised to 2^31 by the same steps
template <class Float>
Float power_by_squaring(Float base, integer exponent)
{
    if (base == 0)
        return Float(+0.0);
    Float result = opaque(Float(1));
    Float factor = base;
    std::uint32_t bits = magnitude(exponent);
    if (exponent < 0)
        factor = Float(1) / factor;
    switch (bits) {
#define QB_STEPS(n) case n: return unrolled_steps<n>(result, factor);
        QB_STEPS(0) QB_STEPS(1) QB_STEPS(2) QB_STEPS(3) QB_STEPS(4) QB_STEPS(5) QB_STEPS(6)
        QB_STEPS(7) QB_STEPS(8) QB_STEPS(9) QB_STEPS(10) QB_STEPS(11) QB_STEPS(12)
        QB_STEPS(13) QB_STEPS(14) QB_STEPS(15) QB_STEPS(16) QB_STEPS(17) QB_STEPS(18)
        QB_STEPS(19) QB_STEPS(20) QB_STEPS(21) QB_STEPS(22) QB_STEPS(23) QB_STEPS(24)
        QB_STEPS(25) QB_STEPS(26) QB_STEPS(27) QB_STEPS(28) QB_STEPS(29) QB_STEPS(30)
        QB_STEPS(31)
#undef QB_STEPS
    }
    for (;;) {
        if ((bits & 1u) != 0)
            result = result * factor;
        bits >>= 1;
        if (bits == 0)
            return result;
        factor = factor * factor;
    }
}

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

// COMPLEX arithmetic in double precision, parts rounded to REAL only when the
// result is stored.
struct wide_complex {
    double re;
    double im;
};

wide_complex multiply(const wide_complex &a, const wide_complex &b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// (x - yi) / (x*x + y*y), each part divided on its own.
wide_complex reciprocal(const wide_complex &z)
{
    const double norm = z.re * z.re + z.im * z.im;
    return {z.re / norm, -z.im / norm};
}

complex_struct narrow(const wide_complex &z)
{
    return {to_real(z.re), to_real(z.im)};
}

bool is_zero(const complex_struct &z) { return z._r == 0 && z._i == 0; }

// COMPLEX ** INTEGER by repeated squaring in double-precision complex
// arithmetic, lowest bit first, the reciprocal taken once first for a
// negative exponent. The first set bit copies the factor into the result
// rather than multiplying (1, 0) by it, which would turn infinite parts into
// NaN and a -0 part into +0: so z ** 1 is z.
//
// Special cases:
//   z ** n is (+0, +0) when both parts of z compare equal to zero, for every n
//   z ** 0 is (1, 0) for every other z, NaN parts included
//   z ** -2^31 is the reciprocal raised to 2^31
complex_struct power_complex_integer(const complex_struct &base, integer exponent)
{
    if (is_zero(base))
        return {+0.0f, +0.0f};
    wide_complex factor = {base._r, base._i};
    std::uint32_t bits = magnitude(exponent);
    if (exponent < 0)
        factor = reciprocal(factor);
    wide_complex result = {1.0, 0.0};
    bool multiplied = false;
    for (;;) {
        if ((bits & 1u) != 0) {
            result = multiplied ? multiply(result, factor) : factor;
            multiplied = true;
        }
        bits >>= 1;
        if (bits == 0)
            return narrow(result);
        factor = multiply(factor, factor);
    }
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
    return narrow({modulus * std::cos(t_im), modulus * std::sin(t_im)});
}

} // namespace

QB_EXPORT int qb_power_i_i(int arg1, int arg2) { return power_integer(arg1, arg2); }
QB_EXPORT float qb_power_r_i(float arg1, int arg2) { return power_by_squaring(arg1, arg2); }
QB_EXPORT double qb_power_d_i(double arg1, int arg2) { return power_by_squaring(arg1, arg2); }

QB_EXPORT float qb_power_r_r(float arg1, float arg2) { return power_of_reals(arg1, arg2); }
// A DOUBLE PRECISION result is pow's, unchanged, also for a REAL base.
QB_EXPORT double qb_power_d_r(double arg1, float arg2) { return power_of_doubles(arg1, arg2); }
QB_EXPORT double qb_power_r_d(float arg1, double arg2) { return power_of_doubles(arg1, arg2); }
QB_EXPORT double qb_power_d_d(double arg1, double arg2) { return power_of_doubles(arg1, arg2); }

// An INTEGER base with a REAL exponent becomes a REAL first, as FLOAT makes
// it (rounded above 2^24); with a DOUBLE PRECISION exponent it is widened
// exactly.
QB_EXPORT float qb_power_i_r(int arg1, float arg2) { return power_of_reals(to_real(arg1), arg2); }
QB_EXPORT double qb_power_i_d(int arg1, double arg2) { return power_of_doubles(arg1, arg2); }

QB_EXPORT complex_struct qb_power_cx_i(complex_struct arg1, int arg2)
{
    return power_complex_integer(arg1, arg2);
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
    return principal_power(to_real(arg1), +0.0, arg2._r, arg2._i);
}
QB_EXPORT complex_struct qb_power_r_cx(float arg1, complex_struct arg2)
{
    return principal_power(arg1, +0.0, arg2._r, arg2._i);
}
