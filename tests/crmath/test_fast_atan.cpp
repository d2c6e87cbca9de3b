// SPDX-License-Identifier: MIT
// test_fast_atan.cpp: the fast steps of atan and atan2 against MPFR.
//
// The error bound of each fast step holds (|hi + lo - f| <= bound, the
// difference computed in MPFR at 400 bits) on random operands and on every
// hardest-to-round operand of the shared lists, and every result that
// decided() gives is MPFR's rounding to nearest. The special values, which
// the routines round themselves, give MPFR's result in all four rounding
// modes, bit for bit, with its underflow and invalid flags.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "crmath/atan_fast.h"
#include "crmath/crmath.h"
#include "fenv_probe.h"
#include "crmath/rounding.h"
#include "modes.h"

namespace cr = quelbin::crmath;

namespace {

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }
const double inf = std::numeric_limits<double>::infinity();

// MPFR at 400 bits: the exact value for the bound checks.
struct Wide {
    mpfr_t v;
    Wide() { mpfr_init2(v, 400); }
    ~Wide() { mpfr_clear(v); }
};

// |hi + lo - f| <= bound, with f given in 400 bits (its error, 2^-400 of
// f, is far below every bound).
bool within_bound(const mpfr_t f, double hi, double lo, double bound)
{
    Wide d;
    mpfr_sub_d(d.v, f, hi, MPFR_RNDN);
    mpfr_sub_d(d.v, d.v, lo, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    return mpfr_cmp_d(d.v, bound) <= 0;
}

// hi + below <= f <= hi + above, f in 400 bits (exact beside these
// sums), with the bracket narrowed about its middle to shrink of its width
// where shrink < 1 (to see that the bracket is not far wider than the
// error).
bool within_bracket(const mpfr_t f, double hi, double below, double above, double shrink = 1.0)
{
    Wide mid, half, d;
    mpfr_set_d(mid.v, below, MPFR_RNDN);
    mpfr_add_d(mid.v, mid.v, above, MPFR_RNDN);
    mpfr_div_2ui(mid.v, mid.v, 1, MPFR_RNDN);
    mpfr_set_d(half.v, above, MPFR_RNDN);
    mpfr_sub_d(half.v, half.v, below, MPFR_RNDN);
    mpfr_div_2ui(half.v, half.v, 1, MPFR_RNDN);
    mpfr_mul_d(half.v, half.v, shrink, MPFR_RNDN);
    mpfr_sub_d(d.v, f, hi, MPFR_RNDN);
    mpfr_sub(d.v, d.v, mid.v, MPFR_RNDN);
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    return mpfr_cmp(d.v, half.v) <= 0;
}

// The double that MPFR rounds f to in mode rnd, with C's subnormals, and its
// underflow flag (MPFR's, detected after rounding, as x86 and the fast
// steps do).
struct Expected {
    double value;
    bool underflow;
};

template <typename F>
Expected mpfr_double(mpfr_rnd_t rnd, F&& f)
{
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t r;
    mpfr_init2(r, 53);
    mpfr_clear_flags();
    int inexact = f(r, rnd);
    inexact = mpfr_subnormalize(r, inexact, rnd);
    Expected e{mpfr_get_d(r, rnd), mpfr_underflow_p() != 0};
    mpfr_clear(r);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return e;
}

Expected mpfr_atan_double(double x, mpfr_rnd_t rnd)
{
    return mpfr_double(rnd, [x](mpfr_t r, mpfr_rnd_t m) {
        mpfr_t a;
        mpfr_init2(a, 53);
        mpfr_set_d(a, x, MPFR_RNDN);
        const int i = mpfr_atan(r, a, m);
        mpfr_clear(a);
        return i;
    });
}

Expected mpfr_atan2_double(double y, double x, mpfr_rnd_t rnd)
{
    return mpfr_double(rnd, [y, x](mpfr_t r, mpfr_rnd_t m) {
        mpfr_t a, b;
        mpfr_inits2(53, a, b, (mpfr_ptr)0);
        mpfr_set_d(a, y, MPFR_RNDN);
        mpfr_set_d(b, x, MPFR_RNDN);
        const int i = mpfr_atan2(r, a, b, m);
        mpfr_clears(a, b, (mpfr_ptr)0);
        return i;
    });
}

void wide_atan(mpfr_t f, double x)
{
    mpfr_set_d(f, x, MPFR_RNDN);
    mpfr_atan(f, f, MPFR_RNDN);
}

void wide_atan2(mpfr_t f, double y, double x)
{
    Wide a, b;
    mpfr_set_d(a.v, y, MPFR_RNDN);
    mpfr_set_d(b.v, x, MPFR_RNDN);
    mpfr_atan2(f, a.v, b.v, MPFR_RNDN);
}

// The operands of a hardest-cases list (one or two per line), the special
// words read as their doubles; empty where the list is absent.
std::vector<std::vector<double>> worst_cases(const char* function)
{
    std::vector<std::vector<double>> cases;
    const std::string file = std::string(QB_WORST_CASES_DIR) + "/" + function + ".wc.xz";
    if (FILE* probe = std::fopen(file.c_str(), "r"))
        std::fclose(probe);
    else
        return cases;
    FILE* in = popen(("xz -dc " + file).c_str(), "r");
    if (!in)
        return cases;
    char line[512];
    while (std::fgets(line, sizeof line, in)) {
        std::vector<double> operands;
        for (char* word = std::strtok(line, ", \n"); word; word = std::strtok(nullptr, ", \n")) {
            if (word[0] == 'E')  // ERANGE, EDOM: the C library's errno
                break;
            const bool negative = word[0] == '-';
            const char* w = word + (word[0] == '-' || word[0] == '+');
            double v;
            if (std::strcmp(w, "inf") == 0)
                v = std::numeric_limits<double>::infinity();
            else if (std::strcmp(w, "nan") == 0)
                v = NAN;
            else if (std::strcmp(w, "snan") == 0)
                v = from_bits(0x7ff4000000000000);
            else
                v = std::strtod(w, nullptr);
            operands.push_back(negative ? -v : v);
        }
        if (!operands.empty())
            cases.push_back(operands);
    }
    pclose(in);
    return cases;
}

// Random normal doubles: sign, significand and an exponent uniform in
// [lo, hi], kept within the normal range.
double random_double(std::mt19937_64& gen, int lo, int hi)
{
    const std::uint64_t m = gen() & 0x000fffffffffffff;
    const int e = std::clamp(lo + int(gen() % unsigned(hi - lo + 1)), -1022, 1023);
    return from_bits((gen() & 0x8000000000000000) | std::uint64_t(e + 1023) << 52 | m);
}

// Checks one operand (pair) of a fast step: the bracket, and the decided
// result against MPFR's rounding to nearest. Counts the operands whose
// error also fits a bracket 16 times narrower.
struct Tally {
    int checked = 0, within_sixteenth = 0;
};

void check_atan(double x, Tally& tally)
{
    double hi, below, above;
    if (!cr::fast_atan(x, hi, below, above))
        return;
    Wide f;
    wide_atan(f.v, x);
    ASSERT_TRUE(within_bracket(f.v, hi, below, above)) << std::hexfloat << "atan(" << x << "): " << hi << " + ["
                                                        << below << ", " << above << "]";
    ++tally.checked;
    tally.within_sixteenth += within_bracket(f.v, hi, below, above, 1.0 / 16);
    if (hi + below == hi + above) {
        ASSERT_EQ(bits(hi + below), bits(mpfr_atan_double(x, MPFR_RNDN).value)) << std::hexfloat << "atan(" << x << ")";
    }
}

void check_atan2(double y, double x, Tally& tally)
{
    double hi, below, above;
    if (!cr::fast_atan2(y, x, hi, below, above))
        return;
    Wide f;
    wide_atan2(f.v, y, x);
    ASSERT_TRUE(within_bracket(f.v, hi, below, above)) << std::hexfloat << "atan2(" << y << ", " << x << "): "
                                                        << hi << " + [" << below << ", " << above << "]";
    ++tally.checked;
    tally.within_sixteenth += within_bracket(f.v, hi, below, above, 1.0 / 16);
    if (hi + below == hi + above) {
        ASSERT_EQ(bits(hi + below), bits(mpfr_atan2_double(y, x, MPFR_RNDN).value))
            << std::hexfloat << "atan2(" << y << ", " << x << ")";
    }
}

TEST(FastAtan, BoundHoldsOnRandomOperands)
{
    ASSERT_TRUE(cr::fast_step_usable());
    std::mt19937_64 gen(31);
    Tally tally;
    // Over the whole range of the fast step, and more densely where the
    // reduction changes: near the buckets' ends, 2^-7 and 2^7, and 1.
    for (int i = 0; i < 60000; ++i)
        check_atan(random_double(gen, -28, 55), tally);
    for (int i = 0; i < 30000; ++i)
        check_atan(random_double(gen, -8, 7), tally);
    for (double edge : {0x1p-7, 0x1p7, 1.0, 0x1.08p0, 0x1.8p-3, 0x1p-27, 0x1p54}) {
        double below = edge, above = edge;
        for (int i = 0; i < 64; ++i) {
            check_atan(below, tally);
            check_atan(-above, tally);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, inf);
        }
    }
    // A bracket far wider than the error would leave more operands
    // undecided than need be.
    EXPECT_LT(tally.within_sixteenth, tally.checked) << "every error fits a sixteenth of its bracket";
}

