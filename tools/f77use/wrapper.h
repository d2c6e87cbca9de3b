// SPDX-License-Identifier: MIT
// quelbin-gfortran: a GNU Fortran command line, with every Fortran source it
// compiles prepared for module quelbin_intrinsics first (into a private
// temporary directory, the originals untouched), the module on the include
// path, and the module's objects and -lquelbin added where it links.
#ifndef QUELBIN_F77USE_WRAPPER_H
#define QUELBIN_F77USE_WRAPPER_H

namespace qb77 {

// The whole command; returns its exit status.
int run_wrapper(int argc, char **argv);

}  // namespace qb77

#endif
