# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Sourced after xvfb_session.sh by the end-to-end tests and the screenshot tool: the real game in
# a window of its own, started on a save of our choosing, clicked like a player would, and the
# window compared, pixel for pixel, with the art viewer's picture of a timeline position.
#
# Before sourcing, set $game (the game binary) and $centre (view_centre); $close (close_window) is
# needed by close_game only. The art viewer ($artview), the scenario runner ($runner) and the art
# ($art) are taken from beside the game unless already set. Every wait gives up after
# $timeout_s seconds (E2E_TIMEOUT, 60 by default) and fails the run, with the tail of the debug
# log.
#
# After start_game: $win (the window), $gamepid, $log (the debug log), $save (the save file) and
# $audio (SDL's disk audio output).
# shellcheck shell=bash disable=SC2154  # $work, $pids and the binaries come from the caller
timeout_s=${timeout_s:-${E2E_TIMEOUT:-60}}
artview=${artview:-$(dirname "$game")/sprout-academy-artview}
runner=${runner:-$(dirname "$game")/sprout-academy-scenario}
art=${art:-$(dirname "$game")/assets/art}
rest_x=480 rest_y=637  # where the pointer waits between clicks: no button there on any screen
px="" py=""            # the last click, in stage units
log="" save="" audio="" win="" gamepid=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$log" ]; then
    echo "--- debug log (tail)" >&2
    tail -n 30 "$log" >&2 || true
  fi
  exit 1
}

# --- The game ---

# Starts the game in the folder DIR (under $work) with its own data folder, holding the save text
# of the defaults with the given fields in place (sprout-academy-scenario --print-save), the debug
# log in a file and SDL's disk audio; waits for the sounds to load and the window to show, and
# rests the pointer off every button.
start_game() {  # DIR [FIELD=TEXT ...]
  local dir="$work/$1"
  shift
  mkdir -p "$dir/data/sprout-academy"
  "$runner" --print-save "$@" >"$dir/data/sprout-academy/userdata.txt" ||
    fail "no save text for: $*"
  launch_game "$dir" 0
  eval "$(xdotool getwindowgeometry --shell "$win")"
  if [ "$WIDTH" != 960 ] || [ "$HEIGHT" != 640 ]; then
    fail "the window is ${WIDTH}x$HEIGHT, not 960x640"
  fi
  # The window opens wherever the pointer is; from here on the pointer rests off every button.
  xdotool mousemove --window "$win" "$rest_x" "$rest_y"
  px="" py=""
}

# Starts the game on the data folder under DIR (its save already there) and waits, from debug
# line FROM on, for the sounds to load and the window to show. The sound goes to SDL's disk
# driver ($audio), or to its dummy driver when E2E_AUDIO=dummy (a device that may sleep: the disk
# driver's never does, so that its recording stays whole).
launch_game() {  # DIR FROM
  local dir=$1
  # shellcheck disable=SC2034  # $save is read by the scripts that source this file
  save="$dir/data/sprout-academy/userdata.txt" log="$dir/log.txt" audio="$dir/audio.raw"
  local sound=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio")
  [ "${E2E_AUDIO:-disk}" != dummy ] || sound=(SDL_AUDIODRIVER=dummy)
  env XDG_DATA_HOME="$dir/data" "${sound[@]}" SPROUT_ACADEMY_LOG="$log" \
    "$game" >>"$dir/stdout.txt" 2>&1 &
  gamepid=$!
  pids+=("$gamepid")
  wait_log "$2" "ロード完了" 1 >/dev/null
  win=$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name "^Sprout Academy$" |
    head -n 1) || true
  [ -n "$win" ] || fail "no game window"
}

game_running() { kill -0 "$gamepid" 2>/dev/null; }
game_ended() { ! game_running; }
# Waits for the game to end on its own and expects exit status 0.
wait_game_end() {  # WHY
  wait_until "$timeout_s" game_ended || fail "the game did not end within $timeout_s s $1"
  local status=0
  wait "$gamepid" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status $1"
}
# Ends the game as the system would (it saves and quits on SIGTERM).
stop_game() {
  kill "$gamepid"
  wait_game_end "after SIGTERM"
}
# Closes the window as a window manager would (WM_DELETE_WINDOW): the game saves and quits.
close_game() {
  "$close" "$win" || fail "cannot send the close message to window $win"
  wait_game_end "after its window was closed"
}

