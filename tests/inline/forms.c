/* SPDX-License-Identifier: MIT */
/* forms.c: the definitions declared in forms.h, compiled with the options of
 * a translated program (never the library's own) and with QUELBIN_INLINE.
 */
#define QUELBIN_INLINE 1
#include "forms.h"

#ifdef QUELBIN_INLINE_FORMS
const int inline_forms_active = 1;
#else
const int inline_forms_active = 0;
#endif
const int inline_forms_rounding_math = QB_FORMS_ROUNDING_MATH;

/* How many of a sample of the elementary functions and the powers built on
   pow have their macro here, and how many of the forms that every library
   has inline (the square roots, the INTEGER powers): where the library has
   elementary routines of its own, which it does not export, the first are
   all calls of the exported functions. */
const int inline_elementary_forms = 0
#ifdef qb_exp
    + 1
#endif
#ifdef qb_dexp_cbr
    + 1
#endif
#ifdef qb_alog
    + 1
#endif
#ifdef qb_dlog10
    + 1
#endif
#ifdef qb_sin
    + 1
#endif
#ifdef qb_dcos_cbr
    + 1
#endif
#ifdef qb_tan
    + 1
#endif
#ifdef qb_asin
    + 1
#endif
#ifdef qb_dacos
    + 1
#endif
#ifdef qb_atan_cbr
    + 1
#endif
#ifdef qb_sinh
    + 1
#endif
#ifdef qb_dcosh
    + 1
#endif
#ifdef qb_tanh_cbr
    + 1
#endif
#ifdef qb_atan2
    + 1
#endif
#ifdef qb_datan2_cbr
    + 1
#endif
#ifdef qb_cexp
    + 1
#endif
#ifdef qb_clog_cbr
    + 1
#endif
#ifdef qb_csin
    + 1
#endif
#ifdef qb_ccos
    + 1
#endif
#ifdef qb_power_i_r
    + 1
#endif
#ifdef qb_power_r_r
    + 1
#endif
#ifdef qb_power_d_d
    + 1
#endif
#ifdef qb_power_cx_r
    + 1
#endif
#ifdef qb_power_r_cx
    + 1
#endif
#ifdef qb_power_cx_cx
    + 1
#endif
;
const int inline_elementary_form_sample = 25;
const int inline_kept_forms = 0
#ifdef qb_sqrt
    + 1
#endif
#ifdef qb_dsqrt_cbr
    + 1
#endif
#ifdef qb_csqrt
    + 1
#endif
#ifdef qb_power_r_i
    + 1
#endif
#ifdef qb_power_cx_i
    + 1
#endif
;
const int inline_kept_form_sample = 5;

/* The call goes through QB_FORM_CALL so that the name meets its parenthesised
   arguments when the line is rescanned, as in a program's own call, and the
   function-like macro of the header expands. */
#define QB_FORM_CALL(name, args) name args
#define QB_FORM_RETURN_int return
#define QB_FORM_RETURN_float return
#define QB_FORM_RETURN_double return
#define QB_FORM_RETURN_complex_struct return
#define QB_FORM_RETURN_void

#define QB_FORM_DEFINE_value(Result, name, value_params, reference_params, args)        \
    Result inline_form_##name value_params                                               \
    {                                                                                    \
        QB_FORM_RETURN_##Result QB_FORM_CALL(name, args);                                \
    }
#define QB_FORM_DEFINE_both(Result, name, value_params, reference_params, args)         \
    QB_FORM_DEFINE_value(Result, name, value_params, reference_params, args)             \
    Result inline_form_##name##_cbr reference_params                                     \
    {                                                                                    \
        QB_FORM_RETURN_##Result QB_FORM_CALL(name##_cbr, args);                          \
    }
#define QB_ENTRY(name, result, operands, forms)                                          \
    QB_FORM_EXPAND(QB_FORM_DEFINE_##forms, (QB_FORM_TYPE_##result, name, QB_FORM_##operands))
#include "entry_points.def"
#undef QB_ENTRY

/* The name alone is still the exported function, with the macros defined. */
#define QB_FORM_ADDRESS(name) {#name, (inline_form_function)&name}
const struct inline_form_address inline_form_addresses[] = {
    QB_FORM_ADDRESS(qb_sign),  QB_FORM_ADDRESS(qb_sign_cbr),   QB_FORM_ADDRESS(qb_amod),
    QB_FORM_ADDRESS(qb_cabs),  QB_FORM_ADDRESS(qb_cabs_cbr),   QB_FORM_ADDRESS(qb_ichar),
    QB_FORM_ADDRESS(qb_char),  QB_FORM_ADDRESS(qb_len),        QB_FORM_ADDRESS(qb_int_cx),
    QB_FORM_ADDRESS(qb_power_r_i), QB_FORM_ADDRESS(qb_power_cx_i),
};
const int inline_form_address_count =
    (int)(sizeof inline_form_addresses / sizeof inline_form_addresses[0]);
