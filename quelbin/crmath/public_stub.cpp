// SPDX-License-Identifier: MIT
// TEMPORARY: the public routines as their slow steps alone, so that the
// correctly-rounded build links while the routines with their fast steps are
// written; removed when they are in.
#include "crmath.h"
namespace quelbin::crmath {
double log(double x) { return accurate_log(x); }
double log10(double x) { return accurate_log10(x); }
}
