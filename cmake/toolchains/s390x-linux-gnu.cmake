# SPDX-License-Identifier: MIT
# Cross build for IBM Z (big-endian) Linux:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
# Needs g++-s390x-linux-gnu (and gfortran-s390x-linux-gnu for the Fortran client), and
# qemu-user to run the tests.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUELBIN_TRIPLET s390x-linux-gnu)
set(QUELBIN_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
