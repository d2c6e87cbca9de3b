/* SPDX-License-Identifier: MIT */
/* forms.h: every entry point of entry_points.def as a function of its own,
 * inline_form_<name>, whose body is a call written as a program writes it:
 * compiled with QUELBIN_INLINE, it expands the inline form where there is
 * one, and calls the exported function where there is none (or where the
 * compiler's options make the header fall back to the calls). forms.c is
 * compiled with the options of a translated program, in C or in C++, and the
 * test tables call these functions in place of the exported ones.
 */
#ifndef QUELBIN_TESTS_INLINE_FORMS_H
#define QUELBIN_TESTS_INLINE_FORMS_H

#include "quelbin.h"

#ifdef __cplusplus
extern "C" {
#endif

#define QB_FORM_TYPE_i int
#define QB_FORM_TYPE_r float
#define QB_FORM_TYPE_d double
#define QB_FORM_TYPE_c complex_struct
#define QB_FORM_TYPE_v void

/* The parameter lists of the by-value and the by-reference form, and the
   arguments that pass them on, for each string of operand codes. */
#define QB_FORM_1(a) (QB_FORM_TYPE_##a arg), (const QB_FORM_TYPE_##a *arg), (arg)
#define QB_FORM_2(a, b)                                                                  \
    (QB_FORM_TYPE_##a arg1, QB_FORM_TYPE_##b arg2),                                      \
        (const QB_FORM_TYPE_##a *arg1, const QB_FORM_TYPE_##b *arg2), (arg1, arg2)
#define QB_FORM_c QB_FORM_1(c)
#define QB_FORM_d QB_FORM_1(d)
#define QB_FORM_i QB_FORM_1(i)
#define QB_FORM_r QB_FORM_1(r)
#define QB_FORM_cc QB_FORM_2(c, c)
#define QB_FORM_ci QB_FORM_2(c, i)
#define QB_FORM_cr QB_FORM_2(c, r)
#define QB_FORM_dd QB_FORM_2(d, d)
#define QB_FORM_di QB_FORM_2(d, i)
#define QB_FORM_dr QB_FORM_2(d, r)
#define QB_FORM_ic QB_FORM_2(i, c)
#define QB_FORM_id QB_FORM_2(i, d)
#define QB_FORM_ii QB_FORM_2(i, i)
#define QB_FORM_ir QB_FORM_2(i, r)
#define QB_FORM_rc QB_FORM_2(r, c)
#define QB_FORM_rd QB_FORM_2(r, d)
#define QB_FORM_ri QB_FORM_2(r, i)
#define QB_FORM_rr QB_FORM_2(r, r)
#define QB_FORM_s                                                                        \
    (const char *base, int length), (const char *base, int length), (base, length)
#define QB_FORM_ss                                                                       \
    (const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length),    \
        (const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length), \
        (arg1_base, arg1_length, arg2_base, arg2_length)
#define QB_FORM_si                                                                       \
    (char *result_base, int result_length, int integer_arg),                            \
        (char *result_base, int result_length, const int *integer_arg),                 \
        (result_base, result_length, integer_arg)

#define QB_FORM_DECLARE(Result, name, value_params, reference_params, args)             \
    Result inline_form_##name value_params;                                              \
    Result inline_form_##name##_cbr reference_params;
#define QB_FORM_DECLARE_value(Result, name, value_params, reference_params, args)       \
    Result inline_form_##name value_params;
#define QB_FORM_DECLARE_both QB_FORM_DECLARE
#define QB_FORM_EXPAND(macro, arguments) macro arguments
#define QB_ENTRY(name, result, operands, forms)                                          \
    QB_FORM_EXPAND(QB_FORM_DECLARE_##forms, (QB_FORM_TYPE_##result, name, QB_FORM_##operands))
#include "entry_points.def"
#undef QB_ENTRY

/* 1 where forms.c was compiled with the inline forms, 0 where it fell back;
   1 where it was compiled with -frounding-math. */
extern const int inline_forms_active;
extern const int inline_forms_rounding_math;
/* Of a sample of the elementary functions' and pow's forms, and of the
   forms every library has, how many are macros where forms.c was compiled. */
extern const int inline_elementary_forms, inline_elementary_form_sample;
extern const int inline_kept_forms, inline_kept_form_sample;

/* Addresses of entry points taken where the inline forms are in effect. */
typedef void (*inline_form_function)(void);
struct inline_form_address {
    const char *name;
    inline_form_function address;
};
extern const struct inline_form_address inline_form_addresses[];
extern const int inline_form_address_count;

#ifdef __cplusplus
}
#endif

#endif /* QUELBIN_TESTS_INLINE_FORMS_H */
