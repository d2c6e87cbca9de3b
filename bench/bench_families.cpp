// SPDX-License-Identifier: MIT
// bench_families.cpp: what one call of an entry point costs, for every family,
// called through the shared library exactly as a translated program calls it.
// Each row has up to five columns, one benchmark each, named row/column:
//   quelbin      the by-value entry point
//   quelbin_cbr  its by-reference twin
//   f2c          the f2c runtime's routine for the same intrinsic, called the
//                way f2c's output calls it (by reference; a REAL result comes
//                back as double and is narrowed), where libf2c has one
//   libm         the system math routines the entry point relies on, called
//                directly on the widened operand (for the COMPLEX functions,
//                every routine its formula calls)
//   empty        an exported function of the same signature that does
//                nothing, in a shared library of its own: the cost of the call
// tools/run-benchmarks runs this and prints the table with the ratios.
//
// The operands cycle through 64 ordinary values of the range where each
// routine does its usual work, so that no branch is learnt for one operand.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "empty_functions.h"
#include "quelbin.h"

#ifdef QB_HAVE_F2C
// The libf2c routines, declared as f2c.h declares them (f2c.h itself defines
// macros such as abs, min and max that C++ headers cannot live with). Its
// complex is a pair of floats, laid out as complex_struct.
extern "C" {
double r_int(float *), r_nint(float *), d_nint(double *);
int i_nint(float *), i_dnnt(double *);
int i_abs(int *);
double r_abs(float *), d_abs(double *), c_abs(complex_struct *);
int i_mod(int *, int *);
double r_mod(float *, float *), d_mod(double *, double *);
int i_sign(int *, int *), i_dim(int *, int *);
double r_sign(float *, float *), r_dim(float *, float *);
double d_sign(double *, double *), d_dim(double *, double *), d_prod(float *, float *);
void r_cnjg(complex_struct *, complex_struct *);
double r_imag(complex_struct *);
int i_indx(char *, char *, int, int), l_lt(char *, char *, int, int);
double r_sqrt(float *), r_exp(float *), r_log(float *), r_lg10(float *);
double r_sin(float *), r_cos(float *), r_tan(float *);
double r_asin(float *), r_acos(float *), r_atan(float *), r_atn2(float *, float *);
double r_sinh(float *), r_cosh(float *), r_tanh(float *);
double d_sqrt(double *), d_exp(double *), d_log(double *), d_lg10(double *);
double d_sin(double *), d_cos(double *), d_tan(double *);
double d_asin(double *), d_acos(double *), d_atan(double *), d_atn2(double *, double *);
double d_sinh(double *), d_cosh(double *), d_tanh(double *);
void c_sqrt(complex_struct *, complex_struct *), c_exp(complex_struct *, complex_struct *);
void c_log(complex_struct *, complex_struct *), c_sin(complex_struct *, complex_struct *);
void c_cos(complex_struct *, complex_struct *);
double pow_ri(float *, int *);
// libf2c's own main() would call the Fortran main program; it is not used
// here, but the library refers to it.
int MAIN__(void) { return 0; }
}
#endif

