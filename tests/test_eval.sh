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
# nan(N) puts N in the bits below the quiet bit, kept exactly; the quiet bit
# stays as the processor's quiet NaN has it (clear on legacy MIPS).
if [ "$quiet_nan" = 7fc00000 ]; then
  real_top=7fc real_full=7fffffff dble_top=7ff8 dble_full=7fffffffffffffff
else
  real_top=7f8 real_full=7fbfffff dble_top=7ff0 dble_full=7ff7ffffffffffff
fi
ok "nan  0x${real_top}01234"                real_r 'nan(0x1234)'
ok "nan  0x${real_top}01234"                real_r 'NaN(4660)'
ok "-nan  0xf${real_top#7}00001"            real_r '-nan(1)'
ok "nan  0x$quiet_nan"                      real_r 'nan(0)'
ok "nan  0x$real_full"                      real_r 'nan(0x3fffff)'
ok "nan  0x${dble_top}000000001234"         dble_d 'nan(0x1234)'
ok "nan  0x$dble_full"                      dble_d 'nan(0x7ffffffffffff)'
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

# Input it cannot use, one case a row: the exit status; where standard output
# goes (- captured, and then it must stay empty; /dev/full; closed); the start
# of the one line on standard error after "quelbin-eval: ", a shell pattern
# (* any text, \\ a backslash); the arguments, as shell words.
bad_inputs() {
  cat <<'EOF'
2 | -         | no entry point nosuch                        | nosuch 1
2 | -         | no entry point int (try: qb_int_i qb_int_r qb_int_cx) | int 1
2 | -         | no entry point power_i_i_cbr                 | power_i_i_cbr 1 2
2 | -         | qb_amod takes 2 operands (REAL, REAL), not 1 | amod 1
2 | -         | qb_int_r takes 1 operand (REAL), not 0       | int_r
2 | -         | qb_char takes 1 operand (INTEGER), not 2     | char 65 1
2 | -         | operand 1 'x': not a REAL value              | int_r x
2 | -         | operand 1 '0x3f800000': hexadecimal floating point needs a binary exponent | int_r 0x3f800000
2 | -         | operand 1 'bits:123456789': a REAL bit pattern has 1 to 8 | int_r bits:123456789
2 | -         | operand 1 '1.0.0': not a DOUBLE PRECISION value | idint 1.0.0
2 | -         | operand 1 '2147483648': outside the INTEGER range | int_i 2147483648
2 | -         | operand 1 '1.5': not an INTEGER              | int_i 1.5
2 | -         | operand 1 '+-5': not an INTEGER              | int_i +-5
2 | -         | operand 1 '-+5': not an INTEGER              | int_i -+5
2 | -         | operand 1 '++5': not an INTEGER              | int_i ++5
2 | -         | operand 1 '+-5': not a REAL value            | real_r +-5
2 | -         | operand 1 'nan(0x800000)': a REAL NaN payload is at most 0x3fffff (22 bits) | real_r 'nan(0x800000)'
2 | -         | operand 1 'nan(4194304)': a REAL NaN payload is at most 0x3fffff | real_r 'nan(4194304)'
2 | -         | operand 1 'nan(0x8000000000000)': a DOUBLE PRECISION NaN payload is at most 0x7ffffffffffff (51 bits) | sngl 'nan(0x8000000000000)'
2 | -         | operand 1 'nan(99999999999999999999999)': a REAL NaN payload is at most | real_r 'nan(99999999999999999999999)'
2 | -         | operand 1 'nan(010)': a NaN payload is written nan(N) | real_r 'nan(010)'
2 | -         | operand 1 'nan()': a NaN payload is written nan(N) | real_r 'nan()'
2 | -         | operand 1 'nan(-1)': a NaN payload is written nan(N) | real_r 'nan(-1)'
2 | -         | operand 1 'nan(1)x': a NaN payload is written nan(N) | real_r 'nan(1)x'
2 | -         | operand 1 '(1,2,3)': a COMPLEX value is written (re,im) | cmplx_cx '(1,2,3)'
2 | -         | operand 1 '1': a COMPLEX value is written (re,im) | cmplx_cx 1
2 | -         | operand 1 '(1,y)': in the COMPLEX value: not a REAL value | cmplx_cx '(1,y)'
2 | -         | operand 1 '(nan(0x400000),0)': in the COMPLEX value: a REAL NaN payload | cmplx_cx '(nan(0x400000),0)'
2 | -         | qb_ichar takes exactly one character, not 2  | ichar AB
2 | -         | qb_ichar_cbr takes exactly one character, not 0 | ichar_cbr '""'
2 | -         | operand 1 '\\q': unknown escape \\q          | ichar '\q'
2 | -         | operand 1 'A\\': the character operand ends in a lone backslash | ichar 'A\'
2 | -         | operand 1 '\\xg': \\x needs one or two       | ichar '\xg'
2 | -         | no entry point named                         |
2 | -         | unknown option --bogus                       | --bogus
2 | -         | --library needs a file name                  | --library
2 | -         | --library needs a file name                  | --library '' int_i 1
2 | -         | --library is given once                      | --library a --library b int_i 1
2 | -         | --list takes no other argument, not 'extra'  | --list extra
2 | -         | --version takes no other argument, not 'extra' | --version extra
2 | -         | --help takes no other argument, not 'extra'  | --help extra
2 | -         | --list takes no other argument, not 'extra'  | --library /nonexistent --list extra
1 | -         | cannot load /nonexistent/libquelbin.so.1:    | --library /nonexistent/libquelbin.so.1 int_i 1
1 | -         | cannot load /dev/zero:                       | --library /dev/zero int_i 1
1 | -         | /*libm*.so* does not export qb_int_i         | --library libm.so.6 int_i 1
1 | -         | /*libm*.so* has no identification strings    | --library libm.so.6 --version
1 | /dev/full | cannot write to standard output: *           | int_i 1
1 | /dev/full | cannot write to standard output: *           | --list
1 | /dev/full | cannot write to standard output: *           | --help
1 | closed    | cannot write to standard output: *           | --version
EOF
}
while IFS='|' read -r want output message words; do
  want=${want// /} output=${output// /}
  message=${message# } message=${message%"${message##*[! ]}"}
  eval "arguments=($words)"
  case $output in
    -) printed=$(evaluate "${arguments[@]}" 2>/tmp/quelbin-eval.$$) status=$? ;;
    closed) printed='' ; evaluate "${arguments[@]}" 2>/tmp/quelbin-eval.$$ >&-; status=$? ;;
    *) printed='' ; evaluate "${arguments[@]}" 2>/tmp/quelbin-eval.$$ >"$output"; status=$? ;;
  esac
  errors=$(cat /tmp/quelbin-eval.$$)
  # The message column is a pattern: unquoted on the right of ==.
  [ $status -eq "$want" ] && [ -z "$printed" ] && [ "$(wc -l </tmp/quelbin-eval.$$)" -eq 1 ] \
    && [[ $errors == "quelbin-eval: "$message* ]] \
    || report "${words:-(no arguments)} (stdout $output): status $status (expected $want), stdout '${printed%%$'\n'*}', stderr '$errors'"
done < <(bad_inputs)

# --help explains; --list gives the header's prototypes, in its order.
# Each output is captured before grep reads it: grep -q may stop reading early,
# and under pipefail the writer's SIGPIPE would fail the pipeline.
help=$(evaluate --help)
grep -q '^usage: quelbin-eval' <<<"$help" || report "--help"
diff <(evaluate --list) <(grep -E '^[a-z_ ]+ \*?qb_\w+\(.*\);$' "$header" | sed 's/;$//') \
  >/tmp/quelbin-eval.$$ || report "--list differs from quelbin.h: $(head -5 /tmp/quelbin-eval.$$)"
version=$(evaluate --version)
grep -Eq '^libquelbin 1\.1( \(plus local changes\))?, compiled ' <<<"$version" || report "--version"
# Without --library it takes the library built beside it.
grep -qx "$(realpath "$(dirname "$eval_tool")")/libquelbin.so.1.1.0" <<<"$version" \
  || report "--version: $(tail -n 1 <<<"$version")"

rm -f /tmp/quelbin-eval.$$
exit $failed
