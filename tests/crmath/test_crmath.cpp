// SPDX-License-Identifier: MIT
// The correctly rounded routines (quelbin/crmath) against the reference table
// of one of them, computed with MPFR on the build machine at build time
// (generate_reference.cpp): its hardest-to-round operands, edge values and
// random operands, each in every rounding mode this processor's arithmetic
// follows, through the routine and through its slow step alone, results bit
// for bit and flags as C requires them (check.h).
//
//   test_crmath TABLE [GoogleTest options]
//
// One test per routine and mode; each reports its first few mismatches and
// counts them all.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check.h"
#include "fenv_probe.h"
#include "table_format.h"

namespace {

using namespace qbcheck;

// Filled once by load before any test runs and only read after that. records holds the file's
// cases back to back, still in their little-endian encoding, so each test decodes them as it goes.
struct Table {
    const Routine *routine = nullptr;
    unsigned operands = 0;
    std::uint64_t count = 0;
    std::vector<unsigned char> records;
};
Table table;

// Accepts a file only if its magic, routine, operand count and exact length all agree. On failure
// the table may be left partly filled, which is harmless because main then exits before any test
// reads it.
bool load(const char *path, std::string &error)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        error = std::string("cannot open the table ") + path;
        return false;
    }
    unsigned char header[qbtable::header_size];
    bool ok = std::fread(header, sizeof header, 1, file) == 1
              && std::equal(std::begin(qbtable::magic), std::end(qbtable::magic), header);
    if (ok) {
        // One byte longer than the field, so a name that fills all 16 bytes is still terminated.
        char name[qbtable::name_size + 1] = {};
        std::copy(header + 8, header + 8 + qbtable::name_size, name);
        table.routine = find_routine(name);
        table.operands = qbtable::get32(header + 8 + qbtable::name_size);
        // The extra 8 steps over the operand count and the four zero bytes, to offset 32.
        table.count = qbtable::get64(header + 8 + qbtable::name_size + 8);
        ok = table.routine != nullptr && table.operands == table.routine->operands;
    }
    if (ok) {
        const std::uint64_t size = table.count * qbtable::record_size(table.operands);
        // Dividing back detects a product that wrapped around 64 bits, and the 2^31 limit keeps a
        // corrupt count from causing a huge allocation. Records are 20 bytes for one operand, 28
        // for two.
        ok = size / qbtable::record_size(table.operands) == table.count && size < (std::uint64_t{1} << 31);
        if (ok) {
            table.records.resize(static_cast<std::size_t>(size));
            // A short read or a single trailing byte both reject the file.
            ok = std::fread(table.records.data(), 1, table.records.size(), file) == table.records.size()
                 && std::fgetc(file) == EOF;
        }
    }
    std::fclose(file);
    if (!ok)
        error = std::string(path) + " is no complete reference table of a routine here";
    return ok;
}

struct Pass {
    bool accurate;
    unsigned mode;   // the table's index
};
void PrintTo(const Pass &pass, std::ostream *out)
{
    *out << (pass.accurate ? "the slow step" : "the routine") << ", rounding " << modes[pass.mode].name;
}

class Reference : public ::testing::TestWithParam<Pass> {};

TEST_P(Reference, EveryCase)
{
    const Pass run = GetParam();
    const Mode &mode = modes[run.mode];
    // Rounding to nearest is never skipped; a directed mode needs both a non-negative mode
    // constant and a passing probe.
    if (run.mode != 0 && (mode.mode < 0 || !qbtest::directed_rounding_works()))
        GTEST_SKIP() << qbtest::no_directed_rounding;
    const bool check_flags = flags_checked();
    const Routine &r = *table.routine;
    const unsigned size = qbtable::record_size(table.operands);

    constexpr std::uint64_t shown = 10;
    std::uint64_t wrong = 0;
    std::vector<std::string> lines;
    // Stays in force across the loop; decoding the records uses integers only, so it is
    // unaffected.
    std::fesetround(mode.mode);
    for (std::uint64_t k = 0; k < table.count; ++k) {
        const unsigned char *p = table.records.data() + k * size;
        const std::uint64_t x = qbtable::get64(p);
        const std::uint64_t y = table.operands == 2 ? qbtable::get64(p + 8) : 0;
        p += 8 * table.operands;
        // p is now past the operands: 8 bytes of the nearest result, then the mode bytes. With two
        // operands and mode 3 this reads byte 16 + 8 + 3 = 27, the record's last.
        const Case c = case_in_mode(x, y, qbtable::get64(p), p[8 + run.mode]);
        const Outcome o = call(r, run.accurate, c);
        // The short circuit makes wrong count mismatches only, and it goes on counting after the
        // first ten have been described.
        if (!right(r, c, o, check_flags) && wrong++ < shown) {
            // The description is formatted in the default mode, then the tested mode is put back
            // for the next case.
            std::fesetround(FE_TONEAREST);
            lines.push_back(describe(r, run.accurate, c, mode.name, o, check_flags));
            std::fesetround(mode.mode);
        }
    }
    // Restored before GoogleTest reports anything, which is why the messages were collected as
    // strings.
    std::fesetround(FE_TONEAREST);
    for (const std::string &line : lines)
        ADD_FAILURE() << line;
    EXPECT_EQ(0u, wrong) << "cases wrong of " << table.count << " (" << (run.accurate ? "accurate_" : "")
                         << r.name << ", rounding " << mode.name << ")";
}

// GoogleTest allows only letters, digits and underscores here, and names must be unique. The array
// follows the table's mode order: Pass{true, 2} gives accurate_downward.
std::string run_name(const ::testing::TestParamInfo<Pass> &info)
{
    static const char *const names[] = {"to_nearest", "upward", "downward", "toward_zero"};
    return std::string(info.param.accurate ? "accurate_" : "routine_") + names[info.param.mode];
}

INSTANTIATE_TEST_SUITE_P(AllModes, Reference,
                         ::testing::Values(Pass{false, 0}, Pass{false, 1}, Pass{false, 2}, Pass{false, 3},
                                           Pass{true, 0}, Pass{true, 1}, Pass{true, 2}, Pass{true, 3}),
                         run_name);

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own options from argv, so only the table's path
    // should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: test_crmath TABLE [GoogleTest options]\n");
        return 2;
    }
    std::string error;
    // Must precede RUN_ALL_TESTS, since the tests dereference table.routine unchecked.
    if (!load(argv[1], error)) {
        std::fprintf(stderr, "test_crmath: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %llu cases from %s%s\n", table.routine->name,
                static_cast<unsigned long long>(table.count), argv[1],
                flags_checked() ? "" : "; flags not checked: the exception flags are not kept here");
    return RUN_ALL_TESTS();
}
