// SPDX-License-Identifier: MIT
// quelbin-eval: calls one entry point of libquelbin with operands given on the
// command line and prints the result in decimal and as its bit pattern.
//
//   quelbin-eval amod 1.0 0.1         ->  -1.4901161e-08  0xb2800000
//
// The entry point is looked up by name in the shared library through the
// dynamic loader, so what runs is exactly what a translated program calls. The
// signatures come from entry_points.def; the function types from quelbin.h.
// Bad input of any kind is a one-line message on standard error and exit
// status 2; the library is called only with operands it accepts.

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "quelbin.h"

namespace {

constexpr int exit_usage = 2;
// The library cannot be loaded or lacks the entry point, or the result cannot
// be written.
constexpr int exit_failure = 1;
constexpr const char *default_library = "libquelbin.so.1";

// One operand as given, converted to the type its entry point takes.
struct Operand {
    // Only the member that matches the operand's type code is filled in by parse_operand; the
    // others keep their zeros. By-reference calls receive the address of that member, so it has to
    // exist as a real object of the exact type.
    int integer = 0;
    float real = 0;
    double double_precision = 0;
    complex_struct complex{0, 0};
    std::string characters;
};

// What an entry point returned.
struct Value {
    // Not the same alphabet as Entry::result: an entry point returning void is 'v' there, but
    // Invoke::call records 's' here because its result arrives in the character member. The code
    // tells show() which member to read.
    char code = 'v';
    int integer = 0;
    float real = 0;
    double double_precision = 0;
    complex_struct complex{0, 0};
    char character = 0; // CHAR's one-character result
};

// Hands the parameters of one call out in order: numeric operands by value or
// by address, a character argument as its address and then its length, the
// character result as the address of a one-character buffer and the length 1.
class Binder {
public:
    // Both arguments are only referred to: the operands and the result buffer must outlive the
    // binder and every pointer it hands out.
    Binder(std::vector<Operand> &operands, char *result) : operands_(operands), result_(result) {}

    // T is the C parameter type, taken from the function's own signature, so one template serves
    // the by-value and the by-reference forms. It must be called once per parameter and in
    // parameter order, since each call may move at_ or set up the length for the next one.
    template <class T>
    T next()
    {
        if constexpr (std::is_same_v<T, char *>) {
            // No operand is consumed here. For a signature (char *, int, int), the calls yield the
            // buffer, then the length 1, then the integer of operand 0.
            pending_length_ = 1;
            return result_;
        } else if constexpr (std::is_same_v<T, const char *>) {
            Operand &operand = operands_[at_++];
            // The narrowing to int loses nothing, because parse_characters refuses text longer
            // than INT32_MAX.
            pending_length_ = static_cast<int>(operand.characters.size());
            return operand.characters.data();
        } else if constexpr (std::is_same_v<T, int>) {
            // An int parameter is ambiguous: it is a length when a character address has just been
            // handed out, otherwise an INTEGER operand. The test is >= 0 and not > 0 because an
            // empty character operand has the valid length 0.
            if (pending_length_ >= 0) {
                const int length = pending_length_;
                // Without this reset the next INTEGER parameter would receive the same length
                // again instead of its own operand.
                pending_length_ = -1;
                return length;
            }
            return operands_[at_++].integer;
        } else if constexpr (std::is_pointer_v<T>) {
            // The pointer and then the const are stripped, so const float * selects the member
            // real and passes its address. The character pointers were taken by the branches
            // above.
            return &field<std::remove_cvref_t<std::remove_pointer_t<T>>>(operands_[at_++]);
        } else {
            return field<T>(operands_[at_++]);
        }
    }

