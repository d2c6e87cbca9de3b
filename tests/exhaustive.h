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
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include <gtest/gtest.h>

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

class Mismatches {
public:
    static constexpr std::size_t shown = 8;

    // describe() makes the line, only for the first few mismatches.
    template <class Describe>
    void add(Describe describe)
    {
        if (count_.fetch_add(1, std::memory_order_relaxed) < shown) {
            std::string line = describe();
            const std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(std::move(line));
        }
    }
    std::uint64_t count() const { return count_.load(); }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::atomic<std::uint64_t> count_{0};
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// check(bits, mismatches) for bits = 0 .. 2^32 - 1, in the rounding mode.
template <class Check>
void every_real(const RoundingMode &mode, Check check)
{
    constexpr std::uint64_t block = 1u << 16;
    constexpr std::uint64_t total = std::uint64_t{1} << 32;
    std::atomic<std::uint64_t> next{0};
    Mismatches mismatches;
    auto work = [&] {
        std::fesetround(mode.mode);
        for (std::uint64_t start; (start = next.fetch_add(block)) < total;)
            for (std::uint64_t b = start; b < start + block; ++b)
                check(static_cast<std::uint32_t>(b), mismatches);
        std::fesetround(FE_TONEAREST);
    };
    std::vector<std::thread> threads;
    for (unsigned k = 0; k < worker_count(); ++k)
        threads.emplace_back(work);
    for (std::thread &thread : threads)
        thread.join();

    EXPECT_EQ(0u, mismatches.count()) << "mismatches rounding " << mode.name;
    for (const std::string &line : mismatches.lines())
        ADD_FAILURE() << line << " (rounding " << mode.name << ")";
}

} // namespace qbtest

#endif // QUELBIN_TESTS_EXHAUSTIVE_H
