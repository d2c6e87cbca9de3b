# SPDX-License-Identifier: MIT
# Cross build for 64-bit POWER, little-endian Linux:
#   cmake -S . -B build-ppc64le -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/powerpc64le-linux-gnu.cmake
# Needs g++-powerpc64le-linux-gnu (and gfortran-powerpc64le-linux-gnu for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUELBIN_TRIPLET powerpc64le-linux-gnu)
set(QUELBIN_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
