#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs libquelbin into a temporary prefix and uses the installed copy as a
# client would. One step per ctest entry:
#   check.sh install       cmake --install, then the files and links installed
#   check.sh find-package  the example client built with find_package(quelbin)
#   check.sh pkg-config    the example client built with pkg-config's flags
#   check.sh static-find-package  ... linked with quelbin::quelbin_static
#   check.sh static-pkg-config    ... linked -static with pkg-config --static
#   check.sh cxx-find-package     the C++ example client (quelbin.hpp) through
#                                 find_package(quelbin)
#   check.sh cxx-pkg-config       ... with pkg-config's flags
#   check.sh fortran       a Fortran program compiled with the installed module
# The clients are built as the configuration builds: by QB_CC (for the target
# QB_CC_TARGET, where clang cross-compiles) with its C flags QB_FLAGS, the C++
# client by QB_CXX with QB_CXX_FLAGS, through its toolchain file QB_TOOLCHAIN
# for a cross build, and by the Fortran
# compiler QB_FC with QB_FORTRAN_FLAGS added; the prefix is QB_PREFIX, the
# library directory below it QB_LIBDIR, the build tree QB_BUILD, the sources
# QB_SOURCE. Every program built for the target runs through QB_EMULATOR
# (empty where the machine runs it itself); CMake names it with the suffix
# QB_EXECUTABLE_SUFFIX. QB_ARCHIVE_ONLY=ON where the target has the static
# archive alone (WASI: no shared library, no commands), which every client
# then links. QB_MATH_CORRECTLY_ROUNDED is 1 where the library was built with
# its own elementary routines.
set -euo pipefail
mode=$1
lib="$QB_PREFIX/$QB_LIBDIR"
work="$QB_PREFIX.work/$mode"
read -r -a flags <<<"${QB_FLAGS:-}"
read -r -a emulator <<<"${QB_EMULATOR:-}"
archive_only=${QB_ARCHIVE_ONLY:-OFF}

fail() { echo "check.sh $mode: $*" >&2; exit 1; }

