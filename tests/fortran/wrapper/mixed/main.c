/* SPDX-License-Identifier: MIT */
/* A C program calling a Fortran subroutine: AMOD(1.0, 0.1) is -2^-26 in
   libquelbin (the quotient rounded to REAL before truncation) and about 0.1
   in GNU Fortran's own. */
#include <stdio.h>
#include <string.h>

#include "fortran.h"

void FORTRAN_GLOBAL(remain, REMAIN)(const float *x, const float *y, float *r);

int main(void)
{
    float x = 1.0f, y = 0.1f, r;
    unsigned bits;
    FORTRAN_GLOBAL(remain, REMAIN)(&x, &y, &r);
    memcpy(&bits, &r, sizeof bits);
    printf("AMOD(1.0, 0.1) called from C %08X\n", bits);
    return 0;
}
