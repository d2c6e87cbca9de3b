// SPDX-License-Identifier: MIT
// test_fast_log.cpp: the fast steps of log and log10 against MPFR, and the
// two routines' special cases in every rounding mode.
//
// The error margin that each fast step claims is checked on random operands
// over the whole range, near 1 (where the result is small and the margin has
// to be relative to it) and on the published hardest-to-round operands:
// f(x) lies between hi + (lo - margin) and hi + (lo + margin), those sums
// rounded to nearest, f(x) from MPFR at 320 bits, so that its own error
// (2^-319 of f(x)) is far below any margin the steps give. Where a fast
// step's result is decided, it must be MPFR's rounding to nearest, and the
// routine must return it. The slow step is not tested here.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "crmath/crmath.h"
#include "crmath/log_fast.h"
#include "crmath/rounding.h"
#include "fenv_probe.h"
#include "modes.h"

namespace {

namespace cr = quelbin::crmath;
using u64 = std::uint64_t;

u64 bits_of(double x) { return std::bit_cast<u64>(x); }
double from_bits(u64 b) { return std::bit_cast<double>(b); }

bool fast_log(double x, double& hi, double& lo, double& bound) { return cr::fast_log(x, hi, lo, bound); }
bool fused_fast_log(double x, double& hi, double& lo, double& bound)
{
    return cr::fast_log(x, hi, lo, bound, true);
}

struct Function {
    const char* name;  // also that of its list of worst cases
    bool (*fast)(double, double&, double&, double&);
    double (*routine)(double);
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    bool every_mode;  // whether the routine takes its fast step in every rounding mode
    bool fused;       // log's step with fused multiply-adds, checked where the processor has them
};
const Function functions[] = {
    {"log", fast_log, cr::log, mpfr_log, true, false},
    {"log", fused_fast_log, cr::log, mpfr_log, true, true},
    {"log10", cr::fast_log10, cr::log10, mpfr_log10, false, false},
};

using qbtest::Mode;

// Checks the fast step of f at x (a finite x > 0) in the rounding mode m,
// which is the processor's now: what decided_margin() relies on, that f(x)
// lies between hi + (lo - bound) and hi + (lo + bound) with those sums
// rounded as there, and a decided result. Returns a description of the
// first fault, or an empty string.
std::string check_fast(const Function& f, double x, const Mode& m = qbtest::rounding_modes[0])
{
    char where[128];
    std::snprintf(where, sizeof where, "%s%s(%a) %s: ", f.fused ? "fused " : "", f.name, x, m.name);
    double hi, lo, bound;
    if (!f.fast(x, hi, lo, bound))
        return std::string(where) + "the fast step refused the operand";
    if (!(std::fabs(lo) <= 0x1p-18 * std::fabs(hi)))
        return std::string(where) + "lo not below 2^-18 of hi";

    mpfr_t exact, end;
    mpfr_init2(exact, 320);
    mpfr_init2(end, 320);
    mpfr_set_d(exact, x, MPFR_RNDN);
    f.exact(exact, exact, MPFR_RNDN);
    // hi plus a double is exact at 320 bits (|hi| < 2^10, and the double,
    // unless zero, a multiple of an ulp of lo or bound, above 2^-200 |hi|);
    // f(x) is within 2^-319 of itself there, far below the margin.
    const volatile double lo_read = lo, bound_read = bound;
    const double below = lo_read - bound_read, above = lo_read + bound_read;
    std::string fault;
    mpfr_set_d(end, hi, MPFR_RNDN);
    mpfr_add_d(end, end, below, MPFR_RNDN);
    const bool above_below = mpfr_cmp(end, exact) <= 0;
    mpfr_set_d(end, hi, MPFR_RNDN);
    mpfr_add_d(end, end, above, MPFR_RNDN);
    if (!above_below || mpfr_cmp(exact, end) > 0) {
        mpfr_set_d(end, hi, MPFR_RNDN);
        mpfr_add_d(end, end, lo, MPFR_RNDN);
        mpfr_sub(end, end, exact, MPFR_RNDN);
        char text[160];
        mpfr_snprintf(text, sizeof text, "error %.6Ra outside the margin %a", end, bound);
        fault = std::string(where) + text;
    }
    double result;
    if (fault.empty() && cr::decided_margin(hi, lo, bound, result)) {
        const double nearest = mpfr_get_d(exact, m.rnd);
        char text[160];
        if (bits_of(result) != bits_of(nearest)) {
            std::snprintf(text, sizeof text, "decided %a, MPFR rounds to %a", result, nearest);
            fault = std::string(where) + text;
        } else if (const double routine = f.routine(x); bits_of(routine) != bits_of(result)) {
            std::snprintf(text, sizeof text, "the routine returns %a, decided %a", routine, result);
            fault = std::string(where) + text;
        }
    }
    mpfr_clear(exact);
    mpfr_clear(end);
    return fault;
}

// Runs check_fast on every operand for both functions, in every mode where
// the function takes its fast step in it (and the processor has the mode),
// stopping at the first few faults of each.
void check_function(const Function& f, const std::vector<double>& operands)
{
    if (f.fused && !cr::fused_log_available())
        return;
    for (const Mode& m : qbtest::rounding_modes) {
        if (m.fenv != FE_TONEAREST && !(f.every_mode && qbtest::directed_rounding_works()))
            continue;
        int faults = 0;
        std::fesetround(m.fenv);
        for (double x : operands) {
            const std::string fault = check_fast(f, x, m);
            if (!fault.empty()) {
                ADD_FAILURE() << fault;
                if (++faults == 10)
                    break;
            }
        }
        std::fesetround(FE_TONEAREST);
    }
}
void check_all(const std::vector<double>& operands)
{
    for (const Function& f : functions)
        check_function(f, operands);
}

TEST(FastLog, BoundOverTheWholeRange)
{
    // Random bit patterns of positive finite doubles (every exponent
    // equally likely), subnormals among them, and exact powers of 2.
    std::mt19937_64 random(20270103);
    std::vector<double> operands;
    for (int i = 0; i < 60000; ++i) {
        const u64 b = random() & 0x7fffffffffffffff;
        if (b != 0 && b < 0x7ff0000000000000)
            operands.push_back(from_bits(b));
    }
    for (int i = 0; i < 5000; ++i)
        operands.push_back(from_bits(1 + random() % 0x000fffffffffffff));
    for (int e = -1074; e <= 1023; e += 7)
        operands.push_back(std::ldexp(1.0, e));
    operands.push_back(0x1p-1074);
    operands.push_back(0x1.fffffffffffffp+1023);
    operands.push_back(0x1p-1022);
    operands.push_back(0x0.fffffffffffffp-1022);
    check_all(operands);
}

TEST(FastLog, BoundNearOne)
{
    // Within a few ulps of 1, on either side; then within 2^-8 and 2^-20 of
    // 1, where the table's entry is 1 or 1/2 and log x = log(1 + r); and
    // the neighbouring entries, where e log 2 - log c is smallest.
    std::vector<double> operands;
    for (int k = 1; k <= 200; ++k) {
        operands.push_back(1 + k * 0x1p-52);
        operands.push_back(1 - k * 0x1p-53);
    }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (double width : {0x1p-8, 0x1p-20, 0x1p-40}) {
        for (int i = 0; i < 20000; ++i)
            operands.push_back(1 + width * unit(random));
    }
    check_all(operands);
}

// The operands of a worst-case list (one per line, C99 hexadecimal floats or
// names of special values) that are finite and positive.
std::vector<double> worst_cases(const char* function)
{
    std::vector<double> operands;
    const std::string path = std::string(QB_WORST_CASES_DIR) + "/" + function + ".wc.xz";
    if (FILE* probe = std::fopen(path.c_str(), "rb"))
        std::fclose(probe);
    else
        return operands;
    FILE* pipe = popen(("xz -dc '" + path + "'").c_str(), "r");
    if (!pipe)
        return operands;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        char* end;
        const double x = std::strtod(line, &end);
        if (end != line && x > 0 && x <= 0x1.fffffffffffffp+1023 &&
            std::string(line).find("nan") == std::string::npos)
            operands.push_back(x);
    }
    pclose(pipe);
    return operands;
}

