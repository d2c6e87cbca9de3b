// SPDX-License-Identifier: MIT
// Cases that the exhaustive runs, the fuzz targets and the compiler and flag
// matrix found, kept as ordinary tests.

#include <cfenv>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "harness.h"

namespace {

using namespace qbtest;

// A REAL of magnitude 2^23 or more is whole, so ANINT gives it back in every
// rounding mode. Its sum with one half is not exact in double precision from
// 2^52 on: rounded upward (or downward, for a negative operand) it is the next
// double, whose floor rounds up to the next REAL (and FLT_MAX to infinity).
TEST(FoundCases, AnintOfWholeRealInDirectedModes)
{
#if !QB_DIRECTED_MODES
    GTEST_SKIP() << "the target rounds to nearest only";
#else
    if (!directed_rounding_works())
        GTEST_SKIP() << no_directed_rounding;
    const float whole[] = {0x1p23f, 0x1p52f, 0x1p60f, 0x1.fffffep127f, 0x1.800002p100f};
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        SCOPED_TRACE(mode);
        for (float x : whole) {
            ASSERT_EQ(0, std::fesetround(mode));
            QB_EXPECT_BOTH(qb_anint, x, x);
            QB_EXPECT_BOTH(qb_anint, -x, -x);
            std::fesetround(FE_TONEAREST);
        }
    }
#endif
}

// A packager's -Ofast or -ffast-math on the link line would add the start-up
// file that sets flush-to-zero and denormals-are-zero for the whole process;
// the build keeps it out, so subnormal operands and results stay themselves.
// (The control bits are read where the processor has them in a known place;
// on every processor a subnormal product in this process must stay subnormal.)
TEST(FoundCases, NoFlushToZeroAtStartUp)
{
#if defined(__SSE__)
    const unsigned flush_to_zero = 0x8000u, denormals_are_zero = 0x0040u;
    EXPECT_EQ(0u, _mm_getcsr() & (flush_to_zero | denormals_are_zero));
#elif defined(__aarch64__)
    const unsigned long long flush_to_zero = 1ull << 24;
    unsigned long long control = 0;
    __asm__ volatile("mrs %0, fpcr" : "=r"(control));
    EXPECT_EQ(0u, control & flush_to_zero);
#endif
    volatile float smallest = 0x1p-149f, one = 1.0f;
    EXPECT_EQ(0x00000001u, bits(smallest * one));
    QB_EXPECT_BOTH(qb_sngl, real_bits(0x00000001u), 0x1p-149);
    QB_EXPECT_BOTH(qb_dble_r, 0x1p-149, real_bits(0x00000001u));
}

} // namespace
