// SPDX-License-Identifier: MIT
// entry_table.h: every entry point of entry_points.def behind one calling
// interface, for the tests that take entry points by the hundred (the
// differential fuzzer, the concurrency test).
//
// An operand or a result is a Slot: one field per type code, the character
// argument as address and length. A call reads its operands from an array of
// slots, one slot per operand in the order of the codes, and writes its result
// into a slot. The by-reference form is handed the addresses of the slots'
// fields, so a test sees afterwards whether anything was written there.
#ifndef QUELBIN_TESTS_ENTRY_TABLE_H
#define QUELBIN_TESTS_ENTRY_TABLE_H

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "quelbin.h"

namespace qbtable {

struct Slot {
    int i;
    float r;
    double d;
    complex_struct c;
    const char *base; // a character argument, or CHAR's result storage
    int length;
};

// The bytes of the field that a type code uses.
inline const void *field(const Slot &slot, char code)
{
    switch (code) {
    case 'i': return &slot.i;
    case 'r': return &slot.r;
    case 'd': return &slot.d;
    case 'c': return &slot.c;
    default: return nullptr;
    }
}

inline std::size_t field_size(char code)
{
    switch (code) {
    case 'i': return sizeof(int);
    case 'r': return sizeof(float);
    case 'd': return sizeof(double);
    case 'c': return sizeof(complex_struct);
    default: return 0;
    }
}

// Equal bit for bit in the field of a numeric code (a NaN equals itself, +0.0
// differs from -0.0); for 'v' and 's' there is no value to compare.
inline bool same_field(const Slot &a, const Slot &b, char code)
{
    const std::size_t size = field_size(code);
    return size == 0 || std::memcmp(field(a, code), field(b, code), size) == 0;
}

// The same operand: the same value, or the same address and length.
inline bool same_operand(const Slot &a, const Slot &b, char code)
{
    if (code == 's')
        return a.base == b.base && a.length == b.length;
    return same_field(a, b, code);
}

inline std::string show_field(const Slot &slot, char code)
{
    const auto *bytes = static_cast<const unsigned char *>(field(slot, code));
    if (code == 's')
        return "character argument of length " + std::to_string(slot.length);
    if (bytes == nullptr)
        return "(no value)";
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    // The bytes of the value, most significant first; a COMPLEX value shows as
    // its real part's bits, then its imaginary part's.
    const std::size_t size = code == 'c' ? sizeof(float) : field_size(code);
    for (std::size_t part = 0; part < field_size(code) / size; ++part) {
        for (std::size_t n = 0; n < size; ++n) {
            const std::size_t k = part * size
                                  + (std::endian::native == std::endian::little ? size - 1 - n : n);
            text += digits[bytes[k] >> 4];
            text += digits[bytes[k] & 15];
        }
        if (part + 1 < field_size(code) / size)
            text += " 0x";
    }
    return text;
}

// C++ parameter k of an entry point, taken from its slot. A character pointer
// and the int after it are one character argument, one slot.
template <class... A>
struct layout {
    template <class T>
    static constexpr bool is_text = std::is_same_v<T, const char *> || std::is_same_v<T, char *>;
    static constexpr bool text[] = {is_text<A>...};

    static constexpr std::size_t slot(std::size_t k)
    {
        std::size_t s = k;
        for (std::size_t j = 0; j < k; ++j)
            s -= text[j] ? 1 : 0;
        return s;
    }
    static constexpr bool is_length(std::size_t k) { return k > 0 && text[k - 1]; }
};

template <class T>
T take(Slot &slot, bool length)
{
    if constexpr (std::is_same_v<T, int>) return length ? slot.length : slot.i;
    else if constexpr (std::is_same_v<T, float>) return slot.r;
    else if constexpr (std::is_same_v<T, double>) return slot.d;
    else if constexpr (std::is_same_v<T, complex_struct>) return slot.c;
    else if constexpr (std::is_same_v<T, const int *>) return &slot.i;
    else if constexpr (std::is_same_v<T, const float *>) return &slot.r;
    else if constexpr (std::is_same_v<T, const double *>) return &slot.d;
    else if constexpr (std::is_same_v<T, const complex_struct *>) return &slot.c;
    else if constexpr (std::is_same_v<T, const char *>) return slot.base;
    else if constexpr (std::is_same_v<T, char *>) return const_cast<char *>(slot.base);
    else static_assert(!sizeof(T), "an operand type entry_points.def does not use");
}

template <class R>
void put(Slot &slot, R value)
{
    if constexpr (std::is_same_v<R, int>) slot.i = value;
    else if constexpr (std::is_same_v<R, float>) slot.r = value;
    else if constexpr (std::is_same_v<R, double>) slot.d = value;
    else slot.c = value;
}

// One entry point, called with operands from slots. With one_address every
// operand is taken from slot 0: the same address for both operands of a
// by-reference form.
template <auto F, class Signature = decltype(F)>
struct thunk;

template <auto F, class R, class... A>
struct thunk<F, R (*)(A...)> {
    static void call(Slot *operands, Slot *result, bool one_address)
    {
        using L = layout<A...>;
        [&]<std::size_t... K>(std::index_sequence<K...>) {
            if constexpr (std::is_void_v<R>)
                F(take<A>(operands[one_address ? 0 : L::slot(K)], L::is_length(K))...);
            else
                put(*result, F(take<A>(operands[one_address ? 0 : L::slot(K)], L::is_length(K))...));
        }(std::index_sequence_for<A...>{});
    }
};

using call_type = void (*)(Slot *operands, Slot *result, bool one_address);

struct Entry {
    const char *name;     // the by-value name; the twin appends _cbr
    char result;          // type code of the result ('v': none)
    const char *operands; // type codes of the operands, one per slot
    call_type by_value;
    call_type by_reference; // null where the line says value
};

#define QB_TABLE_both(name, result, operands)                                               \
    {#name, #result[0], #operands, &thunk<&name>::call, &thunk<&name##_cbr>::call},
#define QB_TABLE_value(name, result, operands) \
    {#name, #result[0], #operands, &thunk<&name>::call, nullptr},
#define QB_ENTRY(name, result, operands, forms) QB_TABLE_##forms(name, result, operands)

inline const Entry entries[] = {
#include "entry_points.def"
};

#undef QB_ENTRY
#undef QB_TABLE_value
#undef QB_TABLE_both

inline constexpr std::size_t entry_count = sizeof entries / sizeof entries[0];

inline std::size_t operand_count(const Entry &entry) { return std::strlen(entry.operands); }

} // namespace qbtable

#endif // QUELBIN_TESTS_ENTRY_TABLE_H
