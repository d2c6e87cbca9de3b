// SPDX-License-Identifier: MIT
// Numeric type conversions, COMPLEX values and character codes, in both forms.

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>

// (WASI has no fork, so no death tests: check_stops.cmake checks the stops of
// ICHAR and CHAR there, by the exit status of a program of its own.)
#ifndef __wasi__
#include <csignal>

#include <sys/mman.h>
#include <unistd.h>
#endif

#include "harness.h"

namespace {

using namespace qbtest;

constexpr int int_min = INT_MIN;
constexpr int int_max = INT_MAX;

// Hex-float spellings of the values at the edges of the INTEGER range.
constexpr float two_31f = 0x1p31f;
constexpr double two_31 = 0x1p31;

TEST(Conversions, RealToInteger)
{
    struct Case { float arg; int expected; };
    const Case cases[] = {
        {2.9f, 2}, {-2.9f, -2}, {7.99f, 7}, {-7.99f, -7},
        {0.5f, 0}, {-0.5f, 0}, {+0.0f, 0}, {-0.0f, 0},
        {real_bits(0x00000001u), 0},          // smallest subnormal
        {-two_31f, int_min},                  // the most negative INTEGER, exactly
        {two_31f - 128.0f, 2147483520},       // the largest REAL below 2^31
        // Outside the INTEGER range, infinities and NaN: -2^31.
        {two_31f, int_min}, {3.0e9f, int_min}, {-3.0e9f, int_min},
        {-two_31f - 256.0f, int_min},         // the REAL just below -2^31
        {real_inf, int_min}, {-real_inf, int_min},
        {real_nan, int_min}, {-real_nan, int_min},
    };
    for (const Case &c : cases) {
        QB_EXPECT_BOTH(qb_int_r, c.expected, c.arg);
        QB_EXPECT_BOTH(qb_ifix, c.expected, c.arg);
    }
}

TEST(Conversions, DoubleToInteger)
{
    struct Case { double arg; int expected; };
    const Case cases[] = {
        {two_31 - 0.25, int_max}, {-two_31 - 0.75, int_min},
        {0x1p24 + 1.5, 0x1000001},            // not rounded to REAL first
        {1.0e-300, 0}, {-0.0, 0}, {-0.999999999, 0},
        {2147483647.999999, int_max},
        {two_31, int_min}, {-two_31 - 1.0, int_min}, {1.0e300, int_min},
        {double_inf, int_min}, {-double_inf, int_min}, {double_nan, int_min},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_idint, c.expected, c.arg);
}

TEST(Conversions, ComplexOperandUsesRealPartOnly)
{
    QB_EXPECT_BOTH(qb_int_cx, -3, complex_struct{-3.7f, real_nan});
    QB_EXPECT_BOTH(qb_int_cx, int_min, complex_struct{1.0e10f, 0.0f});
    QB_EXPECT_BOTH(qb_real_cx, 2.5f, complex_struct{2.5f, 7.0f});
    QB_EXPECT_BOTH(qb_real_cx, -0.0f, complex_struct{-0.0f, real_inf});
    QB_EXPECT_BOTH(qb_dble_cx, -0.0, complex_struct{-0.0f, 1.0f});
    QB_EXPECT_BOTH(qb_dble_cx, static_cast<double>(0.1f), complex_struct{0.1f, real_nan});
}

TEST(Conversions, Unchanged)
{
    for (int arg : {int_min, -1, 0, int_max})
        QB_EXPECT_BOTH(qb_int_i, arg, arg);
    for (std::uint32_t b : {0x80000000u, 0x00000000u, 0x7F800000u, 0xFF800000u, 0x7FC12345u,
                            0xFFC00001u, 0x00000001u, 0x3DCCCCCDu})
        QB_EXPECT_BOTH(qb_real_r, real_bits(b), real_bits(b));
    for (std::uint64_t b : {0x8000000000000000ull, 0x7FF0000000000000ull, 0xFFF0000000000000ull,
                            0x7FF8000000054321ull, 0x0000000000000001ull})
        QB_EXPECT_BOTH(qb_dble_d, double_bits(b), double_bits(b));
}

TEST(Conversions, IntegerToReal)
{
    struct Case { int arg; float expected; };
    const Case cases[] = {
        {7, 7.0f}, {-7, -7.0f}, {0, 0.0f},
        {(1 << 24) + 1, 0x1p24f},             // ties to even
        {(1 << 24) + 3, 0x1p24f + 4.0f},
        {int_min, -two_31f}, {int_max, two_31f},
    };
    for (const Case &c : cases) {
        QB_EXPECT_BOTH(qb_real_i, c.expected, c.arg);
        QB_EXPECT_BOTH(qb_float, c.expected, c.arg);
    }
}

TEST(Conversions, DoubleToReal)
{
    struct Case { double arg; Expected<float> expected; };
    const Case cases[] = {
        {0.1, 0.1f}, {1.0e40, real_inf}, {-1.0e40, -real_inf},
        {-1.0e-50, -0.0f},
        {0x1.fffffe8p127, real_bits(0x7F7FFFFFu)},   // just below the overflow threshold
        {0x1.ffffffp127, real_inf},                  // (2 - 2^-24) * 2^127 rounds up
        {0x1p-150, 0.0f},                            // half the smallest subnormal: to even, zero
        {0x1.0000000000001p-150, real_bits(0x00000001u)},
        {0x1.8p-140, real_bits(0x00000300u)},        // a subnormal result, exact
        {double_inf, real_inf}, {-double_inf, -real_inf},
        {double_nan, computed_nan(real_nan)},
    };
    for (const Case &c : cases)
        QB_EXPECT_BOTH(qb_sngl, c.expected, c.arg);
}

TEST(Conversions, WideningIsExact)
{
    QB_EXPECT_BOTH(qb_dble_i, -two_31, int_min);
    QB_EXPECT_BOTH(qb_dble_i, 2147483647.0, int_max);
    // The REAL nearest 0.1 widened keeps its own value, above 0.1 by about 1.5e-9.
    QB_EXPECT_BOTH(qb_dble_r, double_bits(0x3FB99999A0000000u), 0.1f);
    QB_EXPECT_BOTH(qb_dble_r, -0.0, -0.0f);
    QB_EXPECT_BOTH(qb_dble_r, 0x1p-149, real_bits(0x00000001u));
    QB_EXPECT_BOTH(qb_dble_r, -double_inf, -real_inf);
}

// Truncation ignores the rounding mode and leaves it as it was; the
// conversions to REAL round in the mode in force.
TEST(Conversions, RoundingModes)
{
    QB_REQUIRE_DIRECTED_ROUNDING();
    struct Mode { int mode; const char *name; };
    const Mode modes[] = {QB_ROUNDING_MODES};
    const volatile double tenth = 0.1;
    const volatile int big = (1 << 24) + 1;
    for (const Mode &m : modes) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(0, std::fesetround(m.mode));
        QB_EXPECT_BOTH(qb_int_r, 2, 2.1f);
        QB_EXPECT_BOTH(qb_int_r, -2, -2.9f);
        QB_EXPECT_BOTH(qb_idint, 2, 2.999);
        QB_EXPECT_BOTH(qb_idint, -2, -2.001);
        QB_EXPECT_BOTH(qb_int_cx, -2, complex_struct{-2.5f, 0.0f});
        EXPECT_EQ(m.mode, std::fegetround());

        // The expected values are the C conversions, made here in the same mode.
        const volatile float tenth_here = static_cast<float>(tenth);
        const volatile float big_here = static_cast<float>(big);
        QB_EXPECT_BOTH(qb_sngl, tenth_here, tenth);
        QB_EXPECT_BOTH(qb_float, big_here, big);
        QB_EXPECT_BOTH(qb_cmplx_d, (complex_struct{tenth_here, 0.0f}), tenth);
        EXPECT_EQ(m.mode, std::fegetround());
    }
    std::fesetround(FE_TONEAREST);
#if QB_DIRECTED_MODES
    // The modes do round differently, so the cases above did test something.
    // Each conversion is stored before the mode changes: GCC for 32-bit ARM
    // moves both past the next fesetround otherwise, -frounding-math
    // notwithstanding.
    std::fesetround(FE_UPWARD);
    const volatile float up = static_cast<float>(big);
    std::fesetround(FE_DOWNWARD);
    const volatile float down = static_cast<float>(big);
    std::fesetround(FE_TONEAREST);
    EXPECT_FALSE(same(up, down));
#endif
}

