// numeric.cpp: truncation and rounding, absolute value and complex modulus,
// remainder, sign transfer, positive difference, double product, maximum and
// minimum.
//
// Every floating-point decision is one ordered IEEE comparison: it fails for a
// NaN, and +0.0 and -0.0 compare equal, so the branch a NaN or a negative zero
// takes is fixed by how the test is written (`arg >= 0` holds for -0.0 and
// fails for NaN). No sign bit is inspected directly. Where REAL and DOUBLE
// PRECISION follow the same rule, one template serves both; REAL results that
// pass through double precision are rounded back once, by in_type.

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "internal.h"

namespace {

using quelbin::integer;
using quelbin::to_integer;
using quelbin::to_real;
using quelbin::wrap;
using quelbin::wrapping_negate;
using quelbin::wrapping_subtract;

// A double-precision value as the operand type: rounded to REAL once, or
// unchanged for DOUBLE PRECISION.
template <class T>
T in_type(double value)
{
    if constexpr (std::is_same_v<T, float>)
        return to_real(value);
    else
        return value;
}

// Truncation and rounding

// AINT and DINT: floor on the non-negative branch, ceil on the other. A REAL
// operand is widened exactly for the call, and the whole number rounded back
// to REAL, which never changes it.
//   -0.0 takes floor and stays -0.0; -0.5 takes ceil and gives -0.0;
//   a NaN takes ceil and comes back a NaN; infinities come back unchanged.
template <class T>
T truncated(T arg)
{
    const double wide = arg;
    return in_type<T>(arg >= 0 ? std::floor(wide) : std::ceil(wide));
}

// The half that ANINT adds to its operand, or 0 for a REAL of magnitude 2^23
// or more, which is whole already and whose sum with one half has the same
// floor (ceil) as the operand itself. The sum of such a REAL is exact in
// arithmetic but not in double precision from 2^52 up: rounded upward
// (downward, for a negative operand) it would become the next double, and
// ANINT of a whole number would come back as the next REAL, or as an infinity
// for the largest. In the default rounding mode both ways give the same
// result. DNINT adds its half always, its rounding being part of the rule.
template <class T>
double moved_by_half(double wide, double half)
{
    if constexpr (std::is_same_v<T, float>) {
        if (!(wide < 0x1p23 && wide > -0x1p23))
            return 0.0;
    }
    return half;
}

// ANINT and DNINT: one half, a DOUBLE PRECISION constant, moves the operand
// away from zero, and the sum, rounded to double precision as the argument of
// floor or ceil, is truncated. For a REAL operand it has the floor (ceil) of
// the exact sum; for a DOUBLE PRECISION one its rounding counts: 0.5 - 2^-54 gives 1.0, and
// 2^52 + 1 gives 2^52 + 2 (the tie 2^52 + 1.5 goes to even).
//   -0.0 takes the non-negative branch: floor(0.5) is +0.0.
template <class T>
T nearest_whole(T arg)
{
    const double wide = arg;
    if (arg >= 0)
        return in_type<T>(std::floor(wide + moved_by_half<T>(wide, 0.5)));
    return in_type<T>(std::ceil(wide + moved_by_half<T>(wide, -0.5)));
}

// NINT and IDNINT: the exact value of arg + 0.5 (arg - 0.5 on the other
// branch) truncated to INTEGER. Below one half in magnitude the exact sum lies
// strictly between -1 and 1 and truncates to 0; that case is answered
// directly, since rounding the sum of +-(0.5 - 2^-54) would carry it to +-1.0.
// From one half upwards the double-precision sum is exact, or is rounded
// without reaching the next whole number (in every rounding mode), or lies far
// outside the INTEGER range, so converting it gives the truncation of the
// exact sum. A NaN takes the other branch and converts as a NaN.
template <class T>
integer nearest_integer(T arg)
{
    const double wide = arg;
    if (arg >= 0)
        return wide < 0.5 ? 0 : to_integer(wide + 0.5);
    return wide > -0.5 ? 0 : to_integer(wide - 0.5);
}

// Absolute value and complex modulus

// ABS and DABS: -0.0 passes the test and comes back as -0.0; a NaN fails it
// and comes back with its sign bit inverted.
template <class T>
T magnitude(T arg)
{
    return arg >= 0 ? arg : -arg;
}

// IABS: the magnitude of -2^31 is not an INTEGER; the negation wraps and
// gives -2^31 back.
integer integer_magnitude(integer arg)
{
    return arg < 0 ? wrapping_negate(arg) : arg;
}

// CABS: the larger component magnitude times the square root of one plus the
// squared ratio of the smaller to the larger, so that no component is squared
// and no intermediate overflows or underflows; rounded to REAL once.
//
// Special cases, in the order the steps meet them:
//   a NaN component is never exchanged into part1, so (0, NaN) gives +0.0 and
//   (NaN, 0) gives NaN; both magnitudes zero (of either sign) give +0.0;
//   (Inf, finite) gives Inf (the ratio is 0); (Inf, Inf) gives NaN (Inf/Inf).
float complex_modulus(const complex_struct &arg)
{
    // The magnitudes by the ABS rule: -0.0 stays -0.0 and a NaN stays NaN.
    double part1 = magnitude(arg._r);
    double part2 = magnitude(arg._i);
    if (part1 < part2) {
        double temp_part = part1;
        part1 = part2;
        part2 = temp_part;
    }
    if (part1 == 0)
        return +0.0f;
    part2 = part2 / part1;
    double root = std::sqrt(1.0 + part2 * part2);
    return to_real(part1 * root);
}

// Remainder

// The magnitude of an INTEGER as an unsigned value, where 2^31 fits.
std::uint32_t unsigned_magnitude(integer a)
{
    return a < 0 ? 0u - static_cast<std::uint32_t>(a) : static_cast<std::uint32_t>(a);
}

// MOD: the remainder of |arg1| divided by |arg2|, negated when arg1 is
// negative; the four sign cases of the Fortran definition, with the sign of
// arg2 playing no part. The magnitudes are unsigned, so that of -2^31 is
// formed exactly and nothing overflows: MOD(-2^31, 3) is -2 and
// MOD(-2^31, -1) is 0. The remainder is below 2^31, so negating it is exact.
// MOD(a, 0) has no Fortran value; it gives a and divides by nothing.
integer integer_remainder(integer arg1, integer arg2)
{
    if (arg2 == 0)
        return arg1;
    const std::uint32_t divisor = unsigned_magnitude(arg2);
    if (arg1 >= 0)
        return wrap(static_cast<std::uint32_t>(arg1) % divisor);
    return wrap(0u - (unsigned_magnitude(arg1) % divisor));
}

// AMOD and DMOD, literally arg1 - INT(arg1/arg2) * arg2: the quotient is
// rounded to the operand type before it is truncated by the AINT rule, so
// AMOD(1.0, 0.1) is -2^-26 and DMOD(1.0, 0.1) is +0.0 where the true
// remainders are near 0.1. The product and the difference are formed in double
// precision: for REAL operands both are exact and only the difference is
// rounded, to REAL; for DOUBLE PRECISION operands each is rounded to double.
//   A zero divisor, an infinite operand or a NaN gives NaN (t * arg2 is
//   Inf * 0, 0 * Inf or NaN); a quotient beyond the type's range gives an
//   infinity of the sign opposite to arg1.
template <class T>
T real_remainder(T arg1, T arg2)
{
    const T div = arg1 / arg2;
    const T t = truncated(div);
    const double product = static_cast<double>(t) * static_cast<double>(arg2);
    return in_type<T>(static_cast<double>(arg1) - product);
}

// Sign transfer, positive difference and double product

// ISIGN: |arg1| negated when arg2 < 0. Both negations wrap: ISIGN(-2^31, b)
// is -2^31 for every b.
integer integer_sign(integer arg1, integer arg2)
{
    const integer m = integer_magnitude(arg1);
    return arg2 < 0 ? wrapping_negate(m) : m;
}

// SIGN and DSIGN, by comparisons rather than by copying a sign bit:
//   arg2 = -0.0 passes `arg2 >= 0` and counts as non-negative, a NaN arg2
//   fails it and counts as negative; a zero arg1 passes both inner tests and
//   keeps its own sign; a NaN arg1 fails both and comes back with its sign bit
//   inverted.
template <class T>
T sign_transfer(T arg1, T arg2)
{
    if (arg2 >= 0)
        return arg1 >= 0 ? arg1 : -arg1;
    return arg1 <= 0 ? arg1 : -arg1;
}

// IDIM: a difference beyond 2^31 - 1 wraps (IDIM(2^31 - 1, -1) is -2^31).
integer integer_difference(integer arg1, integer arg2)
{
    return arg1 > arg2 ? wrapping_subtract(arg1, arg2) : 0;
}

// DIM and DDIM: whenever `arg1 > arg2` fails (equal operands, zeros of either
// sign, any NaN) the result is +0.0, not a computed difference. The
// difference is formed and rounded in the operand type.
template <class T>
T positive_difference(T arg1, T arg2)
{
    return arg1 > arg2 ? T(arg1 - arg2) : T(+0.0);
}

// DPROD: the product of two REAL values is exact in double precision (at most
// 48 significant bits, and its exponent always in range).
double exact_product(float arg1, float arg2)
{
    return static_cast<double>(arg1) * static_cast<double>(arg2);
}

// Maximum and minimum

// One comparison in the operand type: arg1 on a tie (so MAX of -0.0 and +0.0
// is the first of them), arg2 when a NaN makes the comparison fail.
template <class T>
T larger(T arg1, T arg2)
{
    return arg1 >= arg2 ? arg1 : arg2;
}

template <class T>
T smaller(T arg1, T arg2)
{
    return arg1 <= arg2 ? arg1 : arg2;
}

// The mixed forms compare first and convert only the chosen operand: AMAX0 and
// AMIN0 to the nearest REAL, MAX1 and MIN1 by INTEGER truncation, so a losing
// operand that has no INTEGER value (MAX1(-1.0E10, 3.0)) does no harm.
float larger_as_real(integer arg1, integer arg2) { return to_real(larger(arg1, arg2)); }
float smaller_as_real(integer arg1, integer arg2) { return to_real(smaller(arg1, arg2)); }
integer larger_as_integer(float arg1, float arg2) { return to_integer(larger(arg1, arg2)); }
integer smaller_as_integer(float arg1, float arg2) { return to_integer(smaller(arg1, arg2)); }

} // namespace

