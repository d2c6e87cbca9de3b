// SPDX-License-Identifier: MIT
// check.h: one case of a correctly rounded routine, in the current rounding
// mode, against its expected result and flags (table_format.h), bit for bit.
//
// The expected result: its bits exactly, signed zeros included; for a NaN,
// any NaN where no operand is a NaN, the operand itself where one is a quiet
// NaN (either one where both are), and a NaN that is quiet here where one
// is signalling. The flags, where this processor keeps them (fenv_probe.h):
// invalid, divide by zero, overflow and inexact exactly as expected;
// underflow where the result is tiny after rounding and inexact, never where
// it is not tiny before rounding or exact, either way in between (x86 detects
// tininess after rounding, ARM before).
#ifndef QUELBIN_TESTS_CRMATH_CHECK_H
#define QUELBIN_TESTS_CRMATH_CHECK_H

#include <bit>
#include <cfenv>
#include <cinttypes>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string>

#include "crmath/crmath.h"
#include "fenv_probe.h"
#include "table_format.h"

namespace qbcheck {

// A routine and its slow step, of one or two operands.
struct Routine {
    const char *name;
    unsigned operands;
    double (*one)(double);
    double (*one_accurate)(double);
    double (*two)(double, double);
    double (*two_accurate)(double, double);
};

namespace cr = quelbin::crmath;
inline const Routine routines[] = {
    {"exp", 1, cr::exp, cr::accurate_exp, nullptr, nullptr},
    {"log", 1, cr::log, cr::accurate_log, nullptr, nullptr},
    {"log10", 1, cr::log10, cr::accurate_log10, nullptr, nullptr},
    {"sinh", 1, cr::sinh, cr::accurate_sinh, nullptr, nullptr},
    {"cosh", 1, cr::cosh, cr::accurate_cosh, nullptr, nullptr},
    {"tanh", 1, cr::tanh, cr::accurate_tanh, nullptr, nullptr},
    {"atan", 1, cr::atan, cr::accurate_atan, nullptr, nullptr},
    {"atan2", 2, nullptr, nullptr, cr::atan2, cr::accurate_atan2},
    {"asin", 1, cr::asin, cr::accurate_asin, nullptr, nullptr},
    {"acos", 1, cr::acos, cr::accurate_acos, nullptr, nullptr},
};

inline const Routine *find_routine(const std::string &name)
{
    for (const Routine &r : routines)
        if (name == r.name)
            return &r;
    return nullptr;
}

// The table's modes, in its order, as <cfenv> names them here; -1 where the
// C library has no such mode (WebAssembly rounds to nearest only).
struct Mode {
    int mode;
    const char *name;
};
inline const Mode modes[qbtable::modes] = {
    {FE_TONEAREST, "to nearest"},
#if defined(FE_UPWARD) && defined(FE_DOWNWARD) && defined(FE_TOWARDZERO)
    {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward zero"},
#else
    {-1, "upward"}, {-1, "downward"}, {-1, "toward zero"},
#endif
};

inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

// Which value of the leading fraction bit marks a quiet NaN here: 1 in the
// IEEE 754-2008 encoding of the tables, 0 in legacy MIPS's.
inline bool legacy_nans()
{
    return (bits(std::numeric_limits<double>::quiet_NaN()) & qbtable::quiet_bit) == 0;
}
inline bool quiet_here(std::uint64_t b)
{
    return qbtable::is_nan(b) && ((b & qbtable::quiet_bit) != 0) != legacy_nans();
}

// A table operand as this processor encodes it: a NaN keeps its kind (quiet
// or signalling), sign and, where it can, payload. A legacy quiet NaN needs a
// fraction bit beside the leading one, which stays clear: the table's default
// quiet NaN becomes the legacy default one.
inline std::uint64_t here(std::uint64_t b)
{
    if (!legacy_nans() || !qbtable::is_nan(b))
        return b;
    if (qbtable::is_signalling(b))
        return b | qbtable::quiet_bit;
    b &= ~qbtable::quiet_bit;
    return (b & 0xFFFFFFFFFFFFFu) != 0 ? b : b | 0x7FFFFFFFFFFFFu;
}

// The flags <cfenv> has here, as table bits.
inline std::uint8_t raised_flags()
{
    std::uint8_t flags = 0;
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW) && defined(FE_UNDERFLOW) \
    && defined(FE_INEXACT)
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    if (raised & FE_INVALID)
        flags |= qbtable::invalid;
    if (raised & FE_DIVBYZERO)
        flags |= qbtable::divide_by_zero;
    if (raised & FE_OVERFLOW)
        flags |= qbtable::overflow;
    if (raised & FE_UNDERFLOW)
        flags |= qbtable::underflow_required;
    if (raised & FE_INEXACT)
        flags |= qbtable::inexact;
#endif
    return flags;
}
inline void clear_flags()
{
#if FE_ALL_EXCEPT != 0
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

// Whether the flags can be checked here at all.
inline bool flags_checked()
{
    return qbtest::exception_flags_kept() && qbtest::arithmetic_raises_flags();
}

// One case: the operands and the expected result in the table's encoding,
// and the mode's byte (flags).
struct Case {
    std::uint64_t x, y;
    std::uint64_t expected;
    std::uint8_t flags;
};

// The result of one call.
struct Outcome {
    std::uint64_t result;
    std::uint8_t flags;
};

inline Outcome call(const Routine &r, bool accurate, const Case &c)
{
    // The operands' bits copied straight into doubles: a function returning
    // a double hands it over in an x87 register on 32-bit x86 when it is
    // not inlined (-O0), which would quiet a signalling NaN before the call.
    double x, y;
    const std::uint64_t x_bits = here(c.x), y_bits = here(c.y);
    std::memcpy(&x, &x_bits, sizeof x);
    std::memcpy(&y, &y_bits, sizeof y);
    clear_flags();
    const double result = r.operands == 1 ? (accurate ? r.one_accurate : r.one)(x)
                                          : (accurate ? r.two_accurate : r.two)(x, y);
    const std::uint8_t flags = raised_flags();
    return {bits(result), flags};
}

inline bool result_right(const Routine &r, const Case &c, std::uint64_t got)
{
    if (!qbtable::is_nan(c.expected))
        return got == c.expected;
    if (!qbtable::is_nan(got))
        return false;
    const bool two = r.operands == 2;
    if (qbtable::is_signalling(c.x) || (two && qbtable::is_signalling(c.y)))
        return quiet_here(got);
    const bool x_nan = qbtable::is_nan(c.x), y_nan = two && qbtable::is_nan(c.y);
    if (!x_nan && !y_nan)
        return true;   // a NaN the operation made: any one
    return (x_nan && got == here(c.x)) || (y_nan && got == here(c.y));
}

inline bool flags_right(const Case &c, std::uint8_t got)
{
    const std::uint8_t exact = qbtable::invalid | qbtable::divide_by_zero | qbtable::overflow | qbtable::inexact;
    if ((got & exact) != (c.flags & exact))
        return false;
    const bool underflow = (got & qbtable::underflow_required) != 0;
    if ((c.flags & qbtable::underflow_required) && !underflow)
        return false;
    if (!(c.flags & qbtable::underflow_allowed) && underflow)
        return false;
    return true;
}

inline bool right(const Routine &r, const Case &c, const Outcome &o, bool check_flags)
{
    return result_right(r, c, o.result) && (!check_flags || flags_right(c, o.flags));
}

inline std::string show(std::uint64_t b)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a [0x%016" PRIX64 "]", from_bits(b), b);
    return text;
}

inline std::string show_flags(std::uint8_t flags, bool expected)
{
    std::string text;
    auto add = [&](const char *name) { text.append(text.empty() ? "" : " ").append(name); };
    if (flags & qbtable::invalid) add("invalid");
    if (flags & qbtable::divide_by_zero) add("divide-by-zero");
    if (flags & qbtable::overflow) add("overflow");
    if (expected) {
        if (flags & qbtable::underflow_required) add("underflow");
        else if (flags & qbtable::underflow_allowed) add("underflow-or-not");
    } else if (flags & qbtable::underflow_required) {
        add("underflow");
    }
    if (flags & qbtable::inexact) add("inexact");
    return std::string("{").append(text).append("}");
}

// A mismatch in words (operands, mode, what came and what was expected).
// (Appended piece by piece: GCC 12 warns falsely about the inlined
// concatenation of temporaries.)
inline std::string describe(const Routine &r, bool accurate, const Case &c, const char *mode,
                            const Outcome &o, bool check_flags)
{
    std::string text = accurate ? "accurate_" : "";
    text.append(r.name).append("(").append(show(here(c.x)));
    if (r.operands == 2)
        text.append(", ").append(show(here(c.y)));
    text.append(") rounding ").append(mode).append(": got ").append(show(o.result));
    if (check_flags)
        text.append(" ").append(show_flags(o.flags, false));
    text.append(", expected ");
    const bool two = r.operands == 2;
    if (!qbtable::is_nan(c.expected))
        text.append(show(c.expected));
    else if (qbtable::is_signalling(c.x) || (two && qbtable::is_signalling(c.y)))
        text.append("a NaN quiet here");
    else if (qbtable::is_nan(c.x) && two && qbtable::is_nan(c.y))
        text.append(show(here(c.x))).append(" or ").append(show(here(c.y)));
    else if (qbtable::is_nan(c.x) || (two && qbtable::is_nan(c.y)))
        text.append(show(here(qbtable::is_nan(c.x) ? c.x : c.y)));
    else
        text.append("a NaN");
    if (check_flags)
        text.append(" ").append(show_flags(c.flags, true));
    return text;
}

// The case of mode m of a table's record (its expected result placed from
// the one to nearest).
inline Case case_in_mode(std::uint64_t x, std::uint64_t y, std::uint64_t nearest, std::uint8_t byte)
{
    Case c{x, y, nearest, static_cast<std::uint8_t>(byte & ((1u << qbtable::place_shift) - 1))};
    const unsigned place = byte >> qbtable::place_shift;
    if (place == qbtable::place_up)
        c.expected = qbtable::next_up(nearest);
    else if (place == qbtable::place_down)
        c.expected = qbtable::next_down(nearest);
    return c;
}

} // namespace qbcheck

#endif // QUELBIN_TESTS_CRMATH_CHECK_H
