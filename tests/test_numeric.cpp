// SPDX-License-Identifier: MIT
// Truncation and rounding, ABS and CABS, MOD, SIGN, DIM, DPROD, MAX and MIN,
// in both forms, compared bit for bit.

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "harness.h"

namespace {

using namespace qbtest;

constexpr int int_min = INT_MIN;
constexpr int int_max = INT_MAX;

// The DOUBLE PRECISION value nearest one half from below, and the REAL one.
constexpr double below_half = 0x1.fffffffffffffp-2;   // 0.5 - 2^-54
constexpr float below_half_f = 0x1.fffffep-2f;        // 0.5 - 2^-25

// A NaN with a payload, to see that a NaN operand comes back as itself or
// with only its sign bit inverted.
const float payload_nan = real_bits(0x7FC00123u);
const float negative_payload_nan = real_bits(0xFFC00123u);
const double payload_nan_d = double_bits(0x7FF8000000000123u);
const double negative_payload_nan_d = double_bits(0xFFF8000000000123u);

// Where a rule only says "a NaN" (the NaN made by an invalid operation, or
// passed through floor, ceil or sqrt), any NaN will do, in both forms.
template <class R, class... A>
void expect_nan_both(const char *name, R (*by_value)(A...), R (*by_reference)(const A *...),
                     std::type_identity_t<A>... operands)
{
    std::tuple<A...> stored{operands...};
    const std::string where = std::string(name) + "(" + show_operands(operands...) + ")";
    const R value = std::apply(by_value, stored);
    EXPECT_TRUE(std::isnan(value)) << where << " gave " << show(value) << ", expected a NaN";
    const R reference =
        std::apply([&](A &...in_memory) { return by_reference(&in_memory...); }, stored);
    EXPECT_TRUE(std::isnan(reference))
        << where << "_cbr gave " << show(reference) << ", expected a NaN";
}

#define QB_EXPECT_NAN_BOTH(entry_point, ...) \
    expect_nan_both(#entry_point, entry_point, entry_point##_cbr, __VA_ARGS__)

// The cases a wrong build setting breaks: x87 extended precision, a fused
// multiply-add, fast-math's shortcuts with NaN and signed zeros.
TEST(Canary, BuildSettings)
{
    QB_EXPECT_BOTH(qb_amod, -0x1p-26f, 1.0f, 0.1f);
    QB_EXPECT_BOTH(qb_dmod, +0.0, 1.0, 0.1);
    QB_EXPECT_BOTH(qb_dmod, +0.0, 1.0e17, 3.0);
    QB_EXPECT_BOTH(qb_dnint, 1.0, below_half);
    QB_EXPECT_BOTH(qb_dnint, 0x1p52 + 2.0, 0x1p52 + 1.0);
    QB_EXPECT_BOTH(qb_idnint, 0, below_half);
    QB_EXPECT_BOTH(qb_sign, real_bits(0xFFC00000u), real_bits(0x7FC00000u), 1.0f);
    QB_EXPECT_BOTH(qb_amax1, -0.0f, -0.0f, +0.0f);
    QB_EXPECT_BOTH(qb_amax1, +0.0f, +0.0f, -0.0f);
}

// Tables whose values are exact in REAL and DOUBLE PRECISION alike run
// through the REAL entry point and its DOUBLE PRECISION sibling; converting a
// NaN to REAL keeps its sign.
struct Unary { double arg, expected; };
struct Binary { double arg1, arg2, expected; };

TEST(Truncation, AintDint)
{
    const Unary cases[] = {
        {2.7, 2.0}, {-2.7, -2.0}, {0.5, +0.0}, {+0.0, +0.0},
        {-0.5, -0.0},                 // ceil(-0.5) keeps the sign
        {-0.0, -0.0},                 // -0.0 takes floor and stays -0.0
        {0x1p100, 0x1p100}, {-7.0, -7.0},
        {double_inf, double_inf}, {-double_inf, -double_inf},
    };
    for (const Unary &c : cases) {
        QB_EXPECT_BOTH(qb_aint, real_of(c.expected), real_of(c.arg));
        QB_EXPECT_BOTH(qb_dint, c.expected, c.arg);
    }
    QB_EXPECT_BOTH(qb_aint, 0x1p23f, 0x1p23f + 0.5f);
    QB_EXPECT_BOTH(qb_dint, 0x1p52, 0x1p52 + 0.5);
    QB_EXPECT_BOTH(qb_dint, -0x1p52, -0x1p52 - 0.5);
    // A DOUBLE PRECISION operand that no REAL holds: truncated in double.
    QB_EXPECT_BOTH(qb_dint, 16777217.0, 16777217.5);
    QB_EXPECT_BOTH(qb_dint, -16777217.0, -16777217.5);
    for (float arg : {real_nan, -real_nan})
        QB_EXPECT_NAN_BOTH(qb_aint, arg);
    for (double arg : {double_nan, -double_nan})
        QB_EXPECT_NAN_BOTH(qb_dint, arg);
}

TEST(Rounding, AnintDnint)
{
    const Unary cases[] = {
        {2.5, 3.0}, {-2.5, -3.0}, {0.5, 1.0}, {-0.5, -1.0}, {1.5, 2.0}, {2.4, 2.0},
        {-0.0, +0.0},                 // the non-negative branch: floor(0.5)
        {-0.3, -0.0},                 // ceil(-0.8)
        {0.3, +0.0},
        {double_inf, double_inf}, {-double_inf, -double_inf},
        // Below 2^23 a REAL may hold a half, which ANINT still rounds away.
        {4194304.5, 4194305.0}, {-4194304.5, -4194305.0}, {8388607.5, 8388608.0},
        {-8388607.5, -8388608.0},     // the last half below -2^23 still moves
    };
    for (const Unary &c : cases) {
        QB_EXPECT_BOTH(qb_anint, real_of(c.expected), real_of(c.arg));
        QB_EXPECT_BOTH(qb_dnint, c.expected, c.arg);
    }
    // REAL: the sum is formed in double precision, where it is exact.
    QB_EXPECT_BOTH(qb_anint, +0.0f, below_half_f);
    QB_EXPECT_BOTH(qb_anint, -0.0f, -below_half_f);
    QB_EXPECT_BOTH(qb_anint, 0x1p23f + 1.0f, 0x1p23f + 1.0f);
    QB_EXPECT_BOTH(qb_anint, -0x1p23f - 1.0f, -0x1p23f - 1.0f);
    // DOUBLE PRECISION: the sum is rounded to double before floor or ceil.
    QB_EXPECT_BOTH(qb_dnint, 1.0, below_half);
    QB_EXPECT_BOTH(qb_dnint, -1.0, -below_half);
    QB_EXPECT_BOTH(qb_dnint, 0x1p52 + 2.0, 0x1p52 + 1.0);    // the tie goes to even
    QB_EXPECT_BOTH(qb_dnint, -0x1p52 - 2.0, -0x1p52 - 1.0);
    QB_EXPECT_BOTH(qb_dnint, 0x1p52 + 4.0, 0x1p52 + 3.0);
    QB_EXPECT_BOTH(qb_dnint, 0x1p52 + 2.0, 0x1p52 + 2.0);
    QB_EXPECT_BOTH(qb_dnint, +0.0, 0x1p-1074);
    for (float arg : {real_nan, -real_nan})
        QB_EXPECT_NAN_BOTH(qb_anint, arg);
    for (double arg : {double_nan, -double_nan})
        QB_EXPECT_NAN_BOTH(qb_dnint, arg);
}

// A signalling NaN comes back quiet, as the system's floor and ceil give it:
// with its sign and payload on x86, a quiet NaN on every processor. Which
// value of the leading fraction bit marks a quiet NaN is the processor's: 1 in
// the IEEE 754-2008 encoding, 0 in legacy MIPS's, as the compiler's quiet NaN
// shows.
template <class F>
const auto quiet_bit = decltype(bits(F{})){1} << (std::numeric_limits<F>::digits - 2);

template <class F>
bool quiet_bit_set_when_quiet()
{
    return (bits(std::numeric_limits<F>::quiet_NaN()) & quiet_bit<F>) != 0;
}

template <class F>
void expect_quieted(const char *name, F (*entry_point)(F), F arg)
{
    const F value = entry_point(arg);
    const bool quiet = ((bits(value) & quiet_bit<F>) != 0) == quiet_bit_set_when_quiet<F>();
    EXPECT_TRUE(std::isnan(value) && quiet)
        << name << "(" << show(arg) << ") gave " << show(value);
}

TEST(Rounding, SignallingNanComesBackQuiet)
{
    // The operands are signalling NaNs in the IEEE 754-2008 encoding, made
    // signalling in this processor's by the quiet bit; the results, x86's.
    const bool legacy = !quiet_bit_set_when_quiet<float>();
    EXPECT_EQ(legacy, !quiet_bit_set_when_quiet<double>());
    for (std::uint32_t pattern : {0x7FA00001u, 0xFFA00002u, 0x7F800001u}) {
        const float arg = real_bits(legacy ? pattern ^ quiet_bit<float> : pattern);
        const float quiet = real_bits(pattern | quiet_bit<float>);
        expect_quieted("qb_aint", qb_aint, arg);
        expect_quieted("qb_anint", qb_anint, arg);
        QB_EXPECT_BOTH(qb_aint, computed_nan(quiet), arg);
        QB_EXPECT_BOTH(qb_anint, computed_nan(quiet), arg);
    }
    for (std::uint64_t pattern : {0x7FF4000000000001u, 0xFFF4000000000002u, 0x7FF0000000000001u}) {
        const double arg = double_bits(legacy ? pattern ^ quiet_bit<double> : pattern);
        const double quiet = double_bits(pattern | quiet_bit<double>);
        expect_quieted("qb_dint", qb_dint, arg);
        expect_quieted("qb_dnint", qb_dnint, arg);
        QB_EXPECT_BOTH(qb_dint, computed_nan(quiet), arg);
    }
}

TEST(Rounding, Nint)
{
    struct Case { float arg; int expected; };
    const Case cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {0.5f, 1}, {-0.5f, -1}, {1.4999999f, 1},
        {-0.0f, 0}, {+0.0f, 0}, {below_half_f, 0}, {-below_half_f, 0},
        {real_bits(0x00000001u), 0},
        {0x1p23f + 1.0f, 0x800001}, {-0x1p23f - 1.0f, -0x800001},
        {-0x1p31f, int_min}, {0x1p31f - 128.0f, 2147483520},
        // No INTEGER value: -2^31.
        {0x1p31f, int_min}, {-0x1p31f - 256.0f, int_min}, {3.0e9f, int_min},
        {real_inf, int_min}, {-real_inf, int_min}, {real_nan, int_min}, {-real_nan, int_min},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_nint, c.expected, c.arg);
}

TEST(Rounding, Idnint)
{
    struct Case { double arg; int expected; };
    const Case cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {-0.0, 0}, {0x1p-1074, 0},
        // The exact sum 1 - 2^-54 truncates to 0, where the rounded one is 1.0.
        {below_half, 0}, {-below_half, 0},
        {0.5 + 0x1p-53, 1}, {1.5 - 0x1p-52, 1},
        {0x1p31 - 0.51, int_max}, {-0x1p31 - 0.49, int_min},
        {0x1p31 - 0.5 - 0x1p-22, int_max},
        // The nearest integer lies outside the INTEGER range: -2^31.
        {0x1p31 - 0.5, int_min}, {-0x1p31 - 0.5, int_min},
        {0x1p52 + 1.0, int_min}, {1.0e300, int_min}, {-1.0e300, int_min},
        {double_inf, int_min}, {-double_inf, int_min}, {double_nan, int_min}, {-double_nan, int_min},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_idnint, c.expected, c.arg);
}

