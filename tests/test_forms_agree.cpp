// SPDX-License-Identifier: MIT
// Both forms of an entry point agree bit for bit, NaN included. With several
// NaN operands the result's NaN depends on which operand the processor passes
// on; both forms must run the same instructions on the same values, so every
// processor and compiler gives them the same NaN. Run over every entry point
// with a by-reference twin and a floating-point operand, from the entry table.

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "entry_table.h"
#include "harness.h"

namespace {

using qbtable::Slot;

// Quiet NaNs with different payloads and signs (and a number, for the cases
// where only some operands are NaNs).
const std::uint32_t real_operands[] = {0x7FC00001u, 0xFFC12345u, 0x7FD0ABCDu, 0x3FC00000u};
const std::uint64_t double_operands[] = {0x7FF8000000000001u, 0xFFF8000012345678u,
                                         0x7FFC0000000ABCDEu, 0x3FF8000000000000u};
constexpr int operand_kinds = 4;

bool has_floating_operand(const qbtable::Entry &entry)
{
    return std::strpbrk(entry.operands, "rdc") != nullptr;
}

// Operand slot j of combination k: every choice of value for each operand in
// turn (a COMPLEX operand's parts take the value after the real part's for
// the imaginary part).
Slot operand(std::size_t j, int k)
{
    int choice = k;
    for (std::size_t n = 0; n < j; ++n)
        choice /= operand_kinds;
    choice %= operand_kinds;
    const int next = (choice + 1) % operand_kinds;
    Slot slot{};
    slot.i = 3;
    slot.r = qbtest::real_bits(real_operands[choice]);
    slot.d = qbtest::double_bits(double_operands[choice]);
    slot.c = {qbtest::real_bits(real_operands[choice]), qbtest::real_bits(real_operands[next])};
    return slot;
}

TEST(FormsAgree, SeveralNanOperands)
{
    int two_operands = 0;
    for (const qbtable::Entry &entry : qbtable::entries) {
        if (entry.by_reference == nullptr || !has_floating_operand(entry))
            continue;
        SCOPED_TRACE(entry.name);
        const std::size_t count = qbtable::operand_count(entry);
        int combinations = 1;
        for (std::size_t j = 0; j < count; ++j)
            combinations *= operand_kinds;
        for (int k = 0; k < combinations; ++k) {
            Slot operands[2];
            for (std::size_t j = 0; j < count; ++j)
                operands[j] = operand(j, k);
            Slot by_value{}, by_reference{};
            entry.by_value(operands, &by_value, false);
            entry.by_reference(operands, &by_reference, false);
            EXPECT_TRUE(qbtable::same_field(by_value, by_reference, entry.result))
                << "operands " << qbtable::show_field(operands[0], entry.operands[0])
                << (count > 1 ? ", " + qbtable::show_field(operands[1], entry.operands[1]) : "")
                << ": by value " << qbtable::show_field(by_value, entry.result)
                << ", by reference " << qbtable::show_field(by_reference, entry.result);
        }
        two_operands += count == 2 ? 1 : 0;
    }
    // Every two-operand floating-point entry point was among them: CMPLX of
    // two REAL or two DOUBLE PRECISION, AMOD, DMOD, SIGN, DSIGN, DIM, DDIM,
    // DPROD, AMAX1, AMIN1, DMAX1, DMIN1, MAX1, MIN1, ATAN2 and DATAN2.
    EXPECT_EQ(17, two_operands);
}

} // namespace
