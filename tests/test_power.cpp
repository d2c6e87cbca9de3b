// SPDX-License-Identifier: MIT
// Exponentiation: the fourteen qb_power_ entry points, which exist in the
// by-value form only.

#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "build_routines.h"
#include "harness.h"

namespace {

using namespace qbtest;

constexpr int int_min = INT_MIN;
constexpr int int_max = INT_MAX;

// One case through a by-value entry point, compared bit for bit. The operands
// are held in memory, so nothing is folded at compile time.
template <class R, class... A>
void expect_value(const char *name, R (*entry)(A...), std::type_identity_t<Expected<R>> expected,
                  std::type_identity_t<A>... operands)
{
    std::tuple<A...> stored{operands...};
    const R value = std::apply(entry, stored);
    EXPECT_TRUE(matches(value, expected)) << name << "(" << show_operands(operands...) << ") gave "
                                       << show(value) << ", expected " << show(expected);
}

#define QB_EXPECT_VALUE(entry_point, expected, ...) \
    expect_value(#entry_point, entry_point, expected, __VA_ARGS__)

// INTEGER ** INTEGER

TEST(IntegerPower, Table)
{
    struct Case { int base, exponent, expected; };
    const Case cases[] = {
        // A zero base gives 0 before the exponent is looked at.
        {0, 0, 0}, {0, -3, 0}, {0, int_min, 0}, {0, 7, 0},
        {5, 0, 1}, {int_min, 0, 1}, {1, -7, 1}, {1, int_min, 1},
        // The truncated reciprocal of a base of 2 or more in magnitude.
        {2, -1, 0}, {-2, -1, 0}, {int_max, -1, 0}, {int_min, -2, 0},
        {-3, 3, -27}, {-1, 5, -1}, {-1, 4, 1}, {7, 1, 7}, {int_min, 1, int_min},
        // -1 to a negative power: the reciprocal of the positive power.
        {-1, -1, -1}, {-1, -2, 1}, {-1, -3, -1}, {-1, int_min, 1}, {-1, int_max, -1},
        // Products wrap modulo 2^32.
        {2, 31, int_min}, {2, 32, 0}, {-2, 31, int_min}, {-2, 32, 0},
        {3, 21, 1870418611},                 // 3^21 - 2 * 2^32
        {int_min, 2, 0}, {int_max, 2, 1}, {65536, 2, 0},
    };
    for (const Case &c : cases)
        QB_EXPECT_VALUE(qb_power_i_i, c.expected, c.base, c.exponent);
}

// The result is the exact power reduced modulo 2^32, which a plain run of
// multiplications in unsigned arithmetic gives as well.
TEST(IntegerPower, WrapsLikeRepeatedMultiplication)
{
    for (int base = -7; base <= 7; ++base) {
        for (int exponent = 0; exponent <= 70; ++exponent) {
            std::uint32_t product = 1;
            for (int k = 0; k < exponent; ++k)
                product *= static_cast<std::uint32_t>(base);
            const int expected = base == 0 ? 0 : static_cast<int>(product);
            QB_EXPECT_VALUE(qb_power_i_i, expected, base, exponent);
        }
    }
}

// REAL and DOUBLE PRECISION ** INTEGER

TEST(RealPower, Table)
{
    struct Case { float base; int exponent; Expected<float> expected; };
    const Case cases[] = {
        {2.0f, -2, 0.25f}, {2.0f, 0, 1.0f}, {-3.0f, 3, -27.0f},
        // A base that compares equal to zero gives +0 for every exponent.
        {0.0f, 0, 0.0f}, {-0.0f, 0, 0.0f}, {-0.0f, 3, 0.0f}, {-0.0f, 1, 0.0f},
        {0.0f, -1, 0.0f}, {-0.0f, -1, 0.0f}, {0.0f, int_min, 0.0f},
        // Any other base to the power 0 is 1.
        {real_nan, 0, 1.0f}, {real_inf, 0, 1.0f}, {-real_inf, 0, 1.0f},
        {real_inf, -1, 0.0f}, {-real_inf, -1, -0.0f}, {-real_inf, 3, -real_inf},
        {real_nan, 3, computed_nan(real_nan)},
        // A signalling NaN goes through the multiplications and comes out quiet.
        {real_bits(0x7F800001u), 1, computed_nan(real_bits(0x7FC00001u))},
        {real_bits(0xFF800001u), 2, computed_nan(real_bits(0xFFC00001u))},
        {real_bits(0x7F800001u), -1, computed_nan(real_bits(0x7FC00001u))},
        {real_bits(0x7F800001u), 0, 1.0f},
        // The base is the first factor of an odd power: a later product quiets it.
        {real_bits(0x7F800001u), 3, computed_nan(real_bits(0x7FC00001u))},
        {real_bits(0xFF800005u), 7, computed_nan(real_bits(0xFFC00005u))},
        {real_bits(0x7F800003u), -5, computed_nan(real_bits(0x7FC00003u))},
        // The power 1 is the base itself.
        {1.5f, 1, 1.5f}, {-real_inf, 1, -real_inf}, {real_bits(0x00000001u), 1, real_bits(0x00000001u)},
        {10.0f, -1, 0.1f},                        // the REAL nearest 0.1
        {2.0f, 127, 0x1p127f}, {2.0f, 128, real_inf}, {-2.0f, 129, -real_inf},
        {2.0f, -149, 0x1p-149f}, {2.0f, -150, 0.0f},
        // The exponent -2^31 has the magnitude 2^31: the reciprocal squared 31 times.
        {2.0f, int_min, 0.0f}, {0.5f, int_min, real_inf}, {-1.0f, int_min, 1.0f},
        {-1.0f, -int_max, -1.0f},
        // 1 - 2^-24 has the reciprocal 1 + 2^-23, whose 2^31st power overflows.
        {0x1.fffffep-1f, int_min, real_inf},
    };
    for (const Case &c : cases)
        QB_EXPECT_VALUE(qb_power_r_i, c.expected, c.base, c.exponent);
}

TEST(DoublePower, Table)
{
    struct Case { double base; int exponent; Expected<double> expected; };
    const Case cases[] = {
        {2.0, -2, 0.25}, {0.0, 0, 0.0}, {-0.0, 3, 0.0}, {0.0, -1, 0.0}, {-0.0, int_min, 0.0},
        {double_nan, 0, 1.0}, {double_inf, -1, 0.0}, {-double_inf, -1, -0.0},
        {-0x1p-1074, 1, -0x1p-1074},
        {double_bits(0x7FF0000000000001u), 1, computed_nan(double_bits(0x7FF8000000000001u))},
        {double_bits(0xFFF0000000000001u), 6, computed_nan(double_bits(0xFFF8000000000001u))},
        {double_bits(0x7FF0000000000003u), 5, computed_nan(double_bits(0x7FF8000000000003u))},
        {10.0, -1, 0.1},                          // the double nearest 0.1
        {2.0, 1023, 0x1p1023}, {2.0, 1024, double_inf}, {2.0, -1074, 0x1p-1074},
        // REAL and DOUBLE PRECISION differ: 2^200 is finite in double.
        {2.0, 200, 0x1p200}, {0.5, int_min, double_inf}, {-2.0, int_min, 0.0},
    };
    for (const Case &c : cases)
        QB_EXPECT_VALUE(qb_power_d_i, c.expected, c.base, c.exponent);
    // The REAL and DOUBLE PRECISION forms keep their own precision.
    EXPECT_FALSE(same(static_cast<double>(qb_power_r_i(10.0f, -1)), qb_power_d_i(10.0, -1)));
}

// The order of the multiplications, from the lowest exponent bit up, with
// each product rounded to the base's type, spelled out here with typed
// locals; a negative power is the positive power of the rounded reciprocal.
template <class Float>
void check_rounding_order(const char *name, Float (*entry)(Float, int), Float b)
{
    const Float b2 = b * b;
    const Float b4 = b2 * b2;
    const Float b8 = b4 * b4;
    const Float b32 = (b8 * b8) * (b8 * b8);
    const Float r = Float(1) / b;
    const Float r2 = r * r;
    const Float r4 = r2 * r2;
    const Float r8 = r4 * r4;
    const Float r32 = (r8 * r8) * (r8 * r8);
    struct Case { int exponent; Float expected; };
    const Case cases[] = {
        {2, b2}, {3, b * b2}, {5, b * b4}, {6, b2 * b4}, {15, ((b * b2) * b4) * b8},
        {31, ((((b * b2) * b4) * b8) * (b8 * b8))}, {33, b * b32},
        {-1, r}, {-3, r * r2}, {-5, r * r4}, {-14, (r2 * r4) * r8}, {-40, r8 * r32},
    };
    for (const Case &c : cases)
        expect_value(name, entry, c.expected, b, c.exponent);
}

TEST(RealPower, RoundingOrder)
{
    // 0.907149136**15 and 1.47425568**-14 round differently when squared in
    // double or when the reciprocal is taken last.
    for (float b : {0.907149136f, 1.47425568f, 3.0f, 1.1f, -0.7f, 1.0f + 0x1p-23f})
        check_rounding_order("qb_power_r_i", qb_power_r_i, b);
}

TEST(DoublePower, RoundingOrder)
{
    for (double b : {0.907149136, 1.47425568, 3.0, 1.1, -0.7, 1.0 + 0x1p-52})
        check_rounding_order("qb_power_d_i", qb_power_d_i, b);
}

// The factor is not squared once the highest exponent bit has been used: a
// square that is never needed would raise the overflow flag.
TEST(RealPower, NoSquareAfterTheLastBit)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    QB_EXPECT_VALUE(qb_power_r_i, 0x1p100f, 0x1p100f, 1);
    QB_EXPECT_VALUE(qb_power_r_i, 0x1p120f, 0x1p60f, 2);
    QB_EXPECT_VALUE(qb_power_d_i, 0x1p1000, 0x1p1000, 1);
    QB_EXPECT_VALUE(qb_power_d_i, 0x1p1020, 0x1p255, 4);
#ifdef FE_OVERFLOW
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
    // Where the arithmetic raises no flag, the values alone were checked.
    if (!arithmetic_raises_flags())
        GTEST_SKIP() << no_raised_flags;
#endif
}

// REAL and DOUBLE PRECISION exponents: pow of the widened operands, called
// here the same way.

struct PowCase { double base, exponent; };
const PowCase pow_cases[] = {
    {2.0, 0.5}, {0.0, 0.0}, {-0.0, 0.0}, {0.0, -1.0}, {-0.0, -1.0}, {-0.0, -3.0}, {-0.0, 3.0},
    {-8.0, 1.0 / 3.0}, {-8.0, 3.0}, {-2.0, -0.5}, {double_nan, 0.0}, {1.0, double_nan},
    {double_nan, 1.0}, {double_inf, -0.5}, {-double_inf, 3.0}, {-1.0, double_inf},
    {0.5, -double_inf}, {10.0, -1.0}, {1.1, 2.5}, {0.1, 300.0}, {3.0, 200.0},
    {0x1p-149, 0.5}, {2.0, 1.0e10}, {0.7, -3.3}, {123.456, 7.89},
};

TEST(PowForms, AgreeWithPow)
{
    for (const PowCase &c : pow_cases) {
        const float base_r = static_cast<float>(c.base);
        const float exponent_r = static_cast<float>(c.exponent);
        const double wide_base_r = base_r;
        const double wide_exponent_r = exponent_r;
        QB_EXPECT_VALUE(qb_power_r_r,
                        static_cast<float>(routines::pow(wide_base_r, wide_exponent_r)),
                        base_r, exponent_r);
        QB_EXPECT_VALUE(qb_power_d_r, routines::pow(c.base, wide_exponent_r), c.base, exponent_r);
        QB_EXPECT_VALUE(qb_power_r_d, routines::pow(wide_base_r, c.exponent), base_r, c.exponent);
        QB_EXPECT_VALUE(qb_power_d_d, routines::pow(c.base, c.exponent), c.base, c.exponent);
    }
}

TEST(PowForms, IntegerBase)
{
    struct Case { int base; double exponent; };
    const Case cases[] = {
        {2, 0.5}, {0, 0.0}, {0, -1.0}, {-8, 3.0}, {-8, 0.5}, {10, -1.0}, {7, 2.5},
        {int_max, 1.0}, {int_min, -1.0},
        // FLOAT of 2^24 + 1 is 2^24, so its REAL power -1 is 2^-24 exactly;
        // with a DOUBLE PRECISION exponent the base is widened exactly.
        {(1 << 24) + 1, -1.0},
    };
    for (const Case &c : cases) {
        const float exponent_r = static_cast<float>(c.exponent);
        const double wide_base_r = static_cast<float>(c.base);
        QB_EXPECT_VALUE(qb_power_i_r,
                        static_cast<float>(
                            routines::pow(wide_base_r, static_cast<double>(exponent_r))),
                        c.base, exponent_r);
        QB_EXPECT_VALUE(qb_power_i_d, routines::pow(static_cast<double>(c.base), c.exponent), c.base,
                        c.exponent);
    }
    QB_EXPECT_VALUE(qb_power_i_r, 0x1p-24f, (1 << 24) + 1, -1.0f);
}

// A REAL 0 to the INTEGER power 0 is 0; to the REAL power 0 it is pow's 1.
// The REAL base of qb_power_r_d does not narrow the result.
TEST(PowForms, DifferFromTheIntegerExponentForms)
{
    QB_EXPECT_VALUE(qb_power_r_i, 0.0f, 0.0f, 0);
    QB_EXPECT_VALUE(qb_power_r_r, 1.0f, 0.0f, 0.0f);
    QB_EXPECT_VALUE(qb_power_r_d, routines::pow(2.0, 0.5), 2.0f, 0.5);
    EXPECT_FALSE(same(qb_power_r_d(2.0f, 0.5), static_cast<double>(qb_power_r_r(2.0f, 0.5f))));
}

// COMPLEX powers. The expected values follow the definitions, computed here in
// double-precision complex arithmetic and rounded to REAL part by part. A NaN
// part is one the arithmetic computes, whose bits no rule fixes: exact on x86,
// any NaN elsewhere (GCC for 32-bit ARM, for one, makes a difference of two
// products here a multiply-subtract, which inverts the sign of a NaN product).

struct Wide { double re, im; };

// Where a product or a sum meets two NaNs, the left operand's is passed on, as
// the rules choose (a NaN times or plus itself is that NaN, quiet).
double mul(double a, double b) { return std::isnan(a) ? a * a : a * b; }
double add(double a, double b) { return std::isnan(a) ? a + a : a + b; }

Wide times(Wide a, Wide b)
{
    return {mul(a.re, b.re) - mul(a.im, b.im), add(mul(a.re, b.im), mul(a.im, b.re))};
}

Expected<complex_struct> narrowed(Wide z)
{
    return computed_nan(complex_struct{static_cast<float>(z.re), static_cast<float>(z.im)});
}

// z ** n for 0 <= n <= 6 by the squaring steps, lowest bit first, the first
// factor copied into the result.
Wide squaring_power(Wide z, int n)
{
    const Wide z2 = times(z, z);
    const Wide z4 = times(z2, z2);
    const Wide powers[] = {{1.0, 0.0}, z, z2, times(z, z2), z4, times(z, z4), times(z2, z4)};
    return powers[n];
}

// exp(w log z) as defined for the COMPLEX powers, with the routines the build
// calls.
Expected<complex_struct> principal(double x, double y, double wr, double wi)
{
    const double lr = 0.5 * routines::log(add(x * x, y * y));
    const double li = routines::atan2(y, x);
    const double tr = mul(wr, lr) - mul(wi, li);
    const double ti = add(mul(wr, li), mul(wi, lr));
    const double m = routines::exp(tr);
    return narrowed({mul(m, routines::cos(ti)), mul(m, routines::sin(ti))});
}

const complex_struct complex_bases[] = {
    {1.5f, -0.5f}, {0.3f, 0.7f}, {-2.0f, 0.0f}, {-2.0f, -0.0f}, {0.0f, 1.0f}, {-0.0f, 2.0f},
    {1.0f, 0.0f}, {1.0e20f, 1.0e20f}, {1.0e-30f, 3.0f}, {-real_inf, 0.0f}, {real_nan, 1.0f},
    {2.0f, 0.0f}, {real_bits(0x7FC00011u), 0.0f},
};

TEST(ComplexIntegerPower, Squaring)
{
    for (const complex_struct &z : complex_bases) {
        const Wide wide{z._r, z._i};
        const double norm = add(wide.re * wide.re, wide.im * wide.im);
        const Wide inverse{wide.re / norm, -wide.im / norm};
        for (int n = 0; n <= 6; ++n) {
            QB_EXPECT_VALUE(qb_power_cx_i, narrowed(squaring_power(wide, n)), z, n);
            if (n > 0)
                QB_EXPECT_VALUE(qb_power_cx_i, narrowed(squaring_power(inverse, n)), z, -n);
        }
    }
}

TEST(ComplexIntegerPower, SpecialCases)
{
    const complex_struct zero{0.0f, 0.0f};
    // Both parts equal to zero: (+0, +0) for every exponent.
    for (const complex_struct &z : {zero, complex_struct{-0.0f, 0.0f}, complex_struct{0.0f, -0.0f},
                                    complex_struct{-0.0f, -0.0f}})
        for (int n : {0, 1, 2, 3, -1, int_min, int_max})
            QB_EXPECT_VALUE(qb_power_cx_i, zero, z, n);
    // The power 0 of any other base is (1, 0); the power 1 is the base itself,
    // through double precision and back, so that a NaN part is a converted
    // one (legacy MIPS converts a NaN to its default one).
    const complex_struct one{1.0f, 0.0f};
    const complex_struct others[] = {
        {real_nan, real_nan}, {real_inf, -real_inf}, {-0.0f, 2.0f}, {real_bits(0x00000001u), -0.0f},
        {-3.0f, -0.0f}, {0.0f, real_nan},
    };
    for (const complex_struct &z : others) {
        QB_EXPECT_VALUE(qb_power_cx_i, one, z, 0);
        QB_EXPECT_VALUE(qb_power_cx_i, computed_nan(z), z, 1);
    }
    QB_EXPECT_VALUE(qb_power_cx_i, (complex_struct{-1.0f, 0.0f}), complex_struct{0.0f, 1.0f}, 2);
    // The exponent -2^31: the reciprocal raised to 2^31. i ** -2^31 is 1; the
    // reciprocal of 2 is (0.5, -0), whose squares keep the -0 and underflow.
    QB_EXPECT_VALUE(qb_power_cx_i, one, complex_struct{0.0f, 1.0f}, int_min);
    QB_EXPECT_VALUE(qb_power_cx_i, (complex_struct{0.0f, -0.0f}), complex_struct{2.0f, 0.0f}, int_min);
}

// |got - expected| within `ulps` units of REAL precision of |expected|.
bool near_value(const complex_struct &got, Wide expected, double ulps)
{
    const double dr = got._r - expected.re;
    const double di = got._i - expected.im;
    return std::sqrt(dr * dr + di * di) <=
           ulps * FLT_EPSILON * std::sqrt(expected.re * expected.re + expected.im * expected.im);
}

TEST(ComplexIntegerPower, NegativePowerIsTheReciprocal)
{
    for (const complex_struct z : {complex_struct{1.5f, -0.5f}, complex_struct{0.3f, 0.7f},
                                   complex_struct{-2.0f, 0.25f}, complex_struct{0.0f, 1.0f}}) {
        for (int n = 1; n <= 20; ++n) {
            const complex_struct positive = qb_power_cx_i(z, n);
            const double norm = static_cast<double>(positive._r) * positive._r +
                                static_cast<double>(positive._i) * positive._i;
            const Wide inverse{positive._r / norm, -positive._i / norm};
            const complex_struct negative = qb_power_cx_i(z, -n);
            EXPECT_TRUE(near_value(negative, inverse, 4.0))
                << "z = " << show(z) << ", n = " << n << ": " << show(negative);
        }
    }
}

const complex_struct complex_exponents[] = {
    {2.0f, 0.0f}, {0.5f, 0.0f}, {-1.0f, 0.25f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {3.5f, -2.0f},
    {-0.0f, -0.0f}, {real_nan, 0.0f},
    // NaNs of their own payloads, to tell which operand of each product passes on.
    {real_bits(0x7FC00022u), 0.0f}, {real_inf, real_bits(0x7FC00022u)},
};

TEST(ComplexPower, AgreesWithTheDefinition)
{
    for (const complex_struct &z : complex_bases)
        for (const complex_struct &w : complex_exponents)
            QB_EXPECT_VALUE(qb_power_cx_cx, principal(z._r, z._i, w._r, w._i), z, w);
}

TEST(ComplexPower, MixedOperands)
{
    for (const complex_struct &z : complex_bases)
        for (float r : {2.0f, 0.5f, -1.0f, -0.0f, 3.25f, real_inf})
            QB_EXPECT_VALUE(qb_power_cx_r, principal(z._r, z._i, r, 0.0), z, r);
    for (const complex_struct &w : complex_exponents) {
        for (int i : {1, 2, -3, 7, int_max, (1 << 24) + 1}) {
            const float base = static_cast<float>(i);
            QB_EXPECT_VALUE(qb_power_i_cx, principal(base, 0.0, w._r, w._i), i, w);
        }
        for (float r : {1.0f, 2.5f, -2.5f, 1.0e-30f, real_inf, -real_inf, real_nan})
            QB_EXPECT_VALUE(qb_power_r_cx, principal(r, 0.0, w._r, w._i), r, w);
    }
}

TEST(ComplexPower, ZeroBase)
{
    const complex_struct zero{0.0f, 0.0f};
    const complex_struct zeros[] = {zero, {-0.0f, 0.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f}};
    const complex_struct exponents[] = {
        zero, {1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {real_nan, real_nan}, {real_inf, 0.0f},
    };
    for (const complex_struct &w : exponents) {
        for (const complex_struct &z : zeros) {
            QB_EXPECT_VALUE(qb_power_cx_cx, zero, z, w);
            QB_EXPECT_VALUE(qb_power_cx_r, zero, z, w._r);
        }
        QB_EXPECT_VALUE(qb_power_i_cx, zero, 0, w);
        QB_EXPECT_VALUE(qb_power_r_cx, zero, 0.0f, w);
        QB_EXPECT_VALUE(qb_power_r_cx, zero, -0.0f, w);
    }
}

// Identities that a wrong formula would break.
TEST(ComplexPower, Identities)
{
    for (const complex_struct &w : {complex_struct{2.0f, 0.0f}, complex_struct{-1.0f, 0.25f},
                                    complex_struct{0.0f, 1.0f}, complex_struct{3.5f, -2.0f}}) {
        for (const complex_struct &got : {qb_power_cx_cx({1.0f, 0.0f}, w), qb_power_i_cx(1, w),
                                          qb_power_r_cx(1.0f, w)}) {
            EXPECT_EQ(1.0f, got._r) << show(w);
            EXPECT_EQ(0.0f, got._i) << show(w);
        }
    }
    for (const complex_struct &z : {complex_struct{1.5f, -0.5f}, complex_struct{0.3f, 0.7f},
                                    complex_struct{-2.0f, 0.25f}, complex_struct{-2.0f, 0.0f}}) {
        const Wide expected{z._r, z._i};
        EXPECT_TRUE(near_value(qb_power_cx_cx(z, {1.0f, 0.0f}), expected, 4.0)) << show(z);
        EXPECT_TRUE(near_value(qb_power_cx_r(z, 1.0f), expected, 4.0)) << show(z);
    }
    const complex_struct i{0.0f, 1.0f};
    for (const complex_struct &square : {qb_power_cx_cx(i, {2.0f, 0.0f}), qb_power_cx_r(i, 2.0f)})
        EXPECT_TRUE(near_value(square, {-1.0, 0.0}, 2.0)) << show(square);
    EXPECT_TRUE(near_value(qb_power_r_cx(-1.0f, {0.5f, 0.0f}), {0.0, 1.0}, 2.0));
}

} // namespace
