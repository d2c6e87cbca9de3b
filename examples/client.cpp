// SPDX-License-Identifier: MIT
// client.cpp: the Fortran 77 program of client.c, written in C++ with
// quelbin.hpp: the generic names as Fortran writes them, chosen by the
// operands' types, and constant expressions folded at compile time with the
// library's bits. It prints what client.c prints (client.expected).
//
//       PROGRAM DEMO
//       REAL X
//       INTEGER N
//       COMPLEX Z
//       CHARACTER*4 WORD
//       X = 1.0
//       N = -3
//       Z = (3.0, -4.0)
//       WORD = 'caf' // CHAR(233)
//       PRINT *, AMOD(X, 0.1), AMOD(7.5, 2.0)
//       PRINT *, SIGN(3.0, -0.0), SIGN(3.0, -1.0)
//       PRINT *, NINT(2.5), NINT(-2.5), NINT(3.0E9)
//       PRINT *, CABS(Z), CSQRT((-4.0, 0.0))
//       PRINT *, INDEX('ABCABC', 'CA'), ICHAR(WORD(4:4))
//       PRINT *, LLT(WORD, 'cafe'), LLT('cafe', WORD)
//       PRINT *, 3.0 ** N, 2.0 ** 10
//       END
#include <bit>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <string>

#include "quelbin.hpp"

// A REAL value, both ways: "-1.49011612e-08 (-0x1p-26)".
static void print_real(const char *label, float value)
{
    std::printf("%s = %.9g (%a)\n", label, static_cast<double>(value), static_cast<double>(value));
}

// Constants are folded at compile time with the bits the library gives at
// run time: MOD of REAL operands is AMOD, whose quotient 1.0 / 0.1 is rounded
// to REAL (10.0) before it is truncated.
constexpr float amod_constant = quelbin::mod(1.0f, 0.1f);
static_assert(std::bit_cast<std::uint32_t>(amod_constant) == 0xB2800000u); // -2^-26
static_assert(quelbin::ichar("\xE9") == -23 && quelbin::power(2.0f, 10) == 1024.0f);

int main()
{
    float x = 1.0f;
    std::int32_t n = -3;
    std::complex<float> z(3.0f, -4.0f);
    // WORD = 'caf' // CHAR(233): the concatenation is C++'s own.
    std::string word = "caf";
    word += quelbin::char_(233);

    print_real("AMOD(X, 0.1)", quelbin::mod(x, 0.1f));
    print_real("AMOD(7.5, 2.0)", quelbin::mod(7.5f, 2.0f));
    // -0.0 compares equal to zero, so it counts as not negative.
    print_real("SIGN(3.0, -0.0)", quelbin::sign(3.0f, -0.0f));
    print_real("SIGN(3.0, -1.0)", quelbin::sign(3.0f, -1.0f));
    // Halves round away from zero; a value without an INTEGER gives -2^31.
    std::printf("NINT(2.5) = %d, NINT(-2.5) = %d, NINT(3.0E9) = %d\n", quelbin::nint(2.5f),
                quelbin::nint(-2.5f), quelbin::nint(3.0e9f));
    // ABS of a COMPLEX is CABS, a REAL.
    print_real("CABS(Z)", quelbin::abs(z));
    const std::complex<float> root = quelbin::sqrt(std::complex<float>(-4.0f, 0.0f));
    std::printf("CSQRT((-4.0, 0.0)) = (%.9g, %.9g)\n", static_cast<double>(root.real()),
                static_cast<double>(root.imag()));
    // Characters are signed bytes: CHAR(233) has the code -23 and orders
    // before every ASCII character, 'e' included.
    std::printf("INDEX('ABCABC', 'CA') = %d, ICHAR(WORD(4:4)) = %d\n",
                quelbin::index("ABCABC", "CA"), quelbin::ichar(word.substr(3, 1)));
    std::printf("LLT(WORD, 'cafe') = %d, LLT('cafe', WORD) = %d\n", quelbin::llt(word, "cafe"),
                quelbin::llt("cafe", word));
    // ** by the types of base and exponent: REAL ** INTEGER, the reciprocal
    // first, then squaring in REAL.
    print_real("3.0 ** N", quelbin::power(3.0f, n));
    print_real("2.0 ** 10", quelbin::power(2.0f, 10));
    std::printf("libquelbin %s, %s\n", libquelbin_ver_string, libquelbin_who_string);
    return 0;
}
