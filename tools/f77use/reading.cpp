// SPDX-License-Identifier: MIT
// Reading: files, INCLUDE lines, line markers, and the statements of fixed-form
// and free-form source, as GNU Fortran reads them.

#include "reading.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace qb77 {

namespace {

// A form feed is not a blank here; both statement readers turn form feeds into blanks themselves
// before tokenize sees the text.
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The columns read of a line.
std::string read_part(const std::string &line, const Options &options) {
    // Columns are counted in characters of the line, a tab being one. With a length of 72 the
    // characters at 0 to 71 are kept; a shorter line is not padded here.
    return options.line_length == no_line_limit || line.size() <= options.line_length
               ? line
               : line.substr(0, options.line_length);
}

}  // namespace

// (Flags may follow the file name.)
bool line_marker(const std::string &line, int &number, std::string &file) {
    size_t k = 1;
    if (line.compare(0, 5, "#line") == 0) k = 5;
    while (k < line.size() && is_blank(line[k])) ++k;
    size_t digits = k;
    while (k < line.size() && is_digit(line[k])) ++k;
    // No digits means another directive, such as #define. Nine digits at most keep std::stoi
    // within an int: 999999999 fits, while ten digits might throw.
    if (k == digits || k - digits > 9) return false;
    // The number is set before the rest of the line is checked, and the file name is cleared
    // below, so both results count only when true is returned.
    number = std::stoi(line.substr(digits, k - digits));
    while (k < line.size() && is_blank(line[k])) ++k;
    if (k == line.size()) return true;   // the same file
    if (line[k] != '"') return false;
    file.clear();
    for (++k; k < line.size() && line[k] != '"'; ++k) {
        // A backslash takes the next character literally, so an escaped quote does not end the
        // name.
        if (line[k] == '\\' && k + 1 < line.size()) ++k;
        file += line[k];
    }
    // False when the closing quote is missing.
    return k < line.size();
}

namespace {

// Device and inode tell whether two paths lead to one file, so that an include cycle is found even
// when it passes through a link or a differently written path.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity &o) const { return device == o.device && inode == o.inode; }
};

