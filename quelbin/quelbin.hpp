/* SPDX-License-Identifier: MIT */
/*
 * quelbin.hpp: the intrinsic functions of Fortran 77 for C++20.
 *
 * Every entry point qb_NAME of quelbin.h is quelbin::NAME here, with C++
 * types: INTEGER is std::int32_t, REAL float, DOUBLE PRECISION double,
 * COMPLEX std::complex<float> (laid out as complex_struct), a character
 * operand std::string_view, CHAR's result a char and a lexical comparison's
 * a bool. A name that is a C++ keyword takes a trailing underscore:
 * quelbin::float_ (FLOAT), quelbin::char_ (CHAR), and the generic quelbin::int_
 * (INT). The by-reference forms have no twins: C++ passes what it likes.
 *
 * The generic names of Fortran 77 are overloads that choose the specific
 * function by the operands' types, as a Fortran compiler does: quelbin::mod
 * of two floats is AMOD, quelbin::abs of a std::complex<float> is CABS (a
 * float), quelbin::max takes two or more operands of one type,
 * quelbin::power(base, exponent) is ** for its fourteen pairings. Operands
 * that Fortran 77 does not allow together (a float with a double, a COMPLEX
 * operand of MAX, an INTEGER one of SQRT, a DOUBLE PRECISION base with a
 * COMPLEX exponent) do not compile, and the diagnostic says why.
 *
 * Every function whose rule is arithmetic, floor, ceil or a square root (all
 * but the transcendental functions and the powers built on them) is
 * constexpr: in a constant expression it gives the bits that the exported
 * entry point gives at run time in the default rounding mode, computed by the
 * very rules the library is built from (quelbin_rules.h). A case whose
 * operand or result is a NaN is not a constant (a NaN that a rule computes
 * has the processor's bits, and a signalling one comes back quiet or not
 * depending on how it is returned); a quiet NaN that a rule only passes on
 * (ABS, SIGN, MAX, MIN, AIMAG, CONJG, the copies) is. A compiler may refuse a
 * case whose result overflows to an infinity (GCC does, unless
 * -fno-trapping-math); under -ffinite-math-only (and -ffast-math) every case
 * with a NaN or an infinity is refused. Nothing else is refused, and nothing
 * is folded to other bits. ICHAR of a string whose length is not 1 does not
 * compile.
 *
 * At run time each function gives the exported entry point's bits in every
 * rounding mode: through the inline code of quelbin.h where the program's
 * options allow it (see there; QUELBIN_INLINE_CODE tells), else by calling
 * the exported function (with x87 arithmetic, where the compiler may copy a
 * signalling NaN operand through the processor's registers on its way there,
 * quieting it). The elementary functions but the square roots, and the powers
 * built on pow, always call the exported function where the library computes
 * them with routines of its own (quelbin_config.h). A program that changes
 * the rounding mode is compiled with -frounding-math, as for the inline
 * forms. An initialiser that C++ evaluates as a constant (constexpr,
 * constinit, one of a variable of static storage, a const integral one)
 * takes the default mode's bits.
 */
#ifndef QUELBIN_HPP
#define QUELBIN_HPP

#if !defined(__cplusplus) || __cplusplus < 202002L
#error "quelbin.hpp needs C++20 (-std=c++20)"
#endif
#if !defined(__GNUC__)
#error "quelbin.hpp needs GNU C++ or Clang"
#endif

#include <bit>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "quelbin.h"
#include "quelbin_rules.h"

static_assert(sizeof(std::int32_t) == sizeof(int), "INTEGER is the C int of quelbin.h");
static_assert(sizeof(std::complex<float>) == sizeof(complex_struct)
                  && std::is_trivially_copyable_v<std::complex<float>>,
              "COMPLEX is laid out as complex_struct");

/* At run time: the inline code of quelbin.h where it is there, else the
   exported function (the name in parentheses is never a macro). */
#ifdef QUELBIN_INLINE_CODE
#define QUELBIN_HPP_RUN_TIME(entry) ::quelbin_inline_##entry
#define QUELBIN_HPP_RUN_TIME_POWER(name) ::quelbin_inline_##name
#else
#define QUELBIN_HPP_RUN_TIME(entry) (::entry)
#define QUELBIN_HPP_RUN_TIME_POWER(name) (::qb_##name)
#endif
/* The elementary functions but the square roots, and the powers built on
   pow: the exported function where the library computes them with routines
   of its own, which it does not export (quelbin_config.h). */
#if defined(QUELBIN_INLINE_CODE) && !QUELBIN_MATH_CORRECTLY_ROUNDED
#define QUELBIN_HPP_ELEMENTARY(entry) ::quelbin_inline_##entry
#define QUELBIN_HPP_ELEMENTARY_POWER(name) ::quelbin_inline_##name
#else
#define QUELBIN_HPP_ELEMENTARY(entry) (::entry)
#define QUELBIN_HPP_ELEMENTARY_POWER(name) (::qb_##name)
#endif