TEST(ComplexValues, Construction)
{
    QB_EXPECT_BOTH(qb_cmplx_i, (complex_struct{7.0f, 0.0f}), 7);
    QB_EXPECT_BOTH(qb_cmplx_i, (complex_struct{-two_31f, 0.0f}), int_min);
    QB_EXPECT_BOTH(qb_cmplx_i, (complex_struct{0x1p24f, 0.0f}), (1 << 24) + 1);
    QB_EXPECT_BOTH(qb_cmplx_i_i, (complex_struct{0x1p24f, -3.0f}), (1 << 24) + 1, -3);
    QB_EXPECT_BOTH(qb_cmplx_r, (complex_struct{-2.5f, 0.0f}), -2.5f);
    QB_EXPECT_BOTH(qb_cmplx_r, (complex_struct{-0.0f, 0.0f}), -0.0f);
    QB_EXPECT_BOTH(qb_cmplx_r, (complex_struct{real_nan, 0.0f}), real_nan);
    QB_EXPECT_BOTH(qb_cmplx_r_r, (complex_struct{1.5f, -0.0f}), 1.5f, -0.0f);
    QB_EXPECT_BOTH(qb_cmplx_r_r, (complex_struct{-real_nan, real_inf}), -real_nan, real_inf);
    QB_EXPECT_BOTH(qb_cmplx_d, (complex_struct{real_inf, 0.0f}), 1.0e40);
    QB_EXPECT_BOTH(qb_cmplx_d, (complex_struct{-0.0f, 0.0f}), -1.0e-50);
    QB_EXPECT_BOTH(qb_cmplx_d, (complex_struct{0.1f, 0.0f}), 0.1);
    QB_EXPECT_BOTH(qb_cmplx_d_d, computed_nan(complex_struct{0.1f, real_nan}), 0.1, double_nan);
    QB_EXPECT_BOTH(qb_cmplx_d_d, (complex_struct{-real_inf, real_inf}), -1.0e40, 1.0e40);
    // Each part is rounded once, directly: 1 + 2^-24 + 2^-50 rounds up to
    // 1 + 2^-23, where a rounding through 1 + 2^-24 would tie to 1.
    QB_EXPECT_BOTH(qb_cmplx_d_d, (complex_struct{1.0f + 0x1p-23f, 0x1p-149f}),
                   1.0 + 0x1p-24 + 0x1p-50, 0x1p-149);
}

