/* SPDX-License-Identifier: MIT */
/* contexts.c: the loops declared in contexts.h, compiled with the options of
 * a translated program (never the library's own) and with QUELBIN_INLINE.
 */
#define QUELBIN_INLINE 1
#include "contexts.h"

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

/* The four loops, each on its own so that each may be vectorised. A REAL or
   DOUBLE PRECISION result takes part whole; a COMPLEX one by its parts. */
#define QB_CONTEXT_LOOPS(function, call, name, args, Float, z, part0, part1)            \
    static void function(int count, const struct inline_context_operands *o, double scale, \
                         double operand_scale, struct inline_context_results *out)        \
    {                                                                                    \
        const Float c = (Float)scale;                                                    \
        const float scale_r = (float)operand_scale;                                      \
        const double scale_d = operand_scale;                                            \
        int k;                                                                           \
        (void)scale_r;                                                                   \
        (void)scale_d;                                                                   \
        for (k = 0; k < count; k++)                                                      \
            out->z[0][k] = call(name, args(o, k, )) part0 + o->z_##z[k];                 \
        for (k = 0; k < count; k++)                                                      \
            out->z[1][k] = o->z_##z[k] - call(name, args(o, k, )) part1;                 \
        for (k = 0; k < count; k++)                                                      \
            out->z[2][k] = call(name, args(o, k, )) part1 * c + o->z_##z[k];             \
        for (k = 0; k < count; k++)                                                      \
            out->z[3][k] = call(name, args(o, k, S)) part0;                              \
    }
#define QB_CONTEXT_PAIR(name, args, Float, z, part0, part1)                              \
    QB_CONTEXT_LOOPS(inline_context_##name, QB_CONTEXT_CALL, name, args, Float, z, part0, part1) \
    QB_CONTEXT_LOOPS(exported_context_##name, QB_CONTEXT_EXPORTED, name, args, Float, z, part0, \
                     part1)

#define QB_CONTEXT_DEFINE_r(name, operands) \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, float, r, , )
#define QB_CONTEXT_DEFINE_d(name, operands) \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, double, d, , )
#define QB_CONTEXT_DEFINE_c(name, operands) \
    QB_CONTEXT_PAIR(name, QB_CONTEXT_ARGS_##operands, float, r, ._r, ._i)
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
#define QB_CONTEXT_LITERAL_TYPE(name, Float, field, suffix, exponent)                   \
    static inline Float inline_##name##_##suffix(Float base) { return name(base, exponent); } \
    static inline Float exported_##name##_##suffix(Float base)                           \
    {                                                                                    \
        return (name)(base, exponent);                                                   \
    }                                                                                    \
    QB_CONTEXT_LOOPS(inline_context_##name##_##suffix, QB_CONTEXT_CALL,                  \
                     inline_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, field, , )  \
    QB_CONTEXT_LOOPS(exported_context_##name##_##suffix, QB_CONTEXT_CALL,                \
                     exported_##name##_##suffix, QB_CONTEXT_ARGS_##field, Float, field, , )
#define QB_CONTEXT_LITERAL(suffix, exponent)                                             \
    QB_CONTEXT_LITERAL_TYPE(qb_power_r_i, float, r, suffix, exponent)                    \
    QB_CONTEXT_LITERAL_TYPE(qb_power_d_i, double, d, suffix, exponent)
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
