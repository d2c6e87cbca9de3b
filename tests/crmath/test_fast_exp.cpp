// SPDX-License-Identifier: MIT
// test_fast_exp.cpp: the fast steps of exp, sinh, cosh and tanh against MPFR,
// and the operands those routines decide before any step.
//
// The error bound of each fast step is checked exactly (MPFR at 320 bits):
// on random operands over the ranges where the step's errors differ (k = 0,
// the first table entries, where sinh cancels, the whole range up to the
// thresholds) and on every operand of the worst-case lists; every result the
// step decides must be MPFR's, rounded to nearest. The operands decided
// before the fast step (special values, overflow, total underflow, tiny
// operands, tanh near +-1) are checked in all four rounding modes, with their
// flags, since they never reach the slow step.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "crmath/crmath.h"
#include "crmath/exp_fast.h"
#include "crmath/rounding.h"

namespace {

using quelbin::crmath::FastResult;

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using FastStep = bool (*)(double, FastResult&);
using Routine = double (*)(double);

struct Function {
    const char *name;
    MpfrFunction reference;
    FastStep fast;
    Routine routine;
    // Operands the routine decides before its fast step (given the
    // thresholds of exp.cpp): they must be right in every mode.
    bool (*decided_first)(double);
};

std::uint64_t bits(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

bool exp_first(double x)
{
    return !std::isfinite(x) || x > 0x1.62e42fefa39efp+9 || x < -0x1.74910d52d3051p+9 ||
           std::fabs(x) < 0x1p-54;
}
bool sinh_first(double x)
{
    return !std::isfinite(x) || std::fabs(x) > 0x1.633ce8fb9f87dp+9 || std::fabs(x) < 0x1p-27;
}
bool tanh_first(double x) { return !std::isfinite(x) || std::fabs(x) > 19.5 || std::fabs(x) < 0x1p-27; }

const Function functions[] = {
    {"exp", mpfr_exp, quelbin::crmath::fast_exp, quelbin::crmath::exp, exp_first},
    {"sinh", mpfr_sinh, quelbin::crmath::fast_sinh, quelbin::crmath::sinh, sinh_first},
    {"cosh", mpfr_cosh, quelbin::crmath::fast_cosh, quelbin::crmath::cosh, sinh_first},
    {"tanh", mpfr_tanh, quelbin::crmath::fast_tanh, quelbin::crmath::tanh, tanh_first},
};

const Function& function_named(const std::string& name)
{
    for (const Function& f : functions)
        if (name == f.name)
            return f;
    std::abort();
}

// The double and the flags that C asks for: f(x) rounded in mode rnd, with
// subnormal results rounded as doubles are.
struct Expected {
    double value;
    int flags;
};

Expected reference_double(MpfrFunction f, double x, mpfr_rnd_t rnd)
{
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_clear_flags();
    mpfr_t y, xm;
    mpfr_init2(y, 53);
    mpfr_init2(xm, 53);
    mpfr_set_d(xm, x, MPFR_RNDN);
    int t = f(y, xm, rnd);
    t = mpfr_check_range(y, t, rnd);
    t = mpfr_subnormalize(y, t, rnd);
    Expected e{mpfr_get_d(y, rnd), 0};
    if (t != 0)
        e.flags |= FE_INEXACT;
    if (mpfr_overflow_p())
        e.flags |= FE_OVERFLOW;
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    // Tiny (the value rounded to 53 bits with no bound on the exponent is
    // below 2^-1022; tininess before rounding differs from it only for
    // results that round to 2^-1022 at 53 bits, which none here does) and
    // inexact.
    f(y, xm, rnd);
    if (t != 0 && (mpfr_zero_p(y) || (mpfr_regular_p(y) && mpfr_get_exp(y) <= -1022)))
        e.flags |= FE_UNDERFLOW;
    mpfr_clears(y, xm, (mpfr_ptr)nullptr);
    return e;
}

// What decided_margin() relies on, checked exactly: f(x) 2^-exponent lies
// between hi + (lo - bound) and hi + (lo + bound), the inner sums rounded to
// nearest as there (which asks that bound cover the error and those
// roundings); |(hi + lo) - f(x) 2^-exponent| / bound in ratio.
bool within_bound(MpfrFunction f, double x, const FastResult& r, double& ratio)
{
    mpfr_t exact, approx, end, xm;
    mpfr_inits2(320, exact, approx, end, xm, (mpfr_ptr)nullptr);
    mpfr_set_d(xm, x, MPFR_RNDN);
    f(exact, xm, MPFR_RNDN);
    mpfr_mul_2si(exact, exact, -r.exponent, MPFR_RNDN);
    const volatile double lo = r.lo, bound = r.bound;
    const double below = lo - bound, above = lo + bound;  // rounded, as in decided_margin()
    mpfr_set_d(end, r.hi, MPFR_RNDN);
    mpfr_add_d(end, end, below, MPFR_RNDN);  // exact at 320 bits
    bool ok = mpfr_cmp(end, exact) <= 0;
    mpfr_set_d(end, r.hi, MPFR_RNDN);
    mpfr_add_d(end, end, above, MPFR_RNDN);
    ok = ok && mpfr_cmp(exact, end) <= 0;
    mpfr_set_d(approx, r.hi, MPFR_RNDN);
    mpfr_add_d(approx, approx, r.lo, MPFR_RNDN);
    mpfr_sub(approx, approx, exact, MPFR_RNDN);
    mpfr_abs(approx, approx, MPFR_RNDN);
    mpfr_div_d(approx, approx, r.bound, MPFR_RNDN);
    ratio = mpfr_get_d(approx, MPFR_RNDN);
    mpfr_clears(exact, approx, end, xm, (mpfr_ptr)nullptr);
    return ok;
}

// The fast step at x (where it applies): its margin holds, and a decided
// result is MPFR's and the routine's.
void check_fast(const Function& f, double x, double& worst_ratio)
{
    FastResult r;
    if (!f.fast(x, r))
        return;
    double ratio;
    ASSERT_TRUE(within_bound(f.reference, x, r, ratio))
        << f.name << "(" << std::hexfloat << x << "): error " << ratio << " times the bound";
    if (ratio > worst_ratio)
        worst_ratio = ratio;
    double in_unit;
    if (quelbin::crmath::decided_margin(r.hi, r.lo, r.bound, in_unit)) {
        const double result = std::ldexp(in_unit, r.exponent);
        const double expected = reference_double(f.reference, x, MPFR_RNDN).value;
        ASSERT_EQ(bits(result), bits(expected)) << f.name << "(" << std::hexfloat << x << ")";
        ASSERT_EQ(bits(f.routine(x)), bits(expected)) << f.name << "(" << std::hexfloat << x << ")";
    }
}

// Random operands: uniform in [low, high] and, for small ones, uniform in
// the logarithm of the magnitude, both signs.
struct Range {
    const char *function;
    double low, high;
    bool logarithmic;
};

const Range ranges[] = {
    {"exp", -707.5, 709.7, false},    // every table entry and exponent
    {"exp", -0.1, 0.1, false},        // the first entries, k = 0 included
    {"exp", 0x1p-54, 0x1p-7, true},   // k = 0: r is x
    {"exp", 704.0, 709.7, false},     // past the one-test range, m up to 1023
    {"exp", -707.7, -704.0, false},   // m down to -1021
    {"sinh", -709.0, 709.0, false},
    {"sinh", -0.05, 0.05, false},     // cancellation in sinh a + cosh a sinh r
    {"sinh", 0x1p-27, 0x1p-7, true},  // k = 0 and k = 1
    {"sinh", 0.2, 0.3, false},        // from the sum rule to e^x - e^-x at 1/4
    {"sinh", 0.25, 1.5, false},       // e^-x large beside e^x: m = 0 and 1
    {"sinh", 66.0, 72.0, false},      // e^-2x held at 2^-200 from m = 100 on
    {"sinh", 705.0, 709.0, false},    // m up to 1022
    {"cosh", -709.0, 709.0, false},
    {"cosh", 0x1p-27, 0x1p-7, true},
    {"cosh", 0.3, 1.5, false},        // e^-x large beside e^x: m = 0 and 1
    {"cosh", 66.0, 72.0, false},      // e^-2x held at 2^-200 from m = 100 on
    {"cosh", 705.0, 709.0, false},    // m up to 1022
    {"tanh", -19.5, 19.5, false},
    {"tanh", -0.05, 0.05, false},
    {"tanh", 0x1p-27, 0x1p-7, true},
    {"tanh", 0.9, 1.1, false},        // from the table of tanh a to e^2x
    {"tanh", 5.9, 6.1, false},        // to 2/(e^2x + 1) in plain doubles
};

TEST(FastExp, BoundHoldsOnRandomOperands)
{
    // The bounds assume rounding to nearest in hardware (not on soft-float
    // ARM, where every result comes from the slow step).
    if (!quelbin::crmath::fast_step_usable())
        GTEST_SKIP() << "no fast step here";
    std::mt19937_64 generator(20270103);
    for (const Range& range : ranges) {
        const Function& f = function_named(range.function);
        double worst = 0;
        for (int i = 0; i < 20000; ++i) {
            double x;
            if (range.logarithmic) {
                std::uniform_real_distribution<double> e(std::log2(range.low), std::log2(range.high));
                x = std::exp2(e(generator));
                if (generator() & 1)
                    x = -x;
            } else {
                x = std::uniform_real_distribution<double>(range.low, range.high)(generator);
            }
            check_fast(f, x, worst);
            if (HasFatalFailure())
                return;
        }
        // A bound far above the errors met would make the step undecided
        // more often than it need be.
        // QB_SHOW_RATIOS=1 shows how close each range comes to its bound.
        if (std::getenv("QB_SHOW_RATIOS"))
            std::printf("%s [%g, %g]: worst error %.3f of the bound\n", range.function, range.low,
                        range.high, worst);
        EXPECT_GT(worst, 0.05) << range.function << " on [" << range.low << ", " << range.high << "]";
    }
}

// The operands of a worst-case list, as doubles (special values included).
std::vector<double> worst_cases(const std::string& name)
{
    std::vector<double> operands;
    const std::string command = "xz -dc " QB_WORST_CASES_DIR "/" + name + ".wc.xz";
    FILE *in = popen(command.c_str(), "r");
    if (in == nullptr)
        return operands;
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        const char *start = line;
        const bool negative = *start == '-';
        if (*start == '+' || *start == '-')
            ++start;
        const std::string word(start, std::strcspn(start, ", \n"));
        if (word.empty())
            continue;
        double x;
        if (word == "inf")
            x = INFINITY;
        else if (word == "nan")
            x = NAN;
        else if (word == "snan")
            x = std::numeric_limits<double>::signaling_NaN();
        else
            x = std::strtod(word.c_str(), nullptr);
        operands.push_back(negative ? -x : x);
    }
    pclose(in);
    return operands;
}

// Every worst case: the fast step's bound and decided results; in all four
// modes, those decided before the fast step.
void check_shortcut(const Function& f, double x);

TEST(FastExp, WorstCases)
{
    if (!quelbin::crmath::fast_step_usable())
        GTEST_SKIP() << "no fast step here";
    for (const Function& f : functions) {
        const std::vector<double> operands = worst_cases(f.name);
        ASSERT_GT(operands.size(), 1000u) << f.name << ": worst cases not read";
        double worst = 0;
        for (double x : operands) {
            if (f.decided_first(x))
                check_shortcut(f, x);
            else
                check_fast(f, x, worst);
            if (HasFatalFailure())
                return;
        }
    }
}

const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
const mpfr_rnd_t mpfr_modes[] = {MPFR_RNDN, MPFR_RNDU, MPFR_RNDD, MPFR_RNDZ};
const int all_flags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

// The routine at x in every mode: MPFR's value by bit pattern (a NaN
// operand's quieted), and exactly the flags C asks for.
void check_shortcut(const Function& f, double x)
{
    volatile double operand = x;
    for (int m = 0; m < 4; ++m) {
        Expected e;
        if (std::isnan(x)) {
            const std::uint64_t quiet = bits(x) | (std::uint64_t{1} << 51);
            std::memcpy(&e.value, &quiet, sizeof quiet);
            e.flags = bits(x) == quiet ? 0 : FE_INVALID;
        } else {
            e = reference_double(f.reference, x, mpfr_modes[m]);
        }
        std::fesetround(modes[m]);
        std::feclearexcept(all_flags);
        const double got = f.routine(operand);
        const int flags = std::fetestexcept(all_flags);
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(bits(got), bits(e.value))
            << f.name << "(" << std::hexfloat << x << ") in mode " << m << ": " << got << " for " << e.value;
        EXPECT_EQ(flags, e.flags) << f.name << "(" << std::hexfloat << x << ") in mode " << m;
    }
}

// In the directed modes no fast step runs: each routine's result on the
// operands of its fast step is the slow step's.
TEST(FastExp, DirectedModesTakeTheSlowStep)
{
    const Routine slow[] = {quelbin::crmath::accurate_exp, quelbin::crmath::accurate_sinh,
                            quelbin::crmath::accurate_cosh, quelbin::crmath::accurate_tanh};
    std::mt19937_64 generator(7);
    for (int i = 0; i < 4; ++i) {
        const Function& f = functions[i];
        for (int n = 0; n < 200; ++n) {
            volatile double x = std::uniform_real_distribution<double>(-19.0, 19.0)(generator);
            for (int m = 1; m < 4; ++m) {
                std::fesetround(modes[m]);
                const double got = f.routine(x), expected = slow[i](x);
                std::fesetround(FE_TONEAREST);
                ASSERT_EQ(bits(got), bits(expected))
                    << f.name << "(" << std::hexfloat << x << ") in mode " << m;
            }
        }
    }
}

double next_up(double x) { return std::nextafter(x, INFINITY); }
double next_down(double x) { return std::nextafter(x, -INFINITY); }

// The operands each routine decides before its fast step, the edges of each
// such range among them.
TEST(FastExp, DecidedFirstInEveryMode)
{
    const double nan_payload = std::bit_cast<double>(std::uint64_t{0x7FF8000000012345});
    const double signalling = std::bit_cast<double>(std::uint64_t{0xFFF4000000000321});
    const double common[] = {0.0, -0.0, INFINITY, -INFINITY, nan_payload, -nan_payload, signalling,
                             0x1p-1074, -0x1p-1074, 0x1.5p-1060, -0x0.fffffffffffffp-1022,
                             0x1p-1022, -0x1p-1022, 0x1.8p-1000, -0x1p-963, 0x1p-962, -0x1.0000000000001p-962,
                             0x1.23456789abcdep-500, -0x1.fffffffffffffp-100};
    const struct {
        const char *name;
        std::vector<double> operands;
    } cases[] = {
        {"exp", {next_down(0x1p-54), -next_down(0x1p-54), 0x1.3p-60, -0x1.3p-60,
                 next_up(0x1.62e42fefa39efp+9), 710.0, 1e300, next_down(-0x1.74910d52d3051p+9), -746.0,
                 -1e300}},
        {"sinh", {next_down(0x1p-27), -next_down(0x1p-27), 0x1.fedcba987654p-30, -0x1p-28,
                  next_up(0x1.633ce8fb9f87dp+9), -next_up(0x1.633ce8fb9f87dp+9), 800.0, -1e300}},
        {"cosh", {next_down(0x1p-27), -next_down(0x1p-27), 0x1.fedcba987654p-30, -0x1p-28,
                  next_up(0x1.633ce8fb9f87dp+9), -next_up(0x1.633ce8fb9f87dp+9), 800.0, -1e300}},
        {"tanh", {next_down(0x1p-27), -next_down(0x1p-27), 0x1.fedcba987654p-30, -0x1p-28,
                  next_up(19.5), -next_up(19.5), 20.0, -25.0, 700.0, -1e300}},
    };
    for (const auto& c : cases) {
        const Function& f = function_named(c.name);
        std::vector<double> operands(std::begin(common), std::end(common));
        operands.insert(operands.end(), c.operands.begin(), c.operands.end());
        for (double x : operands) {
            ASSERT_TRUE(f.decided_first(x)) << c.name << std::hexfloat << x;
            check_shortcut(f, x);
        }
    }
}

// The thresholds themselves: on the near side of each, the shortcut's
// result would be wrong (so the threshold is not too generous to the
// shortcut and the operand goes on to the steps).
TEST(FastExp, ThresholdsAreTight)
{
    // exp at the double below 1024 ln2 is below DBL_MAX, not an overflow.
    EXPECT_FALSE(reference_double(mpfr_exp, 0x1.62e42fefa39efp+9, MPFR_RNDN).flags & FE_OVERFLOW);
    // exp at the double above -1075 ln2 rounds up to the least subnormal.
    EXPECT_EQ(reference_double(mpfr_exp, -0x1.74910d52d3051p+9, MPFR_RNDN).value, 0x1p-1074);
    // cosh at the double below 1025 ln2 is finite to nearest.
    EXPECT_FALSE(reference_double(mpfr_cosh, 0x1.633ce8fb9f87dp+9, MPFR_RNDN).flags & FE_OVERFLOW);
}

}  // namespace