    // Maps a C type to the member that holds it. Whatever is not int, float or double falls to
    // complex, so a further operand type needs its own branch here as well as a member in Operand.
    template <class T>
    static T &field(Operand &operand)
    {
        if constexpr (std::is_same_v<T, int>)
            return operand.integer;
        else if constexpr (std::is_same_v<T, float>)
            return operand.real;
        else if constexpr (std::is_same_v<T, double>)
            return operand.double_precision;
        else
            return operand.complex;
    }

private:
    std::vector<Operand> &operands_;
    char *result_;
    // Counts operands given by the user, not C parameters: a character operand fills two
    // parameters but advances this by one.
    std::size_t at_ = 0;
    // The length still owed to the parameter after a character address, or -1 when none is.
    int pending_length_ = -1;
};

// Left undefined on purpose of the specialization below: a type that is not a plain function
// pointer has no call() and stops the build.
template <class F> struct Invoke;

template <class R, class... A>
struct Invoke<R (*)(A...)> {
    // Each instantiation has this same signature whatever R and A are, which lets the table hold
    // pointers to all of them in one column.
    static Value call(void *symbol, std::vector<Operand> &operands)
    {
        // dlsym yields an untyped address, and the type restored here comes from the header. The
        // call is sound only if the loaded library was built with the same signature.
        auto function = reinterpret_cast<R (*)(A...)>(symbol);
        Value value;
        // The character buffer lies inside the local value, so a character result is already in
        // place when value is returned.
        Binder binder(operands, &value.character);
        // A braced list is evaluated left to right: parameters in order.
        std::tuple<A...> parameters{binder.next<A>()...};
        if constexpr (std::is_void_v<R>) {
            // There is no return value to store; what the function wrote through the binder's
            // buffer is the result, and 's' makes show() print it.
            std::apply(function, parameters);
            value.code = 's';
        } else {
            const R result = std::apply(function, parameters);
            if constexpr (std::is_same_v<R, int>) {
                value.code = 'i';
                value.integer = result;
            } else if constexpr (std::is_same_v<R, float>) {
                value.code = 'r';
                value.real = result;
            } else if constexpr (std::is_same_v<R, double>) {
                value.code = 'd';
                value.double_precision = result;
            } else {
                value.code = 'c';
                value.complex = result;
            }
        }
        return value;
    }
};

// One callable form of an entry point. The operand codes describe the whole signature, including a
// leading s for result storage, so code that deals with what the user types should go through
// user_operands().
struct Entry {
    const char *name;
    char result;           // type codes of entry_points.def
    const char *operands;
    bool by_reference;
    Value (*call)(void *, std::vector<Operand> &);
};

// The codes are stringized from the macro arguments, while decltype(&name) takes the real type
// from the header and instantiates the matching Invoke. A name missing from the header therefore
// fails to compile.
#define QB_FORM(name, result, operands, by_reference) \
    {#name, #result[0], #operands, by_reference, &Invoke<decltype(&name)>::call},
// The last argument of QB_ENTRY is pasted onto QB_FORMS_, so it must be the word value or both.
// The second form adds a table row of its own for the name with _cbr appended.
#define QB_FORMS_value(name, result, operands) QB_FORM(name, result, operands, false)
#define QB_FORMS_both(name, result, operands) \
    QB_FORM(name, result, operands, false) QB_FORM(name##_cbr, result, operands, true)
#define QB_ENTRY(name, result, operands, forms) QB_FORMS_##forms(name, result, operands)
// The order of the .def file is kept: --list prints in it and find_entry scans in it.
const Entry entries[] = {
#include "entry_points.def"
};
#undef QB_ENTRY

// ---------------------------------------------------------------------------
// Signatures, as quelbin.h spells them
// ---------------------------------------------------------------------------

const char *c_type(char code)
{
    // The default is reached by the result code v, which gives void in a prototype.
    switch (code) {
    case 'i': return "int";
    case 'r': return "float";
    case 'd': return "double";
    case 'c': return "complex_struct";
    default: return "void";
    }
}

const char *fortran_type(char code)
{
    // Used for the message about a wrong operand count, so unlike c_type it has to name the
    // character type too.
    switch (code) {
    case 'i': return "INTEGER";
    case 'r': return "REAL";
    case 'd': return "DOUBLE PRECISION";
    case 'c': return "COMPLEX";
    case 's': return "CHARACTER";
    default: return "";
    }
}

// The character result storage of CHAR: an entry point without a result whose
// first code is s.
bool has_result_storage(const Entry &entry)
{
    // Both conditions matter: a leading s on a function that does return something is an ordinary
    // character operand.
    return entry.result == 'v' && entry.operands[0] == 's';
}

// The operands a user gives: the codes without the result storage.
std::string_view user_operands(const Entry &entry)
{
    // The view refers to the string literal in the table, which lives as long as the program, so
    // it may be returned and kept.
    std::string_view codes = entry.operands;
    if (has_result_storage(entry))
        codes.remove_prefix(1);
    return codes;
}

// Rebuilds the C declaration from the type codes alone, so --list works without loading the
// library. Codes "rr" by reference give "const float *arg1, const float *arg2"; the same codes by
// value give "float arg1, float arg2".
std::string prototype(const Entry &entry)
{
    const std::string_view codes = user_operands(entry);
    // The totals are needed before any name is made, because a lone operand of its kind goes
    // unnumbered: "arg" rather than "arg1", "base" rather than "arg1_base".
    std::size_t numeric = 0, characters = 0;
    for (char code : codes)
        (code == 's' ? characters : numeric) += 1;

    std::vector<std::string> parameters;
    if (has_result_storage(entry)) {
        parameters.emplace_back("char *result_base");
        parameters.emplace_back("int result_length");
    }
    // Numeric and character operands are numbered separately, each from 1.
    std::size_t numeric_at = 0, character_at = 0;
    for (char code : codes) {
        // One character code becomes two C parameters, address then length, which is the order
        // Binder relies on.
        if (code == 's') {
            const std::string stem =
                characters == 1 ? "" : "arg" + std::to_string(++character_at) + "_";
            parameters.push_back("const char *" + stem + "base");
            parameters.push_back("int " + stem + "length");
            continue;
        }
        std::string name = has_result_storage(entry) ? "integer_arg"
                           : numeric == 1            ? "arg"
                                                     : "arg" + std::to_string(++numeric_at);
        parameters.push_back(entry.by_reference
                                 ? std::string("const ") + c_type(code) + " *" + name
                                 : std::string(c_type(code)) + " " + name);
    }
    std::string text = std::string(c_type(entry.result)) + " " + entry.name + "(";
    for (std::size_t k = 0; k < parameters.size(); ++k)
        text += (k ? ", " : "") + parameters[k];
    return text + ")";
}

// ---------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------

// 0x and at least `digits` hexadecimal digits.
std::string hex(std::uint64_t bits, int digits)
{
    char text[32];
    // digits is a minimum width, filled with zeros; a larger value is not cut. Callers therefore
    // narrow to the right width first.
    std::snprintf(text, sizeof text, "0x%0*" PRIx64, digits, bits);
    return text;
}

std::string lower(std::string_view text)
{
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, and char may be signed.
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool starts_with_ci(std::string_view text, std::string_view prefix)
{
    // Only text is folded, so prefix must be given in lower case or it never matches.
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

// bits:HEX, with or without 0x, at most `digits` hexadecimal digits.
std::optional<std::uint64_t> parse_bits(std::string_view text, std::size_t digits)
{
    // std::from_chars does not accept a 0x prefix even in base 16, so it is removed first. "0x"
    // alone is then empty and refused.
    if (starts_with_ci(text, "0x"))
        text.remove_prefix(2);
    // Callers pass 8 or 16 digits, so the value always fits 64 bits. Fewer digits are not padded
    // on the right: bits:1 is the pattern with only the lowest bit set.
    if (text.empty() || text.size() > digits)
        return std::nullopt;
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return bits;
}

// A message for the operand that could not be read, or empty.
using Problem = std::string;

// nan(N): the processor's quiet NaN with the payload N, the fraction bits
// below the quiet bit (22 for REAL, 51 for DOUBLE PRECISION), N decimal or
// hexadecimal with 0x. The C conversion reads this form too, but it keeps
// only the bits of N that fit and drops the rest without a word (nan(0x800000)
// would be the REAL NaN without payload), so the payload is taken here and one
// that does not fit is refused. A payload of 0 is the plain NaN.
template <class T>
Problem parse_nan_payload(std::string_view body, T &magnitude)
{
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    constexpr int payload_bits = std::numeric_limits<T>::digits - 2;
    constexpr Bits payload_mask = (Bits{1} << payload_bits) - 1;
    const std::string type = sizeof(T) == 4 ? "REAL" : "DOUBLE PRECISION";
    const Problem syntax = "a NaN payload is written nan(N), N decimal or hexadecimal with 0x";
    if (body.size() < 6 || body.back() != ')')
        return syntax;
    std::string_view digits = body.substr(4, body.size() - 5);
    int base = 10;
    if (digits.rfind("0x", 0) == 0) {
        digits.remove_prefix(2);
        base = 16;
    } else if (digits.size() > 1 && digits[0] == '0') {
        // C would read a leading 0 as octal; neither reading is guessed at.
        return syntax;
    }
    std::uint64_t payload = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), payload, base);
    if (digits.empty() || end != digits.data() + digits.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range))
        return syntax;
    if (error != std::errc() || payload > payload_mask)
        return "a " + type + " NaN payload is at most " + hex(payload_mask, 1) + " (" +
               std::to_string(payload_bits) + " bits); any other pattern is written bits:HEX";
    const Bits quiet = std::bit_cast<Bits>(std::numeric_limits<T>::quiet_NaN());
    // The quiet bit as the processor's quiet NaN has it (set in the IEEE
    // 754-2008 encoding, clear in legacy MIPS's, whose quiet NaN has every
    // payload bit set), the payload in place of the rest.
    magnitude = payload == 0 ? std::bit_cast<T>(quiet)
                             : std::bit_cast<T>((quiet & ~payload_mask) | static_cast<Bits>(payload));
    return {};
}

template <class T>
Problem parse_floating(std::string_view text, T &value)
{
    constexpr std::size_t digits = 2 * sizeof(T);
    const char *type = sizeof(T) == 4 ? "REAL" : "DOUBLE PRECISION";
    if (starts_with_ci(text, "bits:")) {
        const auto bits = parse_bits(text.substr(5), digits);
        if (!bits)
            return "a " + std::string(type) + " bit pattern has 1 to " + std::to_string(digits) +
                   " hexadecimal digits";
        if constexpr (sizeof(T) == 4)
            value = std::bit_cast<float>(static_cast<std::uint32_t>(*bits));
        else
            value = std::bit_cast<double>(*bits);
        return {};
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string body = lower(text);
    const bool hexadecimal = body.rfind("0x", 0) == 0;
    if (hexadecimal && body.find('p') == std::string::npos)
        return "hexadecimal floating point needs a binary exponent (0x1.8p3); "
               "a bit pattern is written bits:" +
               std::string(text);
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.' ||
                          body.rfind("inf", 0) == 0 || body.rfind("nan", 0) == 0))
        return "not a " + std::string(type) + " value";
    if (!hexadecimal) {
        // Fortran's exponent letter D reads like E.
        for (char &c : body)
            if (c == 'd')
                c = 'e';
    }
    char *end = nullptr;
    errno = 0;
    T magnitude{};
    if (body.rfind("nan(", 0) == 0) {
        const Problem problem = parse_nan_payload(body, magnitude);
        if (!problem.empty())
            return problem;
        value = negative ? -magnitude : magnitude;
        return {};
    }
    if constexpr (sizeof(T) == 4)
        magnitude = std::strtof(body.c_str(), &end);
    else
        magnitude = std::strtod(body.c_str(), &end);
    if (end != body.c_str() + body.size())
        return "not a " + std::string(type) + " value";
    // A value beyond the range is its infinity, one below it zero or
    // subnormal, rounded as the conversion rounds; both are accepted.
    value = negative ? -magnitude : magnitude;
    return {};
}

Problem parse_integer(std::string_view text, int &value)
{
    if (starts_with_ci(text, "bits:") || starts_with_ci(text, "0x")) {
        const auto bits =
            parse_bits(starts_with_ci(text, "bits:") ? text.substr(5) : text, 8);
        if (!bits)
            return "an INTEGER bit pattern has 1 to 8 hexadecimal digits";
        value = static_cast<int>(static_cast<std::uint32_t>(*bits));
        return {};
    }
    std::int64_t wide = 0;
    const char *begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char *stop = text.data() + text.size();
    // from_chars takes a minus of its own: after a plus, a second sign ("+-5")
    // would otherwise be read as part of the number.
    if (begin != text.data() && begin != stop && *begin == '-')
        return "not an INTEGER";
    const auto [end, error] = std::from_chars(begin, stop, wide, 10);
    if (begin == stop || end != stop || (error != std::errc() && error != std::errc::result_out_of_range))
        return "not an INTEGER";
    if (error != std::errc() || wide < INT32_MIN || wide > INT32_MAX)
        return "outside the INTEGER range -2147483648 .. 2147483647 "
               "(a bit pattern is written 0x80000000)";
    value = static_cast<int>(wide);
    return {};
}

Problem parse_complex(std::string_view text, complex_struct &value)
{
    // The parentheses are optional but come off only as a pair; with just one of them the leftover
    // makes a part unreadable.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    const std::size_t comma = text.find(',');
    // Exactly one comma is required, so 1,5,2 is refused instead of being split at a guess.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return "a COMPLEX value is written (re,im)";
    auto trim = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        return part;
    };
    // The imaginary part is read only if the real part was good, so the message concerns the first
    // error. An empty part, as in (1,), is refused by parse_floating.
    Problem problem = parse_floating(trim(text.substr(0, comma)), value._r);
    if (problem.empty())
        problem = parse_floating(trim(text.substr(comma + 1)), value._i);
    return problem.empty() ? problem : "in the COMPLEX value: " + problem;
}

