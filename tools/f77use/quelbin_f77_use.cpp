// SPDX-License-Identifier: MIT
// quelbin-f77-use: prepares Fortran 77 sources for module quelbin_intrinsics.
// After each PROGRAM, SUBROUTINE, FUNCTION and BLOCK DATA statement (before
// the first statement of a main program without one) it inserts
//       USE QUELBIN_INTRINSICS, ONLY: AMOD, INDEX, SQRT
// naming the intrinsics that the unit references, so that none of the unit's
// other names is shadowed, and, after the unit's IMPLICIT statements,
//       EXTERNAL GAMMA
// for each name the unit calls as a function that GNU Fortran, but not
// Fortran 77, has an intrinsic of, and that the file defines a function of:
// in Fortran 77 that is the program's own function. An INTRINSIC statement's
// lines become comments, and its names that stay the compiler's are declared
// INTRINSIC again before them. The source is read as GNU Fortran reads it
// (reading.cpp), its included files too; every line is written unchanged but
// for those. What stays with the compiler is reported on standard error.
//
//   quelbin-f77-use [OPTIONS] FILE      on standard output
//   quelbin-f77-use [OPTIONS] FILE -o OUTPUT
//   quelbin-f77-use [OPTIONS] --in-place FILE...
//
// Input it cannot read is refused with file:line and the reason; then nothing
// is written. Exit status 0 when prepared, 1 when refused (or a file cannot
// be read or written), 2 for wrong arguments.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "prepare.h"
#include "reading.h"
#include "source.h"
#include "writing.h"

namespace {

const char usage[] =
    "usage: quelbin-f77-use [OPTIONS] FILE            (result on standard output)\n"
    "       quelbin-f77-use [OPTIONS] FILE -o OUTPUT\n"
    "       quelbin-f77-use [OPTIONS] --in-place FILE...\n"
    "OPTIONS:\n"
    "  --by-reference            USE QUELBIN_INTRINSICS_CBR (the _cbr forms)\n"
    "  --compiler-csqrt          CSQRT, and SQRT of a COMPLEX operand, the compiler's:\n"
    "                            SQRT from QUELBIN_REAL_SQRT (default: the library's,\n"
    "                            --library-csqrt)\n"
    "  --fixed-form, --free-form the source form (default: free form for .f90,\n"
    "                            .f95, .f03 and .f08 in any case, else fixed form)\n"
    "  --line-length N|none      the last column read: 72 in fixed form, 132 in\n"
    "                            free form, or as the compiler's -ffixed-line-length-N\n"
    "                            and -ffree-line-length-N (7 to 1000, or none)\n"
    "  --d-lines-as-code         a D in column 1 reads as a blank, as with the\n"
    "                            compiler's -fd-lines-as-code (default: a comment)\n"
    "  -I DIR                    a directory for INCLUDE files, after the file's own\n"
    "  --report                  after the notes, a report of each file: the names\n"
    "                            served by the library, those left to the compiler\n"
    "                            and why, those made the program's own\n"
    "  --keep-gnu-intrinsics[=NAME,...]\n"
    "                            GNU Fortran's intrinsics outside Fortran 77 (all, or\n"
    "                            those named) stay GNU Fortran's, even where the file\n"
    "                            defines a procedure of the name\n"
    "  --external=NAME,...       those named are the program's own (EXTERNAL) where\n"
    "                            called, even where the file does not define them\n"
    "Adds USE QUELBIN_INTRINSICS, ONLY: <the intrinsics each unit references> to\n"
    "Fortran 77 sources, and EXTERNAL for the functions the file defines of GNU\n"
    "Fortran's intrinsic names outside Fortran 77; an INTRINSIC statement gives up\n"
    "the names the library serves. What stays with the compiler is reported on\n"
    "standard error. An included file that changes is written beside the output\n"
    "as a copy.\n"
    "Exit status: 0 prepared, 1 input refused or not readable or writable (nothing\n"
    "written), 2 wrong arguments.\n";

int wrong(const std::string &message) {
    std::cerr << "quelbin-f77-use: " << message << "\n" << usage;
    return 2;
}

bool ends_with_any_case(const std::string &name, const char *suffix) {
    std::string s(suffix);
    if (name.size() < s.size()) return false;
    for (size_t k = 0; k < s.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - s.size() + k])) != s[k]) return false;
    return true;
}

