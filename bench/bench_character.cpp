// SPDX-License-Identifier: MIT
// INDEX and the lexical comparisons LLT and LGE: the library's entry points
// beside plain byte loops compiled here, the C library's memcmp and memmem,
// GNU Fortran's own routines (_gfortran_compare_string, _gfortran_string_index
// from libgfortran, linked into this program alone) and, where it is
// installed, the f2c runtime's i_indx, l_lt and l_ge.
//
// Three sizes: an 80-character record, 4 KiB and 64 KiB, with the match (for
// INDEX) or the deciding difference (for the comparisons) near the end, so
// that the loops run almost the whole length, and the comparisons of 4 KiB
// also decided 400 and 2048 characters in. The text is letters and blanks.
// INDEX's worst case: 64 KiB of 'A' searched for 1 KiB of 'A' ending in 'B',
// which costs a search that tries every position from its first character
// 64 million comparisons. Each row checks its answer before it is timed. The
// peers' rows go through a wrapper that reorders the parameters, a tail jump
// (memcmp decides the order of letters as the library does, and serves only
// operands of equal length; GNU Fortran pads with blanks as the library does,
// in the order of unsigned bytes, the same for letters).
//
// On a shared machine, interleave the repetitions and read the minimum:
//   bench_character --benchmark_repetitions=25 \
//       --benchmark_enable_random_interleaving=true --benchmark_min_time=0.05

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "quelbin.h"

#ifdef QB_HAVE_GFORTRAN
// libgfortran's character routines (lengths are size_t).
extern "C" int _gfortran_compare_string(std::size_t len1, const char *s1, std::size_t len2,
                                        const char *s2);
extern "C" std::size_t _gfortran_string_index(std::size_t slen, const char *str,
                                              std::size_t sslen, const char *sstr,
                                              std::int32_t back);
#endif

#ifdef QB_HAVE_F2C
// The f2c runtime takes the two addresses first, then the two lengths.
extern "C" int i_indx(char *a, char *b, int la, int lb);
extern "C" int l_lt(char *a, char *b, int la, int lb);
extern "C" int l_ge(char *a, char *b, int la, int lb);
#endif

