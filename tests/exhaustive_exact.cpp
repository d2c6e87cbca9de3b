// SPDX-License-Identifier: MIT
// Every REAL operand, in every rounding mode, through the one-operand entry
// points whose answer is exact: AINT, ANINT, NINT, INT and IFIX, ABS, DBLE of
// REAL and REAL of REAL, both forms.
//
// The expected answers come from a model that works on the bit pattern alone,
// in integer arithmetic: the significand shifted, the fraction bits cleared or
// rounded away from zero, the result assembled field by field. It shares no
// step with the library (no floor, no ceil, no floating-point addition), so an
// agreement on all 2^32 operands means something. None of these answers
// depends on the rounding mode, and every mode is run to show it.

#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "exhaustive.h"
#include "harness.h"

namespace {

using namespace qbtest;

namespace model {

constexpr std::uint32_t sign_bit = 0x80000000u;
constexpr std::uint32_t magnitude_bits = 0x7FFFFFFFu;
constexpr std::uint32_t fraction_bits = 0x007FFFFFu;
constexpr std::uint32_t quiet_bit = 0x00400000u;
constexpr int fraction_width = 23;
constexpr int bias = 127;

bool negative(std::uint32_t b) { return (b & sign_bit) != 0; }
int exponent_field(std::uint32_t b) { return static_cast<int>((b >> fraction_width) & 0xFFu); }
bool is_nan(std::uint32_t b) { return (b & magnitude_bits) > 0x7F800000u; }
bool is_infinite(std::uint32_t b) { return (b & magnitude_bits) == 0x7F800000u; }
// The power of two of the leading significand bit; below -126 for zeros and
// subnormals, all of which lie below one half.
int exponent(std::uint32_t b) { return exponent_field(b) - bias; }
// The significand with its leading bit, worth 2^(exponent - 23) a unit.
std::uint32_t significand(std::uint32_t b) { return (b & fraction_bits) | (1u << fraction_width); }

// A NaN that goes through any arithmetic comes out quiet, payload and sign kept.
std::uint32_t quieted(std::uint32_t b) { return b | quiet_bit; }

// A REAL result travels back in an x87 register on 32-bit x86, and loading a
// signalling NaN there quiets it; elsewhere it comes back as it was.
std::uint32_t as_returned(std::uint32_t b)
{
#if defined(__i386__)
    if (is_nan(b))
        return quieted(b);
#endif
    return b;
}

// A whole number of magnitude 1 to 2^24 as a REAL, field by field.
std::uint32_t real_of_whole(std::uint32_t magnitude, bool minus)
{
    const int width = 32 - std::countl_zero(magnitude);
    const std::uint32_t fraction = (magnitude << (fraction_width + 1 - width)) & fraction_bits;
    const auto field = static_cast<std::uint32_t>(width - 1 + bias) << fraction_width;
    return (minus ? sign_bit : 0u) | field | fraction;
}

// The magnitude's integer part, for exponents 0 .. 30.
std::uint32_t whole_part(std::uint32_t b)
{
    const int e = exponent(b);
    return e >= fraction_width ? significand(b) << (e - fraction_width)
                               : significand(b) >> (fraction_width - e);
}

// The magnitude rounded to the nearest whole number, halves up, for exponents
// -1 .. 30: the significand with one half of the last whole unit added.
std::uint32_t nearest_whole(std::uint32_t b)
{
    const int e = exponent(b);
    if (e >= fraction_width)
        return whole_part(b);
    const int shift = fraction_width - e;
    return (significand(b) + (1u << (shift - 1))) >> shift;
}

// AINT: the fraction bits cleared; a magnitude below one keeps only its sign.
std::uint32_t aint(std::uint32_t b)
{
    if (is_nan(b))
        return quieted(b);
    const int e = exponent(b);
    if (e < 0)
        return b & sign_bit;
    if (e >= fraction_width)
        return b;
    return b & ~((1u << (fraction_width - e)) - 1u);
}

// ANINT: halves away from zero. Below one half the answer is a zero of the
// operand's sign, except that -0.0 gives +0.0.
std::uint32_t anint(std::uint32_t b)
{
    if (is_nan(b))
        return quieted(b);
    const int e = exponent(b);
    if (is_infinite(b) || e >= fraction_width)
        return b;
    if (e < -1)
        return b == sign_bit ? 0u : b & sign_bit;
    return real_of_whole(nearest_whole(b), negative(b));
}

// The conversions to INTEGER give -2^31 for a NaN, an infinity and every value
// outside the INTEGER range (which from 2^31 on means exponent 31 and above;
// -2^31 itself is that same answer).
int signed_whole(std::uint32_t magnitude, bool minus)
{
    return minus ? static_cast<int>(0u - magnitude) : static_cast<int>(magnitude);
}

int truncated(std::uint32_t b)
{
    const int e = exponent(b);
    if (is_nan(b) || e >= 31)
        return INT_MIN;
    return e < 0 ? 0 : signed_whole(whole_part(b), negative(b));
}

int nearest(std::uint32_t b)
{
    const int e = exponent(b);
    if (is_nan(b) || e >= 31)
        return INT_MIN;
    return e < -1 ? 0 : signed_whole(nearest_whole(b), negative(b));
}

// ABS: the sign cleared, except that -0.0 (which compares >= 0) stays and a
// NaN (which does not) has its sign inverted.
std::uint32_t abs(std::uint32_t b)
{
    if (is_nan(b))
        return b ^ sign_bit;
    return b == sign_bit ? b : b & magnitude_bits;
}

std::uint32_t same_real(std::uint32_t b) { return b; }

// DBLE: the fields moved to their double-precision places; a subnormal REAL is
// normalised, and a NaN keeps its payload and comes out quiet.
std::uint64_t dble(std::uint32_t b)
{
    const std::uint64_t sign = std::uint64_t{b >> 31} << 63;
    const std::uint64_t fraction = b & fraction_bits;
    const int field = exponent_field(b);
    if (field == 0xFF)
        return sign | 0x7FF0000000000000u | fraction << 29 |
               (is_nan(b) ? std::uint64_t{1} << 51 : 0u);
    if (field != 0)
        return sign | std::uint64_t(field - bias + 1023) << 52 | fraction << 29;
    if (fraction == 0)
        return sign;
    // A subnormal: fraction * 2^-149, its leading bit at position width - 1.
    const int width = 64 - std::countl_zero(fraction);
    const std::uint64_t shifted = (fraction << (53 - width)) & 0x000FFFFFFFFFFFFFu;
    return sign | std::uint64_t(width - 1 - 149 + 1023) << 52 | shifted;
}

} // namespace model

std::string hex(std::uint64_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

std::string show_pattern(int value) { return std::to_string(value); }
std::string show_pattern(std::uint32_t value) { return hex(value, 8); }
std::string show_pattern(std::uint64_t value) { return hex(value, 16); }

int pattern(int value) { return value; }
std::uint32_t pattern(float value) { return bits(value); }
std::uint64_t pattern(double value) { return bits(value); }

// An entry point and its twin against the model on every operand, in every
// rounding mode. The model gives the result's bit pattern (a REAL result as it
// arrives back at the caller).
template <class R, class P>
void against_model(const char *name, R (*by_value)(float), R (*by_reference)(const float *),
                   P (*model)(std::uint32_t))
{
    for (const RoundingMode &mode : rounding_modes) {
        every_real(mode, [&](std::uint32_t b, Mismatches &mismatches) {
            P expected = model(b);
            if constexpr (std::is_same_v<R, float>)
                expected = model::as_returned(expected);
            float in_memory = real_bits(b);
            const P value = pattern(by_value(real_bits(b)));
            const P reference = pattern(by_reference(&in_memory));
            if (value != expected || reference != expected || bits(in_memory) != b)
                mismatches.add([&] {
                    return std::string(name) + "(" + hex(b, 8) + ") gave " + show_pattern(value) +
                           ", _cbr " + show_pattern(reference) + ", expected " +
                           show_pattern(expected) +
                           (bits(in_memory) != b ? "; _cbr wrote its operand" : "");
                });
        });
    }
}

TEST(Exhaustive, Aint) { against_model("qb_aint", qb_aint, qb_aint_cbr, model::aint); }
TEST(Exhaustive, Anint) { against_model("qb_anint", qb_anint, qb_anint_cbr, model::anint); }
TEST(Exhaustive, Nint) { against_model("qb_nint", qb_nint, qb_nint_cbr, model::nearest); }
TEST(Exhaustive, IntOfReal) { against_model("qb_int_r", qb_int_r, qb_int_r_cbr, model::truncated); }
TEST(Exhaustive, Ifix) { against_model("qb_ifix", qb_ifix, qb_ifix_cbr, model::truncated); }
TEST(Exhaustive, Abs) { against_model("qb_abs", qb_abs, qb_abs_cbr, model::abs); }
TEST(Exhaustive, DbleOfReal) { against_model("qb_dble_r", qb_dble_r, qb_dble_r_cbr, model::dble); }
TEST(Exhaustive, RealOfReal)
{
    against_model("qb_real_r", qb_real_r, qb_real_r_cbr, model::same_real);
}

} // namespace
