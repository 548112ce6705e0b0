#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Whole-program figures of the game under Xvfb, each beside bare SDL windows (bench/bare_window,
# the game's software renderer) presenting 24 times and once a second, measured in the same run:
#   - start-up: process start to the end of the sound chain, 5 runs (and the share of decoding);
#   - frames: the gaps between presents during the curtain (Start -> main), every screen change
#     and back, the resizes and F11, from the times of the presents that the game and the bare
#     window log themselves (SPROUT_PRESENT_LOG), beside the bare window's own gaps; the time to
#     the new picture, seen from outside by bench/frame_watch, beside them;
#   - peak memory after a tour of every screen, resizes and F11 on and off;
#   - CPU (% of a core) and wake-ups per second of the game's threads on each still screen,
#     during a growth run and in the background (and the still title with a sound device held
#     open, for comparison);
# then the Google Benchmark figures of the sweep, the live tick, the catch-up and the save file.
# usage: bench/run.sh [SECONDS]   (the length of each of the 5 CPU samples, 10 by default; the
# states are sampled at the same time, each on a display of its own: about 45 s, 5 x SECONDS
# and a minute of Google Benchmark in all). FRAME_DUMP=DIR keeps every picture frame_watch saw (which slows it down).
# BENCH_NO_BUILD=1 runs the tree as it is built (BUILD=DIR, build/ by default) instead of
# building it first with `make build` (on every core); BENCH_NO_GOOGLE=1 leaves out the Google
# Benchmark figures (the game's rules on the headless platform, which the desktop layer does not
# touch).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
secs=${1:-10}
[[ "$secs" =~ ^[0-9]+$ && "$secs" -gt 0 ]] || {
  echo "usage: bench/run.sh [SECONDS]"
  exit 2
}
[ -n "${BENCH_NO_BUILD:-}" ] || make -C "$root" build >/dev/null
source "$root/tests/e2e/xvfb_session.sh" sprout-bench
game=$build/sprout-academy artview=$build/sprout-academy-artview runner=$build/sprout-academy-scenario
art=$build/assets/art watch=$build/bench/frame_watch
[ -x "$watch" ] || {
  echo "bench: no $watch (it needs the X11 and Xext headers)"
  exit 1
}
fail() {
  echo "bench: $*"
  exit 1
}
note() { echo "   ! $*"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# The goals.
goal_still=0.10 goal_run=0.20 goal_mem=40 goal_start=100
goal_p99_over=1 # ms a change's 99th percentile gap may exceed the bare window's
rest_x=480 rest_y=637  # where the pointer rests in the window after a click: no button there

# --- Lanes: a display of its own (the focus of one never disturbs another), a data and a
# configuration folder of its own, and one program on it ---

declare -A disp pid win logf xserver
servers=()
# On the way out the programs end before their displays (no complaints of lost connections).
stop_all() {
  local p
  for p in "${pids[@]}"; do [[ " ${servers[*]} " == *" $p "* ]] || kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do [[ " ${servers[*]} " == *" $p "* ]] || wait "$p" 2>/dev/null || true; done
  cleanup
}
trap stop_all EXIT
# A display for LANE, held open and with the pointer in its corner (off every window).
lane_display() {  # LANE
  start_display
  servers+=("${pids[-1]}")
  xserver[$1]=${pids[-1]}
  disp[$1]=$DISPLAY
  hold_display
  pointer_off
}
on() { DISPLAY=${disp[$1]} "${@:2}"; }
lane_log_count() { grep -c -F -- "$2" "${logf[$1]}" 2>/dev/null || true; }
lane_logged() { [ "$(lane_log_count "$1" "$2")" -ge "$3" ]; }
wait_lane_log() {  # LANE TEXT COUNT
  wait_until 20 lane_logged "$@" || fail "${1}: no debug line '$2' (x$3) within 20 s"
}

# The pictures the window must show (PPM for frame_watch), drawn by the art viewer, and masks of
# the parts that tell a screen apart where the rest depends on the save (white: compared).
mkdir -p "$work/want"
picture() {  # NAME POSITION [ARTVIEW OPTIONS...]
  "$artview" "$2" "$work/want/$1.png" --art "$art" "${@:3}" >/dev/null || fail "artview $*"
  convert "$work/want/$1.png" -depth 8 "$work/want/$1.ppm"
}
mask() {  # NAME DRAW...   (ImageMagick -draw primitives, white on black)
  local draw=() d
  for d in "${@:2}"; do draw+=(-draw "$d"); done
  convert -size 960x640 xc:black -fill white "${draw[@]}" -depth 8 "$work/want/$1.mask.ppm"
}
# The art viewer's picture as the game shows it in a window of W x H: the stage scaled to fit, in
# the middle, the bars beside it in the backdrop's colour.
letterboxed() {  # NAME W H POSITION [ARTVIEW OPTIONS...]
  local scale sw sh
  read -r scale sw sh < <(awk -v w="$2" -v h="$3" 'BEGIN {
    s = w / 960; if (h / 640 < s) s = h / 640
    printf "%.17g %d %d\n", s, int(960 * s), int(640 * s) }')
  "$artview" "$4" "$work/want/$1.stage.png" --art "$art" --scale "$scale" "${@:5}" >/dev/null ||
    fail "artview $4 --scale $scale"
  convert -size "${2}x$3" xc:"#2b2118" "$work/want/$1.stage.png" \
    -geometry "+$((($2 - sw) / 2))+$((($3 - sh) / 2))" -composite -depth 8 "$work/want/$1.ppm"
}
# Every save has the first kind found (seito1=1): the Book button works and shows it.
save_fields=(seito1=1)
picture title title
# The main screen of such a save, the hourglass of the catch-up masked (it shows on arrival and
# goes at the first timer tick).
picture main main --hide welcomecard --hide loadmc --hide timkaku.timbar --set meibo=2
mask main "rectangle 0,0 959,639" "fill black rectangle 266,76 423,107"
# A main screen whose plots all hold students (the run lane's): the bars above and below only.
cp "$work/want/main.ppm" "$work/want/mainbars.ppm"
mask mainbars "rectangle 0,0 959,139" "rectangle 0,475 959,639" "fill black rectangle 266,76 423,107"
picture hub seitokai1
# A council page's header (back button, title, rank, points, the line under them) and the book's
# header and open entry: the cards and the rolls show what the save holds.
for n in 2 3 4 5 6; do
  picture "page$n" "seitokai$n" --hide mcsentakusi
done
mask page "rectangle 0,0 959,125"
for n in 2 3 4 5 6; do cp "$work/want/page.mask.ppm" "$work/want/page$n.mask.ppm"; done
picture book zukan
mask book "rectangle 0,0 959,84" "rectangle 500,84 959,639"
picture help help --set mckaisetu=1 --set bt_kaisetu1=4

# Every measured change: KIND LANE shown first_change longest_stretch pictures resolution
# later_stretch later_at_least input_mono shown_mono (frame_watch's figures).
frames=$work/frames.txt
: >"$frames"
# Runs frame_watch on LANE (its window), keeps the figures under KIND; true when the picture
# WANT (with its mask, when there is one) was shown in time.
# With FRAME_DUMP=DIR, every picture seen on the way is kept in DIR/KIND-N/ (frame_watch --dump).
watch_lane() {  # KIND LANE WANT INPUT...
  local m=() out
  [ -f "$work/want/$3.mask.ppm" ] && m=(--mask "$work/want/$3.mask.ppm")
  if [ -n "${FRAME_DUMP:-}" ]; then
    local n=1
    while [ -e "$FRAME_DUMP/${1//>/-}-$n" ]; do n=$((n + 1)); done
    mkdir -p "$FRAME_DUMP/${1//>/-}-$n"
    m+=(--dump "$FRAME_DUMP/${1//>/-}-$n")
  fi
  if out=$(on "$2" "$watch" --timeout 5 "${@:4}" "${m[@]}" --keep "$work/seen-${1//>/-}.ppm" "${win[$2]}" \
    "$work/want/$3.ppm" 2>&1); then
    echo "$1 $2 $(awk '{ print $2, $4, $6, $8, $10, $12, $14, $16, $18 }' <<<"$out")" >>"$frames"
  else
    note "$2, $1: $out (the last capture: $work/seen-${1//>/-}.ppm, kept with KEEP_E2E=1)"
    return 1
  fi
}
click_lane() {  # KIND LANE SCREEN BUTTON WANT
  local x y
  read -r x y < <("$build/tests/view_centre" "$art" "$3" "$4") || fail "no centre for $4 on $3"
  watch_lane "$1" "$2" "$5" --click "$x,$y,$rest_x,$rest_y"
}

# Starts the game on LANE with a save of the given fields and the audio driver DRIVER, and times
# the title's first showing. dummy: SDL's dummy driver, a sound device like any other to the game
# (opened, mixed in real time by an audio thread, put to sleep when quiet), whose samples go
# nowhere; disk: SDL's disk driver to /dev/null, a device the game holds open whole (its file is
# a recording the end-to-end tests read as one).
start_lane() {  # LANE DRIVER [FIELD=VALUE...]   (NO_LOG=1: the debug log off)
  local l=$1 driver=$2 dir=$work/$1 t0 log
  lane_display "$l"
  mkdir -p "$dir/data/sprout-academy" "$dir/config"
  "$runner" --print-save "${@:3}" >"$dir/data/sprout-academy/userdata.txt" || fail "no save text"
  logf[$l]=$dir/log.txt
  log=${logf[$l]}
  [ -z "${NO_LOG:-}" ] || log=
  t0=${EPOCHREALTIME/./}
  DISPLAY=${disp[$l]} XDG_DATA_HOME=$dir/data XDG_CONFIG_HOME=$dir/config SDL_AUDIODRIVER=$driver \
    SDL_DISKAUDIOFILE=/dev/null SPROUT_ACADEMY_LOG=$log SPROUT_PRESENT_LOG=$dir/presents.txt \
    "$game" >"$dir/stdout.txt" 2>&1 &
  pid[$l]=$!
  pids+=("${pid[$l]}")
  win[$l]="name=Sprout Academy"
  watch_lane title_start "$l" title --since "$t0" --timeout 20 ||
    note "$l: the title was not seen as the art viewer draws it"
  win[$l]=$(on "$l" xdotool search --sync --onlyvisible --name "^Sprout Academy$" | head -n 1)
  [ -n "${win[$l]}" ] || fail "$l: no game window"
  on "$l" xdotool windowfocus --sync "${win[$l]}"
}
# Start on the title, then the main screen once its catch-up has run and two timer ticks have
# followed (the second changed nothing).
enter_main() {  # LANE [WANT [KIND]]
  local before
  before=$(lane_log_count "$1" "ロード完了")
  click_lane "${3:-start}" "$1" title bt_enter "${2:-main}" || true
  wait_lane_log "$1" "ロード完了" $((before + 2))
}
# From the main screen to another screen by its button, and back; back on the main screen once
# the first timer tick after the arrival has run.
visit() {  # LANE BUTTON SCREEN WANT
  click_lane "main>$4" "$1" main "$2" "$4"
}
back_to_main() {  # LANE SCREEN BUTTON
  local before
  before=$(lane_log_count "$1" "ロード完了")
  click_lane "$2>main" "$1" "$2" "$3" main || true
  wait_lane_log "$1" "ロード完了" $((before + 1))
}
peak_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

echo "Sprout Academy, whole-program figures under Xvfb ($(nproc) cores, load average" \
  "$(cut -d' ' -f1-3 /proc/loadavg) at the start)"

# The bare windows run from here to the end: beside every change measured, and the CPU samples.
for rate in 24 1; do
  lane_display "bare$rate"
  mkdir -p "$work/bare$rate"
  DISPLAY=${disp[bare$rate]} SPROUT_PRESENT_LOG=$work/bare$rate/presents.txt \
    "$build/bench/bare_window" "$rate" &
  pid[bare$rate]=$!
  pids+=($!)
done
on bare24 xdotool search --sync --name "^bare window$" >/dev/null
on bare1 xdotool search --sync --name "^bare window$" >/dev/null

# --- Start-up ---
echo "== start-up: process start to the end of the sound chain (the debug line ロード完了), 5 runs"
lane_display startup
runs=()
for n in 1 2 3 4 5; do
  mkdir -p "$work/startup$n"
  runs+=("$(DISPLAY=${disp[startup]} XDG_DATA_HOME=$work/startup$n XDG_CONFIG_HOME=$work/startup$n \
    SDL_AUDIODRIVER=dummy \
    "$build/bench/startup_time" "$game" "$work/startup$n/log.txt" 2>/dev/null)") || fail "start-up run $n"
done
start_med=$(printf '%s\n' "${runs[@]}" | median)
printf '   runs (ms): %s; median %s ms; goal at most %s ms: %s\n' "${runs[*]}" "$start_med" \
  "$goal_start" "$(awk -v m="$start_med" -v g="$goal_start" 'BEGIN { print (m <= g ? "met" : "NOT met") }')"
printf '   of which decoding the sounds (ms): %s\n' "$("$build/bench/sound_decode_time" "$build/assets/sounds")"

# --- The tour: every screen, three times; then resizes; the peak memory in between ---
echo "== the tour: title, main, council hub, its five pages, book, help (3 times), resizes, F11 on and off"
start_lane tour dummy "${save_fields[@]}"
enter_main tour
back=([2]=bt_menu10 [3]=bt_menu24 [4]=bt_menu38 [5]=bt_menu52 [6]=bt_menu60)
for _ in 1 2 3; do
  visit tour bt_enterue1 seitokai1 hub || true
  for n in 2 3 4 5 6; do
    click_lane "hub>page" tour seitokai1 "bt_menu$((n - 1))" "page$n" || true
    click_lane "page>hub" tour "seitokai$n" "${back[$n]}" hub || true
  done
  back_to_main tour seitokai1 bt_enterue2
  visit tour bt_enterue3 zukan book || true
  back_to_main tour zukan bt_zukan14
  visit tour bt_enterue4 help help || true
  back_to_main tour help bt_kaisetu3
done
# Resizes on the first help page (the whole page is the art viewer's): wider (bars at the sides),
# larger (the stage scaled), back to the stage's size. The pointer waits outside the window.
visit tour bt_enterue4 help help || true
on tour xdotool mousemove 0 0
eval "$(on tour xdotool getwindowgeometry --shell "${win[tour]}")"
for size in 1100x640 1100x720 960x640; do
  letterboxed "help-$size" "${size%x*}" "${size#*x}" help --set mckaisetu=1 --set bt_kaisetu1=4
done
if [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + 1100)) -le 1280 ] && [ $((Y + 720)) -le 800 ]; then
  for _ in 1 2 3; do
    for size in 1100x640 1100x720 960x640; do
      watch_lane "resize>$size" tour "help-$size" --resize "$size" || true
    done
  done
