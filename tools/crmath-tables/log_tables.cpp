// SPDX-License-Identifier: MIT
// log_tables.cpp: writes the constants of the logarithms' fast step
// (quelbin/crmath/log.cpp) and checks the properties of the table that the
// error bound there relies on.
//
// Not part of the build. Run from the top of the tree:
//   g++ -std=c++20 -O2 tools/crmath-tables/log_tables.cpp -lmpfr -lgmp -o log_tables
//   ./log_tables > log_table.inc
// and paste the output into log.cpp in place of the old constants. It stops
// with a message if a property fails, or if the margins log.cpp passes to
// decided_margin() fall short of what its error bound, evaluated here from
// this table's rho and kappa, asks for (both printed on stderr).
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

// The error bound of the fast step (the comment at the top of log.cpp)
// from rho and kappa as this table has them, and the margins it asks of
// decided_margin(), as multiples of |v_hi|: for log, and for log10 (times
// 1/ln 10). u is the relative error of one rounding: 2^-53 to nearest, 2^-52
// in every mode (log's fast step runs in every mode, log10's to nearest
// only). Evaluated at 256 bits, whose own errors (relative 2^-250) are far
// below the gap between these and the constants log.cpp takes.
void margins(double rho_d, double kappa_d, long u_exponent, double& log_margin, double& log10_margin)
{
    // The terms are products and quotients of positive numbers; mpfr's
    // arithmetic at this precision is all that is used.
    Big u, rho(rho_d), kappa(kappa_d), t, a, b, e1, e3, e5, eps, lam, lead, tail, low, eps10;
    mpfr_set_ui_2exp(u.v, 1, u_exponent, MPFR_RNDN);
    // E1 = rho^7 / 8 / (1 - rho)
    mpfr_pow_ui(e1.v, rho.v, 7, MPFR_RNDN);
    mpfr_div_ui(e1.v, e1.v, 8, MPFR_RNDN);
    mpfr_ui_sub(t.v, 1, rho.v, MPFR_RNDN);
    mpfr_div(e1.v, e1.v, t.v, MPFR_RNDN);
    // E2 = 2^-74.41 < 2^-74 (the five coefficients rounded; counted as 2^-74)
    Big e2;
    mpfr_set_ui_2exp(e2.v, 1, -74, MPFR_RNDN);
    // lead's relative error: (1 + u)^3 (1 + p) - 1, p = (u rho/4 + u (1/3 + rho/4)) / (1/3 - rho/4)
    Big third, quarter_rho, p;
    mpfr_set_ui(third.v, 1, MPFR_RNDN);
    mpfr_div_ui(third.v, third.v, 3, MPFR_RNDN);
    mpfr_div_ui(quarter_rho.v, rho.v, 4, MPFR_RNDN);
    mpfr_add(a.v, third.v, quarter_rho.v, MPFR_RNDN);     // 1/3 + rho/4
    mpfr_sub(b.v, third.v, quarter_rho.v, MPFR_RNDN);     // 1/3 - rho/4
    mpfr_add(p.v, quarter_rho.v, a.v, MPFR_RNDN);
    mpfr_mul(p.v, p.v, u.v, MPFR_RNDN);
    mpfr_div(p.v, p.v, b.v, MPFR_RNDN);
    Big one_u, lead_rel, tail_rel;
    mpfr_add_ui(one_u.v, u.v, 1, MPFR_RNDN);
    mpfr_pow_ui(lead_rel.v, one_u.v, 3, MPFR_RNDN);
    mpfr_add_ui(t.v, p.v, 1, MPFR_RNDN);
    mpfr_mul(lead_rel.v, lead_rel.v, t.v, MPFR_RNDN);
    mpfr_sub_ui(lead_rel.v, lead_rel.v, 1, MPFR_RNDN);
    mpfr_pow_ui(tail_rel.v, one_u.v, 9, MPFR_RNDN);
    mpfr_sub_ui(tail_rel.v, tail_rel.v, 1, MPFR_RNDN);
    // |lead| <= rho^2 (1/3 + rho/4) |r|, |tail| <= rho^4 (1/5 + rho/6 + rho^2/7) |r| < rho^4/4.99 |r|
    mpfr_sqr(lead.v, rho.v, MPFR_RNDN);
    mpfr_mul(lead.v, lead.v, a.v, MPFR_RNDN);
    mpfr_pow_ui(tail.v, rho.v, 4, MPFR_RNDN);
    mpfr_div_d(tail.v, tail.v, 4.99, MPFR_RNDN);
    // E3 = lead_rel |lead| + tail_rel |tail|
    mpfr_mul(e3.v, lead_rel.v, lead.v, MPFR_RNDN);
    mpfr_mul(t.v, tail_rel.v, tail.v, MPFR_RNDN);
    mpfr_add(e3.v, e3.v, t.v, MPFR_RNDN);
    // Relative to |log x|: lead and tail times kappa (1 + their errors), low 2^-29.8 < 2^-29.79
    mpfr_add_ui(t.v, lead_rel.v, 1, MPFR_RNDN);
    mpfr_mul(lead.v, lead.v, t.v, MPFR_RNDN);
    mpfr_mul(lead.v, lead.v, kappa.v, MPFR_RNDN);
    mpfr_add_ui(t.v, tail_rel.v, 1, MPFR_RNDN);
    mpfr_mul(tail.v, tail.v, t.v, MPFR_RNDN);
    mpfr_mul(tail.v, tail.v, kappa.v, MPFR_RNDN);
    mpfr_set_d(low.v, std::exp2(-29.79), MPFR_RNDN);
    // E5 = u (lead + low) + u (lead + low + tail)(1 + u)
    mpfr_add(a.v, lead.v, low.v, MPFR_RNDN);
    mpfr_add(b.v, a.v, tail.v, MPFR_RNDN);
    mpfr_mul(b.v, b.v, one_u.v, MPFR_RNDN);
    mpfr_add(e5.v, a.v, b.v, MPFR_RNDN);
    mpfr_mul(e5.v, e5.v, u.v, MPFR_RNDN);
    // eps = kappa (E1 + E2 + E3) + E4 + E5, E4 = u low + 2^-84 (low's
    // rounding, and t_lo, ln2_lo and the bits of r^2/2 that low leaves out)
    mpfr_add(eps.v, e1.v, e2.v, MPFR_RNDN);
    mpfr_add(eps.v, eps.v, e3.v, MPFR_RNDN);
    mpfr_mul(eps.v, eps.v, kappa.v, MPFR_RNDN);
    mpfr_mul(t.v, u.v, low.v, MPFR_RNDN);
    mpfr_add(eps.v, eps.v, t.v, MPFR_RNDN);
    mpfr_set_ui_2exp(t.v, 1, -84, MPFR_RNDN);
    mpfr_add(eps.v, eps.v, t.v, MPFR_RNDN);
    mpfr_add(eps.v, eps.v, e5.v, MPFR_RNDN);
    // lambda' = (lead + low + tail)(1 + u)^2 bounds |lo|; lambda = lambda' + eps bounds lo's value
    Big lamp;
    mpfr_mul(lamp.v, b.v, one_u.v, MPFR_RNDN);
    mpfr_add(lam.v, lamp.v, eps.v, MPFR_RNDN);
    // margin = (eps + u lambda') / ((1 - u)^2 (1 - lambda))
    Big denominator, one_minus_u;
    mpfr_ui_sub(one_minus_u.v, 1, u.v, MPFR_RNDN);
    mpfr_sqr(denominator.v, one_minus_u.v, MPFR_RNDN);
    mpfr_ui_sub(t.v, 1, lam.v, MPFR_RNDN);
    mpfr_mul(denominator.v, denominator.v, t.v, MPFR_RNDN);
    mpfr_mul(a.v, u.v, lamp.v, MPFR_RNDN);
    mpfr_add(a.v, a.v, eps.v, MPFR_RNDN);
    mpfr_div(a.v, a.v, denominator.v, MPFR_RNDN);
    log_margin = mpfr_get_d(a.v, MPFR_RNDU);
    // log10: eps10 = eps + 3 u lambda' (1 + u) + 2^-75; margin times 1/ln 10, u |lo| with (1 + 2u)
    mpfr_mul_ui(t.v, lamp.v, 3, MPFR_RNDN);
    mpfr_mul(t.v, t.v, u.v, MPFR_RNDN);
    mpfr_mul(t.v, t.v, one_u.v, MPFR_RNDN);
    mpfr_add(eps10.v, eps.v, t.v, MPFR_RNDN);
    mpfr_set_ui_2exp(t.v, 1, -75, MPFR_RNDN);
    mpfr_add(eps10.v, eps10.v, t.v, MPFR_RNDN);
    mpfr_mul(a.v, u.v, lamp.v, MPFR_RNDN);
    mpfr_mul_d(a.v, a.v, 1 + 0x1p-52, MPFR_RNDN);
    mpfr_add(a.v, a.v, eps10.v, MPFR_RNDN);
    mpfr_div(a.v, a.v, denominator.v, MPFR_RNDN);
    Big ten(10.0);
    mpfr_log(t.v, ten.v, MPFR_RNDN);
    mpfr_div(a.v, a.v, t.v, MPFR_RNDN);
    log10_margin = mpfr_get_d(a.v, MPFR_RNDU);
    std::fprintf(stderr, "log_tables: with u = 2^%ld, error bound 2^%.3f |log x|, 2^%.3f |log10 x|\n",
                 u_exponent, std::log2(mpfr_get_d(eps.v, MPFR_RNDU)), std::log2(mpfr_get_d(eps10.v, MPFR_RNDU)));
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

    // The bound in log.cpp is derived for these rho and kappa; the margins
    // it takes must cover what they give.
    if (max_r > 0x1.7fcp-10 || max_ratio > 0x1.7fbp+1)
    {
        std::fprintf(stderr, "rho %a, kappa %a\n", max_r, max_ratio);
        fail("rho or kappa above the values log.cpp's bound assumes");
    }
    double log_margin, log10_margin, unused;
    margins(0x1.7fcp-10, 0x1.7fbp+1, -52, log_margin, unused);
    margins(0x1.7fcp-10, 0x1.7fbp+1, -53, unused, log10_margin);
    std::fprintf(stderr, "log_tables: margins asked %a, %a |v_hi|\n", log_margin, log10_margin);
    if (log_margin > 0x1.51p-67 || log10_margin > 0x1.3p-67 * 0x1.bdp-2)
        fail("log.cpp's margins below what the error bound asks");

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
