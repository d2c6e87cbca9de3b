// SPDX-License-Identifier: MIT
// The same definitions compiled as C++, as a translated program may be.
#include "forms.c"
