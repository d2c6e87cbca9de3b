// SPDX-License-Identifier: MIT
// Sixteen threads at once through every entry point, both forms, on operands
// that all of them share: each result must be the one a single thread
// computed beforehand, in the same rounding mode. The threads run in four
// different rounding modes side by side, since the mode belongs to the thread.
// (Run under ThreadSanitizer as well, by tools/run-tests.)

#include <atomic>
#include <cfenv>
#include <climits>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "entry_table.h"
#include "harness.h"

namespace {

using qbtable::Entry;
using qbtable::Slot;

constexpr int thread_count = 16;
constexpr int rounds = 40;
constexpr int cases_per_entry = 24;
const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
constexpr int mode_count = 4;

// Operand values of each type: zeros of both signs, extremes, NaN, infinities,
// subnormals, halves, and ordinary values.
const int integers[] = {0, 1, -1, 2, -3, 7, 31, 65, 321, -191, 1000, INT_MAX, INT_MIN, -2};
const float reals[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.5f, -2.75f, 0.1f, 3.0f,
                       100.0f, 0x1p-149f, 3.0e38f, 0x1p31f, qbtest::real_inf, -qbtest::real_inf,
                       qbtest::real_nan};
const double doubles[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.5, 0.1, 3.0, 1.0e300, 0x1p-1074,
                          0x1p52 + 1.0, 0.5 - 0x1p-54, qbtest::double_inf, -qbtest::double_inf,
                          qbtest::double_nan, -7.25};
const char *const texts[] = {"", "A", "AB", "ABC", "AB   ", "B", "\x80", "AB\t", "ABCABC",
                             "BC", "abc", "   ", "\xFF\x7F"};

template <class T, std::size_t N>
const T &pick(const T (&pool)[N], std::size_t k)
{
    return pool[k % N];
}

// Case j of an entry point: operand k from its type's pool, the pools walked
// at different strides so that the operands combine in many ways.
std::vector<Slot> operands_of(const Entry &entry, int j)
{
    std::vector<Slot> slots(qbtable::operand_count(entry));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(j) * (k + 3) + k * 5;
        Slot &slot = slots[k];
        slot = Slot{};
        switch (entry.operands[k]) {
        case 'i': slot.i = pick(integers, at); break;
        case 'r': slot.r = pick(reals, at); break;
        case 'd': slot.d = pick(doubles, at); break;
        case 'c': slot.c = {pick(reals, at), pick(reals, at * 7 + 1)}; break;
        case 's':
            slot.base = pick(texts, at);
            slot.length = static_cast<int>(std::strlen(slot.base));
            break;
        }
    }
    // ICHAR takes, and CHAR writes, exactly one character.
    if (entry.operands[0] == 's' &&
        (std::strcmp(entry.name, "qb_ichar") == 0 || std::strcmp(entry.name, "qb_char") == 0)) {
        static const char *const characters[] = {"A", "\x80", "z"};
        slots[0].base = pick(characters, static_cast<std::size_t>(j));
        slots[0].length = 1;
    }
    return slots;
}

struct Case {
    const Entry *entry;
    qbtable::call_type form;
    std::vector<Slot> operands;   // shared by every thread, only ever read
    Slot expected[mode_count];    // one thread's results, by rounding mode
    char expected_character[mode_count]; // CHAR's result
};

// One call; CHAR writes its character into storage of the calling thread.
void run(const Case &c, Slot &result, char &character)
{
    if (c.entry->result == 'v') {
        std::vector<Slot> own = c.operands;
        own[0].base = &character;
        c.form(own.data(), &result, false);
    } else {
        c.form(const_cast<Slot *>(c.operands.data()), &result, false);
    }
}

TEST(Concurrency, SixteenThreadsAgreeWithOneThread)
{
    std::vector<Case> cases;
    for (const Entry &entry : qbtable::entries)
        for (int j = 0; j < cases_per_entry; ++j)
            for (qbtable::call_type form : {entry.by_value, entry.by_reference})
                if (form != nullptr)
                    cases.push_back(Case{&entry, form, operands_of(entry, j), {}, {}});

    // The answers of one thread, mode by mode, before any other thread starts;
    // to nearest alone where the arithmetic follows no other mode.
    const int modes_used = qbtest::directed_rounding_works() ? mode_count : 1;
    for (int m = 0; m < modes_used; ++m) {
        ASSERT_EQ(0, std::fesetround(modes[m]));
        for (Case &c : cases) {
            c.expected[m] = Slot{};
            c.expected_character[m] = 0;
            run(c, c.expected[m], c.expected_character[m]);
        }
    }
    std::fesetround(FE_TONEAREST);
    std::vector<std::vector<Slot>> before;
    for (const Case &c : cases)
        before.push_back(c.operands);

    std::atomic<long> mismatches{0};
    std::atomic<long> calls{0};
    std::vector<std::string> first(thread_count);
    std::latch start(thread_count);
    auto work = [&](int t) {
        const int m = t % modes_used;
        std::fesetround(modes[m]);
        start.arrive_and_wait();
        // Each thread walks the cases from its own starting point and at its
        // own stride (an odd stride visits every case once per round).
        const std::size_t n = cases.size();
        const std::size_t stride = 2 * static_cast<std::size_t>(t) + 1;
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < n; ++k) {
                const Case &c = cases[(k * stride + static_cast<std::size_t>(t) * 97 + round) % n];
                Slot result{};
                char character = 0;
                run(c, result, character);
                calls.fetch_add(1, std::memory_order_relaxed);
                const bool same = c.entry->result == 'v'
                                      ? character == c.expected_character[m]
                                      : qbtable::same_field(result, c.expected[m], c.entry->result);
                if (!same && mismatches.fetch_add(1) == 0)
                    first[t] = std::string(c.entry->name) +
                               (c.form == c.entry->by_reference ? "_cbr" : "") + " gave " +
                               qbtable::show_field(result, c.entry->result) + ", one thread " +
                               qbtable::show_field(c.expected[m], c.entry->result);
            }
        }
        std::fesetround(FE_TONEAREST);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t)
        threads.emplace_back(work, t);
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(0, mismatches.load());
    for (const std::string &line : first)
        if (!line.empty())
            ADD_FAILURE() << line;
    EXPECT_EQ(static_cast<long>(thread_count) * rounds * static_cast<long>(cases.size()),
              calls.load());
    for (std::size_t k = 0; k < cases.size(); ++k)
        for (std::size_t j = 0; j < cases[k].operands.size(); ++j)
            EXPECT_TRUE(qbtable::same_operand(before[k][j], cases[k].operands[j],
                                              cases[k].entry->operands[j]))
                << cases[k].entry->name << ": a shared operand changed";
}

} // namespace
