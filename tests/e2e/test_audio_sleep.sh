#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: the sound device sleeps while nothing plays. On SDL's dummy driver the game's audio
# thread is what shows it: there is none on the still title, on the main screen with nothing
# playing, in the background; a pull's voice wakes the device and its end comes to the game as
# before (the "音が出た" line), muted too; after it, and after a quick run of pulls, the device
# sleeps again. The game closes with status 0 with the device asleep and just after a voice started.
# usage: test_audio_sleep.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario
# runner are taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-audio
source "$(dirname "$0")/game_session.sh"

start_display 200
hold_display

# The game's threads by name, one a line; SDL names its audio threads SDLAudio*, and the drivers'
# watch of the devices SDLHotplug* or PulseHotplug.
threads() { cat /proc/"$gamepid"/task/*/comm 2>/dev/null || true; }
device_asleep() {
  game_running || fail "the game ended"
  ! threads | grep -q -E '^(SDLAudio|SDLHotplug|PulseHotplug)'
}
still_asleep() {  # WHERE
  device_asleep || fail "the sound device is awake $1 with nothing playing: $(threads | tr '\n' ' ')"
}
settings="$XDG_CONFIG_HOME/sprout-academy/settings.txt"
setting_is() { grep -q -x -F -- "$1" "$settings" 2>/dev/null; }

# As start_game, on the dummy driver: the one whose device sleeps.
start_dummy() { E2E_AUDIO=dummy start_game "$@"; }

# Holds the button down on plot N until its student is pulled (its voice line in the log), and
# lets go; prints the number of voices so far.
pull() {  # N
  local x y before
  before=$(log_count "ototmp1")
  read -r x y < <(centre_of main "mk$1")
  xdotool mousemove --window "$win" "$x" "$y" mousedown 1
  wait_log 0 "ototmp1" $((before + 1)) >/dev/null
  xdotool mouseup 1 mousemove --window "$win" "$rest_x" "$rest_y"
}
# Waits for the end of the COUNT-th voice of the session.
voice_ended() {  # COUNT
  wait_log 0 "音が出た" "$1" >/dev/null
}

# --- Asleep on the title, on the main screen and in the background ---

"$artview" title "$work/title.png" >/dev/null
start_dummy sleep k1=4 k2=5 k3=6 k4=7
# The device is open while the sounds load; two seconds of silence later it sleeps.
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
wait_until 20 device_asleep || fail "the sound device still runs on the still title: $(threads | tr '\n' ' ')"
from=$(log_lines)
click title bt_enter
settle_main "$from"
wait_until 20 device_asleep || fail "the sound device still runs after the start click"
xmessage -geometry +0+0 "another window" &
pids+=($!)
other=$(xdotool search --sync --name "^xmessage$" | head -n 1)
saves=$(log_count "書き込み完了")
xdotool windowfocus --sync "$other"
wait_log 0 "背面に回った" 1 >/dev/null
wait_log 0 "書き込み完了" $((saves + 1)) >/dev/null
still_asleep "in the background"
catch_ups=$(log_count "読み込み中")
xdotool windowfocus --sync "$win"
wait_log 0 "前面に戻った" 1 >/dev/null
wait_log 0 "読み込み中" $((catch_ups + 1)) >/dev/null
still_asleep "back in front"

# --- A voice wakes it; its end comes; it sleeps again ---

pull 1
voice_ended 1
wait_until 20 device_asleep || fail "the sound device did not sleep again after a voice"
# Muted, a voice still plays and ends.
xdotool key --window "$win" m
wait_until 10 setting_is "sound=off" || fail "M did not mute the sound"
still_asleep "after muting"
pull 2
voice_ended 2
wait_until 20 device_asleep || fail "the sound device did not sleep again after a muted voice"
xdotool key --window "$win" m
wait_until 10 setting_is "sound=on" || fail "M did not turn the sound on"
# A quick run of pulls. The line comes at the end of the voice last kept, so voices that
# overlap give one line between them; the device sleeps again only once every voice has ended.
pull 3
pull 4
voice_ended 3
wait_until 20 device_asleep || fail "the sound device did not sleep again after a run of voices"

# --- Closing asleep, and closing just after a voice started ---

close_game
start_dummy close k1=4
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
from=$(log_lines)
click title bt_enter
settle_main "$from"
pull 1
close_game
echo "e2e: the sound device asleep on the title, main screen and background; voices wake it: ok"