TEST(FastAtan2, BoundHoldsOnRandomPairs)
{
    ASSERT_TRUE(cr::fast_step_usable());
    std::mt19937_64 gen(32);
    Tally tally;
    for (int i = 0; i < 60000; ++i) {
        // Quotients of every size the fast step takes, and operands from
        // the subnormals to near overflow.
        const int e = int(gen() % 2000) - 1000;
        const int k = int(gen() % 130) - 65;
        double y = random_double(gen, e, e), x = random_double(gen, e + k, e + k);
        if (i % 2)
            std::swap(x, y);
        check_atan2(y, x, tally);
    }
    // Operands at the ends of the range: subnormal, near the largest double.
    for (int i = 0; i < 20000; ++i) {
        const double s = from_bits(gen() % 0x0010000000000000), n = random_double(gen, -1022, -1020);
        check_atan2(s, n, tally);
        check_atan2(n, s, tally);
        check_atan2(random_double(gen, 1000, 1023), random_double(gen, 990, 1023), tally);
    }
    // |y| = |x|, and the quadrants' neighbours.
    for (double v : {1.0, 0x1p-1074, 0x1.fffffffffffffp1023, 3.0})
        for (double y : {v, -v})
            for (double x : {v, -v, std::nextafter(v, 0.0), -std::nextafter(v, inf)})
                check_atan2(y, x, tally);
    EXPECT_LT(tally.within_sixteenth, tally.checked) << "every error fits a sixteenth of its bracket";
}

