// SPDX-License-Identifier: MIT
// The generic names of quelbin.hpp resolve by operand type to the specific
// function Fortran 77 chooses: a table of calls, each with the entry point it
// must reach, compared by result type and bits on operands for which the
// other specific functions of the name give other answers. And the functions
// that are no constants (the elementary functions, the powers built on pow)
// against their entry points at run time.

#include <climits>
#include <cstdlib>

#ifndef __wasi__
#include <csignal>

#include <sys/mman.h>
#endif

#include "constant_tables.h"

namespace {

using namespace qbconstant;

// QB_REACHES(call, entry, operands...): call has the result type of entry's
// C++ twin and gives its bits.
template <class... A>
auto c_operands(A... a)
{
    return std::make_tuple(c_of(a)...);
}
#define QB_REACHES(call, entry, ...)                                                     \
    do {                                                                                 \
        const auto generic = call;                                                       \
        const auto specific = cxx_of(std::apply(entry, c_operands(__VA_ARGS__)));       \
        static_assert(std::is_same_v<decltype(generic), decltype(specific)>,             \
                      #call " has the type of " #entry);                                 \
        EXPECT_EQ(bits_of(generic), bits_of(specific)) << #call " against " #entry;      \
    } while (0)

// Operands the optimiser cannot see. 16777217, 16777217.5 and 16777216.5
// have no REAL, and the REAL nearest them truncates and rounds to another
// INTEGER; one tenth has a REAL and a DOUBLE PRECISION value that differ.
const std::int32_t i = opaque(16777217), j = opaque(-3), k = opaque(40);
const float r = opaque(0.1f), s = opaque(-2.5f), t = opaque(1.0f);
const double d = opaque(16777217.5), e = opaque(0.1), f = opaque(1.0), g = opaque(16777216.5);
const complex z = opaque(complex(3.0f, -4.0f)), w = opaque(complex(0.5f, 0.25f));

TEST(Generic, Conversions)
{
    QB_REACHES(quelbin::int_(i), qb_int_i, i);
    QB_REACHES(quelbin::int_(s), qb_int_r, s);
    QB_REACHES(quelbin::int_(d), qb_idint, d);
    QB_REACHES(quelbin::int_(z), qb_int_cx, z);
    QB_REACHES(quelbin::real(i), qb_real_i, i);
    QB_REACHES(quelbin::real(r), qb_real_r, r);
    QB_REACHES(quelbin::real(d), qb_sngl, d);
    QB_REACHES(quelbin::real(z), qb_real_cx, z);
    QB_REACHES(quelbin::dble(i), qb_dble_i, i);
    QB_REACHES(quelbin::dble(r), qb_dble_r, r);
    QB_REACHES(quelbin::dble(d), qb_dble_d, d);
    QB_REACHES(quelbin::dble(z), qb_dble_cx, z);
    QB_REACHES(quelbin::cmplx(i), qb_cmplx_i, i);
    QB_REACHES(quelbin::cmplx(r), qb_cmplx_r, r);
    QB_REACHES(quelbin::cmplx(d), qb_cmplx_d, d);
    QB_REACHES(quelbin::cmplx(z), qb_cmplx_cx, z);
    QB_REACHES(quelbin::cmplx(i, j), qb_cmplx_i_i, i, j);
    QB_REACHES(quelbin::cmplx(r, s), qb_cmplx_r_r, r, s);
    QB_REACHES(quelbin::cmplx(d, e), qb_cmplx_d_d, d, e);
    QB_REACHES(quelbin::aimag(z), qb_aimag, z);
    QB_REACHES(quelbin::conjg(z), qb_conjg, z);
    // The specific names of the same conversions.
    QB_REACHES(quelbin::ifix(s), qb_ifix, s);
    QB_REACHES(quelbin::float_(i), qb_float, i);
}

TEST(Generic, Numeric)
{
    QB_REACHES(quelbin::aint(s), qb_aint, s);
    QB_REACHES(quelbin::aint(d), qb_dint, d);
    QB_REACHES(quelbin::anint(s), qb_anint, s);
    QB_REACHES(quelbin::anint(d), qb_dnint, d);
    QB_REACHES(quelbin::nint(s), qb_nint, s);
    QB_REACHES(quelbin::nint(g), qb_idnint, g);
    QB_REACHES(quelbin::abs(j), qb_iabs, j);
    QB_REACHES(quelbin::abs(s), qb_abs, s);
    QB_REACHES(quelbin::abs(-e), qb_dabs, -e);
    QB_REACHES(quelbin::abs(z), qb_cabs, z);
    QB_REACHES(quelbin::mod(i, j), qb_mod, i, j);
    QB_REACHES(quelbin::mod(t, r), qb_amod, t, r);
    QB_REACHES(quelbin::mod(f, e), qb_dmod, f, e);
    QB_REACHES(quelbin::sign(i, j), qb_isign, i, j);
    QB_REACHES(quelbin::sign(r, s), qb_sign, r, s);
    QB_REACHES(quelbin::sign(e, -f), qb_dsign, e, -f);
    QB_REACHES(quelbin::dim(i, j), qb_idim, i, j);
    QB_REACHES(quelbin::dim(t, r), qb_dim, t, r);
    QB_REACHES(quelbin::dim(f, e), qb_ddim, f, e);
    QB_REACHES(quelbin::dprod(r, r), qb_dprod, r, r);
    QB_REACHES(quelbin::max(i, j), qb_max0, i, j);
    QB_REACHES(quelbin::max(r, s), qb_amax1, r, s);
    QB_REACHES(quelbin::max(d, e), qb_dmax1, d, e);
    QB_REACHES(quelbin::min(i, j), qb_min0, i, j);
    QB_REACHES(quelbin::min(r, s), qb_amin1, r, s);
    QB_REACHES(quelbin::min(d, e), qb_dmin1, d, e);
}

// Three or more operands, taken from the left: the tie and the NaN rules
// (the first of equal operands, the second where a NaN makes the test fail)
// show the order.
TEST(Generic, MaxMinOfMore)
{
    const float nan = opaque(real(0x7FC00001u)), zero = opaque(+0.0f), negative = opaque(-0.0f);
    EXPECT_EQ(bits_of(quelbin::max(negative, zero, zero)), bits_of(-0.0f));
    EXPECT_EQ(bits_of(quelbin::max(zero, nan, negative)), bits_of(-0.0f));
    EXPECT_EQ(bits_of(quelbin::max(zero, negative, nan)), bits_of(nan));
    EXPECT_EQ(bits_of(quelbin::min(t, r, s, zero)), bits_of(s));
    EXPECT_EQ(quelbin::max(i, j, k, 7), i);
    EXPECT_EQ(quelbin::min(i, j, k), j);
    EXPECT_EQ(bits_of(quelbin::max(d, e, f)), bits_of(d));
    EXPECT_EQ(bits_of(quelbin::amax0(j, i, k)), bits_of(qb_amax0(qb_max0(j, i), k)));
    EXPECT_EQ(quelbin::max1(s, r, t), qb_max1(qb_amax1(s, r), t));
    EXPECT_EQ(quelbin::min1(s, r, t), qb_min1(qb_amin1(s, r), t));
    EXPECT_EQ(bits_of(quelbin::amin0(j, i, k)), bits_of(qb_amin0(qb_min0(j, i), k)));
    static_assert(quelbin::max(1, 5, 3, 4) == 5 && quelbin::min(2.0, 1.0, 3.0) == 1.0);
    static_assert(std::is_same_v<decltype(quelbin::max(1.0f, 2.0f, 3.0f)), float>);
}

TEST(Generic, Elementary)
{
    QB_REACHES(quelbin::sqrt(r), qb_sqrt, r);
    QB_REACHES(quelbin::sqrt(e), qb_dsqrt, e);
    QB_REACHES(quelbin::sqrt(z), qb_csqrt, z);
    QB_REACHES(quelbin::exp(r), qb_exp, r);
    QB_REACHES(quelbin::exp(e), qb_dexp, e);
    QB_REACHES(quelbin::exp(w), qb_cexp, w);
    QB_REACHES(quelbin::log(r), qb_alog, r);
    QB_REACHES(quelbin::log(e), qb_dlog, e);
    QB_REACHES(quelbin::log(z), qb_clog, z);
    QB_REACHES(quelbin::log10(r), qb_alog10, r);
    QB_REACHES(quelbin::log10(e), qb_dlog10, e);
    QB_REACHES(quelbin::sin(r), qb_sin, r);
    QB_REACHES(quelbin::sin(e), qb_dsin, e);
    QB_REACHES(quelbin::sin(w), qb_csin, w);
    QB_REACHES(quelbin::cos(r), qb_cos, r);
    QB_REACHES(quelbin::cos(e), qb_dcos, e);
    QB_REACHES(quelbin::cos(w), qb_ccos, w);
    QB_REACHES(quelbin::tan(r), qb_tan, r);
    QB_REACHES(quelbin::tan(e), qb_dtan, e);
    QB_REACHES(quelbin::asin(r), qb_asin, r);
    QB_REACHES(quelbin::asin(e), qb_dasin, e);
    QB_REACHES(quelbin::acos(r), qb_acos, r);
    QB_REACHES(quelbin::acos(e), qb_dacos, e);
    QB_REACHES(quelbin::atan(r), qb_atan, r);
    QB_REACHES(quelbin::atan(e), qb_datan, e);
    QB_REACHES(quelbin::atan2(r, s), qb_atan2, r, s);
    QB_REACHES(quelbin::atan2(e, -f), qb_datan2, e, -f);
    QB_REACHES(quelbin::sinh(r), qb_sinh, r);
    QB_REACHES(quelbin::sinh(e), qb_dsinh, e);
    QB_REACHES(quelbin::cosh(r), qb_cosh, r);
    QB_REACHES(quelbin::cosh(e), qb_dcosh, e);
    QB_REACHES(quelbin::tanh(r), qb_tanh, r);
    QB_REACHES(quelbin::tanh(e), qb_dtanh, e);
    // The specific names.
    QB_REACHES(quelbin::dexp(e), qb_dexp, e);
    QB_REACHES(quelbin::alog(r), qb_alog, r);
    QB_REACHES(quelbin::dlog10(e), qb_dlog10, e);
    QB_REACHES(quelbin::datan2(e, f), qb_datan2, e, f);
    QB_REACHES(quelbin::clog(w), qb_clog, w);
}

TEST(Generic, Power)
{
    QB_REACHES(quelbin::power(j, k), qb_power_i_i, j, k);
    QB_REACHES(quelbin::power(r, j), qb_power_r_i, r, j);
    QB_REACHES(quelbin::power(e, j), qb_power_d_i, e, j);
    QB_REACHES(quelbin::power(w, j), qb_power_cx_i, w, j);
    QB_REACHES(quelbin::power(i, r), qb_power_i_r, i, r);
    QB_REACHES(quelbin::power(t + r, r), qb_power_r_r, t + r, r);
    QB_REACHES(quelbin::power(d, r), qb_power_d_r, d, r);
    QB_REACHES(quelbin::power(w, r), qb_power_cx_r, w, r);
    QB_REACHES(quelbin::power(i, e), qb_power_i_d, i, e);
    QB_REACHES(quelbin::power(t + r, e), qb_power_r_d, t + r, e);
    QB_REACHES(quelbin::power(d, e), qb_power_d_d, d, e);
    QB_REACHES(quelbin::power(j, w), qb_power_i_cx, j, w);
    QB_REACHES(quelbin::power(r, w), qb_power_r_cx, r, w);
    QB_REACHES(quelbin::power(z, w), qb_power_cx_cx, z, w);
    QB_REACHES(quelbin::power_r_d(t + r, e), qb_power_r_d, t + r, e);
    QB_REACHES(quelbin::power_cx_cx(z, w), qb_power_cx_cx, z, w);
}

// The functions that are no constants against their entry points over a few
// operands each, NaN, infinities and signed zeros included.
TEST(Generic, NoConstants)
{
    for (float x : {0.5f, -0.0f, 1.0e30f, -2.0f, real(0x7F800000u), real(0xFFC00123u)}) {
        const float a = opaque(x);
        QB_REACHES(quelbin::exp(a), qb_exp, a);
        QB_REACHES(quelbin::log(a), qb_alog, a);
        QB_REACHES(quelbin::sin(a), qb_sin, a);
        QB_REACHES(quelbin::atan2(a, s), qb_atan2, a, s);
        QB_REACHES(quelbin::tanh(a), qb_tanh, a);
        QB_REACHES(quelbin::power(a, r), qb_power_r_r, a, r);
        QB_REACHES(quelbin::power(complex(a, -a), complex(r, a)), qb_power_cx_cx, complex(a, -a),
                   complex(r, a));
        QB_REACHES(quelbin::exp(complex(s, a)), qb_cexp, complex(s, a));
        QB_REACHES(quelbin::cos(complex(a, s)), qb_ccos, complex(a, s));
    }
}

// ICHAR of a string whose length is not 1 reaches the entry point, which
// names itself and the failed test and stops the program; a string that no
// INTEGER length holds stops LEN, INDEX and the comparisons so. (The
// threadsafe style runs the program afresh for each case, which a cross
// build's program cannot do without its emulator; there the child is only
// forked. WASI has neither fork nor mmap: there check_stops.cmake sees
// ICHAR's stop, and no string of 2^31 characters can be made.)
#ifndef __wasi__
TEST(GenericDeathTest, Preconditions)
{
    const char *emulator = std::getenv("QB_EMULATOR");
    GTEST_FLAG_SET(death_test_style, emulator && *emulator ? "fast" : "threadsafe");
    for (std::string_view text : {std::string_view(), std::string_view("AB")})
        EXPECT_EXIT(quelbin::ichar(opaque(text)), testing::KilledBySignal(SIGABRT),
                    "^qb_ichar: precondition failed: length == 1\n");
    // Address space for 2^31 characters, none of them readable.
    const std::size_t size = std::size_t{1} << 31;
    void *space = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (space == MAP_FAILED)
        GTEST_SKIP() << "no address space for a string of 2^31 characters";
    const std::string_view huge(static_cast<const char *>(space), size);
    EXPECT_EXIT(quelbin::len(opaque(huge)), testing::KilledBySignal(SIGABRT),
                "^quelbin::len: precondition failed: length <= 2147483647\n");
    EXPECT_EXIT(quelbin::index("A", opaque(huge)), testing::KilledBySignal(SIGABRT),
                "^quelbin::index: precondition failed: length <= 2147483647\n");
    EXPECT_EXIT(quelbin::llt(opaque(huge), "A"), testing::KilledBySignal(SIGABRT),
                "^quelbin::llt: precondition failed: length <= 2147483647\n");
    munmap(space, size);
}
#endif

} // namespace
