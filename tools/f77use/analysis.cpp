// SPDX-License-Identifier: MIT
// Analysis: program units, their declarations and references, and the lines
// each unit is given.

#include "analysis.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace qb77 {

namespace {

struct Routed {
    const char *name;
    int fewest, most;
};

const Routed routed_names[] = {
#define QB_ROUTED(name, fewest, most) {name, fewest, most},
#include "intrinsic_names.inc"
#undef QB_ROUTED
};

const Routed *find_routed(const std::string &name) {
    for (const Routed &r : routed_names)
        if (name == r.name) return &r;
    return nullptr;
}

// GNU Fortran's intrinsics outside Fortran 77, and whether only -fdec adds one.
const std::map<std::string, bool> &gnu_names() {
    static const std::map<std::string, bool> names = {
#define QB_GNU_NAME(name, dec) {name, (dec) != 0},
#include "gnu_names.inc"
#undef QB_GNU_NAME
    };
    return names;
}

bool is_alpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Whether `word` stands at offset k of t. (An offset past the end, where a
// statement is cut short, is no match: std::string::compare would throw.)
bool at(const std::string &t, size_t k, const char *word) {
    return k <= t.size() && t.compare(k, std::strlen(word), word) == 0;
}

// --- The statement lexer ----------------------------------------------------
// A statement's text as the reader gives it (upper case, no blanks outside
// constants, each character or Hollerith constant one '\'' mark) in tokens.
// Fixed form has no blanks to end a keyword, so a statement's keywords and
// the name after them are one name token (CALLSUB, DO10I): its rules match
// a keyword as the start of the first name; the tokens after it are what the
// rules of expressions, lists and headers read.
struct Token {
    enum class Kind {
        name,       // a letter, then letters, digits, '_' and '$'
        number,     // 12, 1.5, .5, 1.E5, 2.5D-3 (not the 1 of 1.EQ.2)
        constant,   // a character or Hollerith constant
        dotted,     // .AND., .EQ., .TRUE. ...
        open,       // '(' (match: the index of its ')', or none)
        close,      // ')'
        symbol,     // anything else: ** :: => // and one-character ones
    };
    Kind kind;
    size_t from, to;   // its characters, [from, to)
    size_t match = std::string::npos;
    bool is(Kind k) const { return kind == k; }
};

std::vector<Token> lex(const std::string &t) {
    using Kind = Token::Kind;
    std::vector<Token> out;
    std::vector<size_t> opened;   // the open parentheses not yet closed
    auto digits = [&](size_t k) {
        while (k < t.size() && is_digit(t[k])) ++k;
        return k;
    };
    // A dotted operator or constant at k ('.' then letters then '.'): its end, or npos.
    auto dotted_end = [&](size_t k) {
        size_t j = k + 1;
        while (j < t.size() && is_alpha(t[j])) ++j;
        return j > k + 1 && j < t.size() && t[j] == '.' ? j + 1 : std::string::npos;
    };
    auto exponent = [&](size_t k) {
        if (k < t.size() && (t[k] == 'E' || t[k] == 'D' || t[k] == 'Q')) {
            size_t j = k + 1;
            if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
            if (j < t.size() && is_digit(t[j])) return digits(j);
        }
        return k;
    };
    for (size_t k = 0; k < t.size();) {
        char c = t[k];
        Token tok{Kind::symbol, k, k + 1};
        if (is_alpha(c)) {
            tok.kind = Kind::name;
            tok.to = k + 1;
            while (tok.to < t.size() && is_name_char(t[tok.to])) ++tok.to;
        } else if (is_digit(c)) {
            tok.kind = Kind::number;
            tok.to = digits(k);
            // 1.5 and 1.E5, but the 1 of 1.EQ.2 (an E or D alone between the
            // dots is an exponent's: 1.E.2 is no operator).
            if (tok.to < t.size() && t[tok.to] == '.') {
                size_t end = dotted_end(tok.to);
                bool operator_follows = end != std::string::npos &&
                                        !(end == tok.to + 3 && (t[tok.to + 1] == 'E' || t[tok.to + 1] == 'D'));
                if (!operator_follows) tok.to = digits(tok.to + 1);
            }
            tok.to = exponent(tok.to);
        } else if (c == '.') {
            if (size_t end = dotted_end(k); end != std::string::npos) {
                tok.kind = Kind::dotted;
                tok.to = end;
            } else if (k + 1 < t.size() && is_digit(t[k + 1])) {
                tok.kind = Kind::number;
                tok.to = exponent(digits(k + 1));
            }
        } else if (c == '\'') {
            tok.kind = Kind::constant;
        } else if (c == '(') {
            tok.kind = Kind::open;
            opened.push_back(out.size());
        } else if (c == ')') {
            tok.kind = Kind::close;
            if (!opened.empty()) {
                out[opened.back()].match = out.size();
                tok.match = opened.back();
                opened.pop_back();
            }
        } else if (k + 1 < t.size()) {
            for (const char *pair : {"**", "::", "=>", "//"})
                if (c == pair[0] && t[k + 1] == pair[1]) tok.to = k + 2;
        }
        out.push_back(tok);
        k = tok.to;
    }
    return out;
}

// What one program unit references and declares.
struct Unit {
    std::string description;  // "SUBROUTINE S", "the main program", ...
    int home = 0;             // the instance of its first statement
    Position use_at;          // where the USE lines go
    std::optional<size_t> last_implicit;   // flat index of its last IMPLICIT statement's last line
    bool implicit_none = false;
    bool complex = false;     // it declares something COMPLEX
    bool power = false;       // it has the ** operator
    bool uses_modules = false;   // a USE statement of another module
    bool prepared = false;    // it already uses the module
    bool opaque = false;      // holds what this command does not read: left as it is
    int depth = 0;            // of units and interface blocks inside an opaque one
    int interface_depth = 0;  // inside INTERFACE ... END INTERFACE
    int type_depth = 0;       // inside a derived-type definition
    std::map<std::string, size_t> referenced;       // routed names called, first line
    std::set<std::string> declared;                 // the unit's own names
    std::set<std::string> entries;                  // its ENTRY names
    std::map<std::string, size_t> typed;            // routed names in a type statement
    std::set<std::string> typed_names;              // every name given a type
    std::map<std::string, size_t> intrinsic;        // routed names in an INTRINSIC statement
    std::set<std::string> passed;                   // and those of them passed as arguments
    // INTRINSIC statements that own their lines, which the command may
    // rewrite (a name the library then serves taken out): their names in order.
    struct IntrinsicList {
        size_t first, last;   // flat lines
        std::vector<std::string> names;
    };
    std::vector<IntrinsicList> intrinsic_lists;
    std::set<std::string> fixed_intrinsic;          // routed names in one it may not rewrite
    std::map<std::string, size_t> in_declaration;   // referenced where a constant is needed
    std::map<std::string, size_t> gnu_called;       // GNU Fortran's names called as functions
    std::map<std::string, size_t> gnu_in_constant;  // and where a constant is needed
    std::map<std::string, size_t> unread;           // names in statements this command does not know
    struct Miscounted {
        std::string name;
        size_t line;
        std::string message;
    };
    std::vector<Miscounted> miscounted;   // references with more operands than the module takes
    std::vector<std::pair<size_t, std::string>> notes;   // flat line, message
    size_t first = 0;         // flat index of its first statement
};

// Reads one statement of a unit.
class Analyser {
public:
    // `alone`: the statement shares none of its lines with another.
    Analyser(Unit &unit, const Statement &s, bool alone)
        : u(unit), st(s), t(s.text), alone_(alone), tokens_(lex(s.text)) {}

    // Returns an error message when the statement is not Fortran 77 as read here.
    std::optional<std::string> statement(size_t from = 0);

    // Every name in the statement that an intrinsic has: it stays the
    // compiler's in this unit (a statement this command does not read).
    // Returns the names of the intrinsics that the library serves among them.
    std::set<std::string> unread_names() {
        std::set<std::string> routed;
        for (size_t k = 0; k < t.size();) {
            if (is_alpha(t[k]) && (k == 0 || !is_name_char(t[k - 1]))) {
                size_t end = name_end(k);
                std::string name = t.substr(k, end - k);
                if (find_routed(name)) routed.insert(name);
                if (find_routed(name) || is_gnu_intrinsic(name)) u.unread.emplace(name, line_at(k));
                k = end;
            } else {
                ++k;
            }
        }
        return routed;
    }

private:
    Unit &u;
    const Statement &st;
    const std::string &t;
    bool alone_;
    std::vector<Token> tokens_;

    // The token text.
    std::string text(const Token &tok) const { return t.substr(tok.from, tok.to - tok.from); }
    bool is_symbol(size_t i, const char *s) const {
        return i < tokens_.size() && tokens_[i].is(Token::Kind::symbol) && text(tokens_[i]) == s;
    }

    size_t line_at(size_t k) const { return st.lines[std::min(k, st.lines.size() - 1)]; }
    bool starts(size_t k, const char *word) const { return at(t, k, word); }

    // The token that starts at character k, or npos.
    size_t token_at(size_t k) const {
        auto i = std::lower_bound(tokens_.begin(), tokens_.end(), k,
                                  [](const Token &tok, size_t at) { return tok.from < at; });
        return i != tokens_.end() && i->from == k ? static_cast<size_t>(i - tokens_.begin()) : std::string::npos;
    }

    // The ')' of the '(' at character `open`, or npos (none there, or not closed).
    size_t match_paren(size_t open) const {
        size_t i = token_at(open);
        if (i == std::string::npos || !tokens_[i].is(Token::Kind::open) || tokens_[i].match == std::string::npos)
            return std::string::npos;
        return tokens_[tokens_[i].match].from;
    }

    // The first symbol that begins with c (',', '=' or ':', so also '=>' and
    // '::') outside the parentheses opened in [from, to), or npos.
    size_t find_top(char c, size_t from, size_t to = std::string::npos) const {
        int depth = 0;
        for (size_t i = 0; i < tokens_.size() && tokens_[i].from < std::min(to, t.size()); ++i) {
            const Token &tok = tokens_[i];
            if (tok.from < from) continue;
            if (tok.is(Token::Kind::open)) ++depth;
            else if (tok.is(Token::Kind::close)) --depth;
            else if (tok.is(Token::Kind::symbol) && t[tok.from] == c && depth == 0) return tok.from;
        }
        return std::string::npos;
    }

    size_t name_end(size_t k) const {
        while (k < t.size() && is_name_char(t[k])) ++k;
        return k;
    }

    void note(size_t at, const std::string &message) { u.notes.push_back({line_at(at), message}); }

    void expression(size_t from, size_t to, bool constant);
    void declare_names(size_t from, size_t to);
    void entities(size_t from, bool typed, bool arrays);
    std::optional<std::string> type_statement(size_t after_type);
    std::optional<std::string> header_arguments(size_t from);
};

// Scans the tokens in [from, to) for references: a name followed by '(' is a
// call, a bare name a variable (or a procedure passed as an argument); a
// component after '%' is nobody's. `constant`: the expression must be
// constant (a PARAMETER value or a bound), where no library call may stand.
void Analyser::expression(size_t from, size_t to, bool constant) {
    using Kind = Token::Kind;
    to = std::min(to, t.size());
    const size_t n = tokens_.size();
    size_t i = 0;
    while (i < n && tokens_[i].from < from) ++i;
    for (; i < n && tokens_[i].to <= to; ++i) {
        const Token &tok = tokens_[i];
        if (is_symbol(i, "**")) {
            note(tok.from, "'**' stays with the compiler (no module can redefine an intrinsic operator)");
            u.power = true;
            continue;
        }
        if (!tok.is(Kind::name) || (i > 0 && is_symbol(i - 1, "%"))) continue;
        const size_t k = tok.from;
        std::string name = text(tok);
        const Routed *r = find_routed(name);
        bool call = i + 1 < n && tokens_[i + 1].is(Kind::open);
        if (call) {
            const size_t open = i + 1, close = tokens_[open].match;
            if (close == std::string::npos || tokens_[close].to > to) continue;   // (cut short)
            if (r) {
                // The arguments: the commas outside inner parentheses.
                int count = close == open + 1 ? 0 : 1;
                for (size_t j = open + 1; j < close; ++j) {
                    if (tokens_[j].is(Kind::open) && tokens_[j].match != std::string::npos) j = tokens_[j].match;
                    else if (is_symbol(j, ",")) ++count;
                }
                if (constant) {
                    u.in_declaration.emplace(name, line_at(k));
                } else {
                    u.referenced.emplace(name, line_at(k));
                    if (count < r->fewest || count > r->most) {
                        // Noted once the name is known to be the intrinsic's, not an array's.
                        std::string range = r->fewest == r->most
                                                ? std::to_string(r->fewest)
                                                : std::to_string(r->fewest) + " to " + std::to_string(r->most);
                        u.miscounted.push_back(
                            {name, line_at(k), name + " with " + std::to_string(count) +
                                                   (count == 1 ? " argument" : " arguments") +
                                                   " stays with the compiler (the module takes " + range +
                                                   ")"});
                    }
                }
            } else if (is_gnu_intrinsic(name)) {
                if (find_top(':', tokens_[open].to, tokens_[close].from) != std::string::npos)
                    u.declared.insert(name);   // a substring: the name is a CHARACTER variable's
                else if (constant)
                    u.gnu_in_constant.emplace(name, line_at(k));
                else
                    u.gnu_called.emplace(name, line_at(k));
            }
        } else if (r) {
            bool argument = i > 0 && (tokens_[i - 1].is(Kind::open) || is_symbol(i - 1, ",")) && i + 1 < n &&
                            (tokens_[i + 1].is(Kind::close) || is_symbol(i + 1, ","));
            if (u.intrinsic.count(name) && argument) {
                note(k, name + " is passed as an actual argument: the compiler's intrinsic is passed");
                u.passed.insert(name);
            } else {
                u.declared.insert(name);   // a variable of the unit
            }
        } else if (is_gnu_intrinsic(name)) {
            u.declared.insert(name);   // a variable of the unit (or a procedure it passes)
        }
    }
}

// Every name in [from, to) is one of the unit's own (EQUIVALENCE, SAVE, ...).
void Analyser::declare_names(size_t from, size_t to) {
    for (size_t k = from; k < std::min(to, t.size());) {
        if (is_alpha(t[k])) {
            size_t end = name_end(k);
            u.declared.insert(t.substr(k, end - k));
            k = end;
        } else if (is_digit(t[k])) {
            k = name_end(k);
        } else {
            ++k;
        }
    }
}

// An entity list: name [(bounds)] [*length] [/values/] [= value], ... (type
// statements, DIMENSION, COMMON with its /block/ names). `arrays`: a
// DIMENSION attribute made every entity an array. A name given only a type
// stays what it was (a function of that type, or a variable).
void Analyser::entities(size_t k, bool typed, bool arrays) {
    while (k < t.size()) {
        char c = t[k];
        if (c == ',') {
            ++k;
        } else if (c == '/') {
            // A common block name, or the values of a type statement.
            size_t close = t.find('/', k + 1);
            if (close == std::string::npos) close = t.size();
            k = close + 1;
        } else if (c == '=') {
            // An initial value (type statements of Fortran 90): a constant;
            // or a pointer's initial target (=> NULL()), which is no value.
            bool pointer = k + 1 < t.size() && t[k + 1] == '>';
            size_t from = k + (pointer ? 2 : 1);
            size_t next = find_top(',', from);
            if (next == std::string::npos) next = t.size();
            if (!pointer) expression(from, next, true);
            k = next;
        } else if (is_alpha(c)) {
            size_t end = name_end(k);
            std::string name = t.substr(k, end - k);
            k = end;
            bool bounds = k < t.size() && t[k] == '(';
            if (bounds) {
                size_t close = match_paren(k);
                if (close == std::string::npos) close = t.size() - 1;
                expression(k + 1, close, true);
                k = close + 1;
            }
            if (typed) u.typed_names.insert(name);
            if (typed && !bounds && !arrays && find_routed(name)) u.typed.emplace(name, line_at(k - 1));
            if (!typed || bounds || arrays || !is_gnu_intrinsic(name)) u.declared.insert(name);
            if (k < t.size() && t[k] == '*') {
                ++k;
                if (k < t.size() && t[k] == '(') {
                    size_t close = match_paren(k);
                    expression(k + 1, close, true);
                    k = close == std::string::npos ? t.size() : close + 1;
                } else {
                    while (k < t.size() && is_digit(t[k])) ++k;
                }
            }
        } else {
            ++k;
        }
    }
}

// The rest of a type statement after its type word: a length or kind
// (*8, *(*), (KIND=8), (LEN=10)), attributes before '::', the entities.
std::optional<std::string> Analyser::type_statement(size_t j) {
    if (j < t.size() && t[j] == '*') {
        ++j;
        if (j < t.size() && t[j] == '(') {
            size_t close = match_paren(j);
            if (close == std::string::npos) return std::string("a '(' is not closed");
            j = close + 1;
        } else {
            while (j < t.size() && is_digit(t[j])) ++j;
        }
    } else if (j < t.size() && t[j] == '(' && t.find("::", j) != std::string::npos) {
        size_t close = match_paren(j);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        expression(j + 1, close, true);
        j = close + 1;
    }
    bool arrays = false;
    size_t colons = t.find("::", j);
    if (j < t.size() && t[j] == ',' && colons != std::string::npos) {
        // Attributes: DIMENSION(...) makes arrays, EXTERNAL and INTRINSIC say
        // what the names are, PARAMETER makes the values constants.
        for (size_t a = j + 1; a < colons;) {
            size_t end = name_end(a);
            std::string attribute = t.substr(a, end - a);
            size_t next = find_top(',', end, colons);
            if (next == std::string::npos) next = colons;
            if (attribute == "DIMENSION") {
                arrays = true;
                expression(end, next, true);
            } else if (attribute == "EXTERNAL") {
                declare_names(colons + 2, t.size());
            } else if (attribute == "INTRINSIC") {
                for (size_t k = colons + 2; k < t.size();) {
                    size_t e = name_end(k);
                    std::string name = t.substr(k, e - k);
                    if (find_routed(name)) {
                        u.intrinsic.emplace(name, line_at(k));
                        u.fixed_intrinsic.insert(name);   // (an attribute: the statement stays)
                    }
                    else if (!name.empty()) u.declared.insert(name);
                    k = e == k ? k + 1 : e;
                }
            }
            a = next + 1;
        }
        j = colons;
    }
    if (starts(j, "::")) j += 2;
    entities(j, true, arrays);
    return std::nullopt;
}

// The dummy arguments of FUNCTION, SUBROUTINE and ENTRY: names of the unit.
std::optional<std::string> Analyser::header_arguments(size_t k) {
    if (k >= t.size()) return std::nullopt;
    if (t[k] != '(') return std::string("unexpected '") + t[k] + "' after the name";
    size_t close = match_paren(k);
    if (close == std::string::npos) return std::string("a '(' is not closed");
    if (close + 1 != t.size()) return std::string("text after the dummy arguments");
    declare_names(k + 1, close);
    return std::nullopt;
}

const char *const type_words[] = {"DOUBLEPRECISION", "DOUBLECOMPLEX", "CHARACTER", "INTEGER",
                                  "COMPLEX", "LOGICAL", "REAL", "BYTE"};

std::optional<std::string> Analyser::statement(size_t k) {
    using Kind = Token::Kind;
    const size_t first = token_at(k);
    if (first == std::string::npos || !tokens_[first].is(Kind::name))
        return std::string(find_top('=', k) != std::string::npos ? "an assignment to no name"
                                                                 : "not a statement of Fortran 77 that this command knows");
    // A statement's keyword: the start of its first name, which in fixed form
    // runs on into the name after it (CALLSUB, DO10I); "KEYWORD(" is the
    // keyword alone and a '(' after it, "KEYWORD::" the same with '::'.
    auto word = [&](const char *w) {
        std::string keyword = w;
        std::string after;
        for (const char *tail : {"(", "::"})
            if (keyword.size() > std::strlen(tail) &&
                keyword.compare(keyword.size() - std::strlen(tail), std::string::npos, tail) == 0) {
                after = tail;
                keyword.erase(keyword.size() - after.size());
            }
        if (!at(t, k, keyword.c_str()) || tokens_[first].to < k + keyword.size()) return false;
        if (after.empty()) return true;
        return tokens_[first].to == k + keyword.size() && first + 1 < tokens_.size() &&
               t.compare(tokens_[first + 1].from, tokens_[first + 1].to - tokens_[first + 1].from, after) == 0;
    };
    // A construct name (LOOP: DO I = 1, N) names no procedure.
    if (is_symbol(first + 1, ":")) return statement(tokens_[first + 1].to);
    // IF (condition) statement, IF (e) l1, l2, l3, IF (condition) THEN.
    for (const char *keyword : {"IF(", "ELSEIF("}) {
        size_t open = k + std::strlen(keyword) - 1;
        if (!word(keyword)) continue;
        size_t close = match_paren(open);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        if (close + 1 < t.size() && t[close + 1] == '=') break;   // an array element IF(I) = ...
        expression(open + 1, close, false);
        size_t rest = close + 1;
        if (rest == t.size()) return std::string("nothing after IF (...)");
        if (t.compare(rest, std::string::npos, "THEN") == 0) return std::nullopt;   // (rest <= size)
        if (is_digit(t[rest])) return std::nullopt;   // arithmetic IF
        return statement(rest);
    }

    size_t equals = find_top('=', k);
    if (equals != std::string::npos && t.find("::", k) == std::string::npos) {
        size_t comma = find_top(',', equals + 1);
        if (word("DO") && comma != std::string::npos) {
            // DO [label[,]] variable = first, last [, step]
            size_t v = k + 2;
            while (v < equals && is_digit(t[v])) ++v;
            if (v < equals && t[v] == ',') ++v;
            declare_names(v, equals);
            expression(equals + 1, t.size(), false);
            return std::nullopt;
        }
        if (comma == std::string::npos) {
            // An assignment, or a statement function: the name on the left
            // is the unit's own, its subscripts are expressions.
            size_t end = name_end(k);
            if (end == k || !is_alpha(t[k])) return std::string("an assignment to no name");
            // Its left side is a variable, an array element or a substring:
            // NAME, NAME(...), NAME(...)(...), not WHERE (mask) A = B; or a
            // component of a structure, NAME(...)%PART(...).
            size_t left = end;
            for (int parts = 0; left < equals && (t[left] == '(' || t[left] == '%') && parts < 2;) {
                if (t[left] == '%') {
                    size_t part = name_end(left + 1);
                    if (part == left + 1) break;
                    left = part;
                    parts = 0;
                    continue;
                }
                size_t close = match_paren(left);
                if (close == std::string::npos) break;
                left = close + 1;
                ++parts;
            }
            if (left != equals) return std::string("not a statement of Fortran 77 that this command knows");
            u.declared.insert(t.substr(k, end - k));
            expression(end, equals, false);
            expression(equals + 1, t.size(), false);
            return std::nullopt;
        }
    }

    auto after = [&](const char *w) { return k + std::strlen(w); };

    if (word("ENDIF") || word("ENDDO") || word("ELSE") || word("CONTINUE") ||
        word("IMPLICIT") || word("FORMAT") || word("CYCLE") || word("EXIT") || word("ENDSELECT") ||
        word("CASEDEFAULT"))
        return std::nullopt;
    if (word("SELECTCASE(") || word("CASE(")) {
        size_t open = t.find('(', k);
        expression(open + 1, match_paren(open), word("CASE("));
        return std::nullopt;
    }
    if (word("ALLOCATE(") || word("DEALLOCATE(") || word("NULLIFY(")) {
        // Each object's name is a variable of the unit (or of a structure
        // it holds); its bounds, and the values of STAT=, SOURCE=, ...,
        // are references.
        size_t open = t.find('(', k);
        size_t close = match_paren(open);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        size_t from = open + 1;
        if (size_t colons = t.find("::", from); colons != std::string::npos && colons < close)
            from = colons + 2;   // ALLOCATE (REAL(8) :: X(N)): the type before the names
        while (from < close) {
            size_t next = find_top(',', from, close);
            if (next == std::string::npos) next = close;
            size_t end = name_end(from);
            if (end < next && t[end] == '=') {
                std::string keyword = t.substr(from, end - from);
                if (keyword == "STAT" || keyword == "ERRMSG") declare_names(end + 1, next);   // variables
                else expression(end + 1, next, false);   // SOURCE=, MOLD=
            } else {
                if (end > from && is_alpha(t[from])) u.declared.insert(t.substr(from, end - from));
                expression(end, next, false);
            }
            from = next + 1;
        }
        return std::nullopt;
    }
    if (word("PROCEDURE(") || word("PROCEDURE::")) {
        // PROCEDURE(interface) [, attributes] :: names [=> NULL()]: each name
        // is a procedure of the unit, and so is the interface named.
        size_t j = after("PROCEDURE");
        if (t[j] == '(') {
            size_t close = match_paren(j);
            if (close == std::string::npos) return std::string("a '(' is not closed");
            declare_names(j + 1, close);
            j = close + 1;
        }
        size_t colons = t.find("::", j);
        if (colons == std::string::npos) return std::string("a PROCEDURE statement without '::'");
        entities(colons + 2, false, false);
        return std::nullopt;
    }
    for (const char *w : {"ALLOCATABLE", "POINTER", "TARGET", "OPTIONAL", "INTENT(", "VALUE", "VOLATILE",
                          "ASYNCHRONOUS", "CONTIGUOUS", "PROTECTED"}) {
        // Attribute statements: their names are variables (or dummy
        // procedures) of the unit; INTENT's parenthesis names none.
        if (!word(w)) continue;
        size_t j = after(w);
        if (t[j - 1] == '(') j = match_paren(j - 1) + 1;
        if (j == 0) return std::string("a '(' is not closed");
        if (starts(j, "::")) j += 2;
        entities(j, false, false);
        return std::nullopt;
    }
    for (const char *w : {"TYPE(", "CLASS("}) {
        // Entities of a derived type: TYPE(T) [, attributes] :: X, Y(N).
        if (!word(w)) continue;
        size_t close = match_paren(after(w) - 1);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        declare_names(after(w), close);
        return type_statement(close + 1);
    }
    for (const char *w : {"INTRINSIC", "EXTERNAL"}) {
        if (!word(w)) continue;
        bool intrinsic = w[0] == 'I';
        // An INTRINSIC statement on lines of its own may be rewritten; one
        // that shares a line with another statement (or continues into an
        // included file) stays as it is, and so do its names.
        bool rewritable = intrinsic && alone_;
        Unit::IntrinsicList list{st.first, st.last, {}};
        size_t j = after(w);
        if (starts(j, "::")) j += 2;
        for (; j < t.size();) {
            if (is_alpha(t[j])) {
                size_t end = name_end(j);
                std::string name = t.substr(j, end - j);
                list.names.push_back(name);
                if (intrinsic && find_routed(name)) {
                    u.intrinsic.emplace(name, line_at(j));
                    if (!rewritable) {
                        u.fixed_intrinsic.insert(name);
                        note(j, name + " is named in an INTRINSIC statement that shares a line with "
                                       "another statement: it stays with the compiler in this unit");
                    }
                } else {
                    u.declared.insert(name);
                }
                j = end;
            } else if (t[j] == ',') {
                ++j;
            } else {
                rewritable = false;   // (not a list of names as read here)
                ++j;
            }
        }
        if (rewritable) u.intrinsic_lists.push_back(list);
        return std::nullopt;
    }
    if (word("CALL")) {
        size_t end = name_end(after("CALL"));
        expression(end, t.size(), false);
        return std::nullopt;
    }
    if (word("DIMENSION")) {
        entities(after("DIMENSION"), false, false);
        return std::nullopt;
    }
    if (word("COMMON")) {
        entities(after("COMMON"), false, false);
        return std::nullopt;
    }
    if (word("EQUIVALENCE") || word("SAVE") || word("NAMELIST") || word("DATA")) {
        // Names outside /.../ are the unit's; the values between slashes are
        // constants.
        bool values = false;
        size_t from = word("DATA") ? after("DATA") : 0;
        for (size_t j = from; j < t.size(); ++j) {
            if (t[j] == '/') {
                values = !values;
                continue;
            }
            if (!values && is_alpha(t[j]) && (j == 0 || !is_name_char(t[j - 1]))) {
                size_t end = name_end(j);
                if (j != 0) u.declared.insert(t.substr(j, end - j));
                j = end - 1;
            }
        }
        return std::nullopt;
    }
    if (word("PARAMETER(")) {
        size_t open = after("PARAMETER");
        size_t close = match_paren(open);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        for (size_t j = open + 1; j < close;) {
            size_t eq = find_top('=', j, close);
            if (eq == std::string::npos) return std::string("a PARAMETER without '='");
            declare_names(j, eq);
            size_t next = find_top(',', eq + 1, close);
            if (next == std::string::npos) next = close;
            expression(eq + 1, next, true);
            j = next + 1;
        }
        return std::nullopt;
    }
    if (word("ENTRY")) {
        size_t end = name_end(after("ENTRY"));
        u.declared.insert(t.substr(after("ENTRY"), end - after("ENTRY")));
        u.entries.insert(t.substr(after("ENTRY"), end - after("ENTRY")));
        return header_arguments(end);
    }
    for (const char *w : {"GOTO", "RETURN", "STOP", "PAUSE", "ASSIGN", "PRINT", "READ", "WRITE",
                          "OPEN", "CLOSE", "INQUIRE", "REWIND", "BACKSPACE", "ENDFILE"}) {
        if (!word(w)) continue;
        if (std::strcmp(w, "ASSIGN") == 0) {
            size_t to = t.find("TO", after(w));
            if (to != std::string::npos) declare_names(to + 2, t.size());
            return std::nullopt;
        }
        expression(after(w), t.size(), false);
        return std::nullopt;
    }
    if (word("DOWHILE(") || (word("DO") && k + 2 < t.size() && is_digit(t[k + 2]) &&
                             t.find("WHILE(", k) != std::string::npos)) {
        expression(t.find("WHILE(", k) + 5, t.size(), false);
        return std::nullopt;
    }
    if (t == "DO" || (word("DO") && t.find_first_not_of("0123456789", k + 2) == std::string::npos))
        return std::nullopt;   // DO without control
    for (const char *w : type_words) {
        if (!word(w)) continue;
        if (std::strstr(w, "COMPLEX") != nullptr) u.complex = true;
        return type_statement(after(w));
    }
    return std::string("not a statement of Fortran 77 that this command knows");
}

// The kind of unit a statement begins, its name's extent, and what follows.
struct Header {
    bool is_header = false;
    std::string kind;   // PROGRAM, SUBROUTINE, FUNCTION, BLOCK DATA
    size_t name_from = 0, name_to = 0;
    size_t rest = 0;
};

bool has_top_equals(const std::string &t) {
    int depth = 0;
    for (char c : t) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '=' && depth == 0) return true;
    }
    return false;
}