// Returns -1 for anything that is not a hexadecimal digit, which ends the \x loop in
// parse_characters.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The text with C escapes, optionally between a pair of quotes (' or ").
Problem parse_characters(std::string_view text, std::string &value)
{
    // Quotes are removed before escapes are read, and only when both ends carry the same one. A
    // single quote character by itself is too short to be a pair and stands for itself.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    value.clear();
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\\') {
            value += text[k];
            continue;
        }
        // k moves on to the character after the backslash. Every branch below leaves k on the last
        // character it used, and the loop's own increment goes on from there.
        if (++k == text.size())
            return "the character operand ends in a lone backslash";
        const char c = text[k];
        switch (c) {
        case 'a': value += '\a'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case 'v': value += '\v'; break;
        case '\\': case '\'': case '"': case '?': value += c; break;
        case 'x': {
            int byte = 0, count = 0;
            // Stops after two digits, unlike C, where \x takes as many as follow: \xE9A is the
            // byte E9 and then the letter A.
            while (count < 2 && k + 1 < text.size() && hex_digit(text[k + 1]) >= 0)
                byte = byte * 16 + hex_digit(text[++k]), ++count;
            if (count == 0)
                return "\\x needs one or two hexadecimal digits";
            value += static_cast<char>(byte);
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                // The first digit is already in byte, hence count starts at 1. \351 gives 3, then
                // 29, then 233, which is 0xE9.
                int byte = c - '0', count = 1;
                while (count < 3 && k + 1 < text.size() && text[k + 1] >= '0' && text[k + 1] <= '7')
                    byte = byte * 8 + (text[++k] - '0'), ++count;
                // Three octal digits reach 511, so \400 (256) would not fit a byte and is refused.
                if (byte > 0xFF)
                    return "an octal escape above \\377";
                value += static_cast<char>(byte);
                break;
            }
            return std::string("unknown escape \\") + c;
        }
    }
    // The length is passed to the library as an int; Binder converts it without checking again.
    if (value.size() > INT32_MAX)
        return "the character operand is too long";
    return {};
}

