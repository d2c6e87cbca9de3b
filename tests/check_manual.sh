#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages (man/): mandoc -Tlint finds nothing on any page; every
# entry point of the header is named (.Nm) on exactly one page and shown there
# with the header's own prototype (.Ft and .Fn); every page link the build
# made points at a page.
#   check_manual.sh <man directory> <quelbin.h> <directory of the page links>
set -euo pipefail
man=$1 header=$2 links=$3
fail() { echo "check_manual.sh: $*" >&2; exit 1; }
command -v mandoc >/dev/null || fail "mandoc not found (Debian: apt-get install mandoc)"

status=0
for page in "$man"/*.[0-9]; do
  if ! report=$(mandoc -Tlint -W warning "$page" 2>&1) || [ -n "$report" ]; then
    echo "$report"
    status=1
  fi
done
[ $status -eq 0 ] || fail "mandoc -Tlint reports the above"

# "type name(parameter, parameter);" as the header writes it, from a page's
# .Ft line and the .Fn line after it.
documented=$(awk '
  /^\.Ft / { type = substr($0, 5); next }
  /^\.Fn qb_/ && type != "" {
    n = split($0, part, "\"")
    split(part[1], head, " ")
    line = type " " head[2] "("
    for (i = 2; i <= n; i += 2) line = line (i > 2 ? ", " : "") part[i]
    print line ");"
    type = ""
  }' "$man"/*.3 | sort)
declared=$(grep -E '^[a-z_]+ qb_[a-z0-9_]+\(.*\);$' "$header" | sort)
[ "$(wc -l <<<"$declared")" -eq 202 ] || fail "the header does not declare 202 entry points"
if [ "$documented" != "$declared" ]; then
  diff <(echo "$declared") <(echo "$documented") || true
  fail "the prototypes of the pages (>) differ from the header's (<)"
fi
named=$(sed -n 's/^\.Nm \(qb_[a-z0-9_]*\).*/\1/p' "$man"/*.3 | sort)
[ "$named" = "$(sed 's/^[a-z_]* \(qb_[a-z0-9_]*\)(.*/\1/' <<<"$declared" | sort)" ] \
  || fail "the pages' NAME sections do not name each entry point exactly once"

# One link for each name a page describes besides its own; none dangling.
for name in $named libquelbin_ver_string libquelbin_who_string libquelbin_vessa_string; do
  [ -L "$links/$name.3" ] || fail "no page link $name.3"
  [ -f "$man/$(readlink "$links/$name.3")" ] || fail "$name.3 points at no page"
done
