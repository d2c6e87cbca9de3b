// SPDX-License-Identifier: MIT
// quelbin-f77-use: prepares fixed-form Fortran 77 sources for module
// quelbin_intrinsics. After each PROGRAM, SUBROUTINE, FUNCTION and BLOCK DATA
// statement (before the first statement of a main program without one) it
// inserts
//       USE QUELBIN_INTRINSICS, ONLY: AMOD, INDEX, SQRT
// naming the intrinsics that the unit references, so that none of the unit's
// other names is shadowed. The source is read as a Fortran 77 compiler reads
// it: columns 1 to 72 only (--line-length N, as the compiler's
// -ffixed-line-length-N, reads N), blanks insignificant outside character constants,
// comment lines, continuation lines, labels, character constants and
// Hollerith constants. Every line of the input is written unchanged; only the
// USE lines are added. References that stay with the compiler are reported on
// standard error: `**`, names in an INTRINSIC statement or passed as actual
// arguments, a MAX or MIN with more operands than the module takes, and
// intrinsics typed in a type statement or used in a declaration.
//
//   quelbin-f77-use [--by-reference] [--line-length N] FILE      on standard output
//   quelbin-f77-use [--by-reference] [--line-length N] FILE -o OUTPUT
//   quelbin-f77-use [--by-reference] [--line-length N] --in-place FILE...
//
// Input it cannot read as fixed-form Fortran 77 is refused with file:line and
// the reason; then nothing is written. Exit status 0 when prepared, 1 when
// refused (or a file cannot be read or written), 2 for wrong arguments.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Intrinsics of GNU Fortran and later standards often met in Fortran 77
// programs: a reference to one is noted as left to the compiler.
const std::set<std::string> later_intrinsics = {
    "DFLOAT", "DREAL", "DIMAG", "DCMPLX", "DCONJG", "CDABS", "CDSQRT", "CDEXP", "CDLOG",
    "CDSIN", "CDCOS", "ZABS", "ZSQRT", "ZEXP", "ZLOG", "ZSIN", "ZCOS", "IAND", "IOR", "IEOR",
    "NOT", "ISHFT", "ISHFTC", "BTEST", "IBSET", "IBCLR", "IBITS", "ACHAR", "IACHAR", "HUGE",
    "TINY", "EPSILON", "FLOOR", "CEILING", "MODULO", "TRIM", "ADJUSTL", "ADJUSTR", "LEN_TRIM",
    "SCAN", "VERIFY", "REPEAT", "KIND", "SELECTED_INT_KIND", "SELECTED_REAL_KIND", "TRANSFER"};

struct Error {
    int line;
    std::string message;
};

// One statement: its text as the compiler reads it (upper case, no blanks
// outside constants, each character or Hollerith constant one '\'' mark)
// and the source line of every character.
struct Statement {
    std::string text;
    std::vector<int> lines;
    std::string label;
    int first_line = 0;        // 1-based
    size_t group_end = 0;      // 0-based index of the line after its last line
    bool ends_group = true;    // no other statement follows on its last line
};

// The last column read: 72, as Fortran 77 has it, unless --line-length says.
size_t line_length = 72;

bool is_comment_line(const std::string &line) {
    if (line.empty()) return true;
    char c = line[0];
    if (c == 'C' || c == 'c' || c == '*' || c == '!' || c == 'D' || c == 'd') return true;
    size_t end = std::min(line.size(), line_length);
    for (size_t k = 0; k < end; ++k) {
        if (line[k] == '!' && k != 5) return true;   // the rest of the line is a comment
        if (line[k] != ' ' && line[k] != '\t') return false;
    }
    return true;
}

// Splits a physical line into label field, continuation mark and statement
// field (columns 7 to the last column read, padded with blanks to it, as a
// constant continued on the next line includes them).
struct Fields {
    std::string label;
    bool continuation = false;
    std::string body;
};

