// conversions.cpp: INT, REAL, DBLE and CMPLX with their specific forms, AIMAG,
// CONJG, ICHAR and CHAR.
//
// Each conversion is a single step: a copy, a truncation to INTEGER (the shared
// rule of internal.h), an IEEE conversion to REAL in the caller's rounding
// mode, or an exact widening to DOUBLE PRECISION. A COMPLEX operand is read
// through a reference, so an entry point that needs one part reads that part
// alone, in both forms.

#include <cstdio>
#include <cstdlib>

#include "internal.h"

namespace {

using quelbin::integer;
using quelbin::to_integer;
using quelbin::to_real;

// To INTEGER

integer int_of_integer(integer arg) { return arg; }
integer int_of_real(float arg) { return to_integer(arg); }
// A DOUBLE PRECISION operand is truncated directly, never rounded to REAL
// first: IDINT(2^24 + 1.5) is 2^24 + 1.
integer int_of_double(double arg) { return to_integer(arg); }
integer int_of_complex(const complex_struct &arg) { return to_integer(arg._r); }

// To REAL

float real_of_integer(integer arg) { return to_real(arg); }
float real_of_real(float arg) { return arg; }
float real_of_double(double arg) { return to_real(arg); }
float real_of_complex(const complex_struct &arg) { return arg._r; }

// To DOUBLE PRECISION: exact for every operand

double double_of_integer(integer arg) { return arg; }
double double_of_real(float arg) { return arg; }
double double_of_double(double arg) { return arg; }
double double_of_complex(const complex_struct &arg) { return arg._r; }

// COMPLEX values. With one operand the imaginary part is +0.0 whatever the
// operand; each part is converted on its own, a DOUBLE PRECISION part rounded
// once, directly to REAL.

complex_struct complex_of_integer(integer arg) { return {to_real(arg), 0.0f}; }
complex_struct complex_of_integers(integer arg1, integer arg2)
{
    return {to_real(arg1), to_real(arg2)};
}
complex_struct complex_of_real(float arg) { return {arg, 0.0f}; }
complex_struct complex_of_reals(float arg1, float arg2) { return {arg1, arg2}; }
complex_struct complex_of_double(double arg) { return {to_real(arg), 0.0f}; }
complex_struct complex_of_doubles(double arg1, double arg2)
{
    return {to_real(arg1), to_real(arg2)};
}
complex_struct complex_of_complex(const complex_struct &arg) { return arg; }

// CONJG inverts the sign bit of the imaginary part: a negation, not a
// subtraction from zero, so +0.0 becomes -0.0 and a NaN keeps its payload.
complex_struct conjugate(const complex_struct &arg) { return {arg._r, -arg._i}; }
float imaginary_part(const complex_struct &arg) { return arg._i; }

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
    return static_cast<std::int8_t>(static_cast<unsigned char>(*base));
}

// The low-order 8 bits of the code, without any test of the higher ones:
// 65, 321 and -191 all give "A". The code is bound by reference so that the
// by-reference form reads it only once the precondition holds.
void store_character(const char *entry_point, char *result_base, integer result_length,
                     const integer &code)
{
    if (result_length != 1)
        precondition_failed(entry_point, "result_length == 1");
    *result_base = static_cast<char>(static_cast<std::uint32_t>(code) & 0xFFu);
}

} // namespace

QB_FORMS_1(int, qb_int_i, int, int_of_integer)
QB_FORMS_1(int, qb_int_r, float, int_of_real)
QB_FORMS_1(int, qb_ifix, float, int_of_real)
QB_FORMS_1(int, qb_idint, double, int_of_double)
QB_FORMS_1(int, qb_int_cx, complex_struct, int_of_complex)

QB_FORMS_1(float, qb_real_i, int, real_of_integer)
QB_FORMS_1(float, qb_float, int, real_of_integer)
QB_FORMS_1(float, qb_real_r, float, real_of_real)
QB_FORMS_1(float, qb_sngl, double, real_of_double)
QB_FORMS_1(float, qb_real_cx, complex_struct, real_of_complex)

QB_FORMS_1(double, qb_dble_i, int, double_of_integer)
QB_FORMS_1(double, qb_dble_r, float, double_of_real)
QB_FORMS_1(double, qb_dble_d, double, double_of_double)
QB_FORMS_1(double, qb_dble_cx, complex_struct, double_of_complex)

QB_FORMS_1(complex_struct, qb_cmplx_i, int, complex_of_integer)
QB_FORMS_2(complex_struct, qb_cmplx_i_i, int, complex_of_integers)
QB_FORMS_1(complex_struct, qb_cmplx_r, float, complex_of_real)
QB_FORMS_2(complex_struct, qb_cmplx_r_r, float, complex_of_reals)
QB_FORMS_1(complex_struct, qb_cmplx_d, double, complex_of_double)
QB_FORMS_2(complex_struct, qb_cmplx_d_d, double, complex_of_doubles)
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