// The kernel on a double-double argument xh + xl, as asin and acos call
// it, over its whole domain.
TEST(AtanKernel, BoundHoldsOnDoubleDoubleArguments)
{
    ASSERT_TRUE(cr::fast_step_usable());
    std::mt19937_64 gen(34);
    std::uniform_real_distribution<double> unit(-2.0, 2.0);
    for (int i = 0; i < 60000; ++i) {
        const double xh = i % 2 ? random_double(gen, -250, 249) : random_double(gen, -9, 8);
        const double xl = xh * unit(gen) * 0x1p-53;
        double hi, lo, bound;
        cr::atan_kernel(xh, xl, hi, lo, bound);
        Wide f;
        mpfr_set_d(f.v, xh, MPFR_RNDN);
        mpfr_add_d(f.v, f.v, xl, MPFR_RNDN);  // exact in 400 bits
        mpfr_atan(f.v, f.v, MPFR_RNDN);
        ASSERT_TRUE(within_bound(f.v, hi, lo, bound))
            << std::hexfloat << "atan(" << xh << " + " << xl << "): " << hi << " + " << lo << ", bound " << bound;
        ASSERT_LE(std::fabs(lo), 0x1p-52 * std::fabs(hi));
        ASSERT_GE(bound, 0x1p-90 * std::fabs(hi));
    }
}