Header header(const std::string &t) {
    using Kind = Token::Kind;
    Header h;
    const std::vector<Token> tokens = lex(t);
    // FUNCTION F(X) and SUBROUTINE S(X) hold no '=' outside parentheses, and
    // begin with a name (in which fixed form runs the keywords together).
    if (has_top_equals(t) || tokens.empty() || !tokens[0].is(Kind::name)) return h;
    // The unit's name: the rest of the name token whose keyword ends at `from`.
    auto named = [&](const char *kind, size_t from, size_t token_end) {
        h.is_header = true;
        h.kind = kind;
        h.name_from = from;
        h.name_to = h.rest = token_end;
        return h;
    };
    const size_t first_end = tokens[0].to;
    if (at(t, 0, "PROGRAM") && first_end > 7) return named("PROGRAM", 7, first_end);
    if (at(t, 0, "BLOCKDATA")) return named("BLOCK DATA", 9, first_end);
    // Prefixes of Fortran 90 and later (before a SUBROUTINE, or a FUNCTION
    // further on), then a type for a FUNCTION.
    size_t k = 0;
    for (bool again = true; again;) {
        again = false;
        for (const char *p : {"RECURSIVE", "PURE", "ELEMENTAL", "IMPURE", "MODULE"}) {
            size_t n = std::strlen(p);
            if (k + n < first_end && at(t, k, p) &&
                (at(t, k + n, "SUBROUTINE") || t.find("FUNCTION", k + n) != std::string::npos)) {
                k += n;
                again = true;
            }
        }
    }
    if (at(t, k, "SUBROUTINE") && first_end > k + 10) return named("SUBROUTINE", k + 10, first_end);
    // Where FUNCTION must stand: on in the first name, or the name after the
    // type's length or kind (REAL*8, CHARACTER*(*), INTEGER(KIND=8)).
    size_t token = 0, token_end = first_end;
    for (const char *w : type_words) {
        if (!at(t, k, w)) continue;
        k += std::strlen(w);
        if (k < first_end) break;   // DOUBLEPRECISIONFUNCTIONF: on in the same name
        size_t next = 1;
        if (next < tokens.size() && t[tokens[next].from] == '*' && tokens[next].is(Kind::symbol)) {
            ++next;
            if (next < tokens.size() && tokens[next].is(Kind::number)) ++next;
            else if (next < tokens.size() && tokens[next].is(Kind::open) && tokens[next].match != std::string::npos)
                next = tokens[next].match + 1;
            else
                return h;
        } else if (next < tokens.size() && tokens[next].is(Kind::open)) {
            if (tokens[next].match == std::string::npos) return h;   // (cut short: INTEGER()
            next = tokens[next].match + 1;
        }
        if (next >= tokens.size() || !tokens[next].is(Kind::name)) return h;
        token = next;
        k = tokens[next].from;
        token_end = tokens[next].to;
        break;
    }
    // FUNCTION F, with a '(' after it (its dummy arguments).
    bool parenthesis_follows = false;
    for (size_t i = token + 1; i < tokens.size(); ++i) parenthesis_follows |= tokens[i].is(Kind::open);
    if (at(t, k, "FUNCTION") && token_end > k + 8 && parenthesis_follows)
        return named("FUNCTION", k + 8, token_end);
    return h;
}