TEST(AbsoluteValue, AbsDabs)
{
    const Unary cases[] = {
        {-2.5, 2.5}, {2.5, 2.5}, {+0.0, +0.0},
        {-0.0, -0.0},                  // passes `arg >= 0`, comes back unchanged
        {-double_inf, double_inf}, {double_inf, double_inf},
        {double_nan, -double_nan},     // fails the test: the sign bit is inverted
        {-double_nan, double_nan},
    };
    for (const Unary &c : cases) {
        QB_EXPECT_BOTH(qb_abs, real_of(c.expected), real_of(c.arg));
        QB_EXPECT_BOTH(qb_dabs, c.expected, c.arg);
    }
    QB_EXPECT_BOTH(qb_abs, negative_payload_nan, payload_nan);
    QB_EXPECT_BOTH(qb_abs, payload_nan, negative_payload_nan);
    QB_EXPECT_BOTH(qb_dabs, negative_payload_nan_d, payload_nan_d);
    QB_EXPECT_BOTH(qb_abs, real_bits(0x00000001u), real_bits(0x80000001u));
}

TEST(AbsoluteValue, Iabs)
{
    struct Case { int arg, expected; };
    const Case cases[] = {
        {-5, 5}, {5, 5}, {0, 0}, {int_max, int_max}, {int_min + 1, int_max},
        {int_min, int_min},            // the magnitude 2^31 wraps
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_iabs, c.expected, c.arg);
}

