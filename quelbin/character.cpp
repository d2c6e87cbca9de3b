// character.cpp: LEN, INDEX and the lexical comparisons LGE, LGT, LLE, LLT.
//
// A character argument is an address and a length; the characters are read in
// place, never copied, never searched for a terminator. Callers may rely on
// more than "nothing outside the operand": INDEX abandons a candidate at its
// first differing byte, and a comparison reads no character after the one
// that decides it. The rules (quelbin_rules.h) read one byte at a time, in
// order, and stop at once.

#include "internal.h"

// A character argument is an address and a length in both forms, so the two
// entry points of each intrinsic have the same parameters and the same body.
#define QB_CHARACTER_FORMS_1(name, implementation)                            \
    QB_EXPORT int name(const char *base, int length)                          \
    {                                                                         \
        return implementation(base, length);                                  \
    }                                                                         \
    QB_EXPORT int name##_cbr(const char *base, int length)                    \
    {                                                                         \
        return implementation(base, length);                                  \
    }

#define QB_CHARACTER_FORMS_2(name, implementation)                            \
    QB_EXPORT int name(const char *arg1_base, int arg1_length,                \
                       const char *arg2_base, int arg2_length)                \
    {                                                                         \
        return implementation(arg1_base, arg1_length, arg2_base, arg2_length); \
    }                                                                         \
    QB_EXPORT int name##_cbr(const char *arg1_base, int arg1_length,          \
                             const char *arg2_base, int arg2_length)          \
    {                                                                         \
        return implementation(arg1_base, arg1_length, arg2_base, arg2_length); \
    }

namespace {

using quelbin::integer;

// The rules are written once, in quelbin_rules.h: LEN for the inline forms as
// well, INDEX and the comparison for quelbin.hpp's constant expressions. The
// search and the comparison are kept out of line, one copy for all the entry
// points that share it.
[[gnu::noinline]] integer index_of(const char *arg1_base, integer arg1_length,
                                   const char *arg2_base, integer arg2_length)
{
    return quelbin_rule_index(arg1_base, arg1_length, arg2_base, arg2_length);
}

[[gnu::noinline]] int compare(const char *arg1_base, integer arg1_length,
                              const char *arg2_base, integer arg2_length)
{
    return quelbin_rule_compare(arg1_base, arg1_length, arg2_base, arg2_length);
}

#define QB_LEXICAL(name, relation)                                                       \
    integer name(const char *arg1_base, integer arg1_length, const char *arg2_base,      \
                 integer arg2_length)                                                    \
    {                                                                                    \
        return relation(compare(arg1_base, arg1_length, arg2_base, arg2_length));        \
    }
QB_LEXICAL(follows_or_equals, quelbin_rule_lge)
QB_LEXICAL(follows, quelbin_rule_lgt)
QB_LEXICAL(precedes_or_equals, quelbin_rule_lle)
QB_LEXICAL(precedes, quelbin_rule_llt)
#undef QB_LEXICAL

} // namespace

QB_CHARACTER_FORMS_1(qb_len, quelbin_rule_len)
QB_CHARACTER_FORMS_2(qb_index, index_of)
QB_CHARACTER_FORMS_2(qb_lge, follows_or_equals)
QB_CHARACTER_FORMS_2(qb_lgt, follows)
QB_CHARACTER_FORMS_2(qb_lle, precedes_or_equals)
QB_CHARACTER_FORMS_2(qb_llt, precedes)