// An absolute name ignores the directory, and an empty directory means the current one. The name
// must not be empty, because its first character is read; expand refuses an empty name before it
// gets here.
std::string joined_path(const std::string &dir, const std::string &name) {
    if (dir.empty() || name.front() == '/') return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// "src/a.f" gives "src", "/a.f" gives "/" and "a.f" gives "", which joined_path takes as the
// current directory.
std::string directory_of(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Reads the program text: the file and, depth first, what it includes.
class Loader {
public:
    Loader(const Options &options, Program &program, Diagnostic &failure)
        : options_(options), program_(program), failure_(failure) {}

    // Registers the main file as instance 0, sets up the directories to search and the stack of
    // open files, and lets expand do the rest recursively.
    bool load(const std::string &path) {
        FileText text;
        std::string problem;
        struct stat st {};
        if (!read_text(path, text, problem) || stat(path.c_str(), &st) != 0) {
            // An empty problem means that read_text succeeded and stat failed, so errno is that of
            // stat.
            if (problem.empty()) problem = std::strerror(errno);
            return fail(Location{path, 0}, path + ": " + problem);
        }
        program_.texts.push_back(std::move(text));
        Instance main;
        main.display = path;
        program_.instances.push_back(main);
        // The order is the order of the search: the source directory, or the file's own when none
        // is set, and then the include directories as given.
        dirs_.push_back(options_.has_source_dir ? options_.source_dir : directory_of(path));
        dirs_.insert(dirs_.end(), options_.include_dirs.begin(), options_.include_dirs.end());
        stack_.push_back({st.st_dev, st.st_ino});
        return expand(0);
    }

private:
    const Options &options_;
    Program &program_;
    Diagnostic &failure_;
    std::vector<std::string> dirs_;
    std::vector<Identity> stack_;    // the files being read, outermost first
    std::vector<std::string> names_;  // and their display names

    // Returns false so that callers can fill in the failure and give up in one statement.
    bool fail(const Location &where, const std::string &message) {
        failure_.where = where;
        failure_.message = message;
        failure_.error = true;
        return false;
    }

    // The lines of instance `index`, each followed by what it includes.
    bool expand(int index) {
        Instance *in = &program_.instances[static_cast<size_t>(index)];
        const size_t count = program_.texts[in->text].lines.size();
        // -1 stands for a line that includes nothing; source_line skips the lines whose entry is 0
        // or more.
        in->includes.assign(count, -1);
        in->where.resize(count);
        // open_include pushes the child on stack_ and expand pushes its name here, so the two have
        // equal length whenever open_include searches, and one index serves both.
        names_.push_back(in->display);
        Location at{in->display, 1};
        for (size_t i = 0; i < count; ++i) {
            in = &program_.instances[static_cast<size_t>(index)];
            const std::string line = program_.texts[in->text].lines[i];
            // Set before a marker is looked at: a marker line itself keeps the place counted so
            // far, and only the lines after it take the new one.
            in->where[i] = at;
            // A line goes in before the lines it includes. If the second of three lines includes a
            // file of two, flat holds (0,0), (0,1), (1,0), (1,1), (0,2). Statements therefore run
            // on across file boundaries.
            program_.flat.push_back({index, i});
            int number = 0;
            std::string file = at.file;
            if (!line.empty() && line[0] == '#' && line_marker(line, number, file)) {
                // The number is that of the next line, so the count is not advanced: after `# 12
                // "a.f"` the next line is a.f:12 and the one after it a.f:13.
                at = {file, number};
                continue;
            }
            ++at.line;
            // Only the columns read count, so an INCLUDE whose closing quote lies past the last
            // column is not followed.
            std::optional<std::string> name = include_name(read_part(line, options_), options_.form);
            if (!name) continue;
            const Location here = in->where[i];   // (open_include adds instances)
            if (name->empty()) return fail(here, "an INCLUDE line names no file");
            int child = open_include(*name, here, index, i);
            if (child < 0) return false;
            // Indexed afresh, because open_include has appended to the instances and may have
            // moved the one that `in` points to.
            program_.instances[static_cast<size_t>(index)].includes[i] = child;
            if (!expand(child)) return false;
            // The child is complete and may be included again from here on. After a failure
            // nothing is popped, since the whole reading ends.
            stack_.pop_back();
            names_.pop_back();
        }
        return true;
    }

    // Finds, reads and registers the file that an INCLUDE line names; -1 on failure.
    int open_include(const std::string &name, const Location &where, int parent, size_t line) {
        // The main file counts as one entry, so 100 nested files make 101 and pass, and the next
        // INCLUDE below them is refused.
        if (stack_.size() > 100) {
            fail(where, "INCLUDE lines nested more than 100 deep");
            return -1;
        }
        std::string found, unreadable, problem;
        std::vector<std::string> tried;
        // An absolute name is tried once, with an empty directory, instead of in each directory.
        for (const std::string &dir : name.front() == '/' ? std::vector<std::string>{""} : dirs_) {
            std::string path = joined_path(dir, name);
            struct stat st {};
            // A directory or other special file of that name does not end the search.
            if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
                tried.push_back(dir.empty() ? (name.front() == '/' ? name : "the current directory") : dir);
                continue;
            }
            FileText text;
            if (!read_text(path, text, problem)) {
                // GNU Fortran goes on to the next directory; say why this one did not do.
                if (unreadable.empty()) unreadable = path + ": " + problem;
                continue;
            }
            Identity id{st.st_dev, st.st_ino};
            // Only files still being read are compared. A file included twice in a row is no
            // cycle: it is read again and gets a text and an instance of its own.
            auto again = std::find(stack_.begin(), stack_.end(), id);
            if (again != stack_.end()) {
                std::string chain;
                // The chain starts at the earlier opening of the file: if a.f includes b.inc and
                // that includes a.f, the message reads "a.f -> b.inc -> a.f".
                for (size_t k = static_cast<size_t>(again - stack_.begin()); k < names_.size(); ++k)
                    chain += names_[k] + " -> ";
                fail(where, "an include cycle: " + chain + path);
                return -1;
            }
            found = path;
            program_.texts.push_back(std::move(text));
            stack_.push_back(id);
            break;
        }
        // A file that was found but could not be read is reported rather than the places searched,
        // as its reason says more.
        if (found.empty()) {
            if (!unreadable.empty())
                fail(where, "cannot read the included file " + unreadable);
            else {
                std::string places;
                for (const std::string &t : tried) places += (places.empty() ? "" : ", ") + t;
                fail(where, "cannot find the included file '" + name + "' (looked in " + places + ")");
            }
            return -1;
        }
        Instance child;
        child.text = program_.texts.size() - 1;
        child.parent = parent;
        child.parent_line = line;
        child.display = found;
        program_.instances.push_back(child);
        // The index of the new instance, which expand stores in the including line's entry and
        // then expands.
        return static_cast<int>(program_.instances.size() - 1);
    }
};

// --- Statements ------------------------------------------------------------

bool is_comment_line(const std::string &line) {
    if (line.empty()) return true;
    char c = line[0];
    if (c == 'C' || c == 'c' || c == '*' || c == '!' || c == 'D' || c == 'd') return true;
    for (size_t k = 0; k < line.size(); ++k) {
        // In column 6 (k is 5) a '!' is a continuation mark and not a comment.
        if (line[k] == '!' && k != 5) return true;   // the rest of the line is a comment
        if (!is_blank(line[k])) return false;
    }
    return true;
}

// A fixed-form line split into label field, continuation mark and statement
// field (columns 7 to the last column read, padded with blanks to it, as a
// constant continued on the next line includes them).
struct Fields {
    // Digits only, blanks dropped: "1 0" in the label field becomes "10".
    std::string label;
    bool continuation = false;
    std::string body;
};

constexpr size_t padded_width = 1000;

std::optional<std::string> split_fields(const std::string &line, size_t width, Fields &fields) {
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
        if (is_digit(c))
            fields.label += c;
        else if (c != ' ')
            return std::string("column ") + std::to_string(k + 1) +
                   " is in the label field and holds '" + c + "', not a digit or blank";
    }
    // (Digits in the label field of a continuation line label nothing.)
    if (fields.continuation) fields.label.clear();
    // A short line reads as blanks up to its last column, which counts where
    // a character or Hollerith constant goes on to the next line. The blanks
    // are made up to column 1000 at most (the widest that quelbin-f77-use
    // reads), not to a length such as GNU Fortran's largest, 2147483647, which
    // would hold that many bytes for each line: only a constant continued from
    // further left than that would read otherwise.
    if (width != no_line_limit) body.resize(std::max(body.size(), std::min<size_t>(width, padded_width) - 6), ' ');
    for (char &c : body)
        if (c == '\t') c = ' ';
    fields.body = body;
    return std::nullopt;
}

