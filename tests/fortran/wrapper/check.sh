#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds unchanged projects through the installed quelbin-gfortran, runs them
# and compares what they print with expected.txt: results on which libquelbin
# and GNU Fortran's own intrinsics differ, so each line shows whose it is.
#   check.sh make         make FC=quelbin-gfortran (Makefile)
#   check.sh cmake        cmake -DCMAKE_Fortran_COMPILER=quelbin-gfortran
#                         (CMakeLists.txt), with the Makefile generator and,
#                         where ninja is installed, with Ninja
#   check.sh diagnostics  errors and notes name the original files and lines;
#                         several sources, response files, -x; nothing is left
#                         in the temporary directory
# From the test's environment: the prefix QB_PREFIX and its library directory
# QB_LIBDIR, the sources QB_SOURCE,
# the Fortran compiler QB_FC (the one the wrapper runs) with the flags
# QB_FLAGS and QB_FORTRAN_FLAGS, and QB_EMULATOR, through which the wrapper and the
# programs built for another processor run. A missing Fortran compiler skips
# the test (exit status 77) unless QB_FORTRAN_REQUIRED is 1.
set -euo pipefail
mode=$1
here="$QB_SOURCE/tests/fortran/wrapper"
work="$QB_PREFIX.work/wrapper-$mode"
read -r -a emulator <<<"${QB_EMULATOR:-}"
# The programs are compiled as the configuration compiles (a sanitized library
# needs its run time in the program).
read -r -a fortran_flags <<<"${QB_FLAGS:-} ${QB_FORTRAN_FLAGS:-}"
fail() { echo "check.sh $mode: $*" >&2; exit 1; }

export QUELBIN_FC=${QB_FC:-gfortran}
if ! command -v "$QUELBIN_FC" >/dev/null; then
  [ "${QB_FORTRAN_REQUIRED:-0}" = 1 ] && fail "no Fortran compiler ($QUELBIN_FC)"
  echo "no Fortran compiler ($QUELBIN_FC) for this processor: skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/tmp"