TEST(ComplexValues, CopyAimagConjg)
{
    const complex_struct nan_parts{real_bits(0x7FC00001u), real_bits(0xFFC00002u)};
    QB_EXPECT_BOTH(qb_cmplx_cx, nan_parts, nan_parts);
    QB_EXPECT_BOTH(qb_cmplx_cx, (complex_struct{-0.0f, -real_inf}), (complex_struct{-0.0f, -real_inf}));

    QB_EXPECT_BOTH(qb_aimag, -0.0f, (complex_struct{3.0f, -0.0f}));
    QB_EXPECT_BOTH(qb_aimag, 2.0f, (complex_struct{real_nan, 2.0f}));
    QB_EXPECT_BOTH(qb_aimag, real_bits(0xFFC00002u), nan_parts);

    struct Case { complex_struct arg, expected; };
    const Case cases[] = {
        {{1.0f, 2.0f}, {1.0f, -2.0f}},
        {{1.0f, 0.0f}, {1.0f, -0.0f}},
        {{1.0f, -0.0f}, {1.0f, 0.0f}},
        {{-real_inf, real_inf}, {-real_inf, -real_inf}},
        {nan_parts, {real_bits(0x7FC00001u), real_bits(0x7FC00002u)}},   // the sign bit alone flips
    };
    for (const Case &c : cases) {
        QB_EXPECT_BOTH(qb_conjg, c.expected, c.arg);
        QB_EXPECT_BOTH(qb_conjg, c.arg, qb_conjg(c.arg));      // twice gives the operand back
    }
}

// A COMPLEX datum is two adjacent REALs, real part first: the address of an
// array element can be passed to a by-reference form.
TEST(ComplexValues, ArrayElementByAddress)
{
    static_assert(sizeof(complex_struct) == 2 * sizeof(float));
    static_assert(offsetof(complex_struct, _r) == 0);
    static_assert(offsetof(complex_struct, _i) == sizeof(float));
    const complex_struct array[3] = {{1.0f, 2.0f}, {3.0f, -4.5f}, {5.0f, 6.0f}};
    EXPECT_TRUE(same(-4.5f, qb_aimag_cbr(&array[1])));
    EXPECT_TRUE(same(3.0f, qb_real_cx_cbr(&array[1])));
    EXPECT_TRUE(same(complex_struct{3.0f, 4.5f}, qb_conjg_cbr(&array[1])));
}

