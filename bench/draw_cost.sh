#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# What the redraws cost on the main screen during a growth run (only the time bar moves, once a
# second), under Xvfb: the game's CPU, the redraws a second, the time each takes and the pixels
# sent to the screen a second. The redraws are timed from inside the game by bench/draw_probe.c,
# preloaded (nothing in the game changes for it).
# usage: bench/draw_cost.sh [SECONDS]   (the length of the sample, 20 by default; the game in
#        $BUILD, build/ by default, built beforehand)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
secs=${1:-20}
for f in sprout-academy sprout-academy-artview tests/view_centre; do
  [ -x "$build/$f" ] || { echo "draw_cost: no $build/$f (build it first)" >&2; exit 2; }
done
source "$root/tests/e2e/xvfb_session.sh" sprout-draw-cost
probe="$work/draw_probe.so"
# shellcheck disable=SC2046  # pkg-config prints several flags: each is its own word
cc -O2 -shared -fPIC -o "$probe" "$root/bench/draw_probe.c" $(pkg-config --cflags sdl2) -ldl
start_display 110
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy SPROUT_ACADEMY_LOG="$work/game.log"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
log_count() { grep -c -F -- "$1" "$work/game.log" 2>/dev/null || true; }
logged_more() { [ "$(log_count "$1")" -gt "$2" ]; }
fail() {
  echo "draw_cost: $*"
  exit 1
}

"$build/sprout-academy-artview" title "$work/title.png" >/dev/null
DRAW_PROBE_OUT="$work/draws.txt" LD_PRELOAD="$probe" "$build/sprout-academy" &
game=$!
pids+=("$game")
win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
pointer_off
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
read -r x y < <("$build/tests/view_centre" "$build/assets/art" title bt_enter)
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_until 20 logged_more "確立をセットするぜ" 0 || fail "the main screen was not reached"
seen=$(log_count "jikanset")
read -r x y < <("$build/tests/view_centre" "$build/assets/art" main bt_entersita1)
xdotool mousemove --window "$win" "$x" "$y" click 1
xdotool mousemove --window "$win" 5 5
# Under way once a timer tick after the click has drawn the time bar.
wait_until 20 logged_more "jikanset" $((seen + 1)) || fail "the growth run did not start"

# The probe writes each redraw when the next one starts: the lines written during the sample.
lines() { wc -l <"$work/draws.txt"; }
from=$(lines)
a=$(ticks $game)
sleep "$secs"
b=$(ticks $game)
to=$(lines)
sed -n "$((from + 1)),${to}p" "$work/draws.txt" | sort -n -k 2 >"$work/sample.txt"
awk -v s="$secs" -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" '
  { n++; t += $2; px += $3; d[n] = $2 }
  END {
    printf "main screen during a run, %d s: CPU %.2f%% of a core\n", s, (b - a) * 100 / (hz * s)
    if (n == 0) { print "   no redraws"; exit }
    printf "   redraws: %d (%.2f a second), %.3f ms each on average, median %.3f ms, longest %.3f ms\n",
      n, n / s, t / n, d[int((n + 1) / 2)], d[n]
    printf "   pixels sent to the screen: %.0f a second (%.0f a redraw)\n", px / s, px / n
  }' "$work/sample.txt"
