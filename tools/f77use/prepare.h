// SPDX-License-Identifier: MIT
// Preparing one file: reading, analysis and writing in a row.
#ifndef QUELBIN_F77USE_PREPARE_H
#define QUELBIN_F77USE_PREPARE_H

#include <functional>
#include <string>
#include <vector>

#include "analysis.h"
#include "source.h"
#include "writing.h"

namespace qb77 {

struct Prepared {
    Program program;
    Rendered rendered;
    std::vector<Diagnostic> diagnostics;   // notes, or the refusal
    bool refused = false;
    Report report;
};

// Prepares `path` and what it includes; `name_copy` names the copies of
// included files that change (see render).
Prepared prepare(const std::string &path, const Options &options,
                 const std::function<std::string(const Instance &, int)> &name_copy);

// Writes a line on standard error in one piece, so that the lines of
// commands run at once (make -j) do not mix within a line.
void print_line(const std::string &line);

// A line "file:line: note: message" (or error), as compilers write them;
// a failure to read a file at all is its message alone.
std::string format(const Diagnostic &d);

// The report of what a file's units got, for --report, a few lines
// "FILE: report: served: ABS, AMOD" (always), then where there are any
// "FILE: report: compiler's: ** (operator), SQRT (argument, type statement)",
// "FILE: report: program's own: GAMMA", "FILE: report: left as it is: MODULE M".
std::vector<std::string> report_lines(const std::string &file, const Report &report);

}  // namespace qb77

#endif
