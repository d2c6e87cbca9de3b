// SPDX-License-Identifier: MIT
// TEMPORARY: the routines as their slow steps alone, until the routines with
// their fast steps are written; replaced before this directory is built into
// the library.
#include "crmath.h"
namespace quelbin::crmath {
double exp(double x) { return accurate_exp(x); }
double log(double x) { return accurate_log(x); }
double log10(double x) { return accurate_log10(x); }
double sinh(double x) { return accurate_sinh(x); }
double cosh(double x) { return accurate_cosh(x); }
double tanh(double x) { return accurate_tanh(x); }
double atan(double x) { return accurate_atan(x); }
double atan2(double y, double x) { return accurate_atan2(y, x); }
double asin(double x) { return accurate_asin(x); }
double acos(double x) { return accurate_acos(x); }
}
