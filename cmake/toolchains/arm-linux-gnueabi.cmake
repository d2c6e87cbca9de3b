# SPDX-License-Identifier: MIT
# Cross build for 32-bit ARM Linux without hardware floating point (Debian's
# armel: ARMv5TE, every floating-point operation a call of the compiler's
# software routines):
#   cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
# Needs g++-arm-linux-gnueabi (and gfortran-arm-linux-gnueabi for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(QUELBIN_TRIPLET arm-linux-gnueabi)
set(QUELBIN_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
