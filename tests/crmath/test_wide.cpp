// SPDX-License-Identifier: MIT
// The 192-bit arithmetic of the correctly rounded routines' slow step, and
// the functions made of it, against MPFR: each within the relative error
// that its comment states, on seeded random operands over its range.
#include <bit>
#include <cstdint>
#include <functional>

#include <mpfr.h>

#include <gtest/gtest.h>

#include "crmath/slow.h"
#include "crmath/wide.h"

namespace {

using quelbin::crmath::Wide;
namespace crmath = quelbin::crmath;
namespace slow = quelbin::crmath::slow;

// splitmix64: the same operands on every run.
struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        // The step is odd, so the state runs through all 2^64 values before repeating, and the
        // unsigned wrap is intended. The mixing below is invertible, so distinct states give
        // distinct outputs.
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
    // A normalised Wide with random bits, its exponent in [-e, e].
    Wide wide(int e)
    {
        // Setting bit 63 of the first word normalises the number: its magnitude lies in
        // [2^(exponent-1), 2^exponent). For e = 3, next() % 7 gives 0 to 6, hence exponents -3 to
        // 3. Braces evaluate left to right, which fixes the order of the draws.
        Wide w{(next() & 1) != 0, static_cast<int>(next() % (2 * e + 1)) - e, {next() | (std::uint64_t{1} << 63), next(), next()}};
        return w;
    }
};

