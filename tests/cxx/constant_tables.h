// SPDX-License-Identifier: MIT
// constant_tables.h: the functions of quelbin.hpp in constant expressions,
// against the exported entry points at run time, bit for bit.
//
// For every constexpr function there is a table of operands: the edge cases
// of its family, every pairing of them for two operands, and operands drawn
// at compile time from a fixed sequence. Each row is evaluated in a constant
// expression where the compiler takes it as one (a requires-expression asks,
// row by row), and the program then checks, at run time:
//   - a row that is a constant gives the exported entry point's bits;
//   - a row that is no constant has a NaN or an infinity among its operands or
//     in the exported result: nothing else may be refused;
//   - the same function called at run time, on operands the compiler cannot
//     see, gives the exported bits too, in every rounding mode where the
//     program is compiled with -frounding-math (QB_ROUNDING_MATH).
#ifndef QUELBIN_TESTS_CXX_CONSTANT_TABLES_H
#define QUELBIN_TESTS_CXX_CONSTANT_TABLES_H

#include <array>
#include <bit>
#include <cfenv>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "harness.h"
#include "quelbin.hpp"

namespace qbconstant {

using complex = std::complex<float>;

constexpr float real(std::uint32_t b) { return std::bit_cast<float>(b); }
constexpr double dp(std::uint64_t b) { return std::bit_cast<double>(b); }

// ---- Operands ---------------------------------------------------------------

constexpr std::int32_t integer_edges[] = {
    0, 1, -1, 2, -2, 3, -3, 5, 7, -7, 31, -31, 32, 65, 255, 256, 321, -191,
    16777217, -16777217, 2147483647, -2147483647, -2147483647 - 1,
};

constexpr float real_edges[] = {
    +0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 0.1f, -0.1f, 2.5f, -2.5f, 7.5f, 2.0f, 3.0f,
    4.0f, 0x1.fffffep-2f,              // the largest REAL below one half
    0x1p23f, 0x1p23f + 1.0f, -0x1p23f - 1.0f, 8388607.5f, -8388607.5f, 0x1p24f,
    2147483520.0f, -2147483648.0f, 3.0e9f, 1.0e-10f, 3.0e38f, -3.0e38f,
    0x1.fffffep127f, 0x1p-126f, 0x1p-149f, -0x1.8p-140f,
    real(0x7F800000u), real(0xFF800000u),                      // infinities
    real(0x7FC00000u), real(0xFFC00123u), real(0x7FA00000u),   // NaNs, one signalling
};

constexpr double double_edges[] = {
    +0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 0.1, -0.1, 2.5, -2.5, 7.5, 2.0, 3.0, 4.0,
    0x1.fffffffffffffp-2, -0x1.fffffffffffffp-2,   // nearest one half from below
    0x1p52, 0x1p52 + 1.0, -0x1p52 - 1.0, 0x1p53, 16777217.5, -16777217.5,
    2147483647.49, 2147483647.5, -2147483648.49, -2147483648.75, 1.0e17, 1.0e-300,
    1.0e-10, 3.0e38, 1.0e40, -1.0e-50, 1.0e308, -1.0e308, 0x1.fffffffffffffp1023,
    0x1p-1022, 0x1p-1074, -0x1.8p-1060,
    dp(0x7FF0000000000000u), dp(0xFFF0000000000000u),
    dp(0x7FF8000000000000u), dp(0xFFF8000000000123u), dp(0x7FF4000000000000u),
};

// The operands of two-operand functions: every pairing of these.
constexpr float real_pair_edges[] = {
    +0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 0.1f, 2.5f, -2.5f, 7.5f, 2.0f, 3.0f, 0x1p23f + 1.0f,
    1.0e-10f, 3.0e38f, -3.0e38f, 0x1.fffffep127f, 0x1p-126f, 0x1p-149f,
    real(0x7F800000u), real(0xFF800000u), real(0xFFC00123u), real(0x7FA00000u),
};
constexpr double double_pair_edges[] = {
    +0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 2.5, -2.5, 7.5, 2.0, 3.0, 0x1p52 + 1.0, 1.0e17,
    1.0e-10, 1.0e308, -1.0e308, 0x1.fffffffffffffp1023, 0x1p-1022, 0x1p-1074,
    dp(0x7FF0000000000000u), dp(0xFFF0000000000000u), dp(0xFFF8000000000123u),
    dp(0x7FF4000000000000u),
};

// Parts of COMPLEX operands: every pairing of these.
constexpr float part_edges[] = {
    +0.0f, -0.0f, 1.0f, -1.0f, 2.0f, 3.0f, -3.0f, 4.0f, -4.0f, 1.0e-4f, 0.01f, 3.0e38f,
    0x1p-149f, real(0x7F800000u), real(0xFF800000u), real(0x7FC00000u),
};

// A fixed sequence of bits (xorshift), and operands drawn from it: every
// bit pattern, or one of a moderate magnitude, whose arithmetic stays finite.
constexpr std::uint64_t next_bits(std::uint64_t &state)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

template <class T>
constexpr T drawn(std::uint64_t &state)
{
    const std::uint64_t b = next_bits(state);
    const bool moderate = (b & 1) != 0;
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return moderate ? static_cast<std::int32_t>(b >> 32) % 40 : static_cast<std::int32_t>(b >> 32);
    } else if constexpr (std::is_same_v<T, float>) {
        // Moderate: an exponent within 2^-31 .. 2^32.
        const auto bits = static_cast<std::uint32_t>(b >> 32);
        return real(moderate ? (bits & 0x807FFFFFu) | ((96u + (bits >> 23) % 64u) << 23) : bits);
    } else if constexpr (std::is_same_v<T, double>) {
        const std::uint64_t bits = next_bits(state);
        return dp(moderate ? (bits & 0x800FFFFFFFFFFFFFu) | ((992u + (bits >> 52) % 64u) << 52)
                           : bits);
    } else {
        return complex(drawn<float>(state), drawn<float>(state));
    }
}

