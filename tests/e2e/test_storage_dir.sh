#!/usr/bin/env bash
# The save file goes to the per-user data directory; an empty or relative XDG_DATA_HOME counts as
# unset, so the file lands under $HOME/.local/share and never relative to the current directory.
# usage: test_storage_dir.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1") close=$(readlink -f "$3")
work=$(mktemp -d /tmp/sprout-e2e-XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

d=150
while [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$d" SDL_AUDIODRIVER=dummy HOME="$work/home"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
mkdir -p "$HOME" "$work/cwd"

for xdg in "" "relative/data"; do
  rm -rf "$HOME/.local" "$work/cwd/relative"
  export XDG_DATA_HOME="$xdg" SPROUT_ACADEMY_LOG="$work/log.txt"
  rm -f "$work/log.txt"
  (cd "$work/cwd" && exec "$game") &
  pid=$!
  pids+=($pid)
  for _ in $(seq 200); do grep -q "ロード完了" "$work/log.txt" 2>/dev/null && break; sleep 0.05; done
  sleep 0.5
  win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
  "$close" "$win"
  wait "$pid" || fail "exit status $? with XDG_DATA_HOME='$xdg'"
  [ -f "$HOME/.local/share/sprout-academy/userdata.txt" ] ||
    fail "no save file under \$HOME/.local/share with XDG_DATA_HOME='$xdg'"
  [ ! -e "$work/cwd/relative" ] || fail "a relative XDG_DATA_HOME was used"
done
echo "e2e: storage directory: ok"
