// SPDX-License-Identifier: MIT
// log_fast.h: the fast steps of log and log10 (log.cpp), for the test that
// checks their error bounds against MPFR. Not used elsewhere.
#ifndef QUELBIN_CRMATH_LOG_FAST_H
#define QUELBIN_CRMATH_LOG_FAST_H

namespace quelbin::crmath {

// For a finite x > 0 (subnormal or not), in rounding to nearest (log in
// any mode): hi + lo approximates log(x), respectively log10(x), not
// normalised (|lo| <= 2^-18 |hi|), and bound is the margin decided_margin()
// asks for with them: the value lies between hi + (lo - bound) and
// hi + (lo + bound), those sums rounded as the mode rounds; true. For any
// other x, false (those are special cases that never reach a fast step).
// With fused, log's fast step as it runs where the processor has fused
// multiply-adds (fused_log_available()).
bool fast_log(double x, double& hi, double& lo, double& bound, bool fused = false);
bool fast_log10(double x, double& hi, double& lo, double& bound);
bool fused_log_available();

}  // namespace quelbin::crmath

#endif