TEST(FastLog, BoundOnTheHardestOperands)
{
    for (const Function& f : functions) {
        const std::vector<double> operands = worst_cases(f.name);
        if (operands.empty()) {
            std::printf("no worst cases of %s in %s (or no xz): skipped\n", f.name, QB_WORST_CASES_DIR);
            continue;
        }
        check_function(f, operands);
    }
}

// The probe of the rounding mode that the other fast steps ask, in a
// function of its own, so that the compiler cannot move its products across
// the mode's changes (its operand is volatile: the call cannot be moved).
[[gnu::noinline]] bool probe() { return cr::fast_step_usable(); }
bool probe_in(int mode)
{
    std::fesetround(mode);
    const bool usable = probe();
    std::fesetround(FE_TONEAREST);
    return usable;
}

TEST(FastStepProbe, UsableToNearestOnly)
{
    EXPECT_EQ(probe_in(FE_TONEAREST), cr::arithmetic_correctly_rounded);
    if (!qbtest::directed_rounding_works()) {
        std::printf("%s: directed modes skipped\n", qbtest::no_directed_rounding);
        return;
    }
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO})
        EXPECT_FALSE(probe_in(mode)) << mode;
}

TEST(FastLog, RefusesTheSpecialCases)
{
    for (const Function& f : functions) {
        for (u64 b : {u64(0), u64(0x8000000000000000), u64(0x7ff0000000000000), u64(0xfff0000000000000),
                      u64(0x7ff8000000000000), u64(0x7ff4000000000000), u64(0xbff0000000000000),
                      u64(0x8000000000000001)}) {
            double hi, lo, bound;
            EXPECT_FALSE(f.fast(from_bits(b), hi, lo, bound)) << f.name << " " << std::hex << b;
        }
    }
}

