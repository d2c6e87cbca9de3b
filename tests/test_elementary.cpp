// SPDX-License-Identifier: MIT
// Elementary functions of REAL, DOUBLE PRECISION and COMPLEX operands, in both
// forms; the error indications they leave; the routines the library refers to.
//
// The system routines differ between platforms in the last place, so every
// expected value of a routine is computed here, at run time, by calling the
// routine the build calls (build_routines.h: the library's own where it has
// them): widened, called and rounded as the entry point must do it.

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "harness.h"
#include "real_functions.h"
#include "symbol_table.h"

namespace {

using namespace qbtest;


const float real_max = real_bits(0x7F7FFFFFu);
const float real_min_normal = real_bits(0x00800000u);
const float real_min_subnormal = real_bits(0x00000001u);

// Every result is checked in each rounding mode: a REAL result is rounded in
// the caller's mode, and so is each stored part of a COMPLEX one.
template <class Check>
void in_each_rounding_mode(Check check)
{
    struct Mode { int mode; const char *name; };
    const Mode modes[] = {QB_ROUNDING_MODES};
    for (const Mode &m : modes) {
        if (m.mode != FE_TONEAREST && !directed_rounding_checked())
            continue;
        SCOPED_TRACE(m.name);
        ASSERT_EQ(0, std::fesetround(m.mode));
        check();
    }
    std::fesetround(FE_TONEAREST);
}


// Ordinary operands, the edges of the REAL range, operands outside the
// routines' domains, the overflow thresholds of EXP, SINH and COSH, and
// special values.
const float real_operands[] = {
    +0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.0f, 3.0f, 4.0f, 0.1f, -0.75f, 1.0e-3f,
    10.0f, -10.0f, 0x1.921fb6p0f, 0x1.921fb6p1f, 88.7f, 89.0f, -89.0f, 89.5f, -104.0f,
    710.0f, 1.0e10f, -1.0e10f, real_max, -real_max, real_min_normal, real_min_subnormal,
    -real_min_subnormal, real_inf, -real_inf, real_nan, -real_nan, real_bits(0x7FC12345u),
};

const double double_operands[] = {
    +0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, 3.0, 4.0, 0.1, -0.75, 1.0e-3, 10.0, -10.0,
    0x1.921fb54442d18p0, 0x1.921fb54442d18p1, 89.0, -89.0, 709.78, 710.0, -746.0, 1.0e22,
    -1.0e300, 0x1.fffffffffffffp1023, 0x1p-1022, 0x1p-1074, -0x1p-1074, double_inf,
    -double_inf, double_nan, -double_nan, double_bits(0x7FF8000000054321u),
    static_cast<double>(0.1f),
};

TEST(RealFunctions, RoundedRoutineResult)
{
    in_each_rounding_mode([] {
        for (const RealFunction &f : real_functions) {
            for (float arg : real_operands) {
                const double wide = arg;
                const float expected = static_cast<float>(f.routine(wide));
                expect_both(f.name, f.by_value, f.by_reference, expected, arg);
            }
        }
    });
}

TEST(RealFunctions, DoublePrecisionRoutineResultUntouched)
{
    in_each_rounding_mode([] {
        for (const RealFunction &f : real_functions) {
            for (double arg : double_operands)
                expect_both(f.name, f.double_by_value, f.double_by_reference, f.routine(arg), arg);
        }
    });
}

const float real_pair_operands[] = {
    +0.0f, -0.0f, 1.0f, -1.0f, 2.0f, -3.5f, 1.0e-40f, 1.0e38f, real_inf, -real_inf, real_nan,
};

TEST(RealFunctions, Atan2OfEveryPair)
{
    in_each_rounding_mode([] {
        for (float arg1 : real_pair_operands) {
            for (float arg2 : real_pair_operands) {
                const double y = arg1;
                const double x = arg2;
                QB_EXPECT_BOTH(qb_atan2, static_cast<float>(routines::atan2(y, x)), arg1, arg2);
                QB_EXPECT_BOTH(qb_datan2, routines::atan2(y, x), y, x);
            }
        }
        QB_EXPECT_BOTH(qb_datan2, routines::atan2(0.1, 3.0), 0.1, 3.0);
    });
}

TEST(RealFunctions, ListedValues)
{
    QB_EXPECT_BOTH(qb_sqrt, 2.0f, 4.0f);
    QB_EXPECT_BOTH(qb_sqrt, static_cast<float>(routines::sqrt(2.0)), 2.0f);

    // e^89 is about 4.49e38: beyond the REAL range, a finite DOUBLE PRECISION value.
    QB_EXPECT_BOTH(qb_exp, real_inf, 89.0f);
    const double e89 = routines::exp(89.0);
    EXPECT_TRUE(std::isfinite(e89) && e89 > 4.4e38 && e89 < 4.5e38);
    QB_EXPECT_BOTH(qb_dexp, e89, 89.0);
    QB_EXPECT_BOTH(qb_sinh, real_inf, 89.5f);
    QB_EXPECT_BOTH(qb_cosh, real_inf, -89.5f);

    // The DOUBLE PRECISION logarithms keep all 53 bits.
    EXPECT_NE(bits(qb_dlog(3.0)),
              bits(static_cast<double>(static_cast<float>(routines::log(3.0)))));
    QB_EXPECT_BOTH(qb_dlog, routines::log(3.0), 3.0);
    QB_EXPECT_BOTH(qb_dlog10, routines::log10(3.0), 3.0);
    QB_EXPECT_BOTH(qb_alog10, static_cast<float>(routines::log10(3.0)), 3.0f);

    // arg1 is the ordinate: ATAN2(1, 2) is the arctangent of 1/2, ATAN2(2, 1)
    // that of 2.
    QB_EXPECT_BOTH(qb_atan2, static_cast<float>(routines::atan(0.5)), 1.0f, 2.0f);
    QB_EXPECT_BOTH(qb_atan2, static_cast<float>(routines::atan(2.0)), 2.0f, 1.0f);
    QB_EXPECT_BOTH(qb_datan2, routines::atan2(1.0, 2.0), 1.0, 2.0);
    EXPECT_NE(bits(qb_atan2(1.0f, 2.0f)), bits(qb_atan2(2.0f, 1.0f)));
    EXPECT_NE(bits(qb_datan2(1.0, 2.0)), bits(qb_datan2(2.0, 1.0)));

    // The signs of zeros decide: pi above the negative axis, -pi below it.
    const float half_pi = qb_atan2(1.0f, 0.0f);
    const float pi = qb_atan2(0.0f, -1.0f);
    EXPECT_TRUE(half_pi > 1.5707f && half_pi < 1.5709f) << show(half_pi);
    EXPECT_TRUE(pi > 3.1415f && pi < 3.1417f) << show(pi);
    QB_EXPECT_BOTH(qb_atan2, -pi, -0.0f, -1.0f);
    QB_EXPECT_BOTH(qb_atan2, pi, 0.0f, -0.0f);
    QB_EXPECT_BOTH(qb_atan2, -pi, -0.0f, -0.0f);
    QB_EXPECT_BOTH(qb_atan2, +0.0f, 0.0f, 0.0f);
    QB_EXPECT_BOTH(qb_atan2, -0.0f, -0.0f, 1.0f);
    QB_EXPECT_BOTH(qb_datan2, -qb_datan2(0.0, -1.0), -0.0, -1.0);

    // Signed zeros and NaN pass through.
    QB_EXPECT_BOTH(qb_sin, -0.0f, -0.0f);
    QB_EXPECT_BOTH(qb_dtan, -0.0, -0.0);
    EXPECT_TRUE(std::isnan(qb_sqrt(-1.0f)));
    EXPECT_TRUE(std::isnan(qb_asin(2.0f)));
    QB_EXPECT_BOTH(qb_alog, -real_inf, 0.0f);
    QB_EXPECT_BOTH(qb_dlog, -double_inf, -0.0);
}

// The COMPLEX functions transcribed directly from their steps, each part
// rounded when it is stored, with the modulus from qb_cabs.
//
// Where a product meets two NaNs, the rules pass on the left one, the
// routine's result: a NaN times itself is that NaN, quiet, on every processor
// (RISC-V's one canonical NaN included).
double times(double a, double b) { return std::isnan(a) ? a * a : a * b; }

complex_struct csqrt_steps(complex_struct z)
{
    const float m = qb_cabs(z);
    const float s = static_cast<float>(routines::sqrt((static_cast<double>(m) - z._r) / 2.0));
    complex_struct w{0.0f, s};
    if (s > 0)
        w._r = static_cast<float>(z._i / (2.0 * static_cast<double>(s)));
    else
        w._r = static_cast<float>(routines::sqrt(static_cast<double>(m)));
    if (w._r < 0)
        w = {-w._r, -s};
    return w;
}

complex_struct cexp_steps(complex_struct z)
{
    const double magnitude = routines::exp(static_cast<double>(z._r));
    return {static_cast<float>(times(routines::cos(static_cast<double>(z._i)), magnitude)),
            static_cast<float>(times(routines::sin(static_cast<double>(z._i)), magnitude))};
}

complex_struct clog_steps(complex_struct z)
{
    const float m = qb_cabs(z);
    return {static_cast<float>(routines::log(static_cast<double>(m))),
            static_cast<float>(
                routines::atan2(static_cast<double>(z._i), static_cast<double>(z._r)))};
}

complex_struct csin_steps(complex_struct z)
{
    const double x = z._r, y = z._i;
    return {static_cast<float>(times(routines::sin(x), routines::cosh(y))),
            static_cast<float>(times(routines::cos(x), routines::sinh(y)))};
}

complex_struct ccos_steps(complex_struct z)
{
    const double x = z._r, y = z._i;
    const double product = times(routines::sin(x), routines::sinh(y));
    return {static_cast<float>(times(routines::cos(x), routines::cosh(y))),
            static_cast<float>(-product)};
}

struct ComplexFunction {
    const char *name;
    complex_struct (*by_value)(complex_struct);
    complex_struct (*by_reference)(const complex_struct *);
    complex_struct (*steps)(complex_struct);
};

const ComplexFunction complex_functions[] = {
    {"qb_csqrt", qb_csqrt, qb_csqrt_cbr, csqrt_steps},
    {"qb_cexp", qb_cexp, qb_cexp_cbr, cexp_steps},
    {"qb_clog", qb_clog, qb_clog_cbr, clog_steps},
    {"qb_csin", qb_csin, qb_csin_cbr, csin_steps},
    {"qb_ccos", qb_ccos, qb_ccos_cbr, ccos_steps},
};

const complex_struct complex_operands[] = {
    {+0.0f, +0.0f}, {-0.0f, +0.0f}, {+0.0f, -0.0f}, {-0.0f, -0.0f},
    {3.0f, 4.0f}, {-3.0f, 4.0f}, {3.0f, -4.0f}, {-3.0f, -4.0f}, {0.5f, -2.0f},
    {4.0f, 0.01f}, {4.0f, 1.0e-4f}, {-4.0f, -0.0f}, {-4.0f, 1.0e-4f}, {1.0e-3f, 1.0e3f},
    {100.0f, -0.1f}, {-7.25f, 1.0e-20f}, {0.1f, 0.7f}, {-1.0f, 0.0f}, {-1.0f, -0.0f},
    {89.0f, 1.2f}, {89.0f, 0.8f}, {89.0f, 0.5f}, {-104.0f, 2.0f}, {800.0f, 0.0f}, {1.0f, 100.0f},
    {3.0e38f, 3.0e38f}, {-real_max, 1.0f}, {real_min_subnormal, -real_min_subnormal},
    {real_inf, 0.0f}, {-real_inf, 0.0f}, {0.0f, real_inf}, {real_inf, real_inf},
    {-real_inf, real_nan}, {real_nan, 0.0f}, {0.0f, real_nan}, {real_nan, real_nan},
    {real_nan, 1.0f}, {-real_nan, -1.0f}, {2.0f, -real_inf},
    // A NaN part beside an infinite one, whose routine makes a NaN of its own:
    // the routine's NaN is passed on, not the operand's.
    {real_inf, real_bits(0x7FC00011u)}, {real_bits(0xFFC00011u), -real_inf},
};

TEST(ComplexFunctions, FollowTheirSteps)
{
    in_each_rounding_mode([] {
        for (const ComplexFunction &f : complex_functions) {
            for (const complex_struct &z : complex_operands)
                expect_both(f.name, f.by_value, f.by_reference, f.steps(z), z);
        }
    });
}

TEST(ComplexFunctions, SquareRootListedValues)
{
    const float root_2 = static_cast<float>(routines::sqrt(2.0));
    struct Case { complex_struct arg, expected; };
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},   {{4.0f, 0.0f}, {2.0f, 0.0f}},
        {{2.0f, 0.0f}, {root_2, 0.0f}}, {{-4.0f, 0.0f}, {0.0f, 2.0f}},
        {{0.0f, 2.0f}, {1.0f, 1.0f}},   {{0.0f, -2.0f}, {1.0f, -1.0f}},
        {{3.0f, 4.0f}, {2.0f, 1.0f}},   {{3.0f, -4.0f}, {2.0f, -1.0f}},
        {{-3.0f, 4.0f}, {1.0f, 2.0f}},  {{-3.0f, -4.0f}, {1.0f, -2.0f}},
        // The REAL modulus of (4, 1e-4) is 4 exactly: the zero case.
        {{4.0f, 1.0e-4f}, {2.0f, 0.0f}},
        // The real part y / (2 s) is -0, which the strict test leaves alone.
        {{-4.0f, -0.0f}, {-0.0f, 2.0f}},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_csqrt, c.expected, c.arg);

    // Near the positive real axis s comes from the difference of two nearly
    // equal REAL values, and the real part derived from it is off the true
    // root's by the ratio given: about 0.4 percent above for (4, 0.01); closer
    // to the axis, where the REAL modulus exceeds x by a unit in its last
    // place, near the factors 1/sqrt(2) and sqrt(2) that the manual gives as
    // the extremes (the second with x just below a power of two, where the
    // modulus rounds up to it).
    struct NearAxis { complex_struct arg; double low, high; };
    const NearAxis near_axis[] = {
        {{4.0f, 0.01f}, 1.003, 1.005},
        {{220.5787f, -0.0619f}, 0.75, 0.76},
        {{127.99999f, 0.06249f}, 1.41, 1.415},
    };
    for (const NearAxis &c : near_axis) {
        const complex_struct root = qb_csqrt(c.arg);
        const double x = c.arg._r, y = c.arg._i;
        const double ratio = root._r / sqrt((hypot(x, y) + x) / 2.0);
        EXPECT_TRUE(ratio > c.low && ratio < c.high) << show(c.arg) << ": " << show(root);
    }
}