std::optional<std::string> split_fields(const std::string &line, Fields &fields) {
    std::string head, body;
    size_t tab = line.find('\t');
    if (tab != std::string::npos && tab < 6) {
        // Tab form: label, a tab, then a continuation digit or the statement.
        head = line.substr(0, tab);
        body = line.substr(tab + 1);
        fields.continuation = !body.empty() && body[0] >= '1' && body[0] <= '9';
        if (fields.continuation) body.erase(0, 1);
    } else {
        head = line.substr(0, std::min<size_t>(line.size(), 5));
        char mark = line.size() > 5 ? line[5] : ' ';
        fields.continuation = mark != ' ' && mark != '0';
        body = line.size() > 6 ? line.substr(6) : "";
    }
    for (size_t k = 0; k < head.size(); ++k) {
        char c = head[k];
        if (std::isdigit(static_cast<unsigned char>(c)))
            fields.label += c;
        else if (c != ' ')
            return std::string("column ") + std::to_string(k + 1) +
                   " is in the label field and holds '" + c + "', not a digit or blank";
    }
    // (Digits in the label field of a continuation line label nothing.)
    if (fields.continuation) fields.label.clear();
    body.resize(line_length - 6, ' ');
    for (char &c : body)
        if (c == '\t') c = ' ';
    fields.body = body;
    return std::nullopt;
}

bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// The statements of one initial line and its continuation lines: blanks
// dropped, letters upper-cased, constants marked, ';' splitting statements.
// `group` holds each character of the joined statement fields and its line.
std::optional<Error> read_statements(const std::string &joined, const std::vector<int> &line_of,
                                     const std::string &label, size_t group_end,
                                     std::vector<Statement> &out) {
    Statement current;
    current.label = label;
    current.group_end = group_end;
    auto flush = [&](bool ends_group) {
        if (!current.text.empty()) {
            current.first_line = current.lines.front();
            current.ends_group = ends_group;
            out.push_back(current);
        }
        current = Statement();
        current.group_end = group_end;
    };
    size_t k = 0, n = joined.size();
    while (k < n) {
        char c = joined[k];
        int line = line_of[k];
        if (c == ' ') {
            ++k;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t j = k + 1;
            for (;;) {
                if (j >= n)
                    return Error{line, "a character constant is not closed"};
                if (joined[j] == c) {
                    if (j + 1 < n && joined[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current.text += '\'';
            current.lines.push_back(line);
            k = j + 1;
            continue;
        }
        if (c == '!') {
            // A comment to the end of this physical line.
            while (k < n && line_of[k] == line) ++k;
            continue;
        }
        if (c == ';') {
            flush(false);
            ++k;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // nH followed by n characters is a Hollerith constant where a
            // constant may start: after ( , / = and, outside type statements
            // (REAL*8 H), after *.
            char before = current.text.empty() ? '\0' : current.text.back();
            size_t j = k;
            std::string digits;
            while (j < n && (std::isdigit(static_cast<unsigned char>(joined[j])) || joined[j] == ' ')) {
                if (joined[j] != ' ') digits += joined[j];
                ++j;
            }
            bool starts = std::strchr("(,/=", before) != nullptr && before != '\0';
            if (before == '*') {
                static const char *types[] = {"INTEGER", "REAL", "DOUBLE", "COMPLEX",
                                              "LOGICAL", "CHARACTER", "IMPLICIT", "BYTE"};
                starts = true;
                for (const char *t : types)
                    if (current.text.rfind(t, 0) == 0) starts = false;
            }
            if (starts && j < n && (joined[j] == 'H' || joined[j] == 'h') && digits.size() < 5) {
                size_t count = std::stoul(digits);
                if (count == 0) return Error{line, "a Hollerith constant of length 0"};
                if (j + count >= n)
                    return Error{line, "a Hollerith constant runs past the end of its statement"};
                current.text += '\'';
                current.lines.push_back(line);
                k = j + 1 + count;
                continue;
            }
            for (; k < j; ++k) {
                if (joined[k] == ' ') continue;
                current.text += joined[k];
                current.lines.push_back(line_of[k]);
            }
            continue;
        }
        current.text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        current.lines.push_back(line);
        ++k;
    }
    flush(true);
    return std::nullopt;
}

struct Note {
    int line;
    std::string message;
};

// What one program unit references and declares.
struct Unit {
    bool has_header = false;
    size_t insert_at = 0;   // 0-based index of the line the USE lines go before
    bool prepared = false;  // it already uses the module
    std::map<std::string, int> referenced;       // routed names called, first line
    std::set<std::string> declared;              // the unit's own names
    std::map<std::string, int> typed;            // routed names in a type statement
    std::map<std::string, int> intrinsic;        // INTRINSIC statement
    std::map<std::string, int> in_declaration;   // referenced where a constant is needed
    std::vector<std::pair<std::string, Note>> miscounted;   // references with too many operands
    std::vector<Note> notes;
    int first_line = 0;
};

// Reads one statement of a unit.
class Analyser {
public:
    Analyser(Unit &unit, const Statement &s) : u(unit), st(s), t(s.text) {}

    // Returns an error message when the statement is not Fortran 77 as read here.
    std::optional<std::string> statement(size_t from = 0);

private:
    Unit &u;
    const Statement &st;
    const std::string &t;

    int line_at(size_t k) const { return st.lines[std::min(k, st.lines.size() - 1)]; }
    bool starts(size_t k, const char *word) const { return t.compare(k, std::strlen(word), word) == 0; }

    size_t match_paren(size_t open) const {
        int depth = 0;
        for (size_t k = open; k < t.size(); ++k) {
            if (t[k] == '(') ++depth;
            if (t[k] == ')' && --depth == 0) return k;
        }
        return std::string::npos;
    }

    // The index of c at parenthesis depth 0 in [from, to), or npos.
    size_t find_top(char c, size_t from, size_t to = std::string::npos) const {
        int depth = 0;
        for (size_t k = from; k < std::min(to, t.size()); ++k) {
            if (t[k] == '(') ++depth;
            else if (t[k] == ')') --depth;
            else if (t[k] == c && depth == 0) return k;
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
    void entities(size_t from, bool typed);
    std::optional<std::string> header_arguments(size_t from);
};

// Scans [from, to) for references: NAME( is a call, a bare NAME a variable
// (or a procedure passed as an argument); numbers, dotted operators and
// constants are stepped over. `constant`: the expression must be constant (a
// PARAMETER value or a bound), where no library call may stand.
void Analyser::expression(size_t from, size_t to, bool constant) {
    to = std::min(to, t.size());
    size_t k = from;
    while (k < to) {
        char c = t[k];
        if (c == '*' && k + 1 < to && t[k + 1] == '*') {
            note(k, "'**' stays with the compiler (no module can redefine an intrinsic operator)");
            k += 2;
            continue;
        }
        if (c == '.') {
            size_t j = k + 1;
            while (j < to && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
            if (j > k + 1 && j < to && t[j] == '.') {
                k = j + 1;   // .AND., .EQ., .TRUE. ...
                continue;
            }
            ++k;
            while (k < to && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (k < to && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
            if (k < to && t[k] == '.') {
                size_t j = k + 1;
                while (j < to && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
                bool operator_follows = j > k + 1 && j < to && t[j] == '.' &&
                                        !(j == k + 2 && (t[k + 1] == 'E' || t[k + 1] == 'D'));
                if (!operator_follows) {
                    ++k;
                    while (k < to && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
                }
            }
            if (k < to && (t[k] == 'E' || t[k] == 'D' || t[k] == 'Q')) {
                size_t j = k + 1;
                if (j < to && (t[j] == '+' || t[j] == '-')) ++j;
                if (j < to && std::isdigit(static_cast<unsigned char>(t[j]))) {
                    k = j;
                    while (k < to && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
                }
            }
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++k;
            continue;
        }
        size_t end = std::min(name_end(k), to);
        std::string name = t.substr(k, end - k);
        bool call = end < to && t[end] == '(';
        const Routed *r = find_routed(name);
        if (call && r) {
            size_t close = match_paren(end);
            if (close == std::string::npos || close >= to) {
                k = end;
                continue;
            }
            int count = 1;
            if (close == end + 1) count = 0;
            for (size_t j = end + 1, depth = 0; j < close; ++j) {
                if (t[j] == '(') ++depth;
                else if (t[j] == ')') --depth;
                else if (t[j] == ',' && depth == 0) ++count;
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
                        {name, {line_at(k), name + " with " + std::to_string(count) +
                                                (count == 1 ? " argument" : " arguments") +
                                                " stays with the compiler (the module takes " +
                                                range + ")"}});
                }
            }
        } else if (call && later_intrinsics.count(name)) {
            note(k, name + " is not a Fortran 77 intrinsic: if it is the compiler's, it stays with "
                           "the compiler");
        } else if (!call && r) {
            char before = k > 0 ? t[k - 1] : '\0';
            char after = end < t.size() ? t[end] : '\0';
            bool argument = (before == '(' || before == ',') && (after == ')' || after == ',');
            if (u.intrinsic.count(name) && argument)
                note(k, name + " is passed as an actual argument: the compiler's intrinsic is passed");
            else
                u.declared.insert(name);   // a variable of the unit
        }
        k = end;
    }
}

// Every name in [from, to) is one of the unit's own (EQUIVALENCE, SAVE, ...).
void Analyser::declare_names(size_t from, size_t to) {
    for (size_t k = from; k < std::min(to, t.size());) {
        if (std::isalpha(static_cast<unsigned char>(t[k]))) {
            size_t end = name_end(k);
            u.declared.insert(t.substr(k, end - k));
            k = end;
        } else if (std::isdigit(static_cast<unsigned char>(t[k]))) {
            k = name_end(k);
        } else {
            ++k;
        }
    }
}

// An entity list: name [(bounds)] [*length] [/values/], ... (type statements,
// DIMENSION, COMMON with its /block/ names).
void Analyser::entities(size_t k, bool typed) {
    while (k < t.size()) {
        char c = t[k];
        if (c == ',') {
            ++k;
        } else if (c == '/') {
            // A common block name, or the values of a type statement.
            size_t close = t.find('/', k + 1);
            if (close == std::string::npos) close = t.size();
            k = close + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t end = name_end(k);
            std::string name = t.substr(k, end - k);
            u.declared.insert(name);
            k = end;
            bool bounds = k < t.size() && t[k] == '(';
            if (bounds) {
                size_t close = match_paren(k);
                if (close == std::string::npos) close = t.size() - 1;
                expression(k + 1, close, true);
                k = close + 1;
            }
            if (typed && !bounds && find_routed(name)) u.typed.emplace(name, line_at(k - 1));
            if (k < t.size() && t[k] == '*') {
                ++k;
                if (k < t.size() && t[k] == '(') {
                    size_t close = match_paren(k);
                    expression(k + 1, close, true);
                    k = close == std::string::npos ? t.size() : close + 1;
                } else {
                    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
                }
            }
        } else {
            ++k;
        }
    }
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
    // IF (condition) statement, IF (e) l1, l2, l3, IF (condition) THEN.
    for (const char *word : {"IF(", "ELSEIF("}) {
        size_t open = k + std::strlen(word) - 1;
        if (!starts(k, word)) continue;
        size_t close = match_paren(open);
        if (close == std::string::npos) return std::string("a '(' is not closed");
        if (close + 1 < t.size() && t[close + 1] == '=') break;   // an array element IF(I) = ...
        expression(open + 1, close, false);
        size_t rest = close + 1;
        if (rest == t.size()) return std::string("nothing after IF (...)");
        if (t.compare(rest, std::string::npos, "THEN") == 0) return std::nullopt;
        if (std::isdigit(static_cast<unsigned char>(t[rest]))) return std::nullopt;   // arithmetic IF
        return statement(rest);
    }

    size_t equals = find_top('=', k);
    if (equals != std::string::npos && t.find("::", k) == std::string::npos) {
        size_t comma = find_top(',', equals + 1);
        if (starts(k, "DO") && comma != std::string::npos) {
            // DO [label[,]] variable = first, last [, step]
            size_t v = k + 2;
            while (v < equals && std::isdigit(static_cast<unsigned char>(t[v]))) ++v;
            if (v < equals && t[v] == ',') ++v;
            declare_names(v, equals);
            expression(equals + 1, t.size(), false);
            return std::nullopt;
        }
        if (comma == std::string::npos) {
            // An assignment, or a statement function: the name on the left
            // is the unit's own, its subscripts are expressions.
            size_t end = name_end(k);
            if (end == k || !std::isalpha(static_cast<unsigned char>(t[k])))
                return std::string("an assignment to no name");
            u.declared.insert(t.substr(k, end - k));
            expression(end, equals, false);
            expression(equals + 1, t.size(), false);
            return std::nullopt;
        }
    }

    auto word = [&](const char *w) { return starts(k, w); };
    auto after = [&](const char *w) { return k + std::strlen(w); };

    if (word("ENDIF") || word("ENDDO") || word("ELSE") || word("CONTINUE") ||
        word("IMPLICIT") || word("FORMAT") || word("CYCLE") || word("EXIT"))
        return std::nullopt;
    for (const char *w : {"INTRINSIC", "EXTERNAL"}) {
        if (!word(w)) continue;
        for (size_t j = after(w); j < t.size();) {
            if (std::isalpha(static_cast<unsigned char>(t[j]))) {
                size_t end = name_end(j);
                std::string name = t.substr(j, end - j);
                if (w[0] == 'I' && find_routed(name)) {
                    u.intrinsic.emplace(name, line_at(j));
                    note(j, name + " is named in an INTRINSIC statement: it stays with the compiler "
                                   "in this unit");
                } else {
                    u.declared.insert(name);
                }
                j = end;
            } else {
                ++j;
            }
        }
        return std::nullopt;
    }
    if (word("CALL")) {
        size_t end = name_end(after("CALL"));
        expression(end, t.size(), false);
        return std::nullopt;
    }
    if (word("DIMENSION")) {
        entities(after("DIMENSION"), false);
        return std::nullopt;
    }
    if (word("COMMON")) {
        entities(after("COMMON"), false);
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
            if (!values && std::isalpha(static_cast<unsigned char>(t[j])) &&
                (j == 0 || !is_name_char(t[j - 1]))) {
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
    if (word("DOWHILE(") || (word("DO") && k + 2 < t.size() &&
                             std::isdigit(static_cast<unsigned char>(t[k + 2])) &&
                             t.find("WHILE(", k) != std::string::npos)) {
        expression(t.find("WHILE(", k) + 5, t.size(), false);
        return std::nullopt;
    }
    if (t == "DO" || (word("DO") && t.find_first_not_of("0123456789", k + 2) == std::string::npos))
        return std::nullopt;   // DO without control
    for (const char *w : type_words) {
        if (!word(w)) continue;
        size_t j = after(w);
        if (j < t.size() && t[j] == '*') {
            ++j;
            if (j < t.size() && t[j] == '(') {
                size_t close = match_paren(j);
                if (close == std::string::npos) return std::string("a '(' is not closed");
                j = close + 1;
            } else {
                while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
            }
        }
        if (starts(j, "::")) j += 2;
        entities(j, true);
        return std::nullopt;
    }
    return std::string("not a statement of Fortran 77 that this command knows");
}

// The kind of unit a statement begins, with its name's extent, or nothing.
struct Header {
    bool is_header = false;
    size_t name_from = 0, name_to = 0;
    size_t rest = 0;
};

Header header(const std::string &t) {
    Header h;
    auto named = [&](size_t from) {
        h.is_header = true;
        h.name_from = from;
        size_t end = from;
        while (end < t.size() && is_name_char(t[end])) ++end;
        h.name_to = end;
        h.rest = end;
        return h;
    };
    if (t.find('=') != std::string::npos) {
        // FUNCTION F(X) and SUBROUTINE S(X) hold no '=' at depth 0.
        int depth = 0;
        for (char c : t) {
            if (c == '(') ++depth;
            if (c == ')') --depth;
            if (c == '=' && depth == 0) return h;
        }
    }
    if (t.rfind("PROGRAM", 0) == 0 && t.size() > 7) return named(7);
    if (t.rfind("SUBROUTINE", 0) == 0 && t.size() > 10) return named(10);
    if (t.rfind("BLOCKDATA", 0) == 0) return named(9);
    size_t k = 0;
    for (const char *w : type_words) {
        if (t.rfind(w, 0) != 0) continue;
        k = std::strlen(w);
        if (k < t.size() && t[k] == '*') {
            ++k;
            if (k < t.size() && t[k] == '(') {
                while (k < t.size() && t[k] != ')') ++k;
                ++k;
            } else {
                while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
            }
        }
        break;
    }
    if (t.compare(k, 8, "FUNCTION") == 0 && t.find('(', k) != std::string::npos) return named(k + 8);
    return h;
}

bool is_end(const std::string &t) {
    if (t == "END") return true;
    for (const char *w : {"ENDPROGRAM", "ENDSUBROUTINE", "ENDFUNCTION", "ENDBLOCKDATA"})
        if (t.rfind(w, 0) == 0) return true;
    return false;
}

struct Source {
    std::vector<std::string> lines;   // without line ends
    std::string newline = "\n";
};

// Reads the statements of a file; the first refusal is returned.
std::optional<Error> read_source(const Source &src, std::vector<Statement> &statements) {
    std::string joined;
    std::vector<int> line_of;
    std::string label;
    size_t group_end = 0;
    bool open = false;
    auto close_group = [&]() -> std::optional<Error> {
        if (!open) return std::nullopt;
        open = false;
        return read_statements(joined, line_of, label, group_end, statements);
    };
    for (size_t i = 0; i < src.lines.size(); ++i) {
        // A form feed (a page break of old listings) reads as a blank.
        std::string line = src.lines[i];
        std::replace(line.begin(), line.end(), '\f', ' ');
        int number = static_cast<int>(i + 1);
        if (is_comment_line(line)) continue;
        Fields f;
        if (auto problem = split_fields(line, f)) return Error{number, *problem};
        if (f.continuation) {
            if (!open) return Error{number, "a continuation line continues no statement"};
        } else {
            if (auto e = close_group()) return e;
            joined.clear();
            line_of.clear();
            label = f.label;
            open = true;
        }
        joined += f.body;
        line_of.insert(line_of.end(), f.body.size(), number);
        group_end = i + 1;
    }
    return close_group();
}

// The USE lines for one unit, continued in column 6, within column 72.
std::vector<std::string> use_lines(const std::string &module, const std::vector<std::string> &names) {
    std::vector<std::string> out;
    std::string line = "      USE " + module + ", ONLY:";
    for (size_t k = 0; k < names.size(); ++k) {
        std::string item = " " + names[k] + (k + 1 < names.size() ? "," : "");
        if (line.size() + item.size() > 72) {
            out.push_back(line);
            line = "     &";
        }
        line += item;
    }
    out.push_back(line);
    return out;
}

struct Result {
    std::vector<Error> errors;
    std::vector<Note> notes;
    std::string text;
};

Result prepare(const Source &src, const std::string &module) {
    Result result;
    std::vector<Statement> statements;
    if (auto e = read_source(src, statements)) {
        result.errors.push_back(*e);
        return result;
    }
    std::vector<Unit> units;
    bool in_unit = false;
    for (const Statement &s : statements) {
        if (!in_unit) {
            units.emplace_back();
            Unit &u = units.back();
            in_unit = true;
            u.first_line = s.first_line;
            Header h = header(s.text);
            if (h.is_header) {
                if (!s.ends_group) {
                    result.errors.push_back({s.first_line, "another statement follows the unit's "
                                                           "first statement on its line"});
                    return result;
                }
                u.has_header = true;
                u.insert_at = s.group_end;
                if (h.name_to > h.name_from) u.declared.insert(s.text.substr(h.name_from, h.name_to - h.name_from));
                if (s.text.rfind("PROGRAM", 0) != 0 && s.text.rfind("BLOCKDATA", 0) != 0) {
                    size_t open = s.text.find('(', h.rest);
                    if (open != std::string::npos) {
                        // FUNCTION F(X, Y) / SUBROUTINE S(A): the dummies.
                        for (size_t j = open; j < s.text.size(); ++j)
                            if (std::isalpha(static_cast<unsigned char>(s.text[j]))) {
                                size_t end = j;
                                while (end < s.text.size() && is_name_char(s.text[end])) ++end;
                                u.declared.insert(s.text.substr(j, end - j));
                                j = end - 1;
                            }
                    } else if (h.rest != s.text.size()) {
                        result.errors.push_back({s.first_line, "unexpected text after the unit's name"});
                        return result;
                    }
                }
                continue;
            }
            // A main program without a PROGRAM statement.
            u.insert_at = static_cast<size_t>(s.first_line - 1);
        }
        Unit &u = units.back();
        if (is_end(s.text)) {
            in_unit = false;
            continue;
        }
        if (s.text.rfind("USE", 0) == 0 && s.text.find('=') == std::string::npos) {
            std::string used = s.text.substr(3, s.text.find(',') == std::string::npos
                                                    ? std::string::npos : s.text.find(',') - 3);
            if (used == "QUELBIN_INTRINSICS" || used == "QUELBIN_INTRINSICS_CBR") u.prepared = true;
            continue;
        }
        if (s.text.rfind("INCLUDE'", 0) == 0) {
            u.notes.push_back({s.first_line, "the references in an included file are not seen"});
            continue;
        }
        if (s.text == "IMPLICITNONE") continue;
        Analyser a(u, s);
        if (auto problem = a.statement()) {
            result.errors.push_back({s.first_line, *problem});
            return result;
        }
    }
    if (in_unit) {
        int last = statements.empty() ? 1 : statements.back().first_line;
        result.errors.push_back({last, "the file ends inside a program unit (no END statement)"});
        return result;
    }

    std::map<size_t, std::vector<std::string>> insertions;
    for (Unit &u : units) {
        for (const Note &n : u.notes) result.notes.push_back(n);
        if (u.prepared) {
            result.notes.push_back({u.first_line, "this unit already uses the "
                                                                    "module; left as it is"});
            continue;
        }
        std::vector<std::string> names;
        for (const auto &[name, line] : u.referenced) {
            if (u.intrinsic.count(name)) continue;
            if (auto typed = u.typed.find(name); typed != u.typed.end()) {
                result.notes.push_back({typed->second, name + " is named in a type statement: it "
                                                            "stays with the compiler in this unit"});
                continue;
            }
            if (u.declared.count(name)) continue;   // an array or a function of the unit's own
            if (auto d = u.in_declaration.find(name); d != u.in_declaration.end()) {
                result.notes.push_back({d->second, name + " is also used where a constant is "
                                                        "needed: it stays with the compiler in "
                                                        "this unit"});
                continue;
            }
            names.push_back(name);
        }
        for (const auto &[name, line] : u.in_declaration)
            if (!u.referenced.count(name) && !u.declared.count(name))
                result.notes.push_back({line, name + " is used where a constant is needed: it "
                                                     "stays with the compiler"});
        for (const auto &[name, n] : u.miscounted)
            if (std::find(names.begin(), names.end(), name) != names.end()) result.notes.push_back(n);
        if (!names.empty()) insertions[u.insert_at] = use_lines(module, names);
    }
    std::stable_sort(result.notes.begin(), result.notes.end(),
              [](const Note &a, const Note &b) { return a.line < b.line; });

    for (size_t i = 0; i <= src.lines.size(); ++i) {
        if (auto at = insertions.find(i); at != insertions.end())
            for (const std::string &line : at->second) result.text += line + src.newline;
        if (i < src.lines.size()) result.text += src.lines[i] + src.newline;
    }
    return result;
}

bool read_file(const std::string &path, Source &src, std::string &problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::strerror(errno);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string data = buffer.str();
    if (data.find('\0') != std::string::npos) {
        problem = "not a text file";
        return false;
    }
    if (data.find("\r\n") != std::string::npos) src.newline = "\r\n";
    size_t at = 0;
    while (at < data.size()) {
        size_t end = data.find('\n', at);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        src.lines.push_back(line);
        at = end + 1;
    }
    return true;
}

// Writes beside the target, then renames: the target is complete or untouched.
// A symbolic link keeps pointing at the file, which is the one rewritten.
bool write_file(const std::string &name, const std::string &text, std::string &problem) {
    std::error_code ec;
    std::string path = name;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(name, ec))) {
        path = std::filesystem::canonical(name, ec).string();
        if (ec) {
            problem = ec.message();
            return false;
        }
    }
    ec.clear();
    std::string temporary = path + ".quelbin-f77-use.tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            problem = std::strerror(errno);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::filesystem::exists(path, ec))
        std::filesystem::permissions(temporary, std::filesystem::status(path, ec).permissions(), ec);
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        problem = ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

const char usage[] =
    "usage: quelbin-f77-use [OPTIONS] FILE            (result on standard output)\n"
    "       quelbin-f77-use [OPTIONS] FILE -o OUTPUT\n"
    "       quelbin-f77-use [OPTIONS] --in-place FILE...\n"
    "OPTIONS: --by-reference, --line-length N (the last column read: 72, or as\n"
    "the compiler's -ffixed-line-length-N, 7 to 1000)\n"
    "Adds USE QUELBIN_INTRINSICS, ONLY: <the intrinsics each unit references> to\n"
    "fixed-form Fortran 77 sources (USE QUELBIN_INTRINSICS_CBR with --by-reference).\n"
    "References that stay with the compiler are reported on standard error.\n"
    "Exit status: 0 prepared, 1 input refused or not readable or writable (nothing\n"
    "written), 2 wrong arguments.\n";

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> files;
    std::string output;
    bool in_place = false, by_reference = false;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (arg == "--by-reference") {
            by_reference = true;
        } else if (arg == "--in-place") {
            in_place = true;
        } else if (arg == "--line-length") {
            char *end = nullptr;
            long n = ++k < argc ? std::strtol(argv[k], &end, 10) : 0;
            if (k == argc || *end != '\0' || n < 7 || n > 1000) {
                std::cerr << "quelbin-f77-use: --line-length needs a number of columns, 7 to 1000\n"
                          << usage;
                return 2;
            }
            line_length = static_cast<size_t>(n);
        } else if (arg == "-o") {
            if (++k == argc) {
                std::cerr << "quelbin-f77-use: -o needs a file name\n" << usage;
                return 2;
            }
            output = argv[k];
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "quelbin-f77-use: unknown option " << arg << "\n" << usage;
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty() || (!in_place && files.size() > 1) || (in_place && !output.empty())) {
        std::cerr << (files.size() > 1 && !in_place
                          ? "quelbin-f77-use: several files are prepared only with --in-place\n"
                          : in_place && !output.empty()
                                ? "quelbin-f77-use: --in-place and -o exclude each other\n"
                                : "")
                  << usage;
        return 2;
    }
    const std::string module = by_reference ? "QUELBIN_INTRINSICS_CBR" : "QUELBIN_INTRINSICS";

    // Everything is read and prepared first: a refusal leaves every file as it was.
    std::vector<Result> results;
    bool refused = false;
    for (const std::string &file : files) {
        Source src;
        std::string problem;
        if (!read_file(file, src, problem)) {
            std::cerr << "quelbin-f77-use: " << file << ": " << problem << "\n";
            return 1;
        }
        Result r = prepare(src, module);
        for (const Note &n : r.notes) std::cerr << file << ":" << n.line << ": note: " << n.message << "\n";
        for (const Error &e : r.errors) {
            std::cerr << file << ":" << e.line << ": error: " << e.message << "\n";
            refused = true;
        }
        results.push_back(std::move(r));
    }
    if (refused) {
        std::cerr << "quelbin-f77-use: nothing written\n";
        return 1;
    }
    if (!in_place && output.empty()) {
        std::cout << results[0].text;
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    for (size_t k = 0; k < files.size(); ++k) {
        const std::string &target = in_place ? files[k] : output;
        std::string problem;
        if (!write_file(target, results[k].text, problem)) {
            std::cerr << "quelbin-f77-use: " << target << ": " << problem << "\n";
            return 1;
        }
    }
    return 0;
}
