# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM (little-endian) Linux:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# Needs g++-aarch64-linux-gnu (and gfortran-aarch64-linux-gnu for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUELBIN_TRIPLET aarch64-linux-gnu)
set(QUELBIN_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