// The modulus by the same steps, for ordinary operands (finite, not both
// zero), so that the expectation carries the same roundings.
float modulus_by_steps(float re, float im)
{
    double larger = std::fabs(static_cast<double>(re));
    double smaller = std::fabs(static_cast<double>(im));
    if (larger < smaller)
        std::swap(larger, smaller);
    const double ratio = smaller / larger;
    return static_cast<float>(larger * std::sqrt(1.0 + ratio * ratio));
}

TEST(AbsoluteValue, Cabs)
{
    struct Case { complex_struct arg; float expected; };
    const Case cases[] = {
        {{3.0f, 4.0f}, 5.0f}, {{-3.0f, -4.0f}, 5.0f}, {{4.0f, 3.0f}, 5.0f}, {{-4.0f, 3.0f}, 5.0f},
        {{0.0f, 5.0f}, 5.0f}, {{5.0f, 0.0f}, 5.0f}, {{-0.0f, -5.0f}, 5.0f},
        {{0.0f, 0.0f}, +0.0f}, {{-0.0f, 0.0f}, +0.0f}, {{-0.0f, -0.0f}, +0.0f},
        {{0.0f, -0.0f}, +0.0f},
        {{0.0f, real_nan}, +0.0f},     // the NaN is never moved into part1
        {{real_inf, 1.0f}, real_inf}, {{1.0f, -real_inf}, real_inf},
        {{3.0e38f, 3.0e38f}, real_inf},    // only the final rounding overflows
        {{3.0e38f, 0.0f}, 3.0e38f},
        {{0x1p-149f, 0.0f}, 0x1p-149f},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_cabs, c.expected, c.arg);

    const complex_struct ordinary[] = {
        {1.0f, 1.0f}, {0.1f, 0.2f}, {-7.0f, 1.0e-3f}, {0x1p-149f, 0x1p-149f},
        {1.0e30f, -3.0e-30f}, {-2.0f, 3.0f}, {3.0e38f, 1.0e38f},
        // The ratio of the smaller to the larger magnitude stays a double;
        // rounded to REAL it would change the last bit of these.
        {13.0f, 9.0f}, {5.0f, 3.0f}, {-3.0f, 5.0f}, {14.0f, 1.0f}, {17.0f, -14.0f},
    };
    for (const complex_struct &z : ordinary)
        QB_EXPECT_BOTH(qb_cabs, modulus_by_steps(z._r, z._i), z);

    const complex_struct nan_results[] = {
        {real_nan, 0.0f}, {1.0f, real_nan}, {real_nan, 1.0f}, {real_inf, real_inf},
        {-real_inf, real_inf}, {real_nan, real_nan},
        {-real_inf, real_nan},         // the ratio NaN / Inf
    };
    for (const complex_struct &z : nan_results)
        QB_EXPECT_NAN_BOTH(qb_cabs, z);

    // A NaN real part is passed on whatever the imaginary part, its sign
    // inverted by the magnitude and quiet.
    struct NanCase { complex_struct arg; Expected<float> expected; };
    const NanCase passed_on[] = {
        {{real_bits(0x7FC00011u), real_bits(0xFFC00022u)}, computed_nan(real_bits(0xFFC00011u))},
        {{real_bits(0xFF800011u), real_bits(0x7FC00022u)}, computed_nan(real_bits(0x7FC00011u))},
        {{real_bits(0x7FC00011u), 2.0f}, computed_nan(real_bits(0xFFC00011u))},
    };
    for (const NanCase &c : passed_on)
        QB_EXPECT_BOTH(qb_cabs, c.expected, c.arg);
}

