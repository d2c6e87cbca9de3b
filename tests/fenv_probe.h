// SPDX-License-Identifier: MIT
// fenv_probe.h: whether this processor's arithmetic follows the rounding mode
// that fesetround sets, and raises and keeps the exception flags.
//
// Software floating point (32-bit ARM without VFP, armel) rounds to nearest
// whatever the mode and raises no flag: its C library refuses the directed
// modes on a processor without VFP, and on one with VFP (or under qemu) sets
// the VFP's mode, which the software arithmetic never reads. The tests that
// set a mode or read a flag ask here first, and skip with a message where
// the answer is no.
#ifndef QUELBIN_TESTS_FENV_PROBE_H
#define QUELBIN_TESTS_FENV_PROBE_H

#include <cfenv>

namespace qbtest {

// Every directed mode can be set and changes a REAL and a DOUBLE PRECISION sum.
inline bool directed_rounding_works()
{
#if !defined(FE_UPWARD) || !defined(FE_DOWNWARD) || !defined(FE_TOWARDZERO)
    return false;   // the C library knows no directed mode (WebAssembly)
#else
    static const bool works = [] {
        volatile double one = 1.0, tiny = 0x1p-60;
        volatile float one_r = 1.0f, tiny_r = 0x1p-30f;
        const int saved = std::fegetround();
        bool ok = std::fesetround(FE_UPWARD) == 0 && one + tiny > 1.0 && one_r + tiny_r > 1.0f;
        ok = ok && std::fesetround(FE_DOWNWARD) == 0 && -one - tiny < -1.0 && -one_r - tiny_r < -1.0f
             && one + tiny == 1.0;
        ok = ok && std::fesetround(FE_TOWARDZERO) == 0 && one - tiny < 1.0 && one_r - tiny_r < 1.0f
             && -one - tiny == -1.0;
        std::fesetround(saved);
        return ok;
    }();
    return works;
#endif
}

// Flags raised by feraiseexcept stay raised until they are cleared.
inline bool exception_flags_kept()
{
#if FE_ALL_EXCEPT == 0
    return false;   // the C library knows no flag (WebAssembly)
#else
    static const bool kept = [] {
        std::fexcept_t saved;
        std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
        const bool ok = std::feraiseexcept(FE_ALL_EXCEPT) == 0
                        && std::fetestexcept(FE_ALL_EXCEPT) == FE_ALL_EXCEPT;
        std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
        return ok;
    }();
    return kept;
#endif
}

// The arithmetic raises them: a division by zero raises FE_DIVBYZERO.
inline bool arithmetic_raises_flags()
{
#ifndef FE_DIVBYZERO
    return false;
#else
    static const bool raises = [] {
        std::fexcept_t saved;
        std::fegetexceptflag(&saved, FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile double zero = 0.0, one = 1.0;
        volatile double quotient = one / zero;
        (void)quotient;
        const bool ok = std::fetestexcept(FE_DIVBYZERO) != 0;
        std::fesetexceptflag(&saved, FE_ALL_EXCEPT);
        return ok;
    }();
    return raises;
#endif
}

inline constexpr const char *no_directed_rounding =
    "the arithmetic here rounds to nearest whatever the rounding mode (software floating point)";
inline constexpr const char *no_exception_flags =
    "the exception flags cannot be raised here (no floating-point hardware)";
inline constexpr const char *no_raised_flags =
    "the arithmetic here raises no exception flag (software floating point)";

} // namespace qbtest

#endif // QUELBIN_TESTS_FENV_PROBE_H
