// SPDX-License-Identifier: MIT
// character.cpp: LEN, INDEX and the lexical comparisons LGE, LGT, LLE, LLT.
//
// A character argument is an address and a length; the characters are read in
// place, never copied, never searched for a terminator. Callers may rely on
// more than "nothing outside the operand": INDEX abandons a candidate at its
// first differing byte, and a comparison reads no character after the one
// that decides it. So every loop here reads one byte at a time, in order, and
// stops at once; no wider load, no library routine that might read ahead.
// The loops are unrolled (four bytes per length test) instead.

#include <cstddef>

#include "internal.h"

namespace {

using quelbin::integer;
using std::size_t;

constexpr char blank = ' ';

// The byte taken as a signed 8-bit code: 0x80 .. 0xFF give -128 .. -1, so
// they order below NUL and the blank.
inline int code(char byte)
{
    return static_cast<std::int8_t>(static_cast<unsigned char>(byte));
}

// Offset of the first of `count` positions at which `stop` holds, or `count`.
// Positions are tried in increasing order, and none after the one returned;
// the length is tested once per four positions.
template <class Stop>
inline size_t first_where(size_t count, Stop stop)
{
    size_t k = 0;
    for (; count - k >= 4; k += 4) {
        if (stop(k)) return k;
        if (stop(k + 1)) return k + 1;
        if (stop(k + 2)) return k + 2;
        if (stop(k + 3)) return k + 3;
    }
    for (; k < count; ++k)
        if (stop(k)) return k;
    return count;
}

inline size_t first_difference(const char *a, const char *b, size_t count)
{
    return first_where(count, [=](size_t k) { return a[k] != b[k]; });
}

inline size_t first_nonblank(const char *s, size_t count)
{
    return first_where(count, [=](size_t k) { return s[k] != blank; });
}

inline size_t first_occurrence(const char *s, size_t count, char c)
{
    return first_where(count, [=](size_t k) { return s[k] == c; });
}

// INDEX: the leftmost position, counted from 1, at which the pattern (arg2)
// occurs in the searched string (arg1), or 0.
integer index_of(const char *arg1_base, integer arg1_length, const char *arg2_base,
                 integer arg2_length)
{
    // A pattern of no characters is found at the first position, as later
    // Fortran standards define it; neither operand is read.
    if (arg2_length <= 0)
        return 1;
    // No candidate: the string is shorter than the pattern, empty or of
    // negative length. Nothing is read.
    if (arg1_length < arg2_length)
        return 0;

    // Candidate positions run from 0 to arg1_length - arg2_length, the one at
    // which the pattern ends with the string. With 1 <= arg2_length <=
    // arg1_length that difference lies in 0 .. 2^31 - 2, and the bound is
    // tested against it, never as position + arg2_length > arg1_length: that
    // sum passes 2^31 - 1 when arg1_length is close to it, and a wrapped sum
    // would let the search run past the end of the string.
    const size_t candidates = static_cast<size_t>(arg1_length - arg2_length) + 1;
    const size_t rest = static_cast<size_t>(arg2_length) - 1;
    const char first = arg2_base[0];

    size_t position = 0;
    for (;;) {
        // The first character decides most candidates: scan for it alone.
        position += first_occurrence(arg1_base + position, candidates - position, first);
        if (position == candidates)
            return 0;
        if (first_difference(arg1_base + position + 1, arg2_base + 1, rest) == rest)
            return static_cast<integer>(position + 1);
        ++position;
    }
}

// The lexical comparison shared by LGE, LGT, LLE and LLT: negative when the
// first operand precedes the second, zero when they are equal, positive when
// it follows. The shorter operand counts as extended with blanks, and a
// negative length as zero.
int compare(const char *arg1_base, integer arg1_length, const char *arg2_base,
            integer arg2_length)
{
    const size_t length1 = arg1_length > 0 ? static_cast<size_t>(arg1_length) : 0;
    const size_t length2 = arg2_length > 0 ? static_cast<size_t>(arg2_length) : 0;
    const size_t common = length1 < length2 ? length1 : length2;

    const size_t k = first_difference(arg1_base, arg2_base, common);
    if (k < common)
        return code(arg1_base[k]) - code(arg2_base[k]);

    // The rest of the longer operand against the blanks that extend the
    // shorter one.
    if (length1 > common) {
        const size_t j = common + first_nonblank(arg1_base + common, length1 - common);
        return j < length1 ? code(arg1_base[j]) - code(blank) : 0;
    }
    const size_t j = common + first_nonblank(arg2_base + common, length2 - common);
    return j < length2 ? code(blank) - code(arg2_base[j]) : 0;
}

integer follows_or_equals(const char *arg1_base, integer arg1_length, const char *arg2_base,
                          integer arg2_length)
{
    return compare(arg1_base, arg1_length, arg2_base, arg2_length) >= 0;
}

integer follows(const char *arg1_base, integer arg1_length, const char *arg2_base,
                integer arg2_length)
{
    return compare(arg1_base, arg1_length, arg2_base, arg2_length) > 0;
}

integer precedes_or_equals(const char *arg1_base, integer arg1_length, const char *arg2_base,
                           integer arg2_length)
{
    return compare(arg1_base, arg1_length, arg2_base, arg2_length) <= 0;
}

integer precedes(const char *arg1_base, integer arg1_length, const char *arg2_base,
                 integer arg2_length)
{
    return compare(arg1_base, arg1_length, arg2_base, arg2_length) < 0;
}

} // namespace

// A character argument is an address and a length in both forms, so the two
// entry points of each intrinsic have the same parameters and the same body.
#define QB_CHARACTER_FORMS_1(name, implementation)                            \
    QB_EXPORT int name(const char *base, int length)                          \
    {                                                                         \
        return implementation(base, length);                                  \
    }                                                                         \
    QB_EXPORT int name##_cbr(const char *base, int length)                    \
    {                                                                         \
        return implementation(base, length);                                  \
    }

#define QB_CHARACTER_FORMS_2(name, implementation)                            \
    QB_EXPORT int name(const char *arg1_base, int arg1_length,                \
                       const char *arg2_base, int arg2_length)                \
    {                                                                         \
        return implementation(arg1_base, arg1_length, arg2_base, arg2_length); \
    }                                                                         \
    QB_EXPORT int name##_cbr(const char *arg1_base, int arg1_length,          \
                             const char *arg2_base, int arg2_length)          \
    {                                                                         \
        return implementation(arg1_base, arg1_length, arg2_base, arg2_length); \
    }

// LEN is written once, in quelbin_rules.h, for the inline forms as well.
QB_CHARACTER_FORMS_1(qb_len, quelbin_rule_len)
QB_CHARACTER_FORMS_2(qb_index, index_of)
QB_CHARACTER_FORMS_2(qb_lge, follows_or_equals)
QB_CHARACTER_FORMS_2(qb_lgt, follows)
QB_CHARACTER_FORMS_2(qb_lle, precedes_or_equals)
QB_CHARACTER_FORMS_2(qb_llt, precedes)