// The rows of a one-operand function: its edges, then `count` drawn operands.
template <std::size_t count, class T, std::size_t edges>
constexpr auto unary_rows(const T (&edge)[edges], std::uint64_t seed)
{
    std::array<std::tuple<T>, edges + count> rows{};
    for (std::size_t k = 0; k < edges; ++k)
        rows[k] = {edge[k]};
    for (std::size_t k = edges; k < rows.size(); ++k)
        rows[k] = {drawn<T>(seed)};
    return rows;
}

// The rows of a two-operand function: every pairing of the edges, then
// `count` drawn pairs.
template <std::size_t count, class T1, std::size_t edges1, class T2, std::size_t edges2>
constexpr auto binary_rows(const T1 (&edge1)[edges1], const T2 (&edge2)[edges2],
                           std::uint64_t seed)
{
    std::array<std::tuple<T1, T2>, edges1 * edges2 + count> rows{};
    std::size_t k = 0;
    for (const T1 &a : edge1)
        for (const T2 &b : edge2)
            rows[k++] = {a, b};
    for (; k < rows.size(); ++k) {
        const T1 a = drawn<T1>(seed);
        rows[k] = {a, drawn<T2>(seed)};
    }
    return rows;
}

// COMPLEX operands: every pairing of the part edges, then drawn ones.
template <std::size_t count>
constexpr auto complex_rows(std::uint64_t seed)
{
    constexpr std::size_t edges = std::size(part_edges);
    std::array<std::tuple<complex>, edges * edges + count> rows{};
    std::size_t k = 0;
    for (float re : part_edges)
        for (float im : part_edges)
            rows[k++] = {complex(re, im)};
    for (; k < rows.size(); ++k)
        rows[k] = {drawn<complex>(seed)};
    return rows;
}

// ---- Constant evaluation, row by row ---------------------------------------

// The bits of a result, a COMPLEX one's real part in the low half.
constexpr std::uint64_t bits_of(std::int32_t x) { return static_cast<std::uint32_t>(x); }
constexpr std::uint64_t bits_of(float x) { return std::bit_cast<std::uint32_t>(x); }
constexpr std::uint64_t bits_of(double x) { return std::bit_cast<std::uint64_t>(x); }
constexpr std::uint64_t bits_of(complex x)
{
    return bits_of(x.real()) | bits_of(x.imag()) << 32;
}

template <auto function, const auto &rows>
struct Constants {
    struct Row {
        bool constant;
        std::uint64_t bits;
    };
    template <std::size_t k>
    static consteval Row row()
    {
        if constexpr (requires {
                          typename std::integral_constant<int, ((void)std::apply(function, rows[k]), 0)>;
                      })
            return {true, bits_of(std::apply(function, rows[k]))};
        else
            return {false, 0};
    }
    static constexpr auto values = []<std::size_t... k>(std::index_sequence<k...>) {
        return std::array<Row, sizeof...(k)>{row<k>()...};
    }(std::make_index_sequence<std::size(rows)>{});
};

// ---- Comparison at run time ------------------------------------------------

inline bool special(std::int32_t) { return false; }
inline bool special(float x) { return (bits_of(x) & 0x7F800000u) == 0x7F800000u; }
inline bool special(double x) { return (bits_of(x) & 0x7FF0000000000000u) == 0x7FF0000000000000u; }
inline bool special(complex x) { return special(x.real()) || special(x.imag()); }

