#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: a save that fails at quit is never silent. The data folder is replaced by a plain
# file once the game has started (the tests run as root, whom no permission refuses; nothing can
# be made inside a file). On SIGTERM the game prints one line on standard error naming the save
# file and the reason, and ends with status 1. On a close of the window it stays open with the
# question under the notice: "Keep playing" goes on, and once the folder is back a close saves
# and ends with status 0; "Quit without saving" ends it with status 0, the file left as it was.
# usage: test_quit_save_failed.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display 180
"$artview" title "$work/title.png" >/dev/null
# The question's tray and its buttons (the art's scene "notice_question"), below the banner.
question=500x80+230+155
quit_x=356 keep_x=598 answer_y=190

# Starts the game in DIR on the title screen, then takes its data folder away: a plain file
# stands at its place from then on.
start_blocked() {  # DIR
  start_game "$1" point=10
  wait_log 0 "読み取り完了" 1 >/dev/null # the start-up read is done: quitting saves from here on
  wait_until "$timeout_s" window_shows "$win" "$work/title.png" || fail "no title screen"
  data="$work/$1/data/sprout-academy"
  mv "$data" "$data.away"
  : >"$data"
}
unblock() {
  rm "$data"
  mv "$data.away" "$data"
}
# Waits for the game to end and expects exit status STATUS.
wait_status() {  # STATUS WHY
  wait_until "$timeout_s" game_ended || fail "the game did not end within $timeout_s s $2"
  local status=0
  wait "$gamepid" || status=$?
  [ "$status" -eq "$1" ] || fail "the game ended with status $status, not $1, $2"
}
question_shown() { window_changed "$win" "$work/title-question.png" "$question"; }
convert "$work/title.png" -crop "$question" +repage "$work/title-question.png"

# SIGTERM: nobody to ask. One line on standard error, status 1.
start_blocked signal
from=$(log_lines)
kill -TERM "$gamepid"
wait_status 1 "after SIGTERM with the save failing"
wait_log "$from" "書き込み失敗 open" 1 >/dev/null
want="sprout-academy: progress could not be saved to $data/userdata.txt: there is no folder to keep it in"
out="$work/signal/stdout.txt"
grep -q -x -F -- "$want" "$out" || fail "no line '$want' on standard error: $(cat "$out")"
[ "$(grep -c -F "progress could not be saved" "$out")" = 1 ] || fail "more than one line: $(cat "$out")"
unblock
[ "$(cat "$save")" = "$("$runner" --print-save point=10)" ] || fail "the save file changed"

# A close: the question shows and the game goes on; "Keep playing" takes it away.
start_blocked keep
from=$(log_lines)
"$close" "$win" || fail "cannot send the close message"
wait_log "$from" "書き込み失敗 open" 1 >/dev/null
wait_until "$timeout_s" question_shown || fail "no question after the close"
game_running || fail "the game ended after a close whose save failed"
window_shot "$win" "$work/question.png" || true
from=$(log_lines)
xdotool mousemove --window "$win" "$keep_x" "$answer_y" click 1 mousemove --window "$win" "$rest_x" "$rest_y"
wait_log "$from" "書き込み失敗 open" 1 >/dev/null # tried again at once
wait_until "$timeout_s" eval '! question_shown' || fail "the question stayed after Keep playing"
game_running || fail "the game ended on Keep playing"
# The folder is back: a close saves and ends as ever.
unblock
from=$(log_lines)
close_game
wait_log "$from" "書き込み完了" 1 >/dev/null
[ "$(grep -F "書き込み完了" "$log" | tail -n 1)" = "書き込み完了$(cat "$save")" ] ||
  fail "the save file is not the one logged at the close"

# "Quit without saving" ends the game with status 0 and leaves the file as it was.
start_blocked quit
from=$(log_lines)
"$close" "$win" || fail "cannot send the close message"
wait_until "$timeout_s" question_shown || fail "no question after the close"
xdotool mousemove --window "$win" "$quit_x" "$answer_y" click 1
wait_status 0 "after Quit without saving"
wait_log "$from" "保存せずに終了" 1 >/dev/null
unblock
[ "$(cat "$save")" = "$("$runner" --print-save point=10)" ] || fail "the save file changed"
echo "e2e: a failed save at quit: SIGTERM status 1 with its line; a close asks; both answers: ok"
