// SPDX-License-Identifier: MIT
// character.cpp: LEN, INDEX and the lexical comparisons LGE, LGT, LLE, LLT.
//
// A character argument is an address and a length; the characters are read in
// place, never copied, never searched for a terminator. The comparisons and the
// search read many bytes per step, yet callers may rely on more than "nothing
// outside the operands": no page is touched that reading byte by byte, in
// order, stopping at the byte that decides, would not touch. Every load lies
// within its operand and touches only 4096-byte blocks (the smallest page of
// the processors the library is built for) of which the byte-by-byte order
// reads a byte; so does every range handed to the C library's memcmp (long
// comparisons), which may read its range whole. The one exception is INDEX's
// fallback for searches that would otherwise take quadratic time (more than 16
// bytes compared per position): it reads the whole pattern, and the string
// ahead of the byte-by-byte order, though never outside either (see two_way).
//
// The order of two operands is decided by their first differing byte, so the
// comparisons are equality searches, the same for signed and unsigned bytes,
// followed by one signed comparison of the byte found.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "internal.h"

#if defined(__SSE2__) && !defined(QUELBIN_CHARACTER_WORDS)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON) && !defined(QUELBIN_CHARACTER_WORDS)
#include <arm_neon.h>
#endif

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

// Blocks of `width` bytes, with the instructions the target is built for (no
// choice at run time): SSE2 on x86 (every x86-64, and the 32-bit build, which
// requires SSE2), ASIMD on AArch64, and a 64-bit word elsewhere or where the
// build asks for the portable code (QUELBIN_CHARACTER_WORDS).
//   equal(x, y)  flags the bytes in which x and y agree;
//   both(f, g)   the bytes flagged in both;
//   mask(f)      one bit per flagged byte, byte j at bit j << shift, so the
//                first flagged byte is the lowest set bit's index >> shift;
//   all          the mask of a block flagged throughout.
#if defined(__SSE2__) && !defined(QUELBIN_CHARACTER_WORDS)
using Block = __m128i;
using Mask = unsigned;
constexpr size_t width = 16;
constexpr int shift = 0;
constexpr Mask all = 0xFFFF;
inline Block load(const char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline Block splat(char c) { return _mm_set1_epi8(c); }
inline Block equal(Block x, Block y) { return _mm_cmpeq_epi8(x, y); }
inline Block both(Block f, Block g) { return _mm_and_si128(f, g); }
inline Mask mask(Block f) { return static_cast<Mask>(_mm_movemask_epi8(f)); }
#elif defined(__aarch64__) && defined(__ARM_NEON) && !defined(QUELBIN_CHARACTER_WORDS)
using Block = uint8x16_t;
using Mask = std::uint64_t;
constexpr size_t width = 16;
constexpr int shift = 2;
constexpr Mask all = 0x8888888888888888u;
inline Block load(const char *p) { return vld1q_u8(reinterpret_cast<const std::uint8_t *>(p)); }
inline Block splat(char c) { return vdupq_n_u8(static_cast<std::uint8_t>(c)); }
inline Block equal(Block x, Block y) { return vceqq_u8(x, y); }
inline Block both(Block f, Block g) { return vandq_u8(f, g); }
// ASIMD has no byte mask: shifting each 16-bit lane right by four and keeping
// its low byte leaves four bits per byte, in memory order; one of them stays.
inline Mask mask(Block f)
{
    const uint8x8_t nibbles = vshrn_n_u16(vreinterpretq_u16_u8(f), 4);
    return vget_lane_u64(vreinterpret_u64_u8(nibbles), 0) & all;
}
#else
using Block = std::uint64_t;
using Mask = std::uint64_t;
constexpr size_t width = 8;
constexpr int shift = 3;
constexpr Mask all = 0x8080808080808080u;
inline Block load(const char *p)
{
    Block word;
    __builtin_memcpy(&word, p, sizeof word);   // a load even under -fno-builtin
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);            // the first byte lowest, as elsewhere
#endif
    return word;
}
inline Block splat(char c) { return 0x0101010101010101u * static_cast<unsigned char>(c); }
// The high bit of each byte in which x and y agree: a byte of x ^ y is zero
// there. Neither the sum nor anything else carries into the next byte.
inline Block equal(Block x, Block y)
{
    const Block d = x ^ y, low = 0x7F7F7F7F7F7F7F7Fu;
    return ~(((d & low) + low) | d | low);
}
inline Block both(Block f, Block g) { return f & g; }
inline Mask mask(Block f) { return f; }
#endif

