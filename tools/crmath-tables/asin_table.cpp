// SPDX-License-Identifier: MIT
// asin_table.cpp: writes the table of quelbin/crmath/asin.cpp, with MPFR.
//
// Not built by the normal build: c++ -O2 asin_table.cpp -lmpfr -lgmp, then
// ./a.out prints the table and the other bounds that the source carries.
//
// The fast step computes asin(z), 0 <= z <= 1/2, from the Taylor expansion of
// degree 7 at the nearest point c = i/256 (1 <= i <= 128, |z - c| <= 2^-9),
// and asin(x), 1/2 < x <= 61/64, from that of degree 8 at c = i/256 (128 <=
// i <= 192) up to 3/4, at c = i/512 (384 <= i <= 464, |x - c| <= 2^-10) up
// to 29/32 and at c = i/1024 (928 <= i <= 976, |x - c| <= 2^-11) above:
//   asin(c + h) = a0 + a1 h + a2 h^2 + ... + a_n h^n + R_{n+1}.
// a0 = asin(c); a1 = g(c) with g = asin' = (1 - x^2)^(-1/2), and the Taylor
// coefficients b_k of g at c follow from (1 - x^2) g' = x g:
//   b_{k+1} = ((2k + 1) c b_k + k b_{k-1}) / ((1 - c^2)(k + 1)),  a_{k+1} = b_k / (k + 1).
// Every derivative of asin is a power series in x with coefficients >= 0
// (that of g has them), so on 0 <= x < 1 each is positive and increasing: the
// Lagrange remainder |R_{n+1}| <= asin^(n+1)(c + w)/(n+1)! w^(n+1), which is
// the coefficient a_{n+1} computed at the point c + w. That and the rounding
// errors of the fast step, bounded by running error analysis over |h| <= w
// (each operation's result off by at most 2^-53 of its magnitude; magnitudes
// and errors accumulated upwards in MPFR), give the bound E_i stored with
// each entry. The operations modelled below are those of asin_kernel and
// asin_mid, in their order.
#include <mpfr.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int prec = 320;

struct Real {
    mpfr_t v;
    Real() { mpfr_init2(v, prec); mpfr_set_ui(v, 0, MPFR_RNDN); }
    Real(double d) { mpfr_init2(v, prec); mpfr_set_d(v, d, MPFR_RNDN); }
    Real(const Real& o) { mpfr_init2(v, prec); mpfr_set(v, o.v, MPFR_RNDN); }
    Real& operator=(const Real& o) { mpfr_set(v, o.v, MPFR_RNDN); return *this; }
    ~Real() { mpfr_clear(v); }
};
// Bounds are accumulated rounding upwards.
Real add(const Real& a, const Real& b) { Real r; mpfr_add(r.v, a.v, b.v, MPFR_RNDU); return r; }
Real mul(const Real& a, const Real& b) { Real r; mpfr_mul(r.v, a.v, b.v, MPFR_RNDU); return r; }
Real absdiff(const Real& a, const Real& b) { Real r; mpfr_sub(r.v, a.v, b.v, MPFR_RNDN); mpfr_abs(r.v, r.v, MPFR_RNDU); return r; }
Real absval(const Real& a) { Real r; mpfr_abs(r.v, a.v, MPFR_RNDU); return r; }
double up(const Real& a) { return mpfr_get_d(a.v, MPFR_RNDU); }
double near(const Real& a) { return mpfr_get_d(a.v, MPFR_RNDN); }

const Real u = Real(0x1p-53);

// A computed quantity: m bounds the magnitude of the value the exact
// arithmetic would give, d the distance of the computed one from it.
struct Bound {
    Real m, d;
};
// fl(x * y) and fl(x + y), each rounded once to nearest.
Bound bmul(const Bound& x, const Bound& y)
{
    Real err = add(add(mul(x.m, y.d), mul(y.m, x.d)), mul(x.d, y.d));
    Real mag = mul(add(x.m, x.d), add(y.m, y.d));
    return {mul(x.m, y.m), add(err, mul(u, mag))};
}
Bound badd(const Bound& x, const Bound& y)
{
    Real mag = add(add(x.m, x.d), add(y.m, y.d));
    return {add(x.m, y.m), add(add(x.d, y.d), mul(u, mag))};
}
Bound exact(const Real& m) { return {m, Real(0.0)}; }

