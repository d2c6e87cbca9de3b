#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# quelbin-eval run as a user runs it: arguments on the command line, the
# result on standard output, a one-line message and exit status 2 for input it
# cannot use.
#   test_eval.sh <quelbin-eval> <quelbin.h>
# QB_EMULATOR, where set, runs the evaluator of a cross build.
set -uo pipefail
eval_tool=$1
header=$2
read -r -a emulator <<<"${QB_EMULATOR:-}"
evaluate() { "${emulator[@]}" "$eval_tool" "$@"; }
failed=0

report() { echo "FAIL: quelbin-eval $1"; failed=1; }

# ok EXPECTED ARGS...: exit 0 and exactly EXPECTED on standard output.
ok() {
  local expected=$1 output status
  shift
  output=$(evaluate "$@" 2>/tmp/quelbin-eval.$$) status=$?
  [ $status -eq 0 ] && [ "$output" = "$expected" ] \
    || report "$*: status $status, printed '$output', expected '$expected' ($(cat /tmp/quelbin-eval.$$))"
}

# bad STATUS PATTERN ARGS...: that exit status, nothing on standard output and
# one line on standard error that contains PATTERN.
bad() {
  local want=$1 pattern=$2 output errors status
  shift 2
  output=$(evaluate "$@" 2>/tmp/quelbin-eval.$$) status=$?
  errors=$(cat /tmp/quelbin-eval.$$)
  [ $status -eq "$want" ] && [ -z "$output" ] && [ "$(wc -l </tmp/quelbin-eval.$$)" -eq 1 ] \
    && grep -qF -- "$pattern" <<<"$errors" \
    || report "$*: status $status (expected $want), stdout '$output', stderr '$errors'"
}

# Operand syntax, on the conversions.
ok '2  0x00000002'                          int_r 2.9
ok '-2  0xfffffffe'                         INT_R_CBR -2.9
ok '-2  0xfffffffe'                         qb_ifix -2.9e0
ok '0.1  0x3dcccccd'                        sngl 0x1.999999999999ap-4
ok '0.1  0x3dcccccd'                        sngl_cbr bits:3fb999999999999a
ok '0.10000000149011612  0x3fb99999a0000000' dble_r 0.1
ok '-0  0x80000000'                         real_r -0
# nan reads as the processor's quiet NaN (strtof's): 7fc00000 in the IEEE
# 754-2008 encoding, 7fbfffff in legacy MIPS's, whose quiet bit is clear. Its
# bits pass on unchanged.
quiet_nan=$(evaluate real_r nan 2>/dev/null | sed -n 's/^nan  0x\(7fc00000\|7fbfffff\)$/\1/p')
[ -n "$quiet_nan" ] || report "real_r nan: printed '$(evaluate real_r nan 2>&1)', not a quiet NaN"
ok "-nan  0xf${quiet_nan#7}"                real_r -nan
ok 'inf  0x7f800000'                        real_r +Inf
ok 'nan  0x7fc00001'                        real_r bits:0x7fc00001
ok '1e-45  0x00000001'                      real_r 0x1p-149
ok '16777216  0x4b800000'                   real_i 16777217
ok '-2147483648  0x80000000'                int_i 0x80000000
ok '-2147483648  0x80000000'                idint 1D10
ok '(inf,-0)  (0x7f800000,0x80000000)'      cmplx_d_d 1D40 -1e-50
ok '(1.5,0)  (0x3fc00000,0x00000000)'       conjg '(1.5, -0)'
ok "nan  0x$quiet_nan"                      aimag_cbr 3,nan
ok '3  0x00000003'                          int_cx '(3.7,nan)'
# Character operands: quotes optional, C escapes, negative codes.
ok '-23  0xffffffe9'                        ichar '"\xE9"'
ok '9  0x00000009'                          ichar_cbr '\t'
ok '39  0x00000027'                         ichar "'\\''"
ok '"A"  0x41'                              char 321
ok '"\xC8"  0xc8'                           char_cbr -56
# One entry point of each other family.
ok '-1.4901161e-08  0xb2800000'             amod 1.0 0.1
ok '5  0x40a00000'                          cabs '(3,4)'
ok '4  0x00000004'                          len '"AB\tC"'
ok '2  0x00000002'                          index ABCABC BC
ok '1  0x00000001'                          llt '\xE9' ' '
ok '1.4142135623730951  0x3ff6a09e667f3bcd' dsqrt 2
ok '-2147483648  0x80000000'                power_i_i 2 31
ok '(-1,0)  (0xbf800000,0x00000000)'        power_cx_i '(0,1)' 2

# Input it cannot use: exit status 2, one line.
bad 2 'no entry point nosuch'        nosuch 1
bad 2 'try: qb_int_i qb_int_r qb_int_cx' int 1
bad 2 'no entry point power_i_i_cbr' power_i_i_cbr 1 2
bad 2 'takes 2 operands (REAL, REAL), not 1' amod 1
bad 2 'takes 1 operand (REAL), not 0' int_r
bad 2 'takes 1 operand (INTEGER), not 2' char 65 1
bad 2 "operand 1 'x': not a REAL value" int_r x
bad 2 'needs a binary exponent'      int_r 0x3f800000
bad 2 'REAL bit pattern has 1 to 8'  int_r bits:123456789
bad 2 'DOUBLE PRECISION value'       idint 1.0.0
bad 2 'outside the INTEGER range'    int_i 2147483648
bad 2 'not an INTEGER'               int_i 1.5
bad 2 'written (re,im)'              cmplx_cx '(1,2,3)'
bad 2 'written (re,im)'              cmplx_cx 1
bad 2 'in the COMPLEX value'         cmplx_cx '(1,y)'
bad 2 'exactly one character, not 2' ichar AB
bad 2 'exactly one character, not 0' ichar_cbr '""'
bad 2 'unknown escape \q'            ichar '\q'
bad 2 'lone backslash'               ichar 'A\'
bad 2 '\x needs one or two'          ichar '\xg'
bad 2 'no entry point named'
bad 2 'unknown option --bogus'       --bogus
bad 2 '--library needs a file name'  --library
bad 1 'cannot load /nonexistent/libquelbin.so.1' --library /nonexistent/libquelbin.so.1 int_i 1

# --help explains; --list gives the header's prototypes, in its order.
# Each output is captured before grep reads it: grep -q may stop reading early,
# and under pipefail the writer's SIGPIPE would fail the pipeline.
help=$(evaluate --help)
grep -q '^usage: quelbin-eval' <<<"$help" || report "--help"
diff <(evaluate --list) <(grep -E '^[a-z_ ]+ \*?qb_\w+\(.*\);$' "$header" | sed 's/;$//') \
  >/tmp/quelbin-eval.$$ || report "--list differs from quelbin.h: $(head -5 /tmp/quelbin-eval.$$)"
version=$(evaluate --version)
grep -q '^libquelbin 1.1 (plus local changes), compiled ' <<<"$version" || report "--version"
# Without --library it takes the library built beside it.
grep -qx "$(realpath "$(dirname "$eval_tool")")/libquelbin.so.1.1.0" <<<"$version" \
  || report "--version: $(tail -n 1 <<<"$version")"

rm -f /tmp/quelbin-eval.$$
exit $failed
