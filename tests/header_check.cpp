// SPDX-License-Identifier: MIT
// The public header compiled as C++ (with its inline forms, by the build).
#include "header_check.c"