bool is_end(const std::string &t) {
    if (t == "END") return true;
    for (const char *w : {"ENDPROGRAM", "ENDSUBROUTINE", "ENDFUNCTION", "ENDBLOCKDATA"})
        if (t.rfind(w, 0) == 0) return true;
    return false;
}

// Module and submodule statements, which begin units this command leaves as they are.
bool is_module(const std::string &t) {
    return (t.rfind("MODULE", 0) == 0 && t.size() > 6 && t.rfind("MODULEPROCEDURE", 0) != 0 &&
            !has_top_equals(t)) ||
           t.rfind("SUBMODULE(", 0) == 0;
}

bool starts_interface(const std::string &t) {
    return (t.rfind("INTERFACE", 0) == 0 || t.rfind("ABSTRACTINTERFACE", 0) == 0) && !has_top_equals(t);
}

// A derived-type definition (TYPE T, TYPE :: T, TYPE, EXTENDS(A) :: T), not
// a declaration of things of a type (TYPE(T) X).
bool starts_type_definition(const std::string &t) {
    // (Not DEC's TYPE *, X or TYPE 10, X either, which print.)
    return t.rfind("TYPE", 0) == 0 && t.size() > 4 && (is_alpha(t[4]) || t[4] == ',' || t[4] == ':') &&
           t.rfind("TYPEIS(", 0) != 0 && !has_top_equals(t);
}

