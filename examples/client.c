/* SPDX-License-Identifier: MIT */
/*
 * client.c: a small Fortran 77 program as a translator writes it in C. Each
 * use of an intrinsic becomes one call of libquelbin: a variable operand is
 * passed by address (the _cbr form), a constant or an expression by value; a
 * CHARACTER operand is its address and its length.
 *
 *       PROGRAM DEMO
 *       REAL X
 *       INTEGER N
 *       COMPLEX Z
 *       CHARACTER*4 WORD
 *       X = 1.0
 *       N = -3
 *       Z = (3.0, -4.0)
 *       WORD = 'caf' // CHAR(233)
 *       PRINT *, AMOD(X, 0.1), AMOD(7.5, 2.0)
 *       PRINT *, SIGN(3.0, -0.0), SIGN(3.0, -1.0)
 *       PRINT *, NINT(2.5), NINT(-2.5), NINT(3.0E9)
 *       PRINT *, CABS(Z), CSQRT((-4.0, 0.0))
 *       PRINT *, INDEX('ABCABC', 'CA'), ICHAR(WORD(4:4))
 *       PRINT *, LLT(WORD, 'cafe'), LLT('cafe', WORD)
 *       PRINT *, 3.0 ** N, 2.0 ** 10
 *       END
 *
 * Each REAL is printed with 9 significant digits, which name one REAL value
 * exactly, and as a hexadecimal floating-point number, its bits. What the
 * program prints is in client.expected; tools/run-example builds and runs it.
 */
#include <stdio.h>
#include <string.h>

#include "quelbin.h"

/* A REAL value, both ways: "-1.49011612e-08 (-0x1p-26)". */
static void print_real(const char *label, float value)
{
    printf("%s = %.9g (%a)\n", label, (double)value, (double)value);
}

int main(void)
{
    float x = 1.0f;
    int n = -3;
    complex_struct z = qb_cmplx_r_r(3.0f, -4.0f);
    char word[4];
    complex_struct root;

    /* WORD = 'caf' // CHAR(233): the concatenation is the translator's own code. */
    memcpy(word, "caf", 3);
    qb_char(word + 3, 1, 233);

    /* The quotient 1.0 / 0.1 is rounded to REAL (10.0) before it is truncated. */
    print_real("AMOD(X, 0.1)", qb_amod_cbr(&x, &(float){0.1f}));
    print_real("AMOD(7.5, 2.0)", qb_amod(7.5f, 2.0f));
    /* -0.0 compares equal to zero, so it counts as not negative. */
    print_real("SIGN(3.0, -0.0)", qb_sign(3.0f, -0.0f));
    print_real("SIGN(3.0, -1.0)", qb_sign(3.0f, -1.0f));
    /* Halves round away from zero; a value without an INTEGER gives -2^31. */
    printf("NINT(2.5) = %d, NINT(-2.5) = %d, NINT(3.0E9) = %d\n",
           qb_nint(2.5f), qb_nint(-2.5f), qb_nint(3.0e9f));
    print_real("CABS(Z)", qb_cabs_cbr(&z));
    root = qb_csqrt(qb_cmplx_r_r(-4.0f, 0.0f));
    printf("CSQRT((-4.0, 0.0)) = (%.9g, %.9g)\n", (double)root._r, (double)root._i);
    /* Characters are signed bytes: CHAR(233) has the code -23 and orders
       before every ASCII character, 'e' included. */
    printf("INDEX('ABCABC', 'CA') = %d, ICHAR(WORD(4:4)) = %d\n",
           qb_index("ABCABC", 6, "CA", 2), qb_ichar(word + 3, 1));
    printf("LLT(WORD, 'cafe') = %d, LLT('cafe', WORD) = %d\n",
           qb_llt(word, 4, "cafe", 4), qb_llt("cafe", 4, word, 4));
    /* The reciprocal first, then squaring in REAL; ** has no _cbr form. */
    print_real("3.0 ** N", qb_power_r_i(3.0f, n));
    print_real("2.0 ** 10", qb_power_r_i(2.0f, 10));
    printf("libquelbin %s, %s\n", libquelbin_ver_string, libquelbin_who_string);
    return 0;
}