TEST(FastAtan, BoundHoldsOnHardestCases)
{
    const auto cases = worst_cases("atan");
    if (cases.empty())
        GTEST_SKIP() << "no " << QB_WORST_CASES_DIR << "/atan.wc.xz";
    Tally tally;
    for (const auto& c : cases)
        check_atan(c[0], tally);
}

TEST(FastAtan2, BoundHoldsOnHardestCases)
{
    const auto cases = worst_cases("atan2");
    if (cases.empty())
        GTEST_SKIP() << "no " << QB_WORST_CASES_DIR << "/atan2.wc.xz";
    Tally tally;
    for (const auto& c : cases)
        if (c.size() == 2)
            check_atan2(c[0], c[1], tally);
}

// The special values in every mode: a mode, its MPFR name.
using qbtest::Mode;
constexpr const auto& modes = qbtest::rounding_modes;

const double quiet_nan = from_bits(0x7ff8000000000123), signalling_nan = from_bits(0x7ff0000000000123);

// A NaN result is a quiet NaN with the payload of a NaN operand (which one
// of two the processor's addition passes on is its own choice).
void expect_nan(double r, const std::vector<double>& operands, const char* what)
{
    EXPECT_TRUE(std::isnan(r)) << what;
    EXPECT_TRUE(bits(r) & 0x0008000000000000) << what << ": a signalling NaN";
    bool payload = false;
    for (double v : operands)
        payload |= std::isnan(v) && (bits(r) & 0x0007ffffffffffff) == (bits(v) & 0x0007ffffffffffff);
    EXPECT_TRUE(payload) << what << ": payload";
}

template <typename Call, typename Reference>
void check_in_all_modes(const std::vector<std::vector<double>>& operands, Call call, Reference reference)
{
    const bool directed = qbtest::directed_rounding_works(), flags = qbtest::exception_flags_kept();
    for (const Mode& mode : modes) {
        if (mode.fenv != FE_TONEAREST && !directed)
            continue;
        for (const auto& o : operands) {
            char what[160];
            std::snprintf(what, sizeof what, "(%a, %a) %s", o[0], o.size() > 1 ? o[1] : 0.0, mode.name);
            std::feclearexcept(FE_ALL_EXCEPT);
            std::fesetround(mode.fenv);
            const double r = call(o);
            std::fesetround(FE_TONEAREST);
            const int raised = std::fetestexcept(FE_ALL_EXCEPT);
            bool any_nan = false, any_snan = false;
            for (double v : o) {
                any_nan |= std::isnan(v);
                any_snan |= std::isnan(v) && !(bits(v) & 0x0008000000000000);
            }
            if (any_nan) {
                expect_nan(r, o, what);
                if (flags) {
                    EXPECT_EQ(bool(raised & FE_INVALID), any_snan) << what << ": invalid";
                }
                continue;
            }
            const Expected e = reference(o, mode.rnd);
            EXPECT_EQ(bits(r), bits(e.value)) << what << std::hexfloat << ": " << r << ", not " << e.value;
            if (flags) {
                EXPECT_EQ(bool(raised & FE_UNDERFLOW), e.underflow) << what << ": underflow";
                EXPECT_FALSE(raised & (FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO)) << what << ": flags";
            }
        }
    }
}

TEST(Atan, SpecialValuesInEveryMode)
{
    std::vector<std::vector<double>> operands;
    // NaNs, zeros, infinities; the tiny operands on both sides of each
    // threshold (2^-27, the subnormals, 2^-962 where x 2^-60 leaves the
    // normals) and the huge ones from 2^54 up.
    for (double v : {quiet_nan, signalling_nan, 0.0, inf, 0x1p-1074, 0x1.8p-1073, 0x0.fffffffffffffp-1022,
                     0x0.8000000000001p-1022, 0x1p-1022, 0x1.0000000000001p-1022, 0x1.fffffffffffffp-963, 0x1p-962,
                     0x1.23456789abcdep-500, 0x1p-100, 0x1.fffffffffffffp-28, 0x1p-28, 0x1.5555555555555p-29,
                     0x1p54, 0x1.0000000000001p54, 0x1.23456789abcdep100, 0x1.fffffffffffffp1023})
        for (double s : {v, -v})
            operands.push_back({s});
    check_in_all_modes(
        operands, [](const std::vector<double>& o) { volatile double x = o[0]; return cr::atan(x); },
        [](const std::vector<double>& o, mpfr_rnd_t rnd) { return mpfr_atan_double(o[0], rnd); });
}

