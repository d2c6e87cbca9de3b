// SPDX-License-Identifier: MIT
// Analysis: the program units of a program text, what each declares and
// references, and so the lines each is given:
//   USE QUELBIN_INTRINSICS, ONLY: <the Fortran 77 intrinsics it references>
// after its first statement (and USE QUELBIN_REAL_SQRT, ONLY: SQRT where
// CSQRT stays the compiler's), and
//   EXTERNAL <the names of GNU Fortran's own intrinsics it calls as functions
//             and the file defines procedures of>
// after its IMPLICIT statements, so that the program's functions of those
// names are called, as in Fortran 77; and its INTRINSIC statements without
// the names the library now serves.
#ifndef QUELBIN_F77USE_ANALYSIS_H
#define QUELBIN_F77USE_ANALYSIS_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "source.h"

namespace qb77 {

// A place for lines: before line `line` (0-based) of an instance, or at its
// end when `line` is its number of lines.
struct Position {
    int instance = 0;
    size_t line = 0;
};

// An INTRINSIC statement rewritten: lines first to last of an instance
// become comments, and the names kept are declared INTRINSIC again before them.
struct LineEdit {
    int instance = 0;
    size_t first = 0, last = 0;
    std::vector<std::string> kept;
};

// The lines one program unit is given.
struct UnitLines {
    Position use_at;
    std::vector<std::string> use_names;
    bool real_sqrt = false;   // SQRT from Options::real_sqrt_module(), after the USE line
    Position external_at;
    std::vector<std::string> external_names;
    std::vector<LineEdit> intrinsic_edits;
};

// What a file's units got, for --report: the intrinsics the library serves,
// those left to the compiler with why (a few words each), the names made the
// program's own, and the units left as they are.
struct Report {
    std::set<std::string> served, own;
    std::map<std::string, std::set<std::string>> left;
    std::vector<std::string> units_left;
};

struct Analysis {
    std::vector<UnitLines> units;           // the units that get lines
    Report report;
    std::vector<Diagnostic> diagnostics;    // notes in the order of the text; an error last
    bool refused = false;
};

Analysis analyse(const Program &program, const std::vector<Statement> &statements,
                 const Options &options);

// Whether GNU Fortran has an intrinsic of this name (upper case) that
// Fortran 77 does not have.
bool is_gnu_intrinsic(const std::string &name);

// Adds the names of a list "erf,Besj0" (any case) to `names`, upper case; an
// option's value. False, with the reason, for a name that is not one of GNU
// Fortran's intrinsics outside Fortran 77, or one also in `other` (the
// opposite option's names).
bool gnu_name_list(const std::string &option, const std::string &list, std::set<std::string> &names,
                   const std::set<std::string> &other, const std::string &other_option,
                   std::string &problem);

}  // namespace qb77

#endif
