// SPDX-License-Identifier: MIT
// Writing: prepared texts, and files written whole or not at all.

#include "writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace qb77 {

namespace {

// "<head> A, B, C" in lines within column 72, continued in column 6 (in free
// form the line before a continuation also ends with '&').
std::vector<std::string> listed(const std::string &head, const std::vector<std::string> &names, Form form) {
    std::vector<std::string> out;
    std::string line = "      " + head;
    for (size_t k = 0; k < names.size(); ++k) {
        std::string item = " " + names[k] + (k + 1 < names.size() ? "," : "");
        // Free form stops at column 70 because the " &" added to a broken line takes two more,
        // which makes 72. The item is measured with its comma, so a comma is never parted from its
        // name. A name is never split, however long.
        if (line.size() + item.size() > (form == Form::free ? 70 : 72)) {
            out.push_back(form == Form::free ? line + " &" : line);
            // Five blanks put the '&' in column 6, the fixed-form continuation mark; free form
            // also accepts a leading '&'.
            line = "     &";
        }
        line += item;
    }
    out.push_back(line);
    return out;
}

// A line made a comment, its text kept: in fixed form a C in column 1 (over
// a blank, a label digit or the tab of tab form, none of which an INTRINSIC
// statement needs), in free form a '!' over its first blank, or before it.
std::string commented(const std::string &line, Form form) {
    if (form == Form::fixed) return line.empty() ? "C" : "C" + line.substr(1);
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) return "!" + line.substr(1);
    return "!" + line;
}

// A line marker for the compiler: the next line is `where`.
std::string marker(const Location &where) {
    std::string file;
    for (char c : where.file) {
        if (c == '\\' || c == '"') file += '\\';
        file += c;
    }
    return "# " + std::to_string(where.line) + " \"" + file + "\"";
}

}  // namespace

std::optional<Diagnostic> render(const Program &program, const Analysis &analysis,
                                 const Options &options,
                                 const std::function<std::string(const Instance &, int)> &name_copy,
                                 Rendered &rendered) {
    const size_t count = program.instances.size();
    std::vector<std::map<size_t, std::vector<std::string>>> insertions(count);
    std::vector<std::set<size_t>> comments(count);   // per instance: the lines made comments
    for (const UnitLines &u : analysis.units) {
        auto &use_at = insertions[static_cast<size_t>(u.use_at.instance)][u.use_at.line];
        if (!u.use_names.empty())
            for (const std::string &l : listed("USE " + options.module + ", ONLY:", u.use_names, options.form))
                use_at.push_back(l);
        if (u.real_sqrt) use_at.push_back("      USE " + options.real_sqrt_module() + ", ONLY: SQRT");
        if (!u.external_names.empty()) {
            auto &at = insertions[static_cast<size_t>(u.external_at.instance)][u.external_at.line];
            for (const std::string &l : listed("EXTERNAL", u.external_names, options.form)) at.push_back(l);
        }
        // (The INTRINSIC statement of the names kept goes before the old
        // one's lines, which keep their numbers.)
        for (const LineEdit &e : u.intrinsic_edits) {
            const size_t i = static_cast<size_t>(e.instance);
            for (size_t line = e.first; line <= e.last; ++line) comments[i].insert(line);
            if (e.kept.empty()) continue;
            auto &at = insertions[i][e.first];
            for (const std::string &l : listed("INTRINSIC", e.kept, options.form)) at.push_back(l);
        }
    }
    rendered = Rendered();
    rendered.texts.assign(count, "");
    rendered.copied.assign(count, false);
    rendered.names.assign(count, "");
    rendered.first_of_text.assign(count, -1);
    // Included instances come after the one that includes them: the last
    // first, so that a copy's name is known when its INCLUDE line is written.
    for (size_t i = count; i-- > 1;) {
        if (!insertions[i].empty() || !comments[i].empty() || options.for_compiler) rendered.copied[i] = true;
        if (rendered.copied[i]) rendered.copied[static_cast<size_t>(program.instances[i].parent)] = true;
    }
    rendered.copied[0] = true;
    std::map<std::string, int> copies;   // prepared text: the instance first given it
    int named = 0;
    for (size_t i = count; i-- > 0;) {
        if (!rendered.copied[i]) continue;
        const Instance &in = program.instances[i];
        const FileText &text = program.texts[in.text];
        const std::string &nl = text.newline;
        std::string out;
        // (Preprocessed text begins with its own markers, which the compiler
        // then expects first.)
        if (options.line_markers && !text.lines.empty() && text.lines[0].rfind('#', 0) != 0)
            out += marker(in.where[0]) + nl;
        auto insert = [&](size_t line) {
            auto at = insertions[i].find(line);
            if (at == insertions[i].end()) return;
            for (const std::string &l : at->second) out += l + nl;
            if (options.line_markers && line < text.lines.size()) out += marker(in.where[line]) + nl;
        };
        for (size_t line = 0; line < text.lines.size(); ++line) {
            insert(line);
            int child = in.includes[line];
            if (child < 0 || !rendered.copied[static_cast<size_t>(child)]) {
                out += (comments[i].count(line) ? commented(text.lines[line], options.form) : text.lines[line]) + nl;
                continue;
            }
            const std::string &original = text.lines[line];
            std::string rewritten = original.substr(0, original.find_first_not_of(" \t")) +
                                    "INCLUDE '" + rendered.names[static_cast<size_t>(child)] + "'";
            // (GNU Fortran reads an INCLUDE line from column 1 in fixed form
            // too: a copy's longer name may need the columns of the indent.)
            bool fixed_limit = options.form == Form::fixed && options.line_length != no_line_limit;
            if (fixed_limit && rewritten.size() > options.line_length)
                rewritten = rewritten.substr(rewritten.find("INCLUDE '"));
            if (fixed_limit && rewritten.size() > options.line_length)
                return Diagnostic{in.where[line],
                                  "the INCLUDE line naming the prepared copy '" +
                                      rendered.names[static_cast<size_t>(child)] + "' would pass column " +
                                      std::to_string(options.line_length),
                                  true};
            out += rewritten + nl;
        }
        insert(text.lines.size());
        if (i > 0) {
            out = in.display + '\0' + out;   // (a copy names its file)
            if (auto same = copies.find(out); same != copies.end()) {
                rendered.first_of_text[i] = same->second;
                rendered.names[i] = rendered.names[static_cast<size_t>(same->second)];
                continue;
            }
            copies.emplace(out, static_cast<int>(i));
            out.erase(0, in.display.size() + 1);
            rendered.names[i] = name_copy(in, ++named);
            if (!options.for_compiler) out = copy_heading(in.display, options.form) + nl + out;
        }
        // A byte-order mark stays first; the compiler skips it, and its copy
        // need not keep it.
        if (text.byte_order_mark && !options.for_compiler) out.insert(0, "\xEF\xBB\xBF");
        rendered.first_of_text[i] = static_cast<int>(i);
        rendered.texts[i] = std::move(out);
    }
    return std::nullopt;
}

