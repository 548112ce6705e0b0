#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# One game per data folder. A second copy started on the folder of a running game opens no game
# window: it shows a message box, writes one line to standard error and ends with status 0 once
# the box is closed (with Return or with the window's close button), leaving the save file and
# the folder exactly as they were; the running game plays on and saves on closing. A copy on
# another folder starts as usual beside it. A game killed with SIGKILL leaves no lock behind: the
# next start on its folder plays. A data folder that cannot be made does not stop the start (a
# folder at the lock file's path is test_odd_paths.sh's).
# usage: test_second_copy.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display 200

# The state of a data folder that a second copy must leave alone: every file's name, size,
# inode, modification time (to the nanosecond) and checksum.
folder_state() {  # DIR
  (
    shopt -s nullglob dotglob
    for f in "$1"/*; do
      echo "${f##*/} $(stat -c '%s %i %y' "$f") $(sha256sum <"$f")"
    done
  )
}
# Starts a copy of the game on a data folder (XDG_DATA_HOME) with its own debug log and
# standard error; its pid goes to $copypid.
copypid=""
start_copy() {  # XDG_DATA_HOME LOG ERR
  XDG_DATA_HOME="$1" SDL_AUDIODRIVER=dummy SPROUT_ACADEMY_LOG="$2" "$game" >/dev/null 2>"$3" &
  copypid=$!
  pids+=("$copypid")
}
# Waits for the copy $copypid to end and expects exit status 0.
expect_copy_end() {  # WHY
  local status=0
  copy_ended() { ! kill -0 "$copypid" 2>/dev/null; }
  wait_until "$timeout_s" copy_ended || fail "the copy did not end within $timeout_s s $1"
  wait "$copypid" || status=$?
  [ "$status" -eq 0 ] || fail "the copy ended with status $status $1"
}
# The game window of process PID, shown.
window_of() {  # PID
  timeout "$timeout_s" xdotool search --sync --onlyvisible --pid "$1" --name "^Sprout Academy$" |
    head -n 1
}

# --- The game, started on a save and read it: the folder is now locked. ---
start_game first point=1234 seito3=1
wait_log 0 "読み取り完了" 1 >/dev/null
first_win=$win first_pid=$gamepid first_log=$log first_save=$save
data="$work/first/data"
folder="$data/sprout-academy"
[ -f "$folder/sprout-academy.lock" ] || fail "no lock file in the data folder"
before=$(folder_state "$folder")
grep -q "^userdata.txt " <<<"$before" || fail "no save file in the folder's state: $before"
[ "$(named_windows | wc -l)" -eq 1 ] || fail "more than the game's window at the start"

for how in Return close-button; do
  start_copy "$data" "$work/second-$how.log" "$work/second-$how.err"
  # SDL draws the box with the X server's core fonts (the package xfonts-base).
  wait_until "$timeout_s" find_box ||
    fail "no message box from the second copy ($how): $(cat "$work/second-$how.err")"
  kill -0 "$copypid" 2>/dev/null || fail "the second copy ended with its box still up ($how)"
  # A box, and no game window of its own: the game's window and the box are the only ones.
  [ "$(named_windows | wc -l)" -eq 2 ] || fail "the second copy opened more than its box ($how)"
  case $how in
    Return) xdotool key --window "$box" Return ;;
    close-button) "$close" "$((box))" || fail "cannot send the close message to the box" ;;
  esac
  expect_copy_end "after its box was closed with $how"

  err="$work/second-$how.err"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "not one line on standard error ($how): $(cat "$err")"
  grep -q "already running" "$err" || fail "the line on standard error says: $(cat "$err")"
  # Nothing of the game ran in the second copy, and its folder is as it was.
  [ ! -s "$work/second-$how.log" ] ||
    fail "the second copy logged: $(head -n 3 "$work/second-$how.log")"
  [ "$(folder_state "$folder")" = "$before" ] ||
    fail "the data folder changed ($how): $(diff <(echo "$before") <(folder_state "$folder"))"
done

# The game is still the one that plays, and the box left nothing behind.
kill -0 "$first_pid" 2>/dev/null || fail "the running game ended"
# (The X server takes a box's window down when it sees its program's connection close.)
only_game_window() { [ "$(named_windows)" = "$(printf '0x%x' "$first_win")" ]; }
wait_until "$timeout_s" only_game_window || fail "windows left: $(named_windows)"

# --- A copy on another folder starts beside the running game. ---
mkdir -p "$work/other/data"
start_copy "$work/other/data" "$work/other/log.txt" "$work/other/err.txt"
log="$work/other/log.txt"
wait_log 0 "ロード完了" 1 >/dev/null
other_win=$(window_of "$copypid") || true
[ -n "$other_win" ] || fail "no window from the game on another folder"
find_box && fail "the game on another folder showed a box"
kill "$copypid"
expect_copy_end "on another folder after SIGTERM"
log_has "書き込み完了" || fail "the game on another folder did not save"

# --- The running game saves on closing, as ever. ---
win=$first_win gamepid=$first_pid log=$first_log save=$first_save
saves=$(log_count "書き込み完了")
close_game
[ "$(log_count "書き込み完了")" -gt "$saves" ] || fail "closing the window did not save"
grep -q -E '(^|&)point=1234(&|$)' "$save" || fail "the save lost its points"

# --- A game killed with SIGKILL keeps no lock: the next start on its folder plays. ---
start_game killed point=77
wait_log 0 "読み取り完了" 1 >/dev/null
kill -KILL "$gamepid"
status=0
wait "$gamepid" 2>/dev/null || status=$?  # (quietly: bash would tell of the kill)
[ "$status" -eq 137 ] || fail "the killed game ended with status $status"
[ -f "$work/killed/data/sprout-academy/sprout-academy.lock" ] || fail "the lock file went"
rm -f "$log"
start_game killed point=78 # a lock left held would show a box here, not the game
wait_log 0 "読み取り完了" 1 >/dev/null
close_game
grep -q -E '(^|&)point=78(&|$)' "$save" || fail "the start after the kill did not save its state"

# --- A data folder that cannot be made still plays. ---
blocker="a file where the data folder's parent should be"
echo "$blocker" >"$work/not-a-folder"
xdg="$work/not-a-folder"
log="$work/unmade.log"
start_copy "$xdg" "$log" "$work/unmade.err"
wait_log 0 "ロード完了" 1 >/dev/null
[ -n "$(window_of "$copypid")" ] || fail "no game window with a data folder that is unmade"
kill "$copypid"
expect_copy_end "with a data folder that is unmade, after SIGTERM"
[ "$(cat "$xdg")" = "$blocker" ] || fail "the file in the data folder's way was changed"
echo "e2e: second copy: box, status 0, save untouched; other folder, after SIGKILL, unusable folder: ok"
