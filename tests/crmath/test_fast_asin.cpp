// SPDX-License-Identifier: MIT
// test_fast_asin.cpp: the fast steps of asin and acos against MPFR, and the
// two routines' special cases in every rounding mode.
//
// The fast step's bound is checked where it is tightest: random operands
// over [-1, 1], near 0, near +-1 (where z is small and 1 - |x| must stay
// exact), on both sides of +-1/2 and +-3/4 (where the method changes) and
// of the tables' interval edges, and every hard-to-round operand of the
// worst-case lists. A bound that is too small shows as a distance to the
// exact value larger than the bound; a decision made on it, as a result
// that differs from the correctly rounded one.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "crmath/asin_fast.h"
#include "crmath/crmath.h"
#include "crmath/rounding.h"
#include "modes.h"

namespace {

using quelbin::crmath::decided;

using Fast = void (*)(double, double&, double&, double&);
using Exact = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
    const char* name;
    Fast fast;
    Exact exact;
    double (*routine)(double);
    double smallest;  // the least |x| that the routine gives its fast step
};

const Function functions[] = {
    {"asin", quelbin::crmath::fast_asin, mpfr_asin, quelbin::crmath::asin, 0x1p-27},
    {"acos", quelbin::crmath::fast_acos, mpfr_acos, quelbin::crmath::acos, 0x1p-60},
};

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Checks the fast step at x: |hi + lo - f(x)| <= bound, computed exactly
// enough (hi + lo and f(x) to 300 bits, far below the bound's 2^-67), and a
// decided result equal to f(x) rounded to nearest.
::testing::AssertionResult fast_step_holds(const Function& f, double x, bool& was_decided)
{
    double hi, lo, bound;
    f.fast(x, hi, lo, bound);
    mpfr_t xm, exact, approx;
    mpfr_inits2(300, xm, exact, approx, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(xm, x, MPFR_RNDN);
    f.exact(exact, xm, MPFR_RNDN);
    mpfr_set_d(approx, hi, MPFR_RNDN);
    mpfr_add_d(approx, approx, lo, MPFR_RNDN);
    mpfr_sub(approx, approx, exact, MPFR_RNDN);
    mpfr_abs(approx, approx, MPFR_RNDN);
    const bool within = mpfr_cmp_d(approx, bound) <= 0;
    const double distance = mpfr_get_d(approx, MPFR_RNDU);
    const double correct = mpfr_get_d(exact, MPFR_RNDN);
    mpfr_clears(xm, exact, approx, static_cast<mpfr_ptr>(nullptr));
    char text[200];
    if (!within) {
        std::snprintf(text, sizeof text, "%s(%a): hi %a lo %a is %a from the exact value, bound %a",
                      f.name, x, hi, lo, distance, bound);
        return ::testing::AssertionFailure() << text;
    }
    double result;
    was_decided = decided(hi, lo, bound, result);
    if (was_decided && bits(result) != bits(correct)) {
        std::snprintf(text, sizeof text, "%s(%a): decided %a, correctly rounded %a", f.name, x, result,
                      correct);
        return ::testing::AssertionFailure() << text;
    }
    return ::testing::AssertionSuccess();
}

// Operands in the fast step's domain, for both routines.
std::vector<double> chosen_operands(double smallest)
{
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> xs;
    auto both = [&](double x) {
        if (x >= smallest && x < 1.0) {
            xs.push_back(x);
            xs.push_back(-x);
        }
    };
    // Uniform over [-1, 1], every significand bit random.
    for (int n = 0; n < 100000; ++n)
        both(unit(random));
    // Near 0: |x| from the smallest up to 2^-8, uniform in the exponent.
    for (int n = 0; n < 20000; ++n)
        both(std::exp2(-8.0 - 52.0 * unit(random)) * (1.0 + unit(random)));
    // Near +-1: 1 - |x| from 2^-53 up to 2^-2, 1 - |x| exactly a double.
    for (int n = 0; n < 20000; ++n)
        both(1.0 - std::ldexp(1.0 + unit(random), -53 + static_cast<int>(51 * unit(random))));
    for (int k = 1; k <= 60; ++k)
        both(1.0 - std::ldexp(1.0, -k));
    both(std::nextafter(1.0, 0.0));
    // On both sides of 1/2 and of each interval edge (2i + 1)/512 of the
    // kernel, and of each edge's image under x -> 1 - 2 x^2 (where the
    // square root lands on the edge).
    for (int i = 0; i <= 256; ++i) {
        const double edge = (2 * i + 1) * 0x1p-9, centre = i * 0x1p-8;
        for (double point : {edge, centre, 1.0 - 2.0 * edge * edge, 1.0 - 2.0 * centre * centre}) {
            double below = point, above = point;
            for (int step = 0; step < 8; ++step) {
                both(below);
                both(above);
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 2.0);
            }
        }
    }
    return xs;
}