// Inside a unit left as it is: +1 for what opens a unit, an interface block
// or a type definition, -1 for what ends one.
int nesting(const std::string &t) {
    if (header(t).is_header || is_module(t) || starts_interface(t) || starts_type_definition(t))
        return 1;
    if (is_end(t)) return -1;
    for (const char *w : {"ENDMODULE", "ENDSUBMODULE", "ENDINTERFACE", "ENDTYPE"})
        if (t.rfind(w, 0) == 0) return -1;
    return 0;
}

// Where a line goes after the given flat line, kept in the unit's own file:
// after an IMPLICIT statement in an included file, it goes after the INCLUDE
// line in the unit's file (the included file need not change).
Position after_line(const Program &program, size_t flat, int home) {
    const LineRef &r = program.flat[flat];
    int child = r.instance;
    while (child != home && child >= 0) {
        int parent = program.instances[static_cast<size_t>(child)].parent;
        if (parent == home) return {home, program.instances[static_cast<size_t>(child)].parent_line + 1};
        child = parent;
    }
    return {r.instance, r.line + 1};
}

class UnitReader {
public:
    UnitReader(const Program &program, const Options &options) : program_(program), options_(options) {}

    Analysis run(const std::vector<Statement> &statements);

private:
    const Program &program_;
    const Options &options_;
    std::vector<Unit> units_;
    Analysis result_;
    std::vector<std::pair<size_t, std::string>> notes_;   // flat line, message
    // The external procedures that the program text defines (FUNCTION,
    // SUBROUTINE, ENTRY): a GNU Fortran intrinsic's name among them is the
    // program's own where a unit calls it.
    std::set<std::string> defined_;
    bool alone_ = true;   // the statement read shares none of its lines