// ---------------------------------------------------------------------------
// Special cases in every rounding mode: the result's bits and the flags.
// ---------------------------------------------------------------------------
constexpr int checked_flags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

enum class Expect { bits, invalid_nan };
struct SpecialCase {
    const char* function;
    u64 operand;
    Expect kind;
    u64 result;  // the result's bits, for Expect::bits
    int flags;   // exactly these of checked_flags
};

double call(const char* function, double x)
{
    volatile double operand = x;
    return std::string(function) == "log" ? cr::log(operand) : cr::log10(operand);
}

constexpr u64 minus_infinity = 0xfff0000000000000;
const SpecialCase special_cases[] = {
    // A quiet NaN comes back as it is; a signalling one quiet, with its
    // payload, and invalid.
    {"log", 0x7ff8000000000123, Expect::bits, 0x7ff8000000000123, 0},
    {"log", 0xfff8000000000456, Expect::bits, 0xfff8000000000456, 0},
    {"log", 0x7ff4000000000789, Expect::bits, 0x7ffc000000000789, FE_INVALID},
    {"log10", 0x7ff8000000000123, Expect::bits, 0x7ff8000000000123, 0},
    {"log10", 0xfff4000000000001, Expect::bits, 0xfffc000000000001, FE_INVALID},
    // Zeros of either sign: the pole.
    {"log", 0x0000000000000000, Expect::bits, minus_infinity, FE_DIVBYZERO},
    {"log", 0x8000000000000000, Expect::bits, minus_infinity, FE_DIVBYZERO},
    {"log10", 0x0000000000000000, Expect::bits, minus_infinity, FE_DIVBYZERO},
    {"log10", 0x8000000000000000, Expect::bits, minus_infinity, FE_DIVBYZERO},
    // Below zero, -inf and the negative subnormals included: invalid.
    {"log", 0xbff0000000000000, Expect::invalid_nan, 0, FE_INVALID},
    {"log", 0x8000000000000001, Expect::invalid_nan, 0, FE_INVALID},
    {"log", 0xffefffffffffffff, Expect::invalid_nan, 0, FE_INVALID},
    {"log", minus_infinity, Expect::invalid_nan, 0, FE_INVALID},
    {"log10", 0xc024000000000000, Expect::invalid_nan, 0, FE_INVALID},
    {"log10", minus_infinity, Expect::invalid_nan, 0, FE_INVALID},
    // +inf, and 1 (+0 in every mode, downward too), exact: no flag at all.
    {"log", 0x7ff0000000000000, Expect::bits, 0x7ff0000000000000, 0},
    {"log", 0x3ff0000000000000, Expect::bits, 0, 0},
    {"log10", 0x7ff0000000000000, Expect::bits, 0x7ff0000000000000, 0},
    {"log10", 0x3ff0000000000000, Expect::bits, 0, 0},
};

