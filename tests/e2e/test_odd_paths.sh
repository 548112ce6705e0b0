#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Odd entries at the game's paths. A folder where the lock file stands: the game runs, and a
# second copy on its data folder still shows its message and ends with status 0, the save kept.
# A named pipe as the settings file: the start does not wait on it (the title shows), the pipe is
# left alone, and the trouble is a line in the debug log.
# usage: test_odd_paths.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display 210

# --- A folder at the lock file's path: still one game per data folder. ---
folder="$work/locked/data/sprout-academy"
mkdir -p "$folder/sprout-academy.lock"
start_game locked point=1234 seito3=1
wait_log 0 "読み取り完了" 1 >/dev/null
XDG_DATA_HOME="$work/locked/data" SDL_AUDIODRIVER=dummy SPROUT_ACADEMY_LOG="$work/second.log" \
  "$game" >/dev/null 2>"$work/second.err" &
second=$!
pids+=("$second")
wait_until "$timeout_s" find_box || fail "no message box from the second copy: $(cat "$work/second.err")"
[ "$(named_windows | wc -l)" -eq 2 ] || fail "the second copy opened more than its box"
xdotool key --window "$box" Return
second_ended() { ! kill -0 "$second" 2>/dev/null; }
wait_until "$timeout_s" second_ended || fail "the second copy did not end after its box closed"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
grep -q "already running" "$work/second.err" || fail "the second copy said: $(cat "$work/second.err")"
[ ! -s "$work/second.log" ] || fail "the second copy ran the game: $(head -n 3 "$work/second.log")"
game_running || fail "the first game ended"
close_game
grep -q -E '(^|&)point=1234(&|$)' "$save" || fail "the save lost its points"
[ -d "$folder/sprout-academy.lock" ] || fail "the folder at the lock's path was changed"

# --- A named pipe at the settings' path: the start goes on, the pipe stays. ---
export XDG_CONFIG_HOME="$work/piped-config"  # apart from the settings the first game wrote
settings="$XDG_CONFIG_HOME/sprout-academy/settings.txt"
mkdir -p "${settings%/*}"
mkfifo "$settings"
"$artview" title "$work/title.png" >/dev/null
start_game piped point=55
wait_until "$timeout_s" window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
log_has "設定警告 not a file" || fail "no debug line about the settings file"
close_game
[ -p "$settings" ] || fail "the pipe at the settings' path was replaced"
grep -q -E '(^|&)point=55(&|$)' "$save" || fail "the game on a piped settings file did not save"
echo "e2e: odd paths: a folder at the lock's path, a pipe at the settings' path: ok"
