#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: the real game in a real window under Xvfb, driven with xdotool as a player would.
# Title -> start -> main screen, where a saved growth run and hours away have let more plots
# sprout; a sweep with the button held pulls the first row (the score changes on screen, voices are in the
# recorded audio); a focus switch saves the progress; closing the window saves and exits 0.
# usage: test_play.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario runner are
# taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display 90

# Raw samples of the disk driver (44.1 kHz, 16-bit, stereo) from byte offset $1 on: peak amplitude.
peak_from() {
  tail -c +"$(($1 + 1))" "$audio" >"$work/tail.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/tail.raw" -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}'
}
audio_size() { stat -c %s "$audio" 2>/dev/null || echo 0; }
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The art viewer draws a screen exactly as the game does: the pictures the window must show.
"$artview" title "$work/title.png" >/dev/null
"$artview" main "$work/main.png" >/dev/null
read -r tx ty < <(centre_of main text_field)
score="200x40+$((tx - 100))+$((ty - 20))"  # the score on the main screen, in window pixels

# A growth run of 8 hours under way, chosen a little before the last save 7 hours 46 minutes ago,
# its deadline ten minutes ahead; the first row holds students, the other plots are empty;
# everything else as a new game has it.
now=$(date +%s%3N)
row=()
for n in $(seq 9); do row+=("k$n=$((n + 3))"); done
start_game play "${row[@]}" timhouti=$((now - 28000000)) hun=$((now + 600000)) timeset=5
# The title screen stands still once the nine frames to it have played.
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"

# The start button: the click sound, then the way to the main screen.
before=$(audio_size)
from=$(log_lines)
click title bt_enter
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
wait_log "$from" "読み込み中" 1 >/dev/null  # the catch-up of the ten hours away ran
# Hours of replay at the run's odds sprout some of the 18 empty plots (the chance that none does
# is below 1e-40); the first row was full before and the replay only adds, so it can be pulled.
log_has "きのこ発生" || fail "nothing sprouted during the catch-up"
click_heard() { louder_than "$(peak_from "$before")" 0.05; }
wait_until 10 click_heard || fail "the start click is not in the recorded audio (peak $(peak_from "$before"))"
wait_until 10 window_shows "$win" "$work/main.png" "$score" || fail "the main screen shows no score"
window_shot "$win" "$work/score_before.png" "$score"

# Sweep along the first row with the button held. The game looks at the pointer once a frame, so
# the pointer stays on each plot until that plot has been pulled (a voice line in the log).
before=$(audio_size)
pulls=$(log_count "ototmp1")
for n in $(seq 9); do
  read -r x y < <(centre_of main "mk$n")
  xdotool mousemove --window "$win" "$x" "$y"
  [ "$n" -gt 1 ] || xdotool mousedown 1
  wait_log 0 "ototmp1" $((pulls + n)) >/dev/null
done
xdotool mouseup 1
voice_heard() { louder_than "$(peak_from "$before")" 0.05; }
wait_until 10 voice_heard || fail "no voice in the recorded audio after the sweep (peak $(peak_from "$before"))"
wait_until 10 window_changed "$win" "$work/score_before.png" "$score" ||
  fail "the score on screen did not change ($(pixels_differing "$work/changed.png" "$work/score_before.png") pixels)"

# Focus to another window and back: the progress is saved on the way out.
xmessage -geometry +0+0 "another window" &
pids+=($!)
other=$(xdotool search --sync --name "^xmessage$" | head -n 1)
saves=$(log_count "書き込み完了")
catch_ups=$(log_count "読み込み中")
xdotool windowfocus --sync "$other"
wait_log 0 "背面に回った" 1 >/dev/null
wait_log 0 "書き込み完了" $((saves + 1)) >/dev/null  # a save's flush to disk may take a while
grep -q -E '(^|&)point=[1-9][0-9]*(&|$)' "$save" || fail "the background save holds no points"
grep -q -E '(^|&)seito[0-9]+=1(&|$)' "$save" || fail "the background save holds no found kind"
saved_point=$(grep -o -E '(^|&)point=[0-9]+' "$save" | tr -dc 0-9)
xdotool windowfocus --sync "$win"
wait_log 0 "前面に戻った" 1 >/dev/null
# Back in front the game reads the file again and replays the time away.
wait_log 0 "読み込み中" $((catch_ups + 1)) >/dev/null

# Close the window: the program saves and ends with status 0.
saves=$(log_count "書き込み完了")
close_game
[ "$(log_count "書き込み完了")" -gt "$saves" ] || fail "closing the window did not save"
final_point=$(grep -o -E '(^|&)point=[0-9]+' "$save" | tr -dc 0-9)
[ "$final_point" -ge "$saved_point" ] || fail "the save on closing lost points"
echo "e2e: title, start, catch-up, sweep ($saved_point points), focus save, close: ok"