else
  note "the window at $X,$Y leaves no room on the screen to grow: no resizes"
fi
# F11: the whole display (no window manager here: the game lays the window over it), and back.
read -r dw dh < <(on tour xdotool getdisplaygeometry)
letterboxed "help-full" "$dw" "$dh" help --set mckaisetu=1 --set bt_kaisetu1=4
on tour xdotool windowfocus --sync "${win[tour]}"
watch_lane "F11>on" tour help-full --key F11 || true
watch_lane "F11>off" tour help-960x640 --key F11 || true
tour_mem=$(peak_mb "${pid[tour]}")
kill "${pid[tour]}"

# --- Back after ten years, from the start of an 8-hour run: the worst replay a save the game
# wrote can ask for (8 hours of sprouting, then withering until every student has withered) ---
echo "== back after ten years: Start, the curtain and the frame that replays the time away"
# The main screen once the replay has run: the welcome-back card has come, whose head and hint
# are compared (its other words tell the time away, and what grew and withered is the draws').
picture mainaway main --hide loadmc --hide timkaku.timbar --set meibo=2
mask mainaway "rectangle 335,217 625,257" "rectangle 335,374 625,396"
# The debug log is off, as a player has it: with it on, the replay writes every draw.
away_at=$(($(date +%s%3N) - 3652 * 86400000))
NO_LOG=1 start_lane away dummy "${save_fields[@]}" "timhouti=$away_at" \
  "hun=$((away_at + 8 * 3600000))" timeset=5
