// SPDX-License-Identifier: MIT
// log_tables.cpp: writes the constants of the logarithms' fast step
// (quelbin/crmath/log.cpp) and checks the properties of the table that the
// error bound there relies on.
//
// Not part of the build. Run from the top of the tree:
//   g++ -std=c++20 -O2 tools/crmath-tables/log_tables.cpp -lmpfr -lgmp -o log_tables
//   ./log_tables > log_table.inc
// and paste the output into log.cpp in place of the old constants. It stops
// with a message if a property fails.
//
// The reduction: x = 2^e m with m in [1, 2); j = the nearest multiple of
// 2^-9 to m - 1, in units of 2^-9 (0 to 512). Entry j holds c_j, a multiple
// of 2^-10 near 1/m (1 for j = 0, 1/2 for j = 512), so that r = m c_j - 1
// is a double (checked here: |r| <= 2^-9, r a multiple of 2^-62), and
// -log(c_j) as t_hi + t_lo, t_hi a multiple of 2^-42 (so that
// e ln2_hi + t_hi is exact), t_lo a multiple of 2^-96; log 2 likewise as
// ln2_hi + ln2_lo. All are printed as whole numbers, in units of 2^-10,
// 2^-42 and 2^-96; each entry also holds 2^52 c_j - 2^62 (in units of
// 2^-62, c_j - 1), which turns m c_j - 1 into one product and one sum.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr mpfr_prec_t precision = 256;
// The number of intervals of m.
constexpr int size = 512;

struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, precision); mpfr_set_zero(v, 1); }
    explicit Big(double d) { mpfr_init2(v, precision); mpfr_set_d(v, d, MPFR_RNDN); }
    ~Big() { mpfr_clear(v); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "log_tables: %s\n", what);
    std::exit(1);
}

// The double nearest to v.
double nearest(const Big& v) { return mpfr_get_d(v.v, MPFR_RNDN); }

// v rounded to the nearest multiple of 2^-k.
double nearest_multiple(const Big& v, int k)
{
    Big t;
    mpfr_mul_2si(t.v, v.v, k, MPFR_RNDN);
    mpfr_rint(t.v, t.v, MPFR_RNDN);
    mpfr_div_2si(t.v, t.v, k, MPFR_RNDN);
    const double d = mpfr_get_d(t.v, MPFR_RNDN);
    Big back(d);
    if (mpfr_cmp(back.v, t.v) != 0)
        fail("a multiple is not a double");
    return d;
}

// The largest |m c - 1| over m in [lo, hi] (both ends included: the
// interval's last double lies within 2^-52 of its end).
double max_reduced(double lo, double hi, double c)
{
    Big a(lo), b(hi), cc(c), one(1.0);
    mpfr_mul(a.v, a.v, cc.v, MPFR_RNDN);
    mpfr_sub(a.v, a.v, one.v, MPFR_RNDN);
    mpfr_mul(b.v, b.v, cc.v, MPFR_RNDN);
    mpfr_sub(b.v, b.v, one.v, MPFR_RNDN);
    return std::fmax(std::fabs(mpfr_get_d(a.v, MPFR_RNDU)), std::fabs(mpfr_get_d(b.v, MPFR_RNDU)));
}

// The smallest |log(2^e m)| over m in [lo, hi], rounded down.
double min_log(int e, double lo, double hi)
{
    Big a(std::ldexp(lo, e)), b(std::ldexp(hi, e));
    mpfr_log(a.v, a.v, MPFR_RNDN);
    mpfr_log(b.v, b.v, MPFR_RNDN);
    mpfr_abs(a.v, a.v, MPFR_RNDN);
    mpfr_abs(b.v, b.v, MPFR_RNDN);
    if (mpfr_sgn(a.v) * mpfr_sgn(b.v) < 0)
        return 0;
    // Both ends on one side of 1 (checked below by the caller's choice of e),
    // so the logarithm is monotonic in between.
    return std::fmin(mpfr_get_d(a.v, MPFR_RNDD), mpfr_get_d(b.v, MPFR_RNDD));
}

void print_double(double d) { std::printf("%a", d); }

} // namespace

