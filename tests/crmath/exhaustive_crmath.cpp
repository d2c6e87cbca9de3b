// SPDX-License-Identifier: MIT
// The correctly rounded routines against MPFR directly, at length, on every
// core (tools/run-exhaustive --crmath; a native build only, as MPFR runs
// beside the routines):
//   Random    QB_CRMATH_RANDOM random operands per routine (default 10^7),
//             drawn as the reference tables draw theirs but from the seed
//             QB_CRMATH_SEED (default 2: other operands than the tables')
//   Reals     every REAL operand widened to double, for the routines of one
//             operand; QB_CRMATH_STRIDE=k takes every k-th bit pattern only
// each in every rounding mode, through the routine and its slow step, with
// the checks of check.h. QB_CRMATH_FUNCTIONS=exp,log limits the routines.
//
// For the REAL operands MPFR computes the result to nearest once, and the
// other modes' results follow from it where it is a normal double at least
// 2^-1021 and below the largest: the exact value lies strictly between that
// result and its neighbour on the side the rounding went (MPFR's ternary
// value), so the other modes give the one or the other, with inexact alone.
// Elsewhere (exact results aside) each mode is computed on its own.

#include <atomic>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "check.h"
#include "exhaustive.h"
#include "fenv_probe.h"
#include "reference.h"
#include "table_format.h"

