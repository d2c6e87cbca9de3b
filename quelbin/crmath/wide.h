// SPDX-License-Identifier: MIT
// wide.h: 192-bit binary floating point in integer arithmetic, for the slow
// step of the correctly rounded routines.
//
// A Wide is (-1)^negative * 0.m * 2^exponent, where m is the 192-bit
// integer m[0] m[1] m[2] (most significant word first) read as a fraction:
// its top bit is set unless the value is zero, so a nonzero value lies in
// [2^(exponent-1), 2^exponent). Every operation truncates its exact result
// to 192 bits, toward zero, so each has a relative error below 2^-191 (a
// sum or difference: below 2^-190 of the larger operand, as the sum may
// be twice it; a reciprocal or a square root: the few units of its last
// place that its steps add, stated there). The steps are integer additions, shifts and 64 x 64 -> 128-bit
// products, which every processor computes alike; the rounding mode, the
// floating-point unit and its flags play no part.
#ifndef QUELBIN_CRMATH_WIDE_H
#define QUELBIN_CRMATH_WIDE_H

#include <bit>
#include <cstdint>

namespace quelbin::crmath {

struct Wide {
    bool negative;
    int exponent;
    std::uint64_t m[3];
};

namespace wide_detail {

struct Product {
    std::uint64_t hi, lo;
};

// The 128-bit product of two words: the compiler's 128-bit integers where
// it has them, four 32 x 32-bit products elsewhere (32-bit processors).
inline Product multiply(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column cannot overflow: each term is below 2^64 - 2^33 + 1
    // over 2^32, and the carry of p00 is below 2^32.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
            (middle << 32) | (p00 & 0xFFFFFFFFu)};
#endif
}

// a b + c + d, which is below 2^128.
inline Product multiply_add(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d)
{
#if defined(__SIZEOF_INT128__)
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b + c + d;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    Product p = multiply(a, b);
    p.lo += c;
    p.hi += p.lo < c ? 1 : 0;
    p.lo += d;
    p.hi += p.lo < d ? 1 : 0;
    return p;
#endif
}

// Shifts the 4-word magnitude left until its top bit is set (it is not
// zero), and returns the shift.
inline int normalize(std::uint64_t* r)
{
    int shift = 0;
    while (r[0] == 0) {
        r[0] = r[1], r[1] = r[2], r[2] = r[3], r[3] = 0;
        shift += 64;
    }
    const int bits = std::countl_zero(r[0]);
    if (bits != 0) {
        for (int i = 0; i < 3; ++i)
            r[i] = (r[i] << bits) | (r[i + 1] >> (64 - bits));
        r[3] <<= bits;
    }
    return shift + bits;
}

// The 4-word magnitude m shifted right by s bits (s >= 0), truncated.
inline void shift_right(const std::uint64_t* m, int s, std::uint64_t* r)
{
    const int words = s / 64, bits = s % 64;
    for (int i = 0; i < 4; ++i) {
        const int from = i - words;
        const std::uint64_t word = from >= 0 && from < 4 ? m[from] : 0;
        const std::uint64_t above = from - 1 >= 0 && from - 1 < 4 ? m[from - 1] : 0;
        r[i] = bits == 0 ? word : (word >> bits) | (above << (64 - bits));
    }
}

inline bool less_magnitude(const Wide& a, const Wide& b)
{
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent;
    for (int i = 0; i < 3; ++i)
        if (a.m[i] != b.m[i])
            return a.m[i] < b.m[i];
    return false;
}

}  // namespace wide_detail

inline bool is_zero(const Wide& a) { return (a.m[0] | a.m[1] | a.m[2]) == 0; }

inline constexpr Wide wide_zero = {false, 0, {0, 0, 0}};

inline Wide negate(Wide a)
{
    a.negative = !a.negative;
    return a;
}

inline Wide magnitude(Wide a)
{
    a.negative = false;
    return a;
}

// a * 2^n, exactly.
inline Wide scale(Wide a, int n)
{
    a.exponent += n;
    return a;
}

