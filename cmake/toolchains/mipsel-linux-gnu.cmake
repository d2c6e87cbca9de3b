# SPDX-License-Identifier: MIT
# Cross build for 32-bit MIPS (little-endian, the o32 ABI) Linux:
#   cmake -S . -B build-mipsel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mipsel-linux-gnu.cmake
# Needs g++-mipsel-linux-gnu (and gfortran-mipsel-linux-gnu for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(QUELBIN_TRIPLET mipsel-linux-gnu)
set(QUELBIN_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
