/* SPDX-License-Identifier: MIT */
/*
 * quelbin_rules.h: the rules of the intrinsics that need no transcendental
 * routine, written once, in C that is also C++.
 *
 * The library's entry points are built from these functions, and so are the
 * inline forms that quelbin.h offers under QUELBIN_INLINE (see there), so the
 * two cannot drift apart. Nothing here is an entry point: every name is
 * quelbin_rule_ and the intrinsic, static inline, with no external linkage.
 * Include quelbin.h, not this file. INDEX and the lexical comparisons are
 * loops over their operands: their rules here are what quelbin.hpp evaluates
 * in a constant expression; the library finds the same answers many bytes at
 * a time, and the inline forms leave them calls.
 *
 * Every floating-point decision is one ordered IEEE comparison: it fails for a
 * NaN, and +0.0 and -0.0 compare equal, so the branch a NaN or a negative zero
 * takes is fixed by how the test is written (`arg >= 0` holds for -0.0 and
 * fails for NaN). No sign bit is inspected directly. Every rounding point is a
 * typed local or an explicit conversion.
 *
 * Compiled with the caller's options, the code must still round every
 * product on its own, also where it meets a sum of the caller's (GNU C fuses
 * the two into a multiply-add by default, -ffp-contract=fast, and Clang does
 * under that option): a product that meets a sum of the rule's own passes
 * through quelbin_rule_kept, which no compiler can see through, and a product
 * that is the result is made by quelbin_rule_result_product, which no
 * compiler can fuse with what follows nor rewrite with the caller's negation
 * or fabs of it. Where a commutative operation may meet two NaNs, the one
 * passed on is chosen by the code (quelbin_rule_times), not left to the
 * operand order a compiler picks.
 */
#ifndef QUELBIN_RULES_H
#define QUELBIN_RULES_H

#include <stddef.h>

/* Constant evaluation. Compiled as C++20, every rule whose work is
   arithmetic, floor, ceil or a square root is constexpr, for quelbin.hpp to
   evaluate in a constant expression. A constant evaluator rounds each
   operation exactly, to nearest, so there the rules take their plain
   arithmetic: the asm statements that keep a value from the optimiser
   (QUELBIN_RULE_AT_RUN_TIME), the fused multiply-add of a result product and
   the system routines (QUELBIN_RULE_CONSTANT_OR) have no constant meaning and
   are left out, and floor, ceil and sqrt are exact routines of this header's
   own (GCC folds its built-ins in a constant expression, Clang 14 does not).
   In C, and at run time, every rule is as it stands. */
#if defined(__cplusplus) && __cplusplus >= 202002L
#define QUELBIN_RULE_CONSTEXPR constexpr
/* (Written so, not as a negated test, GNU C compiles no test of it at -O0.) */
#define QUELBIN_RULE_AT_RUN_TIME(statement)                                             \
    if (__builtin_is_constant_evaluated()) {                                             \
    } else                                                                               \
        statement
#define QUELBIN_RULE_CONSTANT_OR(constant, run_time)                                    \
    (__builtin_is_constant_evaluated() ? (constant) : (run_time))

/* floor and ceil: a magnitude of 2^52 or more is whole already, and an
   infinity, a NaN and a zero come back as they are; below, a conversion to a
   64-bit integer truncates toward zero, and one is taken away (added) where
   that went the wrong way. A zero result of ceil keeps the operand's sign:
   ceil(-0.5) is -0.0. */
static inline constexpr double quelbin_rule_constant_floor(double value)
{
    if (!(value > -4503599627370496.0 && value < 4503599627370496.0) || value == 0)
        return value;
    const double whole = (double)(long long)value;
    return whole > value ? whole - 1.0 : whole;
}

static inline constexpr double quelbin_rule_constant_ceil(double value)
{
    if (!(value > -4503599627370496.0 && value < 4503599627370496.0) || value == 0)
        return value;
    const double whole = (double)(long long)value;
    if (whole < value)
        return whole + 1.0;
    return whole == 0 ? -0.0 : whole;
}

/* sqrt, correctly rounded to nearest by integer arithmetic on the
   significand. The operand is m * 2^e with m an integer of 53 or 54 bits and
   e even; the root of m * 2^54 is found bit by bit, two bits of the radicand
   at a time, to 54 bits: 53 for the result, one to round by, and the
   remainder says whether anything lies below them. No value wider than 58
   bits is formed, so 64-bit arithmetic does on every processor. Zeros, +Inf
   and NaN come back as they are, a negative operand gives a NaN. */
static inline constexpr double quelbin_rule_constant_sqrt(double value)
{
    if (value < 0)
        return __builtin_nan("");
    if (!(value > 0 && value <= 1.7976931348623157e308))
        return value;
    const unsigned long long bits = __builtin_bit_cast(unsigned long long, value);
    unsigned long long m = bits & 0xFFFFFFFFFFFFFull;
    int exponent = (int)(bits >> 52);
    if (exponent == 0) {
        for (exponent = 1; m < 1ull << 52; --exponent)
            m <<= 1;
    } else {
        m |= 1ull << 52;
    }
    int e = exponent - 1075;
    if ((e & 1) != 0) {
        m <<= 1;
        --e;
    }
    unsigned long long root = 0, remainder = 0;
    for (int shift = 52; shift >= -54; shift -= 2) {
        const unsigned long long trial = (root << 2) | 1;
        remainder = (remainder << 2) | (shift >= 0 ? (m >> shift) & 3 : 0);
        root <<= 1;
        if (remainder >= trial) {
            remainder -= trial;
            root |= 1;
        }
    }
    /* To nearest, ties to even: up where the bit below the 53 is set and
       something lies below it too, or the 53 end in a one. */
    unsigned long long significand = root >> 1;
    int biased = e / 2 + 1049;
    if ((root & 1) != 0 && (remainder != 0 || (significand & 1) != 0)) {
        ++significand;
        if ((significand >> 53) != 0) {
            significand >>= 1;
            ++biased;
        }
    }
    return __builtin_bit_cast(double, ((unsigned long long)biased << 52)
                                          | (significand & 0xFFFFFFFFFFFFFull));
}
#else
#define QUELBIN_RULE_CONSTEXPR
#define QUELBIN_RULE_AT_RUN_TIME(statement) statement
#define QUELBIN_RULE_CONSTANT_OR(constant, run_time) (run_time)
#endif

/* floor, ceil and sqrt: the compiler's own, which give the bits of the
   system routines (correctly rounded, the caller's rounding mode honoured);
   the library names the system routines instead. The system ceil quiets a
   signalling NaN, and so does every processor's rounding instruction; GNU
   C's own ceil on x86 without SSE4.1, a sequence that hands back unchanged
   whatever is too large to have a fraction, does not, so there such a value
   (2^52 or more in magnitude, an infinity or a NaN) is handed back as its sum
   with +0, which is the value itself, quiet. (No rule passes a NaN to
   floor.) */
#ifndef QUELBIN_RULE_FLOOR
#define QUELBIN_RULE_FLOOR __builtin_floor
#define QUELBIN_RULE_SQRT __builtin_sqrt
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__SSE4_1__)
#define QUELBIN_RULE_CEIL quelbin_rule_builtin_ceil
static inline double quelbin_rule_builtin_ceil(double value)
{
    return __builtin_fabs(value) < 4503599627370496.0 ? __builtin_ceil(value) : value + 0.0;
}
#else
#define QUELBIN_RULE_CEIL __builtin_ceil
#endif
#endif
#define QUELBIN_RULE_FLOOR_OF(value)                                                     \
    QUELBIN_RULE_CONSTANT_OR(quelbin_rule_constant_floor(value), QUELBIN_RULE_FLOOR(value))
#define QUELBIN_RULE_CEIL_OF(value)                                                      \
    QUELBIN_RULE_CONSTANT_OR(quelbin_rule_constant_ceil(value), QUELBIN_RULE_CEIL(value))
#define QUELBIN_RULE_SQRT_OF(value)                                                      \
    QUELBIN_RULE_CONSTANT_OR(quelbin_rule_constant_sqrt(value), QUELBIN_RULE_SQRT(value))

/* A value the optimiser may not look through: it cannot fuse a product
   passed here with a later sum, nor assume it knows a constant passed here. */
#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2_MATH__))
#define QUELBIN_RULE_REGISTER "+x"
#elif defined(__aarch64__)
#define QUELBIN_RULE_REGISTER "+w"
#elif defined(__powerpc64__) || defined(__s390x__) || (defined(__riscv) && defined(__riscv_flen))
#define QUELBIN_RULE_REGISTER "+f"
#else
#define QUELBIN_RULE_REGISTER "+m"
#endif

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_kept(double value)
{
    QUELBIN_RULE_AT_RUN_TIME(__asm__("" : QUELBIN_RULE_REGISTER(value)));
    return value;
}