// The operands of a worst-case list (/work/shared/worst-cases/<name>.wc.xz),
// numbers only; empty when the list is not there.
std::vector<double> worst_cases(const std::string& name)
{
    std::vector<double> xs;
    std::string command = "xz -dc " QB_WORST_CASES_DIR "/";
    command += name;
    command += ".wc.xz 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return xs;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        char* end = nullptr;
        const double x = std::strtod(line, &end);
        if (end != line && std::isfinite(x))
            xs.push_back(x);
    }
    pclose(pipe);
    return xs;
}

class FastStep : public ::testing::TestWithParam<Function> {};

TEST_P(FastStep, BoundHoldsAndDecisionsAreCorrect)
{
    const Function& f = GetParam();
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    int failures = 0;
    for (double x : chosen_operands(f.smallest)) {
        bool was_decided;
        const auto holds = fast_step_holds(f, x, was_decided);
        EXPECT_TRUE(holds);
        if (!holds && ++failures > 20)
            FAIL() << "more failures left out";
    }
}

TEST_P(FastStep, WorstCases)
{
    const Function& f = GetParam();
    const std::vector<double> cases = worst_cases(f.name);
    if (cases.empty())
        GTEST_SKIP() << "no worst-case list for " << f.name << " in " QB_WORST_CASES_DIR;
    int failures = 0;
    for (double x : cases) {
        if (!(std::fabs(x) >= f.smallest && std::fabs(x) < 1.0))
            continue;
        bool was_decided;
        const auto holds = fast_step_holds(f, x, was_decided);
        EXPECT_TRUE(holds);
        if (!holds && ++failures > 20)
            FAIL() << "more failures left out";
    }
}

INSTANTIATE_TEST_SUITE_P(Crmath, FastStep, ::testing::ValuesIn(functions),
                         [](const auto& info) { return std::string(info.param.name); });

// The routines' own cases, in each rounding mode: results by bit pattern
// against MPFR's (with the double's exponent range, subnormals included),
// and the flags C asks for.
using qbtest::Mode;
constexpr const auto& modes = qbtest::rounding_modes;

struct Expected {
    double value;
    bool inexact, underflow;
};

Expected reference(Exact exact, double x, mpfr_rnd_t rnd)
{
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t xm, y;
    mpfr_init2(xm, 53);
    mpfr_init2(y, 53);
    mpfr_set_d(xm, x, MPFR_RNDN);
    mpfr_clear_flags();
    int ternary = exact(y, xm, rnd);
    ternary = mpfr_subnormalize(y, ternary, rnd);
    Expected e{mpfr_get_d(y, rnd), ternary != 0, false};
    e.underflow = e.inexact && std::fabs(e.value) <= 0x1p-1022 && mpfr_underflow_p();
    mpfr_clear(xm);
    mpfr_clear(y);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return e;
}

// Operands read through memory, so that nothing is folded at compile time.
double through_memory(double x)
{
    volatile double v = x;
    return v;
}

const double special_operands[] = {
    0.0, 1.0, 0.5, 0x1p-1074, 0x1p-1073, 0x1.8p-1070, 0x0.fffffffffffffp-1022, 0x1p-1022,
    0x1.0000000000001p-1022, 0x1.23456789abcdep-1000, 0x1.fffffffffffffp-963, 0x1p-962,
    0x1.5555555555555p-900, 0x1.9999999999999p-100, 0x1.fffffffffffffp-61, 0x1p-60,
    0x1.6a09e667f3bcdp-31, 0x1.fffffffffffffp-28, 0x1p-27, 0x1.0000000000001p-1,
    0x1.fffffffffffffp-1};

