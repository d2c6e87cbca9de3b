# SPDX-License-Identifier: MIT
# Cross build for 64-bit RISC-V Linux:
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/riscv64-linux-gnu.cmake
# Needs g++-riscv64-linux-gnu (and gfortran-riscv64-linux-gnu for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(QUELBIN_TRIPLET riscv64-linux-gnu)
set(QUELBIN_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
