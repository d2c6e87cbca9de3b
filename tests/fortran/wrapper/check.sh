#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds unchanged projects through the installed quelbin-gfortran, runs them
# and compares what they print with expected.txt: results on which libquelbin
# and GNU Fortran's own intrinsics differ, so each line shows whose it is.
#   check.sh make         make FC=quelbin-gfortran (Makefile)
#   check.sh cmake        cmake -DCMAKE_Fortran_COMPILER=quelbin-gfortran
#                         (CMakeLists.txt), with the Makefile generator and,
#                         where ninja is installed, with Ninja
#   check.sh mixed        a CMake project in C and Fortran (mixed/): CMake's
#                         probes, FortranCInterface and a C program linking a
#                         Fortran library, with both generators
#   check.sh diagnostics  errors and notes name the original files and lines;
#                         several sources, response files, -x; nothing is left
#                         in the temporary directory
#   check.sh cache        the modules' cache: the command line's code options,
#                         concurrent compilations, an entry left incomplete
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
# The wrapper's private directories go here, to be seen gone at the end;
# the modules' cache, which stays, in a place of the test's own.
export TMPDIR="$work/tmp" QUELBIN_CACHE_DIR="$work/cache"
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

generators=("Unix Makefiles")
if command -v ninja >/dev/null; then generators+=(Ninja); else echo "no ninja: the Ninja generator not tried"; fi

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
mixed)
  # The configuration's flags but link-time optimisation: the C compiler may
  # be another than GNU Fortran's, whose link-time objects do not mix.
  read -r -a c_flags <<<"${QB_FLAGS:-}"
  c_flags=("${c_flags[@]/#-flto*/}")
  fortran_flags=("${fortran_flags[@]/#-flto*/}")
  for generator in "${generators[@]}"; do
    build="$work/${generator// /-}"
    cmake -G "$generator" -S "$here/mixed" -B "$build" -DCMAKE_Fortran_COMPILER="$wrapper" \
      -DCMAKE_C_COMPILER="$QB_CC" -DCMAKE_C_COMPILER_TARGET="${QB_CC_TARGET:-}" \
      -DCMAKE_C_FLAGS="${c_flags[*]}" -DCMAKE_Fortran_FLAGS="${fortran_flags[*]}" >"$build.log" 2>&1 ||
      fail "cmake ($generator) of a C and Fortran project failed: $(cat "$build.log")"
    # What CMake keeps of its probes (not their logs) names no temporary path.
    recorded=("$build/CMakeCache.txt" "$build"/CMakeFiles/*/CMake*Compiler.cmake)
    ! grep -q "$TMPDIR" "${recorded[@]}" ||
      fail "CMake recorded a temporary path: $(grep -h "$TMPDIR" "${recorded[@]}" | head -n 3)"
    cmake --build "$build" >>"$build.log" 2>&1 || fail "the build ($generator) failed: $(cat "$build.log")"
    # (CMake links the C program without the wrapper's run path to the library.)
    LD_LIBRARY_PATH="$QB_PREFIX/$QB_LIBDIR" "${emulator[@]}" "$build/mixed" >"$build.out" ||
      fail "$build/mixed failed"
    [ "$(cat "$build.out")" = "AMOD(1.0, 0.1) called from C B2800000" ] ||
      fail "the C program does not print libquelbin's bits: $(cat "$build.out")"
  done
  echo "a C program links a Fortran library built through quelbin-gfortran"
  ;;
cache)
  cd "$work"
  cp "$here/src/special.f" .
  # The modules take the command line's code options, not those of reading.
  "$wrapper" --quelbin-verbose -O3 -g -ffixed-line-length-132 -fno-underscoring -c special.f 2>verbose.err ||
    fail "a compilation with code options: $(cat verbose.err)"
  grep -E -- ' -O3 -g -fno-underscoring -fPIC .* -c [^ ]*/quelbin_intrinsics\.f90 ' verbose.err >/dev/null ||
    fail "the modules are not compiled with -O3 -g -fno-underscoring alone: $(cat verbose.err)"
  # Built once: the next compilation with the same options only reads them.
  "$wrapper" --quelbin-verbose -O3 -g -ffixed-line-length-132 -fno-underscoring -c special.f 2>again.err
  ! grep -q 'quelbin_intrinsics\.f90' again.err || fail "the modules were built again: $(cat again.err)"
  # Command lines that build the same modules share their entry.
  entries=$(ls "$QUELBIN_CACHE_DIR" | grep -c -v '\.')
  for options in "-O1 -O3 -g -fno-underscoring" "-fPIC -O3 -g -g -fno-underscoring"; do
    read -r -a words <<<"$options"
    "$wrapper" "${words[@]}" -c special.f 2>same.err || fail "$options: $(cat same.err)"
  done
  [ "$(ls "$QUELBIN_CACHE_DIR" | grep -c -v '\.')" = "$entries" ] ||
    fail "equivalent options made entries of their own: $(ls "$QUELBIN_CACHE_DIR")"
  # -ff2c changes how REAL functions return: GNU Fortran's alone, with a note.
  "$wrapper" -ff2c -c special.f -o f2c.o 2>f2c.err || fail "-ff2c: $(cat f2c.err)"
  grep -q -- '-ff2c changes how REAL and COMPLEX functions return' f2c.err && ! grep -q qb_sign_f f2c.o ||
    fail "-ff2c was not left to GNU Fortran: $(cat f2c.err)"
  # An entry whose files were cut or removed is built again.
  entry=$(dirname "$(ls "$QUELBIN_CACHE_DIR"/*/libquelbin_modules.a | head -n 1)")
  : >"$entry/quelbin_intrinsics.mod"
  "$wrapper" -O3 -g -fno-underscoring -c special.f 2>cut.err && [ -s "$entry/quelbin_intrinsics.mod" ] ||
    fail "an entry with an empty .mod: $(cat cut.err)"
  # A source compiled with an option that changes the kinds of the types is
  # GNU Fortran's alone, with a note saying why; a link with it still takes
  # the modules, for the objects compiled otherwise.
  "$wrapper" -fdefault-integer-8 -c special.f -o kinds.o 2>kinds.err ||
    fail "-fdefault-integer-8: $(cat kinds.err)"
  grep -q -- '-fdefault-integer-8 changes the kinds .* compiled by .* alone' kinds.err ||
    fail "no note on -fdefault-integer-8: $(cat kinds.err)"
  ! grep -q qb_sign_f kinds.o || fail "kinds.o calls the module's SIGN"
  # Concurrent compilations on an empty cache: each succeeds, one entry is
  # built, nothing of a build is left beside it.
  export QUELBIN_CACHE_DIR="$work/shared-cache"
  pids=()
  for n in 1 2 3 4 5 6; do
    "$wrapper" -O1 -c special.f -o "special$n.o" 2>"concurrent$n.err" & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || fail "a concurrent compilation failed: $(cat concurrent*.err)"; done
  entries=("$QUELBIN_CACHE_DIR"/*/)
  [ ${#entries[@]} = 1 ] || fail "concurrent compilations made ${#entries[@]} entries"
  ! ls "$QUELBIN_CACHE_DIR" | grep -q '\.build\.\|\.stale\.' || fail "left in the cache: $(ls "$QUELBIN_CACHE_DIR")"
  # An entry left incomplete (a build killed, a hand) is built again.
  rm "${entries[0]}key"
  "$wrapper" -O1 -c special.f -o special.o 2>incomplete.err || fail "over an incomplete entry: $(cat incomplete.err)"
  [ -e "${entries[0]}key" ] || fail "the incomplete entry was not built again"
  # A cache another user could write to is not used, but the compilation is.
  mkdir -m 777 "$work/open-cache"
  QUELBIN_CACHE_DIR="$work/open-cache" "$wrapper" -c special.f -o open.o 2>open.err ||
    fail "with a cache open to all: $(cat open.err)"
  grep -q "open-cache: not this user's alone" open.err && [ -z "$(ls -A "$work/open-cache")" ] ||
    fail "a cache open to all was used: $(cat open.err)"
  echo "the modules are cached for each set of code options"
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
  # Debugging information names the source, not its temporary copy: two
  # compilations make the same object.
  "$wrapper" -g -c bad/../special.f -o debug1.o && "$wrapper" -g -c bad/../special.f -o debug2.o ||
    fail "compilations with -g failed"
  cmp -s debug1.o debug2.o && ! grep -q 'quelbin-gfortran\.' debug1.o && grep -q 'bad/\.\./special\.f' debug1.o ||
    fail "the debugging information names the temporary copy, or two compilations differ"
  # A source named without a Fortran extension, given with -x f77, and linked:
  # the libraries added after it are not read as Fortran.
  printf '      PROGRAM X\n      PRINT *, AMOD(1.0, 0.1)\n      END\n' >noext
  "$wrapper" -x f77 noext -o noext.x 2>noext.err || fail "-x f77 and a link: $(cat noext.err)"
  # --output with a source that is preprocessed first.
  cp "$here/src/prep.F" .
  "$wrapper" -c prep.F --output=prep-output.o 2>output.err && [ -s prep-output.o ] ||
    fail "--output= of a preprocessed source: $(cat output.err)"
  # A byte-order mark, in either form, compiles as with GNU Fortran.
  printf '\357\273\277      SUBROUTINE M(X)\n      X = AMOD(X, 0.1)\n      END\n' >mark.f
  printf '\357\273\277subroutine n(x)\n  x = amod(x, 0.1)\nend subroutine\n' >markfree.f90
  "$wrapper" -c mark.f markfree.f90 2>mark.err && grep -q qb_amod_f mark.o && grep -q qb_amod_f markfree.o ||
    fail "sources with a byte-order mark: $(cat mark.err)"
  # A signal to the wrapper alone reaches what its compiler leaves running
  # (here a driver whose compiler proper outlives it), and then ends the
  # wrapper by that signal. (Natively: an emulator may not pass it on so.)
  if [ ${#emulator[@]} -eq 0 ]; then
    printf '#!/bin/sh\nif [ "$1" = --version ]; then sleep 60 & echo $! >proper.pid; wait; fi\nexec %s "$@"\n' \
      "$QUELBIN_FC" >slow-fc
    chmod +x slow-fc
    "$wrapper" --quelbin-compiler="$work/slow-fc" --version >/dev/null & pid=$!
    for ((tick = 0; tick < 100; ++tick)); do [ -s proper.pid ] && break; sleep 0.1; done
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    proper=$(cat proper.pid)
    if kill -0 "$proper" 2>/dev/null; then kill "$proper"; fail "the compiler proper outlived a SIGTERM"; fi
    [ "$status" = 143 ] || fail "the wrapper ended with status $status after a SIGTERM, not 143"
  fi
  # Bad command lines: GNU Fortran's answer, and no input replaced.
  cp special.f same.f
  mkdir -p folder.f
  while IFS='|' read -r expected arguments; do
    read -r -a words <<<"$arguments"
    status=0
    "$wrapper" "${words[@]}" 2>bad-line.err || status=$?
    [ "$status" != 0 ] && grep -q -- "$expected" bad-line.err ||
      fail "$arguments (status $status): $(cat bad-line.err)"
  done <<'LINES'
input file 'same.f' is the same as output file|-c same.f -o same.f
input file 'same.f' is the same as output file|same.f -o ./same.f
input file 'same.f' is the same as output file|-c same.f --output=same.f
input file 'same.f' is the same as output file|-c same.f --output same.f
folder.f: Is a directory|-c folder.f
should be a non-negative integer|-ffixed-line-length--5 -c same.f
is bigger than 2147483647|-ffixed-line-length-99999999999 -c same.f
LINES
  cmp -s special.f same.f || fail "same.f was replaced by an output"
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
