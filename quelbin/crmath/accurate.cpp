// SPDX-License-Identifier: MIT
// accurate.cpp: the slow step of the correctly rounded routines, for every
// operand and in every rounding mode.
//
// Each function is computed in 192-bit arithmetic (wide.h) with a relative
// error that the comments bound, below 2^-165 everywhere; round_wide then
// rounds it in the current rounding mode once the error cannot straddle a
// rounding boundary. The results of the hardest operands to round known
// for these functions (the published searches) lie no closer to a
// boundary than 2^-156 of themselves (atan2's closest; 2^-113 to 2^-133
// for the others), but next to an exact case, where the exact value may be
// a boundary or arbitrarily close to one (e^x = 1 + x + ... for tiny x,
// atan2(y, x) where y/x is a midpoint); there the caller says on which
// side of the boundary the exact value lies.
#include <bit>
#include <cstdint>

#include "crmath.h"
#include "exact.h"
#include "rounding.h"
#include "slow.h"
#include "wide.h"

namespace quelbin::crmath {
namespace {

// Made by tools/crmath-tables/accurate_constants.py.
constexpr Wide ln2 = {false, 0, {0xb17217f7d1cf79abu, 0xc9e3b39803f2f6afu, 0x40f343267298b62du}};
constexpr Wide inverse_ln2 = {false, 1, {0xb8aa3b295c17f0bbu, 0xbe87fed0691d3e88u, 0xeb577aa8dd695a58u}};
constexpr Wide inverse_ln10 = {false, -1, {0xde5bd8a937287195u, 0x355baaafad33dc32u, 0x3ee3460245c9a202u}};
constexpr Wide half_pi = {false, 1, {0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u, 0x29024e088a67cc74u}};
constexpr Wide log_of_point[] = {
    {true, -1, {0xbfd7d1dec0a8df6fu, 0x37eda996244bccafu, 0x9c4c3ccccea8f9e1u}},
    {true, -1, {0xa9157039c51ebe70u, 0x8164c759686a2208u, 0xc6246aaf9a02bce3u}},
    {true, -1, {0x934b1089a6dc93c1u, 0xdf5bb3b60554e151u, 0x87a486e65aa1bcd5u}},
    {true, -2, {0xfcc8e3659d9bcbecu, 0xca0cdf301431b60eu, 0xc89db8f93cf4cb2au}},
    {true, -2, {0xd49f69e456cf1b79u, 0x5f53bd2e406e66e7u, 0x7188af8f4f45b9eeu}},
    {true, -2, {0xadfa035aa1ed8fdcu, 0x149767e410316d2cu, 0x2a0e1ccc5567944bu}},
    {true, -2, {0x88bc74113f23def1u, 0x9c5a0fe396f40f1du, 0xda8fec3c24b78a37u}},
    {true, -3, {0xc99af2eaca4c4570u, 0xeaf51f66692844b9u, 0xac197f978bf7dce2u}},
    {true, -3, {0x842cc5acf1d03445u, 0x1fecdfa819b96097u, 0xe362c7f8dd18e5cbu}},
    {true, -4, {0x820aec4f3a222380u, 0xb9e3aea6c444ef07u, 0x06133bc265f030eeu}},
    {false, 0, {0, 0, 0}},
    {false, -5, {0xfc14d873c1980267u, 0xc7e09e3de453f5d5u, 0xdf5c299bbe6b5a3bu}},
    {false, -4, {0xf85186008b15330bu, 0xe64b8b775997898du, 0x3474d3375b525967u}},
    {false, -3, {0xb78694572b5a5cdfu, 0x24cdcf68cdb20672u, 0x860f7b2843fef91cu}},
    {false, -3, {0xf1383b7157972f4fu, 0x543fff0ff4f0aaedu, 0xca75e200bfb7cabeu}},
    {false, -2, {0x94aa97c0ffa91a60u, 0x2ee3880fb7d34427u, 0xef241c3df8a7eeb4u}},
    {false, -2, {0xaff983853c9e9e43u, 0x9f105039091dd7f3u, 0x5571cd57f7cf98c7u}},
    {false, -2, {0xca92d4e7a2b5a3b2u, 0x0983a9c5c4b3b132u, 0x82fb4f3dc5d9a51cu}},
    {false, -2, {0xe47fbe3cd4d10d61u, 0x2ec0f797fdcd1257u, 0x1d97a9d046b706c5u}},
    {false, -2, {0xfdc8c36af1f1546au, 0xaa3361bca6965049u, 0x01611156c8b205ecu}},
    {false, -1, {0x8b3ae55d5d30701cu, 0xe63eab883717047eu, 0x0cfa09487833ea69u}},
    {false, -1, {0x974715d708e984e1u, 0x6648d42840d9e6f6u, 0xef5adf644de2a426u}},
    {false, -1, {0xa30c5e10e2f613e8u, 0x5bd9bd99e39a20aeu, 0xe59a498016887279u}},
    {false, -1, {0xae8dedfac04e5284u, 0x6c707b8ffc22b3e7u, 0x01694d6853497612u}},
    {false, -1, {0xb9cebfb5de8034e7u, 0x12629fd69f7bcb55u, 0xbbc21b9d4b2eaf77u}},
};
constexpr Wide atan_of_point[] = {
    {false, 0, {0, 0, 0}},
    {false, -4, {0xffaaddb967ef4e36u, 0xcb2792dc0e2e0d51u, 0x319c12cf59d4b2dcu}},
    {false, -3, {0xfeadd4d5617b6e32u, 0xc897989f3e888ef7u, 0x8b3957d95d9ad922u}},
    {false, -2, {0xbdcbda5e72d81134u, 0x7b0b4f881c9c7487u, 0x93ad00d6838a2b2au}},
    {false, -2, {0xfadbafc96406eb15u, 0x6dc79ef5f7a217e5u, 0xaa7fa90388b3836bu}},
    {false, -1, {0x9b13b9b83f5e5e69u, 0xc5abb498d27af328u, 0x08a48f850b2f55ffu}},
    {false, -1, {0xb7b0ca0f26f78473u, 0x8aa32122dcfe4483u, 0x3d843977ae5455ccu}},
    {false, -1, {0xd327761e611fe5b6u, 0x427c95e9001e7136u, 0x6e0040dd2161a73cu}},
    {false, -1, {0xed63382b0dda7b45u, 0x6fe445ecbc3a8d03u, 0x6e141587261cdf00u}},
    {false, 0, {0x832bf4a6d9867e2au, 0x4b6a09cb61a515c0u, 0xf1155cd8774ddfbcu}},
    {false, 0, {0x8f005d5ef7f59f9bu, 0x5c835e1665c43747u, 0x918a67e0652b375cu}},
    {false, 0, {0x9a2f80e671bdda20u, 0x4226f8e2204ff3bcu, 0xdae46f0617489d5cu}},
    {false, 0, {0xa4bc7d1934f70924u, 0x19a87f2a457dac9eu, 0xe3f08689eeb2b9e7u}},
    {false, 0, {0xaeac4c38b4d8c080u, 0x14725e2f3e52070au, 0x03742b4643effe26u}},
    {false, 0, {0xb8053e2bc2319e73u, 0xcb2da55210a4443du, 0x3d7aecc114c79a80u}},
    {false, 0, {0xc0ce85b8ac526640u, 0x89dd62c46e92fa24u, 0xd58ee867aef436f6u}},
    {false, 0, {0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u, 0x29024e088a67cc74u}},
};
constexpr Wide inverse_of[] = {
    {false, 0, {0, 0, 0}},
    {false, 1, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, 0, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, -1, {0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau}},
    {false, -1, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, -2, {0xccccccccccccccccu, 0xccccccccccccccccu, 0xccccccccccccccccu}},
    {false, -2, {0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau}},
    {false, -2, {0x9249249249249249u, 0x2492492492492492u, 0x4924924924924924u}},
    {false, -2, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, -3, {0xe38e38e38e38e38eu, 0x38e38e38e38e38e3u, 0x8e38e38e38e38e38u}},
    {false, -3, {0xccccccccccccccccu, 0xccccccccccccccccu, 0xccccccccccccccccu}},
    {false, -3, {0xba2e8ba2e8ba2e8bu, 0xa2e8ba2e8ba2e8bau, 0x2e8ba2e8ba2e8ba2u}},
    {false, -3, {0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau}},
    {false, -3, {0x9d89d89d89d89d89u, 0xd89d89d89d89d89du, 0x89d89d89d89d89d8u}},
    {false, -3, {0x9249249249249249u, 0x2492492492492492u, 0x4924924924924924u}},
    {false, -3, {0x8888888888888888u, 0x8888888888888888u, 0x8888888888888888u}},
    {false, -3, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, -4, {0xf0f0f0f0f0f0f0f0u, 0xf0f0f0f0f0f0f0f0u, 0xf0f0f0f0f0f0f0f0u}},
    {false, -4, {0xe38e38e38e38e38eu, 0x38e38e38e38e38e3u, 0x8e38e38e38e38e38u}},
    {false, -4, {0xd79435e50d79435eu, 0x50d79435e50d7943u, 0x5e50d79435e50d79u}},
    {false, -4, {0xccccccccccccccccu, 0xccccccccccccccccu, 0xccccccccccccccccu}},
    {false, -4, {0xc30c30c30c30c30cu, 0x30c30c30c30c30c3u, 0x0c30c30c30c30c30u}},
    {false, -4, {0xba2e8ba2e8ba2e8bu, 0xa2e8ba2e8ba2e8bau, 0x2e8ba2e8ba2e8ba2u}},
    {false, -4, {0xb21642c8590b2164u, 0x2c8590b21642c859u, 0x0b21642c8590b216u}},
    {false, -4, {0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau}},
    {false, -4, {0xa3d70a3d70a3d70au, 0x3d70a3d70a3d70a3u, 0xd70a3d70a3d70a3du}},
    {false, -4, {0x9d89d89d89d89d89u, 0xd89d89d89d89d89du, 0x89d89d89d89d89d8u}},
    {false, -4, {0x97b425ed097b425eu, 0xd097b425ed097b42u, 0x5ed097b425ed097bu}},
    {false, -4, {0x9249249249249249u, 0x2492492492492492u, 0x4924924924924924u}},
    {false, -4, {0x8d3dcb08d3dcb08du, 0x3dcb08d3dcb08d3du, 0xcb08d3dcb08d3dcbu}},
    {false, -4, {0x8888888888888888u, 0x8888888888888888u, 0x8888888888888888u}},
    {false, -4, {0x8421084210842108u, 0x4210842108421084u, 0x2108421084210842u}},
    {false, -4, {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u}},
    {false, -5, {0xf83e0f83e0f83e0fu, 0x83e0f83e0f83e0f8u, 0x3e0f83e0f83e0f83u}},
    {false, -5, {0xf0f0f0f0f0f0f0f0u, 0xf0f0f0f0f0f0f0f0u, 0xf0f0f0f0f0f0f0f0u}},
    {false, -5, {0xea0ea0ea0ea0ea0eu, 0xa0ea0ea0ea0ea0eau, 0x0ea0ea0ea0ea0ea0u}},
    {false, -5, {0xe38e38e38e38e38eu, 0x38e38e38e38e38e3u, 0x8e38e38e38e38e38u}},
    {false, -5, {0xdd67c8a60dd67c8au, 0x60dd67c8a60dd67cu, 0x8a60dd67c8a60dd6u}},
    {false, -5, {0xd79435e50d79435eu, 0x50d79435e50d7943u, 0x5e50d79435e50d79u}},
    {false, -5, {0xd20d20d20d20d20du, 0x20d20d20d20d20d2u, 0x0d20d20d20d20d20u}},
    {false, -5, {0xccccccccccccccccu, 0xccccccccccccccccu, 0xccccccccccccccccu}},
};

constexpr Wide one = {false, 1, {std::uint64_t{1} << 63, 0, 0}};

enum class Mode { nearest, upward, downward, toward_zero };

// The current rounding mode, as the arithmetic shows it: 1 + 0.75 ulp
// rounds up to nearest and upward, and -1 - 0.75 ulp rounds down to
// nearest and downward. (Software floating point, which rounds to nearest
// whatever mode is set, shows nearest.) The operand is read through a
// volatile, so that the sums are made at run time.
Mode rounding_mode()
{
    static volatile const double one_in_memory = 1.0;
    const double x = one_in_memory;
    const bool up = x + 0x1.8p-53 != x, down = -x - 0x1.8p-53 != -x;
    return up ? (down ? Mode::nearest : Mode::upward) : (down ? Mode::downward : Mode::toward_zero);
}

// Whether bits low ... high of m (0 the least significant) all equal value;
// bits above 191 read as zeros.
bool bits_all(const std::uint64_t (&m)[3], int low, int high, bool value)
{
    for (int i = low; i <= high;) {
        const int at = i % 64, span = 64 - at < high - i + 1 ? 64 - at : high - i + 1;
        const std::uint64_t word = i < 192 ? m[2 - i / 64] : 0;
        const std::uint64_t mask = (span == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << span) - 1) << at;
        if ((word & mask) != (value ? mask : 0))
            return false;
        i += span;
    }
    return true;
}

// The double that v rounds to in the current mode, where v is within
// 2^-precision |v| of the exact value, which is not zero and not a double.
// Where that error straddles a rounding boundary (a double, or a midpoint
// between two), the exact value is taken to lie on the side of it that
// side gives: +1 farther from zero, -1 nearer to it; 0 (the boundary is
// never within the error) rounds v as it is.
double round_wide(const Wide& v, int precision, int side = 0)
{
    const int e = v.exponent - 1;   // 2^e <= |v| < 2^(e+1)
    if (e > 1024)
        return overflow(v.negative);   // (2^1024 itself is a boundary: see below)
    // The bits of the result (53 but for a subnormal one, which has its
    // last place at 2^-1074 and p <= 52 bits, p <= 0 where |v| < 2^-1074),
    // and shift, the bits of v's 192 below the result's last place.
    const int p = e >= -1022 ? 53 : e + 1075;
    const int shift = 192 - p;
    const int error_bit = 192 - precision;   // the error is below 2^error_bit units
    // |v| in halves of the result's last place, truncated: the top
    // 193 - shift <= 54 bits of the fraction.
    std::uint64_t halves = shift >= 193 ? 0 : v.m[0] >> (shift - 129);
    // The bits below the half: all zeros or all ones down to the error's
    // place mean that a boundary is within the error.
    const bool near_below = bits_all(v.m, error_bit + 1, shift - 2, false);
    const bool near_above = bits_all(v.m, error_bit + 1, shift - 2, true);
    if ((near_below || near_above) && side != 0) {
        std::uint64_t boundary = halves + (near_above ? 1 : 0);   // in halves
        halves = side > 0 ? boundary : boundary - 1;
    }
    // Rounded: the last place's count, plus one where the mode says.
    const std::uint64_t count = halves >> 1;
    const bool half_bit = (halves & 1) != 0;
    bool up = false;
    switch (rounding_mode()) {
    case Mode::nearest:
        up = half_bit;   // never a tie: the exact value is not a midpoint
        break;
    case Mode::upward:
        up = !v.negative;
        break;
    case Mode::downward:
        up = v.negative;
        break;
    case Mode::toward_zero:
        break;
    }
    const std::uint64_t rounded = count + (up ? 1 : 0);
    // A count of 2^53 carries into the exponent, and a subnormal count of
    // 2^52 is the smallest normal double: adding the exponent field's value
    // below the count does both.
    std::uint64_t encoded = rounded;
    if (e >= -1022)
        encoded += static_cast<std::uint64_t>(e + 1022) << 52;
    if (encoded >= std::uint64_t{0x7FF} << 52)
        return overflow(v.negative);
    // Tiny: the exact value below 2^-1022 (before rounding), which is 2^53
    // halves of the last place there, as the side places it.
    if (e <= -1022 && halves < std::uint64_t{1} << 53)
        raise_underflow();
    raise_inexact();
    if (v.negative)
        encoded |= std::uint64_t{1} << 63;
    return from_bits(encoded);
}

// The integer nearest t, for |t| < 2^62 (a tie goes away from zero).
std::int64_t nearest_integer(const Wide& t)
{
    if (t.exponent <= 0 || is_zero(t))
        return t.exponent == 0 && !is_zero(t) ? (t.negative ? -1 : 1) : 0;
    const std::uint64_t magnitude = (t.m[0] >> (64 - t.exponent)) + ((t.m[0] >> (63 - t.exponent)) & 1);
    const auto n = static_cast<std::int64_t>(magnitude);
    return t.negative ? -n : n;
}

Wide from_signed(std::int64_t n)
{
    if (n == 0)
        return wide_zero;
    return from_integer(n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n), n < 0);
}

}  // namespace