# --- The debug log ---

log_lines() { wc -l <"$log"; }
log_has() { grep -q -F -- "$1" "$log" 2>/dev/null; }
log_count() { grep -c -F -- "$1" "$log" 2>/dev/null || true; }
# Waits until TEXT has been logged COUNT times after line FROM; prints the line number of the
# COUNT-th.
wait_log() {  # FROM TEXT COUNT
  local end=$((SECONDS + timeout_s)) at
  while :; do
    at=$(awk -v from="$1" -v text="$2" -v count="$3" \
      'NR > from && index($0, text) && ++n == count { print NR; exit }' "$log" 2>/dev/null || true)
    [ -n "$at" ] && { echo "$at"; return 0; }
    [ "$SECONDS" -lt "$end" ] || fail "no debug line '$2' (x$3) after line $1 within $timeout_s s"
    sleep 0.05
  done
}

# The main screen has settled once the catch-up after its arrival has run and two timer ticks
# have followed it: the screen was redrawn after the first, and the second changed nothing.
settle_main() {  # FROM
  local at
  at=$(wait_log "$1" "読み込み中" 1)
  wait_log "$at" "ロード完了" 2 >/dev/null
}

# --- The pointer ---

# The stage centre of a view on a screen (a label or mark of the timeline).
centre_of() {  # SCREEN VIEW
  "$centre" "$art" "$1" "$2"
}

# Clicks a view, then moves the pointer to its resting place.
click() {  # SCREEN VIEW
  local x y
  read -r x y < <(centre_of "$1" "$2") || fail "no centre for $2 on $1"
  px=$x py=$y
  xdotool mousemove --window "$win" "$x" "$y" click 1 mousemove --window "$win" "$rest_x" "$rest_y"
}

# Rests the pointer on a button without clicking and waits for its hover look, then moves the
# pointer away again: proof that the timeline stands at the button's position where the picture
# alone cannot tell (the last frame of an animation looks just like the stop that follows it).
hover() {  # SCREEN VIEW
  local x y
  read -r x y < <(centre_of "$1" "$2") || fail "no centre for $2 on $1"
  px=$x py=$y
  xdotool mousemove --window "$win" "$x" "$y"
  wait_screen "$2-hover" "$1" "$2" --set "$2=2"
  xdotool mousemove --window "$win" "$rest_x" "$rest_y"
}

# --- The window against the art viewer ---