TEST(Remainder, Mod)
{
    const int cases[][3] = {
        {7, 3, 1}, {-7, 3, -1}, {7, -3, 1}, {-7, -3, -1}, {6, -3, 0}, {-6, 3, 0}, {0, 5, 0},
        {int_max, 2, 1}, {int_max, -1, 0}, {int_max, int_max, 0},
        // The most negative dividend: powers of two divide it, others leave a
        // negative remainder; nothing overflows.
        {int_min, -1, 0}, {int_min, 1, 0}, {int_min, 2, 0}, {int_min, -2, 0}, {int_min, int_min, 0},
        {int_min, 3, -2}, {int_min, -3, -2}, {int_min, int_max, -1}, {int_min, 10, -8},
        // The most negative divisor leaves every other dividend as it is.
        {int_max, int_min, int_max}, {-5, int_min, -5}, {int_min + 1, int_min, int_min + 1},
        {0, int_min, 0},
        // No Fortran value; the dividend comes back, nothing is divided.
        {5, 0, 5}, {-5, 0, -5}, {0, 0, 0}, {int_min, 0, int_min}, {int_max, 0, int_max},
    };
    for (const auto &c : cases)
        QB_EXPECT_BOTH(qb_mod, c[2], c[0], c[1]);
}

TEST(Remainder, AmodDmod)
{
    const Binary cases[] = {
        {7.5, 2.0, 1.5}, {-7.5, 2.0, -1.5}, {7.5, -2.0, 1.5}, {-7.5, -2.0, -1.5},
        {1.0, 2.0, 1.0}, {-1.0, 2.0, -1.0}, {1.0, 1.0e30, 1.0},
        // An exact multiple gives +0.0 whatever the signs.
        {-4.0, 2.0, +0.0}, {4.0, -2.0, +0.0}, {-4.0, -2.0, +0.0}, {3.0, 3.0, +0.0},
        {-0.0, 1.0, +0.0}, {-0.0, -1.0, +0.0}, {0.0, -1.0, +0.0},
    };
    for (const Binary &c : cases) {
        QB_EXPECT_BOTH(qb_amod, real_of(c.expected), real_of(c.arg1), real_of(c.arg2));
        QB_EXPECT_BOTH(qb_dmod, c.expected, c.arg1, c.arg2);
    }
    // The quotient is rounded to the operand type before it is truncated.
    QB_EXPECT_BOTH(qb_amod, -0x1p-26f, 1.0f, 0.1f);
    QB_EXPECT_BOTH(qb_amod, 0x1p-26f, -1.0f, 0.1f);
    QB_EXPECT_BOTH(qb_amod, -0x1p-26f, 1.0f, -0.1f);
    QB_EXPECT_BOTH(qb_dmod, +0.0, 1.0, 0.1);
    QB_EXPECT_BOTH(qb_dmod, +0.0, -1.0, 0.1);
    QB_EXPECT_BOTH(qb_dmod, +0.0, 1.0e17, 3.0);
    // Quotients beyond the type's range: an infinity of the sign opposite to arg1.
    QB_EXPECT_BOTH(qb_amod, -real_inf, 3.0e38f, 1.0e-10f);
    QB_EXPECT_BOTH(qb_amod, real_inf, -3.0e38f, 1.0e-10f);
    QB_EXPECT_BOTH(qb_dmod, -double_inf, 1.0e308, 1.0e-10);
    QB_EXPECT_BOTH(qb_dmod, double_inf, -1.0e308, -1.0e-10);

    const std::pair<double, double> nan_results[] = {
        {5.0, 0.0}, {0.0, 0.0}, {5.0, -0.0}, {double_inf, 2.0}, {-double_inf, 2.0},
        {1.0, double_inf}, {1.0, -double_inf}, {double_nan, 1.0}, {1.0, double_nan},
    };
    for (const auto &[a, b] : nan_results) {
        QB_EXPECT_NAN_BOTH(qb_amod, float(a), float(b));
        QB_EXPECT_NAN_BOTH(qb_dmod, a, b);
    }
}

