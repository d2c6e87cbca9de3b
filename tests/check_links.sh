#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every relative link of the Markdown files in a tree resolves: the file or
# directory it names exists inside the tree, and its #fragment, if it has one,
# is the anchor of a heading (as GitHub writes them: lower case, punctuation
# dropped, spaces as hyphens, -1, -2 ... for repeats) or of an <a id> or
# <a name> of the Markdown file it points into. Inline links, images,
# reference definitions and HTML href and src attributes count; links with a
# scheme (https:, mailto:) are not followed, and code (fenced blocks and
# `spans`) holds no links.
#   check_links.sh <tree> [<directory left out>...]
# prints each broken link as "file:line: target: what is wrong" and fails if
# there is one;
#   check_links.sh --expect <file> <tree> [<directory left out>...]
# succeeds if the broken links are exactly the lines of <file> (the check's own
# test, on a tree of deliberate faults).
set -euo pipefail
expect=""
if [ "${1:-}" = --expect ]; then
  expect=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: check_links.sh [--expect FILE] TREE [LEFT-OUT-DIR...]" >&2; exit 2; }
tree=$(realpath "$1")
shift
prune=(-name .git)
for directory in "$@"; do
  prune+=(-o -path "$(realpath -m "$directory")")
done
mapfile -t files < <(find "$tree" \( "${prune[@]}" \) -prune -o -name '*.md' -type f -print | sort)
[ ${#files[@]} -gt 0 ] || { echo "check_links.sh: no Markdown file in $tree" >&2; exit 1; }

# One line per anchor ("A<tab>file<tab>anchor") and per link
# ("L<tab>file<tab>line<tab>target").
records=$(awk '
  function anchor(text,    slug) {
    slug = tolower(text)
    gsub(/\]\([^)]*\)/, "", slug)          # a link in a heading: its text stays
    gsub(/[^a-z0-9 _-]/, "", slug)
    gsub(/ /, "-", slug)
    if ((FILENAME, slug) in seen) {
      seen[FILENAME, slug]++
      slug = slug "-" (seen[FILENAME, slug] - 1)
    } else {
      seen[FILENAME, slug] = 1
    }
    print "A\t" FILENAME "\t" slug
  }
  function link(target, line) {
    sub(/^</, "", target)
    sub(/>$/, "", target)
    print "L\t" file "\t" line "\t" target
  }
  # The links of a paragraph (of file, from line start), once its code spans are out; a code span and
  # the text of a link may run over several lines, a link target does not.
  function flush(    text, span, newlines, before, target) {
    text = paragraph
    while (match(text, /`[^`]*`/)) {
      span = substr(text, RSTART, RLENGTH)
      newlines = span
      gsub(/[^\n]/, "", newlines)
      text = substr(text, 1, RSTART - 1) newlines substr(text, RSTART + RLENGTH)
    }
    consumed = 0
    while (match(text, /\]\([^) \t\n]*|(href|src)="[^"\n]*"/)) {
      target = substr(text, RSTART, RLENGTH)
      if (target ~ /^\]\(/) {
        target = substr(target, 3)
      } else {
        sub(/^[a-z]+="/, "", target)
        sub(/"$/, "", target)
      }
      before = substr(text, 1, RSTART)
      consumed += gsub(/\n/, "", before)
      link(target, start + consumed)
      text = substr(text, RSTART + RLENGTH)
    }
    while (match(paragraph, /<a (id|name)="[^"]*"/)) {
      target = substr(paragraph, RSTART, RLENGTH)
      sub(/^<a [a-z]+="/, "", target)
      sub(/"$/, "", target)
      print "A\t" file "\t" target
      paragraph = substr(paragraph, RSTART + RLENGTH)
    }
    paragraph = ""
  }
  FNR == 1 { if (paragraph != "") flush(); fenced = 0 }
  /^ ? ? ?(```|~~~)/ { flush(); fenced = !fenced; next }
  fenced { next }
  /^[ \t]*$/ { flush(); next }
  /^ ? ? ?#+[ \t]/ {
    flush()
    text = $0
    sub(/^ *#+[ \t]+/, "", text)
    sub(/[ \t]+#+[ \t]*$/, "", text)
    sub(/[ \t]+$/, "", text)
    anchor(text)
    paragraph = text
    start = FNR
    file = FILENAME
    flush()
    next
  }
  /^ ? ? ?\[[^]]+\]:[ \t]*[^ \t]/ {
    target = $0
    sub(/^ *\[[^]]+\]:[ \t]*/, "", target)
    sub(/[ \t].*/, "", target)
    file = FILENAME
    link(target, FNR)
    next
  }
  {
    if (paragraph == "") {
      paragraph = $0
      start = FNR
      file = FILENAME
    } else {
      paragraph = paragraph "\n" $0
    }
  }
  END { flush() }
' "${files[@]}")

declare -A anchors=()
while IFS=$'\t' read -r kind file anchor; do
  [ "$kind" = A ] && anchors["$file#$anchor"]=1
done <<<"$records"

broken=$(
  while IFS=$'\t' read -r kind file line target; do
    [ "$kind" = L ] || continue
    # A scheme, or a server: not a path in the tree.
    [[ $target =~ ^[A-Za-z][A-Za-z0-9+.-]*: || $target == //* ]] && continue
    path=${target%%#*} fragment=""
    [[ $target == *'#'* ]] && fragment=${target#*#}
    where=${file#"$tree"/}
    if [ -z "$path" ]; then
      resolved=$file
    elif [[ $path == /* ]]; then
      resolved=$(realpath -m "$tree$path")
    else
      resolved=$(realpath -m "$(dirname "$file")/$path")
    fi
    if [[ $resolved != "$tree" && $resolved != "$tree"/* ]]; then
      echo "$where:$line: $target: outside the tree"
    elif [ ! -e "$resolved" ]; then
      echo "$where:$line: $target: no such file or directory"
    elif [ -n "$fragment" ] && [[ $resolved == *.md ]] && [ -z "${anchors["$resolved#$fragment"]:-}" ]; then
      echo "$where:$line: $target: no heading or anchor #$fragment in ${resolved#"$tree"/}"
    fi
  done <<<"$records"
)

if [ -n "$expect" ]; then
  if [ "$broken" != "$(cat "$expect")" ]; then
    echo "check_links.sh: the broken links found (>) are not those expected (<):" >&2
    diff <(cat "$expect") <(echo "$broken") >&2 || true
    exit 1
  fi
  exit 0
fi
if [ -n "$broken" ]; then
  echo "$broken"
  echo "check_links.sh: the links above do not resolve" >&2
  exit 1
fi
echo "check_links.sh: $(grep -c '^L' <<<"$records") links in ${#files[@]} Markdown files, every relative one resolves"