    void note(size_t flat, const std::string &message) { notes_.push_back({flat, message}); }
    // A refusal is all that is reported.
    bool refuse(size_t flat, const std::string &message) {
        result_.diagnostics = {{program_.where(flat), message, true}};
        result_.units.clear();
        result_.refused = true;
        return false;
    }
    bool begin_unit(const Statement &s);
    bool read(Unit &u, const Statement &s, bool &unit_ends);
    void finish(Unit &u);
};

bool UnitReader::begin_unit(const Statement &s) {
    units_.emplace_back();
    Unit &u = units_.back();
    u.home = program_.flat[s.first].instance;
    u.first = s.first;
    if (is_module(s.text)) {
        size_t name = s.text.rfind("SUBMODULE", 0) == 0 ? s.text.find(')') + 1 : 6;
        u.description = (s.text[0] == 'S' ? "SUBMODULE " : "MODULE ") + s.text.substr(name);
        u.opaque = true;
        u.depth = 1;
        note(s.first, u.description + " is outside what this command reads: it is left as it is");
        return true;
    }
    Header h = header(s.text);
    if (!h.is_header) {
        // A main program without a PROGRAM statement.
        u.description = "the main program";
        const LineRef &r = program_.flat[s.first];
        u.use_at = {r.instance, r.line};
        return false;
    }
    u.description = h.kind + " " + s.text.substr(h.name_from, h.name_to - h.name_from);
    if (h.kind == "SUBROUTINE" || h.kind == "FUNCTION")
        defined_.insert(s.text.substr(h.name_from, h.name_to - h.name_from));
    // A unit whose lines cannot go where they must is left to the compiler
    // as it is, which may well compile it.
    auto leave = [&](const std::string &why) {
        u.opaque = true;
        u.depth = 1;
        note(s.first, why + ": " + u.description + " is left as it is");
        return true;
    };
    if (!s.ends_group) return leave("another statement follows the unit's first statement on its line");
    u.use_at = after_line(program_, s.last, u.home);
    if (h.name_to > h.name_from) u.declared.insert(s.text.substr(h.name_from, h.name_to - h.name_from));
    if (h.kind == "SUBROUTINE" || h.kind == "FUNCTION") {
        size_t open = s.text.find('(', h.rest);
        if (open != std::string::npos) {
            // FUNCTION F(X, Y) / SUBROUTINE S(A) [RESULT(R)]: the dummies.
            for (size_t j = open; j < s.text.size(); ++j)
                if (is_alpha(s.text[j])) {
                    size_t end = j;
                    while (end < s.text.size() && is_name_char(s.text[end])) ++end;
                    u.declared.insert(s.text.substr(j, end - j));
                    j = end - 1;
                }
        } else if (h.rest != s.text.size()) {
            return leave("unexpected text after the unit's name");
        }
    }
    return true;
}

