#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# The save file goes to the per-user data directory; an empty or relative XDG_DATA_HOME counts as
# unset, so the file lands under $HOME/.local/share and never relative to the current directory.
# usage: test_storage_dir.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
fail() {
  echo "FAIL: $*"
  exit 1
}

start_display 150
export SDL_AUDIODRIVER=dummy HOME="$work/home"
mkdir -p "$HOME" "$work/cwd"

for xdg in "" "relative/data"; do
  rm -rf "$HOME/.local" "$work/cwd/relative"
  export XDG_DATA_HOME="$xdg" SPROUT_ACADEMY_LOG="$work/log.txt"
  rm -f "$work/log.txt"
  (cd "$work/cwd" && exec "$game") &
  pid=$!
  pids+=("$pid")
  # The sounds are loaded; the start-up read (and with it the focus handlers that make closing
  # save) runs in the same step, before any later event such as the close below.
  wait_until 20 grep -q "ロード完了" "$work/log.txt" 2>/dev/null ||
    fail "the game did not finish loading with XDG_DATA_HOME='$xdg'"
  win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
  "$close" "$win"
  wait "$pid" || fail "exit status $? with XDG_DATA_HOME='$xdg'"
  [ -f "$HOME/.local/share/sprout-academy/userdata.txt" ] ||
    fail "no save file under \$HOME/.local/share with XDG_DATA_HOME='$xdg'"
  [ ! -e "$work/cwd/relative" ] || fail "a relative XDG_DATA_HOME was used"
done
echo "e2e: storage directory: ok"
