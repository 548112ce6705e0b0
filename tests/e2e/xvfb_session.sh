# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Sourced by the end-to-end tests and bench/run.sh: a scratch folder ($work) and the processes in
# $pids are removed and ended on exit (KEEP_E2E=1 keeps the folder), and start_display starts an
# Xvfb display of our own on a free display number and exports DISPLAY.
# wait_until and the screen helpers below wait for conditions, never for a fixed time.
# usage: source xvfb_session.sh NAME
# shellcheck shell=bash
work=$(mktemp -d "/tmp/$1-XXXXXX")
pids=()
# The player's settings (sound level, window) of every game started here stay in the scratch
# folder: sessions running side by side never share them, and the user's own are left alone.
export XDG_CONFIG_HOME="$work/config"
# They start as a player's who has put away the guide of a first start and its hint, so that a
# game started without a save shows its screen free to play; a test of the guide removes them.
mkdir -p "$XDG_CONFIG_HOME/sprout-academy"
printf 'guide=seen\nrun_hint=seen\n' >"$XDG_CONFIG_HOME/sprout-academy/settings.txt"
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -z "${KEEP_E2E:-}" ]; then rm -rf "$work"; else echo "kept $work"; fi
}
trap cleanup EXIT

# Runs COMMAND... every 50 ms until it succeeds (status 0) or SECONDS of wall time have passed
# (status 1).
wait_until() {  # SECONDS COMMAND...
  local deadline=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The server picks a free display number itself (-displayfd) and says which, so sessions started
# at the same moment never take the same one. (The FIRST that callers pass is no longer needed.)
start_display() {
  local shown="$work/display"
  : >"$shown"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$shown" >/dev/null 2>&1 &
  pids+=($!)
  wait_until 10 grep -q '[0-9]' "$shown" || { echo "no X display"; return 1; }
  local d
  d=$(tr -dc '0-9' <"$shown")
  export DISPLAY=":$d"
  wait_until 10 xdpyinfo >/dev/null 2>&1 || { echo "no X display :$d"; return 1; }
}

# Pictures of a window's contents (its size, in window pixels). CROP is WxH+X+Y or empty for the
# whole window.
window_shot() {  # WINDOW OUT.png [CROP]
  import -window "$1" "$2.full.png" 2>/dev/null || return 1
  if [ -n "${3:-}" ]; then
    convert "$2.full.png" -crop "$3" +repage "$2"
  else
    mv "$2.full.png" "$2"
  fi
}
# The number of pixels in which two pictures of the same size differ by more than 2 %; all of
# them when the pictures cannot be compared.
pixels_differing() {  # A.png B.png
  compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 |
    awk 'NR == 1 { if ($1 ~ /^[0-9.e+]+$/) printf "%d", $1; else print 999999999 }'
}
# True when WINDOW shows the picture REF.png (in CROP of both, when given): at most 20 pixels
# differ (the game draws a screen exactly as the art viewer does).
window_shows() {  # WINDOW REF.png [CROP]
  local ref=$2
  window_shot "$1" "$work/shows.png" "${3:-}" || return 1
  if [ -n "${3:-}" ]; then
    convert "$2" -crop "$3" +repage "$work/shows-ref.png"
    ref="$work/shows-ref.png"
  fi
  [ "$(pixels_differing "$work/shows.png" "$ref")" -le 20 ]
}
# True when WINDOW no longer shows BEFORE.png in CROP: more than 50 pixels differ.
window_changed() {  # WINDOW BEFORE.png CROP
  window_shot "$1" "$work/changed.png" "$3" || return 1
  [ "$(pixels_differing "$work/changed.png" "$2")" -gt 50 ]
}
# Puts the pointer in the screen's top-left corner, off the windows the tests open, so that no
# button shows its hover look. A fresh display ignores the move until a window is mapped, so the
# move is repeated until the pointer is there.
pointer_at_corner() { xdotool mousemove 0 0 && xdotool getmouselocation | grep -q '^x:0 y:0 '; }
pointer_off() { wait_until 10 pointer_at_corner || { echo "cannot move the pointer"; return 1; }; }

# Keeps a client of our own on the display until the end. The server starts afresh whenever its
# last client leaves, and puts the pointer back in the middle of the screen: a test that closes
# the game and starts it again keeps the pointer where it left it.
hold_display() {
  xdotool sleep 86400 &
  pids+=($!)
}
