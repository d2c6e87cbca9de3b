/* SPDX-License-Identifier: MIT */
/* empty_functions.c: see empty_functions.h. Each returns a constant of its
   result type and ignores its operands. */
#include "empty_functions.h"

/* Default visibility keeps the symbol exported even if the library is built with hidden
   visibility; without the export, a benchmark linked against it could not resolve the name. */
#define EMPTY __attribute__((visibility("default")))

EMPTY int empty_i_i(int a) { (void)a; return 0; }
EMPTY int empty_i_ii(int a, int b) { (void)a; (void)b; return 0; }
EMPTY int empty_i_r(float a) { (void)a; return 0; }
EMPTY int empty_i_rr(float a, float b) { (void)a; (void)b; return 0; }
EMPTY int empty_i_d(double a) { (void)a; return 0; }
/* The address is never dereferenced and the length never looked at, so any pair will do, a null
   address or a negative length included. */
EMPTY int empty_i_s(const char *a, int n) { (void)a; (void)n; return 0; }
EMPTY int empty_i_ss(const char *a, int n, const char *b, int m)
{
    (void)a; (void)n; (void)b; (void)m;
    return 0;
}
/* Nothing is returned and nothing is stored through a: the caller's buffer keeps its old
   characters. */
EMPTY void empty_v_si(char *a, int n, int b) { (void)a; (void)n; (void)b; }
EMPTY float empty_r_r(float a) { (void)a; return 0; }
EMPTY float empty_r_rr(float a, float b) { (void)a; (void)b; return 0; }
EMPTY float empty_r_ri(float a, int b) { (void)a; (void)b; return 0; }
EMPTY float empty_r_d(double a) { (void)a; return 0; }
EMPTY float empty_r_c(complex_struct a) { (void)a; return 0; }
EMPTY double empty_d_d(double a) { (void)a; return 0; }
EMPTY double empty_d_dd(double a, double b) { (void)a; (void)b; return 0; }
EMPTY double empty_d_rr(float a, float b) { (void)a; (void)b; return 0; }
/* Both parts are set, so the struct returned by value is never indeterminate. */
EMPTY complex_struct empty_c_c(complex_struct a) { complex_struct z = {0, 0}; (void)a; return z; }
EMPTY complex_struct empty_c_rr(float a, float b) { complex_struct z = {0, 0}; (void)a; (void)b; return z; }