TEST(Atan2, SpecialValuesInEveryMode)
{
    // Every pair of zeros, infinities, NaNs and finite numbers, and the
    // quotients beyond 2^+-59 whose results are multiples of pi/2.
    const double values[] = {0.0, -0.0, inf, -inf, 1.0, -1.0, 0x1p-1074, -0x1p-1074,
                             0x1.fffffffffffffp1023, -0x1.fffffffffffffp1023, quiet_nan, signalling_nan};
    std::vector<std::vector<double>> operands;
    for (double y : values)
        for (double x : values)
            if (!std::isfinite(x) || !std::isfinite(y) || x == 0 || y == 0 || std::fabs(y / x) > 0x1p61
                || (std::fabs(y / x) < 0x1p-61 && x < 0))
                operands.push_back({y, x});  // not a quotient for the fast or slow step
    for (double big : {0x1p60, 0x1.8p62, 0x1p1000, 0x1p-900})
        for (double small : {1.0, 0x1.3p-2, 0x1p-1074})
            for (double sy : {1.0, -1.0})
                for (double sx : {1.0, -1.0}) {
                    if (std::fabs(big) * 0x1p-60 >= small * 4)
                        operands.push_back({sy * big, sx * small});
                    if (big / small > 0x1p61 && sx < 0)
                        operands.push_back({sy * small, sx * big});
                }
    check_in_all_modes(
        operands,
        [](const std::vector<double>& o) {
            volatile double y = o[0], x = o[1];
            return cr::atan2(y, x);
        },
        [](const std::vector<double>& o, mpfr_rnd_t rnd) { return mpfr_atan2_double(o[0], o[1], rnd); });
}

// To nearest, a quotient |y/x| < 2^-59 with x > 0 is the result itself.
TEST(Atan2, TinyQuotientToNearest)
{
    std::mt19937_64 gen(33);
    std::vector<std::vector<double>> operands;
    for (int i = 0; i < 2000; ++i) {
        const int e = int(gen() % 1900) - 950;
        const int ey = e - 60 - int(gen() % 60);
        const double y = random_double(gen, ey, ey);
        operands.push_back({y, std::fabs(random_double(gen, e, e))});
    }
    for (const auto& o : operands) {
        const double r = cr::atan2(o[0], o[1]);
        EXPECT_EQ(bits(r), bits(mpfr_atan2_double(o[0], o[1], MPFR_RNDN).value))
            << std::hexfloat << "atan2(" << o[0] << ", " << o[1] << ")";
    }
}

// To nearest, the fast steps raise no flag but inexact where the result is
// normal: nothing in them underflows, overflows or divides by zero, over
// the whole range of operands (subnormal ones included).
TEST(Atan2, NoOtherFlagForNormalResults)
{
    if (!qbtest::exception_flags_kept())
        GTEST_SKIP() << "the flags are not kept here";
    std::mt19937_64 gen(35);
    for (int i = 0; i < 20000; ++i) {
        const int e = int(gen() % 2046) - 1022;
        const double x = random_double(gen, e, e);
        const int ey = std::clamp(e - 70 + int(gen() % 140), -1022, 1023);
        const double y = i % 3 ? random_double(gen, ey, ey) : from_bits(gen() % 0x0010000000000000);
        for (const auto& [a, b] : {std::pair{y, x}, std::pair{x, y}}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            const double r = cr::atan2(a, b);
            const int raised = std::fetestexcept(FE_UNDERFLOW | FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
            if (std::fabs(r) >= 0x1p-1022) {
                EXPECT_EQ(raised, 0) << std::hexfloat << "atan2(" << a << ", " << b << ")";
            }
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        const double r = cr::atan(x);
        if (std::fabs(r) >= 0x1p-1022) {
            EXPECT_EQ(std::fetestexcept(FE_UNDERFLOW | FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0)
                << std::hexfloat << "atan(" << x << ")";
        }
    }
}

}  // namespace
