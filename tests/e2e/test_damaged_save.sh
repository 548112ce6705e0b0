#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: a damaged save file (a plot holding -1, the time away starting at 0, a growth run in
# force) must not freeze the game: once the main screen is reached it is ready within a second,
# its replay bounded, and a duration button then works.
# usage: test_damaged_save.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_display 180
now=$(now_ms)
start_game damaged k1=-1 k2=7 timhouti=0 hun=$((now + 3600000)) timeset=3

hover title bt_enter
from=$(log_lines)
click title bt_enter
arrival=$(wait_log "$from" "確立をセットするぜ" 1)
t0=$(now_ms)
wait_log "$arrival" "読み込み中" 1 >/dev/null
t1=$(now_ms)
# The sprouting replay stops at the longest run: eight hours of seconds, not 56 years of them.
log_has "ループ１28800" || fail "the replay did not reach its bound"
! log_has "ループ１28801" || fail "the replay went past its bound"
# Sanitizers slow every step several times over by design; the second is the goal of the game
# as it ships.
if [ -z "${ASAN_OPTIONS:-}" ] && [ $((t1 - t0)) -ge 1000 ]; then
  fail "the main screen took $((t1 - t0)) ms to be ready after its arrival"
fi
echo "main screen ready $((t1 - t0)) ms after its arrival"

# Usable: a growth run button answers.
from=$(log_lines)
click main bt_entersita1
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
close_game
grep -q -F "timeset=1" "$save" || fail "the save does not hold the new growth run"
echo "PASS"
