# SPDX-License-Identifier: MIT
# Shared by the toolchain files beside it: a cross build with Debian's cross
# compilers (apt-get install g++-<triplet>), whose programs run under qemu's
# user-mode emulation (apt-get install qemu-user) with the cross C library
# that Debian installs in /usr/<triplet>. The file that includes this one sets
# CMAKE_SYSTEM_PROCESSOR, QUELBIN_TRIPLET and QUELBIN_QEMU (the emulator's
# name, or nothing where the build machine runs the programs itself), maybe
# QUELBIN_QEMU_CPU (the processor qemu emulates, where its default one will
# not do), and QUELBIN_CROSS_CLANG to compile with clang for the triplet instead of the
# cross GCC (clang then links with that GCC's start files and run time).
set(CMAKE_SYSTEM_NAME Linux)
if(QUELBIN_CROSS_CLANG)
  set(CMAKE_C_COMPILER clang)
  set(CMAKE_CXX_COMPILER clang++)
  set(CMAKE_C_COMPILER_TARGET ${QUELBIN_TRIPLET})
  set(CMAKE_CXX_COMPILER_TARGET ${QUELBIN_TRIPLET})
else()
  set(CMAKE_C_COMPILER ${QUELBIN_TRIPLET}-gcc)
  set(CMAKE_CXX_COMPILER ${QUELBIN_TRIPLET}-g++)
endif()
# The Fortran client tests look for this one; it may be missing.
set(CMAKE_Fortran_COMPILER ${QUELBIN_TRIPLET}-gfortran)

# Libraries and headers only from the target's own tree (so that, for
# instance, the build machine's Google Benchmark is not taken for the
# target's), or from the trees given in -DCMAKE_FIND_ROOT_PATH (a prefix
# where libquelbin is installed for the target, say); programs from the build
# machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUELBIN_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs every test program through the emulator; the tests that start a
# program themselves take it from the test's environment (QB_EMULATOR).
if(QUELBIN_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUELBIN_QEMU})
  if(QUELBIN_QEMU_CPU)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -cpu ${QUELBIN_QEMU_CPU})
  endif()
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -L /usr/${QUELBIN_TRIPLET})
endif()