// Taylor coefficients a_0 .. a_n of asin at c.
std::vector<Real> taylor(const Real& c, int n)
{
    Real one_c2;
    mpfr_sqr(one_c2.v, c.v, MPFR_RNDN);
    mpfr_ui_sub(one_c2.v, 1, one_c2.v, MPFR_RNDN);
    std::vector<Real> b(n + 1);
    mpfr_rec_sqrt(b[0].v, one_c2.v, MPFR_RNDN);
    mpfr_mul(b[1].v, c.v, b[0].v, MPFR_RNDN);
    mpfr_div(b[1].v, b[1].v, one_c2.v, MPFR_RNDN);
    for (int k = 1; k + 1 <= n; ++k) {
        Real t1, t2;
        mpfr_mul(t1.v, c.v, b[k].v, MPFR_RNDN);
        mpfr_mul_ui(t1.v, t1.v, 2 * k + 1, MPFR_RNDN);
        mpfr_mul_ui(t2.v, b[k - 1].v, k, MPFR_RNDN);
        mpfr_add(t1.v, t1.v, t2.v, MPFR_RNDN);
        mpfr_div(t1.v, t1.v, one_c2.v, MPFR_RNDN);
        mpfr_div_ui(b[k + 1].v, t1.v, k + 1, MPFR_RNDN);
    }
    std::vector<Real> a(n + 1);
    mpfr_asin(a[0].v, c.v, MPFR_RNDN);
    for (int k = 1; k <= n; ++k)
        mpfr_div_ui(a[k].v, b[k - 1].v, k, MPFR_RNDN);
    return a;
}

double round_to_bits(const Real& x, int bits)
{
    mpfr_t t;
    mpfr_init2(t, bits);
    mpfr_set(t, x.v, MPFR_RNDN);
    double d = mpfr_get_d(t, MPFR_RNDN);
    mpfr_clear(t);
    return d;
}

// x rounded to nearest to a multiple of 2^-k.
double round_to_grid(const Real& x, int k)
{
    Real t;
    mpfr_mul_2ui(t.v, x.v, k, MPFR_RNDN);
    mpfr_rint(t.v, t.v, MPFR_RNDN);
    mpfr_div_2ui(t.v, t.v, k, MPFR_RNDN);
    return mpfr_get_d(t.v, MPFR_RNDN);
}

