# SPDX-License-Identifier: MIT
# The WASI system for CMake 3.25, which knows no such system: programs are
# WebAssembly modules (.wasm), libraries static archives only (wasm-ld makes
# no shared library of the kind the other systems load), and the C library
# is wasi-libc, found by clang itself.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
