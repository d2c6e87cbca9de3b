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
// every result comes from the integer step. The two sums below are made at
// run time (the operand is read through a volatile): 1 + 0.75 ulp rounds up
// to 1 + 2^-52 to nearest and upward only, 1 - 0.75 of the ulp below 1 down
// to 1 - 2^-53 in every mode but upward; their encodings are two apart in
// the first case alone (one apart in the others). (Cheaper than reading the
// mode from a control register: x86's stmxcsr alone takes 14 cycles on some
// processors; and one integer test, not two of doubles.) Static, as
// decided() is, so that each file has its own copy and no symbol of the
// library names them.
static inline bool fast_step_usable()
{
#if defined(__arm__) && defined(__SOFTFP__)
    return false;
#else
    static volatile const double one_in_memory = 1.0;
    const double one = one_in_memory;
    const double up = one + 0x1.8p-53, down = one - 0x1.8p-54;
    return std::bit_cast<std::uint64_t>(up) - std::bit_cast<std::uint64_t>(down) == 2;
#endif
}

// hi + lo approximates a result with an absolute error at most bound, where
// bound >= 2^-40 |lo| and the result is neither subnormal nor near the
// overflow threshold. Gives the double that every value within the bound
// rounds to, to nearest, in result, or false where those values round to
// two doubles. (Rounding to nearest is monotonic: the two ends rounding
// alike decide every value between them. The bound is enlarged by 2^-12 of
// itself, which covers the rounding of lo -+ bound, at most
// 2^-53 (|lo| + bound) <= 2^-12.9 bound.)
static inline bool decided_within(double hi, double lo, double margin, double& result);
static inline bool decided(double hi, double lo, double bound, double& result)
{
    return decided_within(hi, lo, bound + bound * 0x1p-12, result);
}

// decided() with the bound already enlarged: margin >= bound (1 + 2^-12),
// for a fast step whose bounds are constants that carry the 2^-12.
static inline bool decided_within(double hi, double lo, double margin, double& result)
{
    const double below = hi + (lo - margin), above = hi + (lo + margin);
    if (below != above)
        return false;
    result = below;
    return true;
}

}  // namespace quelbin::crmath

#endif