// The first flagged byte of a mask that is not 0.
inline size_t first_flagged(Mask m)
{
    if constexpr (sizeof(Mask) <= sizeof(unsigned))
        return static_cast<size_t>(__builtin_ctz(m)) >> shift;
    else
        return static_cast<size_t>(__builtin_ctzll(m)) >> shift;
}

// Local, not std::min and std::max: at -O0 their instances would be global
// names in the static archive.
inline size_t smaller(size_t a, size_t b) { return a < b ? a : b; }
inline size_t smallest(size_t a, size_t b, size_t c) { return smaller(smaller(a, b), c); }
inline size_t larger(size_t a, size_t b) { return a < b ? b : a; }

// The number of bytes from p to the end of its 4096-byte block (1 .. 4096).
constexpr size_t page = 4096;
inline size_t to_page_end(const char *p)
{
    return page - (reinterpret_cast<std::uintptr_t>(p) & (page - 1));
}

// What a string is compared with: another string, or the blanks that extend
// the shorter operand (which are nowhere in memory).
struct Chars {
    const char *base;
    Block block(size_t k) const { return load(base + k); }
    char at(size_t k) const { return base[k]; }
    size_t room(size_t k) const { return to_page_end(base + k); }
};
struct Blanks {
    Block block(size_t) const { return splat(blank); }
    char at(size_t) const { return blank; }
    size_t room(size_t) const { return page; }
};

// Offset of the first of `count` positions at which a and b differ, or count.
// The operands are read in spans that end at the nearer 4096-byte boundary of
// the two (or at their end): four blocks at a time while they fit, then block
// by block, and what is left of a span, shorter than a block, as the block
// that ends with the span. Its earlier bytes are known to agree and lie on
// pages already read, so it reaches no new page. Only at the very start, with
// less than a block before the span's end, are bytes read one by one.
template <class Other>
size_t first_difference(const char *a, Other b, size_t count)
{
    constexpr size_t step = 4 * width;
    size_t k = 0;
    if (count < width) {
        for (; k < count; ++k)
            if (a[k] != b.at(k))
                return k;
        return count;
    }
    while (k < count) {
        const size_t end = k + smallest(count - k, to_page_end(a + k), b.room(k));
        for (; k + step <= end; k += step) {
            Block same = equal(load(a + k), b.block(k));
#pragma GCC unroll 4
            for (size_t j = width; j < step; j += width)
                same = both(same, equal(load(a + k + j), b.block(k + j)));
            if (mask(same) != all)
                break;   // the block loop below finds the byte
        }
        for (; k + width <= end; k += width)
            if (const Mask differ = mask(equal(load(a + k), b.block(k))) ^ all)
                return k + first_flagged(differ);
        if (k < end && end >= width) {
            const size_t last = end - width;
            if (const Mask differ = mask(equal(load(a + last), b.block(last))) ^ all)
                return last + first_flagged(differ);
            k = end;
        }
        for (; k < end; ++k)
            if (a[k] != b.at(k))
                return k;
    }
    return count;
}

// Long common parts go to the C library's memcmp, which picks the widest loads
// of the processor it runs on (the library itself is built for the baseline
// processor and chooses nothing at run time). memcmp tells whether two ranges
// agree, not where they differ, so it serves for the stretches that agree:
// the block loop compares the first `head` bytes, where operands that differ
// early are decided without a call, and the last `tail`, where operands that
// differ only there (a sequence number at the end of a record) are decided
// without a span read twice; memcmp compares what lies between, span by span,
// each ending at the nearer 4096-byte boundary of the two operands (the first
// sooner, see first_span). A span that differs is read again by the block
// loop, which finds the byte, so that span costs somewhat more than the block
// loop alone would. (Halving it with more calls of memcmp costs more still: a
// call costs about as much as the block loop spends on a few hundred bytes.)
// A call starts where all bytes before it agree and ends with its span, so
// that, although memcmp may read its range whole, it touches no page that the
// byte-by-byte order would not. Spans shorter than `head`, next to a boundary
// of the other operand, are left to the block loop, so that every call spans
// at least 256 bytes.
constexpr size_t long_part = 1024;   // common parts shorter than this: the block loop alone
constexpr size_t head = 256;
constexpr size_t tail = 64;
// The first span ends within this many bytes, so that a difference in the
// first kilobytes is not read twice over a whole page (2048 bytes into 4 KiB
// operands, that cost 1.6 times the block loop alone; now 1.1 times).
constexpr size_t first_span = 1024;