# The example client's output, against the installed library: the lines of
# examples/client.expected, then the build stamp. A dynamically linked client
# loads the installed libquelbin.so.1; one linked with the archive (static)
# loads none.
run_example() {
  local program=$1 linkage=${2:-shared} output
  [ "$archive_only" = ON ] && linkage=static
  output=$("${emulator[@]}" "$program") || fail "$program failed"
  [ "$(head -n -1 <<<"$output")" = "$(cat "$QB_SOURCE/examples/client.expected")" ] \
    || fail "unexpected output: $output"
  grep -Eq '^libquelbin 1\.1( \(plus local changes\))?, compiled ' <<<"$(tail -n 1 <<<"$output")" \
    || fail "unexpected output: $output"
  # (Output captured first: grep -q may stop reading early, and under pipefail
  # the writer's SIGPIPE would fail the pipeline.) The target's own dynamic
  # loader lists what it loads, as ldd has it do; qemu passes the variable to
  # the program it runs through QEMU_SET_ENV, not to itself. A static program
  # has no loader to ask and simply runs.
  local libraries
  if [ ${#emulator[@]} -gt 0 ]; then
    libraries=$(QEMU_SET_ENV=LD_TRACE_LOADED_OBJECTS=1 "${emulator[@]}" "$program")
  else
    libraries=$(LD_TRACE_LOADED_OBJECTS=1 "$program")
  fi
  if [ "$linkage" = static ]; then
    ! grep -q "libquelbin\.so" <<<"$libraries" || fail "$program loads libquelbin: $libraries"
  else
    grep -q "libquelbin.so.1 => $lib/libquelbin.so.1 " <<<"$libraries" \
      || fail "$program does not load $lib/libquelbin.so.1: $libraries"
  fi
}

rm -rf "$work"
mkdir -p "$work"
case $mode in
install)
  rm -rf "$QB_PREFIX"
  cmake --install "$QB_BUILD" --prefix "$QB_PREFIX" >"$work/install.log" \
    || fail "cmake --install failed: $(cat "$work/install.log")"
  for file in "$lib/libquelbin.a" "$QB_PREFIX/include/quelbin.h" \
              "$QB_PREFIX/include/quelbin_config.h" \
              "$QB_PREFIX/include/quelbin_rules.h" "$QB_PREFIX/include/quelbin.hpp" \
              "$QB_PREFIX/include/quelbin.f90" "$QB_PREFIX/include/quelbin_intrinsics.f90" \
              "$lib/pkgconfig/quelbin.pc" \
              "$lib/cmake/quelbin/quelbinConfig.cmake" \
              "$lib/cmake/quelbin/quelbinConfigVersion.cmake" \
              "$lib/cmake/quelbin/quelbinTargets.cmake"; do
    [ -f "$file" ] || fail "not installed: $file"
  done
  # The configuration header says how this library was built
  # (QB_MATH_CORRECTLY_ROUNDED, 0 or 1).
  grep -qx "#define QUELBIN_MATH_CORRECTLY_ROUNDED ${QB_MATH_CORRECTLY_ROUNDED:-0}" \
       "$QB_PREFIX/include/quelbin_config.h" \
    || fail "quelbin_config.h does not say QUELBIN_MATH_CORRECTLY_ROUNDED" \
            "${QB_MATH_CORRECTLY_ROUNDED:-0}: $(grep QUELBIN_MATH "$QB_PREFIX/include/quelbin_config.h")"
  if [ "$archive_only" = ON ]; then
    for file in "$lib"/libquelbin.so* "$QB_PREFIX"/bin/*; do
      [ ! -e "$file" ] || fail "installed where the archive alone is built: $file"
    done
  else
    for file in "$lib/libquelbin.so.1.1.0" "$QB_PREFIX/bin/quelbin-eval" \
                "$QB_PREFIX/bin/quelbin-f77-use" "$QB_PREFIX/bin/quelbin-gfortran"; do
      [ -f "$file" ] || fail "not installed: $file"
    done
  fi
  # The manual: the pages, and each entry point's name a link to its page.
  for file in "$QB_PREFIX/share/man/man3/quelbin.3" "$QB_PREFIX/share/man/man3/qb_amod_cbr.3" \
              "$QB_PREFIX/share/man/man3/qb_power_cx_cx.3"; do
    [ -f "$file" ] || fail "not installed: $file"
  done
  if [ "$archive_only" != ON ]; then
    for file in "$QB_PREFIX/share/man/man1/quelbin-eval.1" \
                "$QB_PREFIX/share/man/man1/quelbin-f77-use.1" "$QB_PREFIX/share/man/man1/quelbin-gfortran.1"; do
      [ -f "$file" ] || fail "not installed: $file"
    done
  fi
  [ "$(readlink "$QB_PREFIX/share/man/man3/qb_amod.3")" = quelbin-remainder.3 ] \
    || fail "qb_amod.3 is not a link to quelbin-remainder.3"
  # The licence, with the documentation, and named in the pkg-config file.
  cmp -s "$QB_SOURCE/LICENSE" "$QB_PREFIX/share/doc/quelbin/LICENSE" \
    || fail "share/doc/quelbin/LICENSE is not the licence"
  grep -qx 'License: MIT' "$lib/pkgconfig/quelbin.pc" || fail "quelbin.pc names no licence"
  if [ "$archive_only" = ON ]; then
    exit 0
  fi
  [ "$(readlink "$lib/libquelbin.so.1")" = libquelbin.so.1.1.0 ] || fail "libquelbin.so.1 link"
  [ "$(readlink "$lib/libquelbin.so")" = libquelbin.so.1 ] || fail "libquelbin.so link"
  # The installed evaluator finds the installed library.
  [ "$("${emulator[@]}" "$QB_PREFIX/bin/quelbin-eval" int_r -2.9)" = "-2  0xfffffffe" ] \
    || fail "the installed quelbin-eval"
  version=$("${emulator[@]}" "$QB_PREFIX/bin/quelbin-eval" --version)
  grep -qx "$(realpath "$lib")/libquelbin.so.1.1.0" <<<"$version" \
    || fail "the installed quelbin-eval loads $(tail -n 1 <<<"$version")"
  ;;
find-package|static-find-package|cxx-find-package)
  target=quelbin::quelbin linkage=shared source=client.c
  [ "$mode" = static-find-package ] && target=quelbin::quelbin_static linkage=static
  [ "$mode" = cxx-find-package ] && source=client.cpp
  if [ -n "${QB_TOOLCHAIN:-}" ]; then
    compiler=("-DCMAKE_TOOLCHAIN_FILE=$QB_TOOLCHAIN")
  else
    compiler=("-DCMAKE_C_COMPILER=$QB_CC" "-DCMAKE_CXX_COMPILER=$QB_CXX")
  fi
  # A cross build's toolchain file looks for packages in the target's tree
  # only; the prefix is where this one is.
  cmake -S "$QB_SOURCE/tests/install" -B "$work" -DCMAKE_PREFIX_PATH="$QB_PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$QB_PREFIX" \
        "${compiler[@]}" -DCMAKE_C_FLAGS="${QB_FLAGS:-}" -DCMAKE_CXX_FLAGS="${QB_CXX_FLAGS:-}" \
        -DCLIENT_SOURCE="$QB_SOURCE/examples/$source" -DCLIENT_LINKS="$target" \
        >"$work.log" 2>&1 \
    && cmake --build "$work" >>"$work.log" 2>&1 || fail "build failed: $(cat "$work.log")"
  run_example "$work/client${QB_EXECUTABLE_SUFFIX:-}" "$linkage"
  ;;
pkg-config)
  export PKG_CONFIG_PATH="$lib/pkgconfig"
  [ "$(pkg-config --modversion quelbin)" = 1.1.0 ] || fail "pkg-config --modversion"
  read -r -a cflags <<<"$(pkg-config --cflags quelbin)"
  read -r -a libs <<<"$(pkg-config --libs quelbin)"
  target=()
  [ -n "${QB_CC_TARGET:-}" ] && target=("--target=$QB_CC_TARGET")
  "$QB_CC" "${target[@]}" "${flags[@]}" "${cflags[@]}" "$QB_SOURCE/examples/client.c" "${libs[@]}" \
    -o "$work/client" || fail "build failed"
  LD_LIBRARY_PATH="$lib" run_example "$work/client"
  ;;
cxx-pkg-config)
  export PKG_CONFIG_PATH="$lib/pkgconfig"
  read -r -a cflags <<<"$(pkg-config --cflags quelbin)"
  read -r -a libs <<<"$(pkg-config --libs quelbin)"
  read -r -a cxx_flags <<<"${QB_CXX_FLAGS:-}"
  target=()
  [ -n "${QB_CXX_TARGET:-}" ] && target=("--target=$QB_CXX_TARGET")
  "$QB_CXX" "${target[@]}" -std=c++20 "${cxx_flags[@]}" "${cflags[@]}" \
    "$QB_SOURCE/examples/client.cpp" "${libs[@]}" -o "$work/client" || fail "build failed"
  LD_LIBRARY_PATH="$lib" run_example "$work/client"
  ;;
static-pkg-config)
  # A wholly static program: the sanitizers' run times cannot be linked so.
  case " ${flags[*]} " in *" -fsanitize="*) echo "sanitized build: skipped"; exit 77 ;; esac
  export PKG_CONFIG_PATH="$lib/pkgconfig"
  read -r -a cflags <<<"$(pkg-config --cflags quelbin)"
  read -r -a libs <<<"$(pkg-config --static --libs quelbin)"
  [[ " ${libs[*]} " == *" -lm "* ]] || fail "pkg-config --static --libs lacks -lm: ${libs[*]}"
  target=()
  [ -n "${QB_CC_TARGET:-}" ] && target=("--target=$QB_CC_TARGET")
  "$QB_CC" "${target[@]}" "${flags[@]}" -static "${cflags[@]}" "$QB_SOURCE/examples/client.c" \
    "${libs[@]}" -o "$work/client" || fail "build failed"
  run_example "$work/client" static
  ;;
fortran)
  fc=${QB_FC:-gfortran}
  command -v "$fc" >/dev/null || { echo "no Fortran compiler ($fc): skipped"; exit 77; }
  module=$(PKG_CONFIG_PATH="$lib/pkgconfig" pkg-config --variable=fortran_module quelbin)
  # The client computes its expected values in Fortran, with the library's own
  # floating-point options for the target (on 32-bit x86, SSE arithmetic).
  read -r -a fortran_flags <<<"${QB_FORTRAN_FLAGS:-}"
  flags+=("${fortran_flags[@]}")
  cd "$work"
  "$fc" "${flags[@]}" -c "$module" -o quelbin.o || fail "the module does not compile"
  "$fc" "${flags[@]}" "$QB_SOURCE/tests/fortran/client.f90" quelbin.o -L"$lib" -lquelbin \
    -Wl,-rpath,"$lib" -o client || fail "the client does not build"
  "${emulator[@]}" ./client
  ;;
*)
  fail "unknown step"
  ;;
esac