// One statement inside a unit; false when it is refused.
bool UnitReader::read(Unit &u, const Statement &s, bool &unit_ends) {
    const std::string &t = s.text;
    unit_ends = false;
    if (u.opaque) {
        u.depth += nesting(t);
        unit_ends = u.depth == 0;
        return true;
    }
    if (u.interface_depth > 0) {
        // Interface bodies: the procedures they describe are the unit's own.
        if (starts_interface(t)) ++u.interface_depth;
        else if (t.rfind("ENDINTERFACE", 0) == 0) --u.interface_depth;
        else if (Header h = header(t); h.is_header)
            u.declared.insert(t.substr(h.name_from, h.name_to - h.name_from));
        return true;
    }
    if (u.type_depth > 0 && !is_end(t)) {
        // A derived type's components are no names of the unit.
        if (starts_type_definition(t)) ++u.type_depth;
        else if (t.rfind("ENDTYPE", 0) == 0) --u.type_depth;
        return true;
    }
    u.type_depth = 0;
    if (is_end(t)) {
        unit_ends = true;
        return true;
    }
    if (t == "CONTAINS" || is_module(t)) {
        u.opaque = true;
        u.depth = 1;
        note(s.first, (t == "CONTAINS" ? std::string("internal procedures (CONTAINS)")
                                       : std::string("a module")) +
                          " are outside what this command reads: " + u.description +
                          " is left as it is");
        return true;
    }
    if (starts_interface(t)) {
        // INTERFACE NAME (a generic interface, or one for an operator) makes
        // the name the unit's own.
        u.interface_depth = 1;
        size_t from = t[0] == 'A' ? 17 : 9;
        size_t end = from;
        while (end < t.size() && is_name_char(t[end])) ++end;
        if (end > from && end == t.size()) u.declared.insert(t.substr(from));
        return true;
    }
    if (starts_type_definition(t)) {
        // TYPE T, TYPE :: T, TYPE, EXTENDS(A) :: T: T is the unit's own.
        u.type_depth = 1;
        size_t colons = t.find("::");
        size_t from = colons == std::string::npos ? 4 : colons + 2;
        size_t end = from;
        while (end < t.size() && is_name_char(t[end])) ++end;
        u.declared.insert(t.substr(from, end - from));
        return true;
    }
    if (t.rfind("USE", 0) == 0 && !has_top_equals(t)) {
        size_t comma = t.find(',');
        std::string used = t.substr(3, comma == std::string::npos ? std::string::npos : comma - 3);
        if (used.rfind("::", 0) == 0) used.erase(0, 2);
        if (used == "QUELBIN_INTRINSICS" || used == "QUELBIN_INTRINSICS_CBR" || used == "QUELBIN_REAL_SQRT" ||
            used == "QUELBIN_REAL_SQRT_CBR")
            u.prepared = true;
        else
            u.uses_modules = true;
        return true;
    }
    if (t.rfind("IMPLICIT", 0) == 0 && !has_top_equals(t)) {
        u.last_implicit = s.last;
        if (t == "IMPLICITNONE") u.implicit_none = true;
        if (t.find("COMPLEX") != std::string::npos) u.complex = true;
        return true;
    }
    if (t.rfind("INCLUDE'", 0) == 0)   // (which GNU Fortran refuses too)
        return refuse(s.first, "an INCLUDE line that GNU Fortran does not read as one (a label, or "
                               "text after the file name)");
    Analyser a(u, s, alone_);
    std::optional<std::string> problem;
    try {
        problem = a.statement();
    } catch (const std::exception &) {
        // (A statement cut short where a rule reads past it: one more
        // statement this command does not read, never an abort.)
        problem = "a statement this command does not read";
    }
    if (problem) {
        // Either form holds much that is not Fortran 77, which the compiler
        // may well accept: the statement is left as it is, and the intrinsic
        // names in it stay the compiler's in the unit (one of them might be
        // declared there as something else). A note only where that keeps
        // from the library a name that it serves.
        std::set<std::string> routed = a.unread_names();
        if (!routed.empty()) {
            std::string names;
            for (const std::string &n : routed) names += (names.empty() ? "" : ", ") + n;
            note(s.first, *problem + ": it is left as it is, and " + names + " in it " +
                              (routed.size() == 1 ? "stays" : "stay") + " with the compiler in " +
                              u.description);
        }
    }
    return true;
}