// A double, exactly (a finite one).
inline Wide from_double(double x)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = biased - 1075;   // x = significand * 2^exponent
    if (biased != 0)
        significand |= std::uint64_t{1} << 52;
    else
        exponent = -1074;
    if (significand == 0)
        return {(bits >> 63) != 0, 0, {0, 0, 0}};
    const int bits_left = std::countl_zero(significand);
    return {(bits >> 63) != 0, exponent + 64 - bits_left, {significand << bits_left, 0, 0}};
}

// A nonzero integer below 2^64, exactly.
inline Wide from_integer(std::uint64_t n, bool negative = false)
{
    const int bits_left = std::countl_zero(n);
    return {negative, 64 - bits_left, {n << bits_left, 0, 0}};
}

inline Wide multiply(const Wide& a, const Wide& b)
{
    using namespace wide_detail;
    if (is_zero(a) || is_zero(b))
        return {a.negative != b.negative, 0, {0, 0, 0}};
    // The exact 384-bit product by rows (least significant words first, so
    // r[0] is the lowest word here), each word's product plus what is there
    // plus the carry fitting in 128 bits; the top four words are kept.
    std::uint64_t r[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < 3; ++j) {
            const Product p = multiply_add(a.m[2 - i], b.m[2 - j], r[i + j], carry);
            r[i + j] = p.lo;
            carry = p.hi;
        }
        r[i + 3] = carry;
    }
    Wide result{a.negative != b.negative, a.exponent + b.exponent, {r[5], r[4], r[3]}};
    if ((r[5] >> 63) == 0) {   // the product of two fractions in [1/2, 1) lies in [1/4, 1)
        result.m[0] = (r[5] << 1) | (r[4] >> 63);
        result.m[1] = (r[4] << 1) | (r[3] >> 63);
        result.m[2] = (r[3] << 1) | (r[2] >> 63);
        result.exponent -= 1;
    }
    return result;
}

inline Wide add(const Wide& a, const Wide& b)
{
    using namespace wide_detail;
    if (is_zero(a))
        return b;
    if (is_zero(b))
        return a;
    const bool swap = less_magnitude(a, b);
    const Wide& big = swap ? b : a;
    const Wide& small = swap ? a : b;
    // One word below the last keeps what the smaller operand's alignment
    // shifts out, but for a part below 2^-256 of the larger, truncated.
    const std::uint64_t wide_small[4] = {small.m[0], small.m[1], small.m[2], 0};
    std::uint64_t s[4];
    const int distance = big.exponent - small.exponent;
    if (distance >= 256) {
        return big;
    }
    shift_right(wide_small, distance, s);
    std::uint64_t r[4] = {big.m[0], big.m[1], big.m[2], 0};
    int exponent = big.exponent;
    if (big.negative == small.negative) {
        std::uint64_t carry = 0;
        for (int i = 3; i >= 0; --i) {
            const std::uint64_t t = r[i] + s[i];
            const std::uint64_t c1 = t < r[i] ? 1 : 0;
            r[i] = t + carry;
            carry = c1 | (r[i] < t ? 1 : 0);
        }
        if (carry != 0) {
            for (int i = 3; i > 0; --i)
                r[i] = (r[i] >> 1) | (r[i - 1] << 63);
            r[0] = (r[0] >> 1) | (std::uint64_t{1} << 63);
            exponent += 1;
        }
    } else {
        std::uint64_t borrow = 0;
        for (int i = 3; i >= 0; --i) {
            const std::uint64_t t = r[i] - s[i];
            const std::uint64_t b1 = r[i] < s[i] ? 1 : 0;
            r[i] = t - borrow;
            borrow = b1 | (t < borrow ? 1 : 0);
        }
        if ((r[0] | r[1] | r[2] | r[3]) == 0)
            return {false, 0, {0, 0, 0}};
        exponent -= normalize(r);
    }
    return {big.negative, exponent, {r[0], r[1], r[2]}};
}

inline Wide subtract(const Wide& a, const Wide& b) { return add(a, negate(b)); }

