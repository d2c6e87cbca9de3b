// SPDX-License-Identifier: MIT
// Every REAL operand, widened to double precision, through the floor, ceil
// and sqrt that quelbin_rules.h computes in a constant expression, against
// the system's routines. Constant expressions round to nearest, so this runs
// in that mode alone.

#include <cstdint>
#include <string>

#include "cxx/routines.h"
#include "exhaustive.h"

namespace {

TEST(Exhaustive, ConstantRoutines)
{
    qbtest::every_real(qbtest::rounding_modes[0], [](std::uint32_t b, qbtest::Mismatches &mismatches) {
        const std::string difference = qbroutines::differs(std::bit_cast<float>(b));
        if (!difference.empty())
            mismatches.add([&] { return difference; });
    });
}

} // namespace