namespace slow {

// e^x for |x| < 1100, within 2^-175 of it: x = k ln 2 + r with |r| below
// 0.35 (the error of k ln 2, below 2^-181 in all, is absolute and so
// relative in e^r); e^(r/2^10) by its Taylor series to the 15th power
// (the rest is below 2^-226), each of the 15 Horner steps within
// 4 * 2^-191; then squared 10 times, which multiplies the relative error
// by 2^10: 2^-180 or so, with the squarings' own.
Wide exp_wide(const Wide& x)
{
    const std::int64_t k = nearest_integer(multiply(x, inverse_ln2));
    const Wide r = scale(subtract(x, multiply(ln2, from_signed(k))), -10);
    Wide p = one;
    for (std::uint32_t n = 15; n >= 1; --n)
        p = add(one, multiply(multiply(r, p), inverse_of[n]));
    for (int i = 0; i < 10; ++i)
        p = multiply(p, p);
    return scale(p, static_cast<int>(k));
}

// log x for a positive Wide x, within 2^-180 of it where x is below
// 0.7 or above 1.4 and within 2^-180 of it relatively elsewhere:
// x = 2^e m with m in [1/sqrt 2, sqrt 2), m = c (1 + s) / (1 - s) with c
// the nearest of the points j/32, |s| <= 2^-6.5, and
// log m = log c + 2 atanh s, atanh s by 15 terms of its series (the rest
// below 2^-195 of it). Where x is near 1, c = 1 and the result is 2 atanh s
// alone, relatively accurate; elsewhere the result is at least 0.015 and
// each term's error is below 2^-188 of the largest term.
Wide log_wide(Wide x)
{
    int e = x.exponent;
    x.exponent = 0;   // m in [1/2, 1)
    // 0xb504f333f9de6484 / 2^64 is 1/sqrt 2 rounded up.
    if (x.m[0] < 0xb504f333f9de6484u) {
        x.exponent = 1;
        e -= 1;
    }
    const std::int64_t j = nearest_integer(scale(x, 5));   // 23 ... 45
    const Wide c = scale(from_integer(static_cast<std::uint64_t>(j)), -5);
    const Wide s = divide(subtract(x, c), add(x, c));
    const Wide s2 = multiply(s, s);
    Wide p = inverse_of[31];
    for (std::uint32_t k = 14; k >= 1; --k)
        p = add(inverse_of[2 * k + 1], multiply(s2, p));
    p = add(one, multiply(s2, p));
    Wide result = add(log_of_point[j - 22], scale(multiply(s, p), 1));
    if (e != 0)
        result = add(multiply(ln2, from_signed(e)), result);
    return result;
}

// atan t for 0 <= t <= 1, within 2^-184 of it relatively: t against the
// nearest point c = j/16, atan t = atan c + atan u with
// u = (t - c) / (1 + t c), |u| <= 2^-5, atan u by 19 terms of its series
// (the rest below 2^-195 of it). Where j = 0 the result is atan t itself;
// elsewhere it is at least atan(1/16) - 1/32 and the errors are absolute.
Wide atan_wide(const Wide& t)
{
    const std::int64_t j = nearest_integer(scale(t, 4));
    Wide u = t;
    if (j != 0) {
        const Wide c = scale(from_integer(static_cast<std::uint64_t>(j)), -4);
        u = divide(subtract(t, c), add(one, multiply(t, c)));
    }
    const Wide u2 = multiply(u, u);
    Wide p = inverse_of[39];
    for (std::uint32_t k = 18; k >= 1; --k)
        p = subtract(inverse_of[2 * k + 1], multiply(u2, p));
    p = subtract(one, multiply(u2, p));
    return add(atan_of_point[j], multiply(u, p));
}

// The angle in [0, pi/2] of the point (b, a) for positive a and b:
// atan(a / b), through the quotient that is at most 1.
Wide angle(const Wide& a, const Wide& b)
{
    if (wide_detail::less_magnitude(b, a))
        return subtract(half_pi, atan_wide(divide(b, a)));
    return atan_wide(divide(a, b));
}

// sinh and cosh series for |x| <= 1/8, x^2 <= 2^-6: the terms from the
// 16th power on are below 2^-202 of the sum.
Wide sinh_series(const Wide& x)
{
    const Wide x2 = multiply(x, x);
    Wide p = one;
    for (std::uint32_t k = 15; k >= 1; --k)
        p = add(one, multiply(multiply(x2, p), multiply(inverse_of[2 * k], inverse_of[2 * k + 1])));
    return multiply(x, p);
}

Wide cosh_series(const Wide& x)
{
    const Wide x2 = multiply(x, x);
    Wide p = one;
    for (std::uint32_t k = 15; k >= 1; --k)
        p = add(one, multiply(multiply(x2, p), multiply(inverse_of[2 * k - 1], inverse_of[2 * k])));
    return p;
}

}  // namespace slow

