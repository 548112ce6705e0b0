#!/usr/bin/env bash
# Whole-program figures under Xvfb: start-up time to the end of the sound chain (and the share of
# sound decoding), idle CPU on the title and on the main screen during a run (only the time bar
# changes), peak memory; each beside a bare SDL window measured in the same run. Then the Google
# Benchmark figures of the sweep, the live tick, the catch-up and the save file.
# usage: bench/run.sh [SECONDS]   (the length of each CPU sample, 20 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
secs=${1:-20}
make -C "$root" build >/dev/null
source "$root/tests/e2e/xvfb_session.sh" sprout-bench
start_display 110
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
cpu_percent() {  # PID SECONDS
  local a b
  a=$(ticks "$1")
  sleep "$2"
  b=$(ticks "$1")
  awk -v a="$a" -v b="$b" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) * 100 / (hz * s) }'
}
peak_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

echo "== start-up (process start to the end of the sound chain), 5 runs"
runs=()
for _ in 1 2 3 4 5; do runs+=("$("$build/bench/startup_time" "$build/sprout-academy" "$work/log.txt")"); done
printf '   runs (ms): %s\n' "${runs[*]}"
printf '   median (ms): %s\n' "$(printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p)"
printf '   of which decoding the 31 sounds (ms): %s\n' "$("$build/bench/sound_decode_time" "$build/assets/sounds")"

echo "== bare SDL window, 24 presents a second"
"$build/bench/bare_window" 24 &
bare=$!
pids+=($bare)
xdotool search --sync --name "^bare window$" >/dev/null
bare_cpu=$(cpu_percent $bare "$secs")
bare_mem=$(peak_mb $bare)
kill $bare
echo "   CPU ${bare_cpu}% of a core, peak memory ${bare_mem} MB"

echo "== the game"
export SPROUT_ACADEMY_LOG="$work/game.log"
log_count() { grep -c -F -- "$1" "$work/game.log" 2>/dev/null || true; }
logged_more() { [ "$(log_count "$1")" -gt "$2" ]; }
fail() {
  echo "bench: $*"
  exit 1
}
"$build/sprout-academy-artview" title "$work/title.png" >/dev/null
"$build/sprout-academy" &
game=$!
pids+=($game)
win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
pointer_off
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
echo "   title, still:               CPU $(cpu_percent $game "$secs")% of a core"
read -r x y < <("$build/tests/view_centre" "$build/assets/art" title bt_enter)
xdotool mousemove --window "$win" "$x" "$y" click 1
wait_until 20 logged_more "確立をセットするぜ" 0 || fail "the main screen was not reached"
ticks=$(log_count "jikanset")
read -r x y < <("$build/tests/view_centre" "$build/assets/art" main bt_entersita1)
xdotool mousemove --window "$win" "$x" "$y" click 1
xdotool mousemove --window "$win" 5 5
# The run is under way once a timer tick after the click has drawn the time bar.
wait_until 20 logged_more "jikanset" $((ticks + 1)) || fail "the growth run did not start"
echo "   main screen during a run:   CPU $(cpu_percent $game "$secs")% of a core"
game_mem=$(peak_mb $game)
echo "   peak memory ${game_mem} MB: $(awk -v g="$game_mem" -v b="$bare_mem" 'BEGIN { printf "%.1f MB above the bare window (%.2f times)", g - b, g / b }')"

echo "== Google Benchmark"
"$build/bench/sprout_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