TEST(CrmathAsin, SpecialCasesInEveryMode)
{
    const int saved = std::fegetround();
    for (const Mode& mode : modes) {
        for (const Function& f : functions) {
            for (double magnitude : special_operands) {
                for (double x : {magnitude, -magnitude}) {
                    const Expected e = reference(f.exact, x, mode.rnd);
                    // The routines' own results in the directed modes come
                    // from the slow step, which is tested on its own; the
                    // special cases above are the routines' own.
                    const bool own = std::fabs(x) < f.smallest || std::fabs(x) == 1.0;
                    if (!own && mode.fenv != FE_TONEAREST)
                        continue;
                    std::feclearexcept(FE_ALL_EXCEPT);
                    std::fesetround(mode.fenv);
                    const double y = f.routine(through_memory(x));
                    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
                    std::fesetround(saved);
                    char where[120];
                    std::snprintf(where, sizeof where, "%s(%a) rounding %s", f.name, x, mode.name);
                    SCOPED_TRACE(where);
                    if (own || quelbin::crmath::fast_step_usable()) {
                        EXPECT_EQ(bits(y), bits(e.value)) << std::hexfloat << y << " expected " << e.value;
                    }
                    if (!own)
                        continue;
                    EXPECT_FALSE(raised & (FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
                    EXPECT_EQ((raised & FE_UNDERFLOW) != 0, e.underflow);
                    if (!e.inexact) {
                        EXPECT_FALSE(raised & FE_INEXACT);
                    }
                }
            }
        }
    }
}

TEST(CrmathAsin, OutsideTheDomainAndNaN)
{
    const int saved = std::fegetround();
    const double quiet = std::bit_cast<double>(UINT64_C(0x7ff8000000000123));
    const double signalling = std::bit_cast<double>(UINT64_C(0x7ff4000000000123));
    struct Case {
        double x;
        bool invalid;
    };
    const Case cases[] = {{0x1.0000000000001p+0, true}, {-0x1.0000000000001p+0, true},
                          {2.0, true},  {-0x1.fffffffffffffp+1023, true},
                          {INFINITY, true}, {-INFINITY, true},
                          {quiet, false}, {-quiet, false},
                          {signalling, true}, {-signalling, true}};
    for (const Mode& mode : modes) {
        for (const Function& f : functions) {
            for (const Case& c : cases) {
                std::feclearexcept(FE_ALL_EXCEPT);
                std::fesetround(mode.fenv);
                const double y = f.routine(through_memory(c.x));
                const int raised = std::fetestexcept(FE_ALL_EXCEPT);
                std::fesetround(saved);
                char where[120];
                std::snprintf(where, sizeof where, "%s(%a) rounding %s", f.name, c.x, mode.name);
                SCOPED_TRACE(where);
                EXPECT_TRUE(std::isnan(y));
                // A NaN result is a quiet NaN.
                EXPECT_NE(bits(y) & UINT64_C(0x0008000000000000), 0u);
                EXPECT_EQ((raised & FE_INVALID) != 0, c.invalid);
                EXPECT_FALSE(raised & (FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW));
            }
        }
    }
}

// In the directed modes the fast step must not run (its bound and its
// decision hold to nearest only): there the routines' results, on operands
// of every part of the fast step, are MPFR's in that mode. A probe of the
// mode that let the fast step through would give the result rounded to
// nearest, which differs from these for about half the operands.
TEST(CrmathAsin, DirectedModesAgreeWithMpfr)
{
    const int saved = std::fegetround();
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (const Function& f : functions) {
        for (int n = 0; n < 300; ++n) {
            const double x = unit(random);
            for (const Mode& mode : modes) {
                if (mode.fenv == FE_TONEAREST)
                    continue;
                const Expected e = reference(f.exact, x, mode.rnd);
                std::fesetround(mode.fenv);
                const double y = f.routine(through_memory(x));
                std::fesetround(saved);
                ASSERT_EQ(bits(y), bits(e.value))
                    << f.name << "(" << std::hexfloat << x << ") rounding " << mode.name << ": " << y;
            }
        }
    }
}

// To nearest, the routines agree with MPFR wherever the fast step decides:
// the whole path through them, the special-case tests ahead of it included.
TEST(CrmathAsin, RoutinesToNearest)
{
    for (const Function& f : functions) {
        for (double x : chosen_operands(f.smallest)) {
            double hi, lo, bound, result;
            f.fast(x, hi, lo, bound);
            if (!decided(hi, lo, bound, result))
                continue;
            const double y = f.routine(through_memory(x));
            const Expected e = reference(f.exact, x, MPFR_RNDN);
            ASSERT_EQ(bits(y), bits(e.value)) << f.name << "(" << std::hexfloat << x << ")";
        }
    }
}

}  // namespace