click_lane away away title bt_enter mainaway || true
kill "${pid[away]}"

# --- The states whose CPU is measured, each on its own display ---
echo "== preparing the states (each game started, the title, Start and the screen timed as above)"

start_lane title dummy "${save_fields[@]}"
start_lane main dummy "${save_fields[@]}"
enter_main main
# The growth run: every plot holds a student already, so nothing can sprout and only the time
# bar changes while the run goes on (15 minutes, the shortest, chosen with its button).
full=()
for n in $(seq 27); do full+=("k$n=$((n % 9 + 4))"); done
start_lane run dummy "${save_fields[@]}" "${full[@]}"
enter_main run mainbars
ticks=$(lane_log_count run jikanset)
read -r x y < <("$build/tests/view_centre" "$art" main bt_entersita1)
on run xdotool mousemove --window "${win[run]}" "$x" "$y" click 1 \
  mousemove --window "${win[run]}" "$rest_x" "$rest_y"
# The run is under way once two timer ticks after the click have drawn the time bar.
wait_lane_log run jikanset $((ticks + 2))
for s in hub:bt_enterue1:seitokai1 book:bt_enterue3:zukan help:bt_enterue4:help; do
  IFS=: read -r l button screen <<<"$s"
  start_lane "$l" dummy "${save_fields[@]}"
  enter_main "$l"
  visit "$l" "$button" "$screen" "$l" || true
