// SPDX-License-Identifier: MIT
// quelbin-gfortran: GNU Fortran, with every Fortran source compiled prepared
// for module quelbin_intrinsics as quelbin-f77-use prepares it. See wrapper.h
// and quelbin-gfortran(1).

#include "wrapper.h"

int main(int argc, char **argv) { return qb77::run_wrapper(argc, argv); }
