// SPDX-License-Identifier: MIT
// generate_reference: writes the reference table of one correctly rounded
// routine (table_format.h), its results computed with MPFR (reference.h).
//
//   generate_reference FUNCTION WORST_CASES COUNT SEED OUTPUT [EVERY]
//
// The cases: every operand of WORST_CASES (a decompressed worst-case list,
// or "-" for none; with EVERY=k, every k-th of them in the order of their
// bits), the edge values of reference.h, and COUNT random operands drawn
// from SEED, each result in the four rounding modes.
// Built with the build machine's compiler and run there at build time, also
// in a cross build, so that every target reads the same tables.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "reference.h"
#include "table_format.h"

namespace {

int fail(const std::string &message)
{
    std::fprintf(stderr, "generate_reference: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 7)
        return fail("usage: generate_reference FUNCTION WORST_CASES COUNT SEED OUTPUT [EVERY]");
    const qbref::Function *f = qbref::find_function(argv[1]);
    if (f == nullptr)
        return fail(std::string("no function ") + argv[1]);
    char *end = nullptr;
    errno = 0;
    const unsigned long long count = std::strtoull(argv[3], &end, 10);
    if (*argv[3] == '\0' || *end != '\0' || errno != 0)
        return fail(std::string("COUNT is not a number: ") + argv[3]);
    const unsigned long long seed = std::strtoull(argv[4], &end, 0);
    if (*argv[4] == '\0' || *end != '\0' || errno != 0)
        return fail(std::string("SEED is not a number: ") + argv[4]);

    const unsigned long long every = argc == 7 ? std::strtoull(argv[6], &end, 10) : 1;
    if (argc == 7 && (*argv[6] == '\0' || *end != '\0' || errno != 0 || every == 0))
        return fail(std::string("EVERY is not a positive number: ") + argv[6]);

    // The fixed cases, each once.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> fixed;
    std::string error;
    if (std::string(argv[2]) != "-" && !qbref::read_worst_cases(argv[2], f->operands, fixed, error))
        return fail(error);
    std::sort(fixed.begin(), fixed.end());
    fixed.erase(std::unique(fixed.begin(), fixed.end()), fixed.end());
    if (every > 1) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < fixed.size(); i += every)
            fixed[kept++] = fixed[i];
        fixed.resize(kept);
    }
    const std::size_t worst = fixed.size();
    if (f->operands == 1)
        for (std::uint64_t x : qbref::special_operands(*f))
            fixed.emplace_back(x, 0);
    else
        for (const auto &pair : qbref::special_pairs())
            fixed.push_back(pair);
    std::sort(fixed.begin(), fixed.end());
    fixed.erase(std::unique(fixed.begin(), fixed.end()), fixed.end());

    std::vector<qbref::Case> cases;
    cases.reserve(fixed.size() + count);
    qbref::Case c;
    for (const auto &[x, y] : fixed) {
        if (!qbref::reference_case(*f, x, y, c, error))
            return fail(error);
        cases.push_back(c);
    }
    qbref::Random random(qbref::function_seed(seed, *f));
    for (unsigned long long k = 0; k < count; ++k) {
        double x, y;
        qbref::random_operands(*f, random, k, x, y);
        if (!qbref::reference_case(*f, qbref::bits(x), qbref::bits(y), c, error))
            return fail(error);
        cases.push_back(c);
    }

    // Written whole to a temporary name, then renamed: an interrupted build
    // leaves no table that looks complete.
    const std::string output = argv[5], partial = output + ".part";
    std::FILE *file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr)
        return fail("cannot write " + partial);
    unsigned char header[qbtable::header_size] = {};
    std::copy(std::begin(qbtable::magic), std::end(qbtable::magic), header);
    for (unsigned i = 0; f->name[i] != '\0' && i < qbtable::name_size - 1; ++i)
        header[8 + i] = static_cast<unsigned char>(f->name[i]);
    qbtable::put32(header + 8 + qbtable::name_size, f->operands);
    qbtable::put64(header + 8 + qbtable::name_size + 8, cases.size());
    bool ok = std::fwrite(header, sizeof header, 1, file) == 1;
    const unsigned size = qbtable::record_size(f->operands);
    std::vector<unsigned char> record(size);
    for (const qbref::Case &k : cases) {
        unsigned char *p = record.data();
        qbtable::put64(p, k.x);
        p += 8;
        if (f->operands == 2) {
            qbtable::put64(p, k.y);
            p += 8;
        }
        qbtable::put64(p, k.nearest);
        p += 8;
        std::copy(std::begin(k.mode_bytes), std::end(k.mode_bytes), p);
        ok = ok && std::fwrite(record.data(), size, 1, file) == 1;
    }
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(partial.c_str(), output.c_str()) != 0)
        return fail("cannot write " + output);
    std::printf("%s: %zu cases (%zu worst cases, %llu random)\n", f->name, cases.size(), worst, count);
    return 0;
}
