#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: what a desktop player expects around the rules, in the real game under Xvfb.
# The speaker button mutes the sound (the click that follows plays unheard), M turns it on and off
# on any screen, and a restart keeps it muted; the keys do what their buttons do: 1 to 5 choose a
# growth run, Escape goes back from the council, the book and the help, Left and Right turn the
# help's pages; a save two hours old welcomes the player back with what the replay did.
# usage: test_comforts.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario runner
# are taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-comforts
source "$(dirname "$0")/game_session.sh"

settings="$XDG_CONFIG_HOME/sprout-academy/settings.txt"
setting_is() { grep -q -x -F -- "$1" "$settings" 2>/dev/null; }
audio_size() { stat -c %s "$audio" 2>/dev/null || echo 0; }
# The peak amplitude of the disk driver's samples (44.1 kHz, 16-bit, stereo) from byte $1 on.
peak_from() {
  tail -c +"$(($1 + 1))" "$audio" >"$work/tail.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/tail.raw" -n stat 2>&1 |
    awk '/Maximum amplitude/ {print $3}'
}
# A second of output has been mixed since byte $1: long enough for the whole click sound.
second_mixed() { [ "$(audio_size)" -ge $(($1 + 44100 * 4)) ]; }
key() { xdotool key --window "$win" "$1"; }

start_display 200

# --- Sound: the speaker button, M, and a restart ---

start_game sound seito1=1
hover title bt_enter
wait_screen title_sound_on title "bt_sound" --set bt_sound.level=6
click title bt_sound
wait_until 10 setting_is "sound=off" || fail "the speaker button did not mute the sound"
wait_screen title_muted title "bt_sound" --set bt_sound.level=1
# The start click plays, unheard.
before=$(audio_size)
from=$(log_lines)
click title bt_enter
settle_main "$from"
wait_until 10 second_mixed "$before" || fail "the sound device mixed nothing after the click"
[ "$(peak_from "$before")" = "0.000000" ] || fail "a muted click was heard (peak $(peak_from "$before"))"
wait_screen main_muted main "bt_sound" --set bt_sound.level=1
key m
wait_until 10 setting_is "sound=on" || fail "M did not turn the sound on"
wait_screen main_sound_on main "bt_sound" --set bt_sound.level=6
key m
wait_until 10 setting_is "sound=off" || fail "M did not mute the sound"

# --- Keys on the main screen and the ways out ---

# 3 chooses the 1-hour run: its lamp lights as its button would light it.
from=$(log_lines)
key 3
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
wait_screen run_by_key main "hr1" --set hr1=2
# Escape from the council hub and from the help; Right and Left turn the help's pages.
click main bt_enterue1
wait_screen hub seitokai1 "bt_enterue2"
from=$(log_lines)
key Escape
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
click main bt_enterue4
wait_screen help_1 help "mckaisetu" --set mckaisetu=1 --set bt_kaisetu1=4
key Right
wait_screen help_2 help "mckaisetu" --set mckaisetu=2
key Left
wait_screen help_1_again help "mckaisetu" --set mckaisetu=1 --set bt_kaisetu1=4
from=$(log_lines)
key Escape
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
click main bt_enterue3
wait_screen book zukan "bt_zukan14"
from=$(log_lines)
key Escape
wait_log "$from" "確立をセットするぜ" 1 >/dev/null
close_game

# --- A restart: still muted, and welcomed back after two hours ---

# An 8-hour run with five hours left when the game was closed two hours ago; the first row holds
# students, the rest of the garden is empty; an item in force with two counted rolls left.
now=$(date +%s%3N)
start_game welcome k1=4 k2=5 timhouti=$((now - 7200000)) hun=$((now + 10800000)) timeset=5 \
  itemflg=1 itema=2 itemno=29
hover title bt_enter
wait_screen title_still_muted title "bt_sound" --set bt_sound.level=1
from=$(log_lines)
click title bt_enter
settle_main "$from"
# What the card must say, from what the game logged: the moments of the split and every sprout
# of the replay (before the withering, which cannot happen here: the deadline is ahead).
sed -n "$((from + 1)),\$p" "$log" >"$work/arrival.txt"
away_ms=$(awk '/^現在時刻/ { now = substr($0, length("現在時刻") + 1) }
  /^放置開始時間/ { houti = substr($0, length("放置開始時間") + 1) }
  END { printf "%d", now - houti }' "$work/arrival.txt")
minutes=$((away_ms / 60000))
sprouts=$(awk '/^読み込み中/ { exit } /^きのこ発生/ { n++ } END { print n + 0 }' "$work/arrival.txt")
unit() { if [ "$1" -eq 1 ]; then echo "$1 $2"; else echo "$1 $2s"; fi; }
away=$(unit $((minutes / 60)) hour)
[ $((minutes % 60)) -eq 0 ] || away="$away $(unit $((minutes % 60)) minute)"
lines=()
[ "$sprouts" -eq 0 ] || lines+=("$(unit "$sprouts" student) sprouted")
[ "$sprouts" -lt 2 ] || lines+=("Your boost item ran out")
[ ${#lines[@]} -gt 0 ] || lines+=("All was quiet in the garden")
texts=(--text "welcomecard.welcome_away=You were away for $away.")
for i in 1 2 3 4; do texts+=(--text "welcomecard.welcome_line$i=${lines[$((i - 1))]:-}"); done
# The card's words (its corners let the garden through, and what grew there is the replay's).
card="welcomecard.welcome_title welcomecard.welcome_away welcomecard.welcome_hint"
for i in 1 2 3 4; do card="$card welcomecard.welcome_line$i"; done
wait_screen welcome main "$card" "${texts[@]}"
# A press on it puts it away.
click main welcomecard
card_gone() { ! screen_matches welcome; }
wait_until "$timeout_s" card_gone || fail "the card stayed after a click on it"
close_game