// The statements of one initial line and its continuation lines: blanks
// dropped, letters upper-cased, constants marked, ';' splitting statements.
// `line_of` holds the flat index of each character's line. In free form a
// statement may begin with its label.
std::optional<Diagnostic> tokenize(const Program &program, const std::string &joined,
                                   const std::vector<size_t> &line_of, const std::string &label,
                                   size_t last, bool free_form, std::vector<Statement> &out) {
    // text and lines grow together: lines[i] is the flat index of the line that character i of the
    // text came from. Each append below must keep them in step.
    Statement current;
    current.label = label;
    // Empty statements, as between two semicolons, are dropped. A statement ended by ';' ends on
    // the line of its last character, while the one that closes the group reaches to the group's
    // last line, even if that added only blanks. The reset also clears the label, so it stays with
    // the first statement.
    auto flush = [&](bool ends_group) {
        if (!current.text.empty()) {
            current.first = current.lines.front();
            current.last = ends_group ? last : current.lines.back();
            current.ends_group = ends_group;
            out.push_back(current);
        }
        current = Statement();
    };
    auto error = [&](size_t line, const std::string &message) {
        return Diagnostic{program.where(line), message, true};
    };
    size_t k = 0, n = joined.size();
    while (k < n) {
        char c = joined[k];
        size_t line = line_of[k];
        if (is_blank(c)) {
            ++k;
            continue;
        }
        // The digits are a label only if a blank, a ';' or the end follows: "10 X=1" has label 10,
        // while "10X" has none.
        if (free_form && current.text.empty() && current.label.empty() && is_digit(c)) {
            size_t j = k;
            while (j < n && is_digit(joined[j])) ++j;
            if (j == n || is_blank(joined[j]) || joined[j] == ';') {
                current.label = joined.substr(k, j - k);
                k = j;
                continue;
            }
        }
        if (c == '\'' || c == '"') {
            size_t j = k + 1;
            for (;;) {
                if (j >= n) return error(line, "a character constant is not closed");
                if (joined[j] == c) {
                    // A doubled quote is a quote within the constant, so 'it''s' is one constant.
                    if (j + 1 < n && joined[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // A single apostrophe stands for the whole constant, whichever quote it used, so that
            // nothing inside it can be taken for a name: PRINT *, "SIN" becomes PRINT*,'.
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
        if (is_digit(c)) {
            // nH followed by n characters is a Hollerith constant where a
            // constant may start: after ( , / = and, outside type statements
            // (REAL*8 H), after *.
            char before = current.text.empty() ? '\0' : current.text.back();
            size_t j = k;
            std::string digits;
            while (j < n && (is_digit(joined[j]) || joined[j] == ' ')) {
                if (joined[j] != ' ') digits += joined[j];
                ++j;
            }
            // The test for '\0' is needed because strchr also finds the terminating zero of its
            // string, and a number at the start of a statement would pass.
            bool starts = before != '\0' && std::strchr("(,/=", before) != nullptr;
            // In DATA A/3*4HABCD/ the 4 follows a '*' and starts a constant; in REAL*8 HX it is a
            // length, and reading 8H would swallow the names after it.
            if (before == '*') {
                static const char *types[] = {"INTEGER", "REAL", "DOUBLE", "COMPLEX",
                                              "LOGICAL", "CHARACTER", "IMPLICIT", "BYTE"};
                starts = true;
                for (const char *t : types)
                    if (current.text.rfind(t, 0) == 0) starts = false;
            }
            if (starts && j < n && (joined[j] == 'H' || joined[j] == 'h') && digits.size() < 5) {
                size_t count = std::stoul(digits);
                if (count == 0) return error(line, "a Hollerith constant of length 0");
                // The constant's last character is at j + count, which must lie below n. For
                // 5HHELLO, j is at the first H and reading resumes at j + 6.
                if (j + count >= n)
                    return error(line, "a Hollerith constant runs past the end of its statement");
                current.text += '\'';
                current.lines.push_back(line);
                k = j + 1 + count;
                continue;
            }
            // A number may run over a continuation, so each digit takes the line it stands on and
            // not that of the first.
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

// Flat line f as the statement reader gets it (its columns read), or false
// for a line it skips whatever the form: an INCLUDE line (its file's lines
// follow it), a line marker or another preprocessor line. A preprocessor
// directive is refused (the text would be read as if every branch were taken)
// unless the text comes from the preprocessor.
bool source_line(const Program &program, const Options &options, size_t f, std::string &line,
                 Diagnostic &failure) {
    // False means either skip or refuse, and the callers tell them apart by failure.error. The
    // failure must therefore come in without an error, as read_statements sees to.
    const LineRef &r = program.flat[f];
    const Instance &in = program.instances[static_cast<size_t>(r.instance)];
    line = read_part(program.texts[in.text].lines[r.line], options);
    if (in.includes[r.line] >= 0) return false;
    if (line.empty() || line[0] != '#') return true;
    int number;
    std::string file;
    if (!options.for_compiler && !line_marker(line, number, file))
        failure = {program.where(f),
                   "a preprocessor directive: give the preprocessor's output (gfortran -E), or "
                   "compile through quelbin-gfortran",
                   true};
    return false;
}

// Gathers an initial line and its continuation lines in joined and tokenizes them only when the
// next initial line or the end of the text shows that the group is complete. Comment lines in
// between do not close it.
bool fixed_statements(const Program &program, const Options &options, std::vector<Statement> &out,
                      Diagnostic &failure) {
    std::string joined, label;
    std::vector<size_t> line_of;
    size_t last = 0;
    bool open = false;
    // Does nothing before the first initial line, when no group is open.
    auto close_group = [&]() -> bool {
        if (!open) return true;
        open = false;
        if (auto e = tokenize(program, joined, line_of, label, last, false, out)) {
            failure = *e;
            return false;
        }
        return true;
    };
    for (size_t f = 0; f < program.flat.size(); ++f) {
        std::string line;
        if (!source_line(program, options, f, line, failure)) {
            if (failure.error) return false;
            continue;
        }
        // A form feed (a page break of old listings) reads as a blank.
        std::replace(line.begin(), line.end(), '\f', ' ');
        if (!line.empty() && (line[0] == 'D' || line[0] == 'd') && options.d_lines_as_code) {
            // Blanking the D keeps the columns in place and has to come before the comment test,
            // which would drop the line.
            line[0] = ' ';
            // expand saw this line with its D and so did not follow it. Reading on would silently
            // lose the file's text.
            if (include_name(line, Form::fixed)) {
                failure = {program.where(f), "an INCLUDE line on a D line, which GNU Fortran "
                                             "does not follow",
                           true};
                return false;
            }
        }
        if (is_comment_line(line)) continue;
        Fields fields;
        if (auto problem = split_fields(line, options.line_length, fields)) {
            failure = {program.where(f), *problem, true};
            return false;
        }
        if (fields.continuation) {
            if (!open) {
                failure = {program.where(f), "a continuation line continues no statement", true};
                return false;
            }
        } else {
            if (!close_group()) return false;
            joined.clear();
            line_of.clear();
            // The label comes from the initial line alone.
            label = fields.label;
            open = true;
        }
        joined += fields.body;
        // One entry for each character of the body, so that joined and line_of stay equally long,
        // as tokenize requires.
        line_of.insert(line_of.end(), fields.body.size(), f);
        last = f;
    }
    return close_group();
}

// Free form: '!' comments, '&' at the end of a line continues the statement
// (and one at the start of the next line resumes it there), ';' separates
// statements, a statement may start with its label.
bool free_statements(const Program &program, const Options &options, std::vector<Statement> &out,
                     Diagnostic &failure) {
    std::string joined;
    std::vector<size_t> line_of;
    size_t last = 0;
    bool continued = false;
    char quote = 0;   // the open character constant a continued line is inside
    for (size_t f = 0; f < program.flat.size(); ++f) {
        std::string line;
        if (!source_line(program, options, f, line, failure)) {
            if (failure.error) return false;
            continue;
        }
        size_t k = line.find_first_not_of(" \t\f");
        // Such lines leave `continued` as it is, so comments may stand between the lines of a
        // statement. Inside an open constant a leading '!' is text.
        if (k == std::string::npos || (line[k] == '!' && quote == 0)) continue;   // a comment line
        if (continued && line[k] == '&') ++k;
        else if (!continued || quote != 0) k = 0;
        std::string piece;
        for (; k < line.size(); ++k) {
            char c = line[k];
            if (quote != 0) {
                if (c == quote) {
                    // Both quotes of a doubled pair are copied, because tokenize looks for the
                    // pair again.
                    if (k + 1 < line.size() && line[k + 1] == quote) {
                        piece += c;
                        ++k;
                    } else {
                        quote = 0;
                    }
                }
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '!') {
                // The comment is cut before the '&' is looked for, so "X = 1 + & ! note" still
                // continues.
                break;
            }
            piece += c == '\t' || c == '\f' ? ' ' : c;
        }
        size_t end = piece.find_last_not_of(' ');
        continued = end != std::string::npos && piece[end] == '&';
        // Drops the '&' and what follows it but keeps the blanks before it, which may belong to a
        // constant. Without '&' the trailing blanks go, and a blank piece becomes empty.
        piece.erase(continued ? end : (end == std::string::npos ? 0 : end + 1));
        // (A statement that does not end here goes on at the next line's text:
        // a blank keeps two names of separate lines apart.)
        if (!continued) piece += ' ';
        joined += piece;
        line_of.insert(line_of.end(), piece.size(), f);
        last = f;
        if (continued) continue;
        // A constant may stay open only across a '&'.
        if (quote != 0) {
            failure = {program.where(f), "a character constant is not closed", true};
            return false;
        }
        if (auto e = tokenize(program, joined, line_of, "", last, true, out)) {
            failure = *e;
            return false;
        }
        joined.clear();
        line_of.clear();
    }
    // Nothing is refused when the continued lines gave no text, as with a lone '&'.
    if (continued && !joined.empty()) {
        failure = {program.where(last), "the file ends in a continued statement", true};
        return false;
    }
    return true;
}

}  // namespace

bool read_text(const std::string &path, FileText &text, std::string &problem) {
    // (A directory opens as a stream that reads nothing, which would be an
    // empty source.)
    if (struct stat st {}; stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        problem = std::strerror(EISDIR);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::strerror(errno);
        return false;
    }
    // Read in blocks, so that a file that is no text (/dev/zero, a binary)
    // is known as such at its first NUL, and one past the bound at the bound.
    std::string data;
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        std::string_view got(block, static_cast<size_t>(in.gcount()));
        if (got.find('\0') != std::string_view::npos) {
            problem = "not a text file";
            return false;
        }
        if (data.size() + got.size() > largest_file) {
            problem = "larger than " + std::to_string(largest_file >> 20) + " MiB, which no source is";
            return false;
        }
        data += got;
    }
    if (in.bad()) {
        problem = std::strerror(errno);
        return false;
    }
    if (data.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.byte_order_mark = true;
        data.erase(0, 3);
    }
    text.path = path;
    if (data.find("\r\n") != std::string::npos) text.newline = "\r\n";
    size_t at = 0;
    while (at < data.size()) {
        size_t end = data.find('\n', at);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text.lines.push_back(line);
        at = end + 1;
    }
    return true;
}

// The whole line must be the INCLUDE: keyword, quoted name and at most a '!' comment. A statement
// such as INCLUDE = 1 gives nullopt. The name may come back empty, which expand refuses.
std::optional<std::string> include_name(const std::string &line, Form form) {
    static const char keyword[] = "include";
    size_t k = 0;
    while (k < line.size() && is_blank(line[k])) ++k;
    for (const char *w = keyword; *w; ++w) {
        if (k >= line.size() || std::tolower(static_cast<unsigned char>(line[k])) != *w)
            return std::nullopt;
        ++k;
        // Blanks mean nothing in fixed form, so "INC LUDE 'a.inc'" counts there but not in free
        // form.
        if (form == Form::fixed)
            while (k < line.size() && is_blank(line[k])) ++k;
    }
    while (k < line.size() && is_blank(line[k])) ++k;
    if (k >= line.size() || (line[k] != '\'' && line[k] != '"')) return std::nullopt;
    char quote = line[k];
    // The first quote of the same kind ends the name; a doubled quote is not read as one here.
    size_t close = line.find(quote, k + 1);
    if (close == std::string::npos) return std::nullopt;
    size_t after = close + 1;
    while (after < line.size() && is_blank(line[after])) ++after;
    if (after < line.size() && line[after] != '!') return std::nullopt;
    return line.substr(k + 1, close - k - 1);
}

// Starts from an empty program. After a failure it holds what was read until then and is not to be
// used.
bool read_program(const std::string &path, const Options &options, Program &program,
                  Diagnostic &failure) {
    program = Program();
    return Loader(options, program, failure).load(path);
}

// Needs a program filled by read_program, whose flat order and include entries it follows. The
// failure is cleared first because the readers test its error flag after every skipped line. When
// false is returned, statements may hold those read before the failure.
bool read_statements(const Program &program, const Options &options,
                     std::vector<Statement> &statements, Diagnostic &failure) {
    statements.clear();
    failure = Diagnostic();
    return options.form == Form::fixed ? fixed_statements(program, options, statements, failure)
                                       : free_statements(program, options, statements, failure);
}

}  // namespace qb77
