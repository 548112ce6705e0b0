#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# --export and --import: the save out to a file and a save file in, with nothing else started.
# Refused, with status 1 and nothing changed: an export with no save yet, an import of a file that
# is no save, an import while a game holds the data folder. The save an import replaces is kept
# aside beside it, and the imported garden keeps its own stamps.
# usage: test_export_import.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
unset SPROUT_ACADEMY_LOG
folder="$XDG_DATA_HOME/sprout-academy"
save="$folder/userdata.txt"
mid="$here/../fuzz/corpus/mid-game.txt"
fresh="$here/../fuzz/corpus/new-game.txt"
field() { tr '&' '\n' <"$1" | sed -n "s/^$2=//p"; }

# No save yet: nothing to export.
if "$game" --export "$work/out.txt" 2>"$work/err"; then fail "an export with no save succeeded"; fi
grep -q "no save yet" "$work/err" || fail "the refusal does not say why: $(cat "$work/err")"
[ ! -e "$work/out.txt" ] || fail "a refused export wrote a file"

# An import into an empty folder: the save holds the imported garden, its stamps its own.
"$game" --import "$mid" >"$work/msg" || fail "the import failed: $(cat "$work/msg")"
[ "$(field "$save" point)" = 12840 ] || fail "the imported points are not in the save"
[ "$(field "$save" timhouti)" = "$(field "$mid" timhouti)" ] ||
  fail "the import did not keep the garden's own time stamp"
ls "$folder"/userdata.txt.before-import-* >/dev/null 2>&1 && fail "an import kept aside a save that was not there"

# The export is the save, byte for byte.
"$game" --export "$work/out.txt" >"$work/msg" || fail "the export failed: $(cat "$work/msg")"
cmp -s "$save" "$work/out.txt" || fail "the exported file is not the save"

# A second import keeps the save before it aside.
cp "$save" "$work/before.txt"
"$game" --import "$fresh" >"$work/msg" || fail "the second import failed"
[ "$(field "$save" point)" = "$(field "$fresh" point)" ] || fail "the second import is not the save"
mapfile -t aside < <(ls "$folder"/userdata.txt.before-import-*)
[ ${#aside[@]} -eq 1 ] || fail "expected one save kept aside, found ${#aside[@]}"
cmp -s "${aside[0]}" "$work/before.txt" || fail "the save kept aside is not the one replaced"
grep -q "$(basename "${aside[0]}")" "$work/msg" || fail "the import does not say where the old save went"

# Refused, nothing changed: a file that is no save, a missing file, a game running on the folder.
cp "$save" "$work/now.txt"
printf 'these are not the pairs of a save' >"$work/junk.txt"
for case in junk missing running; do
  case $case in
    junk) cmd=("$game" --import "$work/junk.txt") ;;
    missing) cmd=("$game" --import "$work/none.txt") ;;
    running) cmd=(flock -n "$folder" "$game" --import "$mid") ;;
  esac
  if "${cmd[@]}" 2>"$work/err"; then fail "$case: the import succeeded"; fi
  [ -s "$work/err" ] || fail "$case: the refusal says nothing"
  cmp -s "$save" "$work/now.txt" || fail "$case: the refused import changed the save"
done
grep -q "running" "$work/err" || fail "the refusal while a game runs does not say so: $(cat "$work/err")"
echo "PASS"
