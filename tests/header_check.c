/* SPDX-License-Identifier: MIT */
/* Compiled as C89 and as C99 with -pedantic-errors: the public header is plain C. */
#include "quelbin.h"

float header_check(const complex_struct *z, const char *s)
{
    float x = 1.0f;
    return qb_aimag_cbr(z) + qb_amod(x, 0.5f) + (float)qb_index(s, 3, s, 1);
}
