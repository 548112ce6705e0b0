#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# With no display to open (DISPLAY and WAYLAND_DISPLAY unset, or naming displays that do not
# answer) the game ends at once with status 1 and says it cannot open a display and why, rather
# than play on in no window; its save is left alone.
# A video driver chosen on purpose with SDL_VIDEODRIVER (dummy, offscreen: what tests and tools
# use to run it without a display) starts the game: it loads, reads its save, and SIGTERM ends it
# with status 0 and a save.
# usage: test_display.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1")
runner=$(dirname "$game")/sprout-academy-scenario
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-display
fail() {
  echo "FAIL: $*"
  exit 1
}

# Starts the game in the folder DIR (under $work) on a save with point=POINTS, without DISPLAY,
# WAYLAND_DISPLAY or SDL_VIDEODRIVER but for those SETTINGS give, in the background.
launch() {  # DIR POINTS [SETTING=VALUE...]
  local dir=$work/$1 points=$2
  shift 2
  mkdir -p "$dir/data/sprout-academy"
  "$runner" --print-save "point=$points" >"$dir/data/sprout-academy/userdata.txt"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" \
    SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$dir/data" SPROUT_ACADEMY_LOG="$dir/log.txt" \
    "$game" >"$dir/out.txt" 2>"$dir/err.txt" &
  gamepid=$!
  pids+=("$gamepid")
}
ended() { ! kill -0 "$gamepid" 2>/dev/null; }
logged() { grep -q -F -- "$2" "$work/$1/log.txt" 2>/dev/null; }

# --- No display to open, no driver chosen: status 1 and the reason, before the save is read. ---
# A display number that no server has, and a Wayland socket that is not there.
dead=""
for d in $(seq 5000 5100); do
  xdpyinfo -display ":$d" >/dev/null 2>&1 || { dead=:$d; break; }
done
[ -n "$dead" ] || fail "a display answers on every number from 5000 to 5100"
while IFS='|' read -r name setting why; do
  launch "$name" 55 ${setting:+"$setting"}
  wait_until 20 ended || fail "$name: the game did not end"
  status=0
  wait "$gamepid" || status=$?
  [ "$status" = 1 ] || fail "$name: the game ended with status $status"
  grep -q -F "sprout-academy: cannot open a display: $why" "$work/$name/err.txt" ||
    fail "$name: the game did not say '$why': $(cat "$work/$name/err.txt")"
  ! logged "$name" "読み取り完了" || fail "$name: the game read its save"
  grep -q -E '(^|&)point=55(&|$)' "$work/$name/data/sprout-academy/userdata.txt" ||
    fail "$name: the save changed"
done <<TABLE
no display||DISPLAY and WAYLAND_DISPLAY are not set
dead X display|DISPLAY=$dead|the X display '$dead' does not answer
dead Wayland display|WAYLAND_DISPLAY=$work/no-wayland|the Wayland display '$work/no-wayland' does not answer
TABLE

# --- A driver chosen on purpose: the game starts, and SIGTERM ends it with a save. ---
for driver in dummy offscreen; do
  launch "$driver" 321 "SDL_VIDEODRIVER=$driver"
  save=$work/$driver/data/sprout-academy/userdata.txt
  inode=$(stat -c %i "$save")
  # The start-up read is done: leaving saves from here on.
  wait_until 60 logged "$driver" "読み取り完了" ||
    fail "SDL_VIDEODRIVER=$driver: the game did not start: $(cat "$work/$driver/err.txt")"
  kill -TERM "$gamepid"
  wait_until 20 ended || fail "SDL_VIDEODRIVER=$driver: the game did not end on SIGTERM"
  status=0
  wait "$gamepid" || status=$?
  [ "$status" = 0 ] || fail "SDL_VIDEODRIVER=$driver: the game ended with status $status"
  [ "$(grep -F "書き込み完了" "$work/$driver/log.txt" | tail -n 1)" = "書き込み完了$(cat "$save")" ] ||
    fail "SDL_VIDEODRIVER=$driver: the save file is not the one logged at the end"
  [ "$(stat -c %i "$save")" != "$inode" ] || fail "SDL_VIDEODRIVER=$driver: the save was not written"
  grep -q -E '(^|&)point=321(&|$)' "$save" || fail "SDL_VIDEODRIVER=$driver: the save lost its points"
  ! grep -q -F "cannot open a display" "$work/$driver/err.txt" ||
    fail "SDL_VIDEODRIVER=$driver: the game complained of the display"
done
echo "e2e: no display: status 1 and the reason; SDL_VIDEODRIVER dummy and offscreen start and save: ok"
