// internal.h: what several families of libquelbin share, and nothing else.
//
// The conversion of a floating-point value to INTEGER, the narrowing to REAL,
// INTEGER arithmetic that wraps modulo 2^32, and the macros that give an
// intrinsic its two entry points around one implementation.
#ifndef QUELBIN_INTERNAL_H
#define QUELBIN_INTERNAL_H

#include <cstdint>
#include <limits>

#include "quelbin.h"

// The build hides every symbol; only what carries this is exported (and the
// linker's export list, written from entry_points.def, has the last word).
#define QB_EXPORT extern "C" __attribute__((visibility("default")))

// One implementation, two entry points. The by-value form passes its operands
// on; the by-reference form passes the values found at their addresses, bound
// as references, so an implementation reads no more of an operand than it uses
// (INT of a COMPLEX by reference reads the real part alone).
#define QB_FORMS_1(Result, name, Operand, implementation)                     \
    QB_EXPORT Result name(Operand arg) { return implementation(arg); }        \
    QB_EXPORT Result name##_cbr(const Operand *arg) { return implementation(*arg); }

// Never inlined, and (where the compiler knows the attribute) not analysed
// across calls either, so no caller gets a copy specialised for it.
#if defined(__has_attribute)
#if __has_attribute(noipa)
#define QB_OUT_OF_LINE __attribute__((noipa))
#endif
#endif
#ifndef QB_OUT_OF_LINE
#define QB_OUT_OF_LINE __attribute__((noinline))
#endif

// With two operands the by-reference form calls the by-value one (through a
// hidden name, so the call binds inside the library and needs no PLT), which
// is never inlined, so both run the same instructions. Were the implementation
// inlined into each, the compiler could order the operands of an arithmetic
// step differently in the two; where both operands are NaNs, the processor
// passes on the payload of the one in a given place of the instruction, and
// the two forms would give different NaNs (as they did on s390x).
#define QB_FORMS_2(Result, name, Operand, implementation)                     \
    QB_EXPORT QB_OUT_OF_LINE Result name(Operand arg1, Operand arg2)          \
    {                                                                         \
        return implementation(arg1, arg2);                                    \
    }                                                                         \
    extern "C" __attribute__((visibility("hidden"), alias(#name)))            \
    Result name##_by_value(Operand arg1, Operand arg2);                       \
    QB_EXPORT Result name##_cbr(const Operand *arg1, const Operand *arg2)     \
    {                                                                         \
        return name##_by_value(*arg1, *arg2);                                 \
    }

namespace quelbin {

using integer = std::int32_t;
static_assert(sizeof(int) == sizeof(integer), "INTEGER is the C int of the header");

constexpr integer integer_min = std::numeric_limits<integer>::min();

// Conversion of a REAL or DOUBLE PRECISION value to INTEGER, shared by INT,
// IFIX, IDINT, NINT, IDNINT, MAX1 and MIN1. The fraction is discarded toward
// zero. A NaN, an infinity or a value whose integer part lies outside
// -2^31 .. 2^31-1 gives -2^31, the answer of the 32-bit x86 processors' own
// conversion; such a value is turned away before the C++ conversion, for which
// it would be undefined. The conversion itself (cvttsd2si) truncates whatever
// the rounding mode and leaves the mode as it was. A REAL operand is widened
// exactly on the way in.
inline integer to_integer(double value)
{
    // Both bounds are exact doubles; a NaN fails both comparisons.
    if (value > -2147483649.0 && value < 2147483648.0)
        return static_cast<integer>(value);
    return integer_min;
}

// Rounding of a double-precision value to REAL, in the caller's rounding mode.
// Every place where a result or an intermediate becomes single precision goes
// through here, so that a reader sees each rounding point.
inline float to_real(double value)
{
    return static_cast<float>(value);
}

// INTEGER to REAL, to nearest in the default mode (FLOAT, and AMAX0, AMIN0 and
// CMPLX of INTEGER operands): exact up to 2^24 in magnitude, rounded above.
inline float to_real(integer value)
{
    return static_cast<float>(value);
}

// INTEGER arithmetic modulo 2^32, done in unsigned arithmetic so that no
// signed overflow (undefined in C++) can occur; the unsigned result is read
// back as two's complement.
inline integer wrap(std::uint32_t bits)
{
    return static_cast<integer>(bits);
}

inline integer wrapping_negate(integer a)
{
    return wrap(0u - static_cast<std::uint32_t>(a));
}

inline integer wrapping_subtract(integer a, integer b)
{
    return wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline integer wrapping_multiply(integer a, integer b)
{
    return wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace quelbin

#endif // QUELBIN_INTERNAL_H