TEST(SignTransfer, SignDsign)
{
    const Binary cases[] = {
        {3.0, -2.0, -3.0}, {-3.0, 2.0, 3.0}, {-3.0, 0.0, 3.0}, {3.0, 2.0, 3.0},
        {3.0, -0.0, 3.0}, {-3.0, -0.0, 3.0},               // -0.0 counts as non-negative
        {3.0, double_nan, -3.0}, {-3.0, double_nan, -3.0}, // a NaN counts as negative
        {3.0, -double_nan, -3.0},
        {-0.0, 1.0, -0.0}, {0.0, -1.0, +0.0}, {-0.0, -1.0, -0.0}, {0.0, double_nan, +0.0},
        {0.5, -2.0, -0.5}, {0.25, -0.5, -0.25},            // 0 < arg1 < 1, negative arg2
        {double_inf, -1.0, -double_inf}, {-double_inf, 1.0, double_inf},
        {3.0, -double_inf, -3.0}, {3.0, double_inf, 3.0},
        // A NaN first operand comes back with its sign bit inverted.
        {double_nan, 1.0, -double_nan}, {double_nan, -1.0, -double_nan},
        {-double_nan, 1.0, double_nan}, {double_nan, double_nan, -double_nan},
    };
    for (const Binary &c : cases) {
        QB_EXPECT_BOTH(qb_sign, real_of(c.expected), real_of(c.arg1), real_of(c.arg2));
        QB_EXPECT_BOTH(qb_dsign, c.expected, c.arg1, c.arg2);
    }
    QB_EXPECT_BOTH(qb_sign, negative_payload_nan, payload_nan, 1.0f);
    QB_EXPECT_BOTH(qb_dsign, negative_payload_nan_d, payload_nan_d, -1.0);
}

TEST(SignTransfer, Isign)
{
    const int cases[][3] = {
        {5, -2, -5}, {-5, 2, 5}, {-5, 0, 5}, {-5, -1, -5}, {0, -1, 0},
        {int_max, -1, -int_max}, {int_min + 1, 1, int_max},
        {int_min, -1, int_min}, {int_min, 1, int_min}, {int_min, 0, int_min},   // 2^31 wraps
    };
    for (const auto &c : cases)
        QB_EXPECT_BOTH(qb_isign, c[2], c[0], c[1]);
}

