// SPDX-License-Identifier: MIT
// rounding.h: when a fast step may run, and whether its result is decided.
#ifndef QUELBIN_CRMATH_ROUNDING_H
#define QUELBIN_CRMATH_ROUNDING_H

#include <bit>
#include <cstdint>

namespace quelbin::crmath {

// Whether the processor's double arithmetic rounds to nearest now, which the
// error bounds of the fast steps assume (their exact sums and products are
// exact in that mode only). Not on 32-bit ARM without floating-point
// hardware, whose software addition rounds some differences wrongly: there
// every result comes from the integer step. Two products and a sum made at
// run time (the operand is read through a volatile): 5 (1 + 3 2^-52) =
// 5 + 3.75 ulp and -2.5 (1 + 3 2^-52) = -(2.5 + 3.75 ulp) round up in
// magnitude to nearest, the first also upward and the second downward, both
// down in magnitude toward zero; their sum, exact in every mode, is
// 2.5 + 2^-49 to nearest, 2.5 + 5 2^-51 upward, 2.5 + 2^-50 downward and
// 2.5 + 3 2^-51 toward zero. (Cheaper than reading the mode from a control
// register: x86's stmxcsr alone takes 14 cycles on some processors; and the
// products leave the adders, which the fast steps keep busiest, to them.)
// Static, as decided() is, so that each file has its own copy and no symbol
// of the library names them.
static inline bool fast_step_usable()
{
#if defined(__arm__) && defined(__SOFTFP__)
    return false;
#else
    static volatile const double five_in_memory = 5.0;
    const double five = five_in_memory;
    return five * 0x1.0000000000003p+0 + five * -0x1.0000000000003p-1 == 0x1.4000000000004p+1;
#endif
}

// hi + lo approximates a result within margin, where the result is
// neither subnormal nor near the overflow threshold, and margin covers the
// error bound and the roundings of lo -+ margin below: margin >=
// (bound + 2^-53 |lo|) / (1 - 2^-53), so that lo - margin rounded is at most
// lo - bound and lo + margin rounded at least lo + bound. Gives the double
// that every value within the bound rounds to, to nearest, in result, or
// false where those values round to two doubles. (Rounding to nearest is
// monotonic: the two ends rounding alike decide every value between them.)
// lo need not be below an ulp of hi: hi + lo need not be normalised.
static inline bool decided_margin(double hi, double lo, double margin, double& result)
{
    const double below = hi + (lo - margin), above = hi + (lo + margin);
    if (below != above)
        return false;
    result = below;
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
