#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prepares the Fortran 77 test programs with the installed quelbin-f77-use,
# compiles them with the installed modules quelbin and quelbin_intrinsics,
# links them through the counter library ahead of the installed libquelbin,
# and runs them: each reference must call exactly its entry points and give
# libquelbin's value (checks.f90). The programs: every routed name
# (intrinsics.f), the kinds of units (units.f), functions of the program named
# as GNU Fortran's own intrinsics (gnunames.f), an include chain (includes.f),
# free form (free.f90), D lines both ways (dlines.f), fixed form beyond
# Fortran 77 (beyond.f) and the compiler's CSQRT kept (csqrt.f).
#   check.sh value|cbr <counter library>
# value prepares for module quelbin_intrinsics, cbr (--by-reference) for
# quelbin_intrinsics_cbr. From the test's environment: the prefix QB_PREFIX and
# its library directory QB_LIBDIR, the sources QB_SOURCE, the Fortran compiler
# QB_FC with the configuration's flags QB_FLAGS and QB_FORTRAN_FLAGS, and
# QB_EMULATOR, through which programs built for another processor run. A
# missing Fortran compiler skips the test (exit status 77) unless
# QB_FORTRAN_REQUIRED is 1, as it is for every build whose programs run here.
set -euo pipefail
forms=$1
counter=$2
lib="$QB_PREFIX/$QB_LIBDIR"
work="$QB_PREFIX.work/f77-$forms"
here="$QB_SOURCE/tests/fortran/f77"
read -r -a flags <<<"${QB_FLAGS:-} ${QB_FORTRAN_FLAGS:-}"
read -r -a emulator <<<"${QB_EMULATOR:-}"
fail() { echo "check.sh $forms: $*" >&2; exit 1; }

fc=${QB_FC:-gfortran}
if ! command -v "$fc" >/dev/null; then
  [ "${QB_FORTRAN_REQUIRED:-0}" = 1 ] && fail "no Fortran compiler ($fc)"
  echo "no Fortran compiler ($fc) for this processor: skipped"
  exit 77
fi
options=()
[ "$forms" = cbr ] && options=(--by-reference)

rm -rf "$work"
mkdir -p "$work"
cd "$work"
# gfortran's report of raised IEEE flags at STOP is noise here.
flags+=(-ffpe-summary=none)
# The module sources where the installed pkg-config file says they are.
modules=()
for variable in fortran_module fortran_intrinsics_module; do
  modules+=("$(PKG_CONFIG_PATH="$lib/pkgconfig" pkg-config --variable=$variable quelbin)")
done
[ "${modules[1]}" = "$QB_PREFIX/include/quelbin_intrinsics.f90" ] \
  || fail "pkg-config's fortran_intrinsics_module is '${modules[1]}'"