TEST(PositiveDifference, DimDdim)
{
    const Binary cases[] = {
        {5.0, 3.0, 2.0}, {-3.0, -5.0, 2.0}, {3.0, 5.0, +0.0}, {2.0, 2.0, +0.0},
        // `arg1 > arg2` fails: +0.0, whatever the zeros' signs or a NaN.
        {-0.0, -0.0, +0.0}, {0.0, -0.0, +0.0}, {-0.0, 0.0, +0.0}, {-1.0, 0.0, +0.0},
        {double_nan, 1.0, +0.0}, {1.0, double_nan, +0.0}, {-double_nan, 1.0, +0.0},
        {double_inf, double_inf, +0.0}, {double_inf, 1.0, double_inf}, {-1.0, -double_inf, double_inf},
    };
    for (const Binary &c : cases) {
        QB_EXPECT_BOTH(qb_dim, real_of(c.expected), real_of(c.arg1), real_of(c.arg2));
        QB_EXPECT_BOTH(qb_ddim, c.expected, c.arg1, c.arg2);
    }
    // The difference is rounded to the result type.
    QB_EXPECT_BOTH(qb_dim, 1.0f, 1.0f, 0x1p-30f);
    QB_EXPECT_BOTH(qb_ddim, 1.0 - 0x1p-30, 1.0, 0x1p-30);
    QB_EXPECT_BOTH(qb_dim, real_inf, 3.0e38f, -3.0e38f);
    QB_EXPECT_BOTH(qb_ddim, double_inf, 1.0e308, -1.0e308);
}

TEST(PositiveDifference, Idim)
{
    const int cases[][3] = {
        {5, 3, 2}, {3, 5, 0}, {3, 3, 0}, {int_min, 1, 0}, {int_min, int_max, 0},
        {int_max, 0, int_max}, {-1, int_min, int_max},
        // Differences beyond 2^31 - 1 wrap.
        {int_max, -1, int_min}, {0, int_min, int_min}, {int_max, int_min, -1},
    };
    for (const auto &c : cases)
        QB_EXPECT_BOTH(qb_idim, c[2], c[0], c[1]);
}

TEST(DoubleProduct, Dprod)
{
    struct Case { float arg1, arg2; double expected; };
    const Case cases[] = {
        // The exact square of the REAL nearest 0.1, not its REAL square widened
        // (0x1.47ae16p-7).
        {0.1f, 0.1f, 0x1.47ae151eb852p-7},
        {3.0e38f, 3.0e38f, 0x1.8df463d7b548p255},      // 3.0e38f is 0x1.c363ccp127
        {0x1p-149f, 0x1p-149f, 0x1p-298},              // no underflow
        {0x1.fffffep127f, -0x1.fffffep127f, -0x1.fffffc000002p255},
        {-0.0f, 5.0f, -0.0}, {-0.0f, -5.0f, +0.0}, {real_inf, -2.0f, -double_inf},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_dprod, c.expected, c.arg1, c.arg2);
    QB_EXPECT_NAN_BOTH(qb_dprod, real_inf, 0.0f);
    QB_EXPECT_NAN_BOTH(qb_dprod, real_nan, 1.0f);
}

TEST(MaxMin, RealAndDouble)
{
    struct Case { double arg1, arg2, larger, smaller; };
    const Case cases[] = {
        {3.0, 7.0, 7.0, 3.0}, {-3.0, -7.0, -3.0, -7.0},
        {-0.0, +0.0, -0.0, -0.0}, {+0.0, -0.0, +0.0, +0.0},        // ties: arg1
        {double_nan, 1.0, 1.0, 1.0}, {1.0, double_nan, double_nan, double_nan},   // unordered: arg2
        {double_inf, 1.0, double_inf, 1.0}, {-double_inf, 1.0, 1.0, -double_inf},
        {0.1, 0.2, 0.2, 0.1}, {0.2, 0.1, 0.2, 0.1},   // DOUBLE PRECISION that no REAL holds
    };
    for (const Case &c : cases) {
        const float a = real_of(c.arg1), b = real_of(c.arg2);
        QB_EXPECT_BOTH(qb_amax1, real_of(c.larger), a, b);
        QB_EXPECT_BOTH(qb_amin1, real_of(c.smaller), a, b);
        QB_EXPECT_BOTH(qb_dmax1, c.larger, c.arg1, c.arg2);
        QB_EXPECT_BOTH(qb_dmin1, c.smaller, c.arg1, c.arg2);
    }
    // The NaN in arg2 is returned as it is.
    QB_EXPECT_BOTH(qb_amax1, negative_payload_nan, 1.0f, negative_payload_nan);
    QB_EXPECT_BOTH(qb_amin1, payload_nan, negative_payload_nan, payload_nan);
    QB_EXPECT_BOTH(qb_dmax1, negative_payload_nan_d, payload_nan_d, negative_payload_nan_d);
}

TEST(MaxMin, Integer)
{
    const int cases[][4] = {
        {3, 7, 7, 3}, {-3, -7, -3, -7}, {5, 5, 5, 5},
        {int_min, int_max, int_max, int_min}, {int_max, int_min, int_max, int_min},
    };
    for (const auto &c : cases) {
        QB_EXPECT_BOTH(qb_max0, c[2], c[0], c[1]);
        QB_EXPECT_BOTH(qb_min0, c[3], c[0], c[1]);
    }
}