std::string base_name(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string dir_name(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}


// A copy of an included file goes beside the prepared file, in whose
// directory the compiler looks first: <prepared file>.<n>.<included file>.
std::string copy_path(const std::string &target, const std::string &name) { return dir_name(target) + name; }

// Prepares every file first (a refusal leaves every file as it was), then
// writes the copies of included files and the prepared files.
int prepare_files(const std::vector<std::string> &files, const std::string &output, bool in_place,
                  const qb77::Options &options, bool form_given, size_t length, bool report) {
    struct Job {
        std::string target;
        qb77::Prepared prepared;
    };
    std::vector<Job> jobs;
    bool refused = false;
    for (const std::string &file : files) {
        qb77::Options o = options;
        if (!form_given)
            o.form = ends_with_any_case(file, ".f90") || ends_with_any_case(file, ".f95") ||
                             ends_with_any_case(file, ".f03") || ends_with_any_case(file, ".f08")
                         ? qb77::Form::free
                         : qb77::Form::fixed;
        o.line_length = length != 0 ? length : o.form == qb77::Form::free ? 132 : 72;
        std::string target = in_place ? file : output;
        auto name_copy = [&](const qb77::Instance &in, int n) {
            return base_name(target) + "." + std::to_string(n) + "." + base_name(in.display);
        };
        qb77::Prepared p = qb77::prepare(file, o, name_copy);
        if (p.diagnostics.size() == 1 && p.diagnostics[0].where.line == 0) {
            qb77::print_line("quelbin-f77-use: " + p.diagnostics[0].message);
            return 1;
        }
        // The output is never a file that the source includes: writing it
        // would lose that file.
        struct stat out {};
        if (!in_place && !target.empty() && stat(target.c_str(), &out) == 0)
            for (size_t i = 1; !p.refused && i < p.program.instances.size(); ++i) {
                const qb77::Instance &in = p.program.instances[i];
                struct stat st {};
                if (stat(p.program.texts[in.text].path.c_str(), &st) != 0 || st.st_dev != out.st_dev ||
                    st.st_ino != out.st_ino)
                    continue;
                p.diagnostics.push_back({p.program.instances[static_cast<size_t>(in.parent)].where[in.parent_line],
                                         "the output " + target + " is the file this line includes", true});
                p.refused = true;
            }
        for (size_t i = 1; !p.refused && i < p.rendered.texts.size(); ++i) {
            if (p.rendered.first_of_text[i] != static_cast<int>(i)) continue;
            const qb77::Instance &in = p.program.instances[i];
            const qb77::Location &include_line =
                p.program.instances[static_cast<size_t>(in.parent)].where[in.parent_line];
            if (target.empty()) {
                p.diagnostics.push_back({include_line, "lines go into the included file " + in.display +
                                                           ": its prepared copy needs a place; give -o "
                                                           "OUTPUT or --in-place",
                                         true});
                p.refused = true;
                continue;
            }
            // Never over a file that is not such a copy.
            qb77::FileText existing;
            std::string problem, path = copy_path(target, p.rendered.names[i]);
            if (access(path.c_str(), F_OK) == 0 &&
                (!qb77::read_text(path, existing, problem) || existing.lines.empty() ||
                 !qb77::is_copy_heading(existing.lines[0]))) {
                p.diagnostics.push_back({include_line, "the prepared copy of " + in.display + " would be " +
                                                           path + ", a file this command did not write",
                                         true});
                p.refused = true;
            }
        }
        for (const qb77::Diagnostic &d : p.diagnostics) qb77::print_line(qb77::format(d));
        if (report && !p.refused)
            for (const std::string &line : qb77::report_lines(file, p.report)) qb77::print_line(line);
        refused = refused || p.refused;
        jobs.push_back({target, std::move(p)});
    }
    if (refused) {
        std::cerr << "quelbin-f77-use: nothing written\n";
        return 1;
    }
    if (!in_place && output.empty()) {
        std::cout << jobs[0].prepared.rendered.texts[0];
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    // A target that cannot take the output is known before any copy is
    // written beside it.
    for (const Job &job : jobs) {
        struct stat st {};
        std::error_code ec;
        std::string problem;
        if (stat(job.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) problem = std::strerror(EISDIR);
        else if (std::filesystem::is_symlink(std::filesystem::symlink_status(job.target, ec)) &&
                 stat(job.target.c_str(), &st) != 0)
            problem = "a symbolic link to no file";
        if (!problem.empty()) {
            qb77::print_line("quelbin-f77-use: " + job.target + ": " + problem + "; nothing written");
            return 1;
        }
    }
    // The copies before the file that includes them.
    for (const Job &job : jobs) {
        const qb77::Rendered &r = job.prepared.rendered;
        for (size_t i = r.texts.size(); i-- > 0;) {
            if (r.first_of_text[i] != static_cast<int>(i)) continue;
            std::string path = i == 0 ? job.target : copy_path(job.target, r.names[i]);
            std::string problem;
            if (!qb77::write_file(path, r.texts[i], problem)) {
                qb77::print_line("quelbin-f77-use: " + path + ": " + problem);
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> files;
    std::string output;
    bool in_place = false, form_given = false, length_given = false, report = false;
    qb77::Options options;
    size_t length = 0;
    bool options_end = false;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (arg == "--report") {
            report = true;
        } else if (arg == "--compiler-csqrt" || arg == "--library-csqrt") {
            options.library_csqrt = arg == "--library-csqrt";
        } else if (arg == "--by-reference") {
            options.module = "QUELBIN_INTRINSICS_CBR";
        } else if (arg == "--in-place") {
            in_place = true;
        } else if (arg == "--fixed-form" || arg == "--free-form") {
            options.form = arg == "--free-form" ? qb77::Form::free : qb77::Form::fixed;
            form_given = true;
        } else if (arg == "--d-lines-as-code" || arg == "--d-lines-as-comments") {
            options.d_lines_as_code = arg == "--d-lines-as-code";
        } else if (arg == "--line-length") {
            if (++k == argc) return wrong("--line-length needs a number of columns, 7 to 1000, or none");
            std::string n = argv[k];
            char *end = nullptr;
            long columns = std::strtol(n.c_str(), &end, 10);
            if (n == "none") {
                length = qb77::no_line_limit;
            } else if (n.empty() || *end != '\0' || columns < 7 || columns > 1000) {
                return wrong("--line-length needs a number of columns, 7 to 1000, or none");
            } else {
                length = static_cast<size_t>(columns);
            }
            length_given = true;
        } else if (arg.rfind("-I", 0) == 0) {
            std::string dir = arg.size() > 2 ? arg.substr(2) : (++k < argc ? argv[k] : "");
            if (dir.empty()) return wrong("-I needs a directory");
            options.include_dirs.push_back(dir);
        } else if (arg == "--keep-gnu-intrinsics") {
            options.keep_all_gnu = true;
        } else if (arg.rfind("--keep-gnu-intrinsics=", 0) == 0 || arg.rfind("--external=", 0) == 0) {
            bool keep = arg[2] == 'k';
            std::string problem;
            if (!qb77::gnu_name_list(keep ? "--keep-gnu-intrinsics" : "--external", arg.substr(arg.find('=') + 1),
                                     keep ? options.keep_gnu : options.external,
                                     keep ? options.external : options.keep_gnu,
                                     keep ? "--external" : "--keep-gnu-intrinsics", problem))
                return wrong(problem);
        } else if (arg == "-o") {
            if (++k == argc) return wrong("-o needs a file name");
            output = argv[k];
        } else {
            return wrong("unknown option " + arg);
        }
    }
    if (files.empty()) return wrong("no file given");
    if (!in_place && files.size() > 1) return wrong("several files are prepared only with --in-place");
    if (in_place && !output.empty()) return wrong("--in-place and -o exclude each other");

    return prepare_files(files, output, in_place, options, form_given, length_given ? length : 0, report);
}