TEST(ComplexFunctions, OtherListedValues)
{
    const float pi = static_cast<float>(routines::atan2(0.0, -1.0));
    EXPECT_TRUE(pi > 3.1415f);
    QB_EXPECT_BOTH(qb_clog, (complex_struct{0.0f, pi}), (complex_struct{-1.0f, 0.0f}));
    QB_EXPECT_BOTH(qb_clog, (complex_struct{0.0f, -pi}), (complex_struct{-1.0f, -0.0f}));
    QB_EXPECT_BOTH(qb_clog, (complex_struct{0.0f, static_cast<float>(routines::atan2(1.0, 0.0))}),
                   (complex_struct{0.0f, 1.0f}));
    const complex_struct log_of_zero = qb_clog(complex_struct{0.0f, 0.0f});
    EXPECT_TRUE(same(log_of_zero._r, -real_inf)) << show(log_of_zero);
    EXPECT_TRUE(same(qb_clog(complex_struct{3.0e38f, 3.0e38f})._r, real_inf));

    QB_EXPECT_BOTH(qb_cexp, (complex_struct{1.0f, 0.0f}), (complex_struct{0.0f, 0.0f}));
    QB_EXPECT_BOTH(qb_cexp, (complex_struct{static_cast<float>(routines::exp(1.0)), 0.0f}),
                   (complex_struct{1.0f, 0.0f}));
    // e^89 is no REAL, but the parts of e^(89 + 0.8i) are.
    const complex_struct large = qb_cexp(complex_struct{89.0f, 0.8f});
    EXPECT_TRUE(std::isfinite(large._r) && std::isfinite(large._i)) << show(large);
    // e^800 is infinite in double precision too; times sin(0) it is NaN.
    const complex_struct huge = qb_cexp(complex_struct{800.0f, 0.0f});
    EXPECT_TRUE(same(huge._r, real_inf) && std::isnan(huge._i)) << show(huge);

    QB_EXPECT_BOTH(qb_csin, (complex_struct{0.0f, 0.0f}), (complex_struct{0.0f, 0.0f}));
    QB_EXPECT_BOTH(qb_ccos, (complex_struct{1.0f, -0.0f}), (complex_struct{0.0f, 0.0f}));
    QB_EXPECT_BOTH(qb_ccos, (complex_struct{1.0f, 0.0f}), (complex_struct{-0.0f, 0.0f}));
}

