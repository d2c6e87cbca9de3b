// SPDX-License-Identifier: MIT
// context_check.h: runs one caller context of contexts.h, around the inline
// form and around the exported call, and compares the two bit for bit. Used by
// the inline checks and by the differential fuzz target; compiled with the
// library's own options, so that the comparison itself is exact.
#ifndef QUELBIN_TESTS_INLINE_CONTEXT_CHECK_H
#define QUELBIN_TESTS_INLINE_CONTEXT_CHECK_H

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "contexts.h"

namespace qbcontext {

inline std::string show_bits(float x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%08" PRIX32, std::bit_cast<std::uint32_t>(x));
    return text;
}
inline std::string show_bits(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%016" PRIX64, std::bit_cast<std::uint64_t>(x));
    return text;
}

inline std::string show_operands(const inline_context_operands &o, const char *codes, int k)
{
    std::string text;
    for (int at = 0; codes[at] != '\0'; ++at) {
        text += at == 0 ? "(" : ", ";
        switch (codes[at]) {
        case 'i': text += std::to_string(o.i[at][k]); break;
        case 'r': text += show_bits(o.r[at][k]); break;
        case 'd': text += show_bits(o.d[at][k]); break;
        case 'c': text += show_bits(o.c[at][k]._r) + " " + show_bits(o.c[at][k]._i); break;
        }
    }
    return text + ")";
}

// z is the negated exported result where that is finite, so that f(x) + z
// leaves the rounding error of a fused product in plain sight, and 1.5
// elsewhere (never a NaN, which would leave the choice of NaN to the
// caller's compiler).
template <class Float>
Float cancelling(Float result)
{
    return std::isfinite(result) ? -result : static_cast<Float>(1.5);
}

// CONJG's imaginary part is a negation, which the compiler may merge with the
// caller's arithmetic: z - AIMAG(CONJG(x)) computed as z + AIMAG(x). Where
// that part is a NaN, the caller's result is then the NaN of the other sign,
// as the header says; the payload stays.
inline bool same_but_for_the_compiler(const char *name, float inline_result, float exported_result)
{
    return std::strcmp(name, "qb_conjg") == 0 && std::isnan(inline_result)
           && std::bit_cast<std::uint32_t>(inline_result)
                  == (std::bit_cast<std::uint32_t>(exported_result) ^ 0x80000000u);
}
// On POWER a scalar conversion of a signalling REAL NaN to DOUBLE PRECISION
// keeps it signalling and a vector one quiets it, and which the loop gets is
// the compiler's choice: DBLE's NaN may differ in its quiet bit alone, as the
// header says.
inline bool same_but_for_the_compiler(const char *name, double inline_result,
                                      double exported_result)
{
#if defined(__powerpc64__)
    const std::uint64_t quiet = 0x0008000000000000u;
    return (std::strcmp(name, "qb_dble_r") == 0 || std::strcmp(name, "qb_dble_cx") == 0)
           && std::isnan(inline_result) && std::isnan(exported_result)
           && (std::bit_cast<std::uint64_t>(inline_result) | quiet)
                  == (std::bit_cast<std::uint64_t>(exported_result) | quiet);
#else
    (void)name, (void)inline_result, (void)exported_result;
    return false;
#endif
}

// The caller's negation of a result that meets the caller's own sum or its
// own product by the scale (-f(x) + z, z - f(x) * 1, -(f(x) * 1) - z): the
// compiler may merge the negation with the sum, fuse the product with it or
// move the negation onto the product, in the loop around the form and in the
// loop around the exported call alike, but not always alike. Fused, a
// negated multiply-add passes a NaN operand on without its negation, and
// Clang takes the sign of a NaN for unspecified (-x + z made as z - x). So a
// NaN may come out of these loops with its sign alone inverted; the payload
// stays.
inline bool caller_negation_of_a_nan(int shape, std::uint64_t inline_bits,
                                     std::uint64_t exported_bits, std::uint64_t sign, bool nan)
{
    return (shape == 8 || shape == 9 || shape == 10) && nan
           && (inline_bits ^ exported_bits) == sign;
}
inline bool caller_negation_of_a_nan(int shape, float a, float b)
{
    return caller_negation_of_a_nan(shape, std::bit_cast<std::uint32_t>(a),
                                    std::bit_cast<std::uint32_t>(b), 0x80000000u,
                                    std::isnan(a) && std::isnan(b));
}
inline bool caller_negation_of_a_nan(int shape, double a, double b)
{
    return caller_negation_of_a_nan(shape, std::bit_cast<std::uint64_t>(a),
                                    std::bit_cast<std::uint64_t>(b), 0x8000000000000000u,
                                    std::isnan(a) && std::isnan(b));
}

template <class Float>
int count_differences(const inline_context &context, int count, const inline_context_operands &o,
                      const Float (&inline_results)[INLINE_CONTEXT_SHAPES][INLINE_CONTEXT_ELEMENTS],
                      const Float (&exported_results)[INLINE_CONTEXT_SHAPES][INLINE_CONTEXT_ELEMENTS],
                      std::string &first)
{
    static const char *const shapes[INLINE_CONTEXT_SHAPES] = {
        "f(x) + z",       "z - f(x)",         "f(x) * 1 + z",    "-f(x)",
        "f(x) * -1",      "-0.0 - f(x)",      "0.0 - f(x)",      "-f(x) - z",
        "-f(x) + z",      "z - f(x) * 1",     "-(f(x) * 1) - z", "fabs(f(x))",
        "-fabs(f(x))",    "copysign(f(x), z)", "(other) f(x)",   "(other) f(x) + (other) z",
        "-f(x) < z",      "f(x) < z ? f(x) : z", "f(x * 3)"};
    int found = 0;
    for (int shape = 0; shape < INLINE_CONTEXT_SHAPES; ++shape)
        for (int k = 0; k < count; ++k) {
            const Float a = inline_results[shape][k];
            const Float b = exported_results[shape][k];
            if (std::memcmp(&a, &b, sizeof a) == 0
                || same_but_for_the_compiler(context.name, a, b)
                || caller_negation_of_a_nan(shape, a, b))
                continue;
            if (found++ == 0)
                first = std::string(context.name) + show_operands(o, context.operands, k) + " in "
                        + shapes[shape] + ": inline " + show_bits(a) + ", exported "
                        + show_bits(b);
        }
    return found;
}

// The number of results of the first `count` elements in which the two
// differ, and the first of them described in `first`. The z of each element
// is set here. The scale is 1: the caller's own product by it may or may not
// be fused with the caller's sum, at the compiler's choice, and by a 1 that
// the compiler cannot see both give the same bits. The operands are scaled by
// 3, so that a product of the caller's that a rule fused with a sum of its
// own would show.
inline int context_differences(const inline_context &context, int count,
                               inline_context_operands &o, inline_context_results &inline_results,
                               inline_context_results &exported_results, std::string &first)
{
    for (int k = 0; k < count; ++k) {
        o.z_r[k] = 0;
        o.z_d[k] = 0;
    }
    context.exported(count, &o, 1.0, 3.0, &exported_results);
    for (int k = 0; k < count; ++k) {
        o.z_r[k] = cancelling(exported_results.r[0][k]);
        o.z_d[k] = cancelling(exported_results.d[0][k]);
    }
    context.exported(count, &o, 1.0, 3.0, &exported_results);
    context.inline_form(count, &o, 1.0, 3.0, &inline_results);
    if (context.result == 'd')
        return count_differences(context, count, o, inline_results.d, exported_results.d, first);
    return count_differences(context, count, o, inline_results.r, exported_results.r, first);
}

} // namespace qbcontext

#endif // QUELBIN_TESTS_INLINE_CONTEXT_CHECK_H
