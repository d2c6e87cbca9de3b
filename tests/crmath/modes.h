// SPDX-License-Identifier: MIT
// modes.h: the four rounding modes, each with MPFR's name for it and a name
// for the messages, for the tests that check a routine in every mode.
#ifndef QUELBIN_TESTS_CRMATH_MODES_H
#define QUELBIN_TESTS_CRMATH_MODES_H

#include <cfenv>

#include <mpfr.h>

namespace qbtest {

struct Mode {
    int fenv;
    mpfr_rnd_t rnd;
    const char* name;
};
inline constexpr Mode rounding_modes[] = {{FE_TONEAREST, MPFR_RNDN, "to nearest"},
                                          {FE_UPWARD, MPFR_RNDU, "upward"},
                                          {FE_DOWNWARD, MPFR_RNDD, "downward"},
                                          {FE_TOWARDZERO, MPFR_RNDZ, "toward zero"}};

}  // namespace qbtest

#endif