// What a finished unit is given, and the notes about it.
void UnitReader::finish(Unit &u) {
    for (const auto &[line, message] : u.notes) note(line, message);
    Report &report = result_.report;
    auto left = [&](const std::string &name, const char *why) { report.left[name].insert(why); };
    if (u.opaque) {
        report.units_left.push_back(u.description);
        return;
    }
    if (u.prepared) {
        note(u.first, "this unit already uses the module; left as it is");
        report.units_left.push_back(u.description);
        return;
    }
    if (u.power) left("**", "operator");
    for (const std::string &name : u.passed) left(name, "argument");
    for (const std::string &name : u.fixed_intrinsic) left(name, "INTRINSIC statement");
    std::vector<std::string> names;
    for (const auto &[name, line] : u.referenced) {
        // A name of an INTRINSIC statement is served like any other (the
        // statement gives it up, below) but where the unit passes it as an
        // argument, which only the compiler's intrinsic can be.
        if (u.fixed_intrinsic.count(name) || u.passed.count(name)) continue;
        if (auto typed = u.typed.find(name); typed != u.typed.end()) {
            note(typed->second, name + " is named in a type statement: it stays with the compiler in "
                                       "this unit");
            left(name, "type statement");
            continue;
        }
        if (u.declared.count(name)) continue;   // an array or a function of the unit's own
        if (auto d = u.in_declaration.find(name); d != u.in_declaration.end()) {
            note(d->second, name + " is also used where a constant is needed: it stays with the "
                                   "compiler in this unit");
            left(name, "constant expression");
            continue;
        }
        if (u.unread.count(name)) {
            left(name, "unread statement");   // (noted at that statement)
            continue;
        }
        names.push_back(name);
    }
    for (const auto &[name, line] : u.in_declaration)
        if (!u.referenced.count(name) && !u.declared.count(name)) {
            note(line, name + " is used where a constant is needed: it stays with the compiler");
            left(name, "constant expression");
        }
    for (const Unit::Miscounted &m : u.miscounted)
        if (std::find(names.begin(), names.end(), m.name) != names.end()) {
            note(m.line, m.message);
            left(m.name, "number of arguments");
        }
    // The library's CSQRT keeps the steps it defines for translated
    // programs, which lose accuracy near the positive real axis; a program
    // built with GNU Fortran never relied on that. So, unless asked, CSQRT
    // stays the compiler's, and SQRT comes from the module that has only
    // its REAL and DOUBLE PRECISION forms (a COMPLEX operand then falls back
    // to the compiler's intrinsic).
    bool real_sqrt = false;
    if (!options_.library_csqrt) {
        const std::string why = " stays with the compiler: the library's CSQRT keeps the steps it defines "
                                "for translated programs, which lose accuracy near the positive real axis (" +
                                options_.option_prefix + "library-csqrt routes it to the library)";
        if (auto c = std::find(names.begin(), names.end(), "CSQRT"); c != names.end()) {
            note(u.referenced.at("CSQRT"), "CSQRT" + why);
            left("CSQRT", "CSQRT");
            names.erase(c);
        }
        if (auto q = std::find(names.begin(), names.end(), "SQRT"); q != names.end()) {
            if (u.complex) {
                note(u.referenced.at("SQRT"), "SQRT of a COMPLEX operand (where this unit has one)" + why);
                left("SQRT", "COMPLEX operand");
            }
            names.erase(q);
            real_sqrt = true;
        }
    }

    // GNU Fortran's own intrinsics called as functions: in Fortran 77 those
    // are the program's functions, and EXTERNAL makes them so again.
    std::vector<std::string> externals;
    // GNU Fortran calls its intrinsic where the unit says nothing, and a
    // program that defines no function of the name (EPSILON, LEN_TRIM,
    // DCMPLX) relies on that; one that defines it in the file (its own
    // GAMMA) means its own. A definition in another file cannot be seen:
    // the intrinsic keeps the build linking, and the note names the option.
    const std::string &o = options_.option_prefix;
    for (const auto &[name, line] : u.gnu_called) {
        if (u.declared.count(name)) continue;
        if (u.unread.count(name)) {
            left(name, "unread statement");
            continue;
        }
        std::string what = name + " is an intrinsic of GNU Fortran" +
                           (gnu_names().at(name) ? " (with -fdec)" : "") + ", not of Fortran 77";
        std::string external = ": declared EXTERNAL in " + u.description + ", so that the program's own " +
                               name + " is called";
        // Where the program would have its own, what keeps GNU Fortran's.
        bool wanted = options_.external.count(name) || defined_.count(name);
        if (options_.keep_gnu.count(name) || (options_.keep_all_gnu && !options_.external.count(name)))
            note(line, what + ": GNU Fortran's is kept in " + u.description + " (" + o +
                           "keep-gnu-intrinsics)");
        else if (!wanted)
            note(line, what + ", and this file defines no external procedure of that name: GNU Fortran's is "
                              "called in " + u.description +
                              (u.uses_modules ? ", unless a module it uses has one" : "") + " (" + o +
                              "external=" + name + " makes it the program's own)");
        else if (u.gnu_in_constant.count(name))
            note(line, what + ", and is also used where a constant is needed: GNU Fortran's is "
                              "called in " + u.description);
        else if (u.implicit_none && !u.typed_names.count(name))
            note(line, what + ", and has no type in " + u.description +
                           " under IMPLICIT NONE: GNU Fortran's is called there");
        else {
            note(line, what + external + (defined_.count(name) ? "" : " (" + o + "external)"));
            externals.push_back(name);
            continue;
        }
        left(name, "GNU Fortran's");
    }
    // (Used only where a constant is needed, it is GNU Fortran's, as it is
    // anyway where the program has no function of the name.)
    for (const auto &[name, line] : u.gnu_in_constant) {
        if (u.gnu_called.count(name) || u.declared.count(name)) continue;
        if (defined_.count(name) || options_.external.count(name))
            note(line, name + " is an intrinsic of GNU Fortran, not of Fortran 77, used where a "
                              "constant is needed: GNU Fortran's is called in " + u.description);
        left(name, "GNU Fortran's");
    }
    UnitLines lines;
    lines.use_at = u.use_at;
    lines.use_names = names;
    lines.real_sqrt = real_sqrt;
    lines.external_at = u.last_implicit ? after_line(program_, *u.last_implicit, u.home) : u.use_at;
    lines.external_names = externals;
    for (const Unit::IntrinsicList &list : u.intrinsic_lists) {
        // The statement's lines, all in one file, become comments, and the
        // names the library does not serve are declared INTRINSIC again.
        LineEdit edit;
        const LineRef &first = program_.flat[list.first];
        edit.instance = first.instance;
        edit.first = first.line;
        edit.last = program_.flat[list.last].line;
        bool one_file = true;
        for (size_t f = list.first; f <= list.last; ++f) one_file = one_file && program_.flat[f].instance == first.instance;
        for (const std::string &name : list.names)
            if (std::find(names.begin(), names.end(), name) == names.end() && !(real_sqrt && name == "SQRT"))
                edit.kept.push_back(name);
        if (edit.kept.size() == list.names.size()) continue;
        if (!one_file) {
            // (Not seen in practice: left as it is, and so are its names.)
            for (const std::string &name : list.names) {
                if (name == "SQRT" && lines.real_sqrt) {
                    lines.real_sqrt = real_sqrt = false;
                    left(name, "INTRINSIC statement");
                }
                auto served = std::find(names.begin(), names.end(), name);
                if (served == names.end()) continue;
                note(list.first, name + " is named in an INTRINSIC statement continued into another "
                                        "file: it stays with the compiler in this unit");
                names.erase(served);
                left(name, "INTRINSIC statement");
            }
            lines.use_names = names;
            continue;
        }
        lines.intrinsic_edits.push_back(edit);
    }
    report.served.insert(lines.use_names.begin(), lines.use_names.end());
    if (real_sqrt) report.served.insert("SQRT");
    report.own.insert(externals.begin(), externals.end());
    if (lines.use_names.empty() && !real_sqrt && externals.empty()) return;
    result_.units.push_back(lines);
}

