// SPDX-License-Identifier: MIT
// linkage_other.cpp: the other program file of test_cxx_linkage, compiled
// with a program's options and without -frounding-math, unoptimised: its
// copies of the functions are its own, and are not the ones linkage.cpp calls.
#include "linkage.h"

namespace qblinkage {

const Copies other_file = {&quelbin::dprod, &quelbin::amod, &quelbin::power_r_i};

double other_dprod(float a, float b) { return quelbin::dprod(a, b); }

} // namespace qblinkage
