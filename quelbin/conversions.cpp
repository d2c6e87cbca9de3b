// SPDX-License-Identifier: MIT
// conversions.cpp: INT, REAL, DBLE and CMPLX with their specific forms, AIMAG,
// CONJG, ICHAR and CHAR.
//
// Each conversion is a single step: a copy, a truncation to INTEGER, an IEEE
// conversion to REAL in the caller's rounding mode, or an exact widening to
// DOUBLE PRECISION. The rules are written once, in quelbin_rules.h, and the
// inline forms of quelbin.h are built from them as well. A COMPLEX operand is
// read through a reference, so an entry point that needs one part reads that
// part alone, in both forms.

#include <cstdio>
#include <cstdlib>

#include "internal.h"

namespace {

using quelbin::integer;

// The rules themselves are in quelbin_rules.h, shared with the inline forms;
// these hand them a COMPLEX operand by address, so that the by-reference
// form reads no more of it than the rule does.
integer int_of_complex(const complex_struct &arg) { return quelbin_rule_int_cx(&arg); }
float real_of_complex(const complex_struct &arg) { return quelbin_rule_real_cx(&arg); }
double double_of_complex(const complex_struct &arg) { return quelbin_rule_dble_cx(&arg); }
complex_struct complex_of_complex(const complex_struct &arg) { return quelbin_rule_cmplx_cx(&arg); }
complex_struct conjugate(const complex_struct &arg) { return quelbin_rule_conjg(&arg); }
float imaginary_part(const complex_struct &arg) { return quelbin_rule_aimag(&arg); }

// Character codes. ICHAR and CHAR work on exactly one character; a length
// other than 1 is a fault in the calling program, reported before any byte is
// read or written, and the program stops.

[[noreturn]] void precondition_failed(const char *entry_point, const char *test)
{
    std::fprintf(stderr, "%s: precondition failed: %s\n", entry_point, test);
    std::abort();
}

// The byte taken as a signed 8-bit code: 0x80 .. 0xFF give -128 .. -1.
integer character_code(const char *entry_point, const char *base, integer length)
{
    if (length != 1)
        precondition_failed(entry_point, "length == 1");
    return quelbin_rule_code(base);
}

// The low-order 8 bits of the code, without any test of the higher ones:
// 65, 321 and -191 all give "A". The code is bound by reference so that the
// by-reference form reads it only once the precondition holds.
void store_character(const char *entry_point, char *result_base, integer result_length,
                     const integer &code)
{
    if (result_length != 1)
        precondition_failed(entry_point, "result_length == 1");
    *result_base = quelbin_rule_character(code);
}

} // namespace

QB_FORMS_1(int, qb_int_i, int, quelbin_rule_int_i)
QB_FORMS_1(int, qb_int_r, float, quelbin_rule_int_r)
QB_FORMS_1(int, qb_ifix, float, quelbin_rule_int_r)
QB_FORMS_1(int, qb_idint, double, quelbin_rule_int_d)
QB_FORMS_1(int, qb_int_cx, complex_struct, int_of_complex)

QB_FORMS_1(float, qb_real_i, int, quelbin_rule_real_i)
QB_FORMS_1(float, qb_float, int, quelbin_rule_real_i)
QB_FORMS_1(float, qb_real_r, float, quelbin_rule_real_r)
QB_FORMS_1(float, qb_sngl, double, quelbin_rule_real_d)
QB_FORMS_1(float, qb_real_cx, complex_struct, real_of_complex)

QB_FORMS_1(double, qb_dble_i, int, quelbin_rule_dble_i)
QB_FORMS_1(double, qb_dble_r, float, quelbin_rule_dble_r)
QB_FORMS_1(double, qb_dble_d, double, quelbin_rule_dble_d)
QB_FORMS_1(double, qb_dble_cx, complex_struct, double_of_complex)

QB_FORMS_1(complex_struct, qb_cmplx_i, int, quelbin_rule_cmplx_i)
QB_FORMS_2(complex_struct, qb_cmplx_i_i, int, quelbin_rule_cmplx_i_i)
QB_FORMS_1(complex_struct, qb_cmplx_r, float, quelbin_rule_cmplx_r)
QB_FORMS_2(complex_struct, qb_cmplx_r_r, float, quelbin_rule_cmplx_r_r)
QB_FORMS_1(complex_struct, qb_cmplx_d, double, quelbin_rule_cmplx_d)
QB_FORMS_2(complex_struct, qb_cmplx_d_d, double, quelbin_rule_cmplx_d_d)
QB_FORMS_1(complex_struct, qb_cmplx_cx, complex_struct, complex_of_complex)
QB_FORMS_1(complex_struct, qb_conjg, complex_struct, conjugate)
QB_FORMS_1(float, qb_aimag, complex_struct, imaginary_part)

// The character argument travels as address and length in both forms; only
// the entry point's own name, for the diagnostic, tells the two apart.
QB_EXPORT int qb_ichar(const char *base, int length)
{
    return character_code("qb_ichar", base, length);
}
QB_EXPORT int qb_ichar_cbr(const char *base, int length)
{
    return character_code("qb_ichar_cbr", base, length);
}

QB_EXPORT void qb_char(char *result_base, int result_length, int integer_arg)
{
    store_character("qb_char", result_base, result_length, integer_arg);
}
QB_EXPORT void qb_char_cbr(char *result_base, int result_length, const int *integer_arg)
{
    store_character("qb_char_cbr", result_base, result_length, *integer_arg);
}