namespace {

using qbtest::Mismatches;

std::uint64_t environment_number(const char *name, std::uint64_t otherwise)
{
    const char *text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return otherwise;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    return *end == '\0' ? value : otherwise;
}

bool selected(const char *name)
{
    const char *text = std::getenv("QB_CRMATH_FUNCTIONS");
    if (text == nullptr || *text == '\0')
        return true;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');)
        if (item == name)
            return true;
    return false;
}

// The modes this processor's arithmetic follows, as table indices.
unsigned mode_count()
{
    return qbtest::directed_rounding_works() ? qbtable::modes : 1;
}

// Every mode of a reference case through the routine and its slow step.
void check_case(const qbcheck::Routine &r, const qbref::Case &c, bool check_flags, Mismatches &mismatches)
{
    for (unsigned m = 0; m < mode_count(); ++m) {
        const qbcheck::Case k = qbcheck::case_in_mode(c.x, c.y, c.nearest, c.mode_bytes[m]);
        std::fesetround(qbcheck::modes[m].mode);
        const qbcheck::Outcome routine = qbcheck::call(r, false, k);
        const qbcheck::Outcome accurate = qbcheck::call(r, true, k);
        std::fesetround(FE_TONEAREST);
        for (bool slow : {false, true}) {
            const qbcheck::Outcome &o = slow ? accurate : routine;
            if (!qbcheck::right(r, k, o, check_flags))
                mismatches.add([&] { return qbcheck::describe(r, slow, k, qbcheck::modes[m].name, o, check_flags); });
        }
    }
}

// work(first, end, mismatches) over [0, total) in blocks, on every core.
void share(std::uint64_t total, const std::function<void(std::uint64_t, std::uint64_t, Mismatches &)> &work)
{
    constexpr std::uint64_t block = 1u << 16;
    std::atomic<std::uint32_t> next{0};
    const std::uint64_t blocks = (total + block - 1) / block;
    std::vector<Mismatches> found(qbtest::worker_count());
    std::vector<std::thread> threads;
    for (Mismatches &mismatches : found)
        threads.emplace_back([&, m = &mismatches] {
            for (std::uint64_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < blocks;)
                work(k * block, std::min(total, (k + 1) * block), *m);
        });
    for (std::thread &thread : threads)
        thread.join();
    qbtest::report(found);
}

class Crmath : public ::testing::TestWithParam<qbref::Function> {};

TEST_P(Crmath, Random)
{
    const qbref::Function &f = GetParam();
    if (!selected(f.name))
        GTEST_SKIP() << "not in QB_CRMATH_FUNCTIONS";
    const qbcheck::Routine &r = *qbcheck::find_routine(f.name);
    const std::uint64_t count = environment_number("QB_CRMATH_RANDOM", 10000000);
    const std::uint64_t seed = environment_number("QB_CRMATH_SEED", 2);
    const bool check_flags = qbcheck::flags_checked();
    share(count, [&](std::uint64_t first, std::uint64_t end, Mismatches &mismatches) {
        // Each block its own sequence, so that the operands do not depend on
        // how the blocks fall to the threads.
        qbref::Random random(qbref::function_seed(seed, f) ^ (first * 0x9E3779B97F4A7C15u));
        for (std::uint64_t k = first; k < end; ++k) {
            double x, y;
            qbref::random_operands(f, random, k, x, y);
            qbref::Case c;
            std::string error;
            if (!qbref::reference_case(f, qbref::bits(x), qbref::bits(y), c, error))
                mismatches.add([&] { return error; });
            else
                check_case(r, c, check_flags, mismatches);
        }
    });
}

TEST_P(Crmath, Reals)
{
    const qbref::Function &f = GetParam();
    if (f.operands != 1)
        GTEST_SKIP() << "two operands";
    if (!selected(f.name))
        GTEST_SKIP() << "not in QB_CRMATH_FUNCTIONS";
    const qbcheck::Routine &r = *qbcheck::find_routine(f.name);
    const std::uint64_t stride = std::max<std::uint64_t>(1, environment_number("QB_CRMATH_STRIDE", 1));
    const bool check_flags = qbcheck::flags_checked();
    const std::uint64_t total = ((std::uint64_t{1} << 32) + stride - 1) / stride;
    share(total, [&](std::uint64_t first, std::uint64_t end, Mismatches &mismatches) {
        for (std::uint64_t k = first; k < end; ++k) {
            const float real = std::bit_cast<float>(static_cast<std::uint32_t>(k * stride));
            const double x = static_cast<double>(real);   // exact, a NaN quiet as it was
            std::uint64_t bx = qbref::bits(x);
            if (real != real)   // the REAL's own NaN, widened as x86 widens it
                bx = qbref::bits(std::bit_cast<double>(
                    (std::uint64_t{std::bit_cast<std::uint32_t>(real)} >> 31 << 63) | 0x7FF0000000000000u
                    | (std::uint64_t{std::bit_cast<std::uint32_t>(real) & 0x7FFFFFu} << 29)));
            qbref::Case c;
            std::string error;
            bool derived = false;
            if (!qbtable::is_nan(bx)) {
                const qbref::Result nearest = qbref::evaluate(f, x, 0, MPFR_RNDN);
                const double value = qbref::from_bits(nearest.bits);
                const double magnitude = value < 0 ? -value : value;
                if (nearest.direction != 0 && (nearest.flags & ~qbtable::inexact) == 0
                    && magnitude >= 0x1p-1021 && magnitude < 0x1.fffffffffffffp1023) {
                    // The other modes' results beside the one to nearest.
                    const std::uint8_t up = nearest.direction > 0 ? qbtable::place_nearest : qbtable::place_up;
                    const std::uint8_t down = nearest.direction < 0 ? qbtable::place_nearest : qbtable::place_down;
                    c = {bx, 0, nearest.bits, {}};
                    c.mode_bytes[0] = qbtable::inexact;
                    c.mode_bytes[1] = static_cast<std::uint8_t>(qbtable::inexact | up << qbtable::place_shift);
                    c.mode_bytes[2] = static_cast<std::uint8_t>(qbtable::inexact | down << qbtable::place_shift);
                    c.mode_bytes[3] = value > 0 ? c.mode_bytes[2] : c.mode_bytes[1];
                    derived = true;
                }
            }
            if (!derived && !qbref::reference_case(f, bx, 0, c, error)) {
                mismatches.add([&] { return error; });
                continue;
            }
            check_case(r, c, check_flags, mismatches);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Routines, Crmath, ::testing::ValuesIn(qbref::functions),
    [](const ::testing::TestParamInfo<qbref::Function> &info) { return std::string(info.param.name); });

} // namespace
