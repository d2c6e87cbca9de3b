// SPDX-License-Identifier: MIT
// internal.h: what several families of libquelbin share, and nothing else.
//
// The rules shared with the inline forms (quelbin_rules.h), the INTEGER type,
// and the macros that give an intrinsic its two entry points around one
// implementation.
#ifndef QUELBIN_INTERNAL_H
#define QUELBIN_INTERNAL_H

#include <cstdint>
#include <math.h>

#include "quelbin.h"

// The rules that the inline forms of quelbin.h share with the entry points;
// here floor, ceil, sqrt and the elementary routines are called by name (the
// build's -fno-builtin keeps them calls). floor, ceil and sqrt are the
// system's, which IEEE arithmetic makes exact. The elementary routines are
// those of quelbin::routine below.
#define QUELBIN_RULE_FLOOR floor
#define QUELBIN_RULE_CEIL ceil
#define QUELBIN_RULE_SQRT sqrt
#define QUELBIN_RULE_ROUTINE(name) ::quelbin::routine::name

// The double routines the rules call: in the correctly-rounded build
// (quelbin_config.h, included by quelbin.h) the library's own where it has
// them, never exported; else, and for sin, cos, tan and pow in both, the
// system's.
#if QUELBIN_MATH_CORRECTLY_ROUNDED
#include "crmath/crmath.h"
#endif
namespace quelbin::routine {
#if QUELBIN_MATH_CORRECTLY_ROUNDED
using ::quelbin::crmath::exp;
using ::quelbin::crmath::log;
using ::quelbin::crmath::log10;
using ::quelbin::crmath::sinh;
using ::quelbin::crmath::cosh;
using ::quelbin::crmath::tanh;
using ::quelbin::crmath::atan;
using ::quelbin::crmath::atan2;
using ::quelbin::crmath::asin;
using ::quelbin::crmath::acos;
#else
using ::exp;
using ::log;
using ::log10;
using ::sinh;
using ::cosh;
using ::tanh;
using ::atan;
using ::atan2;
using ::asin;
using ::acos;
#endif
using ::sin;
using ::cos;
using ::tan;
using ::pow;
using ::sqrt;
} // namespace quelbin::routine
// REAL ** INTEGER without a jump per exponent bit (see the rule).
#define QUELBIN_RULE_SELECTED_STEPS 1
// The library is compiled with contraction off: no product of its own can be
// fused with a sum, and each is made as a plain product.
#define QUELBIN_RULE_UNFUSED 1
// 32-bit ARM without floating-point hardware: GCC's software addition of
// doubles rounds some differences wrongly, so every double sum and
// difference of the rules is the library's own (double_sum.h).
#if defined(__arm__) && defined(__SOFTFP__)
#include "double_sum.h"
#define QUELBIN_RULE_SUM(a, b) ::quelbin::correctly_rounded_sum(a, b)
#define QUELBIN_RULE_DIFFERENCE(a, b) ::quelbin::correctly_rounded_difference(a, b)
#endif
#include "quelbin_rules.h"

// The build hides every symbol; only what carries this is exported (and the
// linker's export list, written from entry_points.def, has the last word).
#define QB_EXPORT extern "C" __attribute__((visibility("default")))

// One implementation, two entry points. The by-value form passes its operands
// on; the by-reference form passes the values found at their addresses, bound
// as references, so an implementation reads no more of an operand than it uses
// (INT of a COMPLEX by reference reads the real part alone).
#define QB_FORMS_1(Result, name, Operand, implementation)                     \
    QB_EXPORT Result name(Operand arg) { return implementation(arg); }        \
    QB_EXPORT Result name##_cbr(const Operand *arg) { return implementation(*arg); }

// Never inlined, and (where the compiler knows the attribute) not analysed
// across calls either, so no caller gets a copy specialised for it.
#if defined(__has_attribute)
#if __has_attribute(noipa)
#define QB_OUT_OF_LINE __attribute__((noipa))
#endif
#endif
#ifndef QB_OUT_OF_LINE
#define QB_OUT_OF_LINE __attribute__((noinline))
#endif

// With two operands the by-reference form calls the by-value one (through a
// local alias, so the call binds inside the library, needs no PLT and leaves
// no extra global name in the static archive), which
// is never inlined, so both run the same instructions. Were the implementation
// inlined into each, the compiler could order the operands of an arithmetic
// step differently in the two; where both operands are NaNs, the processor
// passes on the payload of the one in a given place of the instruction, and
// the two forms would give different NaNs (as they did on s390x).
#define QB_FORMS_2(Result, name, Operand, implementation)                     \
    QB_EXPORT QB_OUT_OF_LINE Result name(Operand arg1, Operand arg2)          \
    {                                                                         \
        return implementation(arg1, arg2);                                    \
    }                                                                         \
    static Result name##_by_value(Operand arg1, Operand arg2)                 \
        __attribute__((alias(#name)));                                        \
    QB_EXPORT Result name##_cbr(const Operand *arg1, const Operand *arg2)     \
    {                                                                         \
        return name##_by_value(*arg1, *arg2);                                 \
    }

namespace quelbin {
// Internal linkage for everything below: where the compiler keeps a helper out
// of line (at -O0, for instance), each object has its own local copy, and the
// static archive defines no global name but the entry points, none that could
// meet a name of the program it is linked into.
namespace {

using integer = std::int32_t;
static_assert(sizeof(int) == sizeof(integer), "INTEGER is the C int of the header");

} // namespace
} // namespace quelbin

#endif // QUELBIN_INTERNAL_H
