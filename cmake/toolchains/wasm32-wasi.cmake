# SPDX-License-Identifier: MIT
# Build for WebAssembly, wasm32-wasi, with clang 14 and Debian's WASI C
# library and libc++ for wasm32:
#   cmake -S . -B build-wasm32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-wasi.cmake
# Needs clang-14, lld-14, wasi-libc, libc++-14-dev-wasm32, libc++abi-14-dev-wasm32
# and libclang-rt-14-dev-wasm32; the tests run under Node.js (nodejs) through
# tools/wasi-run.mjs. Only the static library is built here (see
# doc/platforms.md for what else the target lacks).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Platform/WASI.cmake, which CMake 3.25 does not have.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/wasi)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# libc++ for wasm32 is built without exceptions, which WebAssembly 1.0 lacks
# (libquelbin's build adds the option itself, whatever CMAKE_CXX_FLAGS says).
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# Nothing of the build machine's libraries, headers or packages (the build
# machine's Google Benchmark, for instance), but from the trees given in
# -DCMAKE_FIND_ROOT_PATH (a prefix where libquelbin is installed for the
# target, say); programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs every test program under Node.js's WASI; the tests that start a
# program themselves take the same command from QB_EMULATOR.
get_filename_component(QUELBIN_WASI_RUN ${CMAKE_CURRENT_LIST_DIR}/../../tools/wasi-run.mjs ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${QUELBIN_WASI_RUN})