# The wrapper's private directories go here, to be seen gone at the end.
export TMPDIR="$work/tmp"
# The wrapper as a build runs it: a command of its own (through the emulator
# where it is built for another processor).
wrapper="$work/quelbin-gfortran"
if [ ${#emulator[@]} -gt 0 ]; then
  printf '#!/bin/sh\nexec %s %s "$@"\n' "${emulator[*]}" "$QB_PREFIX/bin/quelbin-gfortran" >"$wrapper"
  chmod +x "$wrapper"
else
  ln -s "$QB_PREFIX/bin/quelbin-gfortran" "$wrapper"
fi

# runs PROGRAM: its output must be expected.txt, from the installed library.
runs() {
  local program=$1
  "${emulator[@]}" "$program" >"$program.out" || fail "$program failed"
  diff -u "$here/expected.txt" "$program.out" || fail "$program does not print libquelbin's bits"
  if [ ${#emulator[@]} -eq 0 ]; then
    libraries=$(LD_TRACE_LOADED_OBJECTS=1 "$program")
    grep -q "libquelbin.so.1 => $QB_PREFIX/$QB_LIBDIR/libquelbin.so.1 " <<<"$libraries" ||
      fail "$program does not load the installed libquelbin: $libraries"
  fi
  echo "$program: libquelbin's bits"
}

case $mode in
make)
  cp -r "$here/Makefile" "$here/src" "$work/"
  # GAMMA is defined in another file than the one calling it, which the
  # wrapper cannot see: the option makes it the program's own.
  make -C "$work" FC="$wrapper" FFLAGS="-O2 --quelbin-external=GAMMA ${fortran_flags[*]}" >"$work/make.log" 2>&1 ||
    fail "make FC=quelbin-gfortran failed: $(cat "$work/make.log")"
  grep -qx "src/main.f:13: note: GAMMA is an intrinsic of GNU Fortran, not of Fortran 77: declared EXTERNAL in PROGRAM BITS, so that the program's own GAMMA is called (--quelbin-external)" \
    "$work/make.log" || fail "no note on GAMMA naming src/main.f:13: $(cat "$work/make.log")"
  runs "$work/bits"
  ;;
cmake)
  generators=("Unix Makefiles")
  if command -v ninja >/dev/null; then generators+=(Ninja); else echo "no ninja: the Ninja generator not tried"; fi
  for generator in "${generators[@]}"; do
    build="$work/${generator// /-}"
    cmake -G "$generator" -S "$here" -B "$build" -DCMAKE_Fortran_COMPILER="$wrapper" \
      -DCMAKE_Fortran_FLAGS="--quelbin-external=GAMMA ${fortran_flags[*]}" >"$build.log" 2>&1 ||
      fail "cmake ($generator) with quelbin-gfortran failed: $(cat "$build.log")"
    grep -q "The Fortran compiler identification is GNU" "$build.log" ||
      fail "CMake did not identify GNU Fortran: $(cat "$build.log")"
    cmake --build "$build" >>"$build.log" 2>&1 || fail "the build ($generator) failed: $(cat "$build.log")"
    runs "$build/bits"
  done
  ;;
diagnostics)
  cd "$work"
  cp -r "$here/bad" .
  # The compiler's errors, through the line markers of the prepared copies.
  status=0
  "$wrapper" -c bad/bad.f -o bad.o 2>bad.err || status=$?
  [ "$status" != 0 ] || fail "bad/bad.f compiled"
  grep -q '^bad/bad.f:5:' bad.err && grep -q '^bad/bad.inc:3:' bad.err ||
    fail "the errors do not name bad/bad.f:5 and bad/bad.inc:3: $(cat bad.err)"
  ! grep -q 'quelbin-gfortran\.' bad.err || fail "an error names the temporary copy: $(cat bad.err)"
  status=0
  "$wrapper" -c bad/badpp.F -o badpp.o 2>badpp.err || status=$?
  [ "$status" != 0 ] && grep -q '^bad/badpp.F:5:' badpp.err ||
    fail "the preprocessed source's error does not name bad/badpp.F:5: $(cat badpp.err)"
  # A refusal of the preparation: its error, no compilation, exit status 1.
  status=0
  "$wrapper" -c bad/refused.f -o refused.o 2>refused.err || status=$?
  [ "$status" = 1 ] && [ ! -e refused.o ] &&
    grep -qx 'bad/refused.f:3: error: a character constant is not closed' refused.err ||
    fail "a refused source (status $status): $(cat refused.err)"
  # Several sources on one command line, one of them in a response file, one
  # of a name GNU Fortran knows only through -x: each is prepared (its object
  # calls the module's procedure for SIGN).
  cp "$here/src/special.f" "$here/src/free.f90" .
  cp special.f special.txt
  printf 'special.f\n' >arguments
  "$wrapper" -c @arguments free.f90 2>several.err && "$wrapper" -x f77 -c special.txt -o txt.o 2>>several.err ||
    fail "several sources, a response file, -x f77: $(cat several.err)"
  for object in special.o txt.o; do
    grep -q qb_sign_f "$object" || fail "$object was not compiled from a prepared source"
  done
  grep -q qb_abs_f free.o || fail "free.o was not compiled from a prepared source"
  # What has nothing to prepare passes through as it is.
  "$wrapper" --version | grep -q 'GNU Fortran' || fail "--version"
  # A compiler that is the wrapper again is refused, not run without end.
  status=0
  QUELBIN_FC="$wrapper" "$wrapper" -c bad/bad.f 2>again.err || status=$?
  [ "$status" = 1 ] && grep -q 'quelbin-gfortran again' again.err || fail "itself as its compiler: $(cat again.err)"
  [ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary directory: $(ls -A "$TMPDIR")"
  echo "errors and notes name the original files and lines"
  ;;
*)
  fail "unknown step"
  ;;
esac
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary directory: $(ls -A "$TMPDIR")"
