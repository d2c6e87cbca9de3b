// SPDX-License-Identifier: MIT
// Every REAL operand through the REAL elementary functions, both forms,
// against the routine the build calls itself (the system's, or the library's
// own: build_routines.h): the operand widened to double precision, the
// double-precision routine called, the result rounded to REAL once. The
// routine's accuracy is not at issue here, only that the entry points wrap it
// exactly so: no single-precision variant, no second rounding, no change of
// the operand on the way in or of a NaN, infinity or signed zero on the way
// out.

#include <cstdint>
#include <string>

#include "exhaustive.h"
#include "harness.h"
#include "real_functions.h"

namespace {

using namespace qbtest;

class Exhaustive : public ::testing::TestWithParam<RealFunction> {};

TEST_P(Exhaustive, AgainstTheRoutine)
{
    const RealFunction &f = GetParam();
    for (const RoundingMode &mode : elementary_modes()) {
        every_real(mode, [&](std::uint32_t b, Mismatches &mismatches) {
            const float arg = real_bits(b);
            const float expected = static_cast<float>(f.routine(static_cast<double>(arg)));
            float in_memory = arg;
            const float value = f.by_value(arg);
            const float reference = f.by_reference(&in_memory);
            if (!same(value, expected) || !same(reference, expected) || bits(in_memory) != b)
                mismatches.add([&] {
                    return std::string(f.name) + "(" + show(arg) + ") gave " + show(value) +
                           ", _cbr " + show(reference) + ", expected " + show(expected) +
                           (bits(in_memory) != b ? "; _cbr wrote its operand" : "");
                });
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealFunctions, Exhaustive, ::testing::ValuesIn(real_functions),
    [](const ::testing::TestParamInfo<RealFunction> &info) { return std::string(info.param.name); });

} // namespace
