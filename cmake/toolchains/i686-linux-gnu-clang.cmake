# SPDX-License-Identifier: MIT
# Build for 32-bit x86 Linux with clang (--target=i686-linux-gnu), linking
# with the start files and run time of Debian's i686 cross compilers:
#   cmake -S . -B build-i386-clang -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu-clang.cmake
# Needs clang and g++-i686-linux-gnu; the programs run here as with
# i686-linux-gnu.cmake.
set(QUELBIN_CROSS_CLANG ON)
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)
