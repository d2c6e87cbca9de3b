// SPDX-License-Identifier: MIT
// The same loops compiled as C++, as a translated program may be.
#include "contexts.c"