// Out of line, so that compare stays small enough to be part of each entry
// point, as it was before long operands had a path of their own.
[[gnu::noinline]] size_t first_difference_long(const char *a, const char *b, size_t count)
{
    size_t k = first_difference(a, Chars{b}, head);
    if (k < head)
        return k;
    const size_t last = count - tail;
    size_t most = first_span;
    while (k < last) {
        const size_t end =
            k + smaller(smallest(last - k, to_page_end(a + k), to_page_end(b + k)), most);
        most = SIZE_MAX;
        if (end - k < head || std::memcmp(a + k, b + k, end - k) != 0) {
            const size_t j = k + first_difference(a + k, Chars{b + k}, end - k);
            if (j < end)
                return j;
        }
        k = end;
    }
    return k + first_difference(a + k, Chars{b + k}, count - k);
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
    const size_t common = smaller(length1, length2);

    // Short operands keep the straight path, the branch not taken (taken, it
    // cost the 80-character comparison half a nanosecond).
    const size_t k = __builtin_expect(common >= long_part, 0)
                         ? first_difference_long(arg1_base, arg2_base, common)
                         : first_difference(arg1_base, Chars{arg2_base}, common);
    if (k < common)
        return code(arg1_base[k]) - code(arg2_base[k]);

    // The rest of the longer operand against the blanks that extend the
    // shorter one.
    if (length1 > common) {
        const size_t j = common + first_difference(arg1_base + common, Blanks{}, length1 - common);
        return j < length1 ? code(arg1_base[j]) - code(blank) : 0;
    }
    const size_t j = common + first_difference(arg2_base + common, Blanks{}, length2 - common);
    return j < length2 ? code(blank) - code(arg2_base[j]) : 0;
}

// The first position i in from .. end - 1 of the string s (of `length`
// bytes) with s[i] == first, or end. Where it can, it also passes over the i
// with s[i + offset] != other, so a caller still has to compare that byte.
// Blocks of positions are read with the block `offset` further on while both
// lie within the string and the page of the first position, then with the
// first bytes alone while they do, the last positions of the string as the
// block that ends with it, and the last positions before a page boundary one
// by one. A block may reach past end, never past length; what lies past end
// is not looked at.
size_t next_candidate(const char *s, size_t length, size_t from, size_t end, char first,
                      size_t offset, char other)
{
    const Block firsts = splat(first), others = splat(other);
    size_t i = from;
    while (i < end) {
        const size_t room = smaller(to_page_end(s + i), length - i);
        if (room >= offset + width) {
            const size_t stop = smaller(end, i + room - offset - width + 1);
            for (; i < stop; i += width)
                if (const Mask m = mask(both(equal(load(s + i), firsts),
                                             equal(load(s + i + offset), others))))
                    return smaller(i + first_flagged(m), end);
        } else if (room >= width) {
            if (const Mask m = mask(equal(load(s + i), firsts)))
                return smaller(i + first_flagged(m), end);
            i += width;
        } else if (room == length - i && length >= width) {
            // Less than a block before the end of the string: the block that
            // ends with it, whose positions before i are known to fail.
            const size_t last = length - width;
            if (const Mask m = mask(equal(load(s + last), firsts)) >> ((i - last) << shift))
                return smaller(i + first_flagged(m), end);
            return end;
        } else {
            if (s[i] == first)
                return i;
            ++i;
        }
    }
    return end;
}

constexpr size_t not_found = SIZE_MAX;