namespace {

constexpr unsigned pool = 64;

// Operand pools, filled once by fill().
float real_any[pool], real_other[pool], real_positive[pool], real_unit[pool];
float real_exp[pool], real_divisor[pool];
double double_any[pool], double_other[pool], double_positive[pool], double_unit[pool];
double double_exp[pool], double_divisor[pool];
int integer_any[pool], integer_other[pool], integer_divisor[pool], integer_small[pool];
int integer_code[pool];
complex_struct complex_any[pool];
char text[] = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG";
char words[pool + 1][9];

// A fixed sequence (a linear congruential generator), the same on every run.
double next_uniform(double low, double high)
{
    static std::uint64_t state = 0x9E3779B97F4A7C15u;
    state = state * 6364136223846793005u + 1442695040888963407u;
    return low + (high - low) * static_cast<double>(state >> 11) * 0x1p-53;
}

void fill()
{
    for (unsigned k = 0; k < pool; ++k) {
        double_any[k] = next_uniform(-100, 100);
        double_other[k] = next_uniform(-100, 100);
        double_positive[k] = std::exp(next_uniform(-7, 7));
        double_unit[k] = next_uniform(-1, 1);
        double_exp[k] = next_uniform(-80, 80);
        double_divisor[k] = next_uniform(0.1, 10) * (k % 2 ? 1 : -1);
        real_any[k] = static_cast<float>(double_any[k]);
        real_other[k] = static_cast<float>(double_other[k]);
        real_positive[k] = static_cast<float>(double_positive[k]);
        real_unit[k] = static_cast<float>(double_unit[k]);
        real_exp[k] = static_cast<float>(double_exp[k]);
        real_divisor[k] = static_cast<float>(double_divisor[k]);
        integer_any[k] = static_cast<int>(next_uniform(-2e9, 2e9));
        integer_other[k] = static_cast<int>(next_uniform(-2e9, 2e9));
        integer_divisor[k] = static_cast<int>(next_uniform(1, 1000)) * (k % 2 ? 1 : -1);
        integer_small[k] = static_cast<int>(next_uniform(-20, 20));
        integer_code[k] = static_cast<int>(next_uniform(0, 256));
        complex_any[k] = {static_cast<float>(next_uniform(-10, 10)),
                          static_cast<float>(next_uniform(-10, 10))};
    }
    // Words of eight letters that share a prefix of varying length.
    for (unsigned k = 0; k <= pool; ++k)
        for (unsigned c = 0; c < 8; ++c)
            words[k][c] = static_cast<char>(c < k % 8 ? 'A' + c : 'A' + next_uniform(0, 26));
}

template <class Call>
void measure(benchmark::State &state, Call call)
{
    unsigned k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(k));
        k = (k + 1) % pool;
    }
}

template <class Call>
void add(const char *row, const char *column, Call call)
{
    benchmark::RegisterBenchmark((std::string(row) + "/" + column).c_str(),
                                 [call](benchmark::State &state) { measure(state, call); });
}

// CHAR returns nothing; the benchmark keeps the character it wrote.
template <void (*Entry)(char *, int, int)>
char call_char(int code)
{
    char c;
    Entry(&c, 1, code);
    return c;
}

template <void (*Entry)(char *, int, const int *)>
char call_char_cbr(const int *code)
{
    char c;
    Entry(&c, 1, code);
    return c;
}

// f2c returns a COMPLEX result through a first pointer argument.
template <void (*Routine)(complex_struct *, complex_struct *)>
complex_struct f2c_complex(complex_struct *z)
{
    complex_struct result;
    Routine(&result, z);
    return result;
}

double square(double x) { return x * x; }

// The four routines that CSIN and CCOS both call, once each.
double sin_cos_sinh_cosh(const complex_struct &z)
{
    const double x = z._r, y = z._i;
    return std::sin(x) * std::cosh(y) + std::cos(x) * std::sinh(y);
}

} // namespace

