/* SPDX-License-Identifier: MIT */
/* contexts.h: the inline forms in the caller's own arithmetic. Where a form
 * is expanded, the compiler optimises it together with the code around it:
 * it may fuse a product of the form with a sum of the caller's into one
 * multiply-add, vectorise the loop, or fold constants across the boundary.
 * contexts.c, compiled like forms.c with the options of a translated program,
 * defines for every entry point with a REAL, DOUBLE PRECISION or COMPLEX
 * result, and for REAL and DOUBLE PRECISION ** INTEGER with exponents written
 * as literals, the same loops twice, once around the inline form and once
 * around the exported call, each loop one operation of the caller's on the
 * result (the list is in contexts.c and context_check.h):
 *   f(x) + z,   z - f(x),   f(x) * scale + z,   -f(x),   f(x) * -1,
 *   -0.0 - f(x),   -f(x) - z,   fabs(f(x)),   copysign(f(x), z),
 *   the conversion to the other precision,   -f(x) < z, ...
 *   and f(x * operand_scale), each REAL or DOUBLE PRECISION operand the
 *   caller's product
 * (a COMPLEX result gives its real part to the even loops and its imaginary
 * part to the odd ones). Both loops must leave the same bits.
 */
#ifndef QUELBIN_TESTS_INLINE_CONTEXTS_H
#define QUELBIN_TESTS_INLINE_CONTEXTS_H

#include "quelbin.h"

#ifdef __cplusplus
extern "C" {
#endif

#define INLINE_CONTEXT_ELEMENTS 256

/* Operand k of each position, by type; z is finite, in the result's type. */
struct inline_context_operands {
    int i[2][INLINE_CONTEXT_ELEMENTS];
    float r[2][INLINE_CONTEXT_ELEMENTS];
    double d[2][INLINE_CONTEXT_ELEMENTS];
    complex_struct c[2][INLINE_CONTEXT_ELEMENTS];
    float z_r[INLINE_CONTEXT_ELEMENTS];
    double z_d[INLINE_CONTEXT_ELEMENTS];
};

/* The loops' results, in the type of the entry point's result (COMPLEX
   in REAL). */
#define INLINE_CONTEXT_SHAPES 19
struct inline_context_results {
    float r[INLINE_CONTEXT_SHAPES][INLINE_CONTEXT_ELEMENTS];
    double d[INLINE_CONTEXT_SHAPES][INLINE_CONTEXT_ELEMENTS];
};

typedef void (*inline_context_function)(int count, const struct inline_context_operands *operands,
                                        double scale, double operand_scale,
                                        struct inline_context_results *results);

struct inline_context {
    const char *name;     /* the entry point, with the exponent where it is a literal */
    const char *operands; /* its operand codes, as in entry_points.def */
    char result;          /* 'r', 'd' or 'c' */
    inline_context_function inline_form;
    inline_context_function exported;
};
extern const struct inline_context inline_contexts[];
extern const int inline_context_count;

/* Forms of constant operands, with the program's arithmetic on them (the
   list is in contexts.c): each function stores the REAL results in order in
   its first array and the DOUBLE PRECISION ones in its second. */
#define INLINE_CONSTANT_CASES 32
struct inline_constant_cases {
    int count;
    const char *names[INLINE_CONSTANT_CASES];
    char types[INLINE_CONSTANT_CASES]; /* 'r' or 'd' */
    void (*inline_form)(float *real_results, double *double_results);
    void (*exported)(float *real_results, double *double_results);
};
extern const struct inline_constant_cases inline_constants_table;

#ifdef __cplusplus
}
#endif

#endif /* QUELBIN_TESTS_INLINE_CONTEXTS_H */
