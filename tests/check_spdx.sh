#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, header, script, makefile and CMake file of the tree, the
# generated ones committed beside them included, names its licence in its
# first line, or in its second after a #! line, as the README says.
#   check_spdx.sh <source tree>
# The files are those git tracks; a tree that is no work tree of its own (a
# tarball) is skipped.
set -uo pipefail
root=$1
top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null) || { echo "not a git work tree: skipped"; exit 77; }
[ "$(realpath "$top")" = "$(realpath "$root")" ] || { echo "not the top of a git work tree: skipped"; exit 77; }
missing=0
while IFS= read -r -d '' file; do
  # (tr: the binary fixtures of the fuzz corpus hold zero bytes.)
  start=$(head -c 2 "$root/$file" | tr -d '\0')
  case $file in
    *.c | *.cpp | *.h | *.hpp | *.f | *.F | *.f90 | *.inc | *.def | *.cmake | *.in | *.mjs | *.sh \
      | CMakeLists.txt | */CMakeLists.txt | Makefile | */Makefile) ;;
    *) [ "$start" = '#!' ] || continue ;;
  esac
  line=1
  [ "$start" = '#!' ] && line=2
  if ! sed -n "${line}p" "$root/$file" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "no SPDX-License-Identifier line (line $line): $file"
    missing=1
  fi
done < <(git -C "$root" ls-files -z)
exit $missing
