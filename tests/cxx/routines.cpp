// SPDX-License-Identifier: MIT
// The exact floor, ceil and sqrt of constant expressions against the system's
// routines, on a sample of operands; tests/exhaustive_constant.cpp takes every
// REAL. The square root of m * 2^e depends on the significand m and on
// whether e is odd, so the REALs from 1 to 4 show every significand of a REAL
// in both cases.

#include <gtest/gtest.h>

#include "routines.h"

namespace {

using qbroutines::differs;

TEST(ConstantRoutines, Reals)
{
    int failures = 0;
    auto check = [&](std::uint32_t b) {
        const std::string difference = differs(std::bit_cast<float>(b));
        if (!difference.empty() && failures++ < 8)
            ADD_FAILURE() << difference;
    };
    // Every sixteenth REAL from 1 to 4, and its negative.
    for (std::uint32_t b = 0x3F800000u; b < 0x40800000u; b += 16) {
        check(b);
        check(b | 0x80000000u);
    }
    // Every exponent, zeros, subnormals, infinities and NaNs: a stride through
    // all the patterns.
    for (std::uint64_t b = 0; b < (std::uint64_t{1} << 32); b += 8191)
        check(static_cast<std::uint32_t>(b));
    EXPECT_EQ(0, failures);
}

TEST(ConstantRoutines, Doubles)
{
    int failures = 0;
    auto check = [&](double x) {
        const std::string difference = differs(x);
        if (!difference.empty() && failures++ < 8)
            ADD_FAILURE() << difference;
    };
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int k = 0; k < (1 << 18); ++k) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        check(std::bit_cast<double>(state));
        // Next to a whole number, where floor and ceil turn.
        check(std::nextafter(static_cast<double>(static_cast<std::int64_t>(state >> 12) >> (k % 50)),
                             (k & 1) != 0 ? 0x1p1023 : -0x1p1023));
    }
    for (double x : {0.0, -0.0, 0x1p52, -0x1p52, 0x1p52 - 0.5, -0x1p52 + 0.5, 0x1p-1074,
                     0x1.fffffffffffffp1023, -0.5, 0.5, -1.0, 0x1.fffffffffffffp-1,
                     std::bit_cast<double>(0x7FF0000000000000u), std::bit_cast<double>(0xFFF0000000000000u),
                     std::bit_cast<double>(0x7FF8000000000000u)})
        check(x);
    EXPECT_EQ(0, failures);
}

} // namespace
