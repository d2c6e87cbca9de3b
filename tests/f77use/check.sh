#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs quelbin-f77-use on each case of a table and compares what it writes on
# standard output and standard error, and its exit status, with the table;
# then checks how it treats files: standard output unless -o or --in-place,
# nothing written when it refuses the input.
#   check.sh <quelbin-f77-use> <cases.txt>
# A case of the table:
#   === <name> <exit status> [options...]
#   [--- input <file name>]      (default input.f, a fixed-form source)
#   <the input>
#   [--- file <path>             other files of the case, such as included ones,
#   <its text>]...                in the case's directory or below it]
#   --- output
#   <standard output>
#   --- diagnostics
#   <standard error>
# Programs built for another processor run through QB_EMULATOR.
set -euo pipefail
tool=$(realpath "$1")
cases=$2
read -r -a emulator <<<"${QB_EMULATOR:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run() { "${emulator[@]}" "$tool" "$@"; }

# Split the table: <name>/input.f (or the input named), its other files,
# expected.out, expected.err, status, options, input (the input's name).
awk -v dir="$work" '
  function file(kind) { return dir "/" name "/" kind }
  function start(path) {
    part = path
    if (path ~ /\//) { d = path; sub(/\/[^\/]*$/, "", d); system("mkdir -p \"" dir "/" name "/" d "\"") }
    printf "" > file(part)
  }
  /^=== / {
    name = $2
    system("mkdir -p \"" dir "/" name "\"")
    printf "%s\n", $3 > file("status")
    options = ""
    for (k = 4; k <= NF; k++) options = options " " $k
    printf "%s\n", options > file("options")
    printf "input.f\n" > file("input")
    printf "" > file("expected.out"); printf "" > file("expected.err")
    start("input.f")
    next
  }
  /^--- input / { close(file("input")); printf "%s\n", $3 > file("input"); start($3); next }
  /^--- file / { start($3); next }
  /^--- output$/ { part = "expected.out"; next }
  /^--- diagnostics$/ { part = "expected.err"; next }
  { print > file(part) }
' "$cases"

count=0
for dir in "$work"/*/; do
  name=$(basename "$dir")
  count=$((count + 1))
  read -r -a options <"$dir/options" || options=()
  input=$(cat "$dir/input")
  status=0
  (cd "$dir" && run "${options[@]}" "$input" >got.out 2>got.err) || status=$?
  [ "$status" = "$(cat "$dir/status")" ] || fail "$name: exit status $status, not $(cat "$dir/status")"
  diff -u "$dir/expected.out" "$dir/got.out" >"$dir/out.diff" || fail "$name: standard output:
$(cat "$dir/out.diff")"
  diff -u "$dir/expected.err" "$dir/got.err" >"$dir/err.diff" || fail "$name: diagnostics:
$(cat "$dir/err.diff")"
done
[ "$count" -gt 0 ] || fail "no cases read from $cases"

# Files: -o, --in-place, and the input left alone otherwise.
cd "$work"
printf '      PROGRAM P\n      X = AMOD(1.0, 0.1)\n      END\n' >prog.f
cp prog.f original.f
run prog.f >stdout.f
cmp -s prog.f original.f || fail "the input was changed without --in-place"
grep -qx '      USE QUELBIN_INTRINSICS, ONLY: AMOD' stdout.f || fail "no USE line on standard output"
run prog.f -o written.f >written.out
[ ! -s written.out ] || fail "-o also wrote to standard output"
cmp -s written.f stdout.f || fail "-o wrote other text than standard output has"
cp prog.f second.f
run --in-place prog.f second.f
cmp -s prog.f stdout.f && cmp -s second.f stdout.f || fail "--in-place did not prepare both files"
ln -s second.f link.f
cp original.f second.f
run --in-place link.f
[ -L link.f ] && cmp -s second.f stdout.f || fail "--in-place through a symbolic link"
run --in-place prog.f 2>again.err
cmp -s prog.f stdout.f || fail "a second --in-place changed the prepared file"
grep -q 'already uses the module' again.err || fail "a prepared file is not noted as such"
# A refusal writes nothing, in place or to -o.
printf '      PROGRAM P\n      X = AMOD(1.0, 0.1)\n' >unfinished.f
cp unfinished.f unfinished.orig
status=0
run --in-place unfinished.f prog.f 2>refused.err || status=$?
[ "$status" = 1 ] || fail "unfinished input: exit status $status, not 1"
cmp -s unfinished.f unfinished.orig || fail "refused input was changed in place"
grep -q 'nothing written' refused.err || fail "the refusal does not say that nothing was written"
status=0
run unfinished.f -o never.f 2>/dev/null || status=$?
[ "$status" = 1 ] && [ ! -e never.f ] || fail "refused input still wrote -o (status $status)"
# An included file that changes gets a copy beside the output, which the
# prepared file names; the original is never touched, and a file of the copy's
# name that this command did not write is never overwritten.
mkdir -p src out
printf '      PROGRAM P\n      CALL T(1.0)\n      END\n      INCLUDE '"'"'subs.inc'"'"'\n' >src/main.f
printf '      SUBROUTINE T(X)\n      PRINT *, SQRT(X)\n      END\n' >src/subs.inc
cp src/subs.inc subs.orig
run src/main.f -o out/main.f 2>copy.err || fail "a changed include with -o: $(cat copy.err)"
cmp -s src/subs.inc subs.orig || fail "the included file was changed"
grep -qx "      INCLUDE 'main.f.1.subs.inc'" out/main.f || fail "the prepared file does not name the copy"
[ "$(sed -n 1p out/main.f.1.subs.inc)" = "C     Prepared by quelbin-f77-use from src/subs.inc" ] &&
  grep -qx '      USE QUELBIN_INTRINSICS, ONLY: SQRT' out/main.f.1.subs.inc || fail "the copy: $(cat out/main.f.1.subs.inc)"
cp out/main.f.1.subs.inc copy.first
run src/main.f -o out/main.f 2>/dev/null && cmp -s out/main.f.1.subs.inc copy.first ||
  fail "preparing again did not write the same copy"
cp src/main.f inplace.f
cp src/subs.inc .
run --in-place inplace.f 2>/dev/null && grep -qx "      INCLUDE 'inplace.f.1.subs.inc'" inplace.f &&
  [ -f inplace.f.1.subs.inc ] || fail "a changed include with --in-place"
echo 'a file of the copy'"'"'s name' >out/main.f.1.subs.inc
cp out/main.f main.before
status=0
run src/main.f -o out/main.f 2>foreign.err || status=$?
[ "$status" = 1 ] && grep -q 'a file this command did not write' foreign.err &&
  cmp -s out/main.f main.before || fail "a foreign file in the copy's place (status $status): $(cat foreign.err)"
# A copy's name that the INCLUDE line's indent leaves no room for: the line
# starts in column 1 (GNU Fortran reads it there too); with no room even so,
# the input is refused.
long=include-of-a-name-that-fills-the-columns-of-its-line.inc
printf '      PROGRAM P\n      CALL T(1.0)\n      END\n      INCLUDE '"'$long'"'\n' >src/long.f
cp src/subs.inc "src/$long"
run src/long.f -o out/l.f 2>long.err && grep -qx "INCLUDE 'l.f.1.$long'" out/l.f ||
  fail "a long copy's name: $(cat long.err out/l.f)"
status=0
run src/long.f -o out/a-longer-name.f 2>longer.err || status=$?
[ "$status" = 1 ] && grep -q 'would pass column 72' longer.err || fail "a copy's name past column 72 (status $status)"
# An included file that cannot be read is named (not for root, who reads it anyway).
if [ "$(id -u)" != 0 ]; then
  cp src/main.f locked.f
  printf '      SUBROUTINE T\n      END\n' >locked.inc
  sed -i 's/subs.inc/locked.inc/' locked.f
  chmod 000 locked.inc
  run locked.f >/dev/null 2>locked.err && fail "an unreadable include was accepted"
  grep -q "locked.f:4: error: cannot read the included file locked.inc: Permission denied" locked.err ||
    fail "an unreadable include: $(cat locked.err)"
  chmod 600 locked.inc
fi
# An output that is not a regular file (a pipe here, /dev/null or a terminal
# elsewhere) is written to, not replaced by a file of its name.
mkfifo out.fifo
cat out.fifo >fifo.got &
reader=$!
run prog.f -o out.fifo 2>fifo.err || fail "-o a pipe: $(cat fifo.err)"
[ -p out.fifo ] || kill "$reader" 2>/dev/null   # (replaced: nothing will write to the pipe)
wait "$reader" || true
[ -p out.fifo ] && grep -q 'USE QUELBIN_INTRINSICS' fifo.got || fail "-o a pipe replaced it: $(ls -l out.fifo)"
# A UTF-8 byte-order mark, which GNU Fortran skips, stays first, ahead of the
# unit's first statement and its USE line.
printf '\357\273\277      PROGRAM P\n      X = AMOD(1.0, 0.1)\n      END\n' >mark.f
run mark.f >mark.out 2>mark.err || fail "a byte-order mark: $(cat mark.err)"
[ "$(head -c 3 mark.out | od -An -tx1 | tr -d ' ')" = efbbbf ] &&
  [ "$(sed -n 2p mark.out)" = '      USE QUELBIN_INTRINSICS, ONLY: AMOD' ] || fail "a byte-order mark: $(cat mark.out)"
# Bad inputs, one row each: the arguments, the exit status, the start of the
# message (- for none), and the files that must come out unchanged (each is
# copied to NAME.orig first). A declaration cut short is the compiler's to
# refuse: it is passed on as it is.
mkdir -p folder.f
printf "      PROGRAM P\n      INCLUDE 'decl.inc'\n      X = AMOD(1.0, 0.1)\n      END\n" >includer.f
printf '      REAL X\n' >decl.inc
printf '      PROGRAM P\n      INTEGER(\n      X = AMOD(1.0, 0.1)\n      END\n' >cut.f
printf '      PROGRAM P\n\000      END\n' >binary.f
printf "      CALL T(1.0)\n      END\n      INCLUDE 'unit.inc'\n" >withunit.f
printf '      SUBROUTINE T(X)\n      PRINT *, SQRT(X)\n      END\n' >unit.inc
while IFS='|' read -r arguments expected message unchanged; do
  read -r -a words <<<"$arguments"
  read -r -a kept <<<"$unchanged"
  for f in "${kept[@]}"; do cp "$f" "$f.orig"; done
  status=0
  run "${words[@]}" >bad.out 2>bad.err || status=$?
  if [ "$message" = - ]; then [ ! -s bad.err ]; else grep -q -- "$message" bad.err; fi &&
    [ "$status" = "$expected" ] || fail "$arguments (status $status): $(cat bad.err)"
  for f in "${kept[@]}"; do cmp -s "$f" "$f.orig" || fail "$arguments changed $f"; done
  [ ! -e never.f ] || fail "$arguments wrote never.f"
done <<'ROWS'
no-such-file.f -o never.f|1|quelbin-f77-use: no-such-file.f: No such file|
folder.f -o never.f|1|quelbin-f77-use: folder.f: Is a directory|
/dev/zero -o never.f|1|quelbin-f77-use: /dev/zero: not a text file|
binary.f -o never.f|1|quelbin-f77-use: binary.f: not a text file|binary.f
includer.f -o decl.inc|1|includer.f:2: error: the output decl.inc is the file this line includes|decl.inc includer.f
cut.f --in-place|0|-|
withunit.f -o folder.f|1|quelbin-f77-use: folder.f: Is a directory; nothing written|unit.inc
ROWS
grep -qx '      USE QUELBIN_INTRINSICS, ONLY: AMOD' cut.f || fail "a cut-short declaration: $(cat cut.f)"
[ ! -e folder.f.1.unit.inc ] || fail "a copy was written beside an output that cannot be written"
# -- ends the options: a file whose name starts with '-' is a file.
cp original.f ./-dash.f
run -- -dash.f >dash.out 2>&1 && grep -q 'USE QUELBIN_INTRINSICS, ONLY: AMOD' dash.out ||
  fail "-- then a file named -dash.f: $(cat dash.out)"
# No temporary file is left beside the output.
[ -z "$(find . -name '*.XXXXXX' -o -name 'written.f.*' -o -name 'prog.f.??????')" ] ||
  fail "temporary files left: $(ls)"

# Usage errors.
for arguments in "prog.f second.f" "" "--in-place prog.f -o x.f" "--frobnicate prog.f" \
                 "--line-length 6 prog.f" "--line-length 80x prog.f" "prog.f --line-length" \
                 "--keep-gnu-intrinsics=SQRT prog.f" "--keep-gnu-intrinsics= prog.f" "prog.f -I" \
                 "--external=GAMMA,NOSUCH prog.f" "--external=erf --keep-gnu-intrinsics=ERF prog.f"; do
  status=0
  read -r -a words <<<"$arguments"
  run "${words[@]}" >/dev/null 2>usage.err || status=$?
  [ "$status" = 2 ] && grep -q '^usage: ' usage.err || fail "arguments '$arguments': status $status"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "$count cases and the file handling passed"
