// SPDX-License-Identifier: MIT
// reference.h: what the correctly rounded routines must give, computed with
// MPFR, and the operands they are tested on. Used by the table generator
// (generate_reference.cpp, built for and run on the build machine) and by the
// long native run that checks against MPFR directly (exhaustive_crmath.cpp).
//
// A result is MPFR's at 53 bits in the rounding mode, with the exponent range
// of double and mpfr_subnormalize, so that subnormal results, underflow to
// zero and overflow round as IEEE 754 double arithmetic does. The flags are
// those C requires of the operation (Annex F): invalid where the result is a
// NaN and no operand was one, or an operand is a signalling NaN; divide by
// zero for an exact infinite result of finite operands (log(0)); overflow
// where the result rounded with an unbounded exponent exceeds the largest
// double; underflow where the result is tiny and inexact, tininess being
// detected after rounding on some processors (x86) and before on others
// (ARM), both of which are recorded; inexact where the result differs from
// the exact value. MPFR knows no signalling NaN, so NaN operands are decided
// here, before MPFR is asked.
#ifndef QUELBIN_TESTS_CRMATH_REFERENCE_H
#define QUELBIN_TESTS_CRMATH_REFERENCE_H

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <mpfr.h>

#include "table_format.h"

namespace qbref {

struct Function {
    const char *name;
    unsigned operands;
    int (*one)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    int (*two)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
};

inline const Function functions[] = {
    {"exp", 1, mpfr_exp, nullptr},     {"log", 1, mpfr_log, nullptr},
    {"log10", 1, mpfr_log10, nullptr}, {"sinh", 1, mpfr_sinh, nullptr},
    {"cosh", 1, mpfr_cosh, nullptr},   {"tanh", 1, mpfr_tanh, nullptr},
    {"atan", 1, mpfr_atan, nullptr},   {"atan2", 2, nullptr, mpfr_atan2},
    {"asin", 1, mpfr_asin, nullptr},   {"acos", 1, mpfr_acos, nullptr},
};

inline const Function *find_function(const std::string &name)
{
    for (const Function &f : functions)
        if (name == f.name)
            return &f;
    return nullptr;
}

// The table's rounding modes, in its order.
inline constexpr mpfr_rnd_t mpfr_modes[qbtable::modes] = {MPFR_RNDN, MPFR_RNDU, MPFR_RNDD, MPFR_RNDZ};

inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
inline double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

struct Result {
    std::uint64_t bits;
    std::uint8_t flags;   // qbtable's flag bits
    int direction;        // the sign of the result less the exact value
};

// The double of f(x[, y]) in one rounding mode, and its flags, for operands
// that are not NaNs. Sets MPFR's exponent range for double, for this thread.
inline Result evaluate(const Function &f, double x, double y, mpfr_rnd_t mode)
{
    mpfr_set_emin(-1073);   // 2^-1074 = 0.5 * 2^-1073, the least subnormal
    mpfr_set_emax(1024);    // DBL_MAX = (1 - 2^-53) * 2^1024
    mpfr_t a, b, r;
    mpfr_inits2(53, a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(a, x, MPFR_RNDN);   // exact
    mpfr_set_d(b, y, MPFR_RNDN);
    mpfr_clear_flags();
    int ternary = f.operands == 1 ? f.one(r, a, mode) : f.two(r, a, b, mode);

    // Tininess, from the result at 53 bits (full precision down to 2^-1074,
    // below which MPFR has rounded to 0 or 2^-1074: tiny either way). After
    // rounding: that result is below 2^-1022 in magnitude. Before: the
    // exact value is, which is also so where the result is 2^-1022 itself
    // and lies beyond the exact value.
    const bool exact_zero = ternary == 0 && mpfr_zero_p(r);
    bool tiny_after = false, tiny_before = false;
    if (!mpfr_nan_p(r) && !mpfr_inf_p(r) && !exact_zero) {
        mpfr_t least_normal;
        mpfr_init2(least_normal, 2);
        mpfr_set_ui_2exp(least_normal, 1, -1022, MPFR_RNDN);
        const int against = mpfr_cmpabs(r, least_normal);
        mpfr_clear(least_normal);
        tiny_after = against < 0;
        const bool beyond = mpfr_sgn(r) > 0 ? ternary > 0 : ternary < 0;
        tiny_before = against < 0 || (against == 0 && beyond);
    }
    ternary = mpfr_subnormalize(r, ternary, mode);
    const double value = mpfr_get_d(r, mode);   // exact: r is a double now

    std::uint8_t flags = 0;
    if (mpfr_nanflag_p())
        flags |= qbtable::invalid;
    if (mpfr_divby0_p())
        flags |= qbtable::divide_by_zero;
    if (mpfr_overflow_p())
        flags |= qbtable::overflow;
    if (ternary != 0) {
        flags |= qbtable::inexact;
        if (tiny_after)
            flags |= qbtable::underflow_required;
        if (tiny_before)
            flags |= qbtable::underflow_allowed;
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    // MPFR's NaN has a sign of its own; the tests take any NaN there.
    return {std::isnan(value) ? 0x7FF8000000000000u : bits(value), flags, (ternary > 0) - (ternary < 0)};
}

// A case of the table: the operands, the result to nearest, each mode's byte.
struct Case {
    std::uint64_t x, y;
    std::uint64_t nearest;
    std::uint8_t mode_bytes[qbtable::modes];
};

// Every mode's result, with MPFR; a NaN operand passed on quieted (the first
// of two), invalid where one is signalling.
inline bool reference_case(const Function &f, std::uint64_t x, std::uint64_t y, Case &c,
                           std::string &error)
{
    c.x = x;
    c.y = f.operands == 2 ? y : 0;
    if (qbtable::is_nan(x) || (f.operands == 2 && qbtable::is_nan(y))) {
        c.nearest = (qbtable::is_nan(x) ? x : y) | qbtable::quiet_bit;
        const bool signalling =
            qbtable::is_signalling(x) || (f.operands == 2 && qbtable::is_signalling(y));
        for (std::uint8_t &byte : c.mode_bytes)
            byte = signalling ? qbtable::invalid : 0;
        return true;
    }
    Result results[qbtable::modes];
    for (unsigned m = 0; m < qbtable::modes; ++m)
        results[m] = evaluate(f, from_bits(x), from_bits(c.y), mpfr_modes[m]);
    c.nearest = results[0].bits;
    for (unsigned m = 0; m < qbtable::modes; ++m) {
        const std::uint64_t r = results[m].bits;
        std::uint8_t place;
        if (r == c.nearest)
            place = qbtable::place_nearest;
        else if (!qbtable::is_nan(c.nearest) && r == qbtable::next_up(c.nearest))
            place = qbtable::place_up;
        else if (!qbtable::is_nan(c.nearest) && r == qbtable::next_down(c.nearest))
            place = qbtable::place_down;
        else {
            char text[160];
            std::snprintf(text, sizeof text, "%s(%a, %a): mode %u gives %a, to nearest %a", f.name,
                          from_bits(x), from_bits(c.y), m, from_bits(r), from_bits(c.nearest));
            error = text;
            return false;
        }
        c.mode_bytes[m] = static_cast<std::uint8_t>(results[m].flags | place << qbtable::place_shift);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------

// splitmix64: the same sequence on every machine and with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    // Uniform in [0, 1), a multiple of 2^-53.
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    // Uniform in [a, b] (rounded to nearest in the generator's arithmetic).
    double uniform(double a, double b) { return a + (b - a) * unit(); }
    // A random significand with the power of two 2^e, e in [lo, hi]
    // (below -1022: a random subnormal of that size), of either sign if asked.
    double spread(int lo, int hi, bool either_sign)
    {
        const int e = lo + static_cast<int>(below(static_cast<std::uint64_t>(hi - lo + 1)));
        std::uint64_t b;
        const std::uint64_t fraction = next() & 0xFFFFFFFFFFFFFu;
        if (e >= -1022)
            b = static_cast<std::uint64_t>(e + 1023) << 52 | fraction;
        else   // subnormal, leading bit at 2^e
            b = (std::uint64_t{1} << (e + 1074)) | (fraction >> (52 - (e + 1074)));
        if (either_sign && (next() & 1))
            b |= std::uint64_t{1} << 63;
        return from_bits(b);
    }

private:
    std::uint64_t state_;
};

// The seed of a function's random operands: the run's seed and its name.
inline std::uint64_t function_seed(std::uint64_t seed, const Function &f)
{
    std::uint64_t h = 0xCBF29CE484222325u;   // FNV-1a of the name
    for (const char *p = f.name; *p; ++p)
        h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001B3u;
    return seed ^ h;
}

// The k-th of a function's random operands (k picks the kind of operand in
// turn): random bit patterns over the whole range, and the intervals where
// each function does its work or meets its limits.
inline void random_operands(const Function &f, Random &random, std::uint64_t k, double &x, double &y)
{
    const std::string name = f.name;
    x = y = 0;
    const unsigned kind = static_cast<unsigned>(k % 4);
    if (kind == 0) {   // any bit pattern: NaNs, infinities, subnormals included
        x = from_bits(random.next());
        y = from_bits(random.next());
        return;
    }
    if (name == "exp") {
        x = kind == 1 ? random.uniform(-745.2, 709.8)
          : kind == 2 ? random.spread(-60, 9, true)
                      : (random.next() & 1 ? random.uniform(708, 709.8) : random.uniform(-745.2, -707));
    } else if (name == "log" || name == "log10") {
        x = kind == 1 ? std::fabs(random.spread(-1074, 1023, false))
          : kind == 2 ? 1.0 + random.spread(-60, -1, true)
                      : from_bits(bits(1.0) + random.below(1u << 21) - (1u << 20));
    } else if (name == "sinh" || name == "cosh") {
        x = kind == 1 ? random.uniform(-710.5, 710.5)
          : kind == 2 ? random.spread(-60, 4, true)
                      : random.uniform(-1, 1);
    } else if (name == "tanh") {
        x = kind == 1 ? random.uniform(-20, 20)
          : kind == 2 ? random.spread(-60, 4, true)
                      : random.uniform(-1, 1);
    } else if (name == "atan") {
        x = kind == 1 ? random.spread(-60, 60, true)
          : kind == 2 ? random.uniform(-2, 2)
                      : random.spread(-1074, 1023, true);
    } else if (name == "asin" || name == "acos") {
        const double sign = random.next() & 1 ? -1.0 : 1.0;
        x = kind == 1 ? random.uniform(-1, 1)
          : kind == 2 ? sign * (1.0 - random.spread(-60, -1, false))
                      : random.spread(-60, 0, true);
    } else if (name == "atan2") {
        if (kind == 1) {   // exponents close: the quotient near 1 in magnitude
            const int e = -1000 + static_cast<int>(random.below(2001));
            const int d = static_cast<int>(random.below(7)) - 3;
            y = random.spread(e, e, true);
            x = random.spread(e + d, e + d, true);
        } else if (kind == 2) {   // exponents anywhere, far apart mostly
            y = random.spread(-1074, 1023, true);
            x = random.spread(-1074, 1023, true);
        } else {
            y = random.uniform(-10, 10);
            x = random.uniform(-10, 10);
        }
        std::swap(x, y);   // the table's order is the call's: atan2(y, x)
    }
}

// Operands on and near the edges: zeros, infinities, NaNs (quiet and
// signalling, with payloads), subnormals, the normal range's ends, every
// power of two and its neighbours, ±1 and the domain's ends, and a few ulps
// either side of each threshold where a result overflows, becomes subnormal,
// rounds to zero or reaches a constant.
inline std::vector<std::uint64_t> special_operands(const Function &f)
{
    std::vector<std::uint64_t> v;
    auto both = [&](double x) {
        v.push_back(bits(x));
        v.push_back(bits(-x));
    };
    auto around = [&](double x, int ulps) {
        for (int i = -ulps; i <= ulps; ++i) {
            const std::uint64_t b = bits(x) + static_cast<std::uint64_t>(static_cast<std::int64_t>(i));
            both(from_bits(b));
        }
    };
    both(0.0);
    both(HUGE_VAL);
    for (std::uint64_t nan : {0x7FF8000000000000u, 0x7FF8000000000123u, 0x7FFFFFFFFFFFFFFFu,
                              0x7FF4000000000000u, 0x7FF0000000000001u, 0x7FF0000000000456u}) {
        v.push_back(nan);
        v.push_back(nan | std::uint64_t{1} << 63);
    }
    for (int e = -1074; e <= 1023; ++e)
        around(std::ldexp(1.0, e), e >= -1021 ? 2 : 0);
    for (std::uint64_t b : {0x000FFFFFFFFFFFFFu, 0x0008000000000000u, 0x000FFFFFFFFFFFFEu,
                            0x7FEFFFFFFFFFFFFFu, 0x7FEFFFFFFFFFFFFEu})
        both(from_bits(b));
    for (double x : {3.0, 5.0, 10.0, 0.1, 0.3, 0.75, 1.5, 2.5, 20.0, 100.0, 1e10, 1e-10, 1e300, 1e-300})
        around(x, 1);

    // Thresholds, each the double nearest a value MPFR computes.
    auto threshold = [&](auto compute, int ulps) {
        mpfr_t t;
        mpfr_init2(t, 200);
        compute(t);
        around(mpfr_get_d(t, MPFR_RNDN), ulps);
        mpfr_clear(t);
    };
    const std::string name = f.name;
    if (name == "exp") {
        // Overflow (log DBL_MAX), the normal range's end (-1022 log 2), the
        // least subnormal (-1074 log 2), rounding to zero (-1075 log 2).
        threshold([](mpfr_t t) { mpfr_set_d(t, 0x1.fffffffffffffp1023, MPFR_RNDN); mpfr_log(t, t, MPFR_RNDN); }, 8);
        for (int e : {-1022, -1074, -1075}) {
            threshold([e](mpfr_t t) { mpfr_const_log2(t, MPFR_RNDN); mpfr_mul_si(t, t, e, MPFR_RNDN); }, 8);
        }
        for (int n : {-1, 1, 2, 10, 100, 700})
            threshold([n](mpfr_t t) { mpfr_set_si(t, n, MPFR_RNDN); mpfr_log(t, t, MPFR_RNDN); }, 2);
    } else if (name == "log" || name == "log10") {
        around(1.0, 16);
        for (int n = -30; n <= 30; ++n)
            threshold([n](mpfr_t t) { mpfr_ui_pow_ui(t, 10, static_cast<unsigned>(n < 0 ? -n : n), MPFR_RNDN);
                                      if (n < 0) mpfr_ui_div(t, 1, t, MPFR_RNDN); }, 1);
        threshold([](mpfr_t t) { mpfr_set_ui(t, 1, MPFR_RNDN); mpfr_exp(t, t, MPFR_RNDN); }, 2);
    } else if (name == "sinh" || name == "cosh") {
        threshold([&](mpfr_t t) { mpfr_set_d(t, 0x1.fffffffffffffp1023, MPFR_RNDN);
                                  name == "sinh" ? mpfr_asinh(t, t, MPFR_RNDN) : mpfr_acosh(t, t, MPFR_RNDN); }, 8);
        around(0x1p-26, 4);
    } else if (name == "tanh") {
        // Where tanh x rounds to 1 to nearest, and where it reaches 1 - 2^-53.
        for (int e : {54, 53, 52})
            threshold([e](mpfr_t t) { mpfr_set_ui_2exp(t, 1, -e, MPFR_RNDN); mpfr_ui_sub(t, 1, t, MPFR_RNDN);
                                      mpfr_atanh(t, t, MPFR_RNDN); }, 8);
        around(0x1p-26, 4);
    } else if (name == "atan") {
        around(0x1p-26, 4);
        around(0x1p53, 4);
    } else if (name == "asin" || name == "acos") {
        around(1.0, 16);
        around(0.5, 16);
        around(0x1p-26, 4);
    }
    return v;
}

// Pairs for atan2: every pair of a list of edge values, and powers of two
// of exponents near and far from each other.
inline std::vector<std::pair<std::uint64_t, std::uint64_t>> special_pairs()
{
    std::vector<std::uint64_t> edges;
    for (double x : {0.0, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp-1023, 0.5, 1.0, 2.0, 3.0, 1e300,
                     0x1.fffffffffffffp1023, static_cast<double>(HUGE_VAL), 1e-300, 0x1p-537}) {
        edges.push_back(bits(x));
        edges.push_back(bits(-x));
    }
    for (std::uint64_t nan : {0x7FF8000000000000u, 0xFFF8000000000123u, 0x7FF4000000000000u,
                              0xFFF0000000000001u})
        edges.push_back(nan);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
    for (std::uint64_t y : edges)
        for (std::uint64_t x : edges)
            pairs.emplace_back(y, x);
    for (int a = -1074; a <= 1023; a += 29)
        for (int b = -1074; b <= 1023; b += 31)
            for (unsigned signs = 0; signs < 4; ++signs)
                pairs.emplace_back(bits((signs & 1 ? -1 : 1) * std::ldexp(1.0, a)),
                                   bits((signs & 2 ? -1 : 1) * std::ldexp(1.0, b)));
    for (int a = -1074; a <= 1023; a += 7)
        for (int d = -2; d <= 2; ++d)
            if (a + d >= -1074 && a + d <= 1023)
                pairs.emplace_back(bits(std::ldexp(1.5, a) * (d & 1 ? -1 : 1)), bits(std::ldexp(1.0, a + d)));
    return pairs;
}

// One operand of a worst-case file: a C99 hexadecimal float or one of the
// words +0 -0 +1 -1 +inf -inf +nan -nan +snan -snan.
inline bool parse_operand(std::string text, std::uint64_t &b)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.erase(text.begin());
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return false;
    bool minus = false;
    std::string body = text;
    if (body[0] == '+' || body[0] == '-') {
        minus = body[0] == '-';
        body.erase(body.begin());
    }
    const std::uint64_t sign = minus ? std::uint64_t{1} << 63 : 0;
    if (body == "inf") { b = sign | 0x7FF0000000000000u; return true; }
    if (body == "nan") { b = sign | 0x7FF8000000000000u; return true; }
    if (body == "snan") { b = sign | 0x7FF4000000000000u; return true; }
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0')
        return false;
    b = bits(value);
    return true;
}

// The operands of a worst-case file (decompressed), each line one case: one
// operand, or two comma-separated; a trailing ", ERANGE" or ", EDOM" is a
// hint about errno and is ignored. Gives false, and the line, on a line it
// cannot read.
inline bool read_worst_cases(const char *path, unsigned operands,
                             std::vector<std::pair<std::uint64_t, std::uint64_t>> &cases,
                             std::string &error)
{
    std::FILE *file = std::fopen(path, "r");
    if (file == nullptr) {
        error = std::string("cannot open ") + path;
        return false;
    }
    char line[512];
    unsigned number = 0;
    bool ok = true;
    while (ok && std::fgets(line, sizeof line, file) != nullptr) {
        ++number;
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (text.empty() || text[0] == '#')
            continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            fields.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        while (!fields.empty() && (fields.back().find("ERANGE") != std::string::npos
                                   || fields.back().find("EDOM") != std::string::npos))
            fields.pop_back();
        std::uint64_t x = 0, y = 0;
        ok = fields.size() == operands && parse_operand(fields[0], x)
             && (operands == 1 || parse_operand(fields[1], y));
        if (ok)
            cases.emplace_back(x, y);
        else
            error = std::string(path) + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
    }
    std::fclose(file);
    return ok;
}

} // namespace qbref

#endif // QUELBIN_TESTS_CRMATH_REFERENCE_H