int main()
{
    Big ln2;
    mpfr_const_log2(ln2.v, MPFR_RNDN);
    const double ln2_hi = nearest_multiple(ln2, 42);
    Big rest;
    mpfr_sub_d(rest.v, ln2.v, ln2_hi, MPFR_RNDN);
    const double ln2_lo = nearest_multiple(rest, 96);

    Big ten(10.0), ln10, inv_ln10;
    mpfr_log(ln10.v, ten.v, MPFR_RNDN);
    mpfr_ui_div(inv_ln10.v, 1, ln10.v, MPFR_RNDN);
    const double inv_hi = nearest(inv_ln10);
    mpfr_sub_d(rest.v, inv_ln10.v, inv_hi, MPFR_RNDN);
    const double inv_lo = nearest(rest);
    // inv_hi split into a 26-bit head (rounded to nearest at 26 bits) and
    // the rest, which then has at most 26 bits.
    Big head(inv_hi);
    mpfr_prec_round(head.v, 26, MPFR_RNDN);
    const double inv_hi_head = nearest(head);
    const double inv_hi_tail = inv_hi - inv_hi_head;

    double c[size + 1], t_hi[size + 1], t_lo[size + 1], max_r = 0, max_ratio = 0, min_nonzero_log = 1;
    for (int j = 0; j <= size; ++j) {
        const double lo = j == 0 ? 1.0 : 1 + (j - 0.5) / size;
        const double hi = j == size ? 2.0 : 1 + (j + 0.5) / size;
        if (j == 0) {
            c[j] = 1;
        } else if (j == size) {
            c[j] = 0.5;
        } else {
            // The multiple of 2^-10 that makes the largest |r| smallest.
            double best = 0, best_r = 1;
            for (int n = 512; n <= 1024; ++n) {
                const double r = max_reduced(lo, hi, n / 1024.0);
                if (r < best_r) {
                    best_r = r;
                    best = n / 1024.0;
                }
            }
            c[j] = best;
        }
        const double r = max_reduced(lo, hi, c[j]);
        if (r > 0x1p-9)
            fail("|r| exceeds 2^-9: r is then not always a double");
        max_r = std::fmax(max_r, r);

        Big t(c[j]);
        mpfr_log(t.v, t.v, MPFR_RNDN);
        mpfr_neg(t.v, t.v, MPFR_RNDN);
        if (j == 0) {
            t_hi[j] = 0;
            t_lo[j] = 0;
        } else if (j == size) {
            // log 2 exactly as e ln2 takes it, so that for x just below 1
            // (e = -1) the two cancel exactly.
            t_hi[j] = ln2_hi;
            t_lo[j] = ln2_lo;
        } else {
            t_hi[j] = nearest_multiple(t, 42);
            mpfr_sub_d(rest.v, t.v, t_hi[j], MPFR_RNDN);
            t_lo[j] = nearest_multiple(rest, 96);
        }

        // e = 0 and e = -1 are the exponents near 1, where e ln2 + t_hi may
        // be small; elsewhere |log x| >= log 2. It must vanish only where
        // c_j is 1 or 1/2: the fast step treats those entries as near 1.
        for (int e = -1; e <= 0; ++e) {
            const double a_hi = e * ln2_hi + t_hi[j];
            if (a_hi == 0) {
                if (!((e == 0 && j == 0) || (e == -1 && j == size)))
                    fail("e ln2 + t_hi vanishes away from 1");
                continue;
            }
            // Away from 1, e ln2 + t_hi outweighs r - r^2/2 (at most
            // |r| (1 + 2^-9)), so that the head of the sum is never much
            // below |r| and the cubic part stays far below it.
            if (std::fabs(a_hi) < r * (1 + 0x1p-9))
                fail("e ln2 + t_hi smaller than r");
            const double l = min_log(e, lo, hi);
            if (l == 0)
                fail("an interval away from 1 contains 1");
            max_ratio = std::fmax(max_ratio, r / l);
            min_nonzero_log = std::fmin(min_nonzero_log, l);
        }
    }

    std::printf("// Made by tools/crmath-tables/log_tables.cpp.\n");
    std::printf("// max |r| = %a, max |r| / |log x| where e ln2 + t_hi != 0: %a,\n", max_r, max_ratio);
    std::printf("// min |log x| there: %a\n", min_nonzero_log);
    std::printf("constexpr std::int64_t ln2_hi = %lld;  // times 2^-42\n",
                (long long)std::ldexp(ln2_hi, 42));
    std::printf("constexpr std::int64_t ln2_lo = %lld;  // times 2^-96\n",
                (long long)std::ldexp(ln2_lo, 96));
    std::printf("constexpr double inv_ln10_hi = ");
    print_double(inv_hi);
    std::printf(", inv_ln10_lo = ");
    print_double(inv_lo);
    std::printf(";\nconstexpr double inv_ln10_head = ");
    print_double(inv_hi_head);
    std::printf(", inv_ln10_tail = ");
    print_double(inv_hi_tail);
    std::printf(";\n");
    // The Taylor coefficients (-1)^(k+1)/k of log(1 + r), k = 3 to 7, each
    // the double nearest.
    std::printf("constexpr double a3 = %a, a4 = %a, a5 = %a, a6 = %a, a7 = %a;\n", 1.0 / 3, -1.0 / 4,
                1.0 / 5, -1.0 / 6, 1.0 / 7);
    std::printf("constexpr Entry table[%d] = {\n", size + 1);
    for (int j = 0; j <= size; ++j)
        std::printf("    {%d, %lld, %lld, %lld},\n", int(std::ldexp(c[j], 10)),
                    (long long)std::ldexp(c[j], 62) - (1LL << 62), (long long)std::ldexp(t_hi[j], 42),
                    (long long)std::ldexp(t_lo[j], 96));
    std::printf("};\n");
    return 0;
}
