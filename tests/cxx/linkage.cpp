// SPDX-License-Identifier: MIT
// Each program file has its own copy of quelbin.hpp's functions, compiled
// with its own options. Were they inline functions of the program, the linker
// would keep one file's copy for all: a file compiled without -frounding-math
// (linkage_other.cpp) adds -0 to the product that is DPROD's result, and its
// copy, called from a file that rounds downward, would give DPROD(0., 1.) as
// -0. Distinct functions have distinct addresses.
#include "harness.h"
#include "linkage.h"

namespace {

using qbtest::bits;

TEST(CxxLinkage, EachFileHasItsOwnCopy)
{
    const qblinkage::Copies here = {&quelbin::dprod, &quelbin::amod, &quelbin::power_r_i};
    EXPECT_NE(qblinkage::other_file.dprod, here.dprod);
    EXPECT_NE(qblinkage::other_file.amod, here.amod);
    EXPECT_NE(qblinkage::other_file.power_r_i, here.power_r_i);
    EXPECT_EQ(bits(qb_dprod(3.0f, 0.5f)), bits(qblinkage::other_dprod(3.0f, 0.5f)));
}

} // namespace
