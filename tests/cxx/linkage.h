// SPDX-License-Identifier: MIT
// linkage.h: what the two program files of test_cxx_linkage share.
#ifndef QUELBIN_TESTS_CXX_LINKAGE_H
#define QUELBIN_TESTS_CXX_LINKAGE_H

#include <cstdint>

#include "quelbin.hpp"

namespace qblinkage {

// The addresses of some functions whose code depends on the options of the
// file that compiles them (the zero added to a product that is the result).
struct Copies {
    double (*dprod)(float, float);
    float (*amod)(float, float);
    float (*power_r_i)(float, std::int32_t);
};

extern const Copies other_file;
double other_dprod(float a, float b);

} // namespace qblinkage

#endif