namespace {

using namespace slow;

bool is_nan(double x) { return x != x; }

bool is_infinite(double x) { return magnitude_bits(x) == infinity_bits; }

double magnitude_of(double x) { return from_bits(magnitude_bits(x)); }

double invalid()
{
    static volatile const double zero_in_memory = 0.0;
    const double zero = zero_in_memory;
    return zero / zero;
}

double pole()
{
    static volatile const double zero_in_memory = 0.0;
    return -1.0 / zero_in_memory;
}

// The results of log and log10 that are not a positive finite operand's:
// a NaN passed on, the pole at 0, NaN for x < 0, +inf for +inf.
bool logarithm_special(double x, double& result)
{
    if (is_nan(x))
        result = nan_result(x);
    else if (x < 0)
        result = invalid();
    else if (x == 0)
        result = pole();
    else if (is_infinite(x))
        result = x;
    else
        return false;
    return true;
}

}  // namespace

double accurate_exp(double x)
{
    if (is_nan(x))
        return nan_result(x);
    if (x > 710.0)
        return is_infinite(x) ? x : overflow(false);
    if (x < -746.0) {
        if (is_infinite(x))
            return 0.0;
        return round_wide(scale(one, -1200), 180);   // below 2^-1076: rounds as any such value
    }
    if (x == 0)
        return 1.0;
    // Near 0, e^x = 1 + x + ... lies on the side of 1 that x does.
    const bool tiny = magnitude_of(x) < 0x1p-60;
    return round_wide(exp_wide(from_double(x)), 170, tiny ? (x > 0 ? 1 : -1) : 0);
}

