// The binary interface as the dynamic loader sees it: the exported names, the
// SONAME and the libraries needed at run time, read off the built library with
// readelf; and the identification strings.

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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
std::set<std::string> exported_names()
{
    std::set<std::string> names;
    for (const qbtest::Symbol &symbol : qbtest::symbol_rows(QB_LIBRARY_FILE, "--dyn-syms")) {
        if (symbol.section != "UND" && (symbol.bind == "GLOBAL" || symbol.bind == "WEAK"))
            names.insert(symbol.name);
    }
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
    EXPECT_STREQ("1.1 (plus local changes)", libquelbin_ver_string);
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
