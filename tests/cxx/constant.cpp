// SPDX-License-Identifier: MIT
// The constexpr functions of quelbin.hpp, family by family: each row of each
// table in a constant expression and at run time, against the exported entry
// point (constant_tables.h); and the cases the manual names, by static_assert.

#include <climits>

#include "constant_tables.h"

namespace {

using namespace qbconstant;

// Results are compared by their bits because == takes -0.0 for +0.0 and holds no NaN equal to
// itself.
constexpr std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
constexpr std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// ---- Cases by static_assert ------------------------------------------------
// The quotient of AMOD is rounded to REAL before it is truncated; DMOD's to
// DOUBLE PRECISION, and its product too.
static_assert(bits(quelbin::amod(1.0f, 0.1f)) == bits(-0x1p-26f));
// 0.1f lies a little above one tenth: 1.0f / 0.1f rounds to 10, and the unrounded product 10 *
// 0.1f exceeds 1 by 2^-26, which is the negative remainder above. In DOUBLE PRECISION the quotient
// is 10 too, but the product rounds back to 1.0 and leaves +0.0.
static_assert(bits(quelbin::dmod(1.0, 0.1)) == bits(+0.0));
// The true remainder is 1. Doubles near 3.3e16 are 4 apart, so the quotient becomes
// 33333333333333332; three times that is 99999999999999996, which rounds to 1.0e17, and the
// difference is zero.
static_assert(bits(quelbin::dmod(1.0e17, 3.0)) == bits(+0.0));
// The remainder is a difference, -4 - (-4), hence +0.0; std::fmod would give the dividend's sign,
// -0.0.
static_assert(bits(quelbin::amod(-4.0f, 2.0f)) == bits(+0.0f));
// The sum of DNINT is rounded, IDNINT's is not; ANINT's is exact.
static_assert(quelbin::dnint(0x1.fffffffffffffp-2) == 1.0);
// 2^52 + 1 + 0.5 lies halfway between two doubles and goes to the even one, 2^52 + 2. An integral
// operand is thus changed, and a more exact DNINT would fail here.
static_assert(quelbin::dnint(0x1p52 + 1.0) == 0x1p52 + 2.0);
static_assert(quelbin::idnint(0x1.fffffffffffffp-2) == 0);
// ANINT drops the sign of a minus zero, while AINT, on the next line, gives -0.0 for a negative
// operand cut to zero.
static_assert(bits(quelbin::anint(-0.0f)) == bits(+0.0f));
static_assert(bits(quelbin::aint(-0.5f)) == bits(-0.0f));
static_assert(bits(quelbin::anint(0x1p23f + 1.0f)) == bits(0x1p23f + 1.0f));
// Conversions to INTEGER: out of range is -2^31.
static_assert(quelbin::nint(3.0e9f) == INT_MIN && quelbin::idint(2147483648.0) == INT_MIN);
// 2^24 + 1 has no REAL of its own and rounds to the even neighbour 2^24. The unqualified real used
// further down is another function: it makes a float from a bit pattern.
static_assert(quelbin::int_(quelbin::real(16777217)) == 16777216);
// SIGN, ABS, MAX and MIN by comparisons; a quiet NaN they pass on is a
// constant, and a NaN that a comparison passes over too, but where the
// program is compiled to assume there are none.
static_assert(bits(quelbin::sign(3.0f, -0.0f)) == bits(3.0f));
static_assert(bits(quelbin::sign(-0.0f, -1.0f)) == bits(-0.0f));
// Equal zeros leave the first operand standing, so exchanging the operands would change the sign
// of the result.
static_assert(bits(quelbin::max(-0.0f, +0.0f)) == bits(-0.0f));
#if !(defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
// The NaN comes out with its sign bit flipped and its payload kept; clearing the sign bit, as
// std::fabs does, would give 0x7FC00001.
static_assert(bits(quelbin::abs(real(0x7FC00001u))) == 0xFFC00001u);
static_assert(bits(quelbin::amax1(1.0f, real(0x7FC00000u))) == 0x7FC00000u);
// With a NaN on either side the second operand comes out: the NaN in the case above, 3.9 here,
// then truncated to 3. Operand order is therefore part of the result.
static_assert(quelbin::max1(real(0x7FC00000u), 3.9f) == 3);
static_assert(bits(quelbin::cabs(complex(0.0f, real(0x7FC00000u)))) == bits(+0.0f));
#endif
// DIM, DPROD, CABS, the square roots.
static_assert(bits(quelbin::dim(-0.0f, -0.0f)) == bits(+0.0f));
// Both factors are widened before the multiplication. Two 24-bit significands need at most 48
// bits, so the product is exact in DOUBLE PRECISION.
static_assert(quelbin::dprod(0.1f, 0.1f) == static_cast<double>(0.1f) * static_cast<double>(0.1f));
static_assert(quelbin::cabs(complex(3.0f, -4.0f)) == 5.0f);
static_assert(quelbin::sqrt(4.0f) == 2.0f && quelbin::sqrt(2.0) == 0x1.6a09e667f3bcdp0);
static_assert(quelbin::sqrt(complex(-4.0f, -0.0f)) == complex(-0.0f, 2.0f));
// The comparison above would accept +0.0 as the real part, since == ignores the sign of a zero;
// this one pins it to -0.0.
static_assert(bits(quelbin::sqrt(complex(-4.0f, -0.0f)).real()) == bits(-0.0f));
// The exact imaginary part is about 2.5e-5, yet zero is expected: the magnitude exceeds 4 by only
// about 1.25e-9, far less than the spacing of REAL values there. A more accurate root would fail
// here.
static_assert(quelbin::sqrt(complex(4.0f, 1.0e-4f)) == complex(2.0f, 0.0f));
// The powers with an INTEGER exponent.
static_assert(quelbin::power(2, 31) == INT_MIN && quelbin::power(-1, -3) == -1);
// Multiplying -0.0 by itself three times would give -0.0, so a zero base does not follow plain
// multiplication.
static_assert(bits(quelbin::power(-0.0f, 3)) == bits(+0.0f));
static_assert(quelbin::power(2.0, -2) == 0.25 && quelbin::power(10.0f, -1) == 0.1f);
static_assert(quelbin::power(complex(0.0f, 1.0f), 2) == complex(-1.0f, 0.0f));
// MOD, ISIGN and IDIM at the INTEGER limits.
static_assert(quelbin::mod(INT_MIN, 3) == -2 && quelbin::mod(INT_MIN, -1) == 0);
// A zero divisor hands back the first operand. A division by zero would be no constant expression,
// so this must be decided before dividing.
static_assert(quelbin::mod(7, 0) == 7);
// Both true results are 2^31, one more than INT_MAX, and wrap to INT_MIN. Signed overflow is not
// allowed in a constant expression, so the functions must reach this value without it.
static_assert(quelbin::isign(INT_MIN, 1) == INT_MIN && quelbin::idim(INT_MAX, -1) == INT_MIN);
// CMPLX, CONJG, AIMAG.
static_assert(bits(quelbin::conjg(complex(1.0f, 0.0f)).imag()) == bits(-0.0f));
static_assert(quelbin::cmplx(16777217, -3) == complex(16777216.0f, -3.0f));
static_assert(bits(quelbin::cmplx(-0.0f).imag()) == bits(+0.0f));
// The character intrinsics.
static_assert(quelbin::ichar("\xE9") == -23 && quelbin::ichar(" ") == 32);
// Codes are taken modulo 256: 321 - 256 = 65 is 'A', and -1 becomes 255.
static_assert(quelbin::char_(321) == 'A' && quelbin::char_(-1) == '\xFF');
static_assert(quelbin::len("ABC   ") == 6 && quelbin::len(std::string_view{}) == 0);
// Positions count from 1. In the second case the match begun at position 1 fails at its third
// character, and the search must resume at position 2, not after the characters already read.
static_assert(quelbin::index("ABCABC", "BC") == 2 && quelbin::index("AAAB", "AAB") == 2);
static_assert(quelbin::index("AB", "ABC") == 0 && quelbin::index("ABC", "") == 1);
// The shorter operand compares as if padded with blanks, so trailing blanks never decide.
static_assert(quelbin::lge("AB", "AB   ") && !quelbin::lgt("AB", "AB   "));
// The padding blank, 32, meets a tab, 9, and then 0xE9, which counts as -23: characters compare as
// signed values, so both are less than the blank.
static_assert(quelbin::lgt("AB", "AB\t") && quelbin::lgt("AB", "AB\xE9"));
static_assert(quelbin::llt("\x80", "\x7F") && quelbin::llt("\xFF", std::string_view("\0", 1)));
static_assert(quelbin::lle("", "  ") && quelbin::llt("ABC", "ABD") && quelbin::lgt("B", "AZZZ"));

// ---- The tables ------------------------------------------------------------
constexpr std::int32_t exponent_edges[] = {0, 1, -1, 2, -2, 3, -3, 5, 10, -10, 31, 32, -31,
                                           127, -149, 2147483647, -2147483647 - 1};

// QB_DRAWN operands drawn beside the edges of each table (fewer where the
// build compiles this program once more for each set of a program's flags).
#ifndef QB_DRAWN
#define QB_DRAWN 128
#endif
// Only the drawn rows shrink with QB_DRAWN; the edges and their pairings stay in every build.
constexpr std::size_t drawn_rows = QB_DRAWN;
// The last argument seeds the sequence. It must not be zero, for the xorshift would then yield
// zeros for ever. The tables must stay at namespace scope, because check takes them as template
// arguments by reference.
constexpr auto integers = unary_rows<drawn_rows>(integer_edges, 1);
constexpr auto reals = unary_rows<2 * drawn_rows>(real_edges, 2);
constexpr auto doubles = unary_rows<2 * drawn_rows>(double_edges, 3);
constexpr auto complexes = complex_rows<drawn_rows>(4);
// Pairings grow with the square of the list: 23 edges make 529 rows, and 128 drawn ones bring them
// to 657. Each row is a template instantiation of its own, so a longer list costs compile time.
constexpr auto integer_pairs = binary_rows<drawn_rows>(integer_edges, integer_edges, 5);
constexpr auto real_pairs = binary_rows<2 * drawn_rows>(real_pair_edges, real_pair_edges, 6);
constexpr auto double_pairs = binary_rows<2 * drawn_rows>(double_pair_edges, double_pair_edges, 7);
constexpr auto real_powers = binary_rows<drawn_rows>(real_edges, exponent_edges, 8);
constexpr auto double_powers = binary_rows<drawn_rows>(double_edges, exponent_edges, 9);
constexpr auto integer_powers = binary_rows<drawn_rows>(integer_edges, exponent_edges, 10);
constexpr float base_parts[] = {+0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 3.0f, real(0x7F800000u),
                                real(0x7FC00000u)};
// 8 real parts, 8 imaginary parts and 17 exponents give 1088 rows before the drawn ones.
constexpr auto complex_bases = [] {
    std::array<std::tuple<complex, std::int32_t>, std::size(base_parts) * std::size(base_parts)
                                                       * std::size(exponent_edges) + drawn_rows> rows{};
    std::size_t k = 0;
    for (float re : base_parts)
        for (float im : base_parts)
            for (std::int32_t n : exponent_edges)
                rows[k++] = {complex(re, im), n};
    std::uint64_t seed = 11;
    for (; k < rows.size(); ++k) {
        const complex z = drawn<complex>(seed);
        // The remainder keeps the sign, so drawn exponents run from -11 to 11; the large ones come
        // from exponent_edges.
        rows[k] = {z, drawn<std::int32_t>(seed) % 12};
    }
    return rows;
}();

TEST(Constant, Conversions)
{
    QB_CHECK(int_i, std::int32_t, (std::int32_t), integers);
    QB_CHECK(int_r, std::int32_t, (float), reals);
    QB_CHECK(ifix, std::int32_t, (float), reals);
    QB_CHECK(idint, std::int32_t, (double), doubles);
    QB_CHECK(int_cx, std::int32_t, (complex), complexes);
    QB_CHECK(real_i, float, (std::int32_t), integers);
    // The C++ name ends in an underscore because float is a keyword, while the entry point's does
    // not, so QB_CHECK would paste the wrong name.
    QB_CHECK_AS(float_, qb_float, float, (std::int32_t), integers);
    QB_CHECK(real_r, float, (float), reals);
    // A finite operand such as 1.0e40 becomes an infinity in REAL. Should the compiler refuse that
    // row as a constant, check still accepts it, since the exported result is infinite.
    QB_CHECK(sngl, float, (double), doubles);
    QB_CHECK(real_cx, float, (complex), complexes);
    QB_CHECK(dble_i, double, (std::int32_t), integers);
    QB_CHECK(dble_r, double, (float), reals);
    QB_CHECK(dble_d, double, (double), doubles);
    QB_CHECK(dble_cx, double, (complex), complexes);
}

TEST(Constant, ComplexValues)
{
    QB_CHECK(cmplx_i, complex, (std::int32_t), integers);
    QB_CHECK(cmplx_i_i, complex, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(cmplx_r, complex, (float), reals);
    QB_CHECK(cmplx_r_r, complex, (float, float), real_pairs);
    QB_CHECK(cmplx_d, complex, (double), doubles);
    QB_CHECK(cmplx_d_d, complex, (double, double), double_pairs);
    QB_CHECK(cmplx_cx, complex, (complex), complexes);
    QB_CHECK(conjg, complex, (complex), complexes);
    QB_CHECK(aimag, float, (complex), complexes);
}

TEST(Constant, TruncationAndRounding)
{
    QB_CHECK(aint, float, (float), reals);
    QB_CHECK(anint, float, (float), reals);
    QB_CHECK(dint, double, (double), doubles);
    QB_CHECK(dnint, double, (double), doubles);
    QB_CHECK(nint, std::int32_t, (float), reals);
    QB_CHECK(idnint, std::int32_t, (double), doubles);
}

TEST(Constant, AbsoluteValue)
{
    QB_CHECK(iabs, std::int32_t, (std::int32_t), integers);
    QB_CHECK(abs, float, (float), reals);
    QB_CHECK(dabs, double, (double), doubles);
    QB_CHECK(cabs, float, (complex), complexes);
}

TEST(Constant, RemainderSignDimProduct)
{
    // The pairings include zero divisors and -2^31 with -1, where a bare machine division may
    // trap.
    QB_CHECK(mod, std::int32_t, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(amod, float, (float, float), real_pairs);
    QB_CHECK(dmod, double, (double, double), double_pairs);
    QB_CHECK(isign, std::int32_t, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(sign, float, (float, float), real_pairs);
    QB_CHECK(dsign, double, (double, double), double_pairs);
    QB_CHECK(idim, std::int32_t, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(dim, float, (float, float), real_pairs);
    QB_CHECK(ddim, double, (double, double), double_pairs);
    QB_CHECK(dprod, double, (float, float), real_pairs);
}

TEST(Constant, MaximumAndMinimum)
{
    QB_CHECK(max0, std::int32_t, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(min0, std::int32_t, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(amax1, float, (float, float), real_pairs);
    QB_CHECK(amin1, float, (float, float), real_pairs);
    QB_CHECK(dmax1, double, (double, double), double_pairs);
    QB_CHECK(dmin1, double, (double, double), double_pairs);
    // The operands are INTEGER and the result is REAL, so the chosen value is rounded: 16777217
    // gives 16777216.
    QB_CHECK(amax0, float, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(amin0, float, (std::int32_t, std::int32_t), integer_pairs);
    QB_CHECK(max1, std::int32_t, (float, float), real_pairs);
    QB_CHECK(min1, std::int32_t, (float, float), real_pairs);
}

TEST(Constant, SquareRoots)
{
    QB_CHECK(sqrt, float, (float), reals);
    QB_CHECK(dsqrt, double, (double), doubles);
    QB_CHECK(csqrt, complex, (complex), complexes);
}

TEST(Constant, IntegerPowers)
{
    QB_CHECK(power_i_i, std::int32_t, (std::int32_t, std::int32_t), integer_powers);
    QB_CHECK(power_r_i, float, (float, std::int32_t), real_powers);
    QB_CHECK(power_d_i, double, (double, std::int32_t), double_powers);
    QB_CHECK(power_cx_i, complex, (complex, std::int32_t), complex_bases);
}

// ---- The character intrinsics ----------------------------------------------
// Strings of the bytes that decide: blanks, a tab, bytes above 0x7F, case.
constexpr std::string_view strings[] = {
    "", " ", "  ", "A", "a", "B", "AB", "AB ", "AB   ", "AB\t", "AB\xE9", "ABC", "ABD",
    "ABCABC", "BC", "CA", "AAAB", "AAB", "AZZZ", "\x80", "\x7F", "\xFF",
    std::string_view("\0", 1), std::string_view("A\0B", 3), "B ", "abc",
};
// Each string meets every other in both orders, and itself.
constexpr auto string_pairs = [] {
    std::array<std::pair<std::string_view, std::string_view>, std::size(strings) * std::size(strings)>
        rows{};
    std::size_t k = 0;
    for (std::string_view a : strings)
        for (std::string_view b : strings)
            rows[k++] = {a, b};
    return rows;
}();

// Every pairing as a constant, in one array per intrinsic.
template <class F>
constexpr auto over_pairs(F f)
{
    // One element type serves both the positions of INDEX and the truth values of the comparisons,
    // which become 0 or 1.
    std::array<std::int32_t, string_pairs.size()> results{};
    for (std::size_t k = 0; k < string_pairs.size(); ++k)
        results[k] = f(string_pairs[k].first, string_pairs[k].second);
    return results;
}
// There is no row-by-row fallback as in Constants: a single pair that is no constant stops the
// compilation.
constexpr auto index_constants = over_pairs(quelbin::index);
constexpr auto lge_constants = over_pairs(quelbin::lge);
constexpr auto lgt_constants = over_pairs(quelbin::lgt);
constexpr auto lle_constants = over_pairs(quelbin::lle);
constexpr auto llt_constants = over_pairs(quelbin::llt);

constexpr auto code_constants = [] {
    std::array<std::int32_t, 256> codes{};
    for (int byte = 0; byte < 256; ++byte) {
        // The length is given explicitly, so byte 0 counts as a character and not as the end of a
        // string.
        const char c[1] = {static_cast<char>(byte)};
        codes[byte] = quelbin::ichar(std::string_view(c, 1));
    }
    return codes;
}();
// Codes from -512 to 511 pass through all 256 characters four times, on both sides of the valid
// range.
constexpr auto character_constants = [] {
    std::array<char, 1024> characters{};
    for (int k = 0; k < 1024; ++k)
        characters[k] = quelbin::char_(k - 512);
    return characters;
}();

TEST(Constant, Characters)
{
    for (int byte = 0; byte < 256; ++byte) {
        // opaque hides the byte from the optimiser, so the calls below are not folded into the
        // constants they are compared with.
        const char c = opaque(static_cast<char>(byte));
        EXPECT_EQ(qb_ichar(&c, 1), code_constants[byte]) << byte;
        EXPECT_EQ(qb_ichar(&c, 1), quelbin::ichar(std::string_view(&c, 1))) << byte;
    }
    for (int k = 0; k < 1024; ++k) {
        char exported = 0;
        qb_char(&exported, 1, k - 512);
        EXPECT_EQ(exported, character_constants[k]) << k - 512;
        EXPECT_EQ(exported, quelbin::char_(opaque(k - 512))) << k - 512;
    }
    for (std::size_t k = 0; k < string_pairs.size(); ++k) {
        // Hiding the pair hides the pointers and lengths, and the memory clobber keeps the
        // compiler from relying on what it knew of them.
        const auto [a, b] = opaque(string_pairs[k]);
        const auto la = static_cast<int>(a.size()), lb = static_cast<int>(b.size());
        // (Appended piece by piece: GCC 12 warns falsely about the inlined
        // concatenation of temporaries.)
        std::string where = "\"";
        where.append(a).append("\", \"").append(b).append("\"");
        EXPECT_EQ(qb_index(a.data(), la, b.data(), lb), index_constants[k]) << where;
        EXPECT_EQ(qb_lge(a.data(), la, b.data(), lb), lge_constants[k]) << where;
        EXPECT_EQ(qb_lgt(a.data(), la, b.data(), lb), lgt_constants[k]) << where;
        EXPECT_EQ(qb_lle(a.data(), la, b.data(), lb), lle_constants[k]) << where;
        EXPECT_EQ(qb_llt(a.data(), la, b.data(), lb), llt_constants[k]) << where;
        // The inline functions are called again here on the hidden operands, to test their
        // run-time path apart from the constants above.
        EXPECT_EQ(qb_index(a.data(), la, b.data(), lb), quelbin::index(a, b)) << where;
        EXPECT_EQ(qb_lge(a.data(), la, b.data(), lb), quelbin::lge(a, b)) << where;
        EXPECT_EQ(qb_llt(a.data(), la, b.data(), lb), quelbin::llt(a, b)) << where;
        EXPECT_EQ(qb_len(a.data(), la), quelbin::len(a)) << where;
    }
}

} // namespace