double accurate_log(double x)
{
    double special;
    if (logarithm_special(x, special))
        return special;
    if (x == 1.0)
        return 0.0;
    return round_wide(log_wide(from_double(x)), 175);
}

double accurate_log10(double x)
{
    double special;
    if (logarithm_special(x, special))
        return special;
    // The powers of ten that are doubles have exact logarithms.
    double power = 1.0;
    for (int n = 0; n <= 22; ++n, power *= 10.0)
        if (x == power)
            return n;
    return round_wide(multiply(log_wide(from_double(x)), inverse_ln10), 172);
}

double accurate_sinh(double x)
{
    if (is_nan(x))
        return nan_result(x);
    if (x == 0 || is_infinite(x))
        return x;
    const double a = magnitude_of(x);
    if (a > 711.0)
        return overflow(x < 0);
    // sinh x = x (1 + x^2/6 + ...): for |x| < 2^-64 it is x itself within
    // 2^-129, and farther from zero.
    if (a < 0x1p-64)
        return round_wide(from_double(x), 128, 1);
    if (a <= 0.125)
        return round_wide(sinh_series(from_double(x)), 175);
    // (e - 1/e) / 2 with e = e^|x|: the relative error of e grows by
    // coth |x| <= coth(1/8) < 8.1 in the difference.
    const Wide e = exp_wide(from_double(a));
    Wide result = scale(subtract(e, reciprocal(e)), -1);
    result.negative = x < 0;
    return round_wide(result, 170);
}