static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_kept_real(float value)
{
    QUELBIN_RULE_AT_RUN_TIME(__asm__("" : QUELBIN_RULE_REGISTER(value)));
    return value;
}

/* Whether the code may run in a directed rounding mode, so that a constant
   the compiler folds with the caller's arithmetic must come at run time: GNU
   C and Clang fold an exact difference of constants as if rounding to
   nearest, 0 - 0 to +0, where rounding downward gives -0 (AMOD(0.0, 1.0), or
   a program's 0.0 - DIM(x, y) where the form's result is its constant +0).
   GNU C names its -frounding-math (__ROUNDING_MATH__, from GCC 12; before it
   1/3 is a constant only without the option); Clang does not, and evaluates
   1/3 at run time under the option, raising the inexact flag where the
   exported call raises none, so with Clang it is always so: the value kept
   is a constant, which Clang takes out of a loop, and the loop still
   vectorises. The library's own code is compiled with the option and never
   meets a constant of the caller's. */
#if defined(QUELBIN_RULE_UNFUSED)
#define QUELBIN_RULE_DIRECTED 0
#elif defined(__clang__) || defined(__ROUNDING_MATH__)
#define QUELBIN_RULE_DIRECTED 1
#else
#define QUELBIN_RULE_DIRECTED (!__builtin_constant_p(1.0 / 3.0))
#endif

/* A constant zero that is a result, at run time where QUELBIN_RULE_DIRECTED
   says so. */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_at_run_time(double value)
{
    if (!QUELBIN_RULE_DIRECTED)
        return value;
    return quelbin_rule_kept(value);
}

/* The product of AMOD and DMOD, at run time where QUELBIN_RULE_DIRECTED says
   so and the compiler knows both operands (that is where it would fold the
   difference; elsewhere the product costs nothing more). */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_unfolded(double product, int constant)
{
    if (!(QUELBIN_RULE_DIRECTED && constant))
        return product;
    return quelbin_rule_kept(product);
}

/* A NaN as itself, by an operation on its bits that no compiler sees
   through: the quiet bit set, which a computed NaN has already (on legacy
   MIPS, where a quiet NaN has it clear, the bit cleared). An integer
   operation raises no exception flag, also where the compiler evaluates it
   for a value that is not a NaN and then discards it. In a constant
   expression the NaN itself. */
#if defined(__mips) && !defined(__mips_nan2008)
#define QUELBIN_RULE_QUIET(bits, mask) ((bits) & ~(mask))
#else
#define QUELBIN_RULE_QUIET(bits, mask) ((bits) | (mask))
#endif
static inline double quelbin_rule_run_time_same_nan(double nan)
{
    unsigned long long bits;
    __builtin_memcpy(&bits, &nan, sizeof bits);
    bits = QUELBIN_RULE_QUIET(bits, 0x0008000000000000ull);
    __builtin_memcpy(&nan, &bits, sizeof bits);
    return nan;
}
static inline float quelbin_rule_run_time_same_nan_real(float nan)
{
    unsigned int bits;
    __builtin_memcpy(&bits, &nan, sizeof bits);
    bits = QUELBIN_RULE_QUIET(bits, 0x00400000u);
    __builtin_memcpy(&nan, &bits, sizeof bits);
    return nan;
}
#undef QUELBIN_RULE_QUIET
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_same_nan(double nan)
{
    return QUELBIN_RULE_CONSTANT_OR(nan, quelbin_rule_run_time_same_nan(nan));
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_same_nan_real(float nan)
{
    return QUELBIN_RULE_CONSTANT_OR(nan, quelbin_rule_run_time_same_nan_real(nan));
}

/* A result product as the caller's operations cannot rewrite it. GNU C
   folds the caller's negation of a fused multiply-add into the multiply-add,
   -(a * b + c) made as -(a * b) - c, which gives the other zero where a * b
   is an exact zero and rounds the other way in a directed mode; Clang moves
   the negation onto a factor, -(a * b) made as (-a) * b, which keeps the
   sign of the default NaN of 0 * Inf; and GNU C drops the caller's fabs of
   a value it knows to be nonnegative, a square among them, which leaves a
   NaN's sign bit set where fabs clears it. Each needs the product itself: a
   product that has a second use is not folded into its user, and a choice
   of which one arm, the NaN as itself, is not known to be nonnegative, is not
   known to be so either. In a vectorised loop the choice is a comparison, an
   integer operation and a blend. */
#if defined(QUELBIN_RULE_UNFUSED) || defined(__powerpc64__)
#define QUELBIN_RULE_SEALED(Float, product) (product)
#else
#define QUELBIN_RULE_SEALED(Float, product) quelbin_rule_sealed_##Float(product)
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_sealed_float(float product)
{
    return product != product ? quelbin_rule_same_nan_real(product) : product;
}
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_sealed_double(double product)
{
    return product != product ? quelbin_rule_same_nan(product) : product;
}
#endif

/* a * b, rounded, as an operation no compiler can fuse with a sum that
   follows in the caller's code. Where the processor has a fused multiply-add,
   the one kind of product a compiler could fuse, the product is made by it,
   with a zero to add that leaves every product as it is:
   quelbin_rule_product_zero, taken once before any test, so that a compiler
   can move it out of a loop around the rule. a * b + -0 is a * b rounded
   once, infinities, NaNs and the signs of zeros included, in every rounding
   mode but toward -infinity, where an exact +0 product plus -0 would be -0 and
   the zero to add is +0. -(z - z), computed at run time from a zero z, is that
   zero in every mode. Where the code runs to nearest alone
   (QUELBIN_RULE_DIRECTED), -0 itself will do; elsewhere -(z - z) is computed
   from a zero the compiler cannot see, which Clang (for which it is always
   so) takes out of a loop. (Clang would turn a fused multiply-add of a -0 it
   knows back into a product.) GNU C keeps the -0 as written, and a loop
   around the product still vectorises. On POWER GNU C
   vectorises a fused multiply-add of REAL values into AltiVec's vmaddfp,
   which gives a subnormal result as zero; there the product is kept instead,
   as the products that meet a sum of the rule's own are, and a loop around it
   is not vectorised. Without the instruction no compiler can fuse the
   product, which is then made as it stands, and so is every product of the
   library's own (QUELBIN_RULE_UNFUSED), which is compiled with contraction
   off. */
#if !defined(QUELBIN_RULE_UNFUSED) && !defined(__powerpc64__)                           \
    && (defined(__FP_FAST_FMA) || defined(__FMA__) || defined(__FMA4__)                  \
        || defined(__aarch64__) || defined(__s390x__)                                    \
        || (defined(__riscv) && defined(__riscv_flen) && __riscv_flen >= 64))
#define QUELBIN_RULE_FUSED_PRODUCT 1
#define QUELBIN_RULE_ROUNDED_PRODUCT(Float, suffix, kept, fma)                \
    static inline QUELBIN_RULE_CONSTEXPR Float quelbin_rule_product_zero##suffix(void) \
    {                                                                         \
        Float z;                                                              \
        if (!QUELBIN_RULE_DIRECTED)                                           \
            return (Float)-0.0;                                               \
        z = kept((Float)0);                                                   \
        return -(z - z);                                                      \
    }                                                                         \
    static inline QUELBIN_RULE_CONSTEXPR Float quelbin_rule_rounded_product##suffix( \
        Float a, Float b, Float zero)                                         \
    {                                                                         \
        return QUELBIN_RULE_CONSTANT_OR(a * b, fma(a, b, zero));              \
    }
#else
/* The product as it stands: kept on POWER, plain elsewhere. */
#if !defined(QUELBIN_RULE_UNFUSED) && defined(__powerpc64__)
#define QUELBIN_RULE_UNFUSED_PRODUCT(kept, product) kept(product)
#else
#define QUELBIN_RULE_UNFUSED_PRODUCT(kept, product) (product)
#endif
#define QUELBIN_RULE_ROUNDED_PRODUCT(Float, suffix, kept, fma)                \
    static inline QUELBIN_RULE_CONSTEXPR Float quelbin_rule_product_zero##suffix(void) \
    {                                                                         \
        return (Float)-0.0;                                                   \
    }                                                                         \
    static inline QUELBIN_RULE_CONSTEXPR Float quelbin_rule_rounded_product##suffix( \
        Float a, Float b, Float zero)                                         \
    {                                                                         \
        (void)zero;                                                           \
        return QUELBIN_RULE_UNFUSED_PRODUCT(kept, a * b);                     \
    }
#endif
QUELBIN_RULE_ROUNDED_PRODUCT(double, , quelbin_rule_kept, __builtin_fma)
QUELBIN_RULE_ROUNDED_PRODUCT(float, _real, quelbin_rule_kept_real, __builtin_fmaf)
#undef QUELBIN_RULE_ROUNDED_PRODUCT

