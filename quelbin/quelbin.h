/* SPDX-License-Identifier: MIT */
/*
 * quelbin.h: the intrinsic functions of Fortran 77 for programs translated to C.
 *
 * Every intrinsic is a plain function named qb_ and its Fortran specific name
 * (qb_amod, qb_dsign); the generic conversions INT, REAL, DBLE and CMPLX carry a
 * type code per operand (i INTEGER, r REAL, d DOUBLE PRECISION, cx COMPLEX:
 * qb_int_r, qb_cmplx_d_d); exponentiation is qb_power_ with the codes of base
 * and exponent. Each entry point but the powers has a by-reference twin, the
 * name with _cbr appended, which takes the address of every numeric operand and
 * returns what the by-value form returns for the values found there, bit for bit.
 *
 * INTEGER is int (32 bits), REAL is float, DOUBLE PRECISION is double; COMPLEX
 * is complex_struct, laid out as a Fortran COMPLEX datum, so the address of any
 * COMPLEX variable or array element may be passed to a by-reference form.
 * A character argument is the address of its first character followed directly
 * by its length; no terminator is read. LOGICAL results are 1 or 0.
 *
 * The functions keep no state, allocate nothing and may be called from any
 * number of threads at once.
 */
#ifndef QUELBIN_H
#define QUELBIN_H

/* How the library was built (QUELBIN_MATH_CORRECTLY_ROUNDED), written by its
   build and installed beside this header. */
#include "quelbin_config.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct complex_struct {
    float _r; /* real part */
    float _i; /* imaginary part */
} complex_struct;

/* Identification of the build: the library's version, the build stamp
   ("compiled <date> by <user> on <host>") and the compiler system's version. */
extern const char *libquelbin_ver_string;
extern const char *libquelbin_who_string;
extern const char *libquelbin_vessa_string;

/* Numeric type conversions */
int qb_int_i(int arg);
int qb_int_i_cbr(const int *arg);
int qb_int_r(float arg);
int qb_int_r_cbr(const float *arg);
int qb_ifix(float arg);
int qb_ifix_cbr(const float *arg);
int qb_idint(double arg);
int qb_idint_cbr(const double *arg);
int qb_int_cx(complex_struct arg);
int qb_int_cx_cbr(const complex_struct *arg);
float qb_real_i(int arg);
float qb_real_i_cbr(const int *arg);
float qb_float(int arg);
float qb_float_cbr(const int *arg);
float qb_real_r(float arg);
float qb_real_r_cbr(const float *arg);
float qb_sngl(double arg);
float qb_sngl_cbr(const double *arg);
float qb_real_cx(complex_struct arg);
float qb_real_cx_cbr(const complex_struct *arg);
double qb_dble_i(int arg);
double qb_dble_i_cbr(const int *arg);
double qb_dble_r(float arg);
double qb_dble_r_cbr(const float *arg);
double qb_dble_d(double arg);
double qb_dble_d_cbr(const double *arg);
double qb_dble_cx(complex_struct arg);
double qb_dble_cx_cbr(const complex_struct *arg);

/* Complex values */
complex_struct qb_cmplx_i(int arg);
complex_struct qb_cmplx_i_cbr(const int *arg);
complex_struct qb_cmplx_i_i(int arg1, int arg2);
complex_struct qb_cmplx_i_i_cbr(const int *arg1, const int *arg2);
complex_struct qb_cmplx_r(float arg);
complex_struct qb_cmplx_r_cbr(const float *arg);
complex_struct qb_cmplx_r_r(float arg1, float arg2);
complex_struct qb_cmplx_r_r_cbr(const float *arg1, const float *arg2);
complex_struct qb_cmplx_d(double arg);
complex_struct qb_cmplx_d_cbr(const double *arg);
complex_struct qb_cmplx_d_d(double arg1, double arg2);
complex_struct qb_cmplx_d_d_cbr(const double *arg1, const double *arg2);
complex_struct qb_cmplx_cx(complex_struct arg);
complex_struct qb_cmplx_cx_cbr(const complex_struct *arg);
complex_struct qb_conjg(complex_struct arg);
complex_struct qb_conjg_cbr(const complex_struct *arg);
float qb_aimag(complex_struct arg);
float qb_aimag_cbr(const complex_struct *arg);

/* Character codes */
int qb_ichar(const char *base, int length);
int qb_ichar_cbr(const char *base, int length);
void qb_char(char *result_base, int result_length, int integer_arg);
void qb_char_cbr(char *result_base, int result_length, const int *integer_arg);

/* Truncation and rounding */
float qb_aint(float arg);
float qb_aint_cbr(const float *arg);
float qb_anint(float arg);
float qb_anint_cbr(const float *arg);
double qb_dint(double arg);
double qb_dint_cbr(const double *arg);
double qb_dnint(double arg);
double qb_dnint_cbr(const double *arg);
int qb_nint(float arg);
int qb_nint_cbr(const float *arg);
int qb_idnint(double arg);
int qb_idnint_cbr(const double *arg);

/* Absolute value and complex modulus */
int qb_iabs(int arg);
int qb_iabs_cbr(const int *arg);
float qb_abs(float arg);
float qb_abs_cbr(const float *arg);
double qb_dabs(double arg);
double qb_dabs_cbr(const double *arg);
float qb_cabs(complex_struct arg);
float qb_cabs_cbr(const complex_struct *arg);

/* Remainder */
int qb_mod(int arg1, int arg2);
int qb_mod_cbr(const int *arg1, const int *arg2);
float qb_amod(float arg1, float arg2);
float qb_amod_cbr(const float *arg1, const float *arg2);
double qb_dmod(double arg1, double arg2);
double qb_dmod_cbr(const double *arg1, const double *arg2);

/* Sign transfer, positive difference and double product */
int qb_isign(int arg1, int arg2);
int qb_isign_cbr(const int *arg1, const int *arg2);
int qb_idim(int arg1, int arg2);
int qb_idim_cbr(const int *arg1, const int *arg2);
float qb_sign(float arg1, float arg2);
float qb_sign_cbr(const float *arg1, const float *arg2);
float qb_dim(float arg1, float arg2);
float qb_dim_cbr(const float *arg1, const float *arg2);
double qb_dsign(double arg1, double arg2);
double qb_dsign_cbr(const double *arg1, const double *arg2);
double qb_ddim(double arg1, double arg2);
double qb_ddim_cbr(const double *arg1, const double *arg2);
double qb_dprod(float arg1, float arg2);
double qb_dprod_cbr(const float *arg1, const float *arg2);