TEST(MaxMin, IntegerToReal)
{
    struct Case { int arg1, arg2; float larger, smaller; };
    const Case cases[] = {
        {3, 7, 7.0f, 3.0f}, {-5, 2, 2.0f, -5.0f},
        // The winner is converted to the nearest REAL, ties to even.
        {(1 << 24) + 1, 1 << 24, 0x1p24f, 0x1p24f},
        {(1 << 24) + 3, (1 << 24) + 1, 0x1p24f + 4.0f, 0x1p24f},
        {int_max, int_min, 0x1p31f, -0x1p31f},
    };
    for (const Case &c : cases) {
        QB_EXPECT_BOTH(qb_amax0, c.larger, c.arg1, c.arg2);
        QB_EXPECT_BOTH(qb_amin0, c.smaller, c.arg1, c.arg2);
    }
}

TEST(MaxMin, RealToInteger)
{
    struct Case { float arg1, arg2; int larger, smaller; };
    const Case cases[] = {
        {2.9f, 2.1f, 2, 2}, {-2.5f, -2.7f, -2, -2}, {-0.5f, -0.9f, 0, 0}, {7.9f, -7.9f, 7, -7},
        {real_nan, 3.9f, 3, 3},                        // a NaN arg1 is passed over
        // The loser is never converted, so it may have no INTEGER value.
        {-1.0e10f, 3.0f, 3, int_min}, {1.0e10f, 3.0f, int_min, 3},
        {-real_inf, -2.5f, -2, int_min},
        // A chosen operand without an INTEGER value gives -2^31.
        {3.9f, real_nan, int_min, int_min}, {real_inf, 1.0f, int_min, 1},
    };
    for (const Case &c : cases) {
        QB_EXPECT_BOTH(qb_max1, c.larger, c.arg1, c.arg2);
        QB_EXPECT_BOTH(qb_min1, c.smaller, c.arg1, c.arg2);
    }
}

// Every INTEGER entry point on every pair of the INTEGER extremes, against
// the arithmetic done exactly in 64 bits and reduced modulo 2^32; under the
// undefined-behaviour sanitizer any overflowing step would stop the run.
TEST(IntegerExtremes, CrossProduct)
{
    const int extremes[] = {int_min, int_min + 1, -1, 0, 1, int_max};
    const auto wrapped = [](std::int64_t exact) {
        return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(exact)));
    };
    for (const int a : extremes) {
        const std::int64_t wide_a = a;
        const std::int64_t magnitude = wide_a < 0 ? -wide_a : wide_a;
        QB_EXPECT_BOTH(qb_iabs, wrapped(magnitude), a);
        QB_EXPECT_BOTH(qb_idnint, a, static_cast<double>(a));
        QB_EXPECT_BOTH(qb_idnint, a, a + 0.49);
        QB_EXPECT_BOTH(qb_idnint, a, a - 0.49);
        for (const int b : extremes) {
            const std::int64_t wide_b = b;
            SCOPED_TRACE(testing::Message() << "a = " << a << ", b = " << b);
            QB_EXPECT_BOTH(qb_mod, b == 0 ? a : wrapped(wide_a % wide_b), a, b);
            QB_EXPECT_BOTH(qb_isign, wrapped(b < 0 ? -magnitude : magnitude), a, b);
            QB_EXPECT_BOTH(qb_idim, wrapped(a > b ? wide_a - wide_b : 0), a, b);
            QB_EXPECT_BOTH(qb_max0, a >= b ? a : b, a, b);
            QB_EXPECT_BOTH(qb_min0, a <= b ? a : b, a, b);
            QB_EXPECT_BOTH(qb_amax0, static_cast<float>(a >= b ? a : b), a, b);
            QB_EXPECT_BOTH(qb_amin0, static_cast<float>(a <= b ? a : b), a, b);
        }
    }
}

