// SPDX-License-Identifier: MIT
// Differential fuzzing of the two forms: any entry point that has a _cbr twin,
// both forms fed the same operand bytes, in a rounding mode of the input's
// choosing. Each form must give the same result bit for bit, the by-reference
// form must leave its operands as they were, the same address may stand for
// both operands of one type, and the caller's rounding mode is the same after
// the call.
//
// Input: one byte picks the entry point, one byte the rounding mode (bits 0-1)
// and whether both operands share one address (bit 2); then each operand in
// turn: the bytes of a numeric value, or for a character argument a length
// byte and that many characters. Missing bytes read as zero.

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry_table.h"
#include "fuzz_input.h"

namespace {

using qbtable::Entry;
using qbtable::Slot;

// The entry points that have a _cbr twin, in the order of the list.
std::vector<const Entry *> twins()
{
    std::vector<const Entry *> list;
    for (const Entry &entry : qbtable::entries)
        if (entry.by_reference != nullptr)
            list.push_back(&entry);
    return list;
}

const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

// ICHAR reads, and CHAR writes, exactly one character; any other length is a
// fault of the caller that stops the program by design.
bool one_character_only(const Entry &entry)
{
    return std::strcmp(entry.name, "qb_ichar") == 0 || std::strcmp(entry.name, "qb_char") == 0;
}

[[noreturn]] void mismatch(const Entry &entry, const char *what, const Slot *operands,
                           std::size_t count)
{
    std::fprintf(stderr, "%s: %s; operands:", entry.name, what);
    for (std::size_t k = 0; k < count; ++k)
        std::fprintf(stderr, " %s", qbtable::show_field(operands[k], entry.operands[k]).c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

// One form, called in the chosen rounding mode; the mode must survive.
void call(const Entry &entry, qbtable::call_type form, Slot *operands, Slot *result,
          bool one_address, int mode)
{
    std::fesetround(mode);
    form(operands, result, one_address);
    const int after = std::fegetround();
    std::fesetround(FE_TONEAREST);
    if (after != mode)
        mismatch(entry, "the rounding mode changed", operands, qbtable::operand_count(entry));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::vector<const Entry *> list = twins();
    Input input{data, size};
    const Entry &entry = *list[input.byte() % list.size()];
    const std::uint8_t flags = input.byte();
    const int mode = modes[flags & 3];
    const std::size_t count = qbtable::operand_count(entry);

    // Character arguments (and CHAR's result) live in buffers of exactly their
    // length, one per form, so that AddressSanitizer sees any access beyond.
    Slot operands[2] = {};
    std::vector<char> text[2];
    for (std::size_t k = 0; k < count; ++k) {
        const char code = entry.operands[k];
        if (code == 's') {
            const std::size_t length = one_character_only(entry) ? 1 : input.byte();
            text[k].resize(length);
            input.bytes(text[k].data(), length);
            operands[k].length = static_cast<int>(length);
        } else {
            input.bytes(const_cast<void *>(qbtable::field(operands[k], code)),
                        qbtable::field_size(code));
        }
    }
    const bool one_address = (flags & 4) != 0 && count == 2 && entry.operands[0] != 's' &&
                             entry.operands[0] == entry.operands[1];
    if (one_address)
        operands[1] = operands[0];

    Slot by_value[2], by_reference[2];
    std::memcpy(by_value, operands, sizeof operands);
    std::memcpy(by_reference, operands, sizeof operands);
    std::vector<char> value_text[2], reference_text[2];
    for (std::size_t k = 0; k < count; ++k) {
        if (entry.operands[k] != 's')
            continue;
        // Each vector holds exactly the argument's characters, on the heap.
        value_text[k] = text[k];
        reference_text[k] = text[k];
        by_value[k].base = value_text[k].data();
        by_reference[k].base = reference_text[k].data();
    }

    Slot value_result = {}, reference_result = {};
    call(entry, entry.by_value, by_value, &value_result, false, mode);
    call(entry, entry.by_reference, by_reference, &reference_result, one_address, mode);

    if (!qbtable::same_field(value_result, reference_result, entry.result))
        mismatch(entry, ("the forms differ: " + qbtable::show_field(value_result, entry.result) +
                         " and " + qbtable::show_field(reference_result, entry.result) + " (_cbr)")
                            .c_str(),
                 operands, count);
    for (std::size_t k = 0; k < count; ++k) {
        const char code = entry.operands[k];
        if (code != 's' && !qbtable::same_operand(by_reference[k], operands[k], code))
            mismatch(entry, "_cbr wrote an operand", operands, count);
        // Character arguments are only read; CHAR's result is the one written,
        // and both forms must write the same character.
        const bool result_storage = entry.result == 'v' && k == 0;
        if (code == 's' && value_text[k] != reference_text[k])
            mismatch(entry, "the forms stored different characters", operands, count);
        if (code == 's' && !result_storage && value_text[k] != text[k])
            mismatch(entry, "a character argument was written", operands, count);
    }
    return 0;
}
