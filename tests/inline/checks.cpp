// SPDX-License-Identifier: MIT
// What the inline forms leave as it was: the name of an entry point, taken
// without a call, is the exported function; the header offers the forms
// exactly under the options where it promises the exported bits; and a form
// expanded into the caller's arithmetic gives what the exported call gives
// there (contexts.h).

#include <dlfcn.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../fenv_probe.h"
#include "context_check.h"
#include "forms.h"

namespace {

TEST(InlineForms, AddressIsTheExportedFunction)
{
    for (int k = 0; k < inline_form_address_count; ++k) {
        const inline_form_address &entry = inline_form_addresses[k];
        void *exported = dlsym(RTLD_DEFAULT, entry.name);
        ASSERT_NE(nullptr, exported) << entry.name;
        inline_form_function expected;
        std::memcpy(&expected, &exported, sizeof expected);
        EXPECT_EQ(expected, entry.address) << entry.name;
    }
    // Taken here, where the header's macros are not defined, too.
    EXPECT_EQ(reinterpret_cast<inline_form_function>(&qb_sign), inline_form_addresses[0].address);
}

// The elementary functions and the powers built on pow have inline forms
// wherever the others do, but where the library has elementary routines of
// its own (quelbin_config.h): there each is the exported call.
TEST(InlineForms, ElementaryFormsFollowTheBuild)
{
    const bool elementary_inline = inline_forms_active != 0 && !QUELBIN_MATH_CORRECTLY_ROUNDED;
    EXPECT_EQ(elementary_inline ? inline_elementary_form_sample : 0, inline_elementary_forms);
    EXPECT_EQ(inline_forms_active != 0 ? inline_kept_form_sample : 0, inline_kept_forms);
}

#ifdef QB_EXPECTED_INLINE_FORMS
TEST(InlineForms, OfferedExactlyWhereExact)
{
    EXPECT_EQ(QB_EXPECTED_INLINE_FORMS, inline_forms_active);
}
#endif

// Operands for the caller contexts: values the rules decide on, values of
// every magnitude, and values near one, so that powers stay in range and the
// last product of each is a rounded one.
std::uint64_t next_bits()
{
    static std::uint64_t state = 0x9E3779B97F4A7C15u;
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state;
}

const std::uint32_t real_specials[] = {
    0x7FA00001u, 0xFFC00123u, 0x00000001u, 0x80400000u, 0x00000000u, 0x80000000u,
    0x7F800000u, 0xFF800000u, 0x3F000000u, 0xBF000000u, 0x4B000000u, 0xCAFFFFFFu,
    0x7F7FFFFFu, 0x3DCCCCCDu, 0x3F800000u, 0xBF800000u,
};
const std::uint64_t double_specials[] = {
    0x7FF4000000000001u, 0xFFF8000000000123u, 0x0000000000000001u, 0x8008000000000000u,
    0x0000000000000000u, 0x8000000000000000u, 0x7FF0000000000000u, 0xFFF0000000000000u,
    0x3FE0000000000000u, 0xBFE0000000000000u, 0x4330000000000001u, 0xC32FFFFFFFFFFFFFu,
    0x7FEFFFFFFFFFFFFFu, 0x3FB999999999999Au, 0x3FF0000000000000u, 0xBFF0000000000000u,
};
const int integer_specials[] = {0, 1, -1, 2, 3, 5, 7, 13, -2, -3, 31, 2147483647, -2147483647 - 1};

template <class T, std::size_t N>
T special(const T (&list)[N], std::uint64_t bits)
{
    return list[bits % N];
}

double near_one(std::uint64_t bits)
{
    const double magnitude = 0.5 + static_cast<double>(bits >> 11) * 0x1p-53 * 1.5;
    return (bits & 1) != 0 ? -magnitude : magnitude;
}

float real_operand(int k)
{
    const std::uint64_t bits = next_bits();
    switch (k % 4) {
    case 0: return std::bit_cast<float>(special(real_specials, bits >> 32));
    case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
    default: return static_cast<float>(near_one(bits));
    }
}

double double_operand(int k)
{
    const std::uint64_t bits = next_bits();
    switch (k % 4) {
    case 0: return std::bit_cast<double>(special(double_specials, bits >> 32));
    case 1: return std::bit_cast<double>(bits);
    default: return near_one(bits);
    }
}

int integer_operand(int k)
{
    const std::uint64_t bits = next_bits();
    if (k % 3 == 0)
        return special(integer_specials, bits >> 32);
    return static_cast<int>((bits >> 32) % 41) - 20;
}

TEST(InlineForms, CallerContextsGiveTheExportedBits)
{
    auto operands = std::make_unique<inline_context_operands>();
    auto inline_results = std::make_unique<inline_context_results>();
    auto exported_results = std::make_unique<inline_context_results>();
    inline_context_operands &o = *operands;
    for (int at = 0; at < 2; ++at)
        for (int k = 0; k < INLINE_CONTEXT_ELEMENTS; ++k) {
            o.i[at][k] = integer_operand(k);
            o.r[at][k] = real_operand(k);
            o.d[at][k] = double_operand(k);
            o.c[at][k] = {real_operand(k + at), real_operand(k + 1)};
        }
    // The directed modes where the forms are compiled to honour them and the
    // arithmetic follows them.
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    const int mode_count = inline_forms_rounding_math && qbtest::directed_rounding_works() ? 4 : 1;
    for (int m = 0; m < mode_count; ++m) {
        ASSERT_EQ(0, std::fesetround(modes[m]));
        for (int e = 0; e < inline_context_count; ++e) {
            std::string first;
            const int found = qbcontext::context_differences(
                inline_contexts[e], INLINE_CONTEXT_ELEMENTS, o, *inline_results, *exported_results,
                first);
            EXPECT_EQ(0, found) << "rounding mode " << m << ", first: " << first;
        }
    }
    std::fesetround(FE_TONEAREST);
}

TEST(InlineForms, ConstantOperandsGiveTheExportedBits)
{
    const inline_constant_cases &cases = inline_constants_table;
    ASSERT_LE(cases.count, INLINE_CONSTANT_CASES);
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    const int mode_count = inline_forms_rounding_math && qbtest::directed_rounding_works() ? 4 : 1;
    for (int m = 0; m < mode_count; ++m) {
        float inline_r[INLINE_CONSTANT_CASES], exported_r[INLINE_CONSTANT_CASES];
        double inline_d[INLINE_CONSTANT_CASES], exported_d[INLINE_CONSTANT_CASES];
        ASSERT_EQ(0, std::fesetround(modes[m]));
        cases.inline_form(inline_r, inline_d);
        cases.exported(exported_r, exported_d);
        std::fesetround(FE_TONEAREST);
        for (int k = 0, k_r = 0, k_d = 0; k < cases.count; ++k) {
            if (cases.types[k] == 'r') {
                EXPECT_EQ(qbcontext::show_bits(exported_r[k_r]),
                          qbcontext::show_bits(inline_r[k_r]))
                    << cases.names[k] << ", rounding mode " << m;
                ++k_r;
            } else {
                EXPECT_EQ(qbcontext::show_bits(exported_d[k_d]),
                          qbcontext::show_bits(inline_d[k_d]))
                    << cases.names[k] << ", rounding mode " << m;
                ++k_d;
            }
        }
    }
}

} // namespace
