// SPDX-License-Identifier: MIT
// misuse.cpp: calls that must not compile, one for each value of QB_MISUSE
// (tests/cxx/tests.cmake gives the diagnostic each must bring); QB_MISUSE 0
// is the same program with calls Fortran 77 allows, which compiles.
#include <bit>
#include <complex>
#include <cstdint>

#include "quelbin.hpp"

std::complex<float> z{1.0f, 2.0f};
float r = 1.0f;
double d = 1.0;
std::int32_t i = 1;

int main()
{
#if QB_MISUSE == 0
    constexpr std::int32_t code = quelbin::ichar("A");
    return static_cast<int>(quelbin::mod(r, r) + quelbin::max(z.real(), r, r) + quelbin::sqrt(d)
                            + quelbin::power(d, i) + quelbin::cmplx(i, i).real()
                            + quelbin::dprod(r, r) + quelbin::log10(r) + quelbin::abs(z)
                            + quelbin::atan2(d, d) + quelbin::sign(i, i)) + code;
#elif QB_MISUSE == 1
    return static_cast<int>(quelbin::mod(r, d));          // REAL and DOUBLE PRECISION
#elif QB_MISUSE == 2
    return static_cast<int>(quelbin::max(z, z).real());   // COMPLEX operands of MAX
#elif QB_MISUSE == 3
    return quelbin::max(i, r, i);                          // INTEGER and REAL
#elif QB_MISUSE == 4
    return static_cast<int>(quelbin::sqrt(i));             // SQRT of an INTEGER
#elif QB_MISUSE == 5
    return static_cast<int>(quelbin::power(d, z));         // DOUBLE PRECISION ** COMPLEX
#elif QB_MISUSE == 6
    return static_cast<int>(quelbin::power(z, d).real());  // COMPLEX ** DOUBLE PRECISION
#elif QB_MISUSE == 7
    return static_cast<int>(quelbin::cmplx(i, r));         // CMPLX of two types
#elif QB_MISUSE == 8
    return static_cast<int>(quelbin::dprod(d, d));         // DPROD of DOUBLE PRECISION
#elif QB_MISUSE == 9
    return static_cast<int>(quelbin::log10(z).real());     // LOG10 of a COMPLEX
#elif QB_MISUSE == 10
    return static_cast<int>(quelbin::abs(std::int64_t{-1})); // an INTEGER of 64 bits
#elif QB_MISUSE == 11
    return static_cast<int>(quelbin::atan2(r, d));         // REAL and DOUBLE PRECISION
#elif QB_MISUSE == 12
    return static_cast<int>(quelbin::aimag(r));            // AIMAG of a REAL
#elif QB_MISUSE == 13
    constexpr std::int32_t code = quelbin::ichar("AB");    // ICHAR of two characters
    return code;
#elif QB_MISUSE == 14
    constexpr float nan = std::bit_cast<float>(0x7FA00000u); // a signalling NaN, in a
    constexpr float magnitude = quelbin::abs(nan);           // constant expression
    return static_cast<int>(magnitude);
#elif QB_MISUSE == 15
    constexpr float nan = std::bit_cast<float>(0x7FC00000u); // a NaN that AMOD computes on
    constexpr float remainder = quelbin::amod(nan, 1.0f);
    return static_cast<int>(remainder);
#endif
}
