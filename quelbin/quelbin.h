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
