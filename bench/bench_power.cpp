// SPDX-License-Identifier: MIT
// REAL ** INTEGER for the exponents 2 to 20, side by side:
//   quelbin          qb_power_r_i, called by name through the shared library, as
//                    a translated program calls it (through the PLT)
//   quelbin_address  qb_power_r_i called through its address, as a program built
//                    with -fno-plt calls it
//   f2c              the f2c runtime's pow_ri (squaring in double), where installed
//   c_loop           the same float multiplications in the same order, a plain
//                    C loop (power_loop.c) compiled into this program
//   c_loop_shared    that loop in a shared library of its own, called by name as
//                    qb_power_r_i is
//   call_floor       qb_real_r (REAL of a REAL, the operand itself) called by name:
//                    the cost of the call into the shared library alone
// Each iteration makes one call with a base taken from a small table, so the
// result cannot be folded or hoisted.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "quelbin.h"

extern "C" float shared_loop_power(float base, int exponent);

#ifdef QB_HAVE_F2C
extern "C" {
#include <f2c.h>
double pow_ri(real *ap, integer *bp);   // f2c.h declares no functions
}
#undef abs
#undef min
#undef max
#endif

namespace {

constexpr float bases[] = {0.907149136f, 1.47425568f, 1.0001f, 0.99f,
                           1.1f,         0.75f,       1.25f,   0.5f};
constexpr unsigned base_count = sizeof bases / sizeof bases[0];

// The plain loop of power_loop.c, compiled into this program (a direct call).
extern "C" float c_loop_power(float base, int exponent);

template <class Power>
void run(benchmark::State &state, Power power)
{
    const int exponent = static_cast<int>(state.range(0));
    unsigned k = 0;
    for (auto _ : state) {
        float base = bases[k++ % base_count];
        int n = exponent;
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(n);
        float result = power(base, n);
        benchmark::DoNotOptimize(result);
    }
}

float (*volatile power_address)(float, int) = qb_power_r_i;

void quelbin(benchmark::State &state) { run(state, qb_power_r_i); }
void quelbin_address(benchmark::State &state)
{
    float (*const power)(float, int) = power_address;
    run(state, power);
}
void c_loop(benchmark::State &state) { run(state, c_loop_power); }
void c_loop_shared(benchmark::State &state) { run(state, shared_loop_power); }
void call_floor(benchmark::State &state)
{
    run(state, [](float base, int) { return qb_real_r(base); });
}
BENCHMARK(quelbin)->DenseRange(2, 20);
BENCHMARK(quelbin_address)->DenseRange(2, 20);
BENCHMARK(c_loop)->DenseRange(2, 20);
BENCHMARK(c_loop_shared)->DenseRange(2, 20);
BENCHMARK(call_floor)->Arg(0);

#ifdef QB_HAVE_F2C
void f2c(benchmark::State &state)
{
    run(state, [](float base, int n) {
        real a = base;
        integer b = n;
        return static_cast<float>(pow_ri(&a, &b));
    });
}
BENCHMARK(f2c)->DenseRange(2, 20);
#endif

} // namespace

BENCHMARK_MAIN();
