// SPDX-License-Identifier: MIT
// symbol_table.h: the rows of a symbol table as readelf prints them, for the
// tests that read what the built library and its objects define and refer to.
#ifndef QUELBIN_TESTS_SYMBOL_TABLE_H
#define QUELBIN_TESTS_SYMBOL_TABLE_H

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace qbtest {

// (Empty under WASI, which starts no other program: the tests skip there.)
inline std::string command_output(const std::string &command)
{
    std::string text;
#ifdef __wasi__
    static_cast<void>(command);
    return text;
#else
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, n);
    pclose(pipe);
    return text;
#endif
}

struct Symbol {
    std::string type, bind, section, name; // name without its @version
    std::string version;                   // "@@NODE" (default), "@NODE", or ""
};

// readelf -W TABLE FILE (TABLE: --syms or --dyn-syms), row by row:
//   Num: Value Size Type Bind Vis [annotation] Ndx Name[@version] [(n)]
// The bracketed annotation is the 64-bit POWER ABI's second entry point of a
// function ("[<localentry>: 8]"), on many of its rows.
inline std::vector<Symbol> symbol_rows(const std::string &file, const char *table)
{
    const std::regex row(R"(^\s*\d+:\s+[0-9a-fA-F]+\s+(?:0x)?[0-9a-fA-F]+\s+(\w+)\s+(\w+)\s+\w+)"
                         R"(\s+(?:\[[^\]]*\]\s+)?(\w+)\s+([^\s@]+)(@@?[^\s@]+)?)");
    std::istringstream text(command_output("readelf " + std::string(table) + " -W '" + file + "'"));
    std::vector<Symbol> symbols;
    std::string line;
    std::smatch m;
    while (std::getline(text, line)) {
        if (std::regex_search(line, m, row))
            symbols.push_back({m[1], m[2], m[3], m[4], m[5]});
    }
    return symbols;
}

} // namespace qbtest

#endif // QUELBIN_TESTS_SYMBOL_TABLE_H