double accurate_cosh(double x)
{
    if (is_nan(x))
        return nan_result(x);
    const double a = magnitude_of(x);
    if (a == 0)
        return 1.0;
    if (a > 711.0)
        return is_infinite(a) ? a : overflow(false);
    // cosh x = 1 + x^2/2 + ...: for |x| < 2^-80 within 2^-161 of 1, above it.
    if (a < 0x1p-80)
        return round_wide(one, 160, 1);
    const Wide e = exp_wide(from_double(a));
    return round_wide(scale(add(e, reciprocal(e)), -1), 172);
}

double accurate_tanh(double x)
{
    if (is_nan(x))
        return nan_result(x);
    if (x == 0)
        return x;
    const double a = magnitude_of(x);
    const bool negative = x < 0;
    if (is_infinite(a))
        return negative ? -1.0 : 1.0;
    Wide result;
    if (a < 0x1p-64) {
        // tanh x = x (1 - x^2/3 + ...): within 2^-129 of x, nearer zero.
        return round_wide(from_double(x), 128, -1);
    } else if (a > 60.0) {
        // 1 - 2 e^-2|x| + ...: within 2^-172 of 1, below it.
        result = one;
        result.negative = negative;
        return round_wide(result, 160, -1);
    } else if (a <= 0.125) {
        const Wide w = from_double(a);
        result = divide(sinh_series(w), cosh_series(w));
    } else {
        // (1 - t) / (1 + t) with t = e^-2|x| <= e^-1/4: 1 - t >= 0.22, so the
        // relative error of t is not magnified.
        const Wide t = exp_wide(from_double(-2.0 * a));
        result = divide(subtract(one, t), add(one, t));
    }
    result.negative = negative;
    return round_wide(result, 168);
}