QB_FORMS_1(float, qb_aint, float, truncated<float>)
QB_FORMS_1(double, qb_dint, double, truncated<double>)
QB_FORMS_1(float, qb_anint, float, nearest_whole<float>)
QB_FORMS_1(double, qb_dnint, double, nearest_whole<double>)
QB_FORMS_1(int, qb_nint, float, nearest_integer<float>)
QB_FORMS_1(int, qb_idnint, double, nearest_integer<double>)

QB_FORMS_1(int, qb_iabs, int, integer_magnitude)
QB_FORMS_1(float, qb_abs, float, magnitude<float>)
QB_FORMS_1(double, qb_dabs, double, magnitude<double>)

// The by-reference form hands the operand's value to the by-value entry point,
// which the COMPLEX square root and logarithm call as well.
QB_EXPORT float qb_cabs(complex_struct arg) { return complex_modulus(arg); }
QB_EXPORT float qb_cabs_cbr(const complex_struct *arg) { return qb_cabs(*arg); }

QB_FORMS_2(int, qb_mod, int, integer_remainder)
QB_FORMS_2(float, qb_amod, float, real_remainder<float>)
QB_FORMS_2(double, qb_dmod, double, real_remainder<double>)

QB_FORMS_2(int, qb_isign, int, integer_sign)
QB_FORMS_2(float, qb_sign, float, sign_transfer<float>)
QB_FORMS_2(double, qb_dsign, double, sign_transfer<double>)
QB_FORMS_2(int, qb_idim, int, integer_difference)
QB_FORMS_2(float, qb_dim, float, positive_difference<float>)
QB_FORMS_2(double, qb_ddim, double, positive_difference<double>)
QB_FORMS_2(double, qb_dprod, float, exact_product)

QB_FORMS_2(int, qb_max0, int, larger<integer>)
QB_FORMS_2(int, qb_min0, int, smaller<integer>)
QB_FORMS_2(float, qb_amax1, float, larger<float>)
QB_FORMS_2(float, qb_amin1, float, smaller<float>)
QB_FORMS_2(double, qb_dmax1, double, larger<double>)
QB_FORMS_2(double, qb_dmin1, double, smaller<double>)
QB_FORMS_2(float, qb_amax0, int, larger_as_real)
QB_FORMS_2(float, qb_amin0, int, smaller_as_real)
QB_FORMS_2(int, qb_max1, float, larger_as_integer)
QB_FORMS_2(int, qb_min1, float, smaller_as_integer)
