/* SPDX-License-Identifier: MIT */
/* contexts.c: the loops declared in contexts.h, compiled with the options of
 * a translated program (never the library's own) and with QUELBIN_INLINE.
 */
#define QUELBIN_INLINE 1
#include "contexts.h"

#include <math.h>

/* Operand k at each position, for each string of operand codes; with the
   last argument S, a REAL or DOUBLE PRECISION operand comes as its product by
   the scale, made by the caller. */
#define QB_CONTEXT_SCALE_r_S *scale_r
#define QB_CONTEXT_SCALE_d_S *scale_d
#define QB_CONTEXT_SCALE_i_S
#define QB_CONTEXT_SCALE_c_S
#define QB_CONTEXT_SCALE_r_
#define QB_CONTEXT_SCALE_d_
#define QB_CONTEXT_SCALE_i_
#define QB_CONTEXT_SCALE_c_
#define QB_CONTEXT_AT(a, o, at, k, s) ((o)->a[at][k] QB_CONTEXT_SCALE_##a##_##s)
#define QB_CONTEXT_1(a, o, k, s) (QB_CONTEXT_AT(a, o, 0, k, s))
#define QB_CONTEXT_2(a, b, o, k, s) (QB_CONTEXT_AT(a, o, 0, k, s), QB_CONTEXT_AT(b, o, 1, k, s))
#define QB_CONTEXT_ARGS_c(o, k, s) QB_CONTEXT_1(c, o, k, s)
#define QB_CONTEXT_ARGS_d(o, k, s) QB_CONTEXT_1(d, o, k, s)
#define QB_CONTEXT_ARGS_i(o, k, s) QB_CONTEXT_1(i, o, k, s)
#define QB_CONTEXT_ARGS_r(o, k, s) QB_CONTEXT_1(r, o, k, s)
#define QB_CONTEXT_ARGS_cc(o, k, s) QB_CONTEXT_2(c, c, o, k, s)
#define QB_CONTEXT_ARGS_ci(o, k, s) QB_CONTEXT_2(c, i, o, k, s)
#define QB_CONTEXT_ARGS_cr(o, k, s) QB_CONTEXT_2(c, r, o, k, s)
#define QB_CONTEXT_ARGS_dd(o, k, s) QB_CONTEXT_2(d, d, o, k, s)
#define QB_CONTEXT_ARGS_di(o, k, s) QB_CONTEXT_2(d, i, o, k, s)
#define QB_CONTEXT_ARGS_dr(o, k, s) QB_CONTEXT_2(d, r, o, k, s)
#define QB_CONTEXT_ARGS_ic(o, k, s) QB_CONTEXT_2(i, c, o, k, s)
#define QB_CONTEXT_ARGS_id(o, k, s) QB_CONTEXT_2(i, d, o, k, s)
#define QB_CONTEXT_ARGS_ii(o, k, s) QB_CONTEXT_2(i, i, o, k, s)
#define QB_CONTEXT_ARGS_ir(o, k, s) QB_CONTEXT_2(i, r, o, k, s)
#define QB_CONTEXT_ARGS_rc(o, k, s) QB_CONTEXT_2(r, c, o, k, s)
#define QB_CONTEXT_ARGS_rd(o, k, s) QB_CONTEXT_2(r, d, o, k, s)
#define QB_CONTEXT_ARGS_ri(o, k, s) QB_CONTEXT_2(r, i, o, k, s)
#define QB_CONTEXT_ARGS_rr(o, k, s) QB_CONTEXT_2(r, r, o, k, s)

/* The call as a program writes it, so that the header's function-like macro
   expands (the name meets its arguments when the line is rescanned), or, with
   the name in parentheses, the exported function. */
#define QB_CONTEXT_CALL(name, args) name args
#define QB_CONTEXT_EXPORTED(name, args) (name) args