// Error indications. A value of errno or a raised flag from before a call is
// still there after it; a domain or pole error leaves what the routine leaves.

struct Indications {
    int error;
    int flags;
};

template <class Call>
Indications indications_after(Call call)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    errno = 0;
    call();
    return {errno, std::fetestexcept(FE_ALL_EXCEPT)};
}

TEST(ErrorIndications, EarlierOnesSurvive)
{
    if (!exception_flags_kept())
        GTEST_SKIP() << no_exception_flags;
    volatile float r = 0.5f;
    volatile double d = 0.5;
    volatile complex_struct z{0.5f, -1.5f};
    auto survives = [](const char *name, auto call) {
        std::feraiseexcept(FE_ALL_EXCEPT);
        errno = 4242;
        call();
        EXPECT_EQ(4242, errno) << name;
        EXPECT_EQ(FE_ALL_EXCEPT, std::fetestexcept(FE_ALL_EXCEPT)) << name;
        std::feclearexcept(FE_ALL_EXCEPT);
    };
    for (const RealFunction &f : real_functions) {
        survives(f.name, [&] { f.by_value(r); });
        survives(f.name, [&] { f.double_by_value(d); });
    }
    survives("qb_atan2", [&] { qb_atan2(r, r); });
    survives("qb_datan2", [&] { qb_datan2(d, d); });
    for (const ComplexFunction &f : complex_functions) {
        const complex_struct operand{z._r, z._i};
        survives(f.name, [&] { f.by_value(operand); });
        survives(f.name, [&] { f.by_reference(&operand); });
    }
}

