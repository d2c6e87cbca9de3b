// SPDX-License-Identifier: MIT
// Preparing one file: reading, analysis and writing in a row.

#include "prepare.h"

#include <iostream>

#include "analysis.h"
#include "reading.h"

namespace qb77 {

// Fills one Prepared step by step; the first step that fails sets refused and returns what was
// gathered so far, with the reason among the diagnostics, so callers test refused before using
// rendered. The other functions turn such a result into text: report_lines and format only build
// strings, and print_line writes one out.
Prepared prepare(const std::string &path, const Options &options,
                 const std::function<std::string(const Instance &, int)> &name_copy) {
    Prepared p;
    Diagnostic failure;
    std::vector<Statement> statements;
    // The order matters: statements are read from the program that the first call fills, and a
    // failure there skips the second.
    if (!read_program(path, options, p.program, failure) ||
        !read_statements(p.program, options, statements, failure)) {
        p.diagnostics.push_back(failure);
        p.refused = true;
        return p;
    }
    Analysis analysis = analyse(p.program, statements, options);
    // Copied before the refusal test, so that a refused file still shows its notes.
    p.diagnostics = analysis.diagnostics;
    p.report = analysis.report;
    if (analysis.refused) {
        p.refused = true;
        return p;
    }
    // A problem here joins the notes already collected.
    if (auto problem = render(p.program, analysis, options, name_copy, p.rendered)) {
        p.diagnostics.push_back(*problem);
        p.refused = true;
    }
    return p;
}

std::vector<std::string> report_lines(const std::string &file, const Report &report) {
    // An empty collection gives an empty string; items A and B give "A, B".
    auto joined = [](const auto &items, auto item) {
        std::string out;
        for (const auto &i : items) out += (out.empty() ? "" : ", ") + item(i);
        return out;
    };
    auto plain = [](const std::string &s) { return s; };
    std::vector<std::string> lines;
    const std::string head = file + ": report: ";
    lines.push_back(head + "served: " + (report.served.empty() ? "none" : joined(report.served, plain)));
    if (!report.left.empty())
        lines.push_back(head + "compiler's: " + joined(report.left, [&](const auto &entry) {
                            return entry.first + " (" + joined(entry.second, plain) + ")";
                        }));
    if (!report.own.empty()) lines.push_back(head + "program's own: " + joined(report.own, plain));
    if (!report.units_left.empty())
        lines.push_back(head + "left as it is: " + joined(report.units_left, plain));
    return lines;
}

void print_line(const std::string &line) { std::cerr << line + "\n" << std::flush; }

std::string format(const Diagnostic &d) {
    if (d.where.line == 0) return d.message;   // about a file as a whole, which it names
    return d.where.file + ":" + std::to_string(d.where.line) + (d.error ? ": error: " : ": note: ") +
           d.message;
}

}  // namespace qb77