// The table for c = i s, first_i <= i <= last_i: the Taylor expansion of
// degree n at c, for |z - c| <= w = s/2; with_zl where z = zh + zl (|zl| <=
// 2^-52 zh), otherwise z = zh. Prints the rows, returns the largest |lo|.
Real make_table(int first_i, int last_i, double s, int n, bool with_zl)
{
    // Bounds are enlarged by 2^-11 of themselves: 2^-20 covers the rounding
    // of the few operations the fast step makes on them, and 2^-12 more
    // covers the roundings of lo -+ margin that decided_margin()
    // (quelbin/crmath/rounding.h) asks the margin to cover.
    const Real enlarge = Real(1.0 + 0x1p-11);
    // |h| <= s/2 (taken a little larger, for safety's sake).
    const double w_double = s / 2 + 0x1p-49;
    const Real w = Real(w_double);
    double worst = 0;
    Real largest_lo = Real(0.0);  // of the kernel's low part
    for (int i = first_i; i <= last_i; ++i) {
        const Real c = Real(i * s);
        const std::vector<Real> a = taylor(c, n);
        // a0_hi is a multiple of 2^-51, so that a0_hi + a1_hi h1 is exact
        // (below), and so are pi/2_hi -+ that sum and pi_hi - twice it (pi/2_hi
        // is a multiple of 2^-49; the sums are below 4).
        const double a0h = round_to_grid(a[0], 51);
        Real a0rest;
        mpfr_sub(a0rest.v, a[0].v, Real(a0h).v, MPFR_RNDN);
        const double a0l_signed = near(a0rest);
        const double a1h = round_to_bits(a[1], 26);
        Real a1rest;
        mpfr_sub(a1rest.v, a[1].v, Real(a1h).v, MPFR_RNDN);
        const double a1l = near(a1rest);
        // The split of h: h1 = (h + split) - split is h rounded to a multiple
        // of h1_grid = 2^-51 / G1, G1 = 2^(e1 - 25) the grid of a1_hi (26
        // bits, 2^e1 <= a1_hi). a1_hi h1 is then a multiple of 2^-51 too, and
        // so is a0_hi + a1_hi h1, which is below 2 in magnitude: a multiple m
        // 2^-51 with |m| < 2^52, exact. a1_hi h1 is exact when h1 has at most
        // 27 bits; |h2| = |h - h1| <= h1_grid / 2 keeps a1_hi h2 small.
        const double g1 = std::ldexp(1.0, std::ilogb(a1h) - 25);
        const double h1_grid = 0x1p-51 / g1;
        const double split = 0x1.8p52 * h1_grid;
        if (!(h1_grid <= 0x1p-24 && (w_double + h1_grid / 2) / h1_grid < 0x1p27 &&
              std::fabs(a0h) + std::fabs(a1h) * 1.01 * w_double < 1.5)) {
            std::fprintf(stderr, "entry %d: the split does not work\n", i);
            std::exit(1);
        }
        double ak[10] = {};
        for (int k = 2; k <= n; ++k)
            ak[k] = near(a[k]);

        // z = zh + zl with zh <= c + w and |zl| <= 2^-52 zh; the expansion is
        // in g = h + zl, |g| <= H + ZL.
        const Real Z = add(c, w);
        const Real ZL = with_zl ? mul(Real(0x1p-52), Z) : Real(0.0);
        const Real H = w;
        const Real HZ = add(H, ZL);
        // The remainder of degree n + 1, at |g| <= HZ (coefficient a_{n+1} at
        // the far end, c + H + ZL).
        Real E;
        {
            const std::vector<Real> far = taylor(add(Z, ZL), n + 1);
            Real p = Real(1.0);
            for (int k = 0; k <= n; ++k)
                p = mul(p, HZ);
            E = mul(absval(far[n + 1]), p);
        }
        // The table's own rounding.
        Real a0sum;
        mpfr_add(a0sum.v, Real(a0h).v, Real(a0l_signed).v, MPFR_RNDN);
        E = add(E, absdiff(a0sum, a[0]));
        Real a1sum;
        mpfr_add(a1sum.v, Real(a1h).v, Real(a1l).v, MPFR_RNDN);
        E = add(E, mul(absdiff(a1sum, a[1]), HZ));
        {
            Real gk = mul(HZ, HZ);
            for (int k = 2; k <= n; ++k) {
                E = add(E, mul(absdiff(Real(ak[k]), a[k]), gk));
                gk = mul(gk, HZ);
            }
        }
        // Rounding errors, operation by operation as the fast step makes them:
        //   h = h1 + h2, h1 a multiple of h1_grid, |h2| <= h1_grid / 2;
        //   sh = a0_hi + a1_hi h1 exactly,
        //   g = h + zl (g = h in the table without zl),
        //   poly = (q0 + gg q1) + (gg gg) (q2 + gg q3), q0 = a1_lo + a2 g,
        //          q1 = a3 + a4 g, q2 = a5 + a6 g, gg = g g,
        //          q3 = a7 (degree 7) or a7 + a8 g (degree 8),
        //   lo = (a0_lo + a1_hi (h2 + zl)) + g poly.
        const Bound g = {HZ, with_zl ? mul(u, HZ) : Real(0.0)};
        auto coef = [](double v) { return exact(absval(Real(v))); };
        const Bound gg = bmul(g, g);
        const Bound q0 = badd(coef(a1l), bmul(coef(ak[2]), g));
        const Bound q1 = badd(coef(ak[3]), bmul(coef(ak[4]), g));
        const Bound q2 = badd(coef(ak[5]), bmul(coef(ak[6]), g));
        const Bound q3 = n == 7 ? coef(ak[7]) : badd(coef(ak[7]), bmul(coef(ak[8]), g));
        const Bound poly = badd(badd(q0, bmul(gg, q1)), bmul(bmul(gg, gg), badd(q2, bmul(gg, q3))));
        const Bound gp = bmul(g, poly);
        const Bound corr = bmul(coef(a1h), badd(exact(Real(h1_grid / 2)), exact(ZL)));
        const Bound lo = badd(badd(coef(a0l_signed), corr), gp);
        E = add(E, lo.d);
        // sh + lo is left unnormalised, |lo| <= lo.m + lo.d: decided() rounds
        // lo -+ bound, which errs by up to 2^-53 |lo| more than the 2^-12
        // of the bound it allows for.
        E = add(E, mul(u, add(lo.m, lo.d)));
        E = mul(E, enlarge);
        if (mpfr_cmp(add(lo.m, lo.d).v, largest_lo.v) > 0)
            largest_lo = add(lo.m, lo.d);
        Real low;  // asin(c - w), the least result of the interval
        mpfr_sub(low.v, c.v, w.v, MPFR_RNDD);
        mpfr_asin(low.v, low.v, MPFR_RNDD);
        Real rel;
        mpfr_div(rel.v, E.v, low.v, MPFR_RNDU);
        Real lg;
        mpfr_log2(lg.v, rel.v, MPFR_RNDU);
        if (i == first_i || mpfr_get_d(lg.v, MPFR_RNDU) > worst)
            worst = mpfr_get_d(lg.v, MPFR_RNDU);
        std::printf("    {%a, %a, %a, %a, %a", a0h, a0l_signed, a1h, a1l, split);
        for (int k = 2; k <= n; ++k)
            std::printf(", %a", ak[k]);
        std::printf(", %a},\n", up(E));
    }
    std::printf("// largest relative bound of the table: 2^%.2f\n", worst);
    return largest_lo;
}

}  // namespace

