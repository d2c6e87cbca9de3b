/* SPDX-License-Identifier: MIT */
/* empty_functions.h: exported functions that do nothing, one per signature
   the benchmarks call, built as a shared library of their own. Calling one
   through the dynamic linker costs what calling any entry point costs before
   it does its work: the floor of the benchmark table. */
#ifndef QUELBIN_BENCH_EMPTY_FUNCTIONS_H
#define QUELBIN_BENCH_EMPTY_FUNCTIONS_H

#include "quelbin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Named by result and operand codes: i int, r float, d double,
   c complex_struct, s a character argument (address, length). */
int empty_i_i(int);
int empty_i_ii(int, int);
int empty_i_r(float);
int empty_i_rr(float, float);
int empty_i_d(double);
int empty_i_s(const char *, int);
int empty_i_ss(const char *, int, const char *, int);
void empty_v_si(char *, int, int);
float empty_r_r(float);
float empty_r_rr(float, float);
float empty_r_ri(float, int);
float empty_r_d(double);
float empty_r_c(complex_struct);
double empty_d_d(double);
double empty_d_dd(double, double);
double empty_d_rr(float, float);
complex_struct empty_c_c(complex_struct);
complex_struct empty_c_rr(float, float);

#ifdef __cplusplus
}
#endif

#endif
