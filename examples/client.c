/*
 * client.c: what a translator emits for a small Fortran 77 program.
 *
 *       PROGRAM DEMO
 *       REAL X, Y
 *       DOUBLE PRECISION D
 *       COMPLEX Z
 *       CHARACTER*1 C
 *       X = 2.9
 *       Y = -7.5
 *       D = 0.1D0
 *       Z = CMPLX(3.0, -4.0)
 *       PRINT *, INT(X), IFIX(-X), IDINT(2.0D0**31 - 0.25D0)
 *       PRINT *, REAL(16777217), SNGL(D), DBLE(0.1)
 *       PRINT *, AIMAG(Z), CONJG(Z), INT(Z)
 *       C = CHAR(321)
 *       PRINT *, C, ICHAR(C), ICHAR(CHAR(200))
 *       END
 *
 * Each intrinsic becomes a call: variables by address (the _cbr forms),
 * expressions and constants by value.
 */
#include <stdio.h>

#include "quelbin.h"

int main(void)
{
    float x = 2.9f;
    double d = 0.1;
    complex_struct z;
    char c;
    char c200;
    float minus_x;

    z = qb_cmplx_r_r(3.0f, -4.0f);
    minus_x = -x;
    printf("INT(X) = %d, IFIX(-X) = %d, IDINT(2**31 - 0.25) = %d\n",
           qb_int_r_cbr(&x), qb_ifix(minus_x), qb_idint(2147483647.75));
    printf("REAL(16777217) = %.9g, SNGL(D) = %.9g, DBLE(0.1) = %.17g\n",
           (double)qb_real_i(16777217), (double)qb_sngl_cbr(&d), qb_dble_r(0.1f));
    {
        complex_struct w = qb_conjg_cbr(&z);
        printf("AIMAG(Z) = %g, CONJG(Z) = (%g, %g), INT(Z) = %d\n",
               (double)qb_aimag_cbr(&z), (double)w._r, (double)w._i, qb_int_cx_cbr(&z));
    }
    qb_char(&c, 1, 321);
    qb_char(&c200, 1, 200);
    printf("CHAR(321) = '%c', ICHAR(C) = %d, ICHAR(CHAR(200)) = %d\n",
           c, qb_ichar(&c, 1), qb_ichar(&c200, 1));
    printf("libquelbin %s, %s\n", libquelbin_ver_string, libquelbin_who_string);
    return 0;
}
