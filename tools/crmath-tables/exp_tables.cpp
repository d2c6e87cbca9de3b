// SPDX-License-Identifier: MIT
// exp_tables.cpp: writes the constants and the table of 2^(j/128) that
// quelbin/crmath/exp.cpp uses, computed with MPFR. Not part of the build:
//   g++ -O2 -o exp_tables tools/crmath-tables/exp_tables.cpp -lmpfr -lgmp
//   ./exp_tables > table.inc
// and paste its output over the constants in exp.cpp.
#include <cstdio>
#include <mpfr.h>

namespace {

// The double nearest x, or the double x rounds to in mode rnd, with prec
// significant bits.
double round_to(const mpfr_t x, int prec, mpfr_rnd_t rnd)
{
    mpfr_t t;
    mpfr_init2(t, prec);
    mpfr_set(t, x, rnd);
    const double d = mpfr_get_d(t, MPFR_RNDN);  // exact: prec <= 53
    mpfr_clear(t);
    return d;
}

}  // namespace

int main()
{
    mpfr_t v, w, ln2;
    mpfr_inits2(400, v, w, ln2, (mpfr_ptr)nullptr);
    mpfr_const_log2(ln2, MPFR_RNDN);

    // 128/ln2; ln2/128 as L1 of 35 bits (so k*L1 is exact for |k| < 2^18)
    // and L2, the double nearest the rest.
    mpfr_ui_div(v, 128, ln2, MPFR_RNDN);
    std::printf("constexpr double inv_step = %a;\n", round_to(v, 53, MPFR_RNDN));
    mpfr_div_ui(v, ln2, 128, MPFR_RNDN);
    const double l1 = round_to(v, 35, MPFR_RNDN);
    mpfr_sub_d(w, v, l1, MPFR_RNDN);
    const double l2 = round_to(w, 53, MPFR_RNDN);
    std::printf("constexpr double step_hi = %a;\nconstexpr double step_lo = %a;\n", l1, l2);
    mpfr_sub_d(w, w, l2, MPFR_RNDN);
    mpfr_abs(w, w, MPFR_RNDN);
    std::printf("// |ln2/128 - step_hi - step_lo| = %.3e\n", mpfr_get_d(w, MPFR_RNDN));

    // The thresholds: the double below 1024 ln2 (exp overflows beyond it in
    // every mode), the double above -1075 ln2 (exp is below half the least
    // subnormal below it), the double below 1025 ln2 (sinh and cosh overflow
    // beyond it).
    mpfr_mul_ui(v, ln2, 1024, MPFR_RNDN);
    std::printf("constexpr double exp_overflow = %a;\n", round_to(v, 53, MPFR_RNDD));
    mpfr_mul_si(v, ln2, -1075, MPFR_RNDN);
    std::printf("constexpr double exp_underflow = %a;\n", round_to(v, 53, MPFR_RNDU));
    mpfr_mul_ui(v, ln2, 1025, MPFR_RNDN);
    std::printf("constexpr double hyperbolic_overflow = %a;\n", round_to(v, 53, MPFR_RNDD));

    // 2^(j/128): hi the nearest double and lo the double nearest the rest;
    // head, the nearest number of 26 bits, whose products with 26 bits are
    // exact, and rest, the double nearest 2^(j/128) - head.
    std::printf("constexpr Power2 power2[128] = {\n");
    for (int j = 0; j < 128; ++j) {
        mpfr_set_ui(v, j, MPFR_RNDN);
        mpfr_div_ui(v, v, 128, MPFR_RNDN);
        mpfr_exp2(v, v, MPFR_RNDN);
        const double hi = round_to(v, 53, MPFR_RNDN);
        mpfr_sub_d(w, v, hi, MPFR_RNDN);
        const double lo = round_to(w, 53, MPFR_RNDN);
        const double head = round_to(v, 26, MPFR_RNDN);
        mpfr_sub_d(w, v, head, MPFR_RNDN);
        const double rest = round_to(w, 53, MPFR_RNDN);
        std::printf("    {%a, %a, %a, %a},\n", hi, lo, head, rest);
    }
    std::printf("};\n");

    // tanh(k/128) for 0 <= k <= 128 (the operands of tanh below 1), in the
    // same four parts.
    std::printf("constexpr Power2 tanh_table[129] = {\n");
    for (int k = 0; k <= 128; ++k) {
        mpfr_set_ui(v, k, MPFR_RNDN);
        mpfr_div_ui(v, v, 128, MPFR_RNDN);
        mpfr_tanh(v, v, MPFR_RNDN);
        const double hi = round_to(v, 53, MPFR_RNDN);
        mpfr_sub_d(w, v, hi, MPFR_RNDN);
        const double lo = round_to(w, 53, MPFR_RNDN);
        const double head = round_to(v, 26, MPFR_RNDN);
        mpfr_sub_d(w, v, head, MPFR_RNDN);
        const double rest = round_to(w, 53, MPFR_RNDN);
        std::printf("    {%a, %a, %a, %a},\n", hi, lo, head, rest);
    }
    std::printf("};\n");
    mpfr_clears(v, w, ln2, (mpfr_ptr)nullptr);
}
