// SPDX-License-Identifier: MIT
// The character intrinsics against plain reference loops: INDEX, LGE, LGT,
// LLE, LLT, LEN and ICHAR, both forms. Each operand is copied into a heap
// buffer of exactly its length, so that AddressSanitizer reports any read
// outside it; a negative length comes with a buffer of no bytes at all.
//
// Input: byte 0 picks the intrinsic (low three bits) and sets flags: bit 5
// takes the second operand from within the first (so that INDEX finds
// something), bits 6 and 7 make the first or second length negative. Byte 1
// is the first length, byte 2 the second (with bit 5: bytes 2 and 3 are the
// offset and length of the slice); then come the characters, the missing ones
// blanks.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quelbin.h"

namespace {

// A character argument in storage of exactly its own length.
class Argument {
public:
    Argument(const std::uint8_t *from, std::size_t size, int length)
        : base_(new char[size]), length_(length)
    {
        if (size != 0)
            std::memcpy(base_, from, size);
    }
    ~Argument() { delete[] base_; }
    Argument(const Argument &) = delete;
    Argument &operator=(const Argument &) = delete;

    const char *base() const { return base_; }
    int length() const { return length_; }
    // The characters there are, none for a negative length.
    int size() const { return length_ > 0 ? length_ : 0; }
    int code(int k) const { return static_cast<signed char>(base_[k]); }

private:
    char *base_;
    int length_;
};

// INDEX: the leftmost position at which the pattern matches, a pattern of no
// characters being found at position 1.
int reference_index(const Argument &string, const Argument &pattern)
{
    if (pattern.length() <= 0)
        return 1;
    for (int at = 0; at + pattern.length() <= string.length(); ++at) {
        int k = 0;
        while (k < pattern.length() && string.code(at + k) == pattern.code(k))
            ++k;
        if (k == pattern.length())
            return at + 1;
    }
    return 0;
}

// The lexical order: signed character codes, the shorter operand extended
// with blanks; -1, 0 or 1.
int reference_compare(const Argument &a, const Argument &b)
{
    const int longest = a.size() > b.size() ? a.size() : b.size();
    for (int k = 0; k < longest; ++k) {
        const int x = k < a.size() ? a.code(k) : ' ';
        const int y = k < b.size() ? b.code(k) : ' ';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

using pair_entry = int (*)(const char *, int, const char *, int);
using single_entry = int (*)(const char *, int);

struct Intrinsic {
    const char *name;
    pair_entry by_value, by_reference; // INDEX and the comparisons
    single_entry one_value, one_reference; // LEN and ICHAR
};

const Intrinsic intrinsics[] = {
    {"qb_index", qb_index, qb_index_cbr, nullptr, nullptr},
    {"qb_lge", qb_lge, qb_lge_cbr, nullptr, nullptr},
    {"qb_lgt", qb_lgt, qb_lgt_cbr, nullptr, nullptr},
    {"qb_lle", qb_lle, qb_lle_cbr, nullptr, nullptr},
    {"qb_llt", qb_llt, qb_llt_cbr, nullptr, nullptr},
    {"qb_len", nullptr, nullptr, qb_len, qb_len_cbr},
    {"qb_ichar", nullptr, nullptr, qb_ichar, qb_ichar_cbr},
};

int expected_pair(std::size_t which, const Argument &a, const Argument &b)
{
    const int order = which == 0 ? 0 : reference_compare(a, b);
    switch (which) {
    case 0: return reference_index(a, b);
    case 1: return order >= 0;
    case 2: return order > 0;
    case 3: return order <= 0;
    default: return order < 0;
    }
}

void check(const char *name, const char *form, int got, int expected, const Argument &a,
           const Argument *b)
{
    if (got == expected)
        return;
    std::fprintf(stderr, "%s%s gave %d, expected %d; operand lengths %d", name, form, got,
                 expected, a.length());
    if (b != nullptr)
        std::fprintf(stderr, " and %d", b->length());
    std::fprintf(stderr, "\n");
    std::abort();
}

// A length from its byte: as it is, or negative (the byte 255 standing for the
// most negative INTEGER).
int length_of(std::uint8_t byte, bool negative)
{
    if (!negative)
        return byte;
    return byte == 255 ? INT_MIN : -1 - byte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t head[4] = {0, 0, 0, 0};
    for (std::size_t k = 0; k < 4 && k < size; ++k)
        head[k] = data[k];
    const std::size_t which = (head[0] & 7) % (sizeof intrinsics / sizeof intrinsics[0]);
    const Intrinsic &intrinsic = intrinsics[which];
    const bool slice = (head[0] & 0x20) != 0;

    // The characters: what the input has after the four bytes, then blanks.
    std::uint8_t text[512];
    std::memset(text, ' ', sizeof text);
    const std::size_t given = size > 4 ? size - 4 : 0;
    if (given != 0)
        std::memcpy(text, data + 4, given < sizeof text ? given : sizeof text);

    int length1 = length_of(head[1], (head[0] & 0x40) != 0);
    if (intrinsic.one_value == qb_ichar)
        length1 = 1; // any other length stops the program by design
    const Argument first(text, length1 > 0 ? length1 : 0, length1);

    if (intrinsic.one_value != nullptr) {
        const int expected = intrinsic.one_value == qb_len ? length1 : first.code(0);
        // LEN reads nothing, so it is also given no address at all.
        const char *base = intrinsic.one_value == qb_len && slice ? nullptr : first.base();
        check(intrinsic.name, "", intrinsic.one_value(base, length1), expected, first, nullptr);
        check(intrinsic.name, "_cbr", intrinsic.one_reference(base, length1), expected, first,
              nullptr);
        return 0;
    }

    std::size_t from = 256, count;
    int length2;
    if (slice && first.size() > 0) {
        from = head[2] % first.size();
        count = head[3] % (first.size() - from + 1);
        length2 = static_cast<int>(count);
    } else {
        length2 = length_of(head[2], (head[0] & 0x80) != 0);
        count = length2 > 0 ? static_cast<std::size_t>(length2) : 0;
    }
    const Argument second(text + from, count, length2);

    const int expected = expected_pair(which, first, second);
    check(intrinsic.name, "",
          intrinsic.by_value(first.base(), first.length(), second.base(), second.length()),
          expected, first, &second);
    check(intrinsic.name, "_cbr",
          intrinsic.by_reference(first.base(), first.length(), second.base(), second.length()),
          expected, first, &second);
    return 0;
}
