// SPDX-License-Identifier: MIT
// double_sum.h: the sum and the difference of two DOUBLE PRECISION values,
// correctly rounded to nearest (ties to even), in integer arithmetic.
//
// The library uses them in place of the processor's addition where there is
// no floating-point hardware and the compiler's software addition is not
// correctly rounded: GCC's for 32-bit ARM (libgcc's __aeabi_dadd and
// __aeabi_dsub) rounds a difference 1 ulp wrong when the operands' exponents
// differ by exactly 33 and the result loses a leading bit, as
// 2^31 - 0x1.3333333333333p-2, which it gives as 0x1.fffffffecccccp+30 for
// 0x1.fffffffeccccdp+30. That software arithmetic rounds to nearest whatever
// rounding mode is set, and so do these. The tests check them against the
// hardware's addition on every processor that has one.
#ifndef QUELBIN_DOUBLE_SUM_H
#define QUELBIN_DOUBLE_SUM_H

#include <bit>
#include <cstdint>

namespace quelbin {
namespace {

constexpr std::uint64_t sum_sign_bit = std::uint64_t{1} << 63;
constexpr std::uint64_t sum_infinity = std::uint64_t{0x7FF} << 52;

// Method: the magnitudes as integers with 9 bits below the last place of
// the larger operand, the smaller one shifted right to its exponent with
// every bit shifted out kept as one sticky bit; the two added or subtracted
// (which is exact: the difference needs the extra bits only where the
// exponents differ by 0 or 1, and then nothing is shifted out), normalised,
// and rounded once on the 9 extra bits. A subnormal operand has the exponent
// of the smallest normal one without the leading bit, so that the same steps
// serve it; the result's exponent and significand are added as integers, so
// that a carry out of the significand moves the exponent on, a subnormal
// result that rounds up to the smallest normal one included.
// Special cases, in the order they are decided:
//   a NaN operand comes back quiet, the first operand's if both are NaNs;
//   infinities of opposite signs give the default NaN; another infinite
//   operand is the result;
//   a zero smaller operand leaves the larger one as it is: the sum of two
//   zeros is -0 if both are -0, +0 otherwise;
//   an exact zero sum of nonzero operands is +0;
//   a result beyond the largest double is an infinity of its sign.
// The sum of the doubles of bit patterns x and y, as a bit pattern.
constexpr inline std::uint64_t correctly_rounded_sum_bits(std::uint64_t x, std::uint64_t y)
{
    constexpr std::uint64_t sign_bit = sum_sign_bit;
    constexpr std::uint64_t infinity = sum_infinity;
    constexpr std::uint64_t quiet_bit = std::uint64_t{1} << 51;
    constexpr std::uint64_t fraction_bits = (std::uint64_t{1} << 52) - 1;
    constexpr int extra = 9;
    if ((x & ~sign_bit) > infinity)
        return x | quiet_bit;
    if ((y & ~sign_bit) > infinity)
        return y | quiet_bit;
    if ((x & ~sign_bit) == infinity || (y & ~sign_bit) == infinity) {
        if ((x & ~sign_bit) == infinity && (y & ~sign_bit) == infinity && x != y)
            return infinity | quiet_bit;
        return (x & ~sign_bit) == infinity ? x : y;
    }
    if ((x & ~sign_bit) < (y & ~sign_bit)) {
        const std::uint64_t t = x;
        x = y;
        y = t;
    }
    if ((y & ~sign_bit) == 0)
        return (x & ~sign_bit) == 0 ? x & y : x;

    const std::uint64_t sign = x & sign_bit;
    const bool subtract = ((x ^ y) & sign_bit) != 0;
    int exponent = static_cast<int>((x >> 52) & 0x7FF);
    const int smaller_exponent = static_cast<int>((y >> 52) & 0x7FF);
    std::uint64_t larger = x & fraction_bits;
    std::uint64_t smaller = y & fraction_bits;
    if (exponent != 0)
        larger |= fraction_bits + 1;
    else
        exponent = 1;
    const int shift = (smaller_exponent != 0 ? smaller_exponent : 1);
    if (smaller_exponent != 0)
        smaller |= fraction_bits + 1;
    larger <<= extra;
    smaller <<= extra;
    const int distance = exponent - shift;
    if (distance >= 63)
        smaller = 1;
    else if (distance > 0)
        smaller = (smaller >> distance) | ((smaller << (64 - distance)) != 0 ? 1 : 0);

    std::uint64_t m = subtract ? larger - smaller : larger + smaller;
    if (m == 0)
        return 0;
    constexpr std::uint64_t leading = std::uint64_t{1} << (52 + extra);
    if (m >= leading << 1) {
        m = (m >> 1) | (m & 1);
        ++exponent;
    } else if (m < leading) {
        // Normalised as far as the exponent allows; below it the result is
        // subnormal and keeps the smallest exponent.
        int up = std::countl_zero(m) - (63 - 52 - extra);
        if (up > exponent - 1)
            up = exponent - 1;
        m <<= up;
        exponent -= up;
    }
    const std::uint64_t rest = m & ((std::uint64_t{1} << extra) - 1);
    const std::uint64_t half = std::uint64_t{1} << (extra - 1);
    m >>= extra;
    if (rest > half || (rest == half && (m & 1) != 0))
        ++m;
    // m holds the leading bit of a normal result at bit 52 (or at bit 53
    // after a carry); for a subnormal one it is clear and the exponent is 1.
    const std::uint64_t magnitude = (static_cast<std::uint64_t>(exponent - 1) << 52) + m;
    return sign | (magnitude >= infinity ? infinity : magnitude);
}

constexpr inline double correctly_rounded_sum(double a, double b)
{
    return std::bit_cast<double>(
        correctly_rounded_sum_bits(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)));
}

// a - b is a + (-b), but for a NaN b, which passes on with its own sign.
constexpr inline double correctly_rounded_difference(double a, double b)
{
    const std::uint64_t y = std::bit_cast<std::uint64_t>(b);
    return std::bit_cast<double>(correctly_rounded_sum_bits(
        std::bit_cast<std::uint64_t>(a), (y & ~sum_sign_bit) > sum_infinity ? y : y ^ sum_sign_bit));
}

} // namespace
} // namespace quelbin

#endif // QUELBIN_DOUBLE_SUM_H
