// SPDX-License-Identifier: MIT
// bench_inline.cpp: the inline forms (QUELBIN_INLINE) beside the exported
// entry points, the same expression written in plain C in line (for the
// elementary functions, direct calls of the system routines) and the f2c
// runtime's routine or macro, as f2c's output calls it. Each benchmark is
// named row/column/mode:
//   column   inline, exported, plain, f2c
//   mode     throughput: one result per element of arrays of 1000 operands;
//            throughput16k: the same over arrays of 16384 operands, which
//            no longer fit the first-level cache with their results;
//            latency: a dependent chain, each operand made to depend on the
//            previous result by the same step in every column (a REAL result
//            r adds r - r, an INTEGER result adds r & z for an unknown z = 0)
// Times are per element: tools/run-benchmarks divides by the element count.
// This program is compiled with the build's optimisation flags alone, not the
// library's floating-point options, as a translated program is.

#define QUELBIN_INLINE 1

#include <cmath>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "quelbin.h"

#ifndef QUELBIN_INLINE_FORMS
#error "the inline forms are not offered under this program's options"
#endif

#ifdef QB_HAVE_F2C
// The libf2c routines, declared as f2c.h declares them (f2c.h itself defines
// macros such as abs, min and max that C++ headers cannot live with).
extern "C" {
double r_sign(float *, float *), r_dim(float *, float *), r_int(float *);
int i_nint(float *), i_dnnt(double *), i_dim(int *, int *);
double r_mod(float *, float *), d_mod(double *, double *), c_abs(complex_struct *);
void c_exp(complex_struct *, complex_struct *);
double pow_ri(float *, int *);
int MAIN__(void) { return 0; }
}
#endif
// f2c.h's macros, which f2c's output uses for ABS and MAX.
#define F2C_ABS(x) ((x) >= 0 ? (x) : -(x))
#define F2C_MAX(a, b) ((a) >= (b) ? (a) : (b))

// The system routines, called directly (a compiler may not replace these
// declarations by its builtins).
extern "C" double direct_sqrt(double) __asm__("sqrt");
extern "C" double direct_exp(double) __asm__("exp");
extern "C" double direct_sin(double) __asm__("sin");
extern "C" double direct_cos(double) __asm__("cos");

// REAL ** INTEGER as a plain C loop in line: power_loop.c's.
#define POWER_LOOP_NAME loop_power
#define POWER_LOOP_STORAGE static inline
#include "power_loop.c"

