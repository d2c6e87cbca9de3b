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
#define QB_CONTEXT_LOOP(z, Float, shape, expression)                                    \
    for (k = 0; k < count; k++)                                                          \
        out->z[shape][k] = (Float)(expression);
#define QB_CONTEXT_LOOPS(function, call, name, args, Float, Other, m, z, part0, part1)    \
    static void function(int count, const struct inline_context_operands *o, double scale, \
                         double operand_scale, struct inline_context_results *out)        \
    {                                                                                    \
        const Float c = (Float)scale;                                                    \
        const float scale_r = (float)operand_scale;                                      \
        const double scale_d = operand_scale;                                            \
        int k;                                                                           \
        (void)scale_r;                                                                   \
        (void)scale_d;                                                                   \
        QB_CONTEXT_LOOP(z, Float, 0, call(name, args(o, k, )) part0 + o->z_##z[k])                 \
        QB_CONTEXT_LOOP(z, Float, 1, o->z_##z[k] - call(name, args(o, k, )) part1)                 \
        QB_CONTEXT_LOOP(z, Float, 2, call(name, args(o, k, )) part0 * c + o->z_##z[k])             \
        QB_CONTEXT_LOOP(z, Float, 3, -call(name, args(o, k, )) part1)                              \
        QB_CONTEXT_LOOP(z, Float, 4, call(name, args(o, k, )) part0 * (Float)-1)                   \
        QB_CONTEXT_LOOP(z, Float, 5, (Float)-0.0 - call(name, args(o, k, )) part1)                 \
        QB_CONTEXT_LOOP(z, Float, 6, (Float)0 - call(name, args(o, k, )) part0)                    \
        QB_CONTEXT_LOOP(z, Float, 7, -call(name, args(o, k, )) part1 - o->z_##z[k])                \
        QB_CONTEXT_LOOP(z, Float, 8, -call(name, args(o, k, )) part0 + o->z_##z[k])                \
        QB_CONTEXT_LOOP(z, Float, 9, o->z_##z[k] - call(name, args(o, k, )) part1 * c)             \
        QB_CONTEXT_LOOP(z, Float, 10, -(call(name, args(o, k, )) part0 * c) - o->z_##z[k])         \
        QB_CONTEXT_LOOP(z, Float, 11, fabs##m(call(name, args(o, k, )) part1))                     \
        QB_CONTEXT_LOOP(z, Float, 12, -fabs##m(call(name, args(o, k, )) part0))                    \
        QB_CONTEXT_LOOP(z, Float, 13, copysign##m(call(name, args(o, k, )) part1, o->z_##z[k]))    \
        QB_CONTEXT_LOOP(z, Float, 14, (Other)call(name, args(o, k, )) part0)                       \
        QB_CONTEXT_LOOP(z, Float, 15, (Other)call(name, args(o, k, )) part1 + (Other)o->z_##z[k])  \
        QB_CONTEXT_LOOP(z, Float, 16, -call(name, args(o, k, )) part0 < o->z_##z[k])               \
        QB_CONTEXT_LOOP(z, Float, 17, call(name, args(o, k, )) part1 < o->z_##z[k]                 \
                                ? call(name, args(o, k, )) part1                         \
                                : o->z_##z[k])                                           \
        QB_CONTEXT_LOOP(z, Float, 18, call(name, args(o, k, S)) part0)                             \
    }
#define QB_CONTEXT_PAIR(name, args, Float, Other, m, z, part0, part1)                    \
    QB_CONTEXT_LOOPS(inline_context_##name, QB_CONTEXT_CALL, name, args, Float, Other, m, z, \
                     part0, part1)                                                        \
    QB_CONTEXT_LOOPS(exported_context_##name, QB_CONTEXT_EXPORTED, name, args, Float, Other, m, \
                     z, part0, part1)

#define QB_CONTEXT_DEFINE_r(name, operands) \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, float, double, f, r, , )
#define QB_CONTEXT_DEFINE_d(name, operands) \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, double, float, , d, , )
#define QB_CONTEXT_DEFINE_c(name, operands) \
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
#define QB_CONTEXT_LITERAL_TYPE(name, Float, Other, m, field, suffix, exponent)                   \
    static inline Float inline_##name##_##suffix(Float base) { return name(base, exponent); } \
    static inline Float exported_##name##_##suffix(Float base)                           \
    {                                                                                    \
        return (name)(base, exponent);                                                   \
    }                                                                                    \
    QB_CONTEXT_LOOPS(inline_context_##name##_##suffix, QB_CONTEXT_CALL,                  \
                     inline_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, Other, m, field, \
                     , )                                                                 \
    QB_CONTEXT_LOOPS(exported_context_##name##_##suffix, QB_CONTEXT_CALL,                \
                     exported_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, Other, m,  \
                     field, , )
#define QB_CONTEXT_LITERAL(suffix, exponent)                                             \
    QB_CONTEXT_LITERAL_TYPE(qb_power_r_i, float, double, f, r, suffix, exponent)         \
    QB_CONTEXT_LITERAL_TYPE(qb_power_d_i, double, float, , d, suffix, exponent)
QB_CONTEXT_LITERAL_POWERS(QB_CONTEXT_LITERAL)

#define QB_CONTEXT_ENTRY_r(name, operands) \
    {#name, #operands, 'r', inline_context_##name, exported_context_##name},
#define QB_CONTEXT_ENTRY_d(name, operands) \
    {#name, #operands, 'd', inline_context_##name, exported_context_##name},
#define QB_CONTEXT_ENTRY_c(name, operands) \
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