# Prepares the look NAME: the boxes of VIEWS (and of every shown button under the last click) as
# the art viewer draws them at SCREEN with OPTIONS, everything else black.
expect_screen() {  # NAME SCREEN "VIEWS" [ARTVIEW OPTIONS...]
  local name=$1 pos=$2 views=$3
  shift 3
  mkdir -p "$work/expect"
  local e="$work/expect/$name"
  "$artview" "$pos" "$e.png" --art "$art" "$@" --list >"$e.list" || fail "artview $pos $*"
  awk -v views=" $views " -v px="$px" -v py="$py" '
    {
      for (i = 1; i <= NF; i++) if ($i == "box") break
      if (i > NF) next
      x = $(i + 1); y = $(i + 2); w = $(i + 3); h = $(i + 4)
      want = index(views, " " $1 " ") > 0
      if (want) found[$1] = 1
      if (!want && $2 == "button" && px != "" && px >= x && px <= x + w && py >= y && py <= y + h)
        want = 1
      if (!want) next
      x0 = int(x); y0 = int(y); x1 = x + w; y1 = y + h
      x1 = (x1 == int(x1) ? x1 : int(x1) + 1) - 1; y1 = (y1 == int(y1) ? y1 : int(y1) + 1) - 1
      if (x0 < 0) x0 = 0
      if (y0 < 0) y0 = 0
      if (x1 > 959) x1 = 959
      if (y1 > 639) y1 = 639
      if (x0 <= x1 && y0 <= y1) printf "rectangle %d,%d %d,%d\n", x0, y0, x1, y1
    }
    END {
      n = split(views, v, " ")
      for (i = 1; i <= n; i++) if (!(v[i] in found)) { print "missing " v[i]; exit 1 }
    }' "$e.list" >"$e.rects" || fail "screen $name: $(tail -n 1 "$e.rects") at position $pos"
  local draw=() r
  while read -r r; do draw+=(-draw "$r"); done <"$e.rects"
  [ ${#draw[@]} -gt 0 ] || fail "screen $name: no views to look at"
  convert -size 960x640 xc:black -fill white "${draw[@]}" "$e.mask.png"
  convert "$e.png" -alpha off "$e.mask.png" -compose multiply -composite "$e.want.png"
}

# One capture of the window into $work/now.png; true when it has the look NAME (prepared by
# expect_screen) in every pixel. The number of differing pixels is left in $screen_diff.
screen_matches() {  # NAME
  local e="$work/expect/$1"
  import -window "$win" "$work/now.png" || { screen_diff=capture; return 1; }
  convert "$work/now.png" -alpha off "$e.mask.png" -compose multiply -composite "$work/now.m.png"
  screen_diff=$(compare -metric AE "$work/now.m.png" "$e.want.png" null: 2>&1 || true)
  [ "$screen_diff" = 0 ]
}

# Waits until the window has a look (the arguments of expect_screen). Leaves the capture in
# $work/now.png; on a time-out it is kept as ${keep_dir:-$work}/NAME.png.
wait_screen() {  # NAME SCREEN "VIEWS" [ARTVIEW OPTIONS...]
  expect_screen "$@"
  local end=$((SECONDS + timeout_s))
  until screen_matches "$1"; do
    if [ "$SECONDS" -ge "$end" ]; then
      convert "$work/now.png" -strip "${keep_dir:-$work}/$1.png" 2>/dev/null || true
      fail "screen $1 did not show within $timeout_s s ($screen_diff pixels differ in its views)"
    fi
    sleep 0.05
  done
}

# --- A later start, a window of any size ---

# Starts the game again in the folder DIR of an earlier start_game, on the save (and settings) that
# run left, and waits as start_game does; the window may open at any size (a remembered one) and
# the pointer stays where it is. Leaves the window's geometry in WIDTH, HEIGHT, X and Y.
restart_game() {  # DIR
  local dir="$work/$1" from=0
  [ -f "$dir/data/sprout-academy/userdata.txt" ] || fail "no earlier game in $dir"
  game_ended || fail "the game is still running"
  [ ! -f "$dir/log.txt" ] || from=$(wc -l <"$dir/log.txt")
  launch_game "$dir" "$from"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  px="" py=""
}

# The art viewer's picture of a timeline position as the game shows it in a window of W x H:
# the stage scaled to fit, in the middle, and the bars beside it in the backdrop's colour.
letterboxed_screen() {  # POSITION W H OUT.png
  local scale sw sh
  [[ "$2" =~ ^[0-9]+$ && "$3" =~ ^[0-9]+$ ]] || fail "letterboxed_screen: no window size in '$2' '$3'"
  read -r scale sw sh < <(awk -v w="$2" -v h="$3" 'BEGIN {
    s = w / 960; if (h / 640 < s) s = h / 640
    printf "%.17g %d %d\n", s, int(960 * s), int(640 * s) }')
  "$artview" "$1" "$4.stage.png" --art "$art" --scale "$scale" >/dev/null ||
    fail "artview $1 --scale $scale"
  convert -size "${2}x$3" xc:"#2b2118" "$4.stage.png" \
    -geometry "+$((($2 - sw) / 2))+$((($3 - sh) / 2))" -composite "$4"
}

# The windows named "Sprout Academy" on the display (ids in hex), one a line.
named_windows() {
  xwininfo -root -children | awk '$2 == "\"Sprout" && $3 ~ /^Academy"/ { print $1 }'
}
# The message box of a second copy: a dialog window named "Sprout Academy" other than the
# game's window $win. Its id (hex) goes to $box.
box=""
find_box() {
  local id
  box=""
  for id in $(named_windows); do
    [ $((id)) -ne $((win)) ] || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
    xwininfo -id "$id" | grep -q "Map State: IsViewable" || continue
    # shellcheck disable=SC2034  # read by the tests that source this file
    box=$id
    return 0
  done
  return 1
}
