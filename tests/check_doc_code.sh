#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The C and C++ code blocks of the pages named (```c and ```c++ fences) compile
# as they stand, each a translation unit of its own: a reader who copies one
# gets no error. They are compiled, not linked, as the configuration compiles:
# by QB_CC (for the target QB_CC_TARGET, where clang cross-compiles) with its C
# flags QB_FLAGS, the C++ ones by QB_CXX with QB_CXX_FLAGS, C as C99, C++ as
# C++20 (quelbin.hpp needs it).
#   check_doc_code.sh <directory of quelbin.h> <directory of quelbin_config.h> <page.md>...
set -euo pipefail
include=$1 config_include=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
read -r -a c_flags <<<"${QB_FLAGS:-}"
read -r -a cxx_flags <<<"${QB_CXX_FLAGS:-}"
c_target=() cxx_target=()
[ -n "${QB_CC_TARGET:-}" ] && c_target=("--target=$QB_CC_TARGET")
[ -n "${QB_CXX_TARGET:-}" ] && cxx_target=("--target=$QB_CXX_TARGET")
failed=0 blocks=0

for page in "$@"; do
  name=$(basename "$page" .md)
  # One file a block: <name>-<line of its fence>.c or .cpp.
  awk -v out="$work/$name" '
    !open && /^```(c|c\+\+)$/ { open = 1; file = out "-" NR (/c\+\+/ ? ".cpp" : ".c"); printf "" > file; next }
    open && /^```$/ { open = 0; close(file); next }
    open { print > file }
  ' "$page"
done
for block in "$work"/*; do
  [ -e "$block" ] || continue
  blocks=$((blocks + 1))
  case $block in
    *.c) compile=("${QB_CC:-cc}" "${c_target[@]}" "${c_flags[@]}" -std=c99) ;;
    *) compile=("${QB_CXX:-c++}" "${cxx_target[@]}" "${cxx_flags[@]}" -std=c++20) ;;
  esac
  if ! errors=$("${compile[@]}" -I "$include" -I "$config_include" -c "$block" -o "$block.o" 2>&1); then
    line=${block##*-}
    echo "FAIL: the block at line ${line%.*} of $(basename "${block%-*}").md does not compile:"
    echo "$errors" | head -n 20
    failed=1
  fi
done
[ $blocks -gt 0 ] || { echo "FAIL: no C or C++ block found in $*"; exit 1; }
exit $failed