namespace {

constexpr unsigned count = 1000;
constexpr unsigned large_count = 16384;

// Each pool holds large_count operands; the first count of them serve the
// shorter runs.
float real_any[large_count], real_other[large_count], real_positive[large_count];
float real_small[large_count], real_divisor[large_count];
double double_any[large_count], double_other[large_count], double_positive[large_count];
double double_divisor[large_count];
int integer_any[large_count], integer_divisor[large_count], exponent_random[large_count];
int exponent_seven[large_count];
complex_struct complex_any[large_count], complex_small[large_count];
volatile int opaque_zero = 0;

double next_uniform(double low, double high)
{
    static std::uint64_t state = 0x2545F4914F6CDD1Du;
    state = state * 6364136223846793005u + 1442695040888963407u;
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
}

void fill()
{
    for (unsigned k = 0; k < large_count; ++k) {
        real_any[k] = static_cast<float>(next_uniform(-1000.0, 1000.0));
        real_other[k] = static_cast<float>(next_uniform(-1000.0, 1000.0));
        real_positive[k] = static_cast<float>(next_uniform(0.0, 1000.0));
        real_small[k] = static_cast<float>(next_uniform(-10.0, 10.0));
        real_divisor[k] = static_cast<float>(next_uniform(0.5, 50.0));
        double_any[k] = next_uniform(-1.0e6, 1.0e6);
        double_other[k] = next_uniform(-1.0e6, 1.0e6);
        double_positive[k] = next_uniform(0.0, 1.0e6);
        double_divisor[k] = next_uniform(0.5, 5000.0);
        integer_any[k] = static_cast<int>(next_uniform(-1.0e9, 1.0e9));
        integer_divisor[k] = static_cast<int>(next_uniform(1.0, 1000.0));
        exponent_random[k] = static_cast<int>(next_uniform(2.0, 21.0));
        exponent_seven[k] = 7;
        complex_any[k] = {real_any[k], real_other[k]};
        complex_small[k] = {real_small[k], static_cast<float>(next_uniform(-10.0, 10.0))};
    }
}

// The step that makes the next operand depend on a result.
float link(float next, float r) { return next + (r - r); }
double link(double next, double r) { return next + (r - r); }
float link(float next, int r) { return next + static_cast<float>(r & opaque_zero); }
double link(double next, int r) { return next + static_cast<double>(r & opaque_zero); }
int link(int next, int r) { return next + (r & opaque_zero); }
complex_struct link(complex_struct next, float r) { return {next._r + (r - r), next._i}; }
complex_struct link(complex_struct next, complex_struct r)
{
    return {next._r + (r._r - r._r), next._i};
}

// A pointer the compiler must take as unknown and as read (so the work it
// leads to is done every time). A register operand: GCC 12 mishandles the
// "+m,r" of benchmark::DoNotOptimize for pointers.
template <class T>
T *escape(T *pointer)
{
    __asm__ volatile("" : "+r"(pointer) : : "memory");
    return pointer;
}

// Storage for the results half a page away from the operands, counted modulo
// the page: a load that lies a multiple of 4096 bytes from an earlier store
// waits for it as if it might read what the store wrote, and the figures would
// tell where the arrays happen to lie (every pool is a whole number of pages
// long) rather than what the operation costs.
template <class R, unsigned elements>
R *results_beside(const void *operands)
{
    static R storage[elements + 8192 / sizeof(R)];
    const std::uintptr_t distance =
        (reinterpret_cast<std::uintptr_t>(storage) - reinterpret_cast<std::uintptr_t>(operands)) % 4096;
    return storage + (2048 + 4096 - distance) % 4096 / sizeof(R);
}

template <unsigned elements, class A, class B, class F>
void throughput(benchmark::State &state, const A *a, const B *b, F f)
{
    using R = decltype(f(a[0], b[0]));
    R *const results = results_beside<R, elements>(a);
    for (auto _ : state) {
        // The operands and results escape, so nothing is computed once only.
        const A *in1 = escape(a);
        const B *in2 = escape(b);
        R *out = escape(results);
        for (unsigned k = 0; k < elements; ++k)
            out[k] = f(in1[k], in2[k]);
        benchmark::ClobberMemory();
    }
}

template <class A, class B, class F>
void latency(benchmark::State &state, const A *a, const B *b, F f)
{
    A x = a[0];
    for (auto _ : state) {
        const A *in1 = escape(a);
        const B *in2 = escape(b);
        for (unsigned k = 0; k < count; ++k)
            x = link(in1[k], f(x, in2[k]));
        benchmark::DoNotOptimize(x);
    }
}

// NINT and IDNINT: the same tests written out, a value outside the INTEGER
// range giving -2^31.
int plain_integer(double w)
{
    return w > -2147483649.0 && w < 2147483648.0 ? static_cast<int>(w) : -2147483647 - 1;
}

int plain_nint(double w)
{
    if (w >= 0)
        return w < 0.5 ? 0 : plain_integer(w + 0.5);
    return w > -0.5 ? 0 : plain_integer(w - 0.5);
}

float plain_cabs(complex_struct z)
{
    double part1 = F2C_ABS(z._r), part2 = F2C_ABS(z._i);
    if (part1 < part2) {
        const double t = part1;
        part1 = part2;
        part2 = t;
    }
    if (part1 == 0)
        return 0.0f;
    part2 = part2 / part1;
    return static_cast<float>(part1 * direct_sqrt(1.0 + part2 * part2));
}

complex_struct plain_cexp(complex_struct z)
{
    const double m = direct_exp(z._r);
    return {static_cast<float>(direct_cos(z._i) * m), static_cast<float>(direct_sin(z._i) * m)};
}

#ifdef QB_HAVE_F2C
complex_struct f2c_cexp(complex_struct z)
{
    complex_struct r;
    c_exp(&r, &z);
    return r;
}
#endif

void add(const std::string &row, const char *column, void (*tp)(benchmark::State &),
         void (*tp_large)(benchmark::State &), void (*lat)(benchmark::State &))
{
    benchmark::RegisterBenchmark((row + "/" + column + "/throughput").c_str(), tp);
    benchmark::RegisterBenchmark((row + "/" + column + "/throughput16k").c_str(), tp_large);
    benchmark::RegisterBenchmark((row + "/" + column + "/latency").c_str(), lat);
}

// One column of a row: the operation on operands a (of pool pa) and b (pb).
#define QB_COLUMN(row, column, A, pa, B, pb, ...)                                         \
    add(#row, #column,                                                                    \
        [](benchmark::State &s) {                                                         \
            throughput<count>(s, pa, pb, [](A a, B b) { (void)b; return __VA_ARGS__; });  \
        },                                                                                \
        [](benchmark::State &s) {                                                         \
            throughput<large_count>(s, pa, pb, [](A a, B b) { (void)b; return __VA_ARGS__; }); \
        },                                                                                \
        [](benchmark::State &s) { latency(s, pa, pb, [](A a, B b) { (void)b; return __VA_ARGS__; }); })

#ifdef QB_HAVE_F2C
#define QB_F2C_COLUMN QB_COLUMN
#else
#define QB_F2C_COLUMN(...) static_cast<void>(0)
#endif

int register_all()
{
    fill();
    QB_COLUMN(sign, inline, float, real_any, float, real_other, qb_sign(a, b));
    QB_COLUMN(sign, exported, float, real_any, float, real_other, (qb_sign)(a, b));
    QB_COLUMN(sign, plain, float, real_any, float, real_other,
              b >= 0 ? (a >= 0 ? a : -a) : (a <= 0 ? a : -a));
    QB_F2C_COLUMN(sign, f2c, float, real_any, float, real_other,
                  static_cast<float>(r_sign(&a, &b)));

    QB_COLUMN(abs, inline, float, real_any, float, real_any, qb_abs(a));
    QB_COLUMN(abs, exported, float, real_any, float, real_any, (qb_abs)(a));
    QB_COLUMN(abs, plain, float, real_any, float, real_any, a >= 0 ? a : -a);
    QB_COLUMN(abs, f2c, float, real_any, float, real_any, F2C_ABS(a));

    QB_COLUMN(dim, inline, float, real_any, float, real_other, qb_dim(a, b));
    QB_COLUMN(dim, exported, float, real_any, float, real_other, (qb_dim)(a, b));
    QB_COLUMN(dim, plain, float, real_any, float, real_other, a > b ? a - b : 0.0f);
    QB_F2C_COLUMN(dim, f2c, float, real_any, float, real_other, static_cast<float>(r_dim(&a, &b)));

    QB_COLUMN(amax1, inline, float, real_any, float, real_other, qb_amax1(a, b));
    QB_COLUMN(amax1, exported, float, real_any, float, real_other, (qb_amax1)(a, b));
    QB_COLUMN(amax1, plain, float, real_any, float, real_other, a >= b ? a : b);
    QB_COLUMN(amax1, f2c, float, real_any, float, real_other, F2C_MAX(a, b));

    QB_COLUMN(nint, inline, float, real_any, float, real_any, qb_nint(a));
    QB_COLUMN(nint, exported, float, real_any, float, real_any, (qb_nint)(a));
    QB_COLUMN(nint, plain, float, real_any, float, real_any, plain_nint(a));
    QB_F2C_COLUMN(nint, f2c, float, real_any, float, real_any, i_nint(&a));

    QB_COLUMN(idnint, inline, double, double_any, double, double_any, qb_idnint(a));
    QB_COLUMN(idnint, exported, double, double_any, double, double_any, (qb_idnint)(a));
    QB_COLUMN(idnint, plain, double, double_any, double, double_any, plain_nint(a));
    QB_F2C_COLUMN(idnint, f2c, double, double_any, double, double_any, i_dnnt(&a));

    QB_COLUMN(mod, inline, int, integer_any, int, integer_divisor, qb_mod(a, b));
    QB_COLUMN(mod, exported, int, integer_any, int, integer_divisor, (qb_mod)(a, b));
    QB_COLUMN(mod, plain, int, integer_any, int, integer_divisor, a % b);
    QB_COLUMN(mod, f2c, int, integer_any, int, integer_divisor, a % b);

    QB_COLUMN(idim, inline, int, integer_any, int, integer_divisor, qb_idim(a, b));
    QB_COLUMN(idim, exported, int, integer_any, int, integer_divisor, (qb_idim)(a, b));
    QB_COLUMN(idim, plain, int, integer_any, int, integer_divisor, a > b ? a - b : 0);
    QB_F2C_COLUMN(idim, f2c, int, integer_any, int, integer_divisor, i_dim(&a, &b));

    QB_COLUMN(aint, inline, float, real_any, float, real_any, qb_aint(a));
    QB_COLUMN(aint, exported, float, real_any, float, real_any, (qb_aint)(a));
    QB_COLUMN(aint, plain, float, real_any, float, real_any,
              static_cast<float>(a >= 0 ? std::floor(static_cast<double>(a))
                                        : std::ceil(static_cast<double>(a))));
    QB_F2C_COLUMN(aint, f2c, float, real_any, float, real_any, static_cast<float>(r_int(&a)));

    QB_COLUMN(amod, inline, float, real_any, float, real_divisor, qb_amod(a, b));
    QB_COLUMN(amod, exported, float, real_any, float, real_divisor, (qb_amod)(a, b));
    QB_COLUMN(amod, plain, float, real_any, float, real_divisor, [](float x, float y) {
        const float q = x / y;
        const float t = static_cast<float>(q >= 0 ? std::floor(static_cast<double>(q))
                                                  : std::ceil(static_cast<double>(q)));
        return static_cast<float>(static_cast<double>(x) - static_cast<double>(t) * y);
    }(a, b));
    QB_F2C_COLUMN(amod, f2c, float, real_any, float, real_divisor, static_cast<float>(r_mod(&a, &b)));

    QB_COLUMN(dmod, inline, double, double_any, double, double_divisor, qb_dmod(a, b));
    QB_COLUMN(dmod, exported, double, double_any, double, double_divisor, (qb_dmod)(a, b));
    QB_COLUMN(dmod, plain, double, double_any, double, double_divisor, [](double x, double y) {
        const double q = x / y;
        return x - (q >= 0 ? std::floor(q) : std::ceil(q)) * y;
    }(a, b));
    QB_F2C_COLUMN(dmod, f2c, double, double_any, double, double_divisor, d_mod(&a, &b));

    QB_COLUMN(cabs, inline, complex_struct, complex_any, float, real_any, qb_cabs(a));
    QB_COLUMN(cabs, exported, complex_struct, complex_any, float, real_any, (qb_cabs)(a));
    QB_COLUMN(cabs, plain, complex_struct, complex_any, float, real_any, plain_cabs(a));
    QB_F2C_COLUMN(cabs, f2c, complex_struct, complex_any, float, real_any,
                  static_cast<float>(c_abs(&a)));

    QB_COLUMN(sqrt, inline, float, real_positive, float, real_any, qb_sqrt(a));
    QB_COLUMN(sqrt, exported, float, real_positive, float, real_any, (qb_sqrt)(a));
    QB_COLUMN(sqrt, plain, float, real_positive, float, real_any,
              static_cast<float>(direct_sqrt(static_cast<double>(a))));
    // f2c's output writes sqrt in line, which the compiler takes as its builtin.
    QB_COLUMN(sqrt, f2c, float, real_positive, float, real_any,
              static_cast<float>(std::sqrt(static_cast<double>(a))));

    QB_COLUMN(exp, inline, float, real_small, float, real_any, qb_exp(a));
    QB_COLUMN(exp, exported, float, real_small, float, real_any, (qb_exp)(a));
    QB_COLUMN(exp, plain, float, real_small, float, real_any,
              static_cast<float>(direct_exp(static_cast<double>(a))));
    QB_COLUMN(exp, f2c, float, real_small, float, real_any,
              static_cast<float>(std::exp(static_cast<double>(a))));

    QB_COLUMN(sin, inline, float, real_small, float, real_any, qb_sin(a));
    QB_COLUMN(sin, exported, float, real_small, float, real_any, (qb_sin)(a));
    QB_COLUMN(sin, plain, float, real_small, float, real_any,
              static_cast<float>(direct_sin(static_cast<double>(a))));
    QB_COLUMN(sin, f2c, float, real_small, float, real_any,
              static_cast<float>(std::sin(static_cast<double>(a))));

    QB_COLUMN(dsqrt, inline, double, double_positive, double, double_any, qb_dsqrt(a));
    QB_COLUMN(dsqrt, exported, double, double_positive, double, double_any, (qb_dsqrt)(a));
    QB_COLUMN(dsqrt, plain, double, double_positive, double, double_any, direct_sqrt(a));
    QB_COLUMN(dsqrt, f2c, double, double_positive, double, double_any, std::sqrt(a));

    QB_COLUMN(cexp, inline, complex_struct, complex_small, float, real_any, qb_cexp(a));
    QB_COLUMN(cexp, exported, complex_struct, complex_small, float, real_any, (qb_cexp)(a));
    QB_COLUMN(cexp, plain, complex_struct, complex_small, float, real_any, plain_cexp(a));
    QB_F2C_COLUMN(cexp, f2c, complex_struct, complex_small, float, real_any, f2c_cexp(a));

    // REAL ** INTEGER: the exponent 7 written in the program, and exponents
    // drawn from 2 to 20, a new one each call.
    QB_COLUMN(power_r_i_7, inline, float, real_divisor, int, exponent_seven, qb_power_r_i(a / 8, 7));
    QB_COLUMN(power_r_i_7, exported, float, real_divisor, int, exponent_seven,
              (qb_power_r_i)(a / 8, 7));
    QB_COLUMN(power_r_i_7, plain, float, real_divisor, int, exponent_seven, loop_power(a / 8, 7));
    QB_F2C_COLUMN(power_r_i_7, f2c, float, real_divisor, int, exponent_seven, [](float x) {
        int seven = 7;
        return static_cast<float>(pow_ri(&x, &seven));
    }(a / 8));
    QB_COLUMN(power_r_i_fixed, inline, float, real_divisor, int, exponent_seven,
              qb_power_r_i(a / 8, b));
    QB_COLUMN(power_r_i_fixed, exported, float, real_divisor, int, exponent_seven,
              (qb_power_r_i)(a / 8, b));
    QB_COLUMN(power_r_i_fixed, plain, float, real_divisor, int, exponent_seven,
              loop_power(a / 8, b));
    QB_F2C_COLUMN(power_r_i_fixed, f2c, float, real_divisor, int, exponent_seven,
                  [](float x, int n) { return static_cast<float>(pow_ri(&x, &n)); }(a / 8, b));
    QB_COLUMN(power_r_i_random, inline, float, real_divisor, int, exponent_random,
              qb_power_r_i(a / 8, b));
    QB_COLUMN(power_r_i_random, exported, float, real_divisor, int, exponent_random,
              (qb_power_r_i)(a / 8, b));
    QB_COLUMN(power_r_i_random, plain, float, real_divisor, int, exponent_random,
              loop_power(a / 8, b));
    QB_F2C_COLUMN(power_r_i_random, f2c, float, real_divisor, int, exponent_random,
                  [](float x, int n) { return static_cast<float>(pow_ri(&x, &n)); }(a / 8, b));
    return 0;
}

const int registered = register_all();

} // namespace

BENCHMARK_MAIN();