TEST(LogSpecialCases, EveryMode)
{
    const bool directed = qbtest::directed_rounding_works(), flags = qbtest::arithmetic_raises_flags();
    if (!directed || !flags)
        std::printf("directed modes %s, flags %s on this processor: those checks skipped\n",
                    directed ? "work" : "do not work", flags ? "work" : "do not work");
    for (const Mode& mode : qbtest::rounding_modes) {
        if (mode.fenv != FE_TONEAREST && !directed)
            continue;
        for (const SpecialCase& c : special_cases) {
            std::fesetround(mode.fenv);
            std::feclearexcept(FE_ALL_EXCEPT);
            const double result = call(c.function, from_bits(c.operand));
            const int raised = std::fetestexcept(checked_flags);
            std::fesetround(FE_TONEAREST);
            const auto where = [&] {
                char text[96];
                std::snprintf(text, sizeof text, "%s(%016llx), %s", c.function,
                              (unsigned long long)c.operand, mode.name);
                return std::string(text);
            };
            if (c.kind == Expect::bits)
                EXPECT_EQ(bits_of(result), c.result) << where();
            else
                EXPECT_TRUE(result != result) << where();
            if (flags) {
                EXPECT_EQ(raised, c.flags) << where() << ": flags " << raised;
            }
        }
    }
}

TEST(LogSpecialCases, PowersOfTenAreExact)
{
    // log10(10^n) = n for n = 0 to 22, every exact power of ten among the
    // doubles, with no flag (not even inexact), in every mode.
    const bool directed = qbtest::directed_rounding_works(), flags = qbtest::arithmetic_raises_flags();
    for (const Mode& mode : qbtest::rounding_modes) {
        if (mode.fenv != FE_TONEAREST && !directed)
            continue;
        double power = 1;
        for (int n = 0; n <= 22; ++n, power *= 10) {
            std::fesetround(mode.fenv);
            std::feclearexcept(FE_ALL_EXCEPT);
            const double result = call("log10", power);
            const int raised = std::fetestexcept(checked_flags);
            std::fesetround(FE_TONEAREST);
            EXPECT_EQ(bits_of(result), bits_of(double(n))) << "10^" << n << ", " << mode.name;
            if (flags) {
                EXPECT_EQ(raised, 0) << "10^" << n << ", " << mode.name;
            }
        }
    }
    // Their neighbours are not exact: in rounding to nearest the result is
    // MPFR's and inexact.
    if (!cr::fast_step_usable())
        return;
    double power = 10;
    for (int n = 1; n <= 22; ++n, power *= 10) {
        for (double x : {std::nextafter(power, 0.0), std::nextafter(power, 1e300)}) {
            mpfr_t exact;
            mpfr_init2(exact, 53);
            mpfr_set_d(exact, x, MPFR_RNDN);
            mpfr_log10(exact, exact, MPFR_RNDN);
            const double nearest = mpfr_get_d(exact, MPFR_RNDN);
            mpfr_clear(exact);
            std::feclearexcept(FE_ALL_EXCEPT);
            const double result = call("log10", x);
            EXPECT_EQ(bits_of(result), bits_of(nearest)) << "log10(" << std::hexfloat << x << ")";
            if (flags) {
                EXPECT_EQ(std::fetestexcept(checked_flags), FE_INEXACT) << std::hexfloat << x;
            }
        }
    }
}

}  // namespace
