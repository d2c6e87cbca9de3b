// SPDX-License-Identifier: MIT
// Writing: the prepared text of a file and of each included file that has to
// change, and writing files so that a reader sees the old file or the new one.
#ifndef QUELBIN_F77USE_WRITING_H
#define QUELBIN_F77USE_WRITING_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "source.h"

namespace qb77 {

struct Rendered {
    // Per instance: its prepared text, where it gets a copy of its own (the
    // file prepared, instance 0, always does), and the name its INCLUDE line
    // then gives. Instances of the same prepared text share one copy.
    std::vector<std::string> texts;
    std::vector<bool> copied;
    std::vector<std::string> names;
    std::vector<int> first_of_text;   // the instance whose copy an instance's is
};

// The prepared texts. An included file gets a copy when lines go into it, or
// into a file it includes, or always for the compiler (Options::for_compiler);
// `name_copy(instance, n)` names the n-th copy (1, 2, ...), a name that the
// INCLUDE line of the file including it then gives. Fails when a rewritten
// INCLUDE line would not fit in the columns read.
std::optional<Diagnostic> render(const Program &program, const Analysis &analysis,
                                 const Options &options,
                                 const std::function<std::string(const Instance &, int)> &name_copy,
                                 Rendered &rendered);

// The first line of a copy that quelbin-f77-use writes, so that it knows the
// file for its own when it writes it again.
std::string copy_heading(const std::string &original, Form form);
bool is_copy_heading(const std::string &line);

// Writes all of `text` to an open file; false, with errno, where it cannot.
bool write_all(int fd, const std::string &text);

// Writes a new file: never one that exists, nor through a link. False, with
// the reason (naming the file), where it cannot.
bool write_new(const std::string &path, const std::string &text, std::string &problem);

// Writes beside the target, then renames: the target is complete or untouched.
// A symbolic link keeps pointing at its file, which is the one rewritten.
bool write_file(const std::string &name, const std::string &text, std::string &problem);

}  // namespace qb77

#endif