/* The loops, each on its own so that each may be vectorised: the operations
   a program applies to a result that the compilers' folders rewrite together
   with the operation that made it. A sum or a difference may be fused with a
   product of the form; a negation, a product by -1 and a subtraction from -0
   folded into a fused multiply-add of the form (GNU C turns -fma(a, b, c)
   into -(a * b) - c); fabs, copysign, a conversion to the other precision
   and a comparison may be moved onto the form's operations. A REAL or DOUBLE
   PRECISION result takes part whole; a COMPLEX one by its parts, the real
   part in the even loops and the imaginary part in the odd ones. c is a 1
   the compiler cannot see; the last loop of all takes operands that are the
   caller's products. */
#define QB_CONTEXT_LOOP(z, Float, shape, expression)                                     \
    for (k = 0; k < count; k++)                                                          \
        out->z[shape][k] = (Float)(expression);
#define QB_CONTEXT_LOOPS(function, call, name, args, Float, Other, m, z, part0, part1)   \
    static void function(int count, const struct inline_context_operands *o, double scale, \
                         double operand_scale, struct inline_context_results *out)       \
    {                                                                                    \
        const Float c = (Float)scale;                                                    \
        const float scale_r = (float)operand_scale;                                      \
        const double scale_d = operand_scale;                                            \
        int k;                                                                           \
        (void)scale_r;                                                                   \
        (void)scale_d;                                                                   \
        QB_CONTEXT_LOOP(z, Float, 0, call(name, args(o, k, )) part0 + o->z_##z[k])       \
        QB_CONTEXT_LOOP(z, Float, 1, o->z_##z[k] - call(name, args(o, k, )) part1)       \
        QB_CONTEXT_LOOP(z, Float, 2, call(name, args(o, k, )) part0 * c + o->z_##z[k])   \
        QB_CONTEXT_LOOP(z, Float, 3, -call(name, args(o, k, )) part1)                    \
        QB_CONTEXT_LOOP(z, Float, 4, call(name, args(o, k, )) part0 * (Float)-1)         \
        QB_CONTEXT_LOOP(z, Float, 5, (Float)-0.0 - call(name, args(o, k, )) part1)       \
        QB_CONTEXT_LOOP(z, Float, 6, (Float)0 - call(name, args(o, k, )) part0)          \
        QB_CONTEXT_LOOP(z, Float, 7, -call(name, args(o, k, )) part1 - o->z_##z[k])      \
        QB_CONTEXT_LOOP(z, Float, 8, -call(name, args(o, k, )) part0 + o->z_##z[k])      \
        QB_CONTEXT_LOOP(z, Float, 9, o->z_##z[k] - call(name, args(o, k, )) part1 * c)   \
        QB_CONTEXT_LOOP(z, Float, 10,                                                    \
                        -(call(name, args(o, k, )) part0 * c) - o->z_##z[k])             \
        QB_CONTEXT_LOOP(z, Float, 11, fabs##m(call(name, args(o, k, )) part1))           \
        QB_CONTEXT_LOOP(z, Float, 12, -fabs##m(call(name, args(o, k, )) part0))          \
        QB_CONTEXT_LOOP(z, Float, 13,                                                    \
                        copysign##m(call(name, args(o, k, )) part1, o->z_##z[k]))        \
        QB_CONTEXT_LOOP(z, Float, 14, (Other)call(name, args(o, k, )) part0)             \
        QB_CONTEXT_LOOP(z, Float, 15,                                                    \
                        (Other)call(name, args(o, k, )) part1 + (Other)o->z_##z[k])      \
        QB_CONTEXT_LOOP(z, Float, 16, -call(name, args(o, k, )) part0 < o->z_##z[k])     \
        QB_CONTEXT_LOOP(z, Float, 17,                                                    \
                        call(name, args(o, k, )) part1 < o->z_##z[k]                     \
                            ? call(name, args(o, k, )) part1                             \
                            : o->z_##z[k])                                               \
        QB_CONTEXT_LOOP(z, Float, 18, call(name, args(o, k, S)) part0)                   \
    }
#define QB_CONTEXT_PAIR(name, args, Float, Other, m, z, part0, part1)                    \
    QB_CONTEXT_LOOPS(inline_context_##name, QB_CONTEXT_CALL, name, args, Float, Other, m, z, \
                     part0, part1)                                                       \
    QB_CONTEXT_LOOPS(exported_context_##name, QB_CONTEXT_EXPORTED, name, args, Float, Other, m, \
                     z, part0, part1)

#define QB_CONTEXT_DEFINE_r(name, operands)                                              \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, float, double, f, r, , )
#define QB_CONTEXT_DEFINE_d(name, operands)                                              \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, double, float, , d, , )
#define QB_CONTEXT_DEFINE_c(name, operands)                                              \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, float, double, f, r, ._r, ._i)
#define QB_CONTEXT_DEFINE_i(name, operands)
#define QB_CONTEXT_DEFINE_v(name, operands)
#define QB_ENTRY(name, result, operands, forms) QB_CONTEXT_DEFINE_##result(name, operands)
#include "entry_points.def"
#undef QB_ENTRY

/* REAL and DOUBLE PRECISION ** INTEGER with the exponent a literal, which the
   compiler resolves: powers of two, odd powers and negative ones. Each is a
   function of the base alone, which the compiler expands into the loops. */
#define QB_CONTEXT_LITERAL_POWERS(X)                                                     \
    X(1, 1) X(2, 2) X(3, 3) X(4, 4) X(5, 5) X(7, 7) X(8, 8) X(13, 13) X(m1, -1) X(m2, -2) \
    X(m3, -3) X(m5, -5)
#define QB_CONTEXT_LITERAL_TYPE(name, Float, Other, m, field, suffix, exponent)          \
    static inline Float inline_##name##_##suffix(Float base) { return name(base, exponent); } \
    static inline Float exported_##name##_##suffix(Float base)                           \
    {                                                                                    \
        return (name)(base, exponent);                                                   \
    }                                                                                    \
    QB_CONTEXT_LOOPS(inline_context_##name##_##suffix, QB_CONTEXT_CALL,                  \
                     inline_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, Other, m, field, \
                     , )                                                                 \
    QB_CONTEXT_LOOPS(exported_context_##name##_##suffix, QB_CONTEXT_CALL,                \
                     exported_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, Other, m, \
                     field, , )
#define QB_CONTEXT_LITERAL(suffix, exponent)                                             \
    QB_CONTEXT_LITERAL_TYPE(qb_power_r_i, float, double, f, r, suffix, exponent)         \
    QB_CONTEXT_LITERAL_TYPE(qb_power_d_i, double, float, , d, suffix, exponent)
QB_CONTEXT_LITERAL_POWERS(QB_CONTEXT_LITERAL)

#define QB_CONTEXT_ENTRY_r(name, operands)                                               \
    {#name, #operands, 'r', inline_context_##name, exported_context_##name},
#define QB_CONTEXT_ENTRY_d(name, operands)                                               \
    {#name, #operands, 'd', inline_context_##name, exported_context_##name},
#define QB_CONTEXT_ENTRY_c(name, operands)                                               \
    {#name, #operands, 'c', inline_context_##name, exported_context_##name},
#define QB_CONTEXT_ENTRY_i(name, operands)
#define QB_CONTEXT_ENTRY_v(name, operands)
#define QB_CONTEXT_LITERAL_ENTRIES(suffix, exponent)                                     \
    {"qb_power_r_i(x, " #exponent ")", "r", 'r', inline_context_qb_power_r_i_##suffix,   \
     exported_context_qb_power_r_i_##suffix},                                            \
    {"qb_power_d_i(x, " #exponent ")", "d", 'd', inline_context_qb_power_d_i_##suffix,   \
     exported_context_qb_power_d_i_##suffix},
const struct inline_context inline_contexts[] = {
#define QB_ENTRY(name, result, operands, forms) QB_CONTEXT_ENTRY_##result(name, operands)
#include "entry_points.def"
#undef QB_ENTRY
    QB_CONTEXT_LITERAL_POWERS(QB_CONTEXT_LITERAL_ENTRIES)
};
const int inline_context_count = (int)(sizeof inline_contexts / sizeof inline_contexts[0]);

/* Forms of constant operands, which the compiler evaluates as it compiles,
   with the program's arithmetic on them, beside the exported calls of the
   same operands: an exact difference of constants is folded as if to
   nearest (AMOD(0., 1.), 0 - DIM(1., 2.)), a widened signalling NaN kept
   signalling (1.0 ** sNaN, where the exported call's pow(1, NaN) is 1), a
   negation folded into the last product (x ** 40 of a negative subnormal x
   is +0, x ** 6 of 0x3f9f5003 rounded upward). */
#define QB_CONSTANT_CASES(X, F)                                                          \
    X(r, "AMOD(0., 1.)", F(qb_amod)(0.0f, 1.0f))                                         \
    X(r, "AMOD(-0., 1.)", F(qb_amod)(-0.0f, 1.0f))                                       \
    X(d, "DMOD(0D0, 1D0)", F(qb_dmod)(0.0, 1.0))                                         \
    X(d, "DMOD(0D0, -3D0)", F(qb_dmod)(0.0, -3.0))                                       \
    X(r, "0.0 - DIM(1., 2.)", 0.0f - F(qb_dim)(1.0f, 2.0f))                              \
    X(d, "0.0 - DDIM(1D0, 2D0)", 0.0 - F(qb_ddim)(1.0, 2.0))                             \
    X(r, "0.0 - 0. ** 3", 0.0f - F(qb_power_r_i)(0.0f, 3))                               \
    X(r, "0.0 - CABS((0., 0.))", 0.0f - F(qb_cabs)(qb_constant_zero))                    \
    X(r, "1. ** sNaN", F(qb_power_r_r)(1.0f, __builtin_nansf("")))                       \
    X(d, "1D0 ** sNaN", F(qb_power_d_r)(1.0, __builtin_nansf("")))                       \
    X(r, "1 ** sNaN", F(qb_power_i_r)(1, __builtin_nansf("")))                           \
    X(d, "sNaN ** 0D0", F(qb_power_r_d)(__builtin_nansf(""), 0.0))                       \
    X(r, "-(x ** 40), x subnormal", -F(qb_power_r_i)(-0x1.840c24p-127f, 40))             \
    X(r, "-(x ** 6)", -F(qb_power_r_i)(0x1.3ea006p+0f, 6))                               \
    X(d, "-(x ** 6)", -F(qb_power_d_i)(0x1.3ea006p+0, 6))                                \
    X(d, "-DPROD(x, x)", -F(qb_dprod)(0x1.3ea006p+0f, 0x1.3ea006p+0f))
static const complex_struct qb_constant_zero = {0.0f, 0.0f};
#define QB_CONSTANT_INLINE(name) name
#define QB_CONSTANT_EXPORTED(name) (name)
#define QB_CONSTANT_STORE(type, text, expression) out_##type[k_##type++] = (expression);
#define QB_CONSTANT_COUNT(type, text, expression) +1
#define QB_CONSTANT_NAME(type, text, expression) text,
#define QB_CONSTANT_TYPE(type, text, expression) #type[0],

static void inline_constants(float *out_r, double *out_d)
{
    int k_r = 0, k_d = 0;
    QB_CONSTANT_CASES(QB_CONSTANT_STORE, QB_CONSTANT_INLINE)
}
static void exported_constants(float *out_r, double *out_d)
{
    int k_r = 0, k_d = 0;
    QB_CONSTANT_CASES(QB_CONSTANT_STORE, QB_CONSTANT_EXPORTED)
}
const struct inline_constant_cases inline_constants_table = {
    QB_CONSTANT_CASES(QB_CONSTANT_COUNT, QB_CONSTANT_INLINE),
    {QB_CONSTANT_CASES(QB_CONSTANT_NAME, QB_CONSTANT_INLINE)},
    {QB_CONSTANT_CASES(QB_CONSTANT_TYPE, QB_CONSTANT_INLINE)},
    inline_constants,
    exported_constants,
};