class Real {
public:
    // The value is NaN until something is stored through get().
    Real() { mpfr_init2(value_, 1000); }
    explicit Real(const Wide& w) : Real()
    {
        // Exactly, in 32-bit digits: 1000 bits hold the 192.
        mpfr_set_ui(value_, 0, MPFR_RNDN);
        // Horner's scheme, most significant word first, builds the integer M < 2^192. Digits of 32
        // bits also fit an unsigned long of that size.
        for (std::uint64_t word : w.m)
            for (int shift : {32, 0}) {
                mpfr_mul_2ui(value_, value_, 32, MPFR_RNDN);
                mpfr_add_ui(value_, value_, static_cast<unsigned long>((word >> shift) & 0xFFFFFFFFu), MPFR_RNDN);
            }
        // For m = {2^63, 0, 0} and exponent 1, M = 2^191 becomes 2^191 * 2^-191 = 1.
        mpfr_mul_2si(value_, value_, w.exponent - 192, MPFR_RNDN);
        if (w.negative)
            mpfr_neg(value_, value_, MPFR_RNDN);
    }
    ~Real() { mpfr_clear(value_); }
    // A copy would share value_'s limbs, and both destructors would free them.
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// log2 |got - exact| / |scale|: the error relative to scale, as a power of 2.
double error_exponent(const Wide& got, mpfr_ptr exact, mpfr_ptr scale)
{
    Real difference(got);
    mpfr_sub(difference.get(), difference.get(), exact, MPFR_RNDN);
    // Zero has no exponent to read; -1000 is below every bound used here, so an exact result
    // passes.
    if (mpfr_zero_p(difference.get()))
        return -1000;
    mpfr_div(difference.get(), difference.get(), scale, MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    // MPFR's significand lies in [1/2, 1), so a returned e means a ratio below 2^e: 0.75 * 2^-191
    // gives -191, but 2^-191 itself gives -190.
    return static_cast<double>(mpfr_get_exp(difference.get()));
}

TEST(Wide, DoublesConvertExactly)
{
    const double cases[] = {1.0, -1.0, 0x1.fffffffffffffp1023, 0x1p-1022, 0x1p-1074, -0x1.23456789abcdep-1060,
                            0x1.8p0, 3.0e100, -7.0e-300};
    for (double x : cases) {
        Real r(crmath::from_double(x));
        EXPECT_EQ(mpfr_cmp_d(r.get(), x), 0) << std::hexfloat << x;
    }
    EXPECT_TRUE(crmath::is_zero(crmath::from_double(0.0)));
}

TEST(Wide, ArithmeticWithinItsBounds)
{
    Random random{1};
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds keep the exponents at most 43 apart, so sums overlap and can cancel; even
        // rounds reach 290, where one operand can lie wholly below the other's 192 bits. Products
        // and sums still fit 1000 bits exactly.
        const Wide a = random.wide(40), b = random.wide(i % 2 ? 3 : 250);
        Real ra(a), rb(b), exact;
        mpfr_mul(exact.get(), ra.get(), rb.get(), MPFR_RNDN);
        EXPECT_LE(error_exponent(crmath::multiply(a, b), exact.get(), exact.get()), -191) << "product " << i;
        mpfr_add(exact.get(), ra.get(), rb.get(), MPFR_RNDN);
        // The sum's error is taken relative to the larger operand: after cancellation the sum can
        // be tiny, and an error relative to it would be large.
        Real larger;
        mpfr_set(larger.get(), mpfr_cmpabs(ra.get(), rb.get()) >= 0 ? ra.get() : rb.get(), MPFR_RNDN);
        EXPECT_LE(error_exponent(crmath::add(a, b), exact.get(), larger.get()), -190) << "sum " << i;
        mpfr_ui_div(exact.get(), 1, rb.get(), MPFR_RNDN);
        EXPECT_LE(error_exponent(crmath::reciprocal(b), exact.get(), exact.get()), -188) << "reciprocal " << i;
        Wide positive = a;
        positive.negative = false;
        Real rp(positive);
        mpfr_sqrt(exact.get(), rp.get(), MPFR_RNDN);
        EXPECT_LE(error_exponent(crmath::square_root(positive), exact.get(), exact.get()), -187) << "root " << i;
    }
}

// Operands exactly as the routines give them: doubles.
struct Kernel {
    const char* name;
    std::function<Wide(double)> kernel;
    std::function<int(mpfr_ptr, mpfr_srcptr)> exact;
    double lo, hi;
    // Largest error_exponent accepted; the loop below also recognises the log rows by the value
    // -178.
    int bound;
};

TEST(Wide, FunctionsWithinTheirBounds)
{
    // The exp range passes both ends of the double results. The narrow rows are needed because a
    // uniform draw over the wide ranges almost never lands near 0 or 1.
    const Kernel kernels[] = {
        {"exp", [](double x) { return slow::exp_wide(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_exp(r, x, MPFR_RNDN); }, -746, 710, -175},
        {"exp near 0", [](double x) { return slow::exp_wide(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_exp(r, x, MPFR_RNDN); }, -0x1p-20, 0x1p-20, -175},
        {"log", [](double x) { return slow::log_wide(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN); }, 0x1p-20, 1e20, -178},
        {"log near 1", [](double x) { return slow::log_wide(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN); }, 0.999, 1.001, -178},
        {"atan", [](double x) { return slow::atan_wide(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_atan(r, x, MPFR_RNDN); }, 0x1p-30, 1.0, -184},
        {"sinh", [](double x) { return slow::sinh_series(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_sinh(r, x, MPFR_RNDN); }, -0.125, 0.125, -184},
        {"cosh", [](double x) { return slow::cosh_series(crmath::from_double(x)); },
         [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_cosh(r, x, MPFR_RNDN); }, -0.125, 0.125, -184},
    };
    // One generator serves every row and the angle loop, so adding a row or changing a count
    // changes the operands drawn after it.
    Random random{2};
    for (const Kernel& k : kernels) {
        for (int i = 0; i < 3000; ++i) {
            const double x = random.uniform(k.lo, k.hi);
            // log 1 and sinh 0 are 0, which leaves no relative error to measure.
            if (x == 0 || (x == 1.0 && k.bound == -178))
                continue;
            Real rx, exact;
            mpfr_set_d(rx.get(), x, MPFR_RNDN);
            k.exact(exact.get(), rx.get());
            EXPECT_LE(error_exponent(k.kernel(x), exact.get(), exact.get()), k.bound)
                << k.name << "(" << std::hexfloat << x << ")";
        }
    }
    // The angle of a point, both orders of the quotient.
    for (int i = 0; i < 3000; ++i) {
        // The first argument is the ordinate, as in atan2: (1, 2) gives atan(1/2), (2, 1) gives
        // atan(2).
        const double a = random.uniform(0x1p-10, 1e3), b = random.uniform(0x1p-10, 1e3);
        Real ra, rb, exact;
        mpfr_set_d(ra.get(), a, MPFR_RNDN);
        mpfr_set_d(rb.get(), b, MPFR_RNDN);
        mpfr_atan2(exact.get(), ra.get(), rb.get(), MPFR_RNDN);
        EXPECT_LE(error_exponent(slow::angle(crmath::from_double(a), crmath::from_double(b)), exact.get(),
                                 exact.get()),
                  -183)
            << "angle(" << std::hexfloat << a << ", " << b << ")";
    }
}

}  // namespace
