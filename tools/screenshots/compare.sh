#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Compares two sets of screenshots from take.sh screen by screen: one line per screen with the
# number of pixels that differ. Exits 1 when any screen differs or is missing from either set.
# usage: compare.sh BEFORE_DIR AFTER_DIR
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: compare.sh BEFORE_DIR AFTER_DIR" >&2
  exit 2
fi
before=$1 after=$2
for d in "$before" "$after"; do
  [ -d "$d" ] || { echo "compare.sh: no folder $d" >&2; exit 2; }
done

mapfile -t names < <(
  for d in "$before" "$after"; do
    for f in "$d"/*.png; do [ -e "$f" ] && basename "$f"; done
  done | sort -u
)
if [ ${#names[@]} -eq 0 ]; then
  echo "compare.sh: no screenshots in $before or $after" >&2
  exit 2
fi

status=0
for n in "${names[@]}"; do
  screen=${n%.png}
  if [ ! -f "$before/$n" ]; then
    echo "$screen: missing in $before"
    status=1
  elif [ ! -f "$after/$n" ]; then
    echo "$screen: missing in $after"
    status=1
  else
    # compare exits 0 when alike, 1 when not, 2 when it cannot compare (other sizes).
    diff=$(compare -metric AE "$before/$n" "$after/$n" null: 2>&1)
    rc=$?
    if [ "$rc" -gt 1 ]; then
      sizes=$(identify -format '%wx%h ' "$before/$n" "$after/$n" 2>/dev/null)
      echo "$screen: cannot compare (sizes ${sizes% }): $diff"
      status=1
    else
      echo "$screen: $diff pixels differ"
      [ "$rc" -eq 0 ] && [ "$diff" = 0 ] || status=1
    fi
  fi
done
exit "$status"