namespace quelbin {

namespace detail {

/* What a constant expression refuses: each a function that is not constexpr,
   so that reaching it ends the constant evaluation, and the compiler's
   diagnostic names it. */
inline void nan_has_no_constant_bits() {}
inline void ichar_needs_a_string_of_length_1() {}
inline void string_longer_than_an_integer_length() {}

template <class... T>
inline constexpr bool refused = false;

constexpr bool is_nan(float x)
{
    return (std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu) > 0x7F800000u;
}
constexpr bool is_nan(double x)
{
    return (std::bit_cast<std::uint64_t>(x) & 0x7FFFFFFFFFFFFFFFu) > 0x7FF0000000000000u;
}
constexpr bool is_signalling(float x)
{
    return is_nan(x) && (std::bit_cast<std::uint32_t>(x) & 0x00400000u) == 0;
}
constexpr bool is_signalling(double x)
{
    return is_nan(x) && (std::bit_cast<std::uint64_t>(x) & 0x0008000000000000u) == 0;
}
constexpr bool is_nan_or_infinite(float x)
{
    return (std::bit_cast<std::uint32_t>(x) & 0x7F800000u) == 0x7F800000u;
}
constexpr bool is_nan_or_infinite(double x)
{
    return (std::bit_cast<std::uint64_t>(x) & 0x7FF0000000000000u) == 0x7FF0000000000000u;
}

/* Compiled on the assumption that no value is a NaN or an infinity
   (-ffinite-math-only, -ffast-math), a compiler folds the rules' comparisons
   with one as it likes, in a constant expression too: there every NaN and
   infinity, operand or result, is refused. */
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
inline constexpr bool finite_math_only = true;
#else
inline constexpr bool finite_math_only = false;
#endif

/* An operand in a constant expression: a signalling NaN is refused. (No bit
   cast of a std::complex<float> there: Clang cannot evaluate one.) */
template <class T>
constexpr T operand(T x)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (is_signalling(x) || (finite_math_only && is_nan_or_infinite(x)))
            nan_has_no_constant_bits();
    }
    return x;
}
constexpr complex_struct operand(std::complex<float> z)
{
    return complex_struct{operand(z.real()), operand(z.imag())};
}

/* The result of a rule in a constant expression, in its C++ type: a NaN that
   the rule computes is refused (computed), one it passes on (passed) is not. */
template <class T>
constexpr T passed(T x)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (finite_math_only && is_nan_or_infinite(x))
            nan_has_no_constant_bits();
    }
    return x;
}
constexpr std::complex<float> passed(complex_struct z) { return {passed(z._r), passed(z._i)}; }
template <class T>
constexpr auto computed(T x)
{
    if constexpr (std::is_same_v<T, complex_struct>) {
        computed(x._r);
        computed(x._i);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (is_nan(x))
            nan_has_no_constant_bits();
    }
    return passed(x);
}

/* C++ and C types at run time: a COMPLEX value is copied as it lies in
   memory, with no REAL of it passing through a register that could change a
   signalling NaN. */
constexpr std::int32_t c(std::int32_t x) { return x; }
constexpr float c(float x) { return x; }
constexpr double c(double x) { return x; }
inline complex_struct c(std::complex<float> z) { return std::bit_cast<complex_struct>(z); }
constexpr std::int32_t cxx(int x) { return x; }
constexpr float cxx(float x) { return x; }
constexpr double cxx(double x) { return x; }
inline std::complex<float> cxx(complex_struct z) { return std::bit_cast<std::complex<float>>(z); }

/* A rule that takes its COMPLEX operand by address. */
template <auto rule>
constexpr auto by_address(complex_struct arg)
{
    return rule(&arg);
}

/* The length of a character operand as an INTEGER. A string of more than
   2^31 - 1 characters has none: it is no constant, and at run time the
   program stops with a diagnostic, as for ICHAR's length. */
[[noreturn]] inline void length_failed(const char *name)
{
    std::fprintf(stderr, "quelbin::%s: precondition failed: length <= 2147483647\n", name);
    std::abort();
}
constexpr int length(std::string_view text, const char *name)
{
    if (text.size() > 0x7FFFFFFFu) {
        if (std::is_constant_evaluated())
            string_longer_than_an_integer_length();
        else
            length_failed(name);
    }
    return static_cast<int>(text.size());
}

} // namespace detail

/* ---- The entry points ----------------------------------------------------
   QUELBIN_HPP_1 and QUELBIN_HPP_2 define a constexpr function of one or two
   operands: the rule in a constant expression, its result taken as passed on
   or computed; at run time the inline code or the entry point.
   Every function of the namespace below is static, each program file's own:
   its code is compiled with that file's options (-frounding-math, the
   processor's fused multiply-add, -ffast-math), so that one file's copy,
   which the linker would keep for all of them were it an inline function
   of the program, may be wrong in another (DPROD(0., 1.) compiled without
   -frounding-math adds a -0 that makes it -0 where the rounding is
   downward). */
#define QUELBIN_HPP_1(taken, Result, name, entry, Operand, rule)                         \
    static constexpr Result name(Operand arg)                                            \
    {                                                                                    \
        if (std::is_constant_evaluated())                                                \
            return detail::taken(rule(detail::operand(arg)));                            \
        return detail::cxx(QUELBIN_HPP_RUN_TIME(entry)(detail::c(arg)));                 \
    }
