// Every REAL operand through the REAL elementary functions, both forms,
// against the system routine itself: the operand widened to double precision,
// the double-precision routine called, the result rounded to REAL once. The
// routine's accuracy is not at issue here, only that the entry points wrap it
// exactly so: no single-precision variant, no second rounding, no change of
// the operand on the way in or of a NaN, infinity or signed zero on the way
// out.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "exhaustive.h"
#include "harness.h"

namespace {

using namespace qbtest;

struct Function {
    const char *name;
    float (*by_value)(float);
    float (*by_reference)(const float *);
    double (*routine)(double);
};

void against_routine(const Function &f)
{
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

#define QB_ROUTINE(name, routine)                                                   \
    Function{#name, name, name##_cbr, [](double x) { return std::routine(x); }}

TEST(Exhaustive, Sqrt) { against_routine(QB_ROUTINE(qb_sqrt, sqrt)); }
TEST(Exhaustive, Exp) { against_routine(QB_ROUTINE(qb_exp, exp)); }
TEST(Exhaustive, Alog) { against_routine(QB_ROUTINE(qb_alog, log)); }
TEST(Exhaustive, Alog10) { against_routine(QB_ROUTINE(qb_alog10, log10)); }
TEST(Exhaustive, Sin) { against_routine(QB_ROUTINE(qb_sin, sin)); }
TEST(Exhaustive, Cos) { against_routine(QB_ROUTINE(qb_cos, cos)); }
TEST(Exhaustive, Tan) { against_routine(QB_ROUTINE(qb_tan, tan)); }
TEST(Exhaustive, Asin) { against_routine(QB_ROUTINE(qb_asin, asin)); }
TEST(Exhaustive, Acos) { against_routine(QB_ROUTINE(qb_acos, acos)); }
TEST(Exhaustive, Atan) { against_routine(QB_ROUTINE(qb_atan, atan)); }
TEST(Exhaustive, Sinh) { against_routine(QB_ROUTINE(qb_sinh, sinh)); }
TEST(Exhaustive, Cosh) { against_routine(QB_ROUTINE(qb_cosh, cosh)); }
TEST(Exhaustive, Tanh) { against_routine(QB_ROUTINE(qb_tanh, tanh)); }

} // namespace