Analysis UnitReader::run(const std::vector<Statement> &statements) {
    bool in_unit = false;
    for (const Statement &s : statements) {
        if (!in_unit) {
            in_unit = true;
            bool header_read = begin_unit(s);
            if (result_.refused) return result_;
            if (header_read) continue;
        }
        Unit &u = units_.back();
        bool unit_ends = false;
        size_t i = static_cast<size_t>(&s - statements.data());
        alone_ = (i == 0 || statements[i - 1].last < s.first) &&
                 (i + 1 == statements.size() || statements[i + 1].first > s.last);
        if (!read(u, s, unit_ends)) return result_;
        if (unit_ends) in_unit = false;
    }
    if (in_unit) {
        refuse(statements.back().first, "the file ends inside a program unit (no END statement)");
        return result_;
    }
    // (Once every unit is read: a function defined after the unit that
    // calls it counts.)
    for (const Unit &u : units_) defined_.insert(u.entries.begin(), u.entries.end());
    for (Unit &u : units_) finish(u);
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[flat, message] : notes_)
        result_.diagnostics.push_back({program_.where(flat), message, false});
    return result_;
}

}  // namespace

bool is_gnu_intrinsic(const std::string &name) { return gnu_names().count(name) != 0; }

bool gnu_name_list(const std::string &option, const std::string &list, std::set<std::string> &names,
                   const std::set<std::string> &other, const std::string &other_option,
                   std::string &problem) {
    std::string items = list + ",";
    for (size_t from = 0, comma; (comma = items.find(',', from)) != std::string::npos; from = comma + 1) {
        std::string name = items.substr(from, comma - from);
        for (char &c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!is_gnu_intrinsic(name)) {
            problem = option + ": " + (name.empty() ? std::string("an empty name") : name) +
                      " is not one of GNU Fortran's intrinsics outside Fortran 77";
            return false;
        }
        if (other.count(name)) {
            problem = option + ": " + name + " is also named by " + other_option;
            return false;
        }
        names.insert(name);
    }
    return true;
}

Analysis analyse(const Program &program, const std::vector<Statement> &statements,
                 const Options &options) {
    return UnitReader(program, options).run(statements);
}

}  // namespace qb77