/* A rounded product that is the rule's result, which the caller's own
   operations meet. */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_result_product(double a, double b,
                                                                        double zero)
{
    return QUELBIN_RULE_SEALED(double, quelbin_rule_rounded_product(a, b, zero));
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_result_product_real(float a, float b,
                                                                            float zero)
{
    return QUELBIN_RULE_SEALED(float, quelbin_rule_rounded_product_real(a, b, zero));
}

/* The last product of REAL and DOUBLE PRECISION ** INTEGER. Where the
   processor has no fused multiply-add, only the caller's fabs could be folded
   into it (no product of a power is invalid, so a negation moved onto a
   factor changes no NaN), and only where the compiler knows the product to
   be nonnegative: a value by itself (the last square of a power of two), or,
   where it knows the exponent, a product of squares (known). Clang does not
   drop that fabs, and vectorises such a loop, where the choice costs little.
   For GNU C one factor kept from the optimiser is enough, and costs
   less than the choice of quelbin_rule_result_product (in a loop that does
   not vectorise anyway: its early return for a zero base is a branch). */
#if defined(QUELBIN_RULE_UNFUSED) || defined(__powerpc64__) || defined(QUELBIN_RULE_FUSED_PRODUCT) \
    || defined(__clang__)
#define QUELBIN_RULE_POWER_PRODUCT(suffix, kept, a, b, zero, known)                       \
    ((void)(known), quelbin_rule_result_product##suffix(a, b, zero))
#else
#define QUELBIN_RULE_POWER_PRODUCT(suffix, kept, a, b, zero, known)                       \
    quelbin_rule_rounded_product##suffix(a, (known) ? kept(b) : (b), zero)
#endif
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_power_product(double a, double b,
                                                                       double zero, int known)
{
    return QUELBIN_RULE_POWER_PRODUCT(, quelbin_rule_kept, a, b, zero, known);
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_power_product_real(float a, float b,
                                                                           float zero, int known)
{
    return QUELBIN_RULE_POWER_PRODUCT(_real, quelbin_rule_kept_real, a, b, zero, known);
}
#undef QUELBIN_RULE_POWER_PRODUCT
#undef QUELBIN_RULE_FUSED_PRODUCT
#undef QUELBIN_RULE_UNFUSED_PRODUCT
#undef QUELBIN_RULE_SEALED

/* The sum and the difference of two doubles, each rounded once: the
   processor's own addition, but in the library built for a processor whose
   software addition is not correctly rounded (internal.h), where these name
   an addition of the library's own. Every double sum and difference of a rule
   is made by them. */
#ifndef QUELBIN_RULE_SUM
#define QUELBIN_RULE_SUM(a, b) ((a) + (b))
#define QUELBIN_RULE_DIFFERENCE(a, b) ((a) - (b))
#endif

/* a * b passing on a's NaN when both are NaNs, b's when b alone is: the
   result is the same whichever way round the processor takes the operands.
   A NaN a is multiplied by itself as quelbin_rule_same_nan gives it, not as
   a: a compiler takes a square to be nonnegative and drops a caller's fabs
   of it, which would leave the NaN's sign bit set. */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_times(double a, double b)
{
    return a * (a != a ? quelbin_rule_same_nan(a) : b);
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_plus(double a, double b)
{
    return QUELBIN_RULE_SUM(a, a != a ? a : b);
}

/* Conversion of a REAL or DOUBLE PRECISION value to INTEGER. The fraction is
   discarded toward zero. A NaN, an infinity or a value whose integer part lies
   outside -2^31 .. 2^31-1 gives -2^31, the answer of the 32-bit x86
   processors' own conversion; such a value is turned away before the C
   conversion, for which it would be undefined. The conversion itself
   truncates whatever the rounding mode and leaves the mode as it was. Both
   bounds are exact doubles; a NaN fails both comparisons. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_to_integer(double value)
{
    if (value > -2147483649.0 && value < 2147483648.0)
        return (int)value;
    return -2147483647 - 1;
}

/* INTEGER arithmetic modulo 2^32, in unsigned arithmetic (no signed overflow);
   the unsigned result is read back as two's complement. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_wrap(unsigned int bits)
{
    return (int)bits;
}

static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_negate(int a)
{
    return quelbin_rule_wrap(0u - (unsigned int)a);
}

/* The magnitude of an INTEGER as an unsigned value, where 2^31 fits. */
static inline QUELBIN_RULE_CONSTEXPR unsigned int quelbin_rule_unsigned_magnitude(int a)
{
    return a < 0 ? 0u - (unsigned int)a : (unsigned int)a;
}

/* ---- Numeric type conversions and COMPLEX values -------------------------
   Each is a single step: a copy, a truncation to INTEGER, an IEEE conversion
   to REAL in the caller's rounding mode, or an exact widening. A COMPLEX
   operand is read through its address, so a rule that needs one part reads
   that part alone. A DOUBLE PRECISION operand is truncated directly, never
   rounded to REAL first: IDINT(2^24 + 1.5) is 2^24 + 1. */

static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_int_i(int arg) { return arg; }
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_int_r(float arg)
{
    return quelbin_rule_to_integer(arg);
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_int_d(double arg)
{
    return quelbin_rule_to_integer(arg);
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_int_cx(const complex_struct *arg)
{
    return quelbin_rule_to_integer(arg->_r);
}

/* INTEGER to REAL is exact up to 2^24 in magnitude and rounded above. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_real_i(int arg) { return (float)arg; }
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_real_r(float arg) { return arg; }
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_real_d(double arg) { return (float)arg; }
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_real_cx(const complex_struct *arg)
{
    return arg->_r;
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dble_i(int arg) { return arg; }
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dble_r(float arg) { return arg; }
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dble_d(double arg) { return arg; }
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dble_cx(const complex_struct *arg)
{
    return arg->_r;
}

/* With one operand the imaginary part is +0.0 whatever the operand; each part
   is converted on its own, a DOUBLE PRECISION part rounded once, to REAL. */
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_complex(float re, float im)
{
    complex_struct result;
    result._r = re;
    result._i = im;
    return result;
}

static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_i(int arg)
{
    return quelbin_rule_complex((float)arg, 0.0f);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_i_i(int arg1, int arg2)
{
    return quelbin_rule_complex((float)arg1, (float)arg2);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_r(float arg)
{
    return quelbin_rule_complex(arg, 0.0f);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_r_r(float arg1, float arg2)
{
    return quelbin_rule_complex(arg1, arg2);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_d(double arg)
{
    return quelbin_rule_complex((float)arg, 0.0f);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_d_d(double arg1, double arg2)
{
    return quelbin_rule_complex((float)arg1, (float)arg2);
}
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_cmplx_cx(const complex_struct *arg)
{
    return *arg;
}

/* CONJG inverts the sign bit of the imaginary part: a negation, not a
   subtraction from zero, so +0.0 becomes -0.0 and a NaN keeps its payload. */
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_conjg(const complex_struct *arg)
{
    return quelbin_rule_complex(arg->_r, -arg->_i);
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_aimag(const complex_struct *arg)
{
    return arg->_i;
}

/* ICHAR of one character: the byte taken as a signed 8-bit code, 0x80 .. 0xFF
   giving -128 .. -1. The caller has tested the length. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_code(const char *base)
{
    return (int)((unsigned int)(unsigned char)*base ^ 0x80u) - 0x80;
}

/* CHAR: the low-order 8 bits of the code, without any test of the higher
   ones (65, 321 and -191 all give "A"). The caller has tested the length. */
static inline QUELBIN_RULE_CONSTEXPR char quelbin_rule_character(int code)
{
    return (char)(unsigned char)((unsigned int)code & 0xFFu);
}

/* LEN: the length as given, negative or not; the characters are not looked
   at, so any address, a null one included, will do. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_len(const char *base, int length)
{
    (void)base;
    return length;
}

/* INDEX and the lexical comparisons, as constant evaluation runs them: one
   byte at a time, in order, stopping at once. INDEX abandons a candidate at
   its first differing byte, and a comparison reads no character after the
   one that decides it. The entry points give the same answers by blocks of
   bytes and, for searches that would otherwise take quadratic time, by the
   two-way algorithm; the tests hold them to these rules.
   QUELBIN_RULE_FIRST_WHERE(name, stop, parameters) defines name(parameters,
   count): the offset of the first of count positions k at which stop(k)
   holds, or count. */
#define QUELBIN_RULE_FIRST_WHERE(name, stop, ...)                                       \
    static inline QUELBIN_RULE_CONSTEXPR size_t name(__VA_ARGS__, size_t count)          \
    {                                                                                    \
        size_t k = 0;                                                                    \
        for (; count - k >= 4; k += 4) {                                                 \
            if (stop(k))                                                                 \
                return k;                                                                \
            if (stop(k + 1))                                                             \
                return k + 1;                                                            \
            if (stop(k + 2))                                                             \
                return k + 2;                                                            \
            if (stop(k + 3))                                                             \
                return k + 3;                                                            \
        }                                                                                \
        for (; k < count; ++k)                                                           \
            if (stop(k))                                                                 \
                return k;                                                                \
        return count;                                                                    \
    }
#define QUELBIN_RULE_DIFFERS(k) (a[k] != b[k])
#define QUELBIN_RULE_NONBLANK(k) (s[k] != ' ')
#define QUELBIN_RULE_IS(k) (s[k] == c)
QUELBIN_RULE_FIRST_WHERE(quelbin_rule_first_difference, QUELBIN_RULE_DIFFERS, const char *a,
                         const char *b)
QUELBIN_RULE_FIRST_WHERE(quelbin_rule_first_nonblank, QUELBIN_RULE_NONBLANK, const char *s)
QUELBIN_RULE_FIRST_WHERE(quelbin_rule_first_occurrence, QUELBIN_RULE_IS, const char *s, char c)
#undef QUELBIN_RULE_FIRST_WHERE
#undef QUELBIN_RULE_DIFFERS
#undef QUELBIN_RULE_NONBLANK
#undef QUELBIN_RULE_IS

/* INDEX: the leftmost position, counted from 1, at which the pattern (arg2)
   occurs in the searched string (arg1), or 0.
     A pattern of no characters (or of a negative length) is found at the
     first position, as later Fortran standards define it; neither operand is
     read.
     A string shorter than the pattern, empty or of negative length has no
     candidate; nothing is read.
   Candidate positions run from 0 to arg1_length - arg2_length, the one at
   which the pattern ends with the string. With 1 <= arg2_length <=
   arg1_length that difference lies in 0 .. 2^31 - 2, and the bound is tested
   against it, never as position + arg2_length > arg1_length: that sum passes
   2^31 - 1 when arg1_length is close to it, and a wrapped sum would let the
   search run past the end of the string. The first character decides most
   candidates, so it is scanned for alone. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_index(const char *arg1_base, int arg1_length,
                                                            const char *arg2_base, int arg2_length)
{
    size_t candidates, rest, position = 0;
    char first;
    if (arg2_length <= 0)
        return 1;
    if (arg1_length < arg2_length)
        return 0;
    candidates = (size_t)(arg1_length - arg2_length) + 1;
    rest = (size_t)arg2_length - 1;
    first = arg2_base[0];
    for (;;) {
        position +=
            quelbin_rule_first_occurrence(arg1_base + position, first, candidates - position);
        if (position == candidates)
            return 0;
        if (quelbin_rule_first_difference(arg1_base + position + 1, arg2_base + 1, rest) == rest)
            return (int)(position + 1);
        ++position;
    }
}

/* The lexical comparison of LGE, LGT, LLE and LLT: negative when the first
   operand precedes the second, zero when they are equal, positive when it
   follows, by the signed codes of ICHAR. The shorter operand counts as
   extended with blanks, and a negative length as zero. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_compare(const char *arg1_base,
                                                              int arg1_length,
                                                              const char *arg2_base,
                                                              int arg2_length)
{
    const size_t length1 = arg1_length > 0 ? (size_t)arg1_length : 0;
    const size_t length2 = arg2_length > 0 ? (size_t)arg2_length : 0;
    const size_t common = length1 < length2 ? length1 : length2;
    const size_t k = quelbin_rule_first_difference(arg1_base, arg2_base, common);
    size_t j;
    if (k < common)
        return quelbin_rule_code(arg1_base + k) - quelbin_rule_code(arg2_base + k);
    /* The rest of the longer operand against the blanks that extend the
       shorter one. */
    if (length1 > common) {
        j = common + quelbin_rule_first_nonblank(arg1_base + common, length1 - common);
        return j < length1 ? quelbin_rule_code(arg1_base + j) - ' ' : 0;
    }
    j = common + quelbin_rule_first_nonblank(arg2_base + common, length2 - common);
    return j < length2 ? ' ' - quelbin_rule_code(arg2_base + j) : 0;
}

/* LGE, LGT, LLE and LLT from the outcome of the comparison. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_lge(int outcome) { return outcome >= 0; }
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_lgt(int outcome) { return outcome > 0; }
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_lle(int outcome) { return outcome <= 0; }
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_llt(int outcome) { return outcome < 0; }

/* ---- Truncation and rounding ---------------------------------------------
   AINT and DINT: floor on the non-negative branch, ceil on the other. A REAL
   operand is widened exactly and the whole number rounded back, which never
   changes it.
     -0.0 takes floor and stays -0.0; -0.5 takes ceil and gives -0.0;
     a NaN takes ceil and comes back a NaN; infinities come back unchanged. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_aint(float arg)
{
    const double wide = arg;
    return (float)(arg >= 0 ? QUELBIN_RULE_FLOOR_OF(wide) : QUELBIN_RULE_CEIL_OF(wide));
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dint(double arg)
{
    return arg >= 0 ? QUELBIN_RULE_FLOOR_OF(arg) : QUELBIN_RULE_CEIL_OF(arg);
}

/* ANINT: one half, a DOUBLE PRECISION constant, moves the widened operand
   away from zero, and the sum is truncated. A REAL of magnitude 2^23 or more
   is whole already and moves by 0 instead: its sum with one half is exact in
   arithmetic but not in double precision from 2^52 up, and rounded upward
   (downward, for a negative operand) it would become the next double, so that
   ANINT of a whole number would come back as the next REAL, or as an infinity
   for the largest. A NaN takes the other branch and moves by 0.
     -0.0 takes the non-negative branch: floor(0.5) is +0.0. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_anint(float arg)
{
    const double wide = arg;
    if (arg >= 0)
        return (float)QUELBIN_RULE_FLOOR_OF(QUELBIN_RULE_SUM(wide, wide < 8388608.0 ? 0.5 : 0.0));
    return (float)QUELBIN_RULE_CEIL_OF(QUELBIN_RULE_SUM(wide, wide > -8388608.0 ? -0.5 : 0.0));
}

/* DNINT adds its half always, the rounding of the sum being part of the rule:
   0.5 - 2^-54 gives 1.0, and 2^52 + 1 gives 2^52 + 2 (the tie 2^52 + 1.5 goes
   to even). */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dnint(double arg)
{
    if (arg >= 0)
        return QUELBIN_RULE_FLOOR_OF(QUELBIN_RULE_SUM(arg, 0.5));
    return QUELBIN_RULE_CEIL_OF(QUELBIN_RULE_SUM(arg, -0.5));
}

/* NINT and IDNINT: the exact value of arg + 0.5 (arg - 0.5 on the other
   branch) truncated to INTEGER. Below one half in magnitude the exact sum lies
   strictly between -1 and 1 and truncates to 0; that case is answered
   directly, since rounding the sum of +-(0.5 - 2^-54) would carry it to +-1.0.
   From one half upwards the double-precision sum is exact, or is rounded
   without reaching the next whole number (in every rounding mode), or lies far
   outside the INTEGER range. A NaN takes the other branch and converts as a
   NaN. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_idnint(double arg)
{
    if (arg >= 0)
        return arg < 0.5 ? 0 : quelbin_rule_to_integer(QUELBIN_RULE_SUM(arg, 0.5));
    return arg > -0.5 ? 0 : quelbin_rule_to_integer(QUELBIN_RULE_DIFFERENCE(arg, 0.5));
}

/* NINT needs no test of its own below one half: the largest REAL below 0.5
   is 0.5 - 2^-25, and its sum with one half, 1 - 2^-25, is exact in double,
   so the sum of a smaller magnitude stays short of 1 in every rounding mode
   and truncates to 0, as the rule of IDNINT answers it. Without the test the
   one half to add is chosen, not jumped to, and a call site whose operands
   change sign at random costs no mispredicted jump. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_nint(float arg)
{
    const double wide = arg;
    return quelbin_rule_to_integer(QUELBIN_RULE_SUM(wide, arg >= 0 ? 0.5 : -0.5));
}

/* ---- Absolute value and complex modulus ----------------------------------
   ABS and DABS: -0.0 passes the test and comes back as -0.0; a NaN fails it
   and comes back with its sign bit inverted. IABS: the magnitude of -2^31 is
   not an INTEGER; the negation wraps and gives -2^31 back. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_abs(float arg)
{
    return arg >= 0 ? arg : -arg;
}
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dabs(double arg)
{
    return arg >= 0 ? arg : -arg;
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_iabs(int arg)
{
    return arg < 0 ? quelbin_rule_negate(arg) : arg;
}

/* CABS: the larger component magnitude times the square root of one plus the
   squared ratio of the smaller to the larger, so that no component is squared
   and no intermediate overflows or underflows; rounded to REAL once.
   Special cases, in the order the steps meet them:
     a NaN component is never exchanged into part1, so (0, NaN) gives +0.0 and
     (NaN, 0) gives NaN; both magnitudes zero (of either sign) give +0.0;
     (Inf, finite) gives Inf (the ratio is 0); (Inf, Inf) gives NaN (Inf/Inf);
     a NaN real part is passed on whatever the imaginary part, as the product
     of part1 by itself, which quiets it (the second factor as
     quelbin_rule_same_nan gives it, so that no compiler takes the product
     for a square, nonnegative, and drops a caller's fabs); it is tested
     before the division, where a branch rarely taken costs the usual
     operands nothing, rather than
     chosen in the last product, which every result would wait for;
     the quotient is made at run time whatever the operands (a compiler that
     knew them would fold Inf/Inf to a NaN of its own, not the processor's). */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_cabs(const complex_struct *arg)
{
    const float zero = (float)quelbin_rule_at_run_time(+0.0);
    double part1 = quelbin_rule_abs(arg->_r);
    double part2 = quelbin_rule_abs(arg->_i);
    double root;
    if (part1 < part2) {
        const double temp_part = part1;
        part1 = part2;
        part2 = temp_part;
    }
    if (part1 == 0)
        return zero;
    if (part1 != part1)
        return (float)(part1 * quelbin_rule_same_nan(part1));
    part2 = quelbin_rule_kept(part2) / part1;
    root = QUELBIN_RULE_SQRT_OF(QUELBIN_RULE_SUM(1.0, quelbin_rule_kept(part2 * part2)));
    return (float)(part1 * root);
}

/* ---- Remainder -----------------------------------------------------------
   MOD: the remainder of |arg1| divided by |arg2|, negated when arg1 is
   negative, the sign of arg2 playing no part. The magnitudes are unsigned, so
   that of -2^31 is formed exactly and nothing overflows: MOD(-2^31, 3) is -2
   and MOD(-2^31, -1) is 0. MOD(a, 0) has no Fortran value; it gives a and
   divides by nothing. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_mod(int arg1, int arg2)
{
    unsigned int divisor;
    if (arg2 == 0)
        return arg1;
    divisor = quelbin_rule_unsigned_magnitude(arg2);
    if (arg1 >= 0)
        return quelbin_rule_wrap((unsigned int)arg1 % divisor);
    return quelbin_rule_wrap(0u - quelbin_rule_unsigned_magnitude(arg1) % divisor);
}

/* AMOD and DMOD, literally arg1 - INT(arg1/arg2) * arg2: the quotient is
   rounded to the operand type before it is truncated by the AINT rule, so
   AMOD(1.0, 0.1) is -2^-26 and DMOD(1.0, 0.1) is +0.0 where the true
   remainders are near 0.1. The product and the difference are formed in
   double precision: for REAL operands both are exact and only the difference
   is rounded, to REAL; for DOUBLE PRECISION operands each is rounded.
     A zero divisor, an infinite operand or a NaN gives NaN (t * arg2 is
     Inf * 0, 0 * Inf or NaN); a quotient beyond the type's range gives an
     infinity of the sign opposite to arg1. A NaN arg1 is the first operand of
     the difference, so the NaN that comes out is arg1's wherever the
     processor passes on an operand's NaN (not on RISC-V, legacy MIPS or
     soft-float ARM, where every computed NaN is the default one), whatever
     the product.
   The product is made so that no compiler fuses it with the difference:
   for DOUBLE PRECISION operands that would change the value, for REAL ones
   the NaN passed on when both operands are NaNs (a fused multiply-add may
   take arg2's from the product). */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_amod(float arg1, float arg2)
{
    const double zero = quelbin_rule_product_zero();
    const float div = arg1 / arg2;
    const float t = quelbin_rule_aint(div);
    const double product = quelbin_rule_unfolded(
        quelbin_rule_rounded_product(t, arg2, zero),
        __builtin_constant_p(arg1) && __builtin_constant_p(arg2));
    return (float)QUELBIN_RULE_DIFFERENCE((double)arg1, product);
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dmod(double arg1, double arg2)
{
    const double zero = quelbin_rule_product_zero();
    const double div = arg1 / arg2;
    const double t = quelbin_rule_dint(div);
    const double product = quelbin_rule_unfolded(
        quelbin_rule_rounded_product(t, arg2, zero),
        __builtin_constant_p(arg1) && __builtin_constant_p(arg2));
    return QUELBIN_RULE_DIFFERENCE(arg1, product);
}

/* ---- Sign transfer, positive difference and double product ---------------
   ISIGN: |arg1| negated when arg2 < 0. Both negations wrap: ISIGN(-2^31, b)
   is -2^31 for every b. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_isign(int arg1, int arg2)
{
    const int m = quelbin_rule_iabs(arg1);
    return arg2 < 0 ? quelbin_rule_negate(m) : m;
}

/* SIGN and DSIGN, by comparisons rather than by copying a sign bit:
     arg2 = -0.0 passes `arg2 >= 0` and counts as non-negative, a NaN arg2
     fails it and counts as negative; a zero arg1 passes both inner tests and
     keeps its own sign; a NaN arg1 fails both and comes back with its sign bit
     inverted. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_sign(float arg1, float arg2)
{
    if (arg2 >= 0)
        return arg1 >= 0 ? arg1 : -arg1;
    return arg1 <= 0 ? arg1 : -arg1;
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dsign(double arg1, double arg2)
{
    if (arg2 >= 0)
        return arg1 >= 0 ? arg1 : -arg1;
    return arg1 <= 0 ? arg1 : -arg1;
}

/* IDIM: a difference beyond 2^31 - 1 wraps (IDIM(2^31 - 1, -1) is -2^31). */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_idim(int arg1, int arg2)
{
    return arg1 > arg2 ? quelbin_rule_wrap((unsigned int)arg1 - (unsigned int)arg2) : 0;
}

/* DIM and DDIM: whenever `arg1 > arg2` fails (equal operands, zeros of either
   sign, any NaN) the result is +0.0, not a computed difference. The
   difference is formed and rounded in the operand type. */
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_dim(float arg1, float arg2)
{
    const float zero = (float)quelbin_rule_at_run_time(+0.0);
    return arg1 > arg2 ? (float)(arg1 - arg2) : zero;
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_ddim(double arg1, double arg2)
{
    const double zero = quelbin_rule_at_run_time(+0.0);
    return arg1 > arg2 ? QUELBIN_RULE_DIFFERENCE(arg1, arg2) : zero;
}

/* DPROD: the product of two REAL values is exact in double precision (at most
   48 significant bits, and its exponent always in range). Of two NaNs,
   arg1's is passed on. The product is the result, made so that no compiler
   fuses it with a sum that follows (which would leave the value alone but
   could change the sign of a NaN) nor moves the caller's negation onto a
   factor (which keeps the sign of the default NaN of 0 * Inf). */
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dprod(float arg1, float arg2)
{
    const double zero = quelbin_rule_product_zero();
    const double a = arg1;
    const double b = arg2;
    return quelbin_rule_result_product(a, a != a ? a : b, zero);
}

/* ---- Maximum and minimum -------------------------------------------------
   One comparison in the operand type: arg1 on a tie (so MAX of -0.0 and +0.0
   is the first of them), arg2 when a NaN makes the comparison fail. The mixed
   forms compare first and convert only the chosen operand: AMAX0 and AMIN0 to
   the nearest REAL, MAX1 and MIN1 by INTEGER truncation, so a losing operand
   that has no INTEGER value (MAX1(-1.0E10, 3.0)) does no harm. */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_max0(int arg1, int arg2)
{
    return arg1 >= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_min0(int arg1, int arg2)
{
    return arg1 <= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_amax1(float arg1, float arg2)
{
    return arg1 >= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_amin1(float arg1, float arg2)
{
    return arg1 <= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dmax1(double arg1, double arg2)
{
    return arg1 >= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dmin1(double arg1, double arg2)
{
    return arg1 <= arg2 ? arg1 : arg2;
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_amax0(int arg1, int arg2)
{
    return (float)quelbin_rule_max0(arg1, arg2);
}
static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_amin0(int arg1, int arg2)
{
    return (float)quelbin_rule_min0(arg1, arg2);
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_max1(float arg1, float arg2)
{
    return quelbin_rule_to_integer(quelbin_rule_amax1(arg1, arg2));
}
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_min1(float arg1, float arg2)
{
    return quelbin_rule_to_integer(quelbin_rule_amin1(arg1, arg2));
}

/* ---- Exponentiation with an INTEGER exponent -----------------------------
   INTEGER ** INTEGER. Every product wraps modulo 2^32.
   Special cases:
     0 ** n is 0 for every n, 0**0 and 0 to a negative power included; this
       test comes before any test of the exponent
     n < 0: 1 ** n is 1; (-1) ** n is 1 for an even n and -1 for an odd one
       (the reciprocal of (-1) ** |n|); any other base gives 0, its reciprocal
       truncated, without a multiplication
     m ** 0 is 1 for every nonzero m */
static inline QUELBIN_RULE_CONSTEXPR int quelbin_rule_power_i_i(int base, int exponent)
{
    unsigned int result = 1u;
    unsigned int factor = (unsigned int)base;
    unsigned int bits = (unsigned int)exponent;
    if (base == 0)
        return 0;
    if (exponent < 0) {
        if (base == 1)
            return 1;
        if (base == -1)
            return (exponent & 1) != 0 ? -1 : 1;
        return 0;
    }
    for (;;) {
        if ((bits & 1u) != 0)
            result *= factor;
        bits >>= 1;
        if (bits == 0)
            return quelbin_rule_wrap(result);
        factor *= factor;
    }
}

/* REAL or DOUBLE PRECISION ** INTEGER, in the base's type: the reciprocal and
   every product are rounded to it. For a negative exponent the reciprocal is
   taken once, before any multiplication: the positive power of the
   reciprocal, not the reciprocal of the positive power. The bits of the
   exponent's magnitude (2^31 for -2^31, unsigned) are taken from the lowest
   up: b**5 is b * ((b*b) * (b*b)). The factor is never squared after the
   highest set bit, so no needless overflow is raised.
   The result starts as the first factor the lowest set bit takes, not as its
   product by 1: the two agree in every bit but one case, a signalling NaN
   base, which the product would quiet. From a magnitude of 2 up, some product
   lies between the base and the result and quiets it there, and b ** -1 is a
   quotient; so b ** 1 alone is made as 1 * b, by a 1 the optimiser cannot
   see (were it known, the product would be dropped).
   Called from everywhere, as the library's entry point is, the exponent varies
   from call to call and a test of each bit is a jump the processor cannot
   predict. There (QUELBIN_RULE_SELECTED_STEPS) each bit below the highest
   takes the factor or 1, picked without a jump (quelbin_rule_pick), and the
   product by 1 changes no bit; the highest bit, always set, multiplies
   directly. Expanded at a call site, the tests stay: they are predicted for
   that site alone, and a compiler that knows the exponent resolves them and
   makes the products alone. There the last product, which is the result, is
   made by quelbin_rule_power_product, so that no compiler fuses it with a
   sum of the caller's or folds the caller's negation or fabs into it; the
   zero bits below the lowest set bit only square, and a power of two returns
   its last square.
   Special cases:
     +-0 ** n is +0 for every n: 0**0 is +0, 0 to a negative power is +0 (not
       an infinity, nothing is divided) and -0 to an odd power is +0; a NaN
       base does not compare equal to zero and goes on
     b ** 0 is 1 for every nonzero b, infinities and NaN included */
#ifndef QUELBIN_RULE_SELECTED_STEPS
#define QUELBIN_RULE_SELECTED_STEPS 0
#endif

#define QUELBIN_RULE_POWER_FIRST_STEPS(Float, kept, last, zero)               \
    unsigned int bits = quelbin_rule_unsigned_magnitude(exponent);            \
    const int known = __builtin_constant_p(exponent);                         \
    const Float zero_result = (Float)quelbin_rule_at_run_time(+0.0);          \
    Float factor = base;                                                      \
    Float result;                                                             \
    if (base == 0)                                                            \
        return zero_result;                                                   \
    if (exponent < 0)                                                         \
        factor = (Float)1 / factor;                                           \
    if (bits <= 1u)                                                           \
        return bits == 0 ? (Float)1 : last(kept((Float)1), factor, zero, known);

#if !QUELBIN_RULE_SELECTED_STEPS

#define QUELBIN_RULE_POWER_BY_SQUARING(Float, name, kept, pick, last, zero_for) \
    static inline QUELBIN_RULE_CONSTEXPR Float name(Float base, int exponent) \
    {                                                                         \
        const Float zero = zero_for();                                        \
        QUELBIN_RULE_POWER_FIRST_STEPS(Float, kept, last, zero)               \
        while ((bits & 1u) == 0) {                                            \
            bits >>= 1;                                                       \
            if (bits == 1u)                                                   \
                return last(factor, factor, zero, 1);                         \
            factor = factor * factor;                                         \
        }                                                                     \
        result = factor;                                                      \
        for (;;) {                                                            \
            bits >>= 1;                                                       \
            if (bits == 1u)                                                   \
                return last(result, factor * factor, zero, known);            \
            factor = factor * factor;                                         \
            if ((bits & 1u) != 0)                                             \
                result = result * factor;                                     \
        }                                                                     \
    }

#else

/* factor when bit is 1, one when it is 0, by a selection that no compiler
   turns into a jump: a mask of the bit in the registers of x86's SSE and an
   AArch64 conditional select; elsewhere the bit indexes a pair in memory,
   which a stored value reaches a few cycles later. */
#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2_MATH__))
#define QUELBIN_RULE_PICK(Float, name, register_width)                        \
    static inline Float name(unsigned int bit, Float factor, Float one)       \
    {                                                                         \
        Float mask;                                                           \
        __asm__("movd %[bit], %[mask]\n\t"                                    \
                "pshufd $0, %[mask], %[mask]\n\t"                             \
                "andps %[mask], %[factor]\n\t"                                \
                "andnps %[one], %[mask]\n\t"                                  \
                "orps %[mask], %[factor]"                                     \
                : [factor] "+x"(factor), [mask] "=&x"(mask)                   \
                : [bit] "r"(0u - bit), [one] "x"(one));                       \
        return factor;                                                        \
    }
#elif defined(__aarch64__)
#define QUELBIN_RULE_PICK(Float, name, register_width)                        \
    static inline Float name(unsigned int bit, Float factor, Float one)       \
    {                                                                         \
        Float picked;                                                         \
        __asm__("tst %w[bit], #1\n\t"                                         \
                "fcsel %" register_width "[picked], %" register_width         \
                "[factor], %" register_width "[one], ne"                      \
                : [picked] "=w"(picked)                                       \
                : [bit] "r"(bit), [factor] "w"(factor), [one] "w"(one)        \
                : "cc");                                                      \
        return picked;                                                        \
    }
#else
#define QUELBIN_RULE_PICK(Float, name, register_width)                        \
    static inline Float name(unsigned int bit, Float factor, Float one)       \
    {                                                                         \
        Float choice[2];                                                      \
        choice[0] = one;                                                      \
        choice[1] = factor;                                                   \
        return choice[bit];                                                   \
    }
#endif
QUELBIN_RULE_PICK(float, quelbin_rule_pick_real, "s")
QUELBIN_RULE_PICK(double, quelbin_rule_pick, "d")
#undef QUELBIN_RULE_PICK

#define QUELBIN_RULE_POWER_BY_SQUARING(Float, name, kept, pick, last, zero_for) \
    static inline QUELBIN_RULE_CONSTEXPR Float name(Float base, int exponent) \
    {                                                                         \
        const Float zero = zero_for();                                        \
        const Float one = kept((Float)1);                                     \
        QUELBIN_RULE_POWER_FIRST_STEPS(Float, kept, last, zero)               \
        result = pick(bits & 1u, factor, one);                                \
        for (;;) {                                                            \
            factor = factor * factor;                                         \
            bits >>= 1;                                                       \
            if (bits == 1u)                                                   \
                return last(result, factor, zero, known);                     \
            result = result * pick(bits & 1u, factor, one);                   \
        }                                                                     \
    }

#endif

QUELBIN_RULE_POWER_BY_SQUARING(float, quelbin_rule_power_r_i, quelbin_rule_kept_real,
                               quelbin_rule_pick_real, quelbin_rule_power_product_real,
                               quelbin_rule_product_zero_real)
QUELBIN_RULE_POWER_BY_SQUARING(double, quelbin_rule_power_d_i, quelbin_rule_kept, quelbin_rule_pick,
                               quelbin_rule_power_product, quelbin_rule_product_zero)
#undef QUELBIN_RULE_POWER_BY_SQUARING
#undef QUELBIN_RULE_POWER_FIRST_STEPS

/* COMPLEX arithmetic in double precision, parts rounded to REAL only when the
   result is stored. Each product is rounded before it meets the sum; of two
   NaN operands, the left one's is passed on. */
typedef struct quelbin_rule_wide_complex {
    double re;
    double im;
} quelbin_rule_wide_complex;

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_product(double a, double b)
{
    return quelbin_rule_kept(quelbin_rule_times(a, b));
}

static inline QUELBIN_RULE_CONSTEXPR quelbin_rule_wide_complex
quelbin_rule_multiply(quelbin_rule_wide_complex a, quelbin_rule_wide_complex b)
{
    quelbin_rule_wide_complex result;
    result.re =
        QUELBIN_RULE_DIFFERENCE(quelbin_rule_product(a.re, b.re), quelbin_rule_product(a.im, b.im));
    result.im = quelbin_rule_plus(quelbin_rule_product(a.re, b.im), quelbin_rule_product(a.im, b.re));
    return result;
}

/* (x - yi) / (x*x + y*y), each part divided on its own. */
static inline QUELBIN_RULE_CONSTEXPR quelbin_rule_wide_complex
quelbin_rule_reciprocal(quelbin_rule_wide_complex z)
{
    quelbin_rule_wide_complex result;
    const double norm =
        quelbin_rule_plus(quelbin_rule_kept(z.re * z.re), quelbin_rule_kept(z.im * z.im));
    result.re = z.re / norm;
    /* The negated part is kept, so that no compiler negates the quotient
       instead, which would flip the sign of a NaN that norm alone brings. */
    result.im = quelbin_rule_kept(-z.im) / norm;
    return result;
}

/* COMPLEX ** INTEGER by repeated squaring in double-precision complex
   arithmetic, lowest bit first, the reciprocal taken once first for a
   negative exponent. The first set bit copies the factor into the result
   rather than multiplying (1, 0) by it, which would turn infinite parts into
   NaN and a -0 part into +0: so z ** 1 is z.
   Special cases:
     z ** n is (+0, +0) when both parts of z compare equal to zero, for every n
     z ** 0 is (1, 0) for every other z, NaN parts included
     z ** -2^31 is the reciprocal raised to 2^31
   The parts of z are kept, so that every product is made at run time even
   where a compiler knows z: it would fold an invalid product such as
   Inf * 0 to a NaN of its own, not the processor's. */
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_power_cx_i(complex_struct base,
                                                                          int exponent)
{
    quelbin_rule_wide_complex factor, result;
    unsigned int bits = quelbin_rule_unsigned_magnitude(exponent);
    int multiplied = 0;
    if (base._r == 0 && base._i == 0)
        return quelbin_rule_complex((float)quelbin_rule_at_run_time(+0.0), +0.0f);
    factor.re = quelbin_rule_kept(base._r);
    factor.im = quelbin_rule_kept(base._i);
    if (exponent < 0)
        factor = quelbin_rule_reciprocal(factor);
    result.re = 1.0;
    result.im = 0.0;
    for (;;) {
        if ((bits & 1u) != 0) {
            result = multiplied ? quelbin_rule_multiply(result, factor) : factor;
            multiplied = 1;
        }
        bits >>= 1;
        if (bits == 0)
            return quelbin_rule_complex((float)result.re, (float)result.im);
        factor = quelbin_rule_multiply(factor, factor);
    }
}

/* ---- Elementary functions and the powers built on pow --------------------
   The transcendental work is the system library's: each rule calls the
   double-precision routines, once per evaluation, in the order written here,
   never a single-precision variant. A REAL operand is widened exactly, and a
   REAL result rounded once; a DOUBLE PRECISION result is the routine's,
   untouched. Nothing here reads or clears errno or the exception flags.

   A compiler that recognises exp or sin may fold exp(1.0) to a value the
   routine does not return, fuse the sine and cosine of one value into a
   sincos call, or call a vector variant. So the routines are declared here
   under names of their own, bound to the system's symbols by an assembler
   name, and each is reached through its address passed through an empty asm
   statement: no compiler can tell which function it calls, and the call is
   made exactly as written. (The library, built with -fno-builtin, names the
   routines directly; built with elementary routines of its own, it names those
   in place of the system's exp, log, log10, sinh, cosh, tanh, atan, atan2,
   asin and acos, and quelbin.h offers no inline form of the elementary
   functions but the square roots, nor of the powers built on pow:
   quelbin_config.h.) */
#ifndef QUELBIN_RULE_ROUTINE
#define QUELBIN_RULE_STRING_OF(text) #text
#define QUELBIN_RULE_STRING(text) QUELBIN_RULE_STRING_OF(text)
#define QUELBIN_RULE_DECLARE_ROUTINE(name, parameters)                                   \
    typedef double quelbin_routine_##name##_type parameters;                             \
    quelbin_routine_##name##_type quelbin_routine_##name                                 \
        __asm__(QUELBIN_RULE_STRING(__USER_LABEL_PREFIX__) #name);                       \
    static inline quelbin_routine_##name##_type *quelbin_rule_routine_##name(void)       \
    {                                                                                    \
        quelbin_routine_##name##_type *routine = quelbin_routine_##name;                 \
        __asm__("" : "+r"(routine));                                                     \
        return routine;                                                                  \
    }
QUELBIN_RULE_DECLARE_ROUTINE(sqrt, (double))
QUELBIN_RULE_DECLARE_ROUTINE(exp, (double))
QUELBIN_RULE_DECLARE_ROUTINE(log, (double))
QUELBIN_RULE_DECLARE_ROUTINE(log10, (double))
QUELBIN_RULE_DECLARE_ROUTINE(sin, (double))
QUELBIN_RULE_DECLARE_ROUTINE(cos, (double))
QUELBIN_RULE_DECLARE_ROUTINE(tan, (double))
QUELBIN_RULE_DECLARE_ROUTINE(asin, (double))
QUELBIN_RULE_DECLARE_ROUTINE(acos, (double))
QUELBIN_RULE_DECLARE_ROUTINE(atan, (double))
QUELBIN_RULE_DECLARE_ROUTINE(sinh, (double))
QUELBIN_RULE_DECLARE_ROUTINE(cosh, (double))
QUELBIN_RULE_DECLARE_ROUTINE(tanh, (double))
QUELBIN_RULE_DECLARE_ROUTINE(atan2, (double, double))
QUELBIN_RULE_DECLARE_ROUTINE(pow, (double, double))
#undef QUELBIN_RULE_DECLARE_ROUTINE
#define QUELBIN_RULE_ROUTINE(name) (*quelbin_rule_routine_##name())
#endif

/* SQRT and DSQRT: the system's sqrt at run time, which IEEE arithmetic
   rounds correctly, and the exact one of this header in a constant
   expression. */
#define QUELBIN_RULE_ROOT_OF(value)                                                      \
    QUELBIN_RULE_CONSTANT_OR(quelbin_rule_constant_sqrt(value), QUELBIN_RULE_ROUTINE(sqrt)(value))

static inline QUELBIN_RULE_CONSTEXPR float quelbin_rule_sqrt(float arg)
{
    const double wide = arg;
    return (float)QUELBIN_RULE_ROOT_OF(wide);
}

static inline QUELBIN_RULE_CONSTEXPR double quelbin_rule_dsqrt(double arg)
{
    return QUELBIN_RULE_ROOT_OF(arg);
}

#define QUELBIN_RULE_ELEMENTARY(real, dp, routine)                                       \
    static inline float quelbin_rule_##real(float arg)                                   \
    {                                                                                    \
        const double wide = arg;                                                         \
        return (float)QUELBIN_RULE_ROUTINE(routine)(wide);                               \
    }                                                                                    \
    static inline double quelbin_rule_##dp(double arg)                                   \
    {                                                                                    \
        return QUELBIN_RULE_ROUTINE(routine)(arg);                                       \
    }
QUELBIN_RULE_ELEMENTARY(exp, dexp, exp)
QUELBIN_RULE_ELEMENTARY(alog, dlog, log)
QUELBIN_RULE_ELEMENTARY(alog10, dlog10, log10)
QUELBIN_RULE_ELEMENTARY(sin, dsin, sin)
QUELBIN_RULE_ELEMENTARY(cos, dcos, cos)
QUELBIN_RULE_ELEMENTARY(tan, dtan, tan)
QUELBIN_RULE_ELEMENTARY(asin, dasin, asin)
QUELBIN_RULE_ELEMENTARY(acos, dacos, acos)
QUELBIN_RULE_ELEMENTARY(atan, datan, atan)
QUELBIN_RULE_ELEMENTARY(sinh, dsinh, sinh)
QUELBIN_RULE_ELEMENTARY(cosh, dcosh, cosh)
QUELBIN_RULE_ELEMENTARY(tanh, dtanh, tanh)
#undef QUELBIN_RULE_ELEMENTARY

/* ATAN2: arg1 is the ordinate and goes first, as in atan2; the quotient
   arg1/arg2 is never formed, so the signs of zeros decide between +pi and -pi. */
static inline float quelbin_rule_atan2(float arg1, float arg2)
{
    const double y = arg1;
    const double x = arg2;
    return (float)QUELBIN_RULE_ROUTINE(atan2)(y, x);
}

static inline double quelbin_rule_datan2(double arg1, double arg2)
{
    return QUELBIN_RULE_ROUTINE(atan2)(arg1, arg2);
}

/* The COMPLEX functions work in double precision and round each part to REAL
   once, when it is stored into `result`; a later step reads the stored REAL.
   CSQRT and CLOG take the modulus from the exported qb_cabs (the name in
   parentheses is never a macro); CSQRT in a constant expression takes it
   from the rule of CABS itself, which gives the same bits. Where a product may meet two NaNs, the
   routine's result on the left is passed on. */

/* CSQRT: the imaginary magnitude s of the root comes first, from the
   difference between the REAL modulus and the real part; the real part is
   derived from it by division, which is made only when s > 0, so nothing is
   ever divided by zero. s is zero on the non-negative real axis and wherever
   the REAL modulus equals the real part, for instance (4, 1e-4); it is NaN for
   a NaN part or an infinite real part with an infinite modulus. Both are the
   zero case, where the real part is the root of the modulus and s stays.
   The root is turned into the principal value by negating both parts on a
   strict result._r < 0: a negative zero is left alone, so (-4, -0) gives
   (-0, 2), and so is a NaN. */
static inline QUELBIN_RULE_CONSTEXPR complex_struct quelbin_rule_csqrt(const complex_struct *arg)
{
    complex_struct result;
    const float m = QUELBIN_RULE_CONSTANT_OR(quelbin_rule_cabs(arg), (qb_cabs)(*arg));
    const double x = arg->_r;
    const double y = arg->_i;
    float s;
    result._i = (float)QUELBIN_RULE_ROOT_OF(QUELBIN_RULE_DIFFERENCE((double)m, x) / 2.0);
    s = result._i;
    if (s > 0)
        result._r = (float)(y / (2.0 * s));
    else
        result._r = (float)QUELBIN_RULE_ROOT_OF((double)m);
    if (result._r < 0) {
        result._r = -result._r;
        result._i = -s;
    }
    return result;
}

/* CEXP: e^x stays in double precision, so a real part above about 88.7 still
   gives a finite part wherever the cosine or sine brings the product back into
   the REAL range. An infinite e^x times a zero sine gives a NaN part. */
static inline complex_struct quelbin_rule_cexp(const complex_struct *arg)
{
    complex_struct result;
    const double x = arg->_r;
    const double y = arg->_i;
    const double result_magnitude = QUELBIN_RULE_ROUTINE(exp)(x);
    result._r = (float)quelbin_rule_times(QUELBIN_RULE_ROUTINE(cos)(y), result_magnitude);
    result._i = (float)quelbin_rule_times(QUELBIN_RULE_ROUTINE(sin)(y), result_magnitude);
    return result;
}

/* CLOG: the logarithm of the REAL modulus, and the argument by atan2 with the
   imaginary part first, so that for a negative real part an imaginary +0
   gives pi and -0 gives -pi. A zero operand gives log(0), -infinity. */
static inline complex_struct quelbin_rule_clog(const complex_struct *arg)
{
    complex_struct result;
    const float m = (qb_cabs)(*arg);
    const double x = arg->_r;
    const double y = arg->_i;
    result._r = (float)QUELBIN_RULE_ROUTINE(log)((double)m);
    result._i = (float)QUELBIN_RULE_ROUTINE(atan2)(y, x);
    return result;
}

/* CSIN: sin(x) cosh(y) + i cos(x) sinh(y); the sine and cosine of x are two
   separate calls. */
static inline complex_struct quelbin_rule_csin(const complex_struct *arg)
{
    complex_struct result;
    const double x = arg->_r;
    const double y = arg->_i;
    const double p = QUELBIN_RULE_ROUTINE(cosh)(y);
    double q;
    result._r = (float)quelbin_rule_times(QUELBIN_RULE_ROUTINE(sin)(x), p);
    q = QUELBIN_RULE_ROUTINE(sinh)(y);
    result._i = (float)quelbin_rule_times(QUELBIN_RULE_ROUTINE(cos)(x), q);
    return result;
}

/* CCOS: cos(x) cosh(y) - i sin(x) sinh(y). The sign of the double product is
   inverted before it is rounded, zeros included: CCOS of (0, 0) is (1, -0). */
static inline complex_struct quelbin_rule_ccos(const complex_struct *arg)
{
    complex_struct result;
    const double x = arg->_r;
    const double y = arg->_i;
    const double p = QUELBIN_RULE_ROUTINE(cosh)(y);
    double q;
    result._r = (float)quelbin_rule_times(QUELBIN_RULE_ROUTINE(cos)(x), p);
    q = QUELBIN_RULE_ROUTINE(sinh)(y);
    /* The product is kept before its negation, and the negation before its
       rounding, so that no compiler moves the negation onto a factor (Clang
       does: the default NaN of 0 * infinity would then keep its sign) or onto
       the REAL (a processor that makes every NaN of a conversion its default
       one, RISC-V, would then give a NaN of the other sign). */
    result._i = (float)quelbin_rule_kept(
        -quelbin_rule_kept(quelbin_rule_times(QUELBIN_RULE_ROUTINE(sin)(x), q)));
    return result;
}

/* REAL or DOUBLE PRECISION base and exponent: pow of the double operands,
   exactly as pow gives it, with no special case of the library's own; a REAL
   result rounded once. A DOUBLE PRECISION result is pow's, unchanged, also
   for a REAL base. An INTEGER base with a REAL exponent becomes a REAL first,
   as FLOAT makes it (rounded above 2^24); with a DOUBLE PRECISION exponent it
   is widened exactly. */
static inline double quelbin_rule_power_d_d(double arg1, double arg2)
{
    return QUELBIN_RULE_ROUTINE(pow)(arg1, arg2);
}
/* A REAL operand of pow widened at run time, as the exported function widens
   it: the conversion quiets a signalling NaN, and pow(1, NaN) is 1. A
   compiler that knows the operand folds the conversion and keeps it
   signalling, and pow(1, sNaN) is a NaN. */
static inline double quelbin_rule_widened(float value)
{
    return quelbin_rule_kept_real(value);
}
static inline float quelbin_rule_power_r_r(float arg1, float arg2)
{
    const double wide_base = quelbin_rule_widened(arg1);
    const double wide_exponent = quelbin_rule_widened(arg2);
    return (float)quelbin_rule_power_d_d(wide_base, wide_exponent);
}
static inline double quelbin_rule_power_d_r(double arg1, float arg2)
{
    return quelbin_rule_power_d_d(arg1, quelbin_rule_widened(arg2));
}
static inline double quelbin_rule_power_r_d(float arg1, double arg2)
{
    return quelbin_rule_power_d_d(quelbin_rule_widened(arg1), arg2);
}
static inline double quelbin_rule_power_i_d(int arg1, double arg2)
{
    return quelbin_rule_power_d_d(arg1, arg2);
}
static inline float quelbin_rule_power_i_r(int arg1, float arg2)
{
    return quelbin_rule_power_r_r(quelbin_rule_real_i(arg1), arg2);
}

/* The principal value of z ** w = exp(w log z), in double, for a COMPLEX
   base x + yi and exponent wr + wi*i; every mixed COMPLEX power comes here
   with its REAL or INTEGER operand as the real part and +0 as the imaginary
   part. z ** w is (+0, +0) when both parts of z compare equal to zero,
   whatever w is (log 0 would make it NaN or an infinity). */
static inline complex_struct quelbin_rule_principal_power(double x, double y, double wr, double wi)
{
    double log_re, log_im, t_re, t_im, modulus, c, s;
    if (x == 0 && y == 0)
        return quelbin_rule_complex((float)quelbin_rule_at_run_time(+0.0), +0.0f);
    log_re = 0.5 * QUELBIN_RULE_ROUTINE(log)(
                       quelbin_rule_plus(quelbin_rule_kept(x * x), quelbin_rule_kept(y * y)));
    log_im = QUELBIN_RULE_ROUTINE(atan2)(y, x);
    t_re = QUELBIN_RULE_DIFFERENCE(quelbin_rule_product(wr, log_re),
                                   quelbin_rule_product(wi, log_im));
    t_im = quelbin_rule_plus(quelbin_rule_product(wr, log_im), quelbin_rule_product(wi, log_re));
    modulus = QUELBIN_RULE_ROUTINE(exp)(t_re);
    c = QUELBIN_RULE_ROUTINE(cos)(t_im);
    s = QUELBIN_RULE_ROUTINE(sin)(t_im);
    return quelbin_rule_complex((float)quelbin_rule_times(modulus, c),
                                (float)quelbin_rule_times(modulus, s));
}

static inline complex_struct quelbin_rule_power_cx_cx(complex_struct arg1, complex_struct arg2)
{
    return quelbin_rule_principal_power(arg1._r, arg1._i, arg2._r, arg2._i);
}
static inline complex_struct quelbin_rule_power_cx_r(complex_struct arg1, float arg2)
{
    return quelbin_rule_principal_power(arg1._r, arg1._i, arg2, +0.0);
}
static inline complex_struct quelbin_rule_power_i_cx(int arg1, complex_struct arg2)
{
    return quelbin_rule_principal_power(quelbin_rule_real_i(arg1), +0.0, arg2._r, arg2._i);
}
static inline complex_struct quelbin_rule_power_r_cx(float arg1, complex_struct arg2)
{
    return quelbin_rule_principal_power(arg1, +0.0, arg2._r, arg2._i);
}

#endif /* QUELBIN_RULES_H */