#define QUELBIN_HPP_2(taken, Result, name, Operand1, Operand2, rule, run_time)            \
    static constexpr Result name(Operand1 arg1, Operand2 arg2)                           \
    {                                                                                    \
        if (std::is_constant_evaluated())                                                \
            return detail::taken(rule(detail::operand(arg1), detail::operand(arg2)));    \
        return detail::cxx(run_time(detail::c(arg1), detail::c(arg2)));                  \
    }
#define QUELBIN_HPP_BINARY(taken, Result, name, Operand, rule)                           \
    QUELBIN_HPP_2(taken, Result, name, Operand, Operand, rule, QUELBIN_HPP_RUN_TIME(qb_##name))
/* The functions that are no constants: the elementary routines do their work. */
#define QUELBIN_HPP_CALL_1(Result, name, Operand)                                        \
    static inline Result name(Operand arg)                                               \
    {                                                                                    \
        return detail::cxx(QUELBIN_HPP_ELEMENTARY(qb_##name)(detail::c(arg)));           \
    }
#define QUELBIN_HPP_CALL_2(Result, name, Operand1, Operand2, run_time)                    \
    static inline Result name(Operand1 arg1, Operand2 arg2)                              \
    {                                                                                    \
        return detail::cxx(run_time(detail::c(arg1), detail::c(arg2)));                  \
    }

using complex = std::complex<float>;

/* Numeric type conversions */
QUELBIN_HPP_1(passed, std::int32_t, int_i, qb_int_i, std::int32_t, quelbin_rule_int_i)
QUELBIN_HPP_1(passed, std::int32_t, int_r, qb_int_r, float, quelbin_rule_int_r)
QUELBIN_HPP_1(passed, std::int32_t, ifix, qb_ifix, float, quelbin_rule_int_r)
QUELBIN_HPP_1(passed, std::int32_t, idint, qb_idint, double, quelbin_rule_int_d)
QUELBIN_HPP_1(passed, std::int32_t, int_cx, qb_int_cx, complex,
              detail::by_address<quelbin_rule_int_cx>)
QUELBIN_HPP_1(passed, float, real_i, qb_real_i, std::int32_t, quelbin_rule_real_i)
QUELBIN_HPP_1(passed, float, float_, qb_float, std::int32_t, quelbin_rule_real_i)
QUELBIN_HPP_1(passed, float, real_r, qb_real_r, float, quelbin_rule_real_r)
QUELBIN_HPP_1(computed, float, sngl, qb_sngl, double, quelbin_rule_real_d)
QUELBIN_HPP_1(passed, float, real_cx, qb_real_cx, complex,
              detail::by_address<quelbin_rule_real_cx>)
QUELBIN_HPP_1(passed, double, dble_i, qb_dble_i, std::int32_t, quelbin_rule_dble_i)
QUELBIN_HPP_1(computed, double, dble_r, qb_dble_r, float, quelbin_rule_dble_r)
QUELBIN_HPP_1(passed, double, dble_d, qb_dble_d, double, quelbin_rule_dble_d)
QUELBIN_HPP_1(computed, double, dble_cx, qb_dble_cx, complex,
              detail::by_address<quelbin_rule_dble_cx>)

/* Complex values */
QUELBIN_HPP_1(passed, complex, cmplx_i, qb_cmplx_i, std::int32_t, quelbin_rule_cmplx_i)
QUELBIN_HPP_BINARY(passed, complex, cmplx_i_i, std::int32_t, quelbin_rule_cmplx_i_i)
QUELBIN_HPP_1(passed, complex, cmplx_r, qb_cmplx_r, float, quelbin_rule_cmplx_r)
QUELBIN_HPP_BINARY(passed, complex, cmplx_r_r, float, quelbin_rule_cmplx_r_r)
QUELBIN_HPP_1(computed, complex, cmplx_d, qb_cmplx_d, double, quelbin_rule_cmplx_d)
QUELBIN_HPP_BINARY(computed, complex, cmplx_d_d, double, quelbin_rule_cmplx_d_d)
QUELBIN_HPP_1(passed, complex, cmplx_cx, qb_cmplx_cx, complex,
              detail::by_address<quelbin_rule_cmplx_cx>)
QUELBIN_HPP_1(passed, complex, conjg, qb_conjg, complex, detail::by_address<quelbin_rule_conjg>)
QUELBIN_HPP_1(passed, float, aimag, qb_aimag, complex, detail::by_address<quelbin_rule_aimag>)

/* Character codes. ICHAR of a string whose length is not 1 is no constant; at
   run time the entry point reports it and stops the program. */
static constexpr std::int32_t ichar(std::string_view text)
{
    if (std::is_constant_evaluated()) {
        if (text.size() != 1)
            detail::ichar_needs_a_string_of_length_1();
        return quelbin_rule_code(text.data());
    }
    const int length = text.size() <= 0x7FFFFFFFu ? static_cast<int>(text.size()) : 0x7FFFFFFF;
    return QUELBIN_HPP_RUN_TIME(qb_ichar)(text.data(), length);
}

static constexpr char char_(std::int32_t code)
{
    if (std::is_constant_evaluated())
        return quelbin_rule_character(code);
    char result;
    QUELBIN_HPP_RUN_TIME(qb_char)(&result, 1, code);
    return result;
}

/* Truncation and rounding */
QUELBIN_HPP_1(computed, float, aint, qb_aint, float, quelbin_rule_aint)
QUELBIN_HPP_1(computed, float, anint, qb_anint, float, quelbin_rule_anint)
QUELBIN_HPP_1(computed, double, dint, qb_dint, double, quelbin_rule_dint)
QUELBIN_HPP_1(computed, double, dnint, qb_dnint, double, quelbin_rule_dnint)
QUELBIN_HPP_1(passed, std::int32_t, nint, qb_nint, float, quelbin_rule_nint)
QUELBIN_HPP_1(passed, std::int32_t, idnint, qb_idnint, double, quelbin_rule_idnint)

/* Absolute value and complex modulus */
QUELBIN_HPP_1(passed, std::int32_t, iabs, qb_iabs, std::int32_t, quelbin_rule_iabs)
QUELBIN_HPP_1(passed, float, abs, qb_abs, float, quelbin_rule_abs)
QUELBIN_HPP_1(passed, double, dabs, qb_dabs, double, quelbin_rule_dabs)
QUELBIN_HPP_1(computed, float, cabs, qb_cabs, complex, detail::by_address<quelbin_rule_cabs>)

/* Remainder */
QUELBIN_HPP_BINARY(passed, std::int32_t, mod, std::int32_t, quelbin_rule_mod)
QUELBIN_HPP_BINARY(computed, float, amod, float, quelbin_rule_amod)
QUELBIN_HPP_BINARY(computed, double, dmod, double, quelbin_rule_dmod)

/* Sign transfer, positive difference and double product */
QUELBIN_HPP_BINARY(passed, std::int32_t, isign, std::int32_t, quelbin_rule_isign)
QUELBIN_HPP_BINARY(passed, std::int32_t, idim, std::int32_t, quelbin_rule_idim)
QUELBIN_HPP_BINARY(passed, float, sign, float, quelbin_rule_sign)
QUELBIN_HPP_BINARY(computed, float, dim, float, quelbin_rule_dim)
QUELBIN_HPP_BINARY(passed, double, dsign, double, quelbin_rule_dsign)
QUELBIN_HPP_BINARY(computed, double, ddim, double, quelbin_rule_ddim)
QUELBIN_HPP_BINARY(computed, double, dprod, float, quelbin_rule_dprod)

/* Maximum and minimum: two operands, as the entry points, or more, taken
   from the left as Fortran's MAX0(I, J, K) is MAX0(MAX0(I, J), K); the mixed
   forms convert once, at the end (AMAX0(I, J, K) is AMAX0(MAX0(I, J), K)). */
#define QUELBIN_HPP_MAXMIN(taken, Result, name, Operand, rule, within)                   \
    QUELBIN_HPP_BINARY(taken, Result, name, Operand, rule)                               \
    template <class... More>                                                             \
    static constexpr Result name(Operand arg1, Operand arg2, Operand arg3, More... more)  \
    {                                                                                    \
        return quelbin::name(quelbin::within(arg1, arg2), arg3, more...);                \
    }
QUELBIN_HPP_MAXMIN(passed, std::int32_t, max0, std::int32_t, quelbin_rule_max0, max0)
QUELBIN_HPP_MAXMIN(passed, std::int32_t, min0, std::int32_t, quelbin_rule_min0, min0)
QUELBIN_HPP_MAXMIN(passed, float, amax1, float, quelbin_rule_amax1, amax1)
QUELBIN_HPP_MAXMIN(passed, float, amin1, float, quelbin_rule_amin1, amin1)
QUELBIN_HPP_MAXMIN(passed, double, dmax1, double, quelbin_rule_dmax1, dmax1)
QUELBIN_HPP_MAXMIN(passed, double, dmin1, double, quelbin_rule_dmin1, dmin1)
QUELBIN_HPP_MAXMIN(passed, float, amax0, std::int32_t, quelbin_rule_amax0, max0)
QUELBIN_HPP_MAXMIN(passed, float, amin0, std::int32_t, quelbin_rule_amin0, min0)
QUELBIN_HPP_MAXMIN(passed, std::int32_t, max1, float, quelbin_rule_max1, amax1)
QUELBIN_HPP_MAXMIN(passed, std::int32_t, min1, float, quelbin_rule_min1, amin1)
#undef QUELBIN_HPP_MAXMIN

/* Length, substring search and lexical comparison */
static constexpr std::int32_t len(std::string_view text)
{
    const int length = detail::length(text, "len");
    if (std::is_constant_evaluated())
        return quelbin_rule_len(text.data(), length);
    return QUELBIN_HPP_RUN_TIME(qb_len)(text.data(), length);
}

static constexpr std::int32_t index(std::string_view string, std::string_view substring)
{
    const int length1 = detail::length(string, "index");
    const int length2 = detail::length(substring, "index");
    if (std::is_constant_evaluated())
        return quelbin_rule_index(string.data(), length1, substring.data(), length2);
    return (::qb_index)(string.data(), length1, substring.data(), length2);
}

#define QUELBIN_HPP_LEXICAL(name)                                                         \
    static constexpr bool name(std::string_view string1, std::string_view string2)       \
    {                                                                                    \
        const int length1 = detail::length(string1, #name);                              \
        const int length2 = detail::length(string2, #name);                              \
        if (std::is_constant_evaluated())                                                \
            return quelbin_rule_##name(                                                  \
                       quelbin_rule_compare(string1.data(), length1, string2.data(), length2)) \
                   != 0;                                                                 \
        return (::qb_##name)(string1.data(), length1, string2.data(), length2) != 0;     \
    }
QUELBIN_HPP_LEXICAL(lge)
QUELBIN_HPP_LEXICAL(lgt)
QUELBIN_HPP_LEXICAL(lle)
QUELBIN_HPP_LEXICAL(llt)
#undef QUELBIN_HPP_LEXICAL

/* Real elementary functions. SQRT and DSQRT are constants; the others are
   the elementary routines' work and no constant. */
QUELBIN_HPP_1(computed, float, sqrt, qb_sqrt, float, quelbin_rule_sqrt)
QUELBIN_HPP_1(computed, double, dsqrt, qb_dsqrt, double, quelbin_rule_dsqrt)
QUELBIN_HPP_CALL_1(float, exp, float)
QUELBIN_HPP_CALL_1(double, dexp, double)
QUELBIN_HPP_CALL_1(float, alog, float)
QUELBIN_HPP_CALL_1(double, dlog, double)
QUELBIN_HPP_CALL_1(float, alog10, float)
QUELBIN_HPP_CALL_1(double, dlog10, double)
QUELBIN_HPP_CALL_1(float, sin, float)
QUELBIN_HPP_CALL_1(double, dsin, double)
QUELBIN_HPP_CALL_1(float, cos, float)
QUELBIN_HPP_CALL_1(double, dcos, double)
QUELBIN_HPP_CALL_1(float, tan, float)
QUELBIN_HPP_CALL_1(double, dtan, double)
QUELBIN_HPP_CALL_1(float, asin, float)
QUELBIN_HPP_CALL_1(double, dasin, double)
QUELBIN_HPP_CALL_1(float, acos, float)
QUELBIN_HPP_CALL_1(double, dacos, double)
QUELBIN_HPP_CALL_1(float, atan, float)
QUELBIN_HPP_CALL_1(double, datan, double)
QUELBIN_HPP_CALL_1(float, sinh, float)
QUELBIN_HPP_CALL_1(double, dsinh, double)
QUELBIN_HPP_CALL_1(float, cosh, float)
QUELBIN_HPP_CALL_1(double, dcosh, double)
QUELBIN_HPP_CALL_1(float, tanh, float)
QUELBIN_HPP_CALL_1(double, dtanh, double)
QUELBIN_HPP_CALL_2(float, atan2, float, float, QUELBIN_HPP_ELEMENTARY(qb_atan2))
QUELBIN_HPP_CALL_2(double, datan2, double, double, QUELBIN_HPP_ELEMENTARY(qb_datan2))

/* Complex elementary functions: CSQRT is a constant, the others not. */
QUELBIN_HPP_1(computed, complex, csqrt, qb_csqrt, complex, detail::by_address<quelbin_rule_csqrt>)
QUELBIN_HPP_CALL_1(complex, cexp, complex)
QUELBIN_HPP_CALL_1(complex, clog, complex)
QUELBIN_HPP_CALL_1(complex, csin, complex)
QUELBIN_HPP_CALL_1(complex, ccos, complex)

/* Exponentiation, arg1 ** arg2: the INTEGER exponents are constants. */
#define QUELBIN_HPP_POWER(taken, Result, name, Base, Exponent)                           \
    QUELBIN_HPP_2(taken, Result, name, Base, Exponent, quelbin_rule_##name,              \
                  QUELBIN_HPP_RUN_TIME_POWER(name))
#define QUELBIN_HPP_POWER_CALL(Result, name, Base, Exponent)                             \
    QUELBIN_HPP_CALL_2(Result, name, Base, Exponent, QUELBIN_HPP_ELEMENTARY_POWER(name))
QUELBIN_HPP_POWER(passed, std::int32_t, power_i_i, std::int32_t, std::int32_t)
QUELBIN_HPP_POWER(computed, float, power_r_i, float, std::int32_t)
QUELBIN_HPP_POWER(computed, double, power_d_i, double, std::int32_t)
QUELBIN_HPP_POWER(computed, complex, power_cx_i, complex, std::int32_t)
QUELBIN_HPP_POWER_CALL(float, power_i_r, std::int32_t, float)
QUELBIN_HPP_POWER_CALL(float, power_r_r, float, float)
QUELBIN_HPP_POWER_CALL(double, power_d_r, double, float)
QUELBIN_HPP_POWER_CALL(complex, power_cx_r, complex, float)
QUELBIN_HPP_POWER_CALL(double, power_i_d, std::int32_t, double)
QUELBIN_HPP_POWER_CALL(double, power_r_d, float, double)
QUELBIN_HPP_POWER_CALL(double, power_d_d, double, double)
QUELBIN_HPP_POWER_CALL(complex, power_i_cx, std::int32_t, complex)
QUELBIN_HPP_POWER_CALL(complex, power_r_cx, float, complex)
QUELBIN_HPP_POWER_CALL(complex, power_cx_cx, complex, complex)
#undef QUELBIN_HPP_POWER
#undef QUELBIN_HPP_POWER_CALL

#undef QUELBIN_HPP_1
#undef QUELBIN_HPP_2
#undef QUELBIN_HPP_BINARY
#undef QUELBIN_HPP_CALL_1
#undef QUELBIN_HPP_CALL_2

/* ---- The generic names ---------------------------------------------------
   One overload per operand type that Fortran 77 allows, each the specific
   function of that type; any other operands reach a template that does not
   compile and says what the intrinsic takes. (Its result type is no deduced
   one, so that taking the address of an overload with a given type never
   instantiates it.) */
#define QUELBIN_HPP_GENERIC_1(Result, name, Operand, specific)                            \
    static constexpr Result name(Operand arg) { return quelbin::specific(arg); }
#define QUELBIN_HPP_GENERIC_2(Result, name, Operand, specific)                            \
    static constexpr Result name(Operand arg1, Operand arg2) { return quelbin::specific(arg1, arg2); }
#define QUELBIN_HPP_CALL_GENERIC_1(Result, name, Operand, specific)                       \
    static inline Result name(Operand arg) { return quelbin::specific(arg); }
#define QUELBIN_HPP_CALL_GENERIC_2(Result, name, Operand, specific)                       \
    static inline Result name(Operand arg1, Operand arg2) { return quelbin::specific(arg1, arg2); }
#define QUELBIN_HPP_REFUSED_1(name, message)                                              \
    template <class T>                                                                   \
    static constexpr T name(T arg)                                                       \
    {                                                                                    \
        static_assert(detail::refused<T>, "quelbin::" #name ": " message);              \
        return arg;                                                                      \
    }
#define QUELBIN_HPP_REFUSED_2(name, message)                                              \
    template <class T1, class T2>                                                        \
    static constexpr T1 name(T1 arg1, T2)                                                \
    {                                                                                    \
        static_assert(detail::refused<T1, T2>, "quelbin::" #name ": " message);         \
        return arg1;                                                                     \
    }
#define QUELBIN_HPP_ANY_NUMBER "INTEGER, REAL, DOUBLE PRECISION or COMPLEX (std::int32_t, float, double or std::complex<float>)"
#define QUELBIN_HPP_ONE_NUMBER "two operands of one type, INTEGER, REAL or DOUBLE PRECISION (std::int32_t, float or double)"
#define QUELBIN_HPP_REAL_NUMBER "a REAL or DOUBLE PRECISION operand (float or double)"
#define QUELBIN_HPP_REAL_OR_COMPLEX "a REAL, DOUBLE PRECISION or COMPLEX operand (float, double or std::complex<float>)"

QUELBIN_HPP_GENERIC_1(std::int32_t, int_, std::int32_t, int_i)
QUELBIN_HPP_GENERIC_1(std::int32_t, int_, float, int_r)
QUELBIN_HPP_GENERIC_1(std::int32_t, int_, double, idint)
QUELBIN_HPP_GENERIC_1(std::int32_t, int_, complex, int_cx)
QUELBIN_HPP_REFUSED_1(int_, "Fortran 77 INT takes an operand of type " QUELBIN_HPP_ANY_NUMBER)
QUELBIN_HPP_GENERIC_1(float, real, std::int32_t, real_i)
QUELBIN_HPP_GENERIC_1(float, real, float, real_r)
QUELBIN_HPP_GENERIC_1(float, real, double, sngl)
QUELBIN_HPP_GENERIC_1(float, real, complex, real_cx)
QUELBIN_HPP_REFUSED_1(real, "Fortran 77 REAL takes an operand of type " QUELBIN_HPP_ANY_NUMBER)
QUELBIN_HPP_GENERIC_1(double, dble, std::int32_t, dble_i)
QUELBIN_HPP_GENERIC_1(double, dble, float, dble_r)
QUELBIN_HPP_GENERIC_1(double, dble, double, dble_d)
QUELBIN_HPP_GENERIC_1(double, dble, complex, dble_cx)
QUELBIN_HPP_REFUSED_1(dble, "Fortran 77 DBLE takes an operand of type " QUELBIN_HPP_ANY_NUMBER)
QUELBIN_HPP_GENERIC_1(complex, cmplx, std::int32_t, cmplx_i)
QUELBIN_HPP_GENERIC_1(complex, cmplx, float, cmplx_r)
QUELBIN_HPP_GENERIC_1(complex, cmplx, double, cmplx_d)
QUELBIN_HPP_GENERIC_1(complex, cmplx, complex, cmplx_cx)
QUELBIN_HPP_REFUSED_1(cmplx, "Fortran 77 CMPLX takes one operand of type " QUELBIN_HPP_ANY_NUMBER)
QUELBIN_HPP_GENERIC_2(complex, cmplx, std::int32_t, cmplx_i_i)
QUELBIN_HPP_GENERIC_2(complex, cmplx, float, cmplx_r_r)
QUELBIN_HPP_GENERIC_2(complex, cmplx, double, cmplx_d_d)
QUELBIN_HPP_REFUSED_2(cmplx, "Fortran 77 CMPLX takes " QUELBIN_HPP_ONE_NUMBER)
QUELBIN_HPP_REFUSED_1(aimag, "Fortran 77 AIMAG takes a COMPLEX operand (std::complex<float>)")
QUELBIN_HPP_REFUSED_1(conjg, "Fortran 77 CONJG takes a COMPLEX operand (std::complex<float>)")

QUELBIN_HPP_GENERIC_1(double, aint, double, dint)
QUELBIN_HPP_REFUSED_1(aint, "Fortran 77 AINT takes " QUELBIN_HPP_REAL_NUMBER)
QUELBIN_HPP_GENERIC_1(double, anint, double, dnint)
QUELBIN_HPP_REFUSED_1(anint, "Fortran 77 ANINT takes " QUELBIN_HPP_REAL_NUMBER)
QUELBIN_HPP_GENERIC_1(std::int32_t, nint, double, idnint)
QUELBIN_HPP_REFUSED_1(nint, "Fortran 77 NINT takes " QUELBIN_HPP_REAL_NUMBER)

QUELBIN_HPP_GENERIC_1(std::int32_t, abs, std::int32_t, iabs)
QUELBIN_HPP_GENERIC_1(double, abs, double, dabs)
QUELBIN_HPP_GENERIC_1(float, abs, complex, cabs)
QUELBIN_HPP_REFUSED_1(abs, "Fortran 77 ABS takes an operand of type " QUELBIN_HPP_ANY_NUMBER)
QUELBIN_HPP_GENERIC_2(float, mod, float, amod)
QUELBIN_HPP_GENERIC_2(double, mod, double, dmod)
QUELBIN_HPP_REFUSED_2(mod, "Fortran 77 MOD takes " QUELBIN_HPP_ONE_NUMBER)
QUELBIN_HPP_GENERIC_2(std::int32_t, sign, std::int32_t, isign)
QUELBIN_HPP_GENERIC_2(double, sign, double, dsign)
QUELBIN_HPP_REFUSED_2(sign, "Fortran 77 SIGN takes " QUELBIN_HPP_ONE_NUMBER)
QUELBIN_HPP_GENERIC_2(std::int32_t, dim, std::int32_t, idim)
QUELBIN_HPP_GENERIC_2(double, dim, double, ddim)
QUELBIN_HPP_REFUSED_2(dim, "Fortran 77 DIM takes " QUELBIN_HPP_ONE_NUMBER)
QUELBIN_HPP_REFUSED_2(dprod, "Fortran 77 DPROD takes two REAL operands (float)")

/* MAX and MIN of two or more operands of one type. */
namespace detail {
template <class T, class... U>
inline constexpr bool one_number_type =
    (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>)
    && (std::is_same_v<T, U> && ...);
}
#define QUELBIN_HPP_GENERIC_MAXMIN(name, NAME, integer, real, double_precision)           \
    template <class T1, class T2, class... More>                                         \
    static constexpr auto name(T1 arg1, T2 arg2, More... more)                           \
    {                                                                                    \
        static_assert(detail::one_number_type<T1, T2, More...>,                          \
                      "quelbin::" #name ": Fortran 77 " NAME " takes two or more "       \
                      "operands of one type, INTEGER, REAL or DOUBLE PRECISION "         \
                      "(std::int32_t, float or double)");                                \
        if constexpr (!detail::one_number_type<T1, T2, More...>)                         \
            return arg1;                                                                 \
        else if constexpr (std::is_same_v<T1, std::int32_t>)                             \
            return quelbin::integer(arg1, arg2, more...);                                \
        else if constexpr (std::is_same_v<T1, float>)                                    \
            return quelbin::real(arg1, arg2, more...);                                   \
        else                                                                             \
            return quelbin::double_precision(arg1, arg2, more...);                       \
    }
QUELBIN_HPP_GENERIC_MAXMIN(max, "MAX", max0, amax1, dmax1)
QUELBIN_HPP_GENERIC_MAXMIN(min, "MIN", min0, amin1, dmin1)
#undef QUELBIN_HPP_GENERIC_MAXMIN

QUELBIN_HPP_REFUSED_1(char_, "Fortran 77 CHAR takes an INTEGER operand (std::int32_t)")

QUELBIN_HPP_GENERIC_1(double, sqrt, double, dsqrt)
QUELBIN_HPP_GENERIC_1(complex, sqrt, complex, csqrt)
QUELBIN_HPP_REFUSED_1(sqrt, "Fortran 77 SQRT takes " QUELBIN_HPP_REAL_OR_COMPLEX)
/* The elementary functions whose REAL specific has the generic name (EXP,
   SIN, ...): the DOUBLE PRECISION one and, where there is one, the COMPLEX. */
#define QUELBIN_HPP_COMPLEX_GENERIC(name, double_precision, complex_specific, NAME)        \
    QUELBIN_HPP_CALL_GENERIC_1(double, name, double, double_precision)                    \
    QUELBIN_HPP_CALL_GENERIC_1(complex, name, complex, complex_specific)                  \
    QUELBIN_HPP_REFUSED_1(name, "Fortran 77 " NAME " takes " QUELBIN_HPP_REAL_OR_COMPLEX)
#define QUELBIN_HPP_REAL_GENERIC(name, double_precision, NAME)                            \
    QUELBIN_HPP_CALL_GENERIC_1(double, name, double, double_precision)                    \
    QUELBIN_HPP_REFUSED_1(name, "Fortran 77 " NAME " takes " QUELBIN_HPP_REAL_NUMBER)
QUELBIN_HPP_COMPLEX_GENERIC(exp, dexp, cexp, "EXP")
QUELBIN_HPP_COMPLEX_GENERIC(sin, dsin, csin, "SIN")
QUELBIN_HPP_COMPLEX_GENERIC(cos, dcos, ccos, "COS")
/* LOG and LOG10 have no REAL specific of their name: ALOG and ALOG10. */
QUELBIN_HPP_CALL_GENERIC_1(float, log, float, alog)
QUELBIN_HPP_COMPLEX_GENERIC(log, dlog, clog, "LOG")
QUELBIN_HPP_CALL_GENERIC_1(float, log10, float, alog10)
QUELBIN_HPP_REAL_GENERIC(log10, dlog10, "LOG10")
QUELBIN_HPP_REAL_GENERIC(tan, dtan, "TAN")
QUELBIN_HPP_REAL_GENERIC(asin, dasin, "ASIN")
QUELBIN_HPP_REAL_GENERIC(acos, dacos, "ACOS")
QUELBIN_HPP_REAL_GENERIC(atan, datan, "ATAN")
QUELBIN_HPP_REAL_GENERIC(sinh, dsinh, "SINH")
QUELBIN_HPP_REAL_GENERIC(cosh, dcosh, "COSH")
QUELBIN_HPP_REAL_GENERIC(tanh, dtanh, "TANH")
#undef QUELBIN_HPP_COMPLEX_GENERIC
#undef QUELBIN_HPP_REAL_GENERIC
QUELBIN_HPP_CALL_GENERIC_2(double, atan2, double, datan2)
QUELBIN_HPP_REFUSED_2(atan2, "Fortran 77 ATAN2 takes two operands of one type, REAL or "
                             "DOUBLE PRECISION (float or double)")

/* ** for the fourteen pairings of Fortran 77; DOUBLE PRECISION and COMPLEX
   do not meet. */
#define QUELBIN_HPP_GENERIC_POWER(Result, Base, Exponent, specific)                       \
    static constexpr Result power(Base base, Exponent exponent)                          \
    {                                                                                    \
        return quelbin::specific(base, exponent);                                        \
    }
#define QUELBIN_HPP_CALL_GENERIC_POWER(Result, Base, Exponent, specific)                  \
    static inline Result power(Base base, Exponent exponent) { return quelbin::specific(base, exponent); }
QUELBIN_HPP_GENERIC_POWER(std::int32_t, std::int32_t, std::int32_t, power_i_i)
QUELBIN_HPP_GENERIC_POWER(float, float, std::int32_t, power_r_i)
QUELBIN_HPP_GENERIC_POWER(double, double, std::int32_t, power_d_i)
QUELBIN_HPP_GENERIC_POWER(complex, complex, std::int32_t, power_cx_i)
QUELBIN_HPP_CALL_GENERIC_POWER(float, std::int32_t, float, power_i_r)
QUELBIN_HPP_CALL_GENERIC_POWER(float, float, float, power_r_r)
QUELBIN_HPP_CALL_GENERIC_POWER(double, double, float, power_d_r)
QUELBIN_HPP_CALL_GENERIC_POWER(complex, complex, float, power_cx_r)
QUELBIN_HPP_CALL_GENERIC_POWER(double, std::int32_t, double, power_i_d)
QUELBIN_HPP_CALL_GENERIC_POWER(double, float, double, power_r_d)
QUELBIN_HPP_CALL_GENERIC_POWER(double, double, double, power_d_d)
QUELBIN_HPP_CALL_GENERIC_POWER(complex, std::int32_t, complex, power_i_cx)
QUELBIN_HPP_CALL_GENERIC_POWER(complex, float, complex, power_r_cx)
QUELBIN_HPP_CALL_GENERIC_POWER(complex, complex, complex, power_cx_cx)
QUELBIN_HPP_REFUSED_2(power, "Fortran 77 ** takes a base and an exponent of type INTEGER, "
                             "REAL, DOUBLE PRECISION or COMPLEX (std::int32_t, float, double "
                             "or std::complex<float>), DOUBLE PRECISION and COMPLEX not together")
#undef QUELBIN_HPP_GENERIC_POWER
#undef QUELBIN_HPP_CALL_GENERIC_POWER

#undef QUELBIN_HPP_GENERIC_1
#undef QUELBIN_HPP_GENERIC_2
#undef QUELBIN_HPP_CALL_GENERIC_1
#undef QUELBIN_HPP_CALL_GENERIC_2
#undef QUELBIN_HPP_REFUSED_1
#undef QUELBIN_HPP_REFUSED_2
#undef QUELBIN_HPP_ANY_NUMBER
#undef QUELBIN_HPP_ONE_NUMBER
#undef QUELBIN_HPP_REAL_NUMBER
#undef QUELBIN_HPP_REAL_OR_COMPLEX

} // namespace quelbin

#undef QUELBIN_HPP_RUN_TIME
#undef QUELBIN_HPP_RUN_TIME_POWER
#undef QUELBIN_HPP_ELEMENTARY
#undef QUELBIN_HPP_ELEMENTARY_POWER

#endif /* QUELBIN_HPP */