"$fc" "${flags[@]}" -c "${modules[@]}" || fail "the modules do not compile"
"$fc" "${flags[@]}" -c "$here/checks.f90" -o checks.o || fail "checks.f90 does not compile"
# prepared NAME SOURCE PREPARED [COMMAND OPTION...] [-- COMPILER OPTION...]:
# SOURCE prepared by the command into PREPARED, built as NAME, run.
prepared() {
  local name=$1 source=$2 prepared=$3 command=() compiler=() split=0
  shift 3
  for a in "$@"; do
    if [ "$a" = -- ]; then split=1; elif [ $split = 0 ]; then command+=("$a"); else compiler+=("$a"); fi
  done
  "${emulator[@]}" "$QB_PREFIX/bin/quelbin-f77-use" "${options[@]}" "${command[@]}" "$here/$source" \
    -o "$prepared" 2>"$name.notes" || fail "quelbin-f77-use refused $source: $(cat "$name.notes")"
  if [ "$name" = intrinsics ]; then
    # Its main program references every name the module routes.
    only=$(awk '/^      USE QUELBIN_INTRINSICS/ { p = 1; print; next }
                p && /^     &/ { print; next } p { exit }' "$prepared" \
           | sed 's/.*ONLY://; s/^     &//' | tr -d ',' | tr ' ' '\n' | grep . | sort)
    public=$(awk '/^module quelbin_intrinsics$/ { m = 1 } m && /public ::/ { p = 1 }
                  p { print } p && !/&$/ { exit }' "$QB_PREFIX/include/quelbin_intrinsics.f90" \
             | sed 's/public :://' | tr -d ',&' | tr ' ' '\n' | grep . | tr a-z A-Z | sort)
    [ "$only" = "$public" ] || fail "the main program's ONLY list is not the module's names:
$(diff <(echo "$only") <(echo "$public"))"
  fi
  # The counter comes first in the search order, then the installed library.
  "$fc" "${flags[@]}" "${compiler[@]}" "$prepared" checks.o quelbin_intrinsics.o quelbin.o \
    -Wl,--no-as-needed "$counter" -L"$lib" -lquelbin -Wl,-rpath,"$(dirname "$counter")" \
    -Wl,-rpath,"$lib" -o "$name" || fail "$source does not build once prepared"
  if [ ${#emulator[@]} -eq 0 ]; then
    # The library loaded is the installed one, whatever else the system has.
    libraries=$(LD_TRACE_LOADED_OBJECTS=1 "./$name")
    grep -q "libquelbin.so.1 => $lib/libquelbin.so.1 " <<<"$libraries" \
      || fail "$name does not load $lib/libquelbin.so.1: $libraries"
  fi
  QB_FORMS=$forms "${emulator[@]}" "./$name" >"$name.out" || fail "$name failed: $(cat "$name.out")"
  cat "$name.out"
}

prepared intrinsics intrinsics.f intrinsics.f
prepared units units.f units.f
# The program's own functions of GNU Fortran's intrinsic names.
prepared gnunames gnunames.f gnunames.f
# Fixed form beyond Fortran 77, and intrinsics beyond it that stay GNU Fortran's.
prepared beyond beyond.f beyond.f
# CSQRT left to the compiler, as quelbin-gfortran leaves it by default.
prepared csqrt csqrt.f csqrt.f --compiler-csqrt
# quelbin-gfortran leaves them to the compiler by default too, and says so in
# its report; --quelbin-library-csqrt gives them to the library.
wrapper() {
  QUELBIN_FC=$fc "${emulator[@]}" "$QB_PREFIX/bin/quelbin-gfortran" --quelbin-report -w -fsyntax-only \
    "$@" "$here/csqrt.f" 2>&1
}
report=$(wrapper) || fail "quelbin-gfortran -fsyntax-only csqrt.f: $report"
grep -qx "quelbin-gfortran: $here/csqrt.f: report: compiler's: CSQRT (CSQRT), SQRT (COMPLEX operand)" \
  <<<"$report" || fail "quelbin-gfortran's report on csqrt.f: $report"
report=$(wrapper --quelbin-library-csqrt) || fail "quelbin-gfortran --quelbin-library-csqrt: $report"
grep -qx "quelbin-gfortran: $here/csqrt.f: report: served: CSQRT, SQRT" <<<"$report" ||
  fail "quelbin-gfortran's report on csqrt.f with --quelbin-library-csqrt: $report"
# An include chain, found as GNU Fortran finds it: beside the file compiled,
# then in the -I directories (the prepared file is elsewhere, so its compiler
# is told where the originals are; the changed included file's copy is beside
# the prepared file, which the compiler looks in first).
prepared includes includes.f includes.f -I "$here/inc/more" -- -I "$here" -I "$here/inc/more"
[ -f includes.f.1.unit.inc ] || fail "no prepared copy of inc/unit.inc beside includes.f"
grep -qx '      INTRINSIC EPSILON' includes.f.1.unit.inc && grep -qx 'C     INTRINSIC SQRT, EPSILON' includes.f.1.unit.inc ||
  fail "the INTRINSIC statement of inc/unit.inc is not rewritten in its copy: $(cat includes.f.1.unit.inc)"
# Free form.
prepared free free.f90 free.f90
# D lines, both ways (GNU Fortran, given neither option, refuses them).
prepared dlines dlines.f dlines.f -- -fd-lines-as-comments
grep -qx 'D lines as comments' dlines.out || fail "D lines were not comments by default"
prepared dlines-code dlines.f dlines-code.f --d-lines-as-code -- -fd-lines-as-code
grep -qx 'D lines as code' dlines-code.out || fail "D lines were not code with -fd-lines-as-code"
