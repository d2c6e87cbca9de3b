// SPDX-License-Identifier: MIT
// What the parts of quelbin-f77-use and quelbin-gfortran share: the options
// of a preparation, the program text as the compiler reads it (the file and
// every file it includes), its statements, and the diagnostics.
//
// The parts, in the order a source goes through them:
//   reading.cpp    the files, INCLUDE lines, line markers, fixed and free form,
//                  continuation: the statements of the program text
//   analysis.cpp   program units, declarations and references: what each unit
//                  is given (USE and EXTERNAL lines), and the notes
//   writing.cpp    the prepared text of the file and of each included file
//                  that changes, and writing files safely
//   prepare.cpp    the three in a row, for one file
//   wrapper.cpp    quelbin-gfortran: GNU Fortran's command line, each Fortran
//                  source prepared into a private directory
#ifndef QUELBIN_F77USE_SOURCE_H
#define QUELBIN_F77USE_SOURCE_H

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace qb77 {

enum class Form { fixed, free };

// No limit on the columns read (-ffixed-line-length-none).
constexpr size_t no_line_limit = static_cast<size_t>(-1);

struct Options {
    Form form = Form::fixed;
    size_t line_length = 72;       // the last column read
    bool d_lines_as_code = false;  // -fd-lines-as-code
    // Searched for an included file after the directory of the file compiled
    // (source_dir, where that is not the directory of the file read).
    std::vector<std::string> include_dirs;
    bool has_source_dir = false;
    std::string source_dir;
    std::string module = "QUELBIN_INTRINSICS";
    // CSQRT, and SQRT of a COMPLEX operand, the library's (quelbin-f77-use's
    // default), or the compiler's: SQRT then comes from QUELBIN_REAL_SQRT (or
    // its _CBR form), which has only the REAL and DOUBLE PRECISION ones.
    bool library_csqrt = true;
    std::string real_sqrt_module() const {
        return module == "QUELBIN_INTRINSICS_CBR" ? "QUELBIN_REAL_SQRT_CBR" : "QUELBIN_REAL_SQRT";
    }
    // GNU Fortran's intrinsics outside Fortran 77 kept as GNU Fortran's: all of
    // them, or those named (upper case); and those named as the program's own
    // wherever they are called, defined in the file or not.
    bool keep_all_gnu = false;
    std::set<std::string> keep_gnu;
    std::set<std::string> external;
    // How the command's own options begin, for the notes that name one:
    // "--" (quelbin-f77-use) or "--quelbin-" (quelbin-gfortran).
    std::string option_prefix = "--";
    // For the compiler, not for people: every included file gets a copy (with
    // no heading), and with line_markers the prepared texts carry
    // '# line "file"' lines, so that the compiler names the original files and
    // lines.
    bool for_compiler = false;
    bool line_markers = false;
};

struct Location {
    std::string file;
    int line = 0;   // 1-based
};

struct Diagnostic {
    Location where;
    std::string message;
    bool error = false;
};

// A file as read: its lines without their ends.
struct FileText {
    std::string path;
    std::vector<std::string> lines;
    std::string newline = "\n";
    bool byte_order_mark = false;   // it began with UTF-8's, which the compiler skips
};

// The largest file read: far beyond any source, and a bound on what a device
// or a runaway file makes this command hold.
constexpr size_t largest_file = size_t{256} << 20;

// One appearance of a file in the program text: the file prepared (instance
// 0), or the file that one INCLUDE line names, once for each such line.
struct Instance {
    size_t text = 0;              // in Program::texts
    int parent = -1;              // the instance that holds the INCLUDE line
    size_t parent_line = 0;       // its 0-based line there
    std::string display;          // the path diagnostics name it by
    std::vector<int> includes;    // per line: the instance it includes, or -1
    std::vector<Location> where;  // per line: the place the compiler reports
};

// A line of the program text, in the order the compiler reads it.
struct LineRef {
    int instance;
    size_t line;   // 0-based
};

struct Program {
    std::vector<FileText> texts;
    std::vector<Instance> instances;
    std::vector<LineRef> flat;   // every line, included ones in place of their INCLUDE line
    Location where(size_t flat_index) const {
        const LineRef &r = flat[flat_index];
        return instances[static_cast<size_t>(r.instance)].where[r.line];
    }
};

// One statement: its text as the compiler reads it (upper case, no blanks
// outside constants, each character or Hollerith constant one '\'' mark) and
// for each character the flat index of its line.
struct Statement {
    std::string text;
    std::vector<size_t> lines;
    std::string label;
    size_t first = 0;         // flat index of its first line
    size_t last = 0;          // and of its last
    bool ends_group = true;   // no other statement follows on its last line
};

}  // namespace qb77

#endif