// One operand or two, from the pools named; both forms and the empty floor.
#define ROW_1(row, entry, operand, floor)                                            \
    add(row, "quelbin", [](unsigned k) { return entry(operand[k]); });               \
    add(row, "quelbin_cbr", [](unsigned k) { return entry##_cbr(&operand[k]); });    \
    add(row, "empty", [](unsigned k) { return floor(operand[k]); })
#define ROW_2(row, entry, first, second, floor)                                      \
    add(row, "quelbin", [](unsigned k) { return entry(first[k], second[k]); });      \
    add(row, "quelbin_cbr",                                                          \
        [](unsigned k) { return entry##_cbr(&first[k], &second[k]); });              \
    add(row, "empty", [](unsigned k) { return floor(first[k], second[k]); })
#define LIBM(row, expression) add(row, "libm", [](unsigned k) { return expression; })
#ifdef QB_HAVE_F2C
#define F2C(row, expression) add(row, "f2c", [](unsigned k) { return expression; })
#else
#define F2C(row, expression)
#endif

// A REAL elementary function: the double routine on the widened operand,
// rounded to REAL; f2c's wrapper r_<name>.
#define REAL_FUNCTION(row, entry, operand, routine, f2c_routine)                     \
    ROW_1(row, entry, operand, empty_r_r);                                          \
    LIBM(row, static_cast<float>(routine(static_cast<double>(operand[k]))));         \
    F2C(row, static_cast<float>(f2c_routine(&operand[k])))
#define DOUBLE_FUNCTION(row, entry, operand, routine, f2c_routine)                   \
    ROW_1(row, entry, operand, empty_d_d);                                          \
    LIBM(row, routine(operand[k]));                                                  \
    F2C(row, f2c_routine(&operand[k]))

void register_rows()
{
    // Numeric type conversions and COMPLEX values: f2c writes these in line,
    // except AIMAG and CONJG.
    ROW_1("int_r", qb_int_r, real_any, empty_i_r);
    ROW_1("sngl", qb_sngl, double_any, empty_r_d);
    ROW_2("cmplx_r_r", qb_cmplx_r_r, real_any, real_other, empty_c_rr);
    ROW_1("conjg", qb_conjg, complex_any, empty_c_c);
    F2C("conjg", f2c_complex<r_cnjg>(&complex_any[k]));
    ROW_1("aimag", qb_aimag, complex_any, empty_r_c);
    F2C("aimag", static_cast<float>(r_imag(&complex_any[k])));

    // Character codes (f2c: in line).
    add("ichar", "quelbin", [](unsigned k) { return qb_ichar(&text[k % 40], 1); });
    add("ichar", "quelbin_cbr", [](unsigned k) { return qb_ichar_cbr(&text[k % 40], 1); });
    add("ichar", "empty", [](unsigned k) { return empty_i_s(&text[k % 40], 1); });
    add("char", "quelbin", [](unsigned k) { return call_char<qb_char>(integer_code[k]); });
    add("char", "quelbin_cbr",
        [](unsigned k) { return call_char_cbr<qb_char_cbr>(&integer_code[k]); });
    add("char", "empty", [](unsigned k) { return call_char<empty_v_si>(integer_code[k]); });

    // Truncation and rounding: floor or ceil of the (shifted) operand.
    ROW_1("aint", qb_aint, real_any, empty_r_r);
    LIBM("aint", static_cast<float>(std::floor(static_cast<double>(real_any[k]))));
    F2C("aint", static_cast<float>(r_int(&real_any[k])));
    ROW_1("anint", qb_anint, real_any, empty_r_r);
    LIBM("anint", static_cast<float>(std::floor(static_cast<double>(real_any[k]) + 0.5)));
    F2C("anint", static_cast<float>(r_nint(&real_any[k])));
    ROW_1("dnint", qb_dnint, double_any, empty_d_d);
    LIBM("dnint", std::floor(double_any[k] + 0.5));
    F2C("dnint", d_nint(&double_any[k]));
    ROW_1("nint", qb_nint, real_any, empty_i_r);
    LIBM("nint", static_cast<int>(std::floor(static_cast<double>(real_any[k]) + 0.5)));
    F2C("nint", i_nint(&real_any[k]));
    ROW_1("idnint", qb_idnint, double_any, empty_i_d);
    LIBM("idnint", static_cast<int>(std::floor(double_any[k] + 0.5)));
    F2C("idnint", i_dnnt(&double_any[k]));

    // Absolute value and complex modulus.
    ROW_1("iabs", qb_iabs, integer_any, empty_i_i);
    F2C("iabs", i_abs(&integer_any[k]));
    ROW_1("abs", qb_abs, real_any, empty_r_r);
    F2C("abs", static_cast<float>(r_abs(&real_any[k])));
    ROW_1("dabs", qb_dabs, double_any, empty_d_d);
    F2C("dabs", d_abs(&double_any[k]));
    ROW_1("cabs", qb_cabs, complex_any, empty_r_c);
    LIBM("cabs", static_cast<float>(std::sqrt(1.0 + square(complex_any[k]._i / 11.0))));
    F2C("cabs", static_cast<float>(c_abs(&complex_any[k])));

    // Remainder.
    ROW_2("mod", qb_mod, integer_any, integer_divisor, empty_i_ii);
    F2C("mod", i_mod(&integer_any[k], &integer_divisor[k]));
    ROW_2("amod", qb_amod, real_any, real_divisor, empty_r_rr);
    LIBM("amod", static_cast<float>(std::floor(static_cast<double>(real_any[k]))));
    F2C("amod", static_cast<float>(r_mod(&real_any[k], &real_divisor[k])));
    ROW_2("dmod", qb_dmod, double_any, double_divisor, empty_d_dd);
    LIBM("dmod", std::floor(double_any[k]));
    F2C("dmod", d_mod(&double_any[k], &double_divisor[k]));

    // Sign transfer, positive difference and double product.
    ROW_2("isign", qb_isign, integer_any, integer_other, empty_i_ii);
    F2C("isign", i_sign(&integer_any[k], &integer_other[k]));
    ROW_2("sign", qb_sign, real_any, real_other, empty_r_rr);
    F2C("sign", static_cast<float>(r_sign(&real_any[k], &real_other[k])));
    ROW_2("dsign", qb_dsign, double_any, double_other, empty_d_dd);
    F2C("dsign", d_sign(&double_any[k], &double_other[k]));
    ROW_2("idim", qb_idim, integer_any, integer_other, empty_i_ii);
    F2C("idim", i_dim(&integer_any[k], &integer_other[k]));
    ROW_2("dim", qb_dim, real_any, real_other, empty_r_rr);
    F2C("dim", static_cast<float>(r_dim(&real_any[k], &real_other[k])));
    ROW_2("ddim", qb_ddim, double_any, double_other, empty_d_dd);
    F2C("ddim", d_dim(&double_any[k], &double_other[k]));
    ROW_2("dprod", qb_dprod, real_any, real_other, empty_d_rr);
    F2C("dprod", d_prod(&real_any[k], &real_other[k]));

    // Maximum and minimum (f2c: in line).
    ROW_2("max0", qb_max0, integer_any, integer_other, empty_i_ii);
    ROW_2("amax1", qb_amax1, real_any, real_other, empty_r_rr);
    ROW_2("dmin1", qb_dmin1, double_any, double_other, empty_d_dd);
    ROW_2("max1", qb_max1, real_any, real_other, empty_i_rr);

    // Length, substring search and lexical comparison: one representative
    // each (bench_character measures the family).
    add("index", "quelbin", [](unsigned k) { return qb_index(text, 43, &text[k % 40], 3); });
    add("index", "quelbin_cbr",
        [](unsigned k) { return qb_index_cbr(text, 43, &text[k % 40], 3); });
    add("index", "empty", [](unsigned k) { return empty_i_ss(text, 43, &text[k % 40], 3); });
    F2C("index", i_indx(text, &text[k % 40], 43, 3));
    add("llt", "quelbin", [](unsigned k) { return qb_llt(words[k], 8, words[k + 1], 8); });
    add("llt", "quelbin_cbr",
        [](unsigned k) { return qb_llt_cbr(words[k], 8, words[k + 1], 8); });
    add("llt", "empty", [](unsigned k) { return empty_i_ss(words[k], 8, words[k + 1], 8); });
    F2C("llt", l_lt(words[k], words[k + 1], 8, 8));

    // Real elementary functions.
    REAL_FUNCTION("sqrt", qb_sqrt, real_positive, std::sqrt, r_sqrt);
    REAL_FUNCTION("exp", qb_exp, real_exp, std::exp, r_exp);
    REAL_FUNCTION("alog", qb_alog, real_positive, std::log, r_log);
    REAL_FUNCTION("alog10", qb_alog10, real_positive, std::log10, r_lg10);
    REAL_FUNCTION("sin", qb_sin, real_any, std::sin, r_sin);
    REAL_FUNCTION("cos", qb_cos, real_any, std::cos, r_cos);
    REAL_FUNCTION("tan", qb_tan, real_any, std::tan, r_tan);
    REAL_FUNCTION("asin", qb_asin, real_unit, std::asin, r_asin);
    REAL_FUNCTION("acos", qb_acos, real_unit, std::acos, r_acos);
    REAL_FUNCTION("atan", qb_atan, real_any, std::atan, r_atan);
    REAL_FUNCTION("sinh", qb_sinh, real_exp, std::sinh, r_sinh);
    REAL_FUNCTION("cosh", qb_cosh, real_exp, std::cosh, r_cosh);
    REAL_FUNCTION("tanh", qb_tanh, real_unit, std::tanh, r_tanh);
    ROW_2("atan2", qb_atan2, real_any, real_other, empty_r_rr);
    LIBM("atan2", static_cast<float>(std::atan2(static_cast<double>(real_any[k]),
                                                static_cast<double>(real_other[k]))));
    F2C("atan2", static_cast<float>(r_atn2(&real_any[k], &real_other[k])));
    DOUBLE_FUNCTION("dsqrt", qb_dsqrt, double_positive, std::sqrt, d_sqrt);
    DOUBLE_FUNCTION("dexp", qb_dexp, double_exp, std::exp, d_exp);
    DOUBLE_FUNCTION("dlog", qb_dlog, double_positive, std::log, d_log);
    DOUBLE_FUNCTION("dlog10", qb_dlog10, double_positive, std::log10, d_lg10);
    DOUBLE_FUNCTION("dsin", qb_dsin, double_any, std::sin, d_sin);
    DOUBLE_FUNCTION("dcos", qb_dcos, double_any, std::cos, d_cos);
    DOUBLE_FUNCTION("dtan", qb_dtan, double_any, std::tan, d_tan);
    DOUBLE_FUNCTION("dasin", qb_dasin, double_unit, std::asin, d_asin);
    DOUBLE_FUNCTION("dacos", qb_dacos, double_unit, std::acos, d_acos);
    DOUBLE_FUNCTION("datan", qb_datan, double_any, std::atan, d_atan);
    DOUBLE_FUNCTION("dsinh", qb_dsinh, double_exp, std::sinh, d_sinh);
    DOUBLE_FUNCTION("dcosh", qb_dcosh, double_exp, std::cosh, d_cosh);
    DOUBLE_FUNCTION("dtanh", qb_dtanh, double_unit, std::tanh, d_tanh);
    ROW_2("datan2", qb_datan2, double_any, double_other, empty_d_dd);
    LIBM("datan2", std::atan2(double_any[k], double_other[k]));
    F2C("datan2", d_atn2(&double_any[k], &double_other[k]));

    // Complex elementary functions; libm: the routines of each formula.
    ROW_1("csqrt", qb_csqrt, complex_any, empty_c_c);
    LIBM("csqrt", std::sqrt(1.0 + square(complex_any[k]._i / 11.0)) +
                      std::sqrt(std::fabs(static_cast<double>(complex_any[k]._r))));
    F2C("csqrt", f2c_complex<c_sqrt>(&complex_any[k]));
    ROW_1("cexp", qb_cexp, complex_any, empty_c_c);
    LIBM("cexp", std::exp(static_cast<double>(complex_any[k]._r)) *
                     (std::cos(static_cast<double>(complex_any[k]._i)) +
                      std::sin(static_cast<double>(complex_any[k]._i))));
    F2C("cexp", f2c_complex<c_exp>(&complex_any[k]));
    ROW_1("clog", qb_clog, complex_any, empty_c_c);
    LIBM("clog", std::log(std::sqrt(1.0 + square(complex_any[k]._i / 11.0))) +
                     std::atan2(static_cast<double>(complex_any[k]._i),
                                static_cast<double>(complex_any[k]._r)));
    F2C("clog", f2c_complex<c_log>(&complex_any[k]));
    ROW_1("csin", qb_csin, complex_any, empty_c_c);
    LIBM("csin", sin_cos_sinh_cosh(complex_any[k]));
    F2C("csin", f2c_complex<c_sin>(&complex_any[k]));
    ROW_1("ccos", qb_ccos, complex_any, empty_c_c);
    LIBM("ccos", sin_cos_sinh_cosh(complex_any[k]));
    F2C("ccos", f2c_complex<c_cos>(&complex_any[k]));

    // Exponentiation: one representative (bench_power measures the family).
    add("power_r_i", "quelbin",
        [](unsigned k) { return qb_power_r_i(real_divisor[k], integer_small[k]); });
    add("power_r_i", "empty",
        [](unsigned k) { return empty_r_ri(real_divisor[k], integer_small[k]); });
    F2C("power_r_i", static_cast<float>(pow_ri(&real_divisor[k], &integer_small[k])));
}

int main(int argc, char **argv)
{
    fill();
    register_rows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
#ifndef QB_HAVE_F2C
    std::fprintf(stderr, "bench_families: the f2c runtime (libf2c2-dev) is not installed; "
                         "its column is left out\n");
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
