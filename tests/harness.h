// SPDX-License-Identifier: MIT
// harness.h: compare results by bit pattern and run each case through both
// forms of an entry point.
#ifndef QUELBIN_TESTS_HARNESS_H
#define QUELBIN_TESTS_HARNESS_H

#include <bit>
#include <cfenv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "fenv_probe.h"
#include "quelbin.h"

// Built once more for the inline forms, the tables call, under every entry
// point's name, its inline_form_ twin (inline/forms.h), compiled with a
// program's options and with QUELBIN_INLINE.
#ifdef QB_TEST_INLINE_FORMS
#include "inline/forms.h"
#include "inline_redirect.h"
#endif

// The rounding modes of the target, round-to-nearest first, as {mode, name}
// rows. WebAssembly (WASI) rounds to nearest only and keeps no exception
// flags: its <cfenv> defines FE_TONEAREST alone. There the tests of the modes
// run in that one, and the checks of a flag are compiled only where the flag
// is defined.
#if defined(FE_UPWARD) && defined(FE_DOWNWARD) && defined(FE_TOWARDZERO)
#define QB_DIRECTED_MODES 1
#define QB_ROUNDING_MODES                                                             \
    {FE_TONEAREST, "to nearest"}, {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"},   \
        {FE_TOWARDZERO, "toward zero"}
#else
#define QB_DIRECTED_MODES 0
#define QB_ROUNDING_MODES {FE_TONEAREST, "to nearest"}
#endif

namespace qbtest {

inline std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline float real_bits(std::uint32_t b) { return std::bit_cast<float>(b); }
inline double double_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

// Values that a table cannot spell as literals.
inline const float real_nan = real_bits(0x7FC00000u);
inline const float real_inf = real_bits(0x7F800000u);
inline const double double_nan = double_bits(0x7FF8000000000000u);
inline const double double_inf = double_bits(0x7FF0000000000000u);

// Equal bit for bit: +0.0 differs from -0.0, and NaNs compare by sign and
// payload.
inline bool same(int a, int b) { return a == b; }
inline bool same(float a, float b) { return bits(a) == bits(b); }
inline bool same(double a, double b) { return bits(a) == bits(b); }
inline bool same(const complex_struct &a, const complex_struct &b)
{
    return same(a._r, b._r) && same(a._i, b._i);
}

// An expected result. Most are exact: the bits of `value`, sign and NaN
// payload included, on every processor. Where a rule computes a NaN rather
// than passing an operand on (a product or quotient of a NaN, a conversion,
// floor, an invalid operation), the processor chooses its sign and payload: x86
// keeps the first NaN operand's payload and makes the NaN of an invalid
// operation negative; RISC-V gives its one positive canonical NaN; others
// differ again. Such a row spells its expectation computed_nan(the x86 bits):
// exact on x86, any NaN elsewhere, part by part for a COMPLEX result.
template <class T>
struct Expected {
    T value;
    bool computed = false;
    Expected(T exact) : value(exact) {}
};

template <class T>
Expected<T> computed_nan(T x86_value)
{
    Expected<T> expected(x86_value);
    expected.computed = true;
    return expected;
}

#if defined(__x86_64__) || defined(__i386__)
inline constexpr bool nan_bits_known = true;
#else
inline constexpr bool nan_bits_known = false;
#endif

inline std::string show(int x) { return std::to_string(x); }
inline std::string show(float x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g [0x%08" PRIX32 "]", static_cast<double>(x), bits(x));
    return text;
}
inline std::string show(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g [0x%016" PRIX64 "]", x, bits(x));
    return text;
}
inline std::string show(const complex_struct &x)
{
    // (Appended piece by piece: GCC 12 warns falsely about the inlined
    // concatenation of temporaries.)
    std::string text = "(";
    text.append(show(x._r)).append(", ").append(show(x._i)).append(")");
    return text;
}
template <class T>
std::string show(const Expected<T> &x)
{
    std::string text = show(x.value);
    if (x.computed && !nan_bits_known)
        text.append(" (any NaN for a NaN)");
    return text;
}

inline bool matches_part(int result, int expected, bool) { return result == expected; }
template <class F>
bool matches_part(F result, F expected, bool computed)
{
    if (computed && !nan_bits_known && expected != expected)
        return result != result;
    return same(result, expected);
}
template <class T>
bool matches(const T &result, const Expected<T> &expected)
{
    if constexpr (std::is_same_v<T, complex_struct>)
        return matches_part(result._r, expected.value._r, expected.computed)
               && matches_part(result._i, expected.value._i, expected.computed);
    else
        return matches_part(result, expected.value, expected.computed);
}

// The REAL of a DOUBLE PRECISION table value, for tables that hold both types'
// cases as doubles: a NaN keeps its sign and the leading bits of its payload,
// as x86's conversion gives them, whatever this processor's conversion does
// with a NaN, so that a REAL operand or an expected REAL NaN has the same bits
// everywhere.
inline float real_of(double x)
{
    if (x == x)
        return static_cast<float>(x);
    const std::uint64_t b = bits(x);
    return real_bits(static_cast<std::uint32_t>(b >> 63 << 31) | 0x7FC00000u
                     | static_cast<std::uint32_t>((b >> 29) & 0x3FFFFFu));
}

inline Expected<float> real_of(const Expected<double> &x)
{
    Expected<float> narrowed(real_of(x.value));
    narrowed.computed = x.computed;
    return narrowed;
}

template <class... A>
std::string show_operands(const A &...operands)
{
    std::string text;
    ((text += (text.empty() ? "" : ", ") + show(operands)), ...);
    return text;
}

// Runs one case through an entry point and its by-reference twin. Checks that
// both give `expected` bit for bit, that the by-reference form leaves its
// operands as they were, and, for two operands of one type, that the same
// address may stand for both. The operands live in memory the compiler cannot
// see through, so nothing is folded at compile time.
template <class R, class... A>
void expect_both(const char *name, R (*by_value)(A...), R (*by_reference)(const A *...),
                 std::type_identity_t<Expected<R>> expected, std::type_identity_t<A>... operands)
{
    std::tuple<A...> stored{operands...};
    const auto before = stored;
    const std::string where = std::string(name) + "(" + show_operands(operands...) + ")";

    R value = std::apply(by_value, stored);
    EXPECT_TRUE(matches(value, expected))
        << where << " gave " << show(value) << ", expected " << show(expected);

    R reference = std::apply([&](A &...in_memory) { return by_reference(&in_memory...); }, stored);
    EXPECT_TRUE(matches(reference, expected))
        << where << "_cbr gave " << show(reference) << ", expected " << show(expected);
    EXPECT_EQ(0, std::memcmp(&before, &stored, sizeof stored)) << where << "_cbr wrote an operand";

    if constexpr (sizeof...(A) == 2) {
        using A1 = std::tuple_element_t<0, std::tuple<A...>>;
        using A2 = std::tuple_element_t<1, std::tuple<A...>>;
        if constexpr (std::is_same_v<A1, A2>) {
            A1 one = std::get<0>(stored);
            const A1 copy = one;
            R twice = by_reference(&one, &one);
            R expected_twice = by_value(copy, copy);
            EXPECT_TRUE(same(twice, expected_twice))
                << name << "_cbr with one address for both operands gave " << show(twice)
                << ", the by-value form " << show(expected_twice);
            EXPECT_EQ(0, std::memcmp(&copy, &one, sizeof one));
        }
    }
}

} // namespace qbtest

// QB_EXPECT_BOTH(qb_amod, expected, arg1, arg2): the case through qb_amod and
// qb_amod_cbr.
// A directed rounding mode is part of the exported functions' contract, and of
// the inline forms' only where the program is compiled with -frounding-math
// (as one that changes the mode must be); and it is checked only where the
// processor's arithmetic follows the mode (fenv_probe.h).
namespace qbtest {
inline bool inline_forms_follow_the_mode()
{
#ifdef QB_TEST_INLINE_FORMS
    return inline_forms_rounding_math != 0;
#else
    return true;
#endif
}
inline bool directed_rounding_checked()
{
    return inline_forms_follow_the_mode() && directed_rounding_works();
}
} // namespace qbtest

#define QB_REQUIRE_DIRECTED_ROUNDING()                                              \
    if (!::qbtest::inline_forms_follow_the_mode())                                  \
        GTEST_SKIP() << "the inline forms were compiled without -frounding-math";   \
    if (!::qbtest::directed_rounding_works())                                       \
        GTEST_SKIP() << ::qbtest::no_directed_rounding

#define QB_EXPECT_BOTH(entry_point, expected, ...) \
    ::qbtest::expect_both(#entry_point, entry_point, entry_point##_cbr, expected, __VA_ARGS__)

#endif // QUELBIN_TESTS_HARNESS_H
