// SPDX-License-Identifier: MIT
// table_format.h: the reference tables of the correctly rounded routines, as
// the generator (generate_reference.cpp, run on the build machine) writes them
// and the tests (run on the target, maybe under an emulator) read them.
//
// A table is a header and one record per case, every field little-endian
// whatever the byte order of either machine (the tables of a cross build are
// made on the build machine and read on a big-endian target too):
//   header  8 bytes "QBCRTAB1", 16 bytes the function's name (zero-padded),
//           4 bytes the number of operands (1 or 2), 4 bytes zero,
//           8 bytes the number of records
//   record  the operands' bits (8 bytes each, in the order of the C call),
//           the result's bits rounding to nearest (8 bytes), and a byte per
//           rounding mode (to nearest, upward, downward, toward zero): the
//           flags the operation raises in that mode, and where the mode's
//           result lies from the one to nearest (the same double, the next
//           one up, the next one down: correct rounding puts it there)
// Operands and results are IEEE 754-2008 encodings, the quiet bit of a NaN
// set for quiet (as on x86); a NaN result where an operand is a NaN is that
// operand, quieted.
#ifndef QUELBIN_TESTS_CRMATH_TABLE_FORMAT_H
#define QUELBIN_TESTS_CRMATH_TABLE_FORMAT_H

#include <cstdint>
#include <cstring>

namespace qbtable {

inline constexpr char magic[8] = {'Q', 'B', 'C', 'R', 'T', 'A', 'B', '1'};
inline constexpr unsigned name_size = 16;
inline constexpr unsigned header_size = 8 + name_size + 4 + 4 + 8;
inline constexpr unsigned modes = 4;   // to nearest, upward, downward, toward zero

inline unsigned record_size(unsigned operands) { return 8 * operands + 8 + modes; }

// The mode's byte: flags in the low bits, the result's place in the top two.
enum : std::uint8_t {
    invalid = 1,
    divide_by_zero = 2,
    overflow = 4,
    underflow_required = 8,   // tiny after rounding (and so before) and inexact
    underflow_allowed = 16,   // tiny before rounding and inexact: tiny after or not
    inexact = 32,
    place_shift = 6,
};
enum Place : std::uint8_t { place_nearest = 0, place_up = 1, place_down = 2 };

inline void put64(unsigned char *p, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void put32(unsigned char *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline std::uint64_t get64(const unsigned char *p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}
inline std::uint32_t get32(const unsigned char *p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// The neighbours of a double in the order of the reals, by its bits: -0 and
// +0 are neighbours of the least subnormals of their sign, the infinities
// those of the largest finite values. (Integer steps, so that the target's
// own arithmetic, in whatever rounding mode, plays no part.) Not for NaNs.
inline std::uint64_t next_up(std::uint64_t b)
{
    const std::uint64_t sign = std::uint64_t{1} << 63;
    if (b == sign)                                  // -0: the least positive subnormal
        return 1;
    if (b & sign)
        return b - 1;                               // a negative value shrinks
    return b == 0x7FF0000000000000u ? b : b + 1;    // +inf stays
}
inline std::uint64_t next_down(std::uint64_t b)
{
    const std::uint64_t sign = std::uint64_t{1} << 63;
    if (b == 0)                                     // +0: the least negative subnormal
        return sign | 1;
    if (b & sign)
        return b == 0xFFF0000000000000u ? b : b + 1;
    return b - 1;
}

inline bool is_nan(std::uint64_t b) { return (b & ~(std::uint64_t{1} << 63)) > 0x7FF0000000000000u; }
// In the IEEE 754-2008 encoding of the tables.
inline constexpr std::uint64_t quiet_bit = std::uint64_t{1} << 51;
inline bool is_signalling(std::uint64_t b) { return is_nan(b) && !(b & quiet_bit); }

} // namespace qbtable

#endif // QUELBIN_TESTS_CRMATH_TABLE_FORMAT_H