Problem parse_operand(char code, std::string_view text, Operand &operand)
{
    switch (code) {
    case 'i': return parse_integer(text, operand.integer);
    case 'r': return parse_floating(text, operand.real);
    case 'd': return parse_floating(text, operand.double_precision);
    case 'c': return parse_complex(text, operand.complex);
    default: return parse_characters(text, operand.characters);
    }
}

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------

template <class T>
std::string decimal(T x)
{
    // Far more room than the shortest form of a float or double takes. For a float the digits are
    // those that identify it among floats, so the REAL nearest 0.1 prints as 0.1.
    char text[64];
    // The shortest text that reads back as the same value.
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

std::string show(const Value &value)
{
    switch (value.code) {
    case 'i':
        // Going through uint32_t keeps a negative value at 8 digits: -1 shows ffffffff, where a
        // direct conversion to 64 bits would extend the sign to 16.
        return std::to_string(value.integer) + "  " +
               hex(static_cast<std::uint32_t>(value.integer), 8);
    case 'r':
        return decimal(value.real) + "  " + hex(std::bit_cast<std::uint32_t>(value.real), 8);
    case 'd':
        return decimal(value.double_precision) + "  " +
               hex(std::bit_cast<std::uint64_t>(value.double_precision), 16);
    case 'c':
        return "(" + decimal(value.complex._r) + "," + decimal(value.complex._i) + ")  (" +
               hex(std::bit_cast<std::uint32_t>(value.complex._r), 8) + "," +
               hex(std::bit_cast<std::uint32_t>(value.complex._i), 8) + ")";
    default: {
        const auto byte = static_cast<unsigned char>(value.character);
        char text[16];
        // The quote and the backslash are printed as codes too, so what stands between the quotes
        // can be given back as a CHARACTER operand. An A prints as "A"  0x41, a quote as "\x22"
        // 0x22.
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            std::snprintf(text, sizeof text, "\"%c\"", byte);
        else
            std::snprintf(text, sizeof text, "\"\\x%02X\"", byte);
        return std::string(text) + "  " + hex(byte, 2);
    }
    }
}

// ---------------------------------------------------------------------------
// The command
// ---------------------------------------------------------------------------

const char *const help_text = R"(usage: quelbin-eval [--library FILE] NAME OPERAND...
       quelbin-eval --list | --help | --version

Calls the entry point NAME of libquelbin with the operands given and prints
the result in decimal (the shortest digits that read back as the same value)
and its bit pattern in hexadecimal:

  $ quelbin-eval amod 1.0 0.1
  -1.4901161e-08  0xb2800000
  $ quelbin-eval cabs_cbr '(3,4)'
  5  0x40a00000
  $ quelbin-eval llt '\xE9' ' '
  1  0x00000001

NAME is an entry point as --list shows it, with or without the qb_ prefix and
in either case: AMOD, amod, qb_amod; a _cbr suffix calls the by-reference form.

Operands, by the type the entry point takes:
  INTEGER            decimal (-2147483648 .. 2147483647), or a bit pattern
                     in hexadecimal: 0x80000000 or bits:80000000
  REAL, DOUBLE       decimal (1.5, -2e-3, 1D-300), hexadecimal floating point
  PRECISION          with its binary exponent (0x1p-26, -0x1.8p3), inf, -inf,
                     nan, -nan, -0, a quiet NaN with a payload: nan(0x1234)
                     (at most 0x3fffff for REAL, 0x7ffffffffffff for DOUBLE
                     PRECISION), or a raw bit pattern: bits:0x7fc00001 (at
                     most 8 hexadecimal digits for REAL, 16 for DOUBLE
                     PRECISION). A decimal REAL is rounded once, to REAL.
  COMPLEX            (re,im), each part a REAL as above; quote it for the
                     shell: '(1.5,-0)'
  CHARACTER          the text itself, between quotes or not ("AB", 'AB', AB),
                     with C escapes: \t \n \\ \" \xE9 (one or two digits)
                     \351 (octal). ICHAR takes exactly one character.
CHAR's result is one character, printed with its code.

Options:
  --library FILE   load FILE instead of libquelbin.so.1, which is looked for
                   beside this program (the build tree), then in the library
                   directory of its installation (../lib), then where the
                   dynamic loader looks (LD_LIBRARY_PATH, the system's)
  --list           every entry point with its C signature
  --version        the loaded library's version, build stamp and file

Exit status: 0 result printed; 1 the library could not be loaded or lacks
the entry point, or the output could not be written; 2 bad usage: unknown
name, wrong operand count, an operand that cannot be read, a precondition of
the entry point not met, or anything after --list, --help or --version.
)";

int usage_error(const std::string &message)
{
    std::fprintf(stderr, "quelbin-eval: %s\n", message.c_str());
    return exit_usage;
}

const Entry *find_entry(std::string_view given)
{
    // The table holds full lower-case names, so AMOD and qb_amod both become qb_amod. The match is
    // exact, and the _cbr suffix has to be typed.
    std::string name = lower(given);
    if (name.rfind("qb_", 0) != 0)
        name = "qb_" + name;
    for (const Entry &entry : entries)
        if (name == entry.name)
            return &entry;
    return nullptr;
}

// Called after find_entry failed. It looks for entry points whose name continues the given one
// after an underscore, which helps when a name exists only with a suffix. By-reference forms are
// left out, and without a match the text points to --list.
std::string suggestions(std::string_view given)
{
    std::string stem = lower(given);
    if (stem.rfind("qb_", 0) != 0)
        stem = "qb_" + stem;
    std::string found;
    for (const Entry &entry : entries)
        if (std::string_view(entry.name).rfind(stem + "_", 0) == 0 && !entry.by_reference)
            found += (found.empty() ? "" : " ") + std::string(entry.name);
    return found.empty() ? " (quelbin-eval --list shows them all)" : " (try: " + found + ")";
}

struct Library {
    void *handle = nullptr;
    std::string asked_for; // the name given to the loader
};

Library load(const std::string &file)
{
    void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        std::fprintf(stderr, "quelbin-eval: cannot load %s: %s\n", file.c_str(), dlerror());
    return {handle, file};
}

// Without --library: the copy beside this program (the build tree), the one
// in the library directory of its installation, then the loader's search.
Library load_default()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string directory(self, static_cast<std::size_t>(length));
        directory.erase(directory.rfind('/') + 1);
        for (const std::string &candidate :
             {directory + default_library,
              directory + QB_BIN_TO_LIB + "/" + default_library}) {
            if (access(candidate.c_str(), F_OK) == 0)
                return load(candidate);
        }
    }
    return load(default_library);
}

