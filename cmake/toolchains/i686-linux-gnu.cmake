# SPDX-License-Identifier: MIT
# Build for 32-bit x86 Linux with Debian's i686 cross compilers:
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake
# Needs g++-i686-linux-gnu (and gfortran-i686-linux-gnu for the Fortran
# client). An x86_64 machine runs the programs itself, given the 32-bit C
# library (dpkg --add-architecture i386; apt-get install libc6:i386); no
# emulator is involved. The library adds -msse2 -mfpmath=sse for this target.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUELBIN_TRIPLET i686-linux-gnu)
set(QUELBIN_QEMU "")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