done
l="bg"
start_lane "$l" dummy "${save_fields[@]}"
enter_main "$l"
DISPLAY=${disp[$l]} xmessage -geometry +0+0 "another window" 2>/dev/null &
pids+=($!)
other=$(on "$l" xdotool search --sync --name "^xmessage$" | head -n 1)
on "$l" xdotool windowfocus --sync "$other"
wait_lane_log "$l" "背面に回った" 1
# For comparison: the still title with a device that never sleeps (the disk driver).
start_lane title_open disk "${save_fields[@]}"

# --- CPU and wake-ups: 5 samples of $secs s, every state at once ---
states=(bare24 bare1 title main run hub book help bg title_open)
# One line per thread of PID: TID NAME CPU_NS VOLUNTARY_SWITCHES (from schedstat and status).
threads_of() {  # PID
  local t name run rest key val vol
  for t in /proc/"$1"/task/*; do
    read -r name <"$t/comm" 2>/dev/null || continue
    read -r run rest <"$t/schedstat" 2>/dev/null || continue
    vol=0
    while read -r key val; do
      [ "$key" = "voluntary_ctxt_switches:" ] && vol=$val
    done <"$t/status" 2>/dev/null
    echo "${t##*/} ${name// /_} $run $vol"
  done
}
snapshot() {  # FILE-SUFFIX
  local l
  for l in "${states[@]}"; do
    kill -0 "${pid[$l]}" 2>/dev/null || fail "$l: the program ended"
    {
      echo "at ${EPOCHREALTIME/./}"
      threads_of "${pid[$l]}"
      threads_of "${xserver[$l]}" | awk '{ t += $3 } END { print "x", t + 0 }'
    } >"$work/cpu/$l.$1"
  done
}
mkdir -p "$work/cpu"
rolls=$(lane_log_count run "きのこ種類")
echo "== CPU: 5 samples of $secs s of every state at the same time (load average" \
  "$(cut -d' ' -f1-3 /proc/loadavg) before)"
