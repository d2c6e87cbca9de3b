// SPDX-License-Identifier: MIT
// The library's own correctly rounded sum and difference of doubles
// (double_sum.h), which the entry points use where the compiler's software
// addition rounds wrongly (32-bit ARM without floating-point hardware); and
// the positive differences DDIM and DIM on the operands where that software
// addition went wrong.

#include <cstdint>
#include <random>
#include <utility>

#include "double_sum.h"
#include "harness.h"

namespace {

using namespace qbtest;
using quelbin::correctly_rounded_difference;
using quelbin::correctly_rounded_sum;

// Where the processor's own addition is the compiler's software one for
// 32-bit ARM, it is what is under suspicion, not a reference.
#if defined(__arm__) && defined(__SOFTFP__)
constexpr bool hardware_addition = false;
#else
constexpr bool hardware_addition = true;
#endif

struct Sum { double a, b, sum; };

// Each sum, exact or rounded to nearest (ties to even) by hand.
const Sum sums[] = {
    // Exponents 33 apart, a leading bit lost: the software addition of 32-bit
    // ARM gives 0x1.fffffffecccccp+30 for the first.
    {0x1p+31, -0x1.3333333333333p-2, 0x1.fffffffeccccdp+30},
    {-0x1.3333333333333p-2, 0x1p+31, 0x1.fffffffeccccdp+30},
    {0x1.0000000000001p+0, -0x1.8000000000001p-33, 0x1.fffffffe80002p-1},
    {-0x1p-900, 0x1.fffffffffffffp-934, -0x1.ffffffff00000p-901},
    {0x1p+0, -0x1.0000000000001p-33, 0x1.ffffffff00000p-1},
    // Ties to even, and the bit just beyond a tie.
    {0x1p+0, 0x1p-53, 0x1p+0},
    {0x1p+0, 0x1.0000000000001p-53, 0x1.0000000000001p+0},
    {0x1.0000000000001p+0, 0x1p-53, 0x1.0000000000002p+0},
    {0x1p+0, -0x1p-54, 0x1p+0},
    {0x1p+0, -0x1.0000000000001p-54, 0x1.fffffffffffffp-1},
    {0x1.fffffffffffffp+0, 0x1p-53, 0x1p+1},
    // Cancellation, exact.
    {0x1p+0, -0x1.fffffffffffffp-1, 0x1p-53},
    {0x1.0000000000001p+0, -0x1p+0, 0x1p-52},
    {-0x1.1c37937e08000p+53, 0x1.8p+1, -0x1.1c37937e07ffep+53},
    // A smaller operand far below the last place of the larger one.
    {0x1p+0, 0x1p-1074, 0x1p+0},
    {0x1p+0, -0x1p-1074, 0x1p+0},
    {0x1p+0, -0x1p-63, 0x1p+0},
    {0x1p+0, -0x1p-64, 0x1p+0},
    {0x1.1c37937e08000p+53, 1.0, 0x1.1c37937e08000p+53},
    {0x1.1c37937e08000p+53, -1.0, 0x1.1c37937e08000p+53},
    // Subnormal operands and results.
    {0x1p-1022, -0x1p-1074, 0x0.fffffffffffffp-1022},
    {0x1p-1074, 0x1p-1074, 0x1p-1073},
    {0x0.fffffffffffffp-1022, 0x1p-1074, 0x1p-1022},
    {0x0.8p-1022, 0x0.8p-1022, 0x1p-1022},
    {-0x0.0000000000003p-1022, 0x1p-1074, -0x0.0000000000002p-1022},
    // Overflow, and sums that stay just below it.
    {0x1.fffffffffffffp+1023, 0x1p+970, double_inf},
    {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+969, 0x1.fffffffffffffp+1023},
    {-0x1.fffffffffffffp+1023, -0x1.fffffffffffffp+1023, -double_inf},
    {0x1p+1023, 0x1p+1023, double_inf},
    {0x1.fffffffffffffp+1023, -0x1p+971, 0x1.ffffffffffffep+1023},
    // Zeros: an exact zero sum is +0; -0 only from two -0.
    {3.0, -3.0, +0.0}, {-0.0, -0.0, -0.0}, {-0.0, +0.0, +0.0}, {+0.0, -0.0, +0.0},
    {+0.0, +0.0, +0.0}, {-0.0, 0x1p-1074, 0x1p-1074}, {-2.5, +0.0, -2.5}, {+0.0, -2.5, -2.5},
    // Infinities.
    {double_inf, 1.0, double_inf}, {-double_inf, -double_inf, -double_inf},
    {1.0e308, double_inf, double_inf}, {-1.0, -double_inf, -double_inf},
    {0.1, 0.2, 0x1.3333333333334p-2},
};

TEST(DoubleSum, Table)
{
    for (const Sum &c : sums) {
        EXPECT_TRUE(same(c.sum, correctly_rounded_sum(c.a, c.b)))
            << show(c.a) << " + " << show(c.b) << " gave " << show(correctly_rounded_sum(c.a, c.b));
        EXPECT_TRUE(same(c.sum, correctly_rounded_sum(c.b, c.a)))
            << show(c.b) << " + " << show(c.a);
        // a - (-b), where -b is not a NaN.
        EXPECT_TRUE(same(c.sum, correctly_rounded_difference(c.a, -c.b)))
            << show(c.a) << " - " << show(-c.b);
    }
}

// A NaN operand comes back quiet, the first one's of two; infinities of
// opposite signs make a NaN. (The payload of a computed NaN is no rule's,
// but these are the processor's on x86.)
TEST(DoubleSum, NaNs)
{
    const double quiet = double_bits(0x7FF8000000000123u);
    const double negative_quiet = double_bits(0xFFF8000000000456u);
    const double signalling = double_bits(0x7FF0000000000789u);
    EXPECT_TRUE(same(quiet, correctly_rounded_sum(quiet, 1.0)));
    EXPECT_TRUE(same(quiet, correctly_rounded_sum(-double_inf, quiet)));
    EXPECT_TRUE(same(negative_quiet, correctly_rounded_sum(negative_quiet, quiet)));
    EXPECT_TRUE(same(double_bits(0x7FF8000000000789u), correctly_rounded_sum(signalling, 0.0)));
    EXPECT_TRUE(same(quiet, correctly_rounded_difference(2.0, quiet)));
    EXPECT_TRUE(same(negative_quiet, correctly_rounded_difference(double_inf, negative_quiet)));
    for (double nan : {correctly_rounded_sum(double_inf, -double_inf),
                       correctly_rounded_difference(-double_inf, -double_inf)})
        EXPECT_TRUE(nan != nan) << show(nan);
}

// Random operands, most with exponents 30 to 36 apart, where the software
// addition of 32-bit ARM went wrong, the rest at any distance, subnormal
// ones included; the larger one often a power of two or just above one.
struct Operands {
    std::mt19937_64 random{20260321};
    std::uint64_t fraction()
    {
        switch (random() % 4) {
        case 0: return 0;
        case 1: return random() % 4;
        default: return random() & ((std::uint64_t{1} << 52) - 1);
        }
    }
    std::pair<double, double> next()
    {
        const std::uint64_t e = 1 + random() % 2046;
        const std::uint64_t apart = random() % 2 == 0 ? 30 + random() % 7 : random() % 70;
        const std::uint64_t f = apart < e ? e - apart : 0;
        const std::uint64_t a = (random() & 1) << 63 | e << 52 | fraction();
        const std::uint64_t b = (random() & 1) << 63 | f << 52 | (random() & ((std::uint64_t{1} << 52) - 1));
        return random() % 2 == 0 ? std::pair(double_bits(a), double_bits(b))
                                 : std::pair(double_bits(b), double_bits(a));
    }
};

TEST(DoubleSum, AgreesWithTheHardware)
{
    if (!hardware_addition)
        GTEST_SKIP() << "the processor's addition is the compiler's software one";
    Operands operands;
    int wrong = 0;
    for (int k = 0; k < 400000 && wrong < 10; ++k) {
        const auto [a, b] = operands.next();
        const volatile double x = a, y = b;
        const double sum = x + y, difference = x - y;
        if (!same(sum, correctly_rounded_sum(a, b))) {
            ++wrong;
            ADD_FAILURE() << show(a) << " + " << show(b) << " gave "
                          << show(correctly_rounded_sum(a, b)) << ", not " << show(sum);
        }
        if (!same(difference, correctly_rounded_difference(a, b))) {
            ++wrong;
            ADD_FAILURE() << show(a) << " - " << show(b) << " gave "
                          << show(correctly_rounded_difference(a, b)) << ", not "
                          << show(difference);
        }
    }
}

// DDIM is the correctly rounded difference on every processor, and so is DIM:
// the difference of two REALs whose exponents are at most 28 apart is exact
// in double precision.
TEST(PositiveDifference, CorrectlyRounded)
{
    QB_EXPECT_BOTH(qb_ddim, 0x1.fffffffeccccdp+30, 0x1p+31, 0x1.3333333333333p-2);
    QB_EXPECT_BOTH(qb_ddim, 0x1.fffffffeccccdp+30, -0x1.3333333333333p-2, -0x1p+31);
    Operands operands;
    int wrong = 0;
    for (int k = 0; k < 100000 && wrong < 10; ++k) {
        const auto [a, b] = operands.next();
        const double expected = a > b ? correctly_rounded_difference(a, b) : +0.0;
        if (!same(expected, qb_ddim(a, b))) {
            ++wrong;
            ADD_FAILURE() << "qb_ddim(" << show_operands(a, b) << ") gave " << show(qb_ddim(a, b))
                          << ", not " << show(expected);
        }
    }
    std::mt19937 generator(20260321);
    auto random = [&generator] { return static_cast<std::uint32_t>(generator()); };
    for (int k = 0; k < 100000 && wrong < 20; ++k) {
        const std::uint32_t e = 1 + random() % 254;
        const std::uint32_t apart = random() % 29;
        const std::uint32_t f = apart < e ? e - apart : 0;
        const std::uint32_t fraction = random() % 2 == 0 ? 0 : random() & 0x7FFFFFu;
        const float a = real_bits((random() & 1) << 31 | e << 23 | fraction);
        const float b = real_bits((random() & 1) << 31 | f << 23 | (random() & 0x7FFFFFu));
        const float expected =
            a > b ? static_cast<float>(correctly_rounded_difference(a, b)) : +0.0f;
        if (!same(expected, qb_dim(a, b))) {
            ++wrong;
            ADD_FAILURE() << "qb_dim(" << show_operands(a, b) << ") gave " << show(qb_dim(a, b))
                          << ", not " << show(expected);
        }
    }
}

} // namespace
