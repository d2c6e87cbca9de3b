// SPDX-License-Identifier: MIT
// bench_crmath.cpp: what the correctly rounded routines (quelbin/crmath) cost
// beside the system's libm routines of the same functions. Each row is a
// function; its benchmarks are named function/column/mode:
//   crmath      quelbin::crmath::<function>, linked into the program
//   libm        the system's <function>, called through the shared libm
//   slow        quelbin::crmath::accurate_<function>, the slow step alone:
//               what every call costs in a directed rounding mode
//   latency     a dependent chain: each operand waits for the previous
//               result (the next table operand plus 0 times that result,
//               which leaves the operand as it is for finite results)
//   throughput  independent calls over the array, results stored
// Each iteration runs over 1000 operands drawn once from the range where
// the function does its usual work (below), the same for both columns;
// tools/run-benchmarks prints the table of ns per call with the ratios.

#include <cmath>
#include <cstdint>
#include <string>

#include <math.h>

#include <benchmark/benchmark.h>

#include "crmath/crmath.h"

namespace {

constexpr unsigned operands = 1000;

// splitmix64: the same operands on every run.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double uniform(double a, double b) { return a + (b - a) * unit(); }
    // A random significand times 2^e, e uniform in [lo, hi], of either sign
    // if asked.
    double spread(int lo, int hi, bool either_sign)
    {
        const int e = lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
        const double value = std::ldexp(1.0 + unit(), e);
        return either_sign && (next() & 1) ? -value : value;
    }

private:
    std::uint64_t state_;
};

struct Operands {
    double x[operands];
    double y[operands];   // atan2's second operand
};

// The usual ranges.
Operands make(const std::string &name)
{
    Operands o{};
    Random random(0x5EED);
    for (unsigned i = 0; i < operands; ++i) {
        double &x = o.x[i];
        if (name == "exp")
            x = random.uniform(-700, 700);
        else if (name == "log" || name == "log10")
            x = random.spread(-30, 30, false);
        else if (name == "sinh" || name == "cosh")
            x = random.uniform(-30, 30);
        else if (name == "tanh")
            x = random.uniform(-10, 10);
        else if (name == "atan")
            x = random.spread(-10, 10, true);
        else if (name == "asin" || name == "acos")
            x = random.uniform(-1, 1);
        else {   // atan2(y, x)
            x = random.spread(-10, 10, true);
            o.y[i] = random.spread(-10, 10, true);
        }
    }
    return o;
}

double results[operands];

template <double (*F)(double)>
void latency(benchmark::State &state, const Operands *o)
{
    double r = 0.0;
    for (auto _ : state) {
        for (unsigned i = 0; i < operands; ++i)
            r = F(o->x[i] + 0.0 * r);
        benchmark::DoNotOptimize(r);
    }
}

template <double (*F)(double)>
void throughput(benchmark::State &state, const Operands *o)
{
    for (auto _ : state) {
        for (unsigned i = 0; i < operands; ++i)
            results[i] = F(o->x[i]);
        benchmark::ClobberMemory();
    }
}

template <double (*F)(double, double)>
void latency2(benchmark::State &state, const Operands *o)
{
    double r = 0.0;
    for (auto _ : state) {
        for (unsigned i = 0; i < operands; ++i)
            r = F(o->y[i] + 0.0 * r, o->x[i]);
        benchmark::DoNotOptimize(r);
    }
}

template <double (*F)(double, double)>
void throughput2(benchmark::State &state, const Operands *o)
{
    for (auto _ : state) {
        for (unsigned i = 0; i < operands; ++i)
            results[i] = F(o->y[i], o->x[i]);
        benchmark::ClobberMemory();
    }
}

template <double (*Crmath)(double), double (*Libm)(double), double (*Slow)(double)>
void add(const char *name)
{
    static const Operands o = make(name);
    const std::string row = name;
    benchmark::RegisterBenchmark((row + "/crmath/latency").c_str(), latency<Crmath>, &o);
    benchmark::RegisterBenchmark((row + "/libm/latency").c_str(), latency<Libm>, &o);
    benchmark::RegisterBenchmark((row + "/crmath/throughput").c_str(), throughput<Crmath>, &o);
    benchmark::RegisterBenchmark((row + "/libm/throughput").c_str(), throughput<Libm>, &o);
    benchmark::RegisterBenchmark((row + "/slow/throughput").c_str(), throughput<Slow>, &o);
}

double libm_exp(double x) { return ::exp(x); }
double libm_log(double x) { return ::log(x); }
double libm_log10(double x) { return ::log10(x); }
double libm_sinh(double x) { return ::sinh(x); }
double libm_cosh(double x) { return ::cosh(x); }
double libm_tanh(double x) { return ::tanh(x); }
double libm_atan(double x) { return ::atan(x); }
double libm_atan2(double y, double x) { return ::atan2(y, x); }
double libm_asin(double x) { return ::asin(x); }
double libm_acos(double x) { return ::acos(x); }

} // namespace

int main(int argc, char **argv)
{
    namespace cr = quelbin::crmath;
    add<cr::exp, libm_exp, cr::accurate_exp>("exp");
    add<cr::log, libm_log, cr::accurate_log>("log");
    add<cr::log10, libm_log10, cr::accurate_log10>("log10");
    add<cr::sinh, libm_sinh, cr::accurate_sinh>("sinh");
    add<cr::cosh, libm_cosh, cr::accurate_cosh>("cosh");
    add<cr::tanh, libm_tanh, cr::accurate_tanh>("tanh");
    add<cr::atan, libm_atan, cr::accurate_atan>("atan");
    {
        static const Operands o = make("atan2");
        benchmark::RegisterBenchmark("atan2/crmath/latency", latency2<cr::atan2>, &o);
        benchmark::RegisterBenchmark("atan2/libm/latency", latency2<libm_atan2>, &o);
        benchmark::RegisterBenchmark("atan2/crmath/throughput", throughput2<cr::atan2>, &o);
        benchmark::RegisterBenchmark("atan2/libm/throughput", throughput2<libm_atan2>, &o);
        benchmark::RegisterBenchmark("atan2/slow/throughput", throughput2<cr::accurate_atan2>, &o);
    }
    add<cr::asin, libm_asin, cr::accurate_asin>("asin");
    add<cr::acos, libm_acos, cr::accurate_acos>("acos");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
