// SPDX-License-Identifier: MIT
// LEN, INDEX and the lexical comparisons, in both forms: tables of cases,
// random strings against plain reference loops, operands at every alignment
// and length around the library's steps of many bytes, and operands placed
// against inaccessible pages so that a read outside what may be read faults.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifndef __wasi__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "quelbin.h"

namespace {

constexpr int int_min = INT_MIN;
constexpr int int_max = INT_MAX;

// A character argument as the entry points take it.
struct Text {
    const char *base;
    int length;
};

// A literal with its exact length, embedded NUL bytes included.
template <std::size_t N>
Text text(const char (&literal)[N])
{
    return {literal, static_cast<int>(N - 1)};
}

std::string show(Text t)
{
    std::string shown = "'";
    for (int k = 0; k < t.length; ++k) {
        const auto byte = static_cast<unsigned char>(t.base[k]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown + "' (length " + std::to_string(t.length) + ")";
}

using Function2 = int (*)(const char *, int, const char *, int);

// The two entry points of an intrinsic, which take the same parameters.
struct Forms {
    const char *name;
    Function2 by_value;
    Function2 by_reference;
};
#define QB_FORMS_OF(entry_point) Forms{#entry_point, entry_point, entry_point##_cbr}

const Forms index_forms = QB_FORMS_OF(qb_index);
const Forms lge_forms = QB_FORMS_OF(qb_lge);
const Forms lgt_forms = QB_FORMS_OF(qb_lgt);
const Forms lle_forms = QB_FORMS_OF(qb_lle);
const Forms llt_forms = QB_FORMS_OF(qb_llt);

void expect_both(const Forms &forms, int expected, Text a, Text b)
{
    EXPECT_EQ(expected, forms.by_value(a.base, a.length, b.base, b.length))
        << forms.name << "(" << show(a) << ", " << show(b) << ")";
    EXPECT_EQ(expected, forms.by_reference(a.base, a.length, b.base, b.length))
        << forms.name << "_cbr(" << show(a) << ", " << show(b) << ")";
}

// The four relations for a comparison whose outcome is known: -1 when the
// first operand precedes, 0 when equal, 1 when it follows.
void expect_relations(int outcome, Text a, Text b)
{
    expect_both(lge_forms, outcome >= 0, a, b);
    expect_both(lgt_forms, outcome > 0, a, b);
    expect_both(lle_forms, outcome <= 0, a, b);
    expect_both(llt_forms, outcome < 0, a, b);
}

// Reference loops, written as plainly as possible. Positions are 64-bit, so
// nothing wraps.
int reference_index(Text s, Text p)
{
    if (p.length <= 0)
        return 1;
    for (std::int64_t i = 0; i + p.length <= s.length; ++i) {
        std::int64_t j = 0;
        while (j < p.length && s.base[i + j] == p.base[j])
            ++j;
        if (j == p.length)
            return static_cast<int>(i + 1);
    }
    return 0;
}

int reference_compare(Text a, Text b)
{
    const int la = std::max(a.length, 0), lb = std::max(b.length, 0);
    for (int k = 0; k < std::max(la, lb); ++k) {
        const int ca = k < la ? static_cast<signed char>(a.base[k]) : ' ';
        const int cb = k < lb ? static_cast<signed char>(b.base[k]) : ' ';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

// The outcome of a byte in the longer operand's tail against the blank that
// extends the shorter one.
int code_order(char byte)
{
    const int c = static_cast<signed char>(byte);
    return c < ' ' ? -1 : c > ' ' ? 1 : 0;
}

TEST(Length, LengthAsGivenWithoutReadingBase)
{
    const char seven[] = "AB  \x80\t\0";
    for (int length : {7, 0, 1, -1, -7, int_min, int_max}) {
        EXPECT_EQ(length, qb_len(seven, length));
        EXPECT_EQ(length, qb_len_cbr(seven, length));
        EXPECT_EQ(length, qb_len(nullptr, length));
        EXPECT_EQ(length, qb_len_cbr(nullptr, length));
    }
}

TEST(Index, Table)
{
    struct Case {
        Text string, pattern;
        int expected;
    };
    const Case cases[] = {
        {text("ABCABC"), text("BC"), 2},       // leftmost occurrence
        {text("ABC"), text("BC"), 2},          // last possible position
        {text("ABC"), text("ABC"), 1},
        {text("AB"), text("ABC"), 0},          // string shorter than the pattern
        {text("AAAB"), text("AAB"), 2},        // restart after a partial match
        {text("AAAAAAAAAB"), text("AAAB"), 7},
        {text("ABABABAC"), text("ABAC"), 5},   // overlapping candidates
        {text("AB"), text("B "), 0},           // a trailing blank must match a blank
        {text("ABCAB "), text("B "), 5},
        {text("abc"), text("B"), 0},           // no case folding
        {text("aBc"), text("B"), 2},
        {text(""), text("A"), 0},
        {text("A\xE9" "B"), text("\xE9"), 2},  // high bytes match only themselves
        {text("AiB"), text("\xE9"), 0},
        {text("\x7F\x80\xFF"), text("\xFF"), 3},
        {text("\x80\x80\x81"), text("\x80\x81"), 2},
        {text("A\0B"), text("\0B"), 2},        // NUL is a character like any other
        {text("A\0B"), text("\0C"), 0},
        {text("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), text("XYZ"), 24},
        {text("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), text("XYA"), 0},
        {text("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), text("Z"), 26},
        // A pattern of no characters, or of negative length, is found at 1,
        // whatever the string.
        {text("ABC"), text(""), 1},
        {text(""), text(""), 1},
        {{"ABC", -3}, text(""), 1},
        {text("ABC"), {"A", -1}, 1},
        {{"ABC", int_min}, {"A", int_min}, 1},
        // A negative string length with a real pattern finds nothing.
        {{"ABC", -1}, text("A"), 0},
        {{"ABC", int_min}, text("A"), 0},
        // Lengths shorter than the literals: only the given part counts.
        {{"ABCABC", 4}, text("BC"), 2},
        {{"ABCABC", 2}, text("BC"), 0},
        {text("ABC"), {"BCD", 2}, 2},
    };
    for (const Case &c : cases)
        expect_both(index_forms, c.expected, c.string, c.pattern);
}

TEST(Comparison, Table)
{
    struct Case {
        Text first, second;
        int outcome;   // -1 precedes, 0 equal, 1 follows
    };
    const Case cases[] = {
        {text(""), text(""), 0},
        {text(""), text("   "), 0},               // blanks only equal an empty operand
        {text("   "), text(""), 0},
        {text("AB"), text("AB   "), 0},            // trailing blanks do not count
        {text("AB   "), text("AB"), 0},
        {text("AB"), text("AB\t"), 1},             // the extending blank follows a tab
        {text("AB\t"), text("AB"), -1},
        {text("AB"), text("AB\xE9"), 1},           // and every high byte
        {text("AB\xE9"), text("AB"), -1},
        {text("AB"), text("AB   \x01"), 1},        // decided after the blanks
        {text("AB"), text("AB   !"), -1},
        {text("AB   !"), text("AB"), 1},
        {text("AB"), text("AB\0"), 1},             // NUL precedes the blank
        {text("\x80"), text("\x7F"), -1},          // signed codes: 0x80 is -128
        {text("\xFF"), text("\0"), -1},            // 0xFF is -1
        {text("\x80"), text("\xFF"), -1},
        {text("\xE9"), text(" "), -1},
        {text("a"), text("B"), 1},                 // no case folding
        {text("ABC"), text("ABD"), -1},            // decided at the third character
        {text("B"), text("AZZZ"), 1},              // decided at the first character
        {text("AZZZ"), text("B"), -1},
        {text("ABC"), text("ABC"), 0},
        {text("ABCDEFGHIJ"), text("ABCDEFGHIJ"), 0},
        {text("ABCDEFGHIJ"), text("ABCDEFGHIK"), -1},
        {text("ABCDEFGHIJ        "), text("ABCDEFGHIJ"), 0},
        // A negative length compares like a length of 0.
        {{"ABC", -1}, text(""), 0},
        {{"ABC", -1}, text("   "), 0},
        {{"ABC", int_min}, text("A"), -1},
        {text("A"), {"ABC", -5}, 1},
        {text("\t"), {"ABC", -5}, -1},
        {{"ABC", -1}, {"XYZ", int_min}, 0},
    };
    for (const Case &c : cases)
        expect_relations(c.outcome, c.first, c.second);
}

// Random strings over an alphabet that holds the blank, characters on both
// sides of it, high bytes and NUL, so that equal prefixes, blank tails and
// every ordering turn up often.
class RandomStrings : public testing::Test {
protected:
    std::mt19937 generator{20261220};
    static constexpr char alphabet[] = {' ', '\t', 'A', 'B', '\x80', '\xE9', '\xFF', '\0'};

    // Filled at `store`; the returned length may be negative.
    Text random_text(char *store, int longest, int shortest)
    {
        std::uniform_int_distribution<int> length_of(shortest, longest);
        std::uniform_int_distribution<int> pick(0, sizeof alphabet - 1);
        // Mostly blanks and 'A' at times, so that long equal runs occur.
        std::uniform_int_distribution<int> skew(0, 3);
        const int length = length_of(generator);
        const bool plain = skew(generator) == 0;
        for (int k = 0; k < std::max(length, 0); ++k)
            store[k] = plain ? alphabet[pick(generator) % 3] : alphabet[pick(generator)];
        return {store, length};
    }
};

TEST_F(RandomStrings, IndexAgreesWithReferenceLoop)
{
    char string_store[64], pattern_store[8];
    for (int round = 0; round < 40000; ++round) {
        const Text s = random_text(string_store, round % 2 ? 12 : 64, -2);
        const Text p = random_text(pattern_store, 5, -1);
        expect_both(index_forms, reference_index(s, p), s, p);
        if (HasFailure())
            return;
    }
}

TEST_F(RandomStrings, RelationsAgreeWithReferenceAndEachOther)
{
    char first_store[40], second_store[40];
    for (int round = 0; round < 40000; ++round) {
        Text a = random_text(first_store, round % 2 ? 8 : 40, -2);
        Text b = random_text(second_store, round % 2 ? 8 : 40, -2);
        // Often the second operand starts as a copy of the first, so that the
        // comparison runs deep before it is decided.
        if (round % 3 == 0 && a.length > 0 && b.length > 0)
            std::memcpy(second_store, first_store, std::min(a.length, b.length));

        expect_relations(reference_compare(a, b), a, b);
        const int lge = qb_lge(a.base, a.length, b.base, b.length);
        const int lgt = qb_lgt(a.base, a.length, b.base, b.length);
        const int lle = qb_lle(a.base, a.length, b.base, b.length);
        const int llt = qb_llt(a.base, a.length, b.base, b.length);
        EXPECT_EQ(lgt, !lle) << show(a) << " against " << show(b);
        EXPECT_EQ(llt, !lge) << show(a) << " against " << show(b);
        EXPECT_EQ(lge, qb_lle(b.base, b.length, a.base, a.length)) << show(a) << " against " << show(b);
        EXPECT_EQ(lgt, qb_llt(b.base, b.length, a.base, a.length)) << show(a) << " against " << show(b);
        if (HasFailure())
            return;
    }
}

// The library compares and searches in blocks of up to 16 bytes (8 in its
// portable code), and compares long operands four blocks per step, so every
// length from 0 to two blocks and one byte, every alignment of each operand
// and every position of the deciding byte within a block are tried, with
// bytes on both sides of 0x80, and longer operands up to two steps and a
// byte. Each operand is copied to the end of storage of its own, so that
// AddressSanitizer reports a read past it; the guard-page tests below catch
// such reads in every build.
constexpr int block = 16;
constexpr int longest = 2 * block + 1;
constexpr int longest_steps = 2 * 4 * block + 1;

// An operand at `alignment` bytes past a 16-byte boundary, ending where its
// storage ends.
class Placed {
public:
    Placed(const std::string &bytes, int alignment)
        : store_(static_cast<char *>(
              ::operator new(alignment + bytes.size(), std::align_val_t{block}))),
          base_(store_.get() + alignment), length_(static_cast<int>(bytes.size()))
    {
        std::memcpy(store_.get() + alignment, bytes.data(), bytes.size());
    }
    Text text() const { return {base_, length_}; }

private:
    struct Free {
        void operator()(char *p) const { ::operator delete(p, std::align_val_t{block}); }
    };
    std::unique_ptr<char, Free> store_;
    const char *base_;
    int length_;
};

// Deterministic filler that mixes bytes on both sides of 0x80 with letters.
std::string filler(int length, int seed)
{
    static constexpr char bytes[] = {'A', 'B', '\x80', '\x7F', '\xFF', '\x01', ' ', '\xE9'};
    std::string s(static_cast<std::size_t>(length), ' ');
    for (int k = 0; k < length; ++k)
        s[static_cast<std::size_t>(k)] = bytes[(k * 5 + seed * 3 + k / 8) % 8];
    return s;
}

// Pairs of differing bytes across 0x80 and NUL, some in both orders.
constexpr char differing[][2] = {{'A', 'B'},       {'\x80', '\x7F'}, {'\x7F', '\x80'},
                                 {'\xFF', '\0'},   {'\0', '\xFF'},   {'\x80', '\xFF'},
                                 {'\x81', '\x80'}, {' ', '\xE9'}};
// Bytes that end a run of blanks, on both sides of the blank.
constexpr char nonblank[] = {'\t', '!', '\x80', '\xFF', '\x7F', '\0', '\x1F', '\xE9'};

TEST(BlockSteps, ComparisonAtEveryAlignmentLengthAndDifference)
{
    for (int length = 0; length <= longest; ++length) {
        for (int at = -1; at < length; ++at) {   // -1: no difference
            std::string first = filler(length, length), second = first;
            if (at >= 0) {
                const auto &pair = differing[(at + length) % 8];
                first[static_cast<std::size_t>(at)] = pair[0];
                second[static_cast<std::size_t>(at)] = pair[1];
            }
            for (int align1 = 0; align1 < block; ++align1) {
                const Placed a(first, align1);
                for (int align2 = 0; align2 < block; ++align2) {
                    const Placed b(second, align2);
                    expect_relations(reference_compare(a.text(), b.text()), a.text(), b.text());
                }
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
    // Longer operands, decided at the last byte or not at all, at a few
    // alignments.
    for (int length = longest + 1; length <= longest_steps; ++length) {
        for (int at : {length - 1, -1}) {
            std::string first = filler(length, length), second = first;
            if (at >= 0)
                second[static_cast<std::size_t>(at)] ^= '\x80';
            for (int alignment : {0, 1, 9}) {
                const Placed a(first, alignment), b(second, (alignment * 3) % block);
                expect_relations(reference_compare(a.text(), b.text()), a.text(), b.text());
            }
        }
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(BlockSteps, BlankTailAtEveryAlignmentLengthAndPosition)
{
    // The common part (0 or 5 bytes) is equal; the longer operand goes on
    // with blanks, one of which may be replaced by a byte that decides.
    for (int common : {0, 5}) {
        for (int tail = 1; tail <= longest; ++tail) {
            for (int at = -1; at < tail; ++at) {
                const std::string shorter = filler(common, tail);
                std::string longer = shorter + std::string(static_cast<std::size_t>(tail), ' ');
                if (at >= 0)
                    longer[static_cast<std::size_t>(common + at)] = nonblank[(at + tail) % 8];
                const Placed s(shorter, 3);
                for (int alignment = 0; alignment < block; ++alignment) {
                    const Placed l(longer, alignment);
                    expect_relations(reference_compare(l.text(), s.text()), l.text(), s.text());
                    expect_relations(reference_compare(s.text(), l.text()), s.text(), l.text());
                }
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

// Common parts of 1024 bytes or more are compared by the C library's memcmp
// in spans that end at the nearer 4096-byte boundary of the two operands (the
// first within 1024 bytes), after a first 256 bytes and before a last 64 that
// the block loop compares, and a span that differs is compared again by the
// block loop. Operands are
// placed at chosen offsets from a 4096-byte boundary, so that the spans start
// and end at and around those sizes (and a boundary of the other operand
// leaves a span of a few bytes), and are decided at each edge of each, with
// bytes on both sides of 0x80, or not at all.
TEST(LongCommonParts, DecidedAtEveryEdgeOfTheSpans)
{
    constexpr std::size_t page = 4096;
    struct Free {
        void operator()(char *p) const { ::operator delete(p, std::align_val_t{page}); }
    };
    const std::unique_ptr<char, Free> store[2] = {
        std::unique_ptr<char, Free>(static_cast<char *>(::operator new(4 * page, std::align_val_t{page}))),
        std::unique_ptr<char, Free>(static_cast<char *>(::operator new(4 * page, std::align_val_t{page})))};
    // Where a 4096-byte boundary falls in each operand, as bytes before it.
    const int before[][2] = {{0, 0},       {256, 256}, {255, 257}, {257, 300},
                             {1000, 1001}, {1000, 1255}, {3000, 40}, {4095, 1},
                             {1, 4095}};
    for (int length : {1023, 1024, 1025, 1100, 2048, 4096, 5000, 9000}) {
        std::vector<int> edges = {0, 1, 255, 256, 257, 1279, 1280, 1281, length / 2,
                                  length - 65, length - 64, length - 63, length - 1};
        for (const auto &b : before)
            for (int where : {b[0], b[1]})
                for (int boundary = where; boundary < length; boundary += static_cast<int>(page))
                    for (int at : {boundary - 1, boundary, boundary + 1})
                        edges.push_back(at);
        for (const auto &b : before) {
            char *base[2];
            for (int which = 0; which < 2; ++which)
                base[which] = store[which].get() + (page - static_cast<std::size_t>(b[which])) % page;
            const std::string bytes = filler(length, length);
            std::memcpy(base[0], bytes.data(), bytes.size());
            std::memcpy(base[1], bytes.data(), bytes.size());
            std::memset(base[1] + length, ' ', 10);
            // The second also as a longer operand, its last ten bytes blank.
            const Text first{base[0], length}, second{base[1], length}, longer{base[1], length + 10};
            expect_relations(0, first, second);
            expect_relations(0, first, longer);
            for (int at : edges) {
                if (at < 0 || at >= length)
                    continue;
                const auto &pair = differing[static_cast<std::size_t>(at) % 8];
                base[0][at] = pair[0];
                base[1][at] = pair[1];
                expect_relations(reference_compare(first, second), first, second);
                expect_relations(reference_compare(longer, first), longer, first);
                base[0][at] = base[1][at] = bytes[static_cast<std::size_t>(at)];
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(BlockSteps, IndexAtEveryAlignmentLengthAndPosition)
{
    // A pattern copied out of the string at each position (found there or
    // further left), or the same with its last byte changed (a near miss at
    // every candidate that shares the rest), placed at every alignment.
    for (int length = 0; length <= longest; ++length) {
        const std::string string = filler(length, 1);
        for (int size : {1, 2, 3, 8, 17, longest}) {
            for (int at = 0; at + size <= length; ++at) {
                for (bool miss : {false, true}) {
                    std::string pattern = string.substr(static_cast<std::size_t>(at),
                                                        static_cast<std::size_t>(size));
                    if (miss)
                        pattern.back() = pattern.back() == '\x80' ? '\x7F' : '\x80';
                    for (int alignment = 0; alignment < block; ++alignment) {
                        const Placed s(string, alignment), p(pattern, (alignment * 7 + 3) % block);
                        expect_both(index_forms, reference_index(s.text(), p.text()), s.text(),
                                    p.text());
                    }
                }
            }
            if (testing::Test::HasFailure())
                return;
        }
    }
}

// Repetitive strings, in which a search that tries each position from its
// first character meets long partial matches again and again, so that the
// library changes its method to stay linear in time: the leftmost match all
// the same. (Expected values from std::string::find, which is quick here.)
TEST(BlockSteps, IndexOnRepetitiveStrings)
{
    struct Case {
        std::string string, pattern;
    };
    std::vector<Case> cases = {
        {std::string(65536, 'A'), std::string(1023, 'A') + 'B'},
        {std::string(65536, 'A') + 'B', std::string(1023, 'A') + 'B'},   // at the very end
        {std::string(4000, 'A'), 'B' + std::string(300, 'A')},
        {std::string(3000, 'A') + 'B' + std::string(300, 'A'), 'B' + std::string(300, 'A')},
    };
    // A pattern of many copies of a short motif, with a few bytes after it
    // or one byte changed. The string starts with runs of one copy fewer,
    // each ended by a stray byte, so that every position is a long partial
    // match and the method changes; then come copies of the motif, changed
    // copies, stray bytes, the pattern, the pattern with a byte left out or
    // changed, and copies of the motif one more than the pattern's whose
    // first and last are changed. Two bytes on either side of 0x80 make every sort of pattern,
    // periodic or not, turn up.
    std::mt19937 generator(20);
    auto pick = [&generator](std::size_t count) { return generator() % count; };
    auto changed = [](std::string s, std::size_t at) {
        s[at] ^= 1;
        return s;
    };
    for (int round = 0; round < 600; ++round) {
        std::string motif;
        for (std::size_t k = 0, size = 1 + pick(4); k < size; ++k)
            motif += "\x80\x7F"[pick(2)];
        const std::size_t copies = 20 + pick(20);
        std::string run, pattern;
        for (std::size_t k = 1; k < copies; ++k)
            run += motif;
        pattern = run + motif;
        if (pick(2))
            pattern = changed(pattern, pick(pattern.size()));
        for (std::size_t extra = pick(3); extra > 0; --extra)
            pattern += "\x80\x7F"[pick(2)];
        std::string string;
        while (string.size() < 600)
            string += run + '\x01';
        while (string.size() < 3000) {
            const std::size_t last = pattern.size() - 1;
            switch (pick(10)) {
            case 0: string += pattern; break;
            case 1: string += pattern.substr(0, pick(last)) + pattern.substr(pick(last) + 1); break;
            case 2: string += changed(pattern, pick(last)); break;
            case 3: string += changed(motif, pick(motif.size())) + run + changed(motif, 0); break;
            case 4: string += changed(motif, pick(motif.size())); break;
            case 5: string += "\x80\x7F"[pick(2)]; break;
            default: string += motif; break;
            }
        }
        cases.push_back({string, pattern});
    }
    for (const Case &c : cases) {
        const std::size_t found = c.string.find(c.pattern);
        const Placed s(c.string, 0), p(c.pattern, 5);
        expect_both(index_forms, found == std::string::npos ? 0 : static_cast<int>(found) + 1,
                    s.text(), p.text());
        if (HasFailure())
            return;
    }
}

// Two areas, each two readable pages followed by an inaccessible one. An
// operand is placed so that its last readable byte is the last byte before the
// inaccessible page: whatever is read beyond it faults, and so does any read
// of an operand placed at the inaccessible page itself.
// WebAssembly's memory has no inaccessible pages, so under WASI these tests
// are skipped; its build runs the portable word-at-a-time code, which the
// clang -O0 configuration of the matrix tests against guard pages on x86-64.
class GuardPages : public testing::Test {
protected:
    static constexpr int areas = 2;
#ifdef __wasi__
    std::size_t page = 65536; // WebAssembly's
#else
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
    char *area[areas] = {};

    void SetUp() override
    {
#ifdef __wasi__
        GTEST_SKIP() << "no inaccessible pages in WebAssembly's memory";
#else
        for (char *&a : area) {
            void *p = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(MAP_FAILED, p);
            a = static_cast<char *>(p);
            ASSERT_EQ(0, mprotect(a + 2 * page, page, PROT_NONE));
        }
#endif
    }
    void TearDown() override
    {
#ifndef __wasi__
        for (char *a : area)
            if (a != nullptr)
                munmap(a, 3 * page);
#endif
    }

    // The first inaccessible byte of an area.
    const char *boundary(int which) const { return area[which] + 2 * page; }

    // `readable` placed to end at the boundary of an area, passed with
    // `length`, which may claim more characters than are readable.
    template <std::size_t N>
    Text at_end(int which, const char (&readable)[N], int length) const
    {
        return at_end(which, std::string(readable, N - 1), length);
    }
    Text at_end(int which, const std::string &readable, int length) const
    {
        char *start = area[which] + 2 * page - readable.size();
        std::memcpy(start, readable.data(), readable.size());
        return {start, length};
    }
    Text at_end(int which, const std::string &readable) const
    {
        return at_end(which, readable, static_cast<int>(readable.size()));
    }
    // `bytes` placed so that the boundary between the two readable pages of
    // an area falls `before` bytes into it.
    Text across(int which, const std::string &bytes, int before) const
    {
        char *start = area[which] + page - before;
        std::memcpy(start, bytes.data(), bytes.size());
        return {start, static_cast<int>(bytes.size())};
    }
    template <std::size_t N>
    Text at_end(int which, const char (&readable)[N]) const
    {
        return at_end(which, readable, static_cast<int>(N - 1));
    }
};

TEST_F(GuardPages, LengthNeverReadsBase)
{
    EXPECT_EQ(7, qb_len(boundary(0), 7));
    EXPECT_EQ(7, qb_len_cbr(boundary(0), 7));
    EXPECT_EQ(-3, qb_len(boundary(0), -3));
}

TEST_F(GuardPages, IndexReadsOnlyTheOperands)
{
    expect_both(index_forms, 4, at_end(0, "ABCDE"), at_end(1, "DE"));   // match ends at the end
    expect_both(index_forms, 0, at_end(0, "ABCDE"), at_end(1, "DF"));
    expect_both(index_forms, 0, at_end(0, "ABCDE"), at_end(1, "EF"));   // last candidate fails
    expect_both(index_forms, 1, at_end(0, "ABCDE"), at_end(1, "ABCDE"));
    expect_both(index_forms, 0, at_end(0, "AAAAAAAAAAAAAAAAAAAA"), at_end(1, "AAB"));
    expect_both(index_forms, 0, at_end(0, "ABCD"), at_end(1, "ABCDE")); // nothing to try
    // Zero-length and negative-length operands at an inaccessible page.
    expect_both(index_forms, 1, {boundary(0), 0}, {boundary(1), 0});
    expect_both(index_forms, 1, at_end(0, "ABC"), {boundary(1), 0});
    expect_both(index_forms, 1, {boundary(0), 5}, {boundary(1), -1});
    expect_both(index_forms, 1, {boundary(0), int_max}, {boundary(1), int_min});
    expect_both(index_forms, 0, {boundary(0), 0}, at_end(1, "A"));
    expect_both(index_forms, 0, {boundary(0), -1}, at_end(1, "A"));
    expect_both(index_forms, 0, {boundary(0), int_min}, at_end(1, "A", int_max));
    expect_both(index_forms, 0, {boundary(0), 4}, {boundary(1), int_max});
}

TEST_F(GuardPages, IndexAbandonsACandidateAtItsFirstDifference)
{
    // INDEX('BBBB', 'AZZZ') with the pattern's 'ZZZ' inaccessible.
    expect_both(index_forms, 0, at_end(0, "BBBB"), at_end(1, "A", 4));
    expect_both(index_forms, 0, at_end(0, "BBBBBBBBBB"), at_end(1, "BA", 4));
    // The string's characters after the one that fails the last candidate
    // are inaccessible too.
    expect_both(index_forms, 0, at_end(0, "AB", 4), at_end(1, "AC", 3));
}

TEST_F(GuardPages, IndexBoundNeitherWrapsNorReadsOutside)
{
    // Lengths near 2^31 with only a byte or two readable. The candidates are
    // 0 .. arg1_length - arg2_length; each fails at its first character, and
    // the search must stop after the last one instead of letting
    // position + arg2_length wrap past 2^31 - 1 and go on reading.
    expect_both(index_forms, 0, at_end(0, "B", int_max), at_end(1, "A", int_max));
    expect_both(index_forms, 0, at_end(0, "BB", int_max), at_end(1, "A", int_max - 1));
    expect_both(index_forms, 0, at_end(0, "BBB", int_max), at_end(1, "A", int_max - 2));
    expect_both(index_forms, 0, at_end(0, "B", int_max - 1), at_end(1, "A", int_max - 1));
    // A pattern longer than the string is rejected before anything is read.
    expect_both(index_forms, 0, {boundary(0), int_max - 1}, {boundary(1), int_max});
    expect_both(index_forms, 0, {boundary(0), 1}, {boundary(1), int_max});
}

TEST_F(GuardPages, ComparisonsReadOnlyTheOperands)
{
    expect_relations(0, at_end(0, "ABCDE"), at_end(1, "ABCDE"));
    expect_relations(-1, at_end(0, "ABCDE"), at_end(1, "ABCDF"));
    expect_relations(0, at_end(0, "AB"), at_end(1, "AB    "));
    expect_relations(0, at_end(0, "AB    "), at_end(1, "AB"));
    expect_relations(1, at_end(0, "AB"), at_end(1, "AB   \t"));
    expect_relations(-1, at_end(0, "AB   \xE9"), at_end(1, "AB"));
    // Zero-length and negative-length operands at an inaccessible page.
    expect_relations(0, {boundary(0), 0}, {boundary(1), 0});
    expect_relations(0, {boundary(0), -4}, {boundary(1), int_min});
    expect_relations(0, {boundary(0), 0}, at_end(1, "    "));
    expect_relations(0, at_end(0, "   "), {boundary(1), -1});
    expect_relations(-1, {boundary(0), 0}, at_end(1, "   A"));
    expect_relations(-1, at_end(0, "   \x80"), {boundary(1), int_min});
}

TEST_F(GuardPages, ComparisonReadsNothingAfterTheDecidingCharacter)
{
    // 'B' against 'AZZZ' with 'ZZZ' inaccessible, both ways round.
    expect_relations(1, at_end(0, "B"), at_end(1, "A", 4));
    expect_relations(-1, at_end(0, "A", 4), at_end(1, "B"));
    // Decided in the common part with the rest of both operands inaccessible.
    expect_relations(-1, at_end(0, "ABC", 9), at_end(1, "ABD", 7));
    expect_relations(1, at_end(0, "\x01", int_max), at_end(1, "\x80", int_max));
    // Decided in the blank tail: the first non-blank character ends it.
    expect_relations(1, at_end(0, "AB"), at_end(1, "AB  \t", 9));
    expect_relations(1, at_end(0, "AB   \x7F", int_max), at_end(1, "AB"));
    expect_relations(1, at_end(0, "\x21", int_max), {boundary(1), 0});
}

TEST_F(GuardPages, BlocksEndWithTheOperands)
{
    // Every length around the steps, each operand ending at the inaccessible
    // page, decided at every position or not at all.
    for (int length = 0; length <= longest; ++length) {
        for (int at = -1; at < length; ++at) {
            std::string first = filler(length, 2), second = first;
            if (at >= 0) {
                first[static_cast<std::size_t>(at)] = differing[at % 8][0];
                second[static_cast<std::size_t>(at)] = differing[at % 8][1];
            }
            const Text a = at_end(0, first), b = at_end(1, second);
            expect_relations(reference_compare(a, b), a, b);
            // The same with the second operand shorter and blanks (or the
            // deciding byte) after its end in the first.
            if (at >= 0) {
                std::string blanks(static_cast<std::size_t>(length), ' ');
                blanks[static_cast<std::size_t>(at)] = nonblank[at % 8];
                const Text l = at_end(0, filler(3, 0) + blanks), s = at_end(1, filler(3, 0));
                expect_relations(reference_compare(l, s), l, s);
                expect_relations(reference_compare(s, l), s, l);
            }
            // INDEX of a pattern ending at the end of the string, and of one
            // that differs from it in its last byte only.
            for (int size = 1; size <= length - std::max(at, 0); size += 4) {
                const std::string pattern = first.substr(first.size() - size);
                const Text p = at_end(1, pattern), q = at_end(1, pattern.substr(1) + '\x7F');
                expect_both(index_forms, reference_index(a, p), a, p);
                expect_both(index_forms, reference_index(a, q), a, q);
            }
        }
        if (HasFailure())
            return;
    }
    // INDEX in distinct letters, of patterns that end with the string and of
    // patterns whose first bytes occur only one or two positions past the
    // last candidate, so that they must not be taken for one.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    for (int length : {0, 1, 2, 3, 8, 15, 16, 17, 31, 32, 33, 47, 48, 64}) {
        const Text s = at_end(0, letters.substr(0, static_cast<std::size_t>(length)));
        for (int size = 1; size <= length; ++size) {
            for (int past = 0; past <= std::min(size - 1, 2); ++past) {
                const std::string start = letters.substr(
                    static_cast<std::size_t>(length - size + past), static_cast<std::size_t>(size - past));
                const Text p = at_end(1, start + std::string(static_cast<std::size_t>(past), '\x7F'));
                expect_both(index_forms, past == 0 ? length - size + 1 : 0, s, p);
            }
        }
    }
}

TEST_F(GuardPages, BlocksStopAtThePageOfTheDecidingByte)
{
    // The operands claim far more characters than are readable, and the
    // readable ones end from 1 to a block and a byte after the one that
    // decides; nothing after that may be read across the page boundary.
    for (int at = 0; at <= longest; ++at) {
        for (int after = 1; after <= block + 1; ++after) {
            // Either operand may have a block more readable than the other,
            // so that the nearer page boundary is that of each in turn.
            std::string first = filler(at + after, 3), second = first;
            first[static_cast<std::size_t>(at)] = differing[(at + after) % 8][0];
            second[static_cast<std::size_t>(at)] = differing[(at + after) % 8][1];
            const std::string more = filler(block, 7);
            for (int longer = 0; longer < 3; ++longer) {
                const Text a = at_end(0, longer == 1 ? first + more : first, int_max);
                const Text b = at_end(1, longer == 2 ? second + more : second, int_max - at);
                expect_relations(reference_compare({a.base, at + 1}, {b.base, at + 1}), a, b);
            }
            // A blank tail decided at the byte `at`.
            std::string blanks(static_cast<std::size_t>(at + after), ' ');
            blanks[static_cast<std::size_t>(at)] = nonblank[(at + after) % 8];
            const Text l = at_end(0, blanks, int_max);
            expect_relations(code_order(blanks[static_cast<std::size_t>(at)]), l, {boundary(1), 0});
            // INDEX finding a match that ends `at` bytes into the string, in
            // a string that claims more.
            const std::string string = filler(at + after, 4);
            for (int size : {1, 2, 5, 17}) {
                if (size > at + 1)
                    break;
                const Text s = at_end(0, string, 1 << 20);
                const Text p = at_end(1, string.substr(static_cast<std::size_t>(at + 1 - size),
                                                       static_cast<std::size_t>(size)));
                expect_both(index_forms, reference_index({s.base, at + 1}, p), s, p);
            }
        }
        if (HasFailure())
            return;
    }
    // A pattern that claims more than is readable, on which every candidate
    // fails within the readable part: 'AAAAB' and then nothing readable,
    // searched for in a long string of 'A'.
    const std::string many(3000, 'A');
    expect_both(index_forms, 0, at_end(0, many), at_end(1, "AAAAB", 40));
    expect_both(index_forms, 0, at_end(0, many), at_end(1, "AB", 40));
}

TEST_F(GuardPages, LongOperandsReadOnlyThePagesOfTheOrder)
{
    // Long common parts, which memcmp compares span by span: operands that
    // end at the inaccessible page, decided in the last bytes or not at all;
    // and operands that claim far more than is readable, decided 1 to 1000
    // bytes before the inaccessible page, where no span may reach past the
    // page of the deciding byte. Either operand may have more readable, so
    // that the nearer boundary is that of each in turn.
    const int readable = static_cast<int>(2 * page);
    for (int length : {1024, 1025, 3000, 4096, 5000, readable}) {
        for (int at : {-1, length - 65, length - 64, length - 1, length / 2}) {
            std::string first = filler(length, 9), second = first;
            if (at >= 0) {
                first[static_cast<std::size_t>(at)] = differing[static_cast<std::size_t>(at) % 8][0];
                second[static_cast<std::size_t>(at)] = differing[static_cast<std::size_t>(at) % 8][1];
            }
            const Text a = at_end(0, first), b = at_end(1, second);
            expect_relations(reference_compare(a, b), a, b);
        }
    }
    for (int at : {256, 300, 1023, 1024, 3000, 4095, 4096, 5000}) {
        for (int after : {1, 2, 64, 65, 256, 1000}) {
            if (at + after + 1000 > readable)
                continue;
            std::string first = filler(at + after, 10), second = first;
            first[static_cast<std::size_t>(at)] = differing[static_cast<std::size_t>(at + after) % 8][0];
            second[static_cast<std::size_t>(at)] = differing[static_cast<std::size_t>(at + after) % 8][1];
            const std::string more = filler(1000, 11);
            for (int longer = 0; longer < 3; ++longer) {
                const Text a = at_end(0, longer == 1 ? first + more : first, int_max);
                const Text b = at_end(1, longer == 2 ? second + more : second, int_max - 1);
                expect_relations(reference_compare({a.base, at + 1}, {b.base, at + 1}), a, b);
            }
        }
        if (HasFailure())
            return;
    }
}

TEST_F(GuardPages, OperandsAcrossAPageBoundary)
{
    // Long operands that run from one readable page into the next, the
    // boundary at every offset of a block in the first and at a few in the
    // second, decided at every position.
    constexpr int length = longest_steps + 20;
    for (int before1 = 0; before1 <= longest; ++before1) {
        for (int before2 : {0, 3, 16, 31}) {
            for (int at = -1; at < length; ++at) {
                std::string first = filler(length, 5), second = first;
                if (at >= 0) {
                    first[static_cast<std::size_t>(at)] = differing[(at + before1) % 8][0];
                    second[static_cast<std::size_t>(at)] = differing[(at + before1) % 8][1];
                }
                const Text a = across(0, first, before1), b = across(1, second, before2);
                expect_relations(reference_compare(a, b), a, b);
            }
        }
        // INDEX with the string across the boundary and a pattern taken from
        // it at every position, or missing by one byte.
        const std::string string = filler(length, 6);
        const Text s = across(0, string, before1);
        for (int at = 0; at + 5 <= length; ++at) {
            std::string pattern = string.substr(static_cast<std::size_t>(at), 5);
            const Text p = across(1, pattern, before1 % 5);
            expect_both(index_forms, reference_index(s, p), s, p);
            pattern[4] = '\x7F';
            const Text q = across(1, pattern, before1 % 5);
            expect_both(index_forms, reference_index(s, q), s, q);
        }
        if (HasFailure())
            return;
    }
}

} // namespace