using qbtest::show;
inline std::string show(complex x) { return "(" + show(x.real()) + ", " + show(x.imag()) + ")"; }
template <class... A>
std::string show(const std::tuple<A...> &operands)
{
    std::string text;
    std::apply([&](const A &...a) { ((text += (text.empty() ? "" : ", ") + show(a)), ...); },
               operands);
    return "(" + text + ")";
}

// The C types of quelbin.h for the C++ ones, and back.
inline int c_of(std::int32_t x) { return x; }
inline float c_of(float x) { return x; }
inline double c_of(double x) { return x; }
inline complex_struct c_of(complex x) { return std::bit_cast<complex_struct>(x); }
inline std::int32_t cxx_of(int x) { return x; }
inline float cxx_of(float x) { return x; }
inline double cxx_of(double x) { return x; }
inline complex cxx_of(complex_struct x) { return std::bit_cast<complex>(x); }

// A value the optimiser cannot know, made where it stands: a call on it is
// made at run time, and a result passed through here is made before the
// rounding mode changes again (the compiler moves arithmetic across
// fesetround where nothing orders it, -frounding-math or not).
template <class T>
T opaque(T value)
{
    __asm__ volatile("" : "+m"(value) : : "memory");
    return value;
}

#if QB_DIRECTED_MODES
inline const int rounding_modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
#else
inline const int rounding_modes[] = {FE_TONEAREST};   // WebAssembly has no other
#endif

// With x87 arithmetic (32-bit x86 without SSE), a REAL or DOUBLE PRECISION
// value that passes through the processor's registers, as the compiler may
// have any copy of one do, comes out of a signalling NaN quiet: there the
// run-time results are compared with their NaNs quieted.
#if defined(__i386__) && !defined(__SSE2_MATH__)
inline constexpr bool x87_arithmetic = true;
#else
inline constexpr bool x87_arithmetic = false;
#endif
inline std::uint64_t compared_bits(std::int32_t x) { return bits_of(x); }
inline std::uint64_t compared_bits(float x)
{
    const std::uint64_t b = bits_of(x);
    return b | (x87_arithmetic && (b & 0x7FFFFFFFu) > 0x7F800000u ? 0x00400000u : 0u);
}
inline std::uint64_t compared_bits(double x)
{
    const std::uint64_t b = bits_of(x);
    return b | (x87_arithmetic && (b & 0x7FFFFFFFFFFFFFFFu) > 0x7FF0000000000000u
                    ? 0x0008000000000000u
                    : 0u);
}
inline std::uint64_t compared_bits(complex x)
{
    return compared_bits(x.real()) | compared_bits(x.imag()) << 32;
}

// The whole check of one function over its table. `exported` is the entry
// point, called with the C types.
template <auto function, const auto &rows, class R, class... A>
void check(const char *name, R (*exported)(A...))
{
    const auto &constants = Constants<function, rows>::values;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const std::string where = std::string(name) + show(rows[k]);
        const auto c_operands =
            std::apply([](const auto &...a) { return std::make_tuple(c_of(a)...); }, rows[k]);
        const auto expected = cxx_of(std::apply(exported, c_operands));
        if (constants[k].constant) {
            EXPECT_EQ(bits_of(expected), constants[k].bits)
                << where << " is the constant with the bits " << std::hex << constants[k].bits
                << ", the entry point gives " << show(expected);
        } else {
            const bool allowed = special(expected)
                                 || std::apply([](const auto &...a) { return (special(a) || ...); },
                                               rows[k]);
            EXPECT_TRUE(allowed) << where << " is no constant, though no NaN or infinity is in it";
        }
#if QB_ROUNDING_MATH
        for (int mode : rounding_modes) {
#else
        for (int mode : {FE_TONEAREST}) {
#endif
            std::fesetround(mode);
            const auto in_mode = cxx_of(std::apply(exported, opaque(c_operands)));
            const auto at_run_time = opaque(std::apply(function, opaque(rows[k])));
            std::fesetround(FE_TONEAREST);
            EXPECT_EQ(compared_bits(in_mode), compared_bits(at_run_time))
                << where << " at run time gives " << show(at_run_time) << ", the entry point "
                << show(in_mode) << " (rounding mode " << mode << ")";
        }
    }
}

} // namespace qbconstant

// QB_CHECK(name, Result, (Operands), rows): quelbin::name, of the type given
// (which picks one overload), against the entry point qb_<name>.
#define QB_CHECK_AS(name, entry, Result, Operands, rows)                                  \
    ::qbconstant::check<static_cast<Result(*) Operands>(&quelbin::name), rows>(#entry,   \
                                                                                &entry)
#define QB_CHECK(name, Result, Operands, rows) QB_CHECK_AS(name, qb_##name, Result, Operands, rows)

#endif // QUELBIN_TESTS_CXX_CONSTANT_TABLES_H