/* Maximum and minimum */
int qb_max0(int arg1, int arg2);
int qb_max0_cbr(const int *arg1, const int *arg2);
int qb_min0(int arg1, int arg2);
int qb_min0_cbr(const int *arg1, const int *arg2);
float qb_amax1(float arg1, float arg2);
float qb_amax1_cbr(const float *arg1, const float *arg2);
float qb_amin1(float arg1, float arg2);
float qb_amin1_cbr(const float *arg1, const float *arg2);
double qb_dmax1(double arg1, double arg2);
double qb_dmax1_cbr(const double *arg1, const double *arg2);
double qb_dmin1(double arg1, double arg2);
double qb_dmin1_cbr(const double *arg1, const double *arg2);
float qb_amax0(int arg1, int arg2);
float qb_amax0_cbr(const int *arg1, const int *arg2);
float qb_amin0(int arg1, int arg2);
float qb_amin0_cbr(const int *arg1, const int *arg2);
int qb_max1(float arg1, float arg2);
int qb_max1_cbr(const float *arg1, const float *arg2);
int qb_min1(float arg1, float arg2);
int qb_min1_cbr(const float *arg1, const float *arg2);

/* Length and substring search */
int qb_len(const char *base, int length);
int qb_len_cbr(const char *base, int length);
int qb_index(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_index_cbr(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);

/* Lexical comparison */
int qb_lge(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_lge_cbr(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_lgt(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_lgt_cbr(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_lle(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_lle_cbr(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_llt(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);
int qb_llt_cbr(const char *arg1_base, int arg1_length, const char *arg2_base, int arg2_length);

/* Real elementary functions */
float qb_sqrt(float arg);
float qb_sqrt_cbr(const float *arg);
float qb_exp(float arg);
float qb_exp_cbr(const float *arg);
float qb_alog(float arg);
float qb_alog_cbr(const float *arg);
float qb_alog10(float arg);
float qb_alog10_cbr(const float *arg);
float qb_sin(float arg);
float qb_sin_cbr(const float *arg);
float qb_cos(float arg);
float qb_cos_cbr(const float *arg);
float qb_tan(float arg);
float qb_tan_cbr(const float *arg);
float qb_asin(float arg);
float qb_asin_cbr(const float *arg);
float qb_acos(float arg);
float qb_acos_cbr(const float *arg);
float qb_atan(float arg);
float qb_atan_cbr(const float *arg);
float qb_sinh(float arg);
float qb_sinh_cbr(const float *arg);
float qb_cosh(float arg);
float qb_cosh_cbr(const float *arg);
float qb_tanh(float arg);
float qb_tanh_cbr(const float *arg);
double qb_dsqrt(double arg);
double qb_dsqrt_cbr(const double *arg);
double qb_dexp(double arg);
double qb_dexp_cbr(const double *arg);
double qb_dlog(double arg);
double qb_dlog_cbr(const double *arg);
double qb_dlog10(double arg);
double qb_dlog10_cbr(const double *arg);
double qb_dsin(double arg);
double qb_dsin_cbr(const double *arg);
double qb_dcos(double arg);
double qb_dcos_cbr(const double *arg);
double qb_dtan(double arg);
double qb_dtan_cbr(const double *arg);
double qb_dasin(double arg);
double qb_dasin_cbr(const double *arg);
double qb_dacos(double arg);
double qb_dacos_cbr(const double *arg);
double qb_datan(double arg);
double qb_datan_cbr(const double *arg);
double qb_dsinh(double arg);
double qb_dsinh_cbr(const double *arg);
double qb_dcosh(double arg);
double qb_dcosh_cbr(const double *arg);
double qb_dtanh(double arg);
double qb_dtanh_cbr(const double *arg);
float qb_atan2(float arg1, float arg2);
float qb_atan2_cbr(const float *arg1, const float *arg2);
double qb_datan2(double arg1, double arg2);
double qb_datan2_cbr(const double *arg1, const double *arg2);

/* Complex elementary functions */
complex_struct qb_csqrt(complex_struct arg);
complex_struct qb_csqrt_cbr(const complex_struct *arg);
complex_struct qb_cexp(complex_struct arg);
complex_struct qb_cexp_cbr(const complex_struct *arg);
complex_struct qb_clog(complex_struct arg);
complex_struct qb_clog_cbr(const complex_struct *arg);
complex_struct qb_csin(complex_struct arg);
complex_struct qb_csin_cbr(const complex_struct *arg);
complex_struct qb_ccos(complex_struct arg);
complex_struct qb_ccos_cbr(const complex_struct *arg);

/* Exponentiation, arg1 ** arg2 (by value only) */
int qb_power_i_i(int arg1, int arg2);
float qb_power_r_i(float arg1, int arg2);
double qb_power_d_i(double arg1, int arg2);
complex_struct qb_power_cx_i(complex_struct arg1, int arg2);
float qb_power_i_r(int arg1, float arg2);
float qb_power_r_r(float arg1, float arg2);
double qb_power_d_r(double arg1, float arg2);
complex_struct qb_power_cx_r(complex_struct arg1, float arg2);
double qb_power_i_d(int arg1, double arg2);
double qb_power_r_d(float arg1, double arg2);
double qb_power_d_d(double arg1, double arg2);
complex_struct qb_power_i_cx(int arg1, complex_struct arg2);
complex_struct qb_power_r_cx(float arg1, complex_struct arg2);
complex_struct qb_power_cx_cx(complex_struct arg1, complex_struct arg2);

#ifdef __cplusplus
}
#endif

#endif /* QUELBIN_H */

/*
 * Inline forms. A program that defines QUELBIN_INLINE before it includes this
 * header gets, for every entry point but INDEX and the lexical comparisons, a
 * function-like macro of the entry point's name that the compiler expands at
 * the call site, with the exported function's result bit for bit, in both
 * forms: the conversions and COMPLEX helpers, ICHAR, CHAR, the numeric family
 * (with the compiler's floor, ceil and sqrt, which give the routines' bits),
 * LEN, the elementary functions and every power. The name alone still means
 * the exported function: &qb_sign, or qb_sign passed as an argument. The rules
 * are those the library itself is built from (quelbin_rules.h); nothing more is
 * exported. ICHAR and CHAR test their length in line and, when it is not 1,
 * call the exported entry point, which reports the failed test and stops the
 * program. The elementary functions and the powers built on pow call the very
 * system routines the exported functions call, once each, in the same order,
 * through addresses no compiler can see through: none is folded, fused into
 * sincos or replaced by a vector variant. CSQRT and CLOG call the exported
 * qb_cabs, as the exported functions do. A library built with elementary
 * routines of its own (QUELBIN_MATH_CORRECTLY_ROUNDED is 1 in
 * quelbin_config.h) does not export them: there the elementary functions but
 * SQRT, DSQRT and CSQRT, and the powers with a REAL, DOUBLE PRECISION or
 * COMPLEX exponent, have no inline form, and their calls stay calls of the
 * library. quelbin.hpp, the C++ header, is built on the same code, without
 * the macros (QUELBIN_INLINE_CODE tells whether the code is there); this part
 * of the header has a guard of its own, so that it may come after an earlier
 * inclusion without QUELBIN_INLINE.
 *
 * The inline code is compiled with the program's options, so it is offered
 * only where they keep IEEE arithmetic exact; elsewhere no macro is defined
 * and every call stays a call of the library (QUELBIN_INLINE_FORMS tells
 * which):
 *   - GNU C or Clang, C99 or later, or C++11 or later;
 *   - none of -ffast-math, -Ofast, -ffinite-math-only, -fno-signed-zeros,
 *     -freciprocal-math, -fassociative-math (GNU C announces each of them;
 *     Clang announces the first three only, so with Clang the others, and
 *     -fno-honor-nans, -fno-honor-infinities and -funsafe-math-optimizations,
 *     must not be given on their own: they change the results of ABS, SIGN,
 *     CABS and the COMPLEX functions, and no macro tells the header);
 *   - arithmetic in the precision of each type, __FLT_EVAL_METHOD__ == 0: not
 *     on 32-bit x86 with x87 arithmetic (-mfpmath=387, or no SSE2);
 *   - x86 (64-bit, or 32-bit with -msse2 -mfpmath=sse), AArch64, POWER,
 *     z/Architecture or RISC-V with a floating-point unit.
 * Within these the forms give the exported bits whatever else is given,
 * also where the compiler optimises a form together with the code around it
 * (the caller's sums, products and loops, vectorised or not):
 *   - -ffp-contract=fast (the GNU C default) and FMA (-march=native,
 *     -march=x86-64-v3, -mfma, AArch64, POWER, z/Architecture, RISC-V): a
 *     product that meets a sum of the rule's own passes through an empty asm
 *     statement, and a product that is the result (the last one of REAL and
 *     DOUBLE PRECISION ** INTEGER, DPROD's) is made as a fused multiply-add of
 *     a zero that leaves it as it is, so no compiler can fuse it with the
 *     caller's sum; a loop around such a form still vectorises;
 *   - where two NaNs meet in a commutative operation, the rule chooses the one
 *     passed on, not the operand order of the compiler;
 *   - without -fsignaling-nans: the steps that quiet a signalling NaN (the
 *     first product of a power, a conversion) are ones no compiler can drop;
 *     on 32-bit x86 a REAL or DOUBLE PRECISION result passes through an x87
 *     register, as the exported function's result does, and comes back quiet;
 *   - a directed rounding mode: honoured where the program is compiled with
 *     -frounding-math, as a program that changes the mode must be anyway.
 * Where the caller's compiler alone decides, a NaN may come out with other
 * bits than the exported call gives, in these cases and no others:
 *   - an operand that is a signalling NaN the compiler knows as a constant (a
 *     __builtin_nans, or a constant propagated into the form; Fortran has no
 *     such constant): the compiler may fold the form to that NaN unquieted,
 *     where the exported call quiets it. Clang does so in REAL and DOUBLE
 *     PRECISION ** INTEGER (b ** 1, b ** 2) and DMOD, and under
 *     -frounding-math in DINT and DNINT; GNU C under -frounding-math in DBLE
 *     of a REAL or COMPLEX operand;
 *   - AMOD, DMOD and DPROD of constant operands whose operation is invalid
 *     (AMOD(0., 0.), DPROD(0., Inf)): Clang folds them to its positive NaN
 *     (7fc00000, 7ff8000000000000), where x86 makes its negative default NaN
 *     (ffc00000, fff8000000000000);
 *   - the caller's arithmetic on CONJG's imaginary part, a negation, which the
 *     compiler may merge with it (z - AIMAG(CONJG(x)) computed as
 *     z + AIMAG(x)): a NaN there comes out with its sign inverted;
 *   - on POWER, DBLE of a signalling REAL NaN (of a REAL or COMPLEX operand):
 *     a scalar conversion, as the exported call makes, keeps it signalling,
 *     and the vector conversion of a vectorised loop quiets it.
 * On POWER the last product of REAL and DOUBLE PRECISION ** INTEGER, DPROD's
 * and the products of AMOD and DMOD pass through an empty asm statement (GNU C
 * vectorises a fused multiply-add of REAL values into AltiVec's vmaddfp,
 * which gives a subnormal result as zero), and a loop of them is not
 * vectorised there.
 */
#if (defined(QUELBIN_INLINE) || defined(QUELBIN_HPP)) && !defined(QUELBIN_INLINE_CODE)   \
    && defined(__GNUC__)                                                                 \
    && ((defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)                       \
        || (defined(__cplusplus) && __cplusplus >= 201103L))                             \
    && !defined(__FAST_MATH__) && !(defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) \
    && !defined(__NO_SIGNED_ZEROS__) && !defined(__RECIPROCAL_MATH__)                    \
    && !defined(__ASSOCIATIVE_MATH__) && !(defined(__GCC_IEC_559) && __GCC_IEC_559 == 0) \
    && defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ == 0                          \
    && (defined(__x86_64__) || (defined(__i386__) && defined(__SSE2_MATH__))             \
        || defined(__aarch64__) || defined(__powerpc64__) || defined(__s390x__)          \
        || (defined(__riscv) && defined(__riscv_flen)))
#define QUELBIN_INLINE_CODE 1

#include "quelbin_rules.h"

#ifdef __cplusplus
extern "C" {
#endif

/* On 32-bit x86 the exported functions return REAL and DOUBLE PRECISION
   values in an x87 register, which quiets a signalling NaN; the inline
   results take the same way. */
#if defined(__i386__)
static inline float quelbin_inline_returned_float(float value)
{
    __asm__("" : "+t"(value));
    return value;
}
static inline double quelbin_inline_returned_double(double value)
{
    __asm__("" : "+t"(value));
    return value;
}
#else
#define quelbin_inline_returned_float(value) (value)
#define quelbin_inline_returned_double(value) (value)
#endif
#define quelbin_inline_returned_int(value) (value)
#define quelbin_inline_returned_complex_struct(value) (value)

/* The two forms of an entry point around its rule; a COMPLEX operand is
   handed to the rule by address. */
#define QUELBIN_INLINE_1(Result, name, Operand, rule)                                    \
    static inline Result quelbin_inline_##name(Operand arg)                              \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(arg));                              \
    }                                                                                    \
    static inline Result quelbin_inline_##name##_cbr(const Operand *arg)                 \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(*arg));                             \
    }
#define QUELBIN_INLINE_COMPLEX(Result, name, rule)                                       \
    static inline Result quelbin_inline_##name(complex_struct arg)                       \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(&arg));                             \
    }                                                                                    \
    static inline Result quelbin_inline_##name##_cbr(const complex_struct *arg)          \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(arg));                              \
    }
#define QUELBIN_INLINE_2(Result, name, Operand, rule)                                    \
    static inline Result quelbin_inline_##name(Operand arg1, Operand arg2)               \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(arg1, arg2));                       \
    }                                                                                    \
    static inline Result quelbin_inline_##name##_cbr(const Operand *arg1, const Operand *arg2) \
    {                                                                                    \
        return quelbin_inline_returned_##Result(rule(*arg1, *arg2));                     \
    }

QUELBIN_INLINE_1(int, qb_int_i, int, quelbin_rule_int_i)
QUELBIN_INLINE_1(int, qb_int_r, float, quelbin_rule_int_r)
QUELBIN_INLINE_1(int, qb_ifix, float, quelbin_rule_int_r)
QUELBIN_INLINE_1(int, qb_idint, double, quelbin_rule_int_d)
QUELBIN_INLINE_COMPLEX(int, qb_int_cx, quelbin_rule_int_cx)
QUELBIN_INLINE_1(float, qb_real_i, int, quelbin_rule_real_i)
QUELBIN_INLINE_1(float, qb_float, int, quelbin_rule_real_i)
QUELBIN_INLINE_1(float, qb_real_r, float, quelbin_rule_real_r)
QUELBIN_INLINE_1(float, qb_sngl, double, quelbin_rule_real_d)
QUELBIN_INLINE_COMPLEX(float, qb_real_cx, quelbin_rule_real_cx)
QUELBIN_INLINE_1(double, qb_dble_i, int, quelbin_rule_dble_i)
QUELBIN_INLINE_1(double, qb_dble_r, float, quelbin_rule_dble_r)
QUELBIN_INLINE_1(double, qb_dble_d, double, quelbin_rule_dble_d)
QUELBIN_INLINE_COMPLEX(double, qb_dble_cx, quelbin_rule_dble_cx)
QUELBIN_INLINE_1(complex_struct, qb_cmplx_i, int, quelbin_rule_cmplx_i)
QUELBIN_INLINE_2(complex_struct, qb_cmplx_i_i, int, quelbin_rule_cmplx_i_i)
QUELBIN_INLINE_1(complex_struct, qb_cmplx_r, float, quelbin_rule_cmplx_r)
QUELBIN_INLINE_2(complex_struct, qb_cmplx_r_r, float, quelbin_rule_cmplx_r_r)
QUELBIN_INLINE_1(complex_struct, qb_cmplx_d, double, quelbin_rule_cmplx_d)
QUELBIN_INLINE_2(complex_struct, qb_cmplx_d_d, double, quelbin_rule_cmplx_d_d)
QUELBIN_INLINE_COMPLEX(complex_struct, qb_cmplx_cx, quelbin_rule_cmplx_cx)
QUELBIN_INLINE_COMPLEX(complex_struct, qb_conjg, quelbin_rule_conjg)
QUELBIN_INLINE_COMPLEX(float, qb_aimag, quelbin_rule_aimag)
QUELBIN_INLINE_1(float, qb_aint, float, quelbin_rule_aint)
QUELBIN_INLINE_1(float, qb_anint, float, quelbin_rule_anint)
QUELBIN_INLINE_1(double, qb_dint, double, quelbin_rule_dint)
QUELBIN_INLINE_1(double, qb_dnint, double, quelbin_rule_dnint)
QUELBIN_INLINE_1(int, qb_nint, float, quelbin_rule_nint)
QUELBIN_INLINE_1(int, qb_idnint, double, quelbin_rule_idnint)
QUELBIN_INLINE_1(int, qb_iabs, int, quelbin_rule_iabs)
QUELBIN_INLINE_1(float, qb_abs, float, quelbin_rule_abs)
QUELBIN_INLINE_1(double, qb_dabs, double, quelbin_rule_dabs)
QUELBIN_INLINE_COMPLEX(float, qb_cabs, quelbin_rule_cabs)
QUELBIN_INLINE_2(int, qb_mod, int, quelbin_rule_mod)
QUELBIN_INLINE_2(float, qb_amod, float, quelbin_rule_amod)
QUELBIN_INLINE_2(double, qb_dmod, double, quelbin_rule_dmod)
QUELBIN_INLINE_2(int, qb_isign, int, quelbin_rule_isign)
QUELBIN_INLINE_2(int, qb_idim, int, quelbin_rule_idim)
QUELBIN_INLINE_2(float, qb_sign, float, quelbin_rule_sign)
QUELBIN_INLINE_2(float, qb_dim, float, quelbin_rule_dim)
QUELBIN_INLINE_2(double, qb_dsign, double, quelbin_rule_dsign)
QUELBIN_INLINE_2(double, qb_ddim, double, quelbin_rule_ddim)
QUELBIN_INLINE_2(double, qb_dprod, float, quelbin_rule_dprod)
QUELBIN_INLINE_2(int, qb_max0, int, quelbin_rule_max0)
QUELBIN_INLINE_2(int, qb_min0, int, quelbin_rule_min0)
QUELBIN_INLINE_2(float, qb_amax1, float, quelbin_rule_amax1)
QUELBIN_INLINE_2(float, qb_amin1, float, quelbin_rule_amin1)
QUELBIN_INLINE_2(double, qb_dmax1, double, quelbin_rule_dmax1)
QUELBIN_INLINE_2(double, qb_dmin1, double, quelbin_rule_dmin1)
QUELBIN_INLINE_2(float, qb_amax0, int, quelbin_rule_amax0)
QUELBIN_INLINE_2(float, qb_amin0, int, quelbin_rule_amin0)
QUELBIN_INLINE_2(int, qb_max1, float, quelbin_rule_max1)
QUELBIN_INLINE_2(int, qb_min1, float, quelbin_rule_min1)
QUELBIN_INLINE_1(float, qb_sqrt, float, quelbin_rule_sqrt)
QUELBIN_INLINE_1(double, qb_dsqrt, double, quelbin_rule_dsqrt)
/* Where the library computes the elementary functions with routines of its
   own (QUELBIN_MATH_CORRECTLY_ROUNDED), which it does not export, their
   forms and those of the powers built on pow are the exported calls. */
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
QUELBIN_INLINE_1(float, qb_exp, float, quelbin_rule_exp)
QUELBIN_INLINE_1(double, qb_dexp, double, quelbin_rule_dexp)
QUELBIN_INLINE_1(float, qb_alog, float, quelbin_rule_alog)
QUELBIN_INLINE_1(double, qb_dlog, double, quelbin_rule_dlog)
QUELBIN_INLINE_1(float, qb_alog10, float, quelbin_rule_alog10)
QUELBIN_INLINE_1(double, qb_dlog10, double, quelbin_rule_dlog10)
QUELBIN_INLINE_1(float, qb_sin, float, quelbin_rule_sin)
QUELBIN_INLINE_1(double, qb_dsin, double, quelbin_rule_dsin)
QUELBIN_INLINE_1(float, qb_cos, float, quelbin_rule_cos)
QUELBIN_INLINE_1(double, qb_dcos, double, quelbin_rule_dcos)
QUELBIN_INLINE_1(float, qb_tan, float, quelbin_rule_tan)
QUELBIN_INLINE_1(double, qb_dtan, double, quelbin_rule_dtan)
QUELBIN_INLINE_1(float, qb_asin, float, quelbin_rule_asin)
QUELBIN_INLINE_1(double, qb_dasin, double, quelbin_rule_dasin)
QUELBIN_INLINE_1(float, qb_acos, float, quelbin_rule_acos)
QUELBIN_INLINE_1(double, qb_dacos, double, quelbin_rule_dacos)
QUELBIN_INLINE_1(float, qb_atan, float, quelbin_rule_atan)
QUELBIN_INLINE_1(double, qb_datan, double, quelbin_rule_datan)
QUELBIN_INLINE_1(float, qb_sinh, float, quelbin_rule_sinh)
QUELBIN_INLINE_1(double, qb_dsinh, double, quelbin_rule_dsinh)
QUELBIN_INLINE_1(float, qb_cosh, float, quelbin_rule_cosh)
QUELBIN_INLINE_1(double, qb_dcosh, double, quelbin_rule_dcosh)
QUELBIN_INLINE_1(float, qb_tanh, float, quelbin_rule_tanh)
QUELBIN_INLINE_1(double, qb_dtanh, double, quelbin_rule_dtanh)
QUELBIN_INLINE_2(float, qb_atan2, float, quelbin_rule_atan2)
QUELBIN_INLINE_2(double, qb_datan2, double, quelbin_rule_datan2)
#endif
QUELBIN_INLINE_COMPLEX(complex_struct, qb_csqrt, quelbin_rule_csqrt)
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
QUELBIN_INLINE_COMPLEX(complex_struct, qb_cexp, quelbin_rule_cexp)
QUELBIN_INLINE_COMPLEX(complex_struct, qb_clog, quelbin_rule_clog)
QUELBIN_INLINE_COMPLEX(complex_struct, qb_csin, quelbin_rule_csin)
QUELBIN_INLINE_COMPLEX(complex_struct, qb_ccos, quelbin_rule_ccos)
#endif

#undef QUELBIN_INLINE_1
#undef QUELBIN_INLINE_COMPLEX
#undef QUELBIN_INLINE_2

/* ICHAR and CHAR: a length other than 1 goes to the exported entry point (the
   name in parentheses is not the macro), which reports it under its own name
   and stops the program; no byte is read or written here before the test. */
static inline int quelbin_inline_qb_ichar(const char *base, int length)
{
    if (__builtin_expect(length != 1, 0))
        return (qb_ichar)(base, length);
    return quelbin_rule_code(base);
}
static inline int quelbin_inline_qb_ichar_cbr(const char *base, int length)
{
    if (__builtin_expect(length != 1, 0))
        return (qb_ichar_cbr)(base, length);
    return quelbin_rule_code(base);
}
static inline void quelbin_inline_qb_char(char *result_base, int result_length, int integer_arg)
{
    if (__builtin_expect(result_length != 1, 0))
        (qb_char)(result_base, result_length, integer_arg);
    else
        *result_base = quelbin_rule_character(integer_arg);
}
static inline void quelbin_inline_qb_char_cbr(char *result_base, int result_length,
                                              const int *integer_arg)
{
    if (__builtin_expect(result_length != 1, 0))
        (qb_char_cbr)(result_base, result_length, integer_arg);
    else
        *result_base = quelbin_rule_character(*integer_arg);
}

static inline int quelbin_inline_qb_len(const char *base, int length)
{
    return quelbin_rule_len(base, length);
}
static inline int quelbin_inline_qb_len_cbr(const char *base, int length)
{
    return quelbin_rule_len(base, length);
}

/* The powers (by value only). */
#define QUELBIN_INLINE_POWER(Result, name, Base, Exponent)                               \
    static inline Result quelbin_inline_##name(Base arg1, Exponent arg2)                 \
    {                                                                                    \
        return quelbin_inline_returned_##Result(quelbin_rule_##name(arg1, arg2));        \
    }
QUELBIN_INLINE_POWER(int, power_i_i, int, int)
QUELBIN_INLINE_POWER(float, power_r_i, float, int)
QUELBIN_INLINE_POWER(double, power_d_i, double, int)
QUELBIN_INLINE_POWER(complex_struct, power_cx_i, complex_struct, int)
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
QUELBIN_INLINE_POWER(float, power_i_r, int, float)
QUELBIN_INLINE_POWER(float, power_r_r, float, float)
QUELBIN_INLINE_POWER(double, power_d_r, double, float)
QUELBIN_INLINE_POWER(complex_struct, power_cx_r, complex_struct, float)
QUELBIN_INLINE_POWER(double, power_i_d, int, double)
QUELBIN_INLINE_POWER(double, power_r_d, float, double)
QUELBIN_INLINE_POWER(double, power_d_d, double, double)
QUELBIN_INLINE_POWER(complex_struct, power_i_cx, int, complex_struct)
QUELBIN_INLINE_POWER(complex_struct, power_r_cx, float, complex_struct)
QUELBIN_INLINE_POWER(complex_struct, power_cx_cx, complex_struct, complex_struct)
#endif
#undef QUELBIN_INLINE_POWER

#ifdef __cplusplus
}
#endif

#endif /* QUELBIN_INLINE_CODE */

/* The entry points' names as function-like macros: a call expands in line,
   the name alone remains the exported function. */
#if defined(QUELBIN_INLINE) && defined(QUELBIN_INLINE_CODE) && !defined(QUELBIN_INLINE_FORMS)
#define QUELBIN_INLINE_FORMS 1
#define qb_int_i(...) quelbin_inline_qb_int_i(__VA_ARGS__)
#define qb_int_i_cbr(...) quelbin_inline_qb_int_i_cbr(__VA_ARGS__)
#define qb_int_r(...) quelbin_inline_qb_int_r(__VA_ARGS__)
#define qb_int_r_cbr(...) quelbin_inline_qb_int_r_cbr(__VA_ARGS__)
#define qb_ifix(...) quelbin_inline_qb_ifix(__VA_ARGS__)
#define qb_ifix_cbr(...) quelbin_inline_qb_ifix_cbr(__VA_ARGS__)
#define qb_idint(...) quelbin_inline_qb_idint(__VA_ARGS__)
#define qb_idint_cbr(...) quelbin_inline_qb_idint_cbr(__VA_ARGS__)
#define qb_int_cx(...) quelbin_inline_qb_int_cx(__VA_ARGS__)
#define qb_int_cx_cbr(...) quelbin_inline_qb_int_cx_cbr(__VA_ARGS__)
#define qb_real_i(...) quelbin_inline_qb_real_i(__VA_ARGS__)
#define qb_real_i_cbr(...) quelbin_inline_qb_real_i_cbr(__VA_ARGS__)
#define qb_float(...) quelbin_inline_qb_float(__VA_ARGS__)
#define qb_float_cbr(...) quelbin_inline_qb_float_cbr(__VA_ARGS__)
#define qb_real_r(...) quelbin_inline_qb_real_r(__VA_ARGS__)
#define qb_real_r_cbr(...) quelbin_inline_qb_real_r_cbr(__VA_ARGS__)
#define qb_sngl(...) quelbin_inline_qb_sngl(__VA_ARGS__)
#define qb_sngl_cbr(...) quelbin_inline_qb_sngl_cbr(__VA_ARGS__)
#define qb_real_cx(...) quelbin_inline_qb_real_cx(__VA_ARGS__)
#define qb_real_cx_cbr(...) quelbin_inline_qb_real_cx_cbr(__VA_ARGS__)
#define qb_dble_i(...) quelbin_inline_qb_dble_i(__VA_ARGS__)
#define qb_dble_i_cbr(...) quelbin_inline_qb_dble_i_cbr(__VA_ARGS__)
#define qb_dble_r(...) quelbin_inline_qb_dble_r(__VA_ARGS__)
#define qb_dble_r_cbr(...) quelbin_inline_qb_dble_r_cbr(__VA_ARGS__)
#define qb_dble_d(...) quelbin_inline_qb_dble_d(__VA_ARGS__)
#define qb_dble_d_cbr(...) quelbin_inline_qb_dble_d_cbr(__VA_ARGS__)
#define qb_dble_cx(...) quelbin_inline_qb_dble_cx(__VA_ARGS__)
#define qb_dble_cx_cbr(...) quelbin_inline_qb_dble_cx_cbr(__VA_ARGS__)
#define qb_cmplx_i(...) quelbin_inline_qb_cmplx_i(__VA_ARGS__)
#define qb_cmplx_i_cbr(...) quelbin_inline_qb_cmplx_i_cbr(__VA_ARGS__)
#define qb_cmplx_i_i(...) quelbin_inline_qb_cmplx_i_i(__VA_ARGS__)
#define qb_cmplx_i_i_cbr(...) quelbin_inline_qb_cmplx_i_i_cbr(__VA_ARGS__)
#define qb_cmplx_r(...) quelbin_inline_qb_cmplx_r(__VA_ARGS__)
#define qb_cmplx_r_cbr(...) quelbin_inline_qb_cmplx_r_cbr(__VA_ARGS__)
#define qb_cmplx_r_r(...) quelbin_inline_qb_cmplx_r_r(__VA_ARGS__)
#define qb_cmplx_r_r_cbr(...) quelbin_inline_qb_cmplx_r_r_cbr(__VA_ARGS__)
#define qb_cmplx_d(...) quelbin_inline_qb_cmplx_d(__VA_ARGS__)
#define qb_cmplx_d_cbr(...) quelbin_inline_qb_cmplx_d_cbr(__VA_ARGS__)
#define qb_cmplx_d_d(...) quelbin_inline_qb_cmplx_d_d(__VA_ARGS__)
#define qb_cmplx_d_d_cbr(...) quelbin_inline_qb_cmplx_d_d_cbr(__VA_ARGS__)
#define qb_cmplx_cx(...) quelbin_inline_qb_cmplx_cx(__VA_ARGS__)
#define qb_cmplx_cx_cbr(...) quelbin_inline_qb_cmplx_cx_cbr(__VA_ARGS__)
#define qb_conjg(...) quelbin_inline_qb_conjg(__VA_ARGS__)
#define qb_conjg_cbr(...) quelbin_inline_qb_conjg_cbr(__VA_ARGS__)
#define qb_aimag(...) quelbin_inline_qb_aimag(__VA_ARGS__)
#define qb_aimag_cbr(...) quelbin_inline_qb_aimag_cbr(__VA_ARGS__)
#define qb_aint(...) quelbin_inline_qb_aint(__VA_ARGS__)
#define qb_aint_cbr(...) quelbin_inline_qb_aint_cbr(__VA_ARGS__)
#define qb_anint(...) quelbin_inline_qb_anint(__VA_ARGS__)
#define qb_anint_cbr(...) quelbin_inline_qb_anint_cbr(__VA_ARGS__)
#define qb_dint(...) quelbin_inline_qb_dint(__VA_ARGS__)
#define qb_dint_cbr(...) quelbin_inline_qb_dint_cbr(__VA_ARGS__)
#define qb_dnint(...) quelbin_inline_qb_dnint(__VA_ARGS__)
#define qb_dnint_cbr(...) quelbin_inline_qb_dnint_cbr(__VA_ARGS__)
#define qb_nint(...) quelbin_inline_qb_nint(__VA_ARGS__)
#define qb_nint_cbr(...) quelbin_inline_qb_nint_cbr(__VA_ARGS__)
#define qb_idnint(...) quelbin_inline_qb_idnint(__VA_ARGS__)
#define qb_idnint_cbr(...) quelbin_inline_qb_idnint_cbr(__VA_ARGS__)
#define qb_iabs(...) quelbin_inline_qb_iabs(__VA_ARGS__)
#define qb_iabs_cbr(...) quelbin_inline_qb_iabs_cbr(__VA_ARGS__)
#define qb_abs(...) quelbin_inline_qb_abs(__VA_ARGS__)
#define qb_abs_cbr(...) quelbin_inline_qb_abs_cbr(__VA_ARGS__)
#define qb_dabs(...) quelbin_inline_qb_dabs(__VA_ARGS__)
#define qb_dabs_cbr(...) quelbin_inline_qb_dabs_cbr(__VA_ARGS__)
#define qb_cabs(...) quelbin_inline_qb_cabs(__VA_ARGS__)
#define qb_cabs_cbr(...) quelbin_inline_qb_cabs_cbr(__VA_ARGS__)
#define qb_mod(...) quelbin_inline_qb_mod(__VA_ARGS__)
#define qb_mod_cbr(...) quelbin_inline_qb_mod_cbr(__VA_ARGS__)
#define qb_amod(...) quelbin_inline_qb_amod(__VA_ARGS__)
#define qb_amod_cbr(...) quelbin_inline_qb_amod_cbr(__VA_ARGS__)
#define qb_dmod(...) quelbin_inline_qb_dmod(__VA_ARGS__)
#define qb_dmod_cbr(...) quelbin_inline_qb_dmod_cbr(__VA_ARGS__)
#define qb_isign(...) quelbin_inline_qb_isign(__VA_ARGS__)
#define qb_isign_cbr(...) quelbin_inline_qb_isign_cbr(__VA_ARGS__)
#define qb_idim(...) quelbin_inline_qb_idim(__VA_ARGS__)
#define qb_idim_cbr(...) quelbin_inline_qb_idim_cbr(__VA_ARGS__)
#define qb_sign(...) quelbin_inline_qb_sign(__VA_ARGS__)
#define qb_sign_cbr(...) quelbin_inline_qb_sign_cbr(__VA_ARGS__)
#define qb_dim(...) quelbin_inline_qb_dim(__VA_ARGS__)
#define qb_dim_cbr(...) quelbin_inline_qb_dim_cbr(__VA_ARGS__)
#define qb_dsign(...) quelbin_inline_qb_dsign(__VA_ARGS__)
#define qb_dsign_cbr(...) quelbin_inline_qb_dsign_cbr(__VA_ARGS__)
#define qb_ddim(...) quelbin_inline_qb_ddim(__VA_ARGS__)
#define qb_ddim_cbr(...) quelbin_inline_qb_ddim_cbr(__VA_ARGS__)
#define qb_dprod(...) quelbin_inline_qb_dprod(__VA_ARGS__)
#define qb_dprod_cbr(...) quelbin_inline_qb_dprod_cbr(__VA_ARGS__)
#define qb_max0(...) quelbin_inline_qb_max0(__VA_ARGS__)
#define qb_max0_cbr(...) quelbin_inline_qb_max0_cbr(__VA_ARGS__)
#define qb_min0(...) quelbin_inline_qb_min0(__VA_ARGS__)
#define qb_min0_cbr(...) quelbin_inline_qb_min0_cbr(__VA_ARGS__)
#define qb_amax1(...) quelbin_inline_qb_amax1(__VA_ARGS__)
#define qb_amax1_cbr(...) quelbin_inline_qb_amax1_cbr(__VA_ARGS__)
#define qb_amin1(...) quelbin_inline_qb_amin1(__VA_ARGS__)
#define qb_amin1_cbr(...) quelbin_inline_qb_amin1_cbr(__VA_ARGS__)
#define qb_dmax1(...) quelbin_inline_qb_dmax1(__VA_ARGS__)
#define qb_dmax1_cbr(...) quelbin_inline_qb_dmax1_cbr(__VA_ARGS__)
#define qb_dmin1(...) quelbin_inline_qb_dmin1(__VA_ARGS__)
#define qb_dmin1_cbr(...) quelbin_inline_qb_dmin1_cbr(__VA_ARGS__)
#define qb_amax0(...) quelbin_inline_qb_amax0(__VA_ARGS__)
#define qb_amax0_cbr(...) quelbin_inline_qb_amax0_cbr(__VA_ARGS__)
#define qb_amin0(...) quelbin_inline_qb_amin0(__VA_ARGS__)
#define qb_amin0_cbr(...) quelbin_inline_qb_amin0_cbr(__VA_ARGS__)
#define qb_max1(...) quelbin_inline_qb_max1(__VA_ARGS__)
#define qb_max1_cbr(...) quelbin_inline_qb_max1_cbr(__VA_ARGS__)
#define qb_min1(...) quelbin_inline_qb_min1(__VA_ARGS__)
#define qb_min1_cbr(...) quelbin_inline_qb_min1_cbr(__VA_ARGS__)
#define qb_ichar(...) quelbin_inline_qb_ichar(__VA_ARGS__)
#define qb_ichar_cbr(...) quelbin_inline_qb_ichar_cbr(__VA_ARGS__)
#define qb_char(...) quelbin_inline_qb_char(__VA_ARGS__)
#define qb_char_cbr(...) quelbin_inline_qb_char_cbr(__VA_ARGS__)
#define qb_len(...) quelbin_inline_qb_len(__VA_ARGS__)
#define qb_len_cbr(...) quelbin_inline_qb_len_cbr(__VA_ARGS__)
#define qb_power_i_i(...) quelbin_inline_power_i_i(__VA_ARGS__)
#define qb_power_r_i(...) quelbin_inline_power_r_i(__VA_ARGS__)
#define qb_power_d_i(...) quelbin_inline_power_d_i(__VA_ARGS__)
#define qb_power_cx_i(...) quelbin_inline_power_cx_i(__VA_ARGS__)
#define qb_sqrt(...) quelbin_inline_qb_sqrt(__VA_ARGS__)
#define qb_sqrt_cbr(...) quelbin_inline_qb_sqrt_cbr(__VA_ARGS__)
#define qb_dsqrt(...) quelbin_inline_qb_dsqrt(__VA_ARGS__)
#define qb_dsqrt_cbr(...) quelbin_inline_qb_dsqrt_cbr(__VA_ARGS__)
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
#define qb_exp(...) quelbin_inline_qb_exp(__VA_ARGS__)
#define qb_exp_cbr(...) quelbin_inline_qb_exp_cbr(__VA_ARGS__)
#define qb_dexp(...) quelbin_inline_qb_dexp(__VA_ARGS__)
#define qb_dexp_cbr(...) quelbin_inline_qb_dexp_cbr(__VA_ARGS__)
#define qb_alog(...) quelbin_inline_qb_alog(__VA_ARGS__)
#define qb_alog_cbr(...) quelbin_inline_qb_alog_cbr(__VA_ARGS__)
#define qb_dlog(...) quelbin_inline_qb_dlog(__VA_ARGS__)
#define qb_dlog_cbr(...) quelbin_inline_qb_dlog_cbr(__VA_ARGS__)
#define qb_alog10(...) quelbin_inline_qb_alog10(__VA_ARGS__)
#define qb_alog10_cbr(...) quelbin_inline_qb_alog10_cbr(__VA_ARGS__)
#define qb_dlog10(...) quelbin_inline_qb_dlog10(__VA_ARGS__)
#define qb_dlog10_cbr(...) quelbin_inline_qb_dlog10_cbr(__VA_ARGS__)
#define qb_sin(...) quelbin_inline_qb_sin(__VA_ARGS__)
#define qb_sin_cbr(...) quelbin_inline_qb_sin_cbr(__VA_ARGS__)
#define qb_dsin(...) quelbin_inline_qb_dsin(__VA_ARGS__)
#define qb_dsin_cbr(...) quelbin_inline_qb_dsin_cbr(__VA_ARGS__)
#define qb_cos(...) quelbin_inline_qb_cos(__VA_ARGS__)
#define qb_cos_cbr(...) quelbin_inline_qb_cos_cbr(__VA_ARGS__)
#define qb_dcos(...) quelbin_inline_qb_dcos(__VA_ARGS__)
#define qb_dcos_cbr(...) quelbin_inline_qb_dcos_cbr(__VA_ARGS__)
#define qb_tan(...) quelbin_inline_qb_tan(__VA_ARGS__)
#define qb_tan_cbr(...) quelbin_inline_qb_tan_cbr(__VA_ARGS__)
#define qb_dtan(...) quelbin_inline_qb_dtan(__VA_ARGS__)
#define qb_dtan_cbr(...) quelbin_inline_qb_dtan_cbr(__VA_ARGS__)
#define qb_asin(...) quelbin_inline_qb_asin(__VA_ARGS__)
#define qb_asin_cbr(...) quelbin_inline_qb_asin_cbr(__VA_ARGS__)
#define qb_dasin(...) quelbin_inline_qb_dasin(__VA_ARGS__)
#define qb_dasin_cbr(...) quelbin_inline_qb_dasin_cbr(__VA_ARGS__)
#define qb_acos(...) quelbin_inline_qb_acos(__VA_ARGS__)
#define qb_acos_cbr(...) quelbin_inline_qb_acos_cbr(__VA_ARGS__)
#define qb_dacos(...) quelbin_inline_qb_dacos(__VA_ARGS__)
#define qb_dacos_cbr(...) quelbin_inline_qb_dacos_cbr(__VA_ARGS__)
#define qb_atan(...) quelbin_inline_qb_atan(__VA_ARGS__)
#define qb_atan_cbr(...) quelbin_inline_qb_atan_cbr(__VA_ARGS__)
#define qb_datan(...) quelbin_inline_qb_datan(__VA_ARGS__)
#define qb_datan_cbr(...) quelbin_inline_qb_datan_cbr(__VA_ARGS__)
#define qb_sinh(...) quelbin_inline_qb_sinh(__VA_ARGS__)
#define qb_sinh_cbr(...) quelbin_inline_qb_sinh_cbr(__VA_ARGS__)
#define qb_dsinh(...) quelbin_inline_qb_dsinh(__VA_ARGS__)
#define qb_dsinh_cbr(...) quelbin_inline_qb_dsinh_cbr(__VA_ARGS__)
#define qb_cosh(...) quelbin_inline_qb_cosh(__VA_ARGS__)
#define qb_cosh_cbr(...) quelbin_inline_qb_cosh_cbr(__VA_ARGS__)
#define qb_dcosh(...) quelbin_inline_qb_dcosh(__VA_ARGS__)
#define qb_dcosh_cbr(...) quelbin_inline_qb_dcosh_cbr(__VA_ARGS__)
#define qb_tanh(...) quelbin_inline_qb_tanh(__VA_ARGS__)
#define qb_tanh_cbr(...) quelbin_inline_qb_tanh_cbr(__VA_ARGS__)
#define qb_dtanh(...) quelbin_inline_qb_dtanh(__VA_ARGS__)
#define qb_dtanh_cbr(...) quelbin_inline_qb_dtanh_cbr(__VA_ARGS__)
#define qb_atan2(...) quelbin_inline_qb_atan2(__VA_ARGS__)
#define qb_atan2_cbr(...) quelbin_inline_qb_atan2_cbr(__VA_ARGS__)
#define qb_datan2(...) quelbin_inline_qb_datan2(__VA_ARGS__)
#define qb_datan2_cbr(...) quelbin_inline_qb_datan2_cbr(__VA_ARGS__)
#endif
#define qb_csqrt(...) quelbin_inline_qb_csqrt(__VA_ARGS__)
#define qb_csqrt_cbr(...) quelbin_inline_qb_csqrt_cbr(__VA_ARGS__)
#if !QUELBIN_MATH_CORRECTLY_ROUNDED
#define qb_cexp(...) quelbin_inline_qb_cexp(__VA_ARGS__)
#define qb_cexp_cbr(...) quelbin_inline_qb_cexp_cbr(__VA_ARGS__)
#define qb_clog(...) quelbin_inline_qb_clog(__VA_ARGS__)
#define qb_clog_cbr(...) quelbin_inline_qb_clog_cbr(__VA_ARGS__)
#define qb_csin(...) quelbin_inline_qb_csin(__VA_ARGS__)
#define qb_csin_cbr(...) quelbin_inline_qb_csin_cbr(__VA_ARGS__)
#define qb_ccos(...) quelbin_inline_qb_ccos(__VA_ARGS__)
#define qb_ccos_cbr(...) quelbin_inline_qb_ccos_cbr(__VA_ARGS__)
#define qb_power_r_r(...) quelbin_inline_power_r_r(__VA_ARGS__)
#define qb_power_d_r(...) quelbin_inline_power_d_r(__VA_ARGS__)
#define qb_power_r_d(...) quelbin_inline_power_r_d(__VA_ARGS__)
#define qb_power_d_d(...) quelbin_inline_power_d_d(__VA_ARGS__)
#define qb_power_i_r(...) quelbin_inline_power_i_r(__VA_ARGS__)
#define qb_power_i_d(...) quelbin_inline_power_i_d(__VA_ARGS__)
#define qb_power_cx_r(...) quelbin_inline_power_cx_r(__VA_ARGS__)
#define qb_power_i_cx(...) quelbin_inline_power_i_cx(__VA_ARGS__)
#define qb_power_r_cx(...) quelbin_inline_power_r_cx(__VA_ARGS__)
#define qb_power_cx_cx(...) quelbin_inline_power_cx_cx(__VA_ARGS__)
#endif

#endif /* QUELBIN_INLINE_FORMS */
