// SPDX-License-Identifier: MIT
// LEN, INDEX and the lexical comparisons, in both forms: tables of cases,
// random strings against plain reference loops, and operands placed against
// inaccessible pages so that a read outside what may be read faults.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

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

// Two areas, each a readable page followed by an inaccessible one. An operand
// is placed so that its last readable byte is the last byte before the
// inaccessible page: whatever is read beyond it faults, and so does any read
// of an operand placed at the inaccessible page itself.
class GuardPages : public testing::Test {
protected:
    static constexpr int areas = 2;
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    char *area[areas] = {};

    void SetUp() override
    {
        for (char *&a : area) {
            void *p = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(MAP_FAILED, p);
            a = static_cast<char *>(p);
            ASSERT_EQ(0, mprotect(a + page, page, PROT_NONE));
        }
    }
    void TearDown() override
    {
        for (char *a : area)
            if (a != nullptr)
                munmap(a, 2 * page);
    }

    // The first inaccessible byte of an area.
    const char *boundary(int which) const { return area[which] + page; }

    // `readable` placed to end at the boundary of an area, passed with
    // `length`, which may claim more characters than are readable.
    template <std::size_t N>
    Text at_end(int which, const char (&readable)[N], int length) const
    {
        char *start = area[which] + page - (N - 1);
        std::memcpy(start, readable, N - 1);
        return {start, length};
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

} // namespace