// Under each rounding mode the rules hold as written: ANINT and NINT truncate
// the exact sum, conversions to INTEGER truncate, and what is rounded
// (DNINT's sum, DMOD's quotient and product, DIM's difference, AMAX0's
// conversion) is rounded in the mode in force. The caller's mode is left as it
// was.
TEST(RoundingModes, RulesHoldInEveryMode)
{
    QB_REQUIRE_DIRECTED_ROUNDING();
    struct Mode { int mode; const char *name; };
    const Mode modes[] = {QB_ROUNDING_MODES};
    // Expected values in the order of `modes`.
    const double dnint_tie[] = {0x1p52 + 2.0, 0x1p52 + 2.0, 0x1p52 + 1.0, 0x1p52 + 1.0};
    const double dnint_negative_tie[] = {-0x1p52 - 2.0, -0x1p52 - 1.0, -0x1p52 - 2.0,
                                         -0x1p52 - 1.0};
    const double dnint_below_half[] = {1.0, 1.0, +0.0, +0.0};
    // AMOD(1.0, 0.1): a REAL quotient rounded below 10 truncates to 9, and
    // 1 - 9 * 0.1 is exact.
    const float amod_tenth[] = {-0x1p-26f, -0x1p-26f, 0x1.999996p-4f, 0x1.999996p-4f};
    // An exact zero difference is -0.0 when rounding downward.
    const float amod_multiple[] = {+0.0f, +0.0f, -0.0f, +0.0f};
    const double dmod_tenth[] = {+0.0, -0x1p-52, 0x1.9999999999998p-4, 0x1.9999999999998p-4};
    const float dim_small[] = {1.0f, 1.0f, 0x1.fffffep-1f, 0x1.fffffep-1f};
    const float amax0_tie[] = {0x1p24f, 0x1p24f + 2.0f, 0x1p24f, 0x1p24f};

    for (std::size_t i = 0; i < std::size(modes); ++i) {
        SCOPED_TRACE(modes[i].name);
        ASSERT_EQ(0, std::fesetround(modes[i].mode));

        QB_EXPECT_BOTH(qb_aint, -2.0f, -2.7f);
        QB_EXPECT_BOTH(qb_dint, -0.0, -0.5);
        QB_EXPECT_BOTH(qb_anint, 3.0f, 2.5f);
        QB_EXPECT_BOTH(qb_anint, -3.0f, -2.5f);
        QB_EXPECT_BOTH(qb_anint, +0.0f, below_half_f);
        QB_EXPECT_BOTH(qb_anint, -0.0f, -0.3f);
        QB_EXPECT_BOTH(qb_anint, 0x1p23f + 1.0f, 0x1p23f + 1.0f);
        // Whole REALs come back unchanged, also where their sum with one half
        // is not exact in double precision (from 2^52 up).
        for (float whole : {0x1p23f, 0x1p52f, 0x1.800002p100f, 0x1.fffffep127f}) {
            QB_EXPECT_BOTH(qb_anint, whole, whole);
            QB_EXPECT_BOTH(qb_anint, -whole, -whole);
        }
        QB_EXPECT_BOTH(qb_anint, +0.0f, 0x1p-149f);
        QB_EXPECT_BOTH(qb_anint, -0.0f, -0x1p-149f);
        QB_EXPECT_BOTH(qb_dnint, dnint_tie[i], 0x1p52 + 1.0);
        QB_EXPECT_BOTH(qb_dnint, dnint_negative_tie[i], -0x1p52 - 1.0);
        QB_EXPECT_BOTH(qb_dnint, dnint_below_half[i], below_half);
        QB_EXPECT_BOTH(qb_dnint, 3.0, 2.5);

        QB_EXPECT_BOTH(qb_nint, 3, 2.5f);
        QB_EXPECT_BOTH(qb_nint, -3, -2.5f);
        QB_EXPECT_BOTH(qb_nint, 0, below_half_f);
        QB_EXPECT_BOTH(qb_nint, 0x800001, 0x1p23f + 1.0f);
        QB_EXPECT_BOTH(qb_idnint, 0, below_half);
        QB_EXPECT_BOTH(qb_idnint, 0, -below_half);
        QB_EXPECT_BOTH(qb_idnint, int_max, 0x1p31 - 0.51);
        QB_EXPECT_BOTH(qb_idnint, -3, -2.5);

        QB_EXPECT_BOTH(qb_amod, 1.5f, 7.5f, 2.0f);
        QB_EXPECT_BOTH(qb_amod, amod_tenth[i], 1.0f, 0.1f);
        QB_EXPECT_BOTH(qb_amod, amod_multiple[i], -4.0f, 2.0f);
        QB_EXPECT_BOTH(qb_dmod, -1.5, -7.5, 2.0);
        QB_EXPECT_BOTH(qb_dmod, dmod_tenth[i], 1.0, 0.1);
        QB_EXPECT_BOTH(qb_mod, -2, int_min, 3);

        QB_EXPECT_BOTH(qb_dim, +0.0f, 1.0f, 1.0f);   // not 1.0 - 1.0
        QB_EXPECT_BOTH(qb_dim, dim_small[i], 1.0f, 0x1p-30f);
        QB_EXPECT_BOTH(qb_sign, 3.0f, -3.0f, -0.0f);
        QB_EXPECT_BOTH(qb_dprod, 0x1.47ae151eb852p-7, 0.1f, 0.1f);
        QB_EXPECT_BOTH(qb_cabs, 5.0f, (complex_struct{-3.0f, 4.0f}));
        QB_EXPECT_BOTH(qb_amax0, amax0_tie[i], (1 << 24) + 1, 1 << 24);
        QB_EXPECT_BOTH(qb_max1, -2, -2.5f, -2.7f);

        EXPECT_EQ(modes[i].mode, std::fegetround());
    }
    std::fesetround(FE_TONEAREST);
}

} // namespace
