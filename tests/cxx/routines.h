// SPDX-License-Identifier: MIT
// routines.h: the floor, ceil and sqrt that quelbin_rules.h computes in a
// constant expression (quelbin_rule_constant_floor, _ceil, _sqrt), called at
// run time against the system's routines, which IEEE arithmetic makes exact.
#ifndef QUELBIN_TESTS_CXX_ROUTINES_H
#define QUELBIN_TESTS_CXX_ROUTINES_H

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "quelbin.hpp"

namespace qbroutines {

inline bool same_or_both_nan(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)
           || (std::isnan(a) && std::isnan(b));
}

// The first routine that differs for x, described, or nothing. The operand
// passes through memory the optimiser cannot see, so that every call is made.
inline std::string differs(double x)
{
    __asm__ volatile("" : "+m"(x));
    struct Pair {
        const char *name;
        double constant, system;
    };
    const Pair pairs[] = {
        {"floor", quelbin_rule_constant_floor(x), std::floor(x)},
        {"ceil", quelbin_rule_constant_ceil(x), std::ceil(x)},
        {"sqrt", quelbin_rule_constant_sqrt(x), std::sqrt(x)},
    };
    for (const Pair &p : pairs)
        if (!same_or_both_nan(p.constant, p.system)) {
            char text[160];
            std::snprintf(text, sizeof text, "%s(%a): %a [0x%016" PRIX64 "], the system's %a", p.name,
                          x, p.constant, std::bit_cast<std::uint64_t>(p.constant), p.system);
            return text;
        }
    return {};
}

} // namespace qbroutines

#endif // QUELBIN_TESTS_CXX_ROUTINES_H
