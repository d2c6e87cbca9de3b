// SPDX-License-Identifier: MIT
// exhaustive.h: run a check on every one of the 2^32 REAL bit patterns, on
// all the cores this process may use, in a given rounding mode.
//
// The patterns are handed out in blocks; each thread sets the rounding mode
// for itself (the mode is per thread). A check reports a mismatch with a line
// of text; the first few lines of each run are printed, and all are counted.
#ifndef QUELBIN_TESTS_EXHAUSTIVE_H
#define QUELBIN_TESTS_EXHAUSTIVE_H

#include <atomic>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include <gtest/gtest.h>

#include "fenv_probe.h"

namespace qbtest {

struct RoundingMode {
    int mode;
    const char *name;
};

inline const RoundingMode rounding_modes[] = {{FE_TONEAREST, "to nearest"},
                                              {FE_UPWARD, "upward"},
                                              {FE_DOWNWARD, "downward"},
                                              {FE_TOWARDZERO, "toward zero"}};

// The REAL elementary functions are run in the default mode, to nearest,
// unless QB_ROUNDING=all asks for all four modes (four times the time).
inline std::span<const RoundingMode> elementary_modes()
{
    const char *text = std::getenv("QB_ROUNDING");
    if (text != nullptr && std::string(text) == "all")
        return rounding_modes;
    return std::span<const RoundingMode>(rounding_modes, 1);
}

// QB_THREADS, if set; otherwise every core of the process's affinity mask.
inline unsigned worker_count()
{
    if (const char *text = std::getenv("QB_THREADS"); text != nullptr && std::atoi(text) > 0)
        return static_cast<unsigned>(std::atoi(text));
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return 1;
}

// The mismatches one thread found: all counted, the first few described.
// Each thread has its own, summed after the threads are joined, so that no
// 64-bit atomic is needed (a 32-bit ARM or MIPS processor has none that is
// lock-free, and the compiler's would need libatomic).
class Mismatches {
public:
    static constexpr std::size_t shown = 8;

    // describe() makes the line, only for the first few mismatches.
    template <class Describe>
    void add(Describe describe)
    {
        if (count_++ < shown)
            lines_.push_back(describe());
    }
    std::uint64_t count() const { return count_; }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::uint64_t count_ = 0;
    std::vector<std::string> lines_;
};

// The mismatches that the threads found, the first Mismatches::shown of
// them as failures (each line followed by suffix), and their count.
inline void report(const std::vector<Mismatches> &found, const std::string &suffix = "")
{
    std::uint64_t count = 0;
    std::size_t lines = 0;
    for (const Mismatches &mismatches : found) {
        count += mismatches.count();
        for (const std::string &line : mismatches.lines())
            if (lines++ < Mismatches::shown)
                ADD_FAILURE() << line << suffix;
    }
    EXPECT_EQ(0u, count) << "mismatches" << suffix;
}

// check(bits, mismatches) for bits = 0 .. 2^32 - 1, in the rounding mode.
template <class Check>
void every_real(const RoundingMode &mode, Check check)
{
    if (mode.mode != FE_TONEAREST && !directed_rounding_works())
        GTEST_SKIP() << no_directed_rounding;
    // The patterns in 2^16 blocks of 2^16, handed out by number: a 32-bit
    // counter cannot wrap.
    constexpr std::uint32_t block = 1u << 16;
    constexpr std::uint32_t blocks = 1u << 16;
    std::atomic<std::uint32_t> next{0};
    const unsigned workers = worker_count();
    std::vector<Mismatches> found(workers);
    auto work = [&](Mismatches &mismatches) {
        std::fesetround(mode.mode);
        for (std::uint32_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < blocks;)
            for (std::uint32_t i = 0; i < block; ++i)
                check(k * block + i, mismatches);
        std::fesetround(FE_TONEAREST);
    };
    std::vector<std::thread> threads;
    for (Mismatches &mismatches : found)
        threads.emplace_back(work, std::ref(mismatches));
    for (std::thread &thread : threads)
        thread.join();

    report(found, std::string(" (rounding ") + mode.name + ")");
}

} // namespace qbtest

#endif // QUELBIN_TESTS_EXHAUSTIVE_H
