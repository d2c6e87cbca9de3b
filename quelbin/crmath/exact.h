// SPDX-License-Identifier: MIT
// exact.h: what the correctly rounded routines share besides the rounding
// test: a double's bits, the exact sums of two doubles, and the operations
// that give a result its flags. Static, so that each file has its own copy
// and no symbol of the library names them.
#ifndef QUELBIN_CRMATH_EXACT_H
#define QUELBIN_CRMATH_EXACT_H

#include <bit>
#include <cstdint>

namespace quelbin::crmath {

constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
constexpr std::uint64_t infinity_bits = std::uint64_t{0x7FF} << 52;

// Always inlined: on 32-bit x86 a double returned by a function that is not
// inlined (-O0) passes through an x87 register, which would quiet bits that
// read as a signalling NaN (a mask, say) and raise invalid.
[[gnu::always_inline]] static inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
[[gnu::always_inline]] static inline double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }
static inline std::uint64_t magnitude_bits(double x) { return bits(x) & ~sign_bit; }

// x with the low n bits of its significand cleared: for a normal x, a
// number of 53 - n significant bits, and x minus it is exact.
static inline double truncated(double x, int n) { return from_bits(bits(x) & ~((std::uint64_t{1} << n) - 1)); }

// s + e = a + b exactly, to nearest: for any a and b (Knuth), and in three
// operations where |a| >= |b| or a = 0 (Dekker).
static inline void two_sum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double b_part = s - a;
    e = (a - (s - b_part)) + (b - b_part);
}

static inline void fast_two_sum(double a, double b, double& s, double& e)
{
    s = a + b;
    e = b - (s - a);
}

// Each operation's operands are read at run time (through a volatile), so
// that what is made of them is rounded in the current mode and raises its
// flags when the routine runs, never folded by the compiler.

// +-2^2046 rounded: +-infinity, or +-DBL_MAX as the mode says, with overflow.
static inline double overflow(bool negative)
{
    static volatile const double huge_in_memory = 0x1p1023;
    const double huge = huge_in_memory;
    return (negative ? -huge : huge) * huge;
}

// 2^-2044 rounded: +0, or the least subnormal upward, with underflow.
static inline double underflow()
{
    static volatile const double tiny_in_memory = 0x1p-1022;
    const double tiny = tiny_in_memory;
    return tiny * tiny;
}

// The flags of a tiny inexact result, and of an inexact one, whose own
// making did not raise them.
static inline void raise_underflow()
{
    volatile double discarded = underflow();
    (void)discarded;
}

static inline void raise_inexact()
{
    static volatile const double one_in_memory = 1.0;
    volatile double discarded = one_in_memory + 0x1p-60;
    (void)discarded;
}

}  // namespace quelbin::crmath

#endif