TEST(ErrorIndications, AsTheRoutineLeavesThem)
{
    // The routines are called here with double operands, as the entry points
    // call them.
    volatile float zero_r = 0.0f, minus_one_r = -1.0f, two_r = 2.0f;
    volatile double zero_d = 0.0, minus_one_d = -1.0, two_d = 2.0, big_d = 1000.0;

    // Where the C library reports errors in errno (glibc does, wasi-libc not:
    // math_errhandling says which), its routines below do set it; the
    // library's own leave errno alone.
    const bool routines_set_errno = (math_errhandling & MATH_ERRNO) != 0;
    const Indications log_zero = indications_after([&] { routines::log(zero_d); });
    if (routines_set_errno && !is_own_routine("log")) {
        EXPECT_EQ(ERANGE, log_zero.error);
    }
    const bool flags_raised = arithmetic_raises_flags();
#ifdef FE_DIVBYZERO
    if (flags_raised) {
        EXPECT_TRUE(log_zero.flags & FE_DIVBYZERO);
    }
#endif
    const float zero = zero_r;
    const Indications alog = indications_after([&] { qb_alog(zero_r); });
    const Indications alog_cbr = indications_after([&] { qb_alog_cbr(&zero); });
    EXPECT_EQ(log_zero.error, alog.error);
    EXPECT_EQ(log_zero.flags, alog.flags);
    EXPECT_EQ(log_zero.error, alog_cbr.error);
    EXPECT_EQ(log_zero.flags, alog_cbr.flags);

    struct Case {
        const char *name;
        const char *routine_name; // the routine that decides errno
        Indications routine, entry_point;
    };
    const Case cases[] = {
        {"qb_dlog", "log", indications_after([&] { routines::log(zero_d); }),
         indications_after([&] { qb_dlog(zero_d); })},
        {"qb_sqrt", "sqrt", indications_after([&] { routines::sqrt(minus_one_d); }),
         indications_after([&] { qb_sqrt(minus_one_r); })},
        {"qb_dsqrt", "sqrt", indications_after([&] { routines::sqrt(minus_one_d); }),
         indications_after([&] { qb_dsqrt(minus_one_d); })},
        {"qb_asin", "asin", indications_after([&] { routines::asin(two_d); }),
         indications_after([&] { qb_asin(two_r); })},
        {"qb_dexp", "exp", indications_after([&] { routines::exp(big_d); }),
         indications_after([&] { qb_dexp(big_d); })},
        {"qb_clog", "log",
         indications_after([&] {
             qb_cabs({zero_r, zero_r});
             routines::log(zero_d);
             routines::atan2(zero_d, zero_d);
         }),
         indications_after([&] { qb_clog({zero_r, zero_r}); })},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.routine.error, c.entry_point.error) << c.name;
        EXPECT_EQ(c.routine.flags, c.entry_point.flags) << c.name;
        if (routines_set_errno && !is_own_routine(c.routine_name)) {
            EXPECT_NE(0, c.routine.error) << c.name;
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    errno = 0;
    // The flags agree where none is raised at all; errno was checked.
    if (!flags_raised)
        GTEST_SKIP() << no_raised_flags;
}

// The routines the library refers to, read off the built files with readelf:
// the elementary unit refers to the fourteen double-precision routines and to
// qb_cabs, and to nothing else of its own (no sincos, no single-precision
// variant, no helper that an inlined expansion would leave behind); the
// library as a whole refers to no such variant either. Where the library has
// routines of its own (build_routines.h), the unit refers to those, which the
// library defines and does not export, and the library imports none of the
// system's routines of their names.

const char *const routines[] = {"sqrt", "exp", "log", "log10", "sin", "cos", "tan",
                                "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh"};

// The symbol the elementary unit refers to for a routine: its C name, or for
// one of the library's own the name of quelbin::crmath::<name>(double) (of
// two doubles for atan2), mangled as the Itanium C++ ABI of every target
// mangles it.
std::string referred_name(const std::string &routine)
{
    if (!is_own_routine(routine))
        return routine;
    return "_ZN7quelbin6crmath" + std::to_string(routine.size()) + routine + "E"
           + (routine == "atan2" ? "dd" : "d");
}

std::set<std::string> undefined_symbols(const std::string &file, const char *table)
{
    std::set<std::string> names;
    for (const qbtest::Symbol &symbol : qbtest::symbol_rows(file, table)) {
        if (symbol.section == "UND" && !symbol.name.empty())
            names.insert(symbol.name);
    }
    return names;
}

// The sanitizers' names, and the toolchain's: the table of global offsets
// (64-bit POWER's .TOC., 32-bit MIPS's _gp_disp) and the helpers of the ARM
// run-time ABI (__aeabi_dadd and the other software floating-point
// operations, where there is no floating-point hardware).
bool sanitizer_or_toolchain(const std::string &name)
{
    for (const char *prefix : {"__asan", "__ubsan", "__tsan", "__msan", "__sanitizer", "__sancov",
                               "_GLOBAL_OFFSET_TABLE_", ".TOC.", "_gp_disp", "__aeabi_"}) {
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// An object file of machine code, not the intermediate code of a link-time
// optimising build (whose references only the linked library shows).
bool machine_code_object(const char *file)
{
    char magic[4] = {};
    if (FILE *f = std::fopen(file, "rb")) {
        const std::size_t n = std::fread(magic, 1, sizeof magic, f);
        std::fclose(f);
        return n == sizeof magic && std::memcmp(magic, "\x7f" "ELF", 4) == 0;
    }
    return false;
}

// (A WASI program cannot run readelf, and the library is an archive there.)
#ifdef __wasi__
#define QB_SKIP_UNDER_WASI() GTEST_SKIP() << "no readelf to run under WASI"
#else
#define QB_SKIP_UNDER_WASI() static_cast<void>(0)
#endif

TEST(LibraryReferences, ElementaryUnitCallsTheDoubleRoutines)
{
    QB_SKIP_UNDER_WASI();
    if (!machine_code_object(QB_ELEMENTARY_OBJECT))
        GTEST_SKIP() << QB_ELEMENTARY_OBJECT " holds link-time intermediate code";
    std::set<std::string> expected{"qb_cabs"};
    for (const std::string routine : routines)
        expected.insert(referred_name(routine));
    std::set<std::string> found;
    for (const std::string &name : undefined_symbols(QB_ELEMENTARY_OBJECT, "--syms")) {
        if (!sanitizer_or_toolchain(name))
            found.insert(name);
    }
    EXPECT_EQ(expected, found) << "in " QB_ELEMENTARY_OBJECT;
}

TEST(LibraryReferences, LibraryHasNoVariants)
{
    QB_SKIP_UNDER_WASI();
    const std::set<std::string> found = undefined_symbols(QB_LIBRARY_FILE, "--dyn-syms");
    ASSERT_FALSE(found.empty());
    for (const char *fused : {"sincos", "sincosf", "sincosl"})
        EXPECT_FALSE(found.count(fused)) << fused;
    for (const std::string routine : routines) {
        if (!is_own_routine(routine)) {
            EXPECT_TRUE(found.count(routine)) << routine;
        }
        for (const std::string &variant : {routine + "f", routine + "l", "__" + routine + "_finite"})
            EXPECT_FALSE(found.count(variant)) << variant;
    }
}

// The library's own routines make no call of the system's of their names
// (the libraries it needs, and what it exports, test_abi checks in every
// build).
TEST(LibraryReferences, LibraryImportsNoneOfItsOwnRoutines)
{
    QB_SKIP_UNDER_WASI();
    if (!is_own_routine("exp"))
        GTEST_SKIP() << "built to call the system's routines";
    const std::set<std::string> found = undefined_symbols(QB_LIBRARY_FILE, "--dyn-syms");
    ASSERT_FALSE(found.empty());
    for (const std::string routine : routines) {
        if (is_own_routine(routine)) {
            EXPECT_FALSE(found.count(routine)) << "imports " << routine;
        }
    }
}

} // namespace