double accurate_atan(double x)
{
    if (is_nan(x))
        return nan_result(x);
    if (x == 0)
        return x;
    const double a = magnitude_of(x);
    Wide result;
    if (a < 0x1p-64) {
        // atan x = x (1 - x^2/3 + ...): within 2^-129 of x, nearer zero.
        return round_wide(from_double(x), 128, -1);
    }
    if (is_infinite(a))
        result = half_pi;
    else
        result = angle(from_double(a), one);
    result.negative = x < 0;
    return round_wide(result, 175);
}

double accurate_atan2(double y, double x)
{
    if (is_nan(x) || is_nan(y))
        return nan_result(y, x);
    const bool negative = bits(y) >> 63 != 0;
    const bool x_negative = bits(x) >> 63 != 0;
    const double a = magnitude_of(y), b = magnitude_of(x);
    const bool a_infinite = is_infinite(a), b_infinite = is_infinite(b);
    Wide result;
    int side = 0;
    if (a == 0) {
        if (!x_negative)
            return y;   // +-0
        result = scale(half_pi, 1);   // +-pi
    } else if (b == 0) {
        result = half_pi;
    } else if (a_infinite) {
        result = b_infinite ? scale(half_pi, -1) : half_pi;   // pi/4, or pi/2
        if (b_infinite && x_negative)
            result = add(result, half_pi);   // 3 pi/4
    } else if (b_infinite) {
        if (!x_negative)
            return negative ? -0.0 : 0.0;
        result = scale(half_pi, 1);
    } else {
        result = angle(from_double(a), from_double(b));
        if (x_negative)
            result = subtract(scale(half_pi, 1), result);
        else if (a < b)
            side = -1;   // atan q < q, for a quotient q that may be a boundary
    }
    result.negative = negative;
    return round_wide(result, 170, side);
}

