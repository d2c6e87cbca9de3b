// SPDX-License-Identifier: MIT
// The entry-point list against the header, at compile time: for every line of
// entry_points.def the function that quelbin.h declares under that name has
// exactly the type the line's codes spell, and so has its _cbr twin where the
// line says both. A mismatch does not compile; the message names the entry
// point.

#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "quelbin.h"

namespace {

// A string literal as a template argument: the codes of one line.
template <std::size_t N>
struct codes {
    char text[N];
    constexpr codes(const char (&s)[N])
    {
        for (std::size_t k = 0; k < N; ++k)
            text[k] = s[k];
    }
    constexpr std::size_t size() const { return N - 1; }
};

template <char Code> struct numeric;
template <> struct numeric<'i'> { using type = int; };
template <> struct numeric<'r'> { using type = float; };
template <> struct numeric<'d'> { using type = double; };
template <> struct numeric<'c'> { using type = complex_struct; };

template <char Code> struct result { using type = typename numeric<Code>::type; };
template <> struct result<'v'> { using type = void; };

// The function type of one form, built operand by operand. A numeric operand is
// its value, or in the by-reference form the address of a constant value; a
// character argument is (const char *, int) in both forms, except the character
// result that an entry point without a result takes first: (char *, int).
template <auto Codes, bool ByReference, class Result, std::size_t At = 0, class... Done>
struct signature {
    template <class... Next>
    using then = typename signature<Codes, ByReference, Result, At + 1, Done..., Next...>::type;

    static auto pick()
    {
        constexpr char code = Codes.text[At];
        if constexpr (At == Codes.size())
            return std::type_identity<Result(Done...)>{};
        else if constexpr (std::is_void_v<Result> && At == 0 && code == 's')
            return std::type_identity<then<char *, int>>{};
        else if constexpr (code == 's')
            return std::type_identity<then<const char *, int>>{};
        else if constexpr (ByReference)
            return std::type_identity<then<const typename numeric<code>::type *>>{};
        else
            return std::type_identity<then<typename numeric<code>::type>>{};
    }
    using type = typename decltype(pick())::type;
};

template <codes Result, codes Operands, bool ByReference>
using listed_type =
    typename signature<Operands, ByReference, typename result<Result.text[0]>::type>::type;

// QB_ENTRY(name, result, operands, forms): the by-value form always, the _cbr
// form when forms is both.
#define QB_CHECK_value(name, result, operands)
#define QB_CHECK_both(name, result, operands)                                           \
    static_assert(std::is_same_v<decltype(name##_cbr), listed_type<#result, #operands, true>>, \
                  #name "_cbr: the header's type differs from entry_points.def");
#define QB_ENTRY(name, result, operands, forms)                                          \
    static_assert(std::is_same_v<decltype(name), listed_type<#result, #operands, false>>,  \
                  #name ": the header's type differs from entry_points.def");            \
    QB_CHECK_##forms(name, result, operands)
#include "entry_points.def"
#undef QB_ENTRY

// The list holds 108 by-value entry points, 94 of them with a by-reference twin.
#define QB_ENTRY(name, result, operands, forms) +1
constexpr int by_value_count = 0
#include "entry_points.def"
    ;
#undef QB_ENTRY
#define QB_COUNT_value 0
#define QB_COUNT_both 1
#define QB_ENTRY(name, result, operands, forms) +QB_COUNT_##forms
constexpr int by_reference_count = 0
#include "entry_points.def"
    ;
#undef QB_ENTRY
static_assert(by_value_count == 108 && by_reference_count == 94);

// The checks above are made by the compiler; this test only records that the
// file compiled.
TEST(EntryList, HeaderMatchesList)
{
    SUCCEED();
}

} // namespace
