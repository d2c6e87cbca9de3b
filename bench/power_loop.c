/* SPDX-License-Identifier: MIT */
/* power_loop.c: REAL ** INTEGER as a plain C loop (float repeated squaring,
   lowest exponent bit first, reciprocal first for a negative exponent), built
   as a shared library of its own so that the benchmark calls it the way a
   program calls qb_power_r_i: through the dynamic linker. bench_power also
   compiles it into itself, named by POWER_LOOP_NAME, for a direct call, and
   bench_inline for a loop in line. */
#include <stdint.h>

#ifndef POWER_LOOP_NAME
#define POWER_LOOP_NAME shared_loop_power
#endif
/* bench_inline expands it in line: static inline there. */
#ifndef POWER_LOOP_STORAGE
#define POWER_LOOP_STORAGE __attribute__((visibility("default")))
#endif

POWER_LOOP_STORAGE float POWER_LOOP_NAME(float base, int exponent)
{
    float result = 1.0f;
    float factor = base;
    uint32_t bits = (uint32_t)exponent;
    if (base == 0)
        return 0.0f;
    if (exponent < 0) {
        bits = 0u - bits;
        factor = 1.0f / factor;
    }
    for (;;) {
        if (bits & 1u)
            result = result * factor;
        bits >>= 1;
        if (bits == 0)
            return result;
        factor = factor * factor;
    }
}
