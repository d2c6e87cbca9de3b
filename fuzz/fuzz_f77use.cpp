// SPDX-License-Identifier: MIT
// The Fortran reader, analyser and writer of quelbin-f77-use and
// quelbin-gfortran on any text: no crash, no exception, no sanitizer report,
// and for every input they do not refuse a prepared text.
//
// Input: byte 0 sets the options (bit 0 free form, bit 1 D lines as code,
// bit 2 for the compiler, with line markers, bit 3 the compiler's CSQRT,
// bit 4 the by-reference module, bits 5 and 6 the last column: 72, 132, 7 or
// none); the rest is the source. The reader reads files, so the source is
// written to main.f in a private directory, and to inc.f beside it, which an
// INCLUDE line of the source can name (and so include itself, a cycle).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "prepare.h"
#include "source.h"

namespace {

// The private directory, made once; removed at the end, with the two files
// it then holds.
char dir[] = "/tmp/fuzz_f77use.XXXXXX";

void remove_directory() {
    for (const char *name : {"/main.f", "/inc.f"}) unlink((std::string(dir) + name).c_str());
    rmdir(dir);
}

const std::string &directory() {
    static const std::string made = [] {
        if (mkdtemp(dir) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit(remove_directory);
        return std::string(dir);
    }();
    return made;
}

void write(const std::string &path, const std::uint8_t *data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const std::string main = directory() + "/main.f", inc = directory() + "/inc.f";
    write(main, data + 1, size - 1);
    write(inc, data + 1, size - 1);

    qb77::Options o;
    o.form = flags & 1 ? qb77::Form::free : qb77::Form::fixed;
    o.d_lines_as_code = (flags & 2) != 0;
    o.for_compiler = o.line_markers = (flags & 4) != 0;
    o.library_csqrt = (flags & 8) == 0;
    if (flags & 16) o.module = "QUELBIN_INTRINSICS_CBR";
    const std::size_t columns[] = {72, 132, 7, qb77::no_line_limit};
    o.line_length = columns[(flags >> 5) & 3];
    o.include_dirs = {directory()};

    auto name_copy = [](const qb77::Instance &, int n) { return "copy" + std::to_string(n) + ".f"; };
    qb77::Prepared p = qb77::prepare(main, o, name_copy);
    for (const qb77::Diagnostic &d : p.diagnostics) (void)qb77::format(d);
    if (!p.refused) {
        // The file prepared always has its text.
        if (p.rendered.texts.empty()) std::abort();
        (void)qb77::report_lines(main, p.report);
    }
    return 0;
}
