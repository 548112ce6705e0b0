#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# What the game writes to standard output must get there: --version, --help and a done --export
# into a full device (/dev/full) end with status 1 and a line on standard error that says the
# output could not be written; into a file they end with status 0 and their words.
# usage: test_full_output.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1")
runner=$(dirname "$game")/sprout-academy-scenario
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-full-output
fail() {
  echo "FAIL: $*"
  exit 1
}
[ -w /dev/full ] || fail "no /dev/full to write to"
export XDG_DATA_HOME=$work/data
mkdir -p "$XDG_DATA_HOME/sprout-academy"
"$runner" --print-save point=42 >"$XDG_DATA_HOME/sprout-academy/userdata.txt"

# Each case: the arguments and the words its output holds when it can be written.
n=0
while IFS='|' read -r args words; do
  n=$((n + 1))
  rm -f "$work/export.txt"
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  "$game" $args >/dev/full 2>"$work/err.txt" || status=$?
  [ "$status" = 1 ] || fail "'$args' into a full device ended with status $status"
  grep -q -F "sprout-academy: cannot write to standard output: No space left on device" \
    "$work/err.txt" || fail "'$args' into a full device did not say so: $(cat "$work/err.txt")"
  [ "$(wc -l <"$work/err.txt")" = 1 ] || fail "'$args' said more: $(cat "$work/err.txt")"
  status=0
  # shellcheck disable=SC2086
  "$game" $args >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" = 0 ] || fail "'$args' into a file ended with status $status"
  grep -q -F -- "$words" "$work/out.txt" || fail "'$args' did not print '$words'"
  [ ! -s "$work/err.txt" ] || fail "'$args' into a file wrote to standard error"
done <<TABLE
--version|sprout-academy
-v|sprout-academy
--help|usage: sprout-academy
-h|usage: sprout-academy
--export $work/export.txt|exported the save
TABLE
grep -q -E '(^|&)point=42(&|$)' "$work/export.txt" || fail "--export did not write the save"
echo "e2e: $n ways to standard output: a full device ends them with status 1 and a line: ok"
