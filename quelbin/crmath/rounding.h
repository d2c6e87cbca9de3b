// SPDX-License-Identifier: MIT
// rounding.h: when a fast step may run, and whether its result is decided.
#ifndef QUELBIN_CRMATH_ROUNDING_H
#define QUELBIN_CRMATH_ROUNDING_H

#include <bit>
#include <cstdint>

namespace quelbin::crmath {

// Whether every double operation is correctly rounded, in every mode: not on
// 32-bit ARM without floating-point hardware, whose software addition rounds
// some differences wrongly, nor where doubles are evaluated in a wider format
// (x87 arithmetic, which the library's 32-bit x86 build does not use), whose
// results are rounded twice. There every result comes from the integer step.
#if (defined(__arm__) && defined(__SOFTFP__)) || (defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0)
inline constexpr bool arithmetic_correctly_rounded = false;
#else
inline constexpr bool arithmetic_correctly_rounded = true;
#endif

// Whether the processor's double arithmetic rounds to nearest now, which the
// error bounds of most fast steps assume (their exact sums and products are
// exact in that mode only). Two products made at run time, the second of the
// first (the operand is read through a volatile): 5 (1 + 2^-52) = 5 +
// 1.25 2^-50 rounds to 5 + 2^-50 in every mode but upward (5 + 2^-49); times
// 1 + 2^-51 that is 5 + 3.5 2^-50 + 2^-101, which rounds to 5 + 2^-48 to
// nearest, and to 5 + 3 2^-50 downward and toward zero; upward the product
// is 5 + 4.5 2^-50 + 2^-100, and rounds to 5 + 5 2^-50. (Cheaper than
// reading the mode from a control register: x86's stmxcsr alone takes 14
// cycles on some processors; and the products leave the adders, which the
// fast steps keep busiest, to them.) Static, as decided() is, so that each
// file has its own copy and no symbol of the library names them.
static inline bool fast_step_usable()
{
    if constexpr (!arithmetic_correctly_rounded) {
        return false;
    } else {
        static volatile const double five_in_memory = 5.0;
        const double five = five_in_memory;
        return (five * 0x1.0000000000001p+0) * 0x1.0000000000002p+0 == 0x1.4000000000004p+2;
    }
}

// hi + lo approximates a result within margin, where the result is
// neither subnormal nor near the overflow threshold, and margin (of either
// sign) covers the error bound and the roundings of lo -+ margin below:
// |margin| >= (bound + u |lo|) / (1 - u), u = 2^-53 to nearest, so that
// lo - |margin| rounded is at most lo - bound and lo + |margin| rounded at
// least lo + bound. Gives the double that every value within the bound
// rounds to in result, or false where those values round to two doubles.
// (Rounding is monotonic in every mode: the two ends rounding alike decide
// every value between them; a fast step that runs in a directed mode takes
// u = 2^-52 here and in its bound.) lo need not be below an ulp of hi:
// hi + lo need not be normalised. The result is the sum with lo + margin:
// for hi = lo = margin = +0 (log(1)) that is +0 in every mode, where the
// other is -0 rounding downward.
static inline bool decided_margin(double hi, double lo, double margin, double& result)
{
    const double below = hi + (lo - margin), above = hi + (lo + margin);
    if (below != above)
        return false;
    result = above;
    return true;
}

// As decided_margin(), with an error bound >= 2^-40 |lo|: the bound is
// enlarged by 2^-12 of itself, less the product's rounding, which covers the
// rounding of lo -+ bound, at most 2^-53 (|lo| + bound) <= 2^-12.9 bound.
static inline bool decided(double hi, double lo, double bound, double& result)
{
    return decided_margin(hi, lo, bound * 0x1.001p0, result);
}

// The result of a NaN operand: a quiet one as it is, so that its bits pass
// on everywhere (MIPS and RISC-V make a default NaN of any sum, even of a
// quiet NaN operand's); a signalling one through an addition, which quiets
// it and raises invalid. Legacy MIPS marks a signalling NaN with the bit
// that marks a quiet one elsewhere.
static inline bool is_signalling(double nan)
{
    const bool quiet_bit = ((std::bit_cast<std::uint64_t>(nan) >> 51) & 1) != 0;
#if defined(__mips__) && !defined(__mips_nan2008)
    return quiet_bit;
#else
    return !quiet_bit;
#endif
}

static inline double nan_result(double nan) { return is_signalling(nan) ? nan + nan : nan; }

// Of two operands, one or both NaNs: the first NaN where neither is
// signalling (a non-NaN operand is never taken for one), else their sum.
static inline double nan_result(double y, double x)
{
    const bool y_nan = y != y, x_nan = x != x;
    if ((y_nan && is_signalling(y)) || (x_nan && is_signalling(x)))
        return y + x;
    return y_nan ? y : x;
}

}  // namespace quelbin::crmath

#endif
