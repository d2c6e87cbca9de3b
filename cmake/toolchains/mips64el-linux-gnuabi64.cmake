# SPDX-License-Identifier: MIT
# Cross build for 64-bit MIPS (little-endian, the n64 ABI) Linux:
#   cmake -S . -B build-mips64el -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips64el-linux-gnuabi64.cmake
# Needs g++-mips64el-linux-gnuabi64 (and gfortran-mips64el-linux-gnuabi64 for the Fortran client),
# and qemu-user to run the tests. qemu emulates Debian's baseline processor,
# MIPS64 release 2: its default one (5KEf) ignores every write to the
# floating-point control register, so that no rounding mode could be set.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(QUELBIN_TRIPLET mips64el-linux-gnuabi64)
set(QUELBIN_QEMU qemu-mips64el)
set(QUELBIN_QEMU_CPU MIPS64R2-generic)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