TEST(CharacterCodes, Ichar)
{
    struct Case { unsigned char byte; int expected; };
    const Case cases[] = {
        {'A', 65}, {' ', 32}, {'0', 48}, {'a', 97},
        {0x00, 0}, {0x7F, 127}, {0x80, -128}, {0xC8, -56}, {0xE9, -23}, {0xFF, -1},
    };
    for (const Case &c : cases) {
        const char byte = static_cast<char>(c.byte);
        EXPECT_EQ(c.expected, qb_ichar(&byte, 1)) << "byte " << int(c.byte);
        EXPECT_EQ(c.expected, qb_ichar_cbr(&byte, 1)) << "byte " << int(c.byte);
    }
}

TEST(CharacterCodes, CharWritesOneByte)
{
    struct Case { int code; unsigned char expected; };
    const Case cases[] = {
        {65, 'A'}, {321, 'A'}, {-191, 'A'}, {255, 0xFF}, {-1, 0xFF}, {256, 0x00},
        {200, 0xC8}, {int_min, 0x00}, {int_max, 0xFF},
    };
    for (const Case &c : cases) {
        char storage[3] = {'x', 'y', 'z'};
        qb_char(&storage[1], 1, c.code);
        EXPECT_EQ(c.expected, static_cast<unsigned char>(storage[1])) << "code " << c.code;
        EXPECT_EQ('x', storage[0]);
        EXPECT_EQ('z', storage[2]);

        char by_reference[3] = {'x', 'y', 'z'};
        const int code = c.code;
        qb_char_cbr(&by_reference[1], 1, &code);
        EXPECT_EQ(0, std::memcmp(storage, by_reference, 3)) << "code " << c.code;
        EXPECT_EQ(c.code, code);
    }
}

TEST(CharacterCodes, RoundTrips)
{
    for (int code = -128; code <= 255; ++code) {
        char c = 0;
        qb_char(&c, 1, code);
        const int expected = code >= 128 ? code - 256 : code;
        EXPECT_EQ(expected, qb_ichar(&c, 1));
    }
}

#ifndef __wasi__
// A page that faults on any access: an entry point whose precondition fails
// must stop with its diagnostic before it touches a character, so a base or
// result address here would crash with SIGSEGV instead.
const char *inaccessible_page()
{
    static char *page = [] {
        const long size = sysconf(_SC_PAGESIZE);
        void *p = mmap(nullptr, static_cast<std::size_t>(size), PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<char *>(p);
    }();
    return page;
}

TEST(CharacterCodesDeathTest, WrongLengthStopsWithDiagnostic)
{
    // The threadsafe style runs the test program afresh for each case; the
    // kernel cannot start a cross build's program without the emulator that
    // runs this one (QB_EMULATOR), so there the child is only forked, which
    // is as sound here: the test has started no thread.
    const char *emulator = std::getenv("QB_EMULATOR");
    GTEST_FLAG_SET(death_test_style, emulator && *emulator ? "fast" : "threadsafe");
    char *nowhere = const_cast<char *>(inaccessible_page());
    ASSERT_NE(nullptr, nowhere);
    const int code = 65;
    for (int length : {0, 2, -1, int_min, int_max}) {
        SCOPED_TRACE(length);
        EXPECT_EXIT(qb_ichar(nowhere, length), testing::KilledBySignal(SIGABRT),
                    "^qb_ichar: precondition failed: length == 1\n");
        EXPECT_EXIT(qb_ichar_cbr(nowhere, length), testing::KilledBySignal(SIGABRT),
                    "^qb_ichar_cbr: precondition failed: length == 1\n");
        EXPECT_EXIT(qb_char(nowhere, length, 65), testing::KilledBySignal(SIGABRT),
                    "^qb_char: precondition failed: result_length == 1\n");
        EXPECT_EXIT(qb_char_cbr(nowhere, length, &code), testing::KilledBySignal(SIGABRT),
                    "^qb_char_cbr: precondition failed: result_length == 1\n");
    }
}
#endif

} // namespace
