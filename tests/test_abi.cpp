// SPDX-License-Identifier: MIT
// The binary interface as the dynamic loader sees it: the exported names and
// their version, the SONAME and the libraries needed at run time, read off the
// built library with readelf; the static archive's global symbols (nm); the
// Debian symbols file; and the identification strings.

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "symbol_table.h"

namespace {

// The names that entry_points.def promises: each entry point, its _cbr twin
// where it has one, and the three strings.
std::set<std::string> listed_names()
{
    std::ifstream list(QB_ENTRY_POINTS_FILE);
    const std::regex entry(R"(^QB_ENTRY\((\w+),\s*\w+,\s*\w+,\s*(both|value)\))");
    std::set<std::string> names{"libquelbin_ver_string", "libquelbin_who_string",
                                "libquelbin_vessa_string"};
    std::string line;
    std::smatch m;
    while (std::getline(list, line)) {
        if (!std::regex_search(line, m, entry))
            continue;
        names.insert(m[1]);
        if (m[2] == "both")
            names.insert(std::string(m[1]) + "_cbr");
    }
    return names;
}

// Defined, globally visible symbols of the library's dynamic symbol table.
std::vector<qbtest::Symbol> exported_symbols()
{
    std::vector<qbtest::Symbol> symbols;
    for (const qbtest::Symbol &symbol : qbtest::symbol_rows(QB_LIBRARY_FILE, "--dyn-syms")) {
        if (symbol.section != "UND" && (symbol.bind == "GLOBAL" || symbol.bind == "WEAK"))
            symbols.push_back(symbol);
    }
    return symbols;
}

std::set<std::string> exported_names()
{
    // The version node's own name is a symbol too, not an entry point.
    std::set<std::string> names;
    for (const qbtest::Symbol &symbol : exported_symbols())
        if (symbol.name != QB_SYMBOL_VERSION)
            names.insert(symbol.name);
    return names;
}

TEST(Abi, ListHasEveryEntryPoint)
{
    const std::set<std::string> listed = listed_names();
    // 108 by-value and 94 by-reference entry points, and the three strings.
    EXPECT_EQ(205u, listed.size());
    for (const std::string &name : listed)
        EXPECT_FALSE(name.rfind("qb_power_", 0) == 0 && name.ends_with("_cbr")) << name;
}

// The library exports exactly the listed names: every entry point, every
// _cbr twin, the three strings, and nothing of its own besides.
TEST(Abi, ExportsExactlyTheListedNames)
{
    const std::set<std::string> listed = listed_names();
    const std::set<std::string> exported = exported_names();
    ASSERT_FALSE(exported.empty()) << "readelf found no symbols in " QB_LIBRARY_FILE;
    for (const std::string &name : exported)
        EXPECT_TRUE(listed.count(name)) << "exported but not an entry point: " << name;
    for (const std::string &name : listed)
        EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
}

// Every exported name is defined in the one version node, as its default
// version (name@@QUELBIN_1.0); the node itself is the only other name in the
// table, an absolute symbol of its own name without a version.
TEST(Abi, EveryNameCarriesTheVersionNode)
{
    const std::string node = QB_SYMBOL_VERSION;
    const std::set<std::string> listed = listed_names();
    std::size_t versioned = 0;
    for (const qbtest::Symbol &symbol : exported_symbols()) {
        if (symbol.name == node) {
            EXPECT_EQ("", symbol.version);
            continue;
        }
        EXPECT_EQ("@@" + node, symbol.version) << symbol.name;
        versioned += listed.count(symbol.name);
    }
    EXPECT_EQ(listed.size(), versioned);

    // The version definitions: the file's own (the SONAME) and the node, no other.
    const std::string sections = qbtest::command_output("readelf -V -W '" QB_LIBRARY_FILE "'");
    const std::regex definition(R"(Rev: 1\s+Flags: (\S+)\s+Index: (\d+)\s+Cnt: \d+\s+Name: (\S+))");
    std::vector<std::string> defined;
    for (auto it = std::sregex_iterator(sections.begin(), sections.end(), definition);
         it != std::sregex_iterator(); ++it)
        defined.push_back((*it)[3]);
    EXPECT_EQ((std::vector<std::string>{"libquelbin.so.1", node}), defined) << sections;
}

// The global symbols the members of a static archive define, as nm lists
// them ("name type value size", after a line naming each member); nm reads
// the machine code of every member, and the compiler's intermediate code
// where link-time optimisation put that in place of it.
std::multiset<std::string> archive_globals(const std::string &archive)
{
    std::istringstream listing(
        qbtest::command_output("nm --defined-only --extern-only -P '" + archive + "'"));
    const std::regex row(R"(^(\S+) [A-Za-z] )");
    std::multiset<std::string> names;
    std::string line;
    std::smatch m;
    while (std::getline(listing, line))
        if (line.back() != ':' && std::regex_search(line, m, row))
            names.insert(m[1]);
    return names;
}

// The static archive is made of the same objects: it defines exactly the
// listed names as global symbols, each once; everything else in it is local
// to its object. Where the library has elementary routines of its own, their
// objects define them besides, in namespace quelbin::crmath: C++ names that no
// C or Fortran name can be, which the entry points' objects call across
// objects (the shared library exports none of them).
TEST(Abi, ArchiveDefinesExactlyTheListedNames)
{
    const std::set<std::string> listed = listed_names();
    const std::multiset<std::string> defined = archive_globals(QB_ARCHIVE_FILE);
    ASSERT_FALSE(defined.empty()) << "nm found no symbols in " QB_ARCHIVE_FILE;
    for (const std::string &name : defined) {
        // Names beginning with two underscores are the compiler's: GCC's
        // __x86.get_pc_thunk.* helpers of 32-bit x86 position-independent
        // code, AddressSanitizer's __odr_asan.* markers. None is an entry point.
        if (name.rfind("__", 0) == 0)
            continue;
        if (QUELBIN_MATH_CORRECTLY_ROUNDED && name.rfind("_ZN7quelbin6crmath", 0) == 0)
            continue;
        EXPECT_TRUE(listed.count(name)) << "global in the archive: " << name;
    }
    for (const std::string &name : listed)
        EXPECT_EQ(1u, defined.count(name)) << name;
}

// The Debian symbols file announces exactly these names, each with the
// version node, so that the package build (dpkg-gensymbols) fails on any name
// that disappears or appears without being announced there first.
TEST(Abi, DebianSymbolsFileListsEveryName)
{
    std::ifstream file(QB_DEB_SYMBOLS_FILE);
    ASSERT_TRUE(file.good()) << QB_DEB_SYMBOLS_FILE;
    const std::string node = QB_SYMBOL_VERSION;
    const std::regex entry(R"(^ ([\w.]+)@([\w.]+) \S+$)");
    std::set<std::string> names;
    std::string line;
    std::smatch m;
    while (std::getline(file, line)) {
        if (!std::regex_match(line, m, entry))
            continue;
        EXPECT_EQ(node, m[2].str()) << line;
        EXPECT_TRUE(names.insert(m[1]).second) << "listed twice: " << line;
    }
    std::set<std::string> expected = listed_names();
    expected.insert(node);
    EXPECT_EQ(expected, names);
}

TEST(Abi, SonameAndRuntimeDependencies)
{
    const std::string dynamic = qbtest::command_output("readelf -d -W '" QB_LIBRARY_FILE "'");
    EXPECT_NE(std::string::npos, dynamic.find("Library soname: [libquelbin.so.1]")) << dynamic;

    std::set<std::string> allowed{"libm.so.6", "libc.so.6"};
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer configuration links their run times into the library.
    allowed.insert("libasan.so.8");
    allowed.insert("libubsan.so.1");
#endif
    const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    bool has_libc = false;
    for (auto it = std::sregex_iterator(dynamic.begin(), dynamic.end(), needed);
         it != std::sregex_iterator(); ++it) {
        const std::string library = (*it)[1];
        EXPECT_TRUE(allowed.count(library)) << "needs " << library;
        has_libc = has_libc || library == "libc.so.6";
    }
    EXPECT_TRUE(has_libc);
}

TEST(Abi, IdentificationStrings)
{
    // The release, with " (plus local changes)" when built from a git work
    // tree that differs from its commit (tests/check_lib_ver.cmake tests which).
    const std::string version = libquelbin_ver_string;
    EXPECT_TRUE(version == "1.1" || version == "1.1 (plus local changes)") << version;
    EXPECT_STREQ("1.3.0.1", libquelbin_vessa_string);

    // "compiled Wed Jan 22 13:07:21 EST 2003 by <user> on <host>", one line.
    const std::string stamp = libquelbin_who_string;
    const std::regex form(R"(^compiled (Mon|Tue|Wed|Thu|Fri|Sat|Sun) )"
                          R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
                          R"([ 123]\d \d\d:\d\d:\d\d \S+ \d{4} by \S+ on \S+$)");
    EXPECT_TRUE(std::regex_match(stamp, form)) << stamp;
    EXPECT_EQ(std::string::npos, stamp.find('\n'));
    // Read again after calls, the same pointers.
    const char *before = libquelbin_who_string;
    (void)qb_int_i(1);
    EXPECT_EQ(before, libquelbin_who_string);
}

} // namespace
