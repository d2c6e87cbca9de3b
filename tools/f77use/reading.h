// SPDX-License-Identifier: MIT
// Reading: a source file and the files its INCLUDE lines name, as GNU Fortran
// reads them, and the statements of that text in fixed or free form.
#ifndef QUELBIN_F77USE_READING_H
#define QUELBIN_F77USE_READING_H

#include <optional>
#include <string>
#include <vector>

#include "source.h"

namespace qb77 {

// A line marker, '# 12 "file"' (as the preprocessor writes them) or
// '#line 12 "file"': the line number and file of the next line.
bool line_marker(const std::string &line, int &number, std::string &file);

// Reads a text file whole. False, with the reason, when it cannot.
bool read_text(const std::string &path, FileText &text, std::string &problem);

// The file name of an INCLUDE line as GNU Fortran recognises one (the keyword
// in any case, blanks inside it in fixed form, the name between quotes,
// nothing after it but blanks or a comment), or nothing.
std::optional<std::string> include_name(const std::string &line, Form form);

// Reads `path` and, in place of each INCLUDE line, the file it names, looked
// up as GNU Fortran looks it up: as given if absolute, else in the directory
// of the file compiled, then in each of options.include_dirs. False with the
// first failure (an unreadable file, a missing or unreadable include, an
// include cycle), named by file and line.
bool read_program(const std::string &path, const Options &options, Program &program,
                  Diagnostic &failure);

// The statements of the program text. False with the first refusal.
bool read_statements(const Program &program, const Options &options,
                     std::vector<Statement> &statements, Diagnostic &failure);

}  // namespace qb77

#endif