for s in 1 2 3 4 5; do
  snapshot "$s.a"
  sleep "$secs"
  snapshot "$s.b"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
[ "$(lane_log_count run "きのこ種類")" = "$rolls" ] ||
  note "run: a plot was empty and rolled for during the samples: more than the time bar changed"
# For a state: CPU min max median (% of a core), wake-ups a second (median), the busiest thread
# by wake-ups and its rate, the threads that ended during a sample, the CPU of the state's X
# server (median).
cpu_figures() {  # STATE
  local s files=()
  for s in 1 2 3 4 5; do files+=("$work/cpu/$1.$s.a" "$work/cpu/$1.$s.b"); done
  awk '
    function med(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    # The end of a sample (its second snapshot read): its rates.
    function finish(   dt, t) {
      dt = (at["b"] - at["a"]) / 1e6; total += dt
      cpu[n] = cpu[n] / (dt * 1e9) * 100; wk[n] = wk[n] / dt; xs[n] = (xb - xa) / (dt * 1e9) * 100
      for (t in ra) if (!(t in seen)) ended++
    }
    FNR == 1 {
      if (k == "b") finish()
      k = (FILENAME ~ /[.]a$/) ? "a" : "b"
      if (k == "a") { n++; split("", ra); split("", va); split("", seen) }
    }
    $1 == "at" { at[k] = $2; next }
    $1 == "x" { if (k == "a") xa = $2; else xb = $2; next }
    k == "a" { ra[$1] = $3; va[$1] = $4; next }
    {
      # A thread started during the sample counts from nothing.
      r0 = v0 = 0
      if ($1 in ra) { seen[$1] = 1; r0 = ra[$1]; v0 = va[$1] }
      cpu[n] += $3 - r0; wk[n] += $4 - v0; byname[$2] += $4 - v0
    }
    END {
      if (k == "b") finish()
      lo = hi = cpu[1]
      for (i = 1; i <= n; i++) { c[i] = cpu[i]; w[i] = wk[i]; if (cpu[i] < lo) lo = cpu[i]; if (cpu[i] > hi) hi = cpu[i] }
      best = ""; for (t in byname) if (best == "" || byname[t] > byname[best]) best = t
      printf "%.3f %.3f %.3f %.1f %s %.1f %d %.3f\n", lo, hi, med(c, n), med(w, n), best, byname[best] / total, ended + 0, med(xs, n)
    }' "${files[@]}"
}
declare -A cmin cmax cmed wake busy busyrate ended xcpu
for l in "${states[@]}"; do
  read -r "cmin[$l]" "cmax[$l]" "cmed[$l]" "wake[$l]" "busy[$l]" "busyrate[$l]" "ended[$l]" \
    "xcpu[$l]" < <(cpu_figures "$l")
done
bare_mem=$(peak_mb "${pid[bare24]}")
bare1_mem=$(peak_mb "${pid[bare1]}")
echo "   (load average $load_after after; the game's sound device: SDL's dummy driver, which" \
  "mixes in real time and discards the samples, unless said; X: the CPU of the state's own X" \
  "server, % of a core)"
printf '   %-38s %-26s %-22s %-7s %s\n' "state" "% of a core: min-max (med)" "goal (median): met?" \
  "X (med)" "wake-ups/s (med), busiest thread"
row() {  # STATE LABEL GOAL   (GOAL empty: no goal)
  local l=$1 verdict="" g=$3
  if [ -n "$g" ]; then
    verdict="<= $g: $(awk -v m="${cmed[$l]}" -v g="$g" 'BEGIN { print (m <= g ? "met" : "NOT met") }')"
  fi
  printf '   %-38s %-26s %-22s %-7s %s\n' "$2" "${cmin[$l]}-${cmax[$l]} (${cmed[$l]})" "$verdict" \
    "${xcpu[$l]}" "${wake[$l]} (${busy[$l]} ${busyrate[$l]}/s)$([ "${ended[$l]}" = 0 ] || echo ", ${ended[$l]} threads ended")"
}
row bare24 "bare window, 24 presents/s" ""
row bare1 "bare window, 1 present/s" ""
row title "title, still" "$goal_still"
row main "main screen, no run" "$goal_still"
row run "main screen, growth run" "$goal_run"
row hub "council hub" "$goal_still"
row book "book" "$goal_still"
row help "help" "$goal_still"
row bg "background" "${cmed[bare1]}"
row title_open "title, still, device held open (disk)" ""

# --- Memory ---
echo "== peak memory (VmHWM)"
echo "   bare window: ${bare_mem} MB (24 presents/s), ${bare1_mem} MB (1/s)"
over=$(awk -v g="$tour_mem" -v b="$bare_mem" 'BEGIN { printf "%.1f", g - b }')
echo "   the game after title, main, hub, the five pages, book, help and back (3 times), 9 resizes," \
  "F11 on and off: ${tour_mem} MB," \
  "$over MB above the bare window; goal at most $goal_mem MB above:" \
  "$(awk -v o="$over" -v g="$goal_mem" 'BEGIN { print (o <= g ? "met" : "NOT met") }')"

# --- Frames ---
# The gaps of a change: from the input (frame_watch's click, key or resize, on CLOCK_MONOTONIC)
# to the game's first present after it, then between its successive presents, up to the last
# present before the capture that first showed the new screen as the art viewer draws it (the
# screen has then settled). The presents' times are the game's own (SPROUT_PRESENT_LOG: the
# moment the picture was handed to the X server). The bare window's gaps are those between its
# own presents while the changes were measured (from the first input to the last new screen
# seen). Goal for every change: the 99th percentile of its gaps (nearest rank, all its samples
# together) at most the bare window's 99th percentile + $goal_p99_over ms, and its longest gap
# at most the bare window's longest.
first_in=$(awk '$1 != "title_start" && $10 > 0 { print $10 }' "$frames" | sort -g | head -n 1)
last_out=$(awk '$1 != "title_start" { print $11 }' "$frames" | sort -g | tail -n 1)
read -r bare_n bare_p99 bare_max < <(awk -v from="${first_in:-0}" -v to="${last_out:-0}" '
  $1 >= from && $1 <= to { if (n || last) g[++n] = ($1 - last) / 1000; last = $1 }
  END {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && g[j - 1] > g[j]; j--) { t = g[j]; g[j] = g[j - 1]; g[j - 1] = t }
    k = int(0.99 * n); if (k < 0.99 * n) k++
    printf "%d %.1f %.1f\n", n, n ? g[k] : 0, n ? g[n] : 0
  }' "$work/bare24/presents.txt")
res=$(awk '{ print $7 }' "$frames" | median)
echo "== frames: the gaps between presents (ms), from the presents' own times"
echo "   a change's gaps: from the input to the first present, then between the presents, up to"
echo "   the one that showed the new screen (seen from outside by bench/frame_watch, which captures"
echo "   the window every ${res:-?} ms and compares it with the art viewer's picture, masked where the"
echo "   save decides what a screen holds). Goal: the 99th percentile (all samples' gaps together)"
echo "   at most the bare window's + $goal_p99_over ms, and the longest gap at most the bare window's."
echo "   bare window, 24 presents/s, meanwhile: $bare_n gaps, 99th percentile $bare_p99, longest $bare_max"
printf '   %-30s %-3s %-22s %-5s %-6s %-8s %s\n' "change" "n" "shown: min-max (med)" "gaps" "p99" \
  "longest" "goal (p99 <= $(awk -v b="$bare_p99" -v o="$goal_p99_over" 'BEGIN { printf "%.1f", b + o }'), longest <= $bare_max): met?"
frame_row() {  # KIND LABEL
  awk -v kind="$1" -v label="$2" -v work="$work" -v p99goal="$(awk -v b="$bare_p99" \
    -v o="$goal_p99_over" 'BEGIN { print b + o }')" -v maxgoal="$bare_max" '
    function med(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    function load(lane,   f, t, m) {
      if (lane in count) return
      f = work "/" lane "/presents.txt"; m = 0
      while ((getline t < f) > 0) P[lane, ++m] = t + 0
      close(f); count[lane] = m
    }
    $1 == kind {
      n++; s[n] = $3; lane = $2; load(lane)
      from = $10 + 0; to = $11 + 0; last = from; k = 0
      for (i = 1; i <= count[lane]; i++) {
        t = P[lane, i]
        if (t <= from) continue
        if (t > to) break
        g[++ng] = (t - last) / 1000; last = t; k++
      }
      if (!k) none++
    }
    END {
      if (!n) { printf "   %-30s no samples\n", label; exit }
      for (i = 2; i <= ng; i++) for (j = i; j > 1 && g[j - 1] > g[j]; j--) { t = g[j]; g[j] = g[j - 1]; g[j - 1] = t }
      k = int(0.99 * ng); if (k < 0.99 * ng) k++
      p99 = ng ? g[k] : 0; longest = ng ? g[ng] : 0
      lo = hi = s[1]; for (i = 1; i <= n; i++) { if (s[i] < lo) lo = s[i]; if (s[i] > hi) hi = s[i] }
      v = (ng && !none && p99 <= p99goal && longest <= maxgoal) ? "met" : "NOT met"
      if (none) v = v sprintf(" (%d without a present)", none)
      printf "   %-30s %-3d %-22s %-5d %-6.1f %-8.1f %s\n", label, n, sprintf("%.0f-%.0f (%.0f)", lo, hi, med(s, n)), ng, p99, longest, v
    }' "$frames"
}
awk '$1 == "title_start" { print $3 }' "$frames" | {
  mapfile -t t
  [ "${#t[@]}" -gt 0 ] && printf '   %-30s %-3d %s (no goal: the start-up)\n' "start -> title shown (from exec)" \
    "${#t[@]}" "$(printf '%s\n' "${t[@]}" | sort -g | awk '{ v[NR] = $1 } END { printf "%.0f-%.0f", v[1], v[NR] }')"
}
frame_row start "Start -> main (the curtain)"
frame_row away "Start -> main, ten years away"
frame_row "main>hub" "main -> council hub"
frame_row "hub>page" "hub -> a page (all five)"
frame_row "page>hub" "a page -> hub"
frame_row "main>book" "main -> book"
frame_row "main>help" "main -> help"
frame_row "seitokai1>main" "hub -> main"
frame_row "zukan>main" "book -> main"
frame_row "help>main" "help -> main"
for size in 1100x640 1100x720 960x640; do
  frame_row "resize>$size" "resize to $size (help page)"
done
frame_row "F11>on" "F11 on (help page)"
frame_row "F11>off" "F11 off (help page)"
echo "   ('shown': from the input to the capture of the new screen, to about one capture; a resize"
echo "   first shows the old pictures scaled, then the new ones as they are rasterised)"

[ -z "${BENCH_NO_GOOGLE:-}" ] || exit 0
echo "== Google Benchmark"
"$build/bench/sprout_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