namespace {

// Plain loops, as the algorithm reads: every candidate of INDEX compared from
// its first character; the common part of a comparison, then the rest of the
// longer operand against blanks. Kept out of line and out of interprocedural
// analysis, so that each call is made and costs what a call costs.
__attribute__((noinline, noipa)) int plain_index(const char *a, int la, const char *b, int lb)
{
    if (lb <= 0)
        return 1;
    for (int i = 0; i <= la - lb; ++i) {
        int j = 0;
        while (j < lb && a[i + j] == b[j])
            ++j;
        if (j == lb)
            return i + 1;
    }
    return 0;
}

// One comparison loop out of line, called by both relations, as the
// library's are.
__attribute__((noinline, noipa)) int plain_compare(const char *a, int la, const char *b, int lb)
{
    if (la < 0)
        la = 0;
    if (lb < 0)
        lb = 0;
    const int common = la < lb ? la : lb;
    int i = 0;
    for (; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<signed char>(a[i]) - static_cast<signed char>(b[i]);
    for (; i < la; ++i)
        if (a[i] != ' ')
            return static_cast<signed char>(a[i]) - ' ';
    for (; i < lb; ++i)
        if (b[i] != ' ')
            return ' ' - static_cast<signed char>(b[i]);
    return 0;
}

__attribute__((noinline, noipa)) int plain_llt(const char *a, int la, const char *b, int lb)
{
    return plain_compare(a, la, b, lb) < 0;
}

__attribute__((noinline, noipa)) int plain_lge(const char *a, int la, const char *b, int lb)
{
    return plain_compare(a, la, b, lb) >= 0;
}

// Letters and blanks from a fixed generator, the same on every run.
std::string text(std::size_t length, std::uint32_t seed)
{
    std::string s(length, ' ');
    std::uint32_t state = seed;
    for (char &c : s) {
        state = state * 1664525u + 1013904223u;
        const unsigned pick = (state >> 24) % 27;
        c = pick == 26 ? ' ' : static_cast<char>('A' + pick);
    }
    return s;
}

// A searched string with a pattern of eight characters whose only occurrence
// starts `from_end` characters before the end.
struct Search {
    std::string string, pattern;
    int expected;
};

Search search(std::size_t length, std::size_t from_end)
{
    Search s{text(length, 12345), {}, 0};
    const std::size_t at = length - from_end;
    std::uint32_t seed = 1;
    for (;;) {
        s.pattern = text(8, seed++);
        s.string.replace(at, 8, s.pattern);
        if (s.string.find(s.pattern) == at)
            break;
    }
    s.expected = static_cast<int>(at + 1);
    return s;
}

// Two operands equal up to one character `from_end` before the end of the
// longer; `shorter_by` characters of the first are left off and the second
// carries blanks there, so that the decision falls in its blank tail.
struct Pair {
    std::string first, second;
};

Pair pair(std::size_t length, std::size_t from_end, std::size_t shorter_by)
{
    Pair p{text(length, 777), {}};
    p.second = p.first;
    p.second[length - from_end] = 'Z';
    p.first[length - from_end] = 'A';
    if (shorter_by > 0) {
        p.first.resize(length - shorter_by);
        p.second.replace(length - shorter_by, shorter_by, shorter_by, ' ');
        p.second[length - from_end] = 'Z';
    }
    return p;
}

using Entry = int (*)(const char *, int, const char *, int);

// One row: the entry point on the two operands, checked once, then timed.
// The addresses pass through DoNotOptimize on each call, so that nothing of
// the call can be hoisted out of the loop.
void measure(benchmark::State &state, Entry entry, const std::string &first,
             const std::string &second, int expected)
{
    const char *a = first.data();
    const char *b = second.data();
    const int la = static_cast<int>(first.size()), lb = static_cast<int>(second.size());
    if (entry(a, la, b, lb) != expected) {
        state.SkipWithError("wrong answer");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(entry(a, la, b, lb));
    }
}

constexpr std::size_t record = 80;
constexpr std::size_t medium = 4 * 1024;
constexpr std::size_t large = 64 * 1024;
constexpr std::size_t worst = 0;   // INDEX's worst case, in place of a length

// Each operand is made once and shared by the rows that use it, so that the
// implementations compared in a row read the very same bytes at the very same
// addresses.
void index_of(benchmark::State &state, Entry entry, std::size_t length)
{
    static const Search in_record = search(record, 12);
    static const Search in_medium = search(medium, 100);
    static const Search in_large = search(large, 100);
    static const Search worst_case{std::string(large, 'A'), std::string(1023, 'A') + 'B', 0};
    const Search &s = length == record ? in_record
                      : length == medium ? in_medium
                      : length == large ? in_large
                                        : worst_case;
    measure(state, entry, s.string, s.pattern, s.expected);
}

// `at`: how far into 4 KiB operands the deciding character lies, where it is
// not near the end.
void relation(benchmark::State &state, Entry entry, int expected, std::size_t length,
              std::size_t shorter_by, std::size_t at = 0)
{
    static const Pair records = pair(record, 5, 0);
    static const Pair records_blank_tail = pair(record, 5, 40);
    static const Pair medium_strings = pair(medium, 5, 0);
    static const Pair medium_early = pair(medium, medium - 400, 0);
    static const Pair medium_middle = pair(medium, medium - 2048, 0);
    static const Pair large_strings = pair(large, 5, 0);
    const Pair &p = length == large ? large_strings
                    : length == medium ? (at == 400 ? medium_early
                                          : at == 2048 ? medium_middle
                                                       : medium_strings)
                    : shorter_by > 0 ? records_blank_tail
                                     : records;
    measure(state, entry, p.first, p.second, expected);
}

// The C library's routines, for operands of equal length.
int memcmp_llt(const char *a, int la, const char *b, int)
{
    return std::memcmp(a, b, static_cast<std::size_t>(la)) < 0;
}
int memcmp_lge(const char *a, int la, const char *b, int)
{
    return std::memcmp(a, b, static_cast<std::size_t>(la)) >= 0;
}
int memmem_index(const char *a, int la, const char *b, int lb)
{
    const void *found = memmem(a, static_cast<std::size_t>(la), b, static_cast<std::size_t>(lb));
    return found == nullptr ? 0 : static_cast<int>(static_cast<const char *>(found) - a + 1);
}

#ifdef QB_HAVE_GFORTRAN
int gfortran_index(const char *a, int la, const char *b, int lb)
{
    return static_cast<int>(_gfortran_string_index(static_cast<std::size_t>(la), a,
                                                   static_cast<std::size_t>(lb), b, 0));
}
int gfortran_llt(const char *a, int la, const char *b, int lb)
{
    return _gfortran_compare_string(static_cast<std::size_t>(la), a,
                                    static_cast<std::size_t>(lb), b) < 0;
}
int gfortran_lge(const char *a, int la, const char *b, int lb)
{
    return _gfortran_compare_string(static_cast<std::size_t>(la), a,
                                    static_cast<std::size_t>(lb), b) >= 0;
}
#endif

#ifdef QB_HAVE_F2C
// The f2c runtime's order of parameters, behind the library's.
int f2c_index(const char *a, int la, const char *b, int lb)
{
    return i_indx(const_cast<char *>(a), const_cast<char *>(b), la, lb);
}
int f2c_llt(const char *a, int la, const char *b, int lb)
{
    return l_lt(const_cast<char *>(a), const_cast<char *>(b), la, lb);
}
int f2c_lge(const char *a, int la, const char *b, int lb)
{
    return l_ge(const_cast<char *>(a), const_cast<char *>(b), la, lb);
}
#endif

// The first operand precedes the second ('A' against 'Z'): LLT 1, LGE 0.
// 4 KiB also decided 400 and 2048 characters in: long operands that differ
// well before their end.
#define EQUAL_LENGTH_ROWS(name, entry, expected)                                     \
    BENCHMARK_CAPTURE(relation, name/record, entry, expected, record, 0);            \
    BENCHMARK_CAPTURE(relation, name/4KiB, entry, expected, medium, 0);              \
    BENCHMARK_CAPTURE(relation, name/4KiB_at_400, entry, expected, medium, 0, 400);  \
    BENCHMARK_CAPTURE(relation, name/4KiB_at_2048, entry, expected, medium, 0, 2048); \
    BENCHMARK_CAPTURE(relation, name/64KiB, entry, expected, large, 0);
#define RELATION_ROWS(name, entry, expected)                                         \
    EQUAL_LENGTH_ROWS(name, entry, expected)                                         \
    BENCHMARK_CAPTURE(relation, name/record_blank_tail, entry, expected, record, 40);
// The searches that take linear time also get the worst case.
#define INDEX_ROWS(name, entry)                                                      \
    BENCHMARK_CAPTURE(index_of, index/name/record, entry, record);                   \
    BENCHMARK_CAPTURE(index_of, index/name/4KiB, entry, medium);                     \
    BENCHMARK_CAPTURE(index_of, index/name/64KiB, entry, large);
#define INDEX_ROWS_WITH_WORST(name, entry)                                           \
    INDEX_ROWS(name, entry)                                                          \
    BENCHMARK_CAPTURE(index_of, index/name/worst, entry, worst);

INDEX_ROWS_WITH_WORST(quelbin, qb_index)
INDEX_ROWS(plain, plain_index)
INDEX_ROWS_WITH_WORST(memmem, memmem_index)
RELATION_ROWS(llt/quelbin, qb_llt, 1)
RELATION_ROWS(llt/plain, plain_llt, 1)
EQUAL_LENGTH_ROWS(llt/memcmp, memcmp_llt, 1)
RELATION_ROWS(lge/quelbin, qb_lge, 0)
RELATION_ROWS(lge/plain, plain_lge, 0)
EQUAL_LENGTH_ROWS(lge/memcmp, memcmp_lge, 0)
#ifdef QB_HAVE_GFORTRAN
// GNU Fortran's INDEX tries every position from its first character, so its
// worst case takes about as long as the plain loop's.
INDEX_ROWS_WITH_WORST(gfortran, gfortran_index)
RELATION_ROWS(llt/gfortran, gfortran_llt, 1)
RELATION_ROWS(lge/gfortran, gfortran_lge, 0)
#endif
#ifdef QB_HAVE_F2C
INDEX_ROWS(f2c, f2c_index)
RELATION_ROWS(llt/f2c, f2c_llt, 1)
RELATION_ROWS(lge/f2c, f2c_lge, 0)
#endif

} // namespace

int main(int argc, char **argv)
{
#ifndef QB_HAVE_F2C
    std::fprintf(stderr, "note: the f2c runtime is not installed; its rows are left out\n");
#endif
#ifndef QB_HAVE_GFORTRAN
    std::fprintf(stderr, "note: libgfortran is not installed; its rows are left out\n");
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