int main()
{
    const Real enlarge = Real(1.0 + 0x1p-11);  // as in make_table
    // asin(z), 0 <= z <= 1/2, where z may be a square root zh + zl.
    std::printf("// table: asin(c) hi lo, asin'(c) hi (26 bits) lo, a2..a7, bound\n");
    const Real largest_lo = make_table(1, 128, 0x1p-8, 7, true);
    // asin(x), 1/2 < x <= 3/4, x a double.
    std::printf("// mid_table: asin(c) hi lo, asin'(c) hi (26 bits) lo, a2..a8, bound\n");
    const Real largest_mid_lo = make_table(128, 192, 0x1p-8, 8, false);
    // asin(x), 3/4 < x <= 29/32, at c = i/512 (the same table in the source).
    std::printf("// upper part of mid_table: asin(c) hi lo, asin'(c) hi (26 bits) lo, a2..a8, bound\n");
    const Real largest_upper_lo = make_table(384, 464, 0x1p-9, 8, false);
    // asin(x), 29/32 < x <= 61/64, at c = i/1024 (the same table in the source).
    std::printf("// top part of mid_table: asin(c) hi lo, asin'(c) hi (26 bits) lo, a2..a8, bound\n");
    const Real largest_top_lo = make_table(928, 976, 0x1p-10, 8, false);
    // K - 2 (sh + lo), K = pi/2 or pi, and pi/2 -+ (sh + lo), with the
    // kernel's sum sh + lo left unnormalised: K_hi - 2 sh is exact (sh is a
    // multiple of 2^-51), and K_lo - 2 lo rounds once; that sum lo' is left
    // unnormalised too, so decided() needs 2^-53 |lo'| more. Besides: K as
    // hi + lo is within 2^-108; z's own error, 2^-103.5 zh, changes 2 asin(z)
    // by 2^-102.2 zh <= 2^-103.2; the series' hi rounded to a multiple of
    // 2^-51 costs 2^-103 (asin_kernel); 2^-100 covers them. The larger of
    // pi - 2 (sh + lo) (lo from the first table) and pi/2 -+ (sh + lo) (lo
    // from either) is printed.
    {
        auto larger = [](const Real& a, const Real& b) { return mpfr_cmp(a.v, b.v) > 0 ? a : b; };
        auto tail = [&](double k_lo, double factor, const Real& lo) {
            const Real first = add(absval(Real(k_lo)), mul(Real(factor), lo));
            Real err = add(mul(u, first), mul(u, mul(first, Real(1 + 0x1p-50))));
            err = add(err, Real(0x1p-100));
            return mul(err, enlarge);
        };
        const Real lo = larger(largest_lo, larger(largest_mid_lo, larger(largest_upper_lo, largest_top_lo)));
        const Real a = tail(0x1.1a62633145c07p-53, 2.0, largest_lo);
        const Real b = tail(0x1.1a62633145c07p-54, 1.0, lo);
        std::printf("// kernel's low part <= %a, %a in the mid table, %a, %a above;\n"
                    "// K - 2 asin(z) or pi/2 -+ asin(x) from it errs by <= %a besides E\n",
                    up(largest_lo), up(largest_mid_lo), up(largest_upper_lo), up(largest_top_lo),
                    up(larger(a, b)));
    }

    // The odd series for 0 <= zh < 2^-9: asin(z) = z + z^3 (c1 + c2 z^2 + c3 z^4) + R,
    // c_k = (2k)! / (4^k (k!)^2 (2k + 1)), R <= c4 z^9 / (1 - z^2) (the c_k decrease).
    // Each error term is zh times a series in zh^2 with coefficients >= 0, so
    // the bound at Z = 2^-9, divided by Z, bounds the error relative to zh.
    {
        const Real Z = Real(0x1p-9);
        const Real ZL = mul(Real(0x1p-52), Z);
        const double c1 = 1.0 / 6, c2 = 3.0 / 40, c3 = 5.0 / 112;
        Real E;
        Real z2 = mul(Z, Z), z3 = mul(z2, Z);
        // remainder: c4 = 35/1152
        Real rem = mul(Real(35.0 / 1152 * (1 + 0x1p-50)), mul(mul(z3, z3), z3));
        rem = mul(rem, Real(1 + 0x1p-16));
        E = rem;
        // c1 = 1/6, c2 = 3/40, c3 = 5/112 rounded: |c - fl(c)| <= 2^-53 c.
        E = add(E, mul(u, add(mul(Real(c1), z3), add(mul(Real(c2), mul(z3, z2)), mul(Real(c3), mul(z3, mul(z2, z2)))))));
        // zl left out of the cubic and beyond: zl (asin'(xi) - 1) <= ZL Z^2 0.51.
        E = add(E, mul(ZL, mul(z2, Real(0.51))));
        const Bound zh = exact(Z);
        const Bound s2 = bmul(zh, zh);
        const Bound p = badd(exact(Real(c1)), bmul(s2, badd(exact(Real(c2)), bmul(s2, exact(Real(c3))))));
        const Bound t = bmul(bmul(zh, s2), p);
        // zl = r/(2 zh), rounded once.
        const Bound lo = badd(Bound{ZL, mul(u, ZL)}, t);
        E = add(E, lo.d);
        // zh + lo is left unnormalised: decided() needs 2^-53 |lo| more.
        E = add(E, mul(u, add(lo.m, lo.d)));
        // Where the callers need it, hi is zh rounded to a multiple of
        // 2^-51 and lo = (zh - hi) + lo: one more rounding, and 2^-53 |lo|
        // more for decided(), 2^-103 in all, which is below 2^-76 zh for zh
        // >= 2^-27 (in the square root's case; the other callers' bounds take
        // it as absolute).
        E = add(E, mul(Real(0x1p-76), Z));
        E = mul(E, enlarge);
        Real rel;
        mpfr_div(rel.v, E.v, Z.v, MPFR_RNDU);
        Real lg;
        mpfr_log2(lg.v, rel.v, MPFR_RNDU);
        std::printf("// odd series: error <= %a zh (2^%.2f)\n", up(rel), mpfr_get_d(lg.v, MPFR_RNDU));
    }
    // The constants pi/2 and pi as hi + lo, and their errors.
    for (int m = 1; m <= 2; ++m) {
        Real p;
        mpfr_const_pi(p.v, MPFR_RNDN);
        if (m == 1)
            mpfr_div_2ui(p.v, p.v, 1, MPFR_RNDN);
        const double hi = near(p);
        Real r;
        mpfr_sub(r.v, p.v, Real(hi).v, MPFR_RNDN);
        const double lo = near(r);
        Real s;
        mpfr_add(s.v, Real(hi).v, Real(lo).v, MPFR_RNDN);
        Real lg;
        mpfr_log2(lg.v, absdiff(s, p).v, MPFR_RNDU);
        std::printf("// %s = %a + %a, error 2^%.2f\n", m == 1 ? "pi/2" : "pi", hi, lo, mpfr_get_d(lg.v, MPFR_RNDU));
    }
}
