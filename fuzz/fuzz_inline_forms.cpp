// SPDX-License-Identifier: MIT
// Differential fuzzing of the inline forms against the exported functions:
// every entry point with numeric operands (the character ones have their
// own target), both forms of each, fed the same operand bits in a rounding
// mode of the input's choosing, must give the exported by-value result bit for
// bit, NaN payloads included; and so must the form expanded into the caller's
// arithmetic (tests/inline/contexts.h), with the same operands. Operands come raw from the input or, where it
// says so, from a list of the values that rules treat specially: signalling
// and quiet NaNs of both signs, subnormals, zeros, infinities, the edges of
// the INTEGER range and of whole REAL numbers.
//
// Input: one byte picks the entry point, one byte the rounding mode (bits 0-1)
// and, in bits 2-3, which operands come from the list; then each operand in
// turn, one byte (an index into the list) or the bytes of its value. Missing
// bytes read as zero.

#include <cfenv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry_table.h"
#include "fuzz_input.h"
#include "inline/context_check.h"

namespace qbtable_inline {
const qbtable::Entry *inline_entries();
}

namespace {

using qbtable::Entry;
using qbtable::Slot;

const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

// Bit patterns that the rules decide on.
const std::uint32_t real_specials[] = {
    0x7FA00001u, 0xFFA00002u, 0x7F800001u,             // signalling NaNs
    0x7FC00000u, 0xFFC00123u, 0x7FC00456u,             // quiet NaNs
    0x00000001u, 0x80000001u, 0x007FFFFFu, 0x80400000u, // subnormals
    0x00000000u, 0x80000000u, 0x7F800000u, 0xFF800000u, // zeros, infinities
    0x3EFFFFFFu, 0x3F000000u, 0xBF000000u, 0x3FC00000u, // near one half, 1.5
    0x4AFFFFFFu, 0x4B000000u, 0xCB000000u, 0x4B000001u, // 2^23 and around
    0x4F000000u, 0xCF000000u, 0x4EFFFFFFu, 0x7F7FFFFFu, // 2^31, largest REAL
    0x3DCCCCCDu, 0x3F800000u, 0xBF800000u, 0x40000000u, // 0.1, +-1, 2
};
const std::uint64_t double_specials[] = {
    0x7FF4000000000001u, 0xFFF4000000000002u, 0x7FF0000000000001u,
    0x7FF8000000000000u, 0xFFF8000000000123u, 0x7FF8000000000456u,
    0x0000000000000001u, 0x8000000000000001u, 0x000FFFFFFFFFFFFFu, 0x8008000000000000u,
    0x0000000000000000u, 0x8000000000000000u, 0x7FF0000000000000u, 0xFFF0000000000000u,
    0x3FDFFFFFFFFFFFFFu, 0x3FE0000000000000u, 0xBFE0000000000000u, 0x4330000000000001u,
    0x432FFFFFFFFFFFFFu, 0x4330000000000000u, 0xC330000000000000u, 0x41E0000000000000u,
    0xC1E0000000000000u, 0x41DFFFFFFFC00000u, 0x7FEFFFFFFFFFFFFFu, 0x3FB999999999999Au,
    0x3FF0000000000000u, 0xBFF0000000000000u, 0x4000000000000000u, 0x37A0000000000000u,
};
const int integer_specials[] = {0, 1, -1, 2, -2, 3, 7, 20, 31, 32, -31, 255, -256,
                                INT_MAX, INT_MIN, INT_MIN + 1, 1 << 24, (1 << 24) + 1};

template <class T, std::size_t N>
T pick(const T (&list)[N], std::uint8_t at)
{
    return list[at % N];
}

void special(Slot &slot, char code, Input &input)
{
    switch (code) {
    case 'i': slot.i = pick(integer_specials, input.byte()); break;
    case 'r': {
        const std::uint32_t bits = pick(real_specials, input.byte());
        std::memcpy(&slot.r, &bits, sizeof bits);
        break;
    }
    case 'd': {
        const std::uint64_t bits = pick(double_specials, input.byte());
        std::memcpy(&slot.d, &bits, sizeof bits);
        break;
    }
    default: { // COMPLEX: each part from the REAL list
        std::uint32_t bits[2] = {pick(real_specials, input.byte()), pick(real_specials, input.byte())};
        std::memcpy(&slot.c, bits, sizeof bits);
    }
    }
}

[[noreturn]] void mismatch(const Entry &entry, const char *form, const Slot &exported,
                           const Slot &inlined, const Slot *operands, int mode)
{
    std::fprintf(stderr, "%s%s (inline) gave %s, the exported function %s; rounding mode %d; operands:",
                 entry.name, form, qbtable::show_field(inlined, entry.result).c_str(),
                 qbtable::show_field(exported, entry.result).c_str(), mode);
    for (std::size_t k = 0; k < qbtable::operand_count(entry); ++k)
        std::fprintf(stderr, " %s", qbtable::show_field(operands[k], entry.operands[k]).c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

Slot run(qbtable::call_type form, const Slot *operands, int mode)
{
    Slot copy[2];
    std::memcpy(copy, operands, sizeof copy);
    Slot result = {};
    std::fesetround(mode);
    form(copy, &result, false);
    std::fesetround(FE_TONEAREST);
    return result;
}

bool numeric(const Entry &entry)
{
    return std::strchr(entry.operands, 's') == nullptr;
}

// The caller contexts of an entry point: its own, and for the powers those
// with a literal exponent, named "qb_power_r_i(x, 5)".
bool context_of(const inline_context &context, const Entry &entry)
{
    const std::size_t length = std::strlen(entry.name);
    return std::strncmp(context.name, entry.name, length) == 0
           && (context.name[length] == '\0' || context.name[length] == '(');
}

// Each caller context of the entry point, run on the operands as element 0.
void check_contexts(const Entry &entry, const Slot *operands, int mode)
{
    static inline_context_operands o;
    static inline_context_results inline_results, exported_results;
    for (std::size_t at = 0; at < qbtable::operand_count(entry); ++at) {
        o.i[at][0] = operands[at].i;
        o.r[at][0] = operands[at].r;
        o.d[at][0] = operands[at].d;
        o.c[at][0] = operands[at].c;
    }
    for (int k = 0; k < inline_context_count; ++k) {
        if (!context_of(inline_contexts[k], entry))
            continue;
        std::string first;
        std::fesetround(mode);
        const int found =
            qbcontext::context_differences(inline_contexts[k], 1, o, inline_results, exported_results, first);
        std::fesetround(FE_TONEAREST);
        if (found != 0) {
            std::fprintf(stderr, "%s; rounding mode %d\n", first.c_str(), mode);
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::vector<std::size_t> list = [] {
        std::vector<std::size_t> numeric_entries;
        for (std::size_t k = 0; k < qbtable::entry_count; ++k)
            if (numeric(qbtable::entries[k]))
                numeric_entries.push_back(k);
        return numeric_entries;
    }();
    Input input{data, size};
    const std::size_t at = list[input.byte() % list.size()];
    const Entry &exported = qbtable::entries[at];
    const Entry &inlined = qbtable_inline::inline_entries()[at];
    const std::uint8_t flags = input.byte();
    const int mode = modes[flags & 3];

    Slot operands[2] = {};
    for (std::size_t k = 0; k < qbtable::operand_count(exported); ++k) {
        const char code = exported.operands[k];
        if ((flags & (4u << k)) != 0)
            special(operands[k], code, input);
        else
            input.bytes(const_cast<void *>(qbtable::field(operands[k], code)),
                        qbtable::field_size(code));
    }

    const Slot expected = run(exported.by_value, operands, mode);
    const Slot value = run(inlined.by_value, operands, mode);
    if (!qbtable::same_field(expected, value, exported.result))
        mismatch(exported, "", expected, value, operands, mode);
    if (inlined.by_reference != nullptr) {
        const Slot reference = run(inlined.by_reference, operands, mode);
        if (!qbtable::same_field(expected, reference, exported.result))
            mismatch(exported, "_cbr", expected, reference, operands, mode);
    }
    check_contexts(exported, operands, mode);
    return 0;
}
