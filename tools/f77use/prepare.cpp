// SPDX-License-Identifier: MIT
// Preparing one file: reading, analysis and writing in a row.

#include "prepare.h"

#include "analysis.h"
#include "reading.h"

namespace qb77 {

Prepared prepare(const std::string &path, const Options &options,
                 const std::function<std::string(const Instance &, int)> &name_copy) {
    Prepared p;
    Diagnostic failure;
    std::vector<Statement> statements;
    if (!read_program(path, options, p.program, failure) ||
        !read_statements(p.program, options, statements, failure)) {
        p.diagnostics.push_back(failure);
        p.refused = true;
        return p;
    }
    Analysis analysis = analyse(p.program, statements, options);
    p.diagnostics = analysis.diagnostics;
    if (analysis.refused) {
        p.refused = true;
        return p;
    }
    if (auto problem = render(p.program, analysis, options, name_copy, p.rendered)) {
        p.diagnostics.push_back(*problem);
        p.refused = true;
    }
    return p;
}

std::string format(const Diagnostic &d) {
    if (d.where.line == 0) return d.message;   // about a file as a whole, which it names
    return d.where.file + ":" + std::to_string(d.where.line) + (d.error ? ": error: " : ": note: ") +
           d.message;
}

}  // namespace qb77
