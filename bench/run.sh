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
sleep 2
bare_cpu=$(cpu_percent $bare "$secs")
bare_mem=$(peak_mb $bare)
kill $bare
echo "   CPU ${bare_cpu}% of a core, peak memory ${bare_mem} MB"

echo "== the game"
export SPROUT_ACADEMY_LOG="$work/game.log"
"$build/sprout-academy" &
game=$!
pids+=($game)
for _ in $(seq 200); do grep -q "ロード完了" "$work/game.log" 2>/dev/null && break; sleep 0.05; done
sleep 2
echo "   title, still:               CPU $(cpu_percent $game "$secs")% of a core"
win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
read -r x y < <("$build/tests/view_centre" "$build/assets/art" 11 bt_enter)
xdotool mousemove --window "$win" "$x" "$y" click 1
sleep 2
read -r x y < <("$build/tests/view_centre" "$build/assets/art" 21 bt_entersita1)
xdotool mousemove --window "$win" "$x" "$y" click 1
xdotool mousemove --window "$win" 5 5
sleep 2
echo "   main screen during a run:   CPU $(cpu_percent $game "$secs")% of a core"
game_mem=$(peak_mb $game)
echo "   peak memory ${game_mem} MB: $(awk -v g="$game_mem" -v b="$bare_mem" 'BEGIN { printf "%.1f MB above the bare window (%.2f times)", g - b, g / b }')"

echo "== Google Benchmark"
"$build/bench/sprout_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