// The maximal suffix of p[0 .. m - 1] in the order of bytes (`reversed`: in
// the opposite order), as where it starts and its period, in one pass and
// constant space (Crochemore and Perrin). Throughout, the suffix from `start`
// is the greatest of the bytes read so far and has period `period`; the next
// byte, p[j + k], is compared with the one at the same place of its first
// period, p[start + k - 1].
void maximal_suffix(const char *p, size_t m, bool reversed, size_t &start, size_t &period)
{
    start = 0;
    period = 1;
    size_t j = 0, k = 1;
    while (j + k < m) {
        const unsigned a = static_cast<unsigned char>(p[j + k]);
        const unsigned b = static_cast<unsigned char>(p[start + k - 1]);
        if (a == b) {
            // One more byte of the period; at its end, a whole period more.
            if (k == period) {
                j += period;
                k = 1;
            } else {
                ++k;
            }
        } else if ((a < b) != reversed) {
            // The suffix so far is smaller: everything up to here is one period.
            j += k;
            k = 1;
            period = j + 1 - start;
        } else {
            // A greater suffix starts here.
            start = ++j;
            k = period = 1;
        }
    }
}

// The two-way search (Crochemore and Perrin, 1991): the leftmost occurrence
// of p (m >= 2 bytes) in s (n >= m bytes), or not_found, in time linear in
// n + m and constant space. The pattern is split at a critical position;
// each window is matched right part first, left to right, then left part,
// right to left, and moves on by an amount that never skips an occurrence.
// It reads all of the pattern to find the split, so it serves only as the
// fallback of index_of.
size_t two_way(const char *s, size_t n, const char *p, size_t m)
{
    size_t split, period, split_reversed, period_reversed;
    maximal_suffix(p, m, false, split, period);
    maximal_suffix(p, m, true, split_reversed, period_reversed);
    if (split_reversed >= split) {
        split = split_reversed;
        period = period_reversed;
    }
    // Where the left part recurs one period on, a window that matched all of
    // the right part moves by the period, and the part of the pattern that
    // the window and its successor share (memory) is not compared again.
    // Otherwise a window can move past the longer of the two parts.
    const bool periodic = first_difference(p, Chars{p + period}, split) == split;
    if (!periodic)
        period = larger(split, m - split) + 1;

    const size_t windows = n - m + 1;
    size_t j = 0, memory = 0;
    for (;;) {
        // With nothing remembered, each window whose byte at `split` differs
        // from the pattern's would move on by one: go straight to the next
        // window that agrees there.
        if (memory == 0)
            j = next_candidate(s + split, n - split, j, windows, p[split], 0, p[split]);
        if (j >= windows)
            return not_found;
        size_t i = larger(split, memory);
        i += first_difference(p + i, Chars{s + j + i}, m - i);
        if (i < m) {
            j += i - split + 1;
            memory = 0;
            continue;
        }
        size_t left = split;
        while (left > memory && p[left - 1] == s[j + left - 1])
            --left;
        if (left <= memory)
            return j;
        j += period;
        memory = periodic ? m - period : 0;
    }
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
    const char *s = arg1_base, *p = arg2_base;
    const size_t n = static_cast<size_t>(arg1_length), m = static_cast<size_t>(arg2_length);
    const size_t candidates = n - m + 1;

    // Candidates are found by their first byte, and mostly also by one more:
    // the pattern's last, but no more than 32 bytes on, so that blocks of
    // candidates near a page's end can still be read with it, and never on a
    // page past the first byte's (read before any candidate has matched, it
    // must lie where the first byte does).
    const size_t offset = smallest(m - 1, 32, to_page_end(p) - 1);
    const char first = p[0], other = p[offset];

    // Each candidate is compared from its second byte until the first
    // difference. On a repetitive string that can cost up to m bytes per
    // position; once the bytes compared pass 16 per position searched (plus
    // four times the pattern), the rest of the search goes to the two-way
    // algorithm, so that the whole stays linear. Ordinary text, whose
    // candidates fail within a few bytes, never gets there.
    std::uint64_t compared = 0;
    for (size_t i = 0;; ++i) {
        i = next_candidate(s, n, i, candidates, first, offset, other);
        if (i == candidates)
            return 0;
        if (compared > 16 * std::uint64_t{i} + 4 * std::uint64_t{m}) {
            const size_t found = two_way(s + i, n - i, p, m);
            return found == not_found ? 0 : static_cast<integer>(i + found + 1);
        }
        const size_t matched = 1 + first_difference(s + i + 1, Chars{p + 1}, m - 1);
        if (matched == m)
            return static_cast<integer>(i + 1);
        compared += matched;
    }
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
