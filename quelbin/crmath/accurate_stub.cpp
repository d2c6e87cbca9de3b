// SPDX-License-Identifier: MIT
// TEMPORARY: stand-ins for the integer slow steps while they are written;
// replaced before this directory is built into the library.
#include <math.h>
#include "crmath.h"
namespace quelbin::crmath {
double accurate_exp(double x) { return ::exp(x); }
double accurate_log(double x) { return ::log(x); }
double accurate_log10(double x) { return ::log10(x); }
double accurate_sinh(double x) { return ::sinh(x); }
double accurate_cosh(double x) { return ::cosh(x); }
double accurate_tanh(double x) { return ::tanh(x); }
double accurate_atan(double x) { return ::atan(x); }
double accurate_atan2(double y, double x) { return ::atan2(y, x); }
double accurate_asin(double x) { return ::asin(x); }
double accurate_acos(double x) { return ::acos(x); }
}
