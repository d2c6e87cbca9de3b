# SPDX-License-Identifier: MIT
# Cross build for 32-bit ARM Linux with hardware floating point (Debian's armhf:
# ARMv7-A, Thumb-2, VFPv3-D16, the hard-float calling convention):
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
# Needs g++-arm-linux-gnueabihf (and gfortran-arm-linux-gnueabihf for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(QUELBIN_TRIPLET arm-linux-gnueabihf)
set(QUELBIN_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
