#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: the window under bare Xvfb (no window manager). Its size is kept in the settings
# file once a resize has stopped and again on closing, and the next start opens at that size; F11
# makes it as big as the screen with the whole stage letterboxed in it, and F11 again gives back
# the window exactly as it was; a game closed fullscreen starts fullscreen, and leaves it for the
# remembered window. Bad values in the settings file are each told in the debug log and the
# defaults are used in their place; a remembered window that no longer fits the screen is made
# to fit.
# usage: test_window.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display
hold_display
# A home and a configuration folder of this run's own (the save has its own in start_game).
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
settings="$XDG_CONFIG_HOME/sprout-academy/settings.txt"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "${WIDTH}x$HEIGHT+$X+$Y"
}
geometry_is() { [ "$(geometry)" = "$1" ]; }
wait_geometry() {  # WxH+X+Y WHY
  wait_until "$timeout_s" geometry_is "$1" || fail "the window is $(geometry), not $1 $2"
}
settings_hold() {  # NAME=VALUE...
  local line
  for line in "$@"; do grep -q -x -F -- "$line" "$settings" 2>/dev/null || return 1; done
}
wait_settings() {  # WHY NAME=VALUE...
  local why=$1
  shift
  wait_until "$timeout_s" settings_hold "$@" ||
    fail "the settings file does not hold $* $why: $(tr '\n' ' ' <"$settings" 2>/dev/null)"
}
# Waits until the window shows the title screen as the art viewer draws it for the window's
# size. The pointer waits in the window's top-left corner, on the bars or on the stage's corner,
# where no button is.
wait_title() {  # WHY
  local w h
  geometry >/dev/null
  w=$WIDTH h=$HEIGHT
  xdotool mousemove --window "$win" 1 1
  letterboxed_screen title "$w" "$h" "$work/title-${w}x$h.png"
  wait_until "$timeout_s" window_shows "$win" "$work/title-${w}x$h.png" || {
    cp "$work/shows.png" "$work/seen-${w}x$h.png"
    fail "the window does not show the whole title screen at ${w}x$h $1" \
      "(pointer: $(xdotool getmouselocation))"
  }
}
press_f11() { xdotool key --window "$win" F11; }

full="${screen_w}x$screen_h+0+0"

# A first start, with no settings file yet: the stage's own size in the middle of the screen.
start_game window
wait_title "at the first start"
windowed=$(geometry)

# A resize (wider than the stage: bars at its sides) is written once it has stopped.
xdotool windowsize "$win" 1100 640
windowed="1100x640+${windowed#*+}"
wait_geometry "$windowed" "after the resize"
wait_title "after the resize"
wait_settings "after the resize" window_width=1100 window_height=640 window_fullscreen=0
close_game
settings_hold window_width=1100 window_height=640 window_fullscreen=0 ||
  fail "closing lost the window settings"

# The next start opens the same window; F11 fills the screen, F11 again gives the window back.
restart_game window
geometry_is "$windowed" || fail "the window opened as $(geometry), not $windowed"
wait_title "at the remembered size"
press_f11
wait_geometry "$full" "after F11"
wait_title "fullscreen"
wait_settings "after F11" window_fullscreen=1 window_width=1100 window_height=640
press_f11
wait_geometry "$windowed" "after F11 twice"
wait_title "after F11 twice"
wait_settings "after F11 twice" window_fullscreen=0 window_width=1100 window_height=640

# Closed fullscreen, started fullscreen; leaving it gives the window it was before.
press_f11
wait_geometry "$full" "after F11"
wait_settings "after F11" window_fullscreen=1
close_game
restart_game window
geometry_is "$full" || fail "the game closed fullscreen opened as $(geometry), not $full"
wait_title "fullscreen after a restart"
press_f11
wait_geometry "$windowed" "leaving the fullscreen of a restart"
wait_title "leaving the fullscreen of a restart"
close_game
settings_hold window_fullscreen=0 window_width=1100 window_height=640 ||
  fail "closing lost the window settings"

# Settings a start cannot use. Each case: the file's text, the window the game must open, and
# the debug lines of ignored values it must write, in order, separated by ';'. Closing writes
# the window it had.
centred="960x640+$(((screen_w - 960) / 2))+$(((screen_h - 640) / 2))"
while IFS='|' read -r text want lines; do
  printf '%b' "$text" >"$settings"
  first=$(($(log_lines) + 1)) # the log keeps the earlier runs above this one's
  restart_game window
  geometry_is "$want" || fail "with settings '$text' the window opened as $(geometry), not $want"
  close_game
  IFS=';' read -r -a expected <<<"$lines"
  ignored=$(tail -n +"$first" "$log" | grep -F "設定無視" || true)
  [ "$ignored" = "$(printf '%s\n' "${expected[@]}")" ] ||
    fail "with settings '$text' the debug lines were '$ignored', not '$lines'"
  size=${want%%+*}
  settings_hold "window_width=${size%x*}" "window_height=${size#*x}" window_fullscreen=0 ||
    fail "closing after settings '$text' did not write the window"
done <<EOF
window_width=abc\nwindow_height=99999\nwindow_x=1e3\nwindow_y=12\nwindow_fullscreen=yes\n|$centred|設定無視 window_width=abc;設定無視 window_height=99999;設定無視 window_x=1e3;設定無視 window_fullscreen=yes
window_width=2000\nwindow_height=1500\nwindow_x=0\nwindow_y=0\nwindow_fullscreen=0\n|$full|
window_width=960\nwindow_height=640\nwindow_x=5000\nwindow_y=-4000\nwindow_fullscreen=0\n|$centred|
EOF
echo "e2e: window size kept, fullscreen in and out, fullscreen kept, bad settings: ok"