// The file the loader took for the library: its own record of the object,
// which names the file whether or not the library has the symbols this
// program looks for.
std::string loaded_file(const Library &library)
{
    const char *name = library.asked_for.c_str();
    link_map *map = nullptr;
    if (dlinfo(library.handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
        map->l_name[0] != '\0')
        name = map->l_name;
    char real[PATH_MAX];
    return realpath(name, real) != nullptr ? real : name;
}

// Loads the library: the one given with --library, else the default.
Library load_library(const char *library_file)
{
    return library_file ? load(library_file) : load_default();
}

int run(int argc, char **argv)
{
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const char *library_file = nullptr;
    if (arguments.size() >= 1 && arguments[0] == "--library") {
        // An empty name would make the loader hand back this program itself.
        if (arguments.size() < 2 || arguments[1].empty())
            return usage_error("--library needs a file name");
        library_file = argv[2];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
        if (!arguments.empty() && arguments[0] == "--library")
            return usage_error("--library is given once");
    }
    if (arguments.empty())
        return usage_error("no entry point named (quelbin-eval --help explains)");

    const std::string_view command = arguments[0];
    const bool alone = command == "--help" || command == "-h" || command == "--list" ||
                       command == "--version";
    if (alone && arguments.size() > 1)
        return usage_error(std::string(command) + " takes no other argument, not '" +
                           std::string(arguments[1]) + "'");
    if (command == "--help" || command == "-h") {
        std::fputs(help_text, stdout);
        return 0;
    }
    if (command == "--list") {
        for (const Entry &entry : entries)
            std::printf("%s\n", prototype(entry).c_str());
        return 0;
    }
    if (command == "--version") {
        const Library library = load_library(library_file);
        if (library.handle == nullptr)
            return exit_failure;
        auto version = static_cast<const char *const *>(dlsym(library.handle, "libquelbin_ver_string"));
        auto stamp = static_cast<const char *const *>(dlsym(library.handle, "libquelbin_who_string"));
        if (version == nullptr || stamp == nullptr) {
            std::fprintf(stderr, "quelbin-eval: %s has no identification strings\n",
                         loaded_file(library).c_str());
            return exit_failure;
        }
        std::printf("libquelbin %s, %s\n%s\n", *version, *stamp,
                    loaded_file(library).c_str());
        return 0;
    }
    if (command.size() > 1 && command[0] == '-' &&
        !std::isdigit(static_cast<unsigned char>(command[1])))
        return usage_error("unknown option " + std::string(command) +
                           " (quelbin-eval --help explains)");

    const Entry *entry = find_entry(command);
    if (entry == nullptr)
        return usage_error("no entry point " + std::string(command) + suggestions(command));

    const std::string_view codes = user_operands(*entry);
    const std::size_t given = arguments.size() - 1;
    if (given != codes.size()) {
        std::string types;
        for (char code : codes)
            types += (types.empty() ? "" : ", ") + std::string(fortran_type(code));
        return usage_error(std::string(entry->name) + " takes " + std::to_string(codes.size()) +
                           " operand" + (codes.size() == 1 ? "" : "s") +
                           (types.empty() ? "" : " (" + types + ")") + ", not " +
                           std::to_string(given));
    }
    std::vector<Operand> operands(codes.size());
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const Problem problem = parse_operand(codes[k], arguments[k + 1], operands[k]);
        if (!problem.empty())
            return usage_error("operand " + std::to_string(k + 1) + " '" +
                               std::string(arguments[k + 1]) + "': " + problem);
    }
    // ICHAR's precondition, which the library answers with abort().
    if (std::string_view(entry->name).rfind("qb_ichar", 0) == 0 &&
        operands[0].characters.size() != 1)
        return usage_error(std::string(entry->name) + " takes exactly one character, not " +
                           std::to_string(operands[0].characters.size()));

    const Library library = load_library(library_file);
    if (library.handle == nullptr)
        return exit_failure;
    void *symbol = dlsym(library.handle, entry->name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "quelbin-eval: %s does not export %s\n",
                     loaded_file(library).c_str(), entry->name);
        return exit_failure;
    }
    const Value value = entry->call(symbol, operands);
    std::printf("%s\n", show(value).c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
    // What was printed is only delivered once the buffer is written: a full
    // device or a closed standard output fails here, and that is a failure
    // of the command, not a result.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::fprintf(stderr, "quelbin-eval: cannot write to standard output%s%s\n",
                     error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
        return exit_failure;
    }
    return status;
}