namespace {
const char heading_text[] = "Prepared by quelbin-f77-use from ";
}

std::string copy_heading(const std::string &original, Form form) {
    return std::string(form == Form::fixed ? "C     " : "! ") + heading_text + original;
}

bool is_copy_heading(const std::string &line) {
    return line.rfind(std::string("C     ") + heading_text, 0) == 0 ||
           line.rfind(std::string("! ") + heading_text, 0) == 0;
}

bool write_all(int fd, const std::string &text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool write_new(const std::string &path, const std::string &text, std::string &problem) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && write_all(fd, text);
    if (!ok) problem = path + ": " + std::strerror(errno);
    if (fd >= 0 && close(fd) != 0 && ok) {
        ok = false;
        problem = path + ": " + std::strerror(errno);
    }
    return ok;
}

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
    // What is not a regular file (a device such as /dev/null or
    // /dev/stdout, a pipe) is written to as it is: a rename would put a file
    // in its place.
    if (struct stat st {}; stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            problem = std::strerror(EISDIR);
            return false;
        }
        int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        bool ok = fd >= 0;
        ok = ok && write_all(fd, text);
        if (!ok) problem = std::strerror(errno);
        if (fd >= 0 && close(fd) != 0 && ok) {
            ok = false;
            problem = std::strerror(errno);
        }
        return ok;
    }
    // A new file of a name no other program can have chosen, in the target's
    // directory (so that the rename replaces the target in one step).
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    bool ok = true;
    ok = ok && write_all(fd, text);
    if (ok) {
        // The target's permissions, or those a new file gets.
        struct stat st {};
        mode_t mode;
        if (stat(path.c_str(), &st) == 0) {
            mode = st.st_mode & 07777;
        } else {
            mode_t mask = umask(0);
            umask(mask);
            mode = 0666 & ~mask;
        }
        ok = fchmod(fd, mode) == 0;
    }
    if (!ok) problem = std::strerror(errno);
    if (close(fd) != 0 && ok) {
        ok = false;
        problem = std::strerror(errno);
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        problem = std::strerror(errno);
    }
    if (!ok) unlink(temporary.c_str());
    return ok;
}

}  // namespace qb77
