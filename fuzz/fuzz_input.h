// SPDX-License-Identifier: MIT
// fuzz_input.h: the fuzzer's bytes, read one operand at a time. Missing bytes
// read as zero, so every input, however short, is a complete set of operands.
#ifndef QUELBIN_FUZZ_INPUT_H
#define QUELBIN_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>

struct Input {
    const std::uint8_t *data;
    std::size_t size;

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    void bytes(void *into, std::size_t n)
    {
        auto *out = static_cast<std::uint8_t *>(into);
        for (std::size_t k = 0; k < n; ++k)
            out[k] = byte();
    }
};

#endif // QUELBIN_FUZZ_INPUT_H
