// numeric.cpp: truncation and rounding, absolute value and complex modulus,
// remainder, sign transfer, positive difference, double product, maximum and
// minimum.

#include <cmath>

#include "internal.h"

namespace {

// CABS: the larger component magnitude times the square root of one plus the
// squared ratio of the smaller to the larger, so that no component is squared
// and no intermediate overflows or underflows; rounded to REAL once.
//
// Special cases, in the order the steps meet them:
//   a NaN component is never exchanged into part1, so (0, NaN) gives +0.0 and
//   (NaN, 0) gives NaN; both magnitudes zero (of either sign) give +0.0;
//   (Inf, finite) gives Inf (the ratio is 0); (Inf, Inf) gives NaN (Inf/Inf).
float complex_modulus(const complex_struct &arg)
{
    // The magnitudes by the ABS rule: -0.0 stays -0.0 and a NaN stays NaN.
    double part1 = arg._r >= 0 ? arg._r : -arg._r;
    double part2 = arg._i >= 0 ? arg._i : -arg._i;
    if (part1 < part2) {
        double temp_part = part1;
        part1 = part2;
        part2 = temp_part;
    }
    if (part1 == 0)
        return +0.0f;
    part2 = part2 / part1;
    double root = std::sqrt(1.0 + part2 * part2);
    return quelbin::to_real(part1 * root);
}

} // namespace

// The by-reference form hands the operand's value to the by-value entry point,
// which the COMPLEX square root and logarithm call as well.
QB_EXPORT float qb_cabs(complex_struct arg) { return complex_modulus(arg); }
QB_EXPORT float qb_cabs_cbr(const complex_struct *arg) { return qb_cabs(*arg); }