double accurate_asin(double x)
{
    if (is_nan(x))
        return nan_result(x);
    const double a = magnitude_of(x);
    if (a > 1.0)
        return invalid();
    if (x == 0)
        return x;
    // asin x = x (1 + x^2/6 + ...): within 2^-129 of x, farther from zero.
    if (a < 0x1p-64)
        return round_wide(from_double(x), 128, 1);
    Wide result;
    if (a == 1.0) {
        result = half_pi;
    } else {
        // The angle of (sqrt((1 - a)(1 + a)), a), where 1 - a and 1 + a are exact.
        const Wide w = from_double(a);
        const Wide c = square_root(multiply(subtract(one, w), add(one, w)));
        result = angle(w, c);
    }
    result.negative = x < 0;
    return round_wide(result, 170);
}

double accurate_acos(double x)
{
    if (is_nan(x))
        return nan_result(x);
    const double a = magnitude_of(x);
    if (a > 1.0)
        return invalid();
    if (x == 1.0)
        return 0.0;
    Wide result;
    if (x == -1.0) {
        result = scale(half_pi, 1);
    } else if (a == 0) {
        result = half_pi;
    } else {
        const Wide w = from_double(a);
        const Wide s = square_root(multiply(subtract(one, w), add(one, w)));
        result = angle(s, w);
        if (x < 0)
            result = subtract(scale(half_pi, 1), result);
    }
    return round_wide(result, 170);
}

}  // namespace quelbin::crmath