// a / d for an integer 0 < d < 2^32: long division in 32-bit digits of the
// magnitude with one word of room below, truncated (an error below 2^-191).
inline Wide divide(const Wide& a, std::uint32_t d)
{
    if (is_zero(a))
        return a;
    std::uint64_t r[4] = {0, 0, 0, 0};
    std::uint64_t remainder = 0;
    for (int i = 0; i < 8; ++i) {
        const std::uint64_t word = i < 6 ? a.m[i / 2] : 0;
        const std::uint64_t digit = (i % 2 == 0 ? word >> 32 : word) & 0xFFFFFFFFu;
        const std::uint64_t current = (remainder << 32) | digit;
        const std::uint64_t q = current / d;
        remainder = current % d;
        r[i / 2] |= q << (i % 2 == 0 ? 32 : 0);
    }
    const int shift = wide_detail::normalize(r);
    return {a.negative, a.exponent - shift, {r[0], r[1], r[2]}};
}

inline Wide multiply(const Wide& a, std::uint64_t n) { return multiply(a, from_integer(n)); }

// 1 / a for a nonzero a: Newton's iteration y <- y (2 - a y) from a 32-bit
// first approximation, whose relative error (below 2^-31) squares at each
// of three steps: the last leaves 2^-248 and the rounding of its
// multiplications, below 2^-188 in all.
inline Wide reciprocal(const Wide& a)
{
    // The magnitude's top 33 bits, f = top / 2^33 in [1/2, 1); 2^64 / (top + 1)
    // is within 2^-31 of 2^31 / f.
    const std::uint64_t top = (a.m[0] >> 31) + 1;
    const std::uint64_t q = ~std::uint64_t{0} / top;   // about 2^64 / (top), below 2^32
    Wide y = from_integer(q, a.negative);
    y.exponent -= 31 + a.exponent;   // q * 2^-31 / 2^exponent
    const Wide two = from_integer(2);
    for (int step = 0; step < 3; ++step)
        y = multiply(y, subtract(two, multiply(a, y)));
    return y;
}

inline Wide divide(const Wide& a, const Wide& b) { return multiply(a, reciprocal(b)); }

// The square root of a > 0: Newton's iteration for 1 / sqrt(a),
// y <- y (3 - a y^2) / 2, whose relative error e becomes about 1.5 e^2,
// from a first approximation within 2^-15: four steps leave 2^-230 and the
// rounding of their multiplications, below 2^-187 in all; then
// sqrt(a) = a y.
inline Wide square_root(const Wide& a)
{
    // a = f * 4^k with f in [1/4, 1).
    const int k = (a.exponent + 1) >> 1;   // floor((exponent + 1) / 2)
    Wide f = a;
    f.exponent -= 2 * k;
    // A first approximation of 1 / sqrt(f), in (1, 2]: 16 bits by bisection
    // on the top 32 bits of f, exact in 64-bit integers (y^2 f compared with 1).
    const std::uint64_t f32 = f.m[0] >> 32;   // f * 2^32 if f.exponent == 0, else f * 2^33
    const int f_shift = f.exponent == 0 ? 32 : 33;
    std::uint64_t lo = std::uint64_t{1} << 16, hi = std::uint64_t{1} << 17;   // y * 2^16
    while (hi - lo > 1) {
        const std::uint64_t mid = (lo + hi) / 2;
        // mid^2 * f32 / 2^(32 + f_shift) <= 1 ?
        const wide_detail::Product p = wide_detail::multiply(mid * mid, f32);
        const std::uint64_t limit = f_shift == 32 ? 1 : 2;   // 2^(32 + f_shift) / 2^64
        const bool below = p.hi < limit || (p.hi == limit && p.lo == 0);
        (below ? lo : hi) = mid;
    }
    Wide y = from_integer(lo);
    y.exponent -= 16;
    const Wide three = from_integer(3);
    for (int step = 0; step < 4; ++step)
        y = scale(multiply(y, subtract(three, multiply(f, multiply(y, y)))), -1);
    Wide root = multiply(f, y);
    root.exponent += k;
    return root;
}

}  // namespace quelbin::crmath

#endif
