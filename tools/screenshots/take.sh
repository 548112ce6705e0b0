#!/usr/bin/env bash
# Screenshots of every screen of the real game: it runs under Xvfb on a prepared save (nothing on
# it can change by chance: every plot empty or withered, no growth run in force), is clicked
# through with xdotool as a player would, and each screen is saved as OUT_DIR/NAME.png, the
# window's 960 x 640 content.
#
# A screenshot is taken only once the window shows that screen: the views named for it (and any
# button under the last click, which must have lost its hover look) must match, pixel for pixel,
# the art viewer's picture of the same timeline position with the poses the game sets. A screen
# that never shows fails the run after a time-out, with its last capture kept for a look.
#
# usage: take.sh GAME_BINARY OUT_DIR [VIEW_CENTRE_BINARY]
#   VIEW_CENTRE_BINARY defaults to tests/view_centre in the game's build tree; the art viewer is
#   the sprout-academy-artview beside the game (ARTVIEW=... to use another). KEEP_E2E=1 keeps the
#   scratch folder with the debug logs.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: take.sh GAME_BINARY OUT_DIR [VIEW_CENTRE_BINARY]" >&2
  exit 2
fi
game=$(readlink -f "$1")
out=$2
centre=$(readlink -f "${3:-$(dirname "$game")/tests/view_centre}")
artview=$(readlink -f "${ARTVIEW:-$(dirname "$game")/sprout-academy-artview}")
art=$(dirname "$game")/assets/art
for f in "$game" "$centre" "$artview"; do
  [ -x "$f" ] || { echo "take.sh: no program $f" >&2; exit 2; }
done
[ -d "$art" ] || { echo "take.sh: no art folder $art" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb_session.sh
source "$here/../../tests/e2e/xvfb_session.sh" sprout-shots
mkdir -p "$out" "$work/expect"

timeout_s=${SHOT_TIMEOUT:-60}
rest_x=480 rest_y=637  # where the pointer waits between clicks: no button there on any screen
px="" py=""            # the last click, in stage units

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${log:-}" ]; then
    echo "--- debug log (tail)" >&2
    tail -n 20 "$log" >&2 || true
  fi
  exit 1
}

# --- The saves ---

# The purchase flags PREFIX1..PREFIX<LAST> of a track whose levels 1..N are owned.
owned() {  # PREFIX N LAST
  local s="" i
  for i in $(seq "$3"); do s+="&$1$i=$([ "$i" -le "$2" ] && echo 1 || echo 0)"; done
  printf '%s' "$s"
}
# Points, the secretary and three staff levels bought, seven kinds found, a boost item in use and
# every fourth plot withered; no growth run (hun and timeset undefined), so the catch-up and the
# live tick change nothing.
save_text() {  # KURIAFLG
  local s="" n found=" 1 2 3 5 8 12 25 "
  for n in $(seq 27); do s+="k$n=$([ $((n % 4)) -eq 2 ] && echo 3 || echo 0)&"; done
  s+="point=4321&timhouti=1767225600000&hun=undefined&timeset=undefined&imanorank=901"
  s+="&senzokuhisyo=2$(owned hisyokounyuu 2 4)"
  s+="&kyoukan=3$(owned kyoukankounyuu 3 10)"
  s+="&sisetu=2$(owned sisetukounyuu 2 10)"
  s+="&situtyou=4$(owned situtyoukounyuu 4 10)"
  for n in $(seq 30); do
    if [[ $found == *" $n "* ]]; then s+="&seito$n=1"; else s+="&seito$n=0"; fi
  done
  s+="&itema=2&itemno=4&itemflg=1&kuriaflg=$1"
  printf '%s' "$s"
}

# --- The game ---

start_game() {  # RUN KURIAFLG
  local dir="$work/$1"
  mkdir -p "$dir/data/sprout-academy"
  save_text "$2" >"$dir/data/sprout-academy/userdata.txt"
  log="$dir/log.txt"
  XDG_DATA_HOME="$dir/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/audio.raw" \
    SPROUT_ACADEMY_LOG="$log" "$game" >"$dir/stdout.txt" 2>&1 &
  gamepid=$!
  pids+=("$gamepid")
  wait_log 0 "ロード完了" 1 >/dev/null
  win=$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name "^Sprout Academy$" |
    head -n 1) || true
  [ -n "$win" ] || fail "no game window"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  if [ "$WIDTH" != 960 ] || [ "$HEIGHT" != 640 ]; then
    fail "the window is ${WIDTH}x$HEIGHT, not 960x640"
  fi
  # The window opens wherever the pointer is; from here on the pointer rests off every button.
  xdotool mousemove --window "$win" "$rest_x" "$rest_y"
  px="" py=""
}

# Ends the game as the system would (it saves and quits on SIGTERM) and waits for it.
stop_game() {
  local end=$((SECONDS + timeout_s))
  kill "$gamepid"
  while kill -0 "$gamepid" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || fail "the game did not end within $timeout_s s"
    sleep 0.05
  done
  wait "$gamepid" || fail "the game ended with status $?"
  # The pointer came and went, but the window never lost the focus: no save on the way out.
  if grep -q -F "背面に回った" "$log"; then fail "the game saw a focus change"; fi
}

log_lines() { wc -l <"$log"; }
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

# The centre of a view at a timeline position; the position as a number, or by its name when the
# helper wants a name.
centre_of() {  # POSITION NAME VIEW
  "$centre" "$art" "$1" "$3" 2>/dev/null || "$centre" "$art" "$2" "$3"
}

# Clicks a view, then moves the pointer to its resting place.
click() {  # POSITION NAME VIEW
  local x y
  read -r x y < <(centre_of "$@") || fail "no centre for $3 at $2"
  px=$x py=$y
  xdotool mousemove --window "$win" "$x" "$y" click 1 mousemove --window "$win" "$rest_x" "$rest_y"
}

# Rests the pointer on a button without clicking and waits for its hover look, then moves the
# pointer away again: proof that the timeline stands at the button's position where the picture
# alone cannot tell (the last frame of an animation looks just like the stop that follows it).
hover() {  # POSITION NAME VIEW
  local x y
  read -r x y < <(centre_of "$@") || fail "no centre for $3 at $2"
  px=$x py=$y
  xdotool mousemove --window "$win" "$x" "$y"
  wait_screen "$3-hover" "$1" "$3" --set "$3=2"
  xdotool mousemove --window "$win" "$rest_x" "$rest_y"
}

# Waits until the window shows a screen: the boxes of VIEWS (and of every shown button under the
# last click) look as the art viewer draws them at POSITION with OPTIONS. Leaves the capture in
# $work/now.png.
wait_screen() {  # NAME POSITION "VIEWS" [ARTVIEW OPTIONS...]
  local name=$1 pos=$2 views=$3
  shift 3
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
  local draw=()
  while read -r r; do draw+=(-draw "$r"); done <"$e.rects"
  [ ${#draw[@]} -gt 0 ] || fail "screen $name: no views to look at"
  convert -size 960x640 xc:black -fill white "${draw[@]}" "$e.mask.png"
  convert "$e.png" -alpha off "$e.mask.png" -compose multiply -composite "$e.want.png"

  local end=$((SECONDS + timeout_s)) diff=""
  while :; do
    import -window "$win" "$work/now.png"
    convert "$work/now.png" -alpha off "$e.mask.png" -compose multiply -composite "$work/now.m.png"
    diff=$(compare -metric AE "$work/now.m.png" "$e.want.png" null: 2>&1 || true)
    [ "$diff" = 0 ] && return 0
    if [ "$SECONDS" -ge "$end" ]; then
      convert "$work/now.png" -strip "$out/$name.png"
      fail "screen $name did not show within $timeout_s s ($diff pixels differ in its views)"
    fi
    sleep 0.05
  done
}

shot() {  # NAME POSITION "VIEWS" [ARTVIEW OPTIONS...]
  wait_screen "$@"
  convert "$work/now.png" -strip "$out/$1.png"
  echo "$1.png"
}

# Art viewer options, one a line: hides NAME [FIRST LAST] hides NAME or NAME<FIRST>..NAME<LAST>;
# sets NAME FIRST LAST POSE shows pose POSE of NAME<FIRST>..NAME<LAST>.
hides() {
  if [ $# -eq 1 ]; then printf -- '--hide\n%s\n' "$1"; return; fi
  local i
  for i in $(seq "$2" "$3"); do printf -- '--hide\n%s%s\n' "$1" "$i"; done
}
sets() {
  local i
  for i in $(seq "$2" "$3"); do printf -- '--set\n%s%s=%s\n' "$1" "$i" "$4"; done
}

# --- Run 1: the title, the main screen, the council, the book and the help pages ---

start_display 240
start_game run1 0

hover 11 title bt_enter
shot title 11 "bt_enter bt_entervv clearbtn" --set clearbtn=1

from=$(log_lines)
click 11 title bt_enter
settle_main "$from"
shot main 21 "bt_enterue1 bt_enterue3 bt_enterue4"

click 21 main bt_enterue1
hub=(22 "itemsplate bt_enterue2")
shot council_hub "${hub[@]}"

# The five pages as the game shows them on this save: rank 2 (levels 3, 2 and 4 bought, the
# second secretary in use, item 2 in force), so on the level pages the offers above level 3 (room
# chief: 4) are hidden, as are the closed dialog, its question buttons and, on the level pages,
# the dialog's OK button; the badges say owned (2), in use (3), out of reach (4) or in force (5).
mapfile -t o_secretary < <(hides mcsentakusi; hides bt_menu 12 13; sets buy 1 1 2; sets buy 2 2 3)
mapfile -t o_levels < <(sets buy 1 2 2; sets buy 3 3 3; sets buy 4 10 4; hides bt_menu 17 23)
mapfile -t o_instructor < <(hides mcsentakusi; hides bt_menu 25 27; printf '%s\n' "${o_levels[@]}")
mapfile -t o_facility < <(hides mcsentakusi; hides bt_menu 31 37; hides bt_menu 39 41
  sets buy 1 1 2; sets buy 2 2 3; sets buy 4 10 4)
mapfile -t o_roomchief < <(hides mcsentakusi; hides bt_menu 46 51; hides bt_menu 53 55
  sets buy 1 3 2; sets buy 4 4 3; sets buy 5 10 4)
mapfile -t o_items < <(hides mcsentakusi; hides bt_menu 62 63; sets buy 2 2 5)

click 22 seitokai1 bt_menu1
shot council_secretary 23 "bt_menu6 bt_menu7 bt_menu11" "${o_secretary[@]}"
click 23 seitokai2 bt_menu10
wait_screen hub_again "${hub[@]}"

click 22 seitokai1 bt_menu2
shot council_instructor 24 "bt_menu14 bt_menu15" "${o_instructor[@]}"
# The dialog: offer level 3, then its question; "no" and OK close it again, nothing bought.
click 24 seitokai3 bt_menu16
shot council_dialog_offer 24 "bt_menu25" --set mcsentakusi=3 --hide bt_menu26 --hide bt_menu27 \
  "${o_levels[@]}"
click 24 seitokai3 bt_menu25
shot council_dialog_question 24 "bt_menu26 bt_menu27" --set mcsentakusi=11 --hide bt_menu25 \
  "${o_levels[@]}"
click 24 seitokai3 bt_menu27
wait_screen dialog_answered 24 "bt_menu25" --set mcsentakusi=13 --hide bt_menu26 \
  --hide bt_menu27 "${o_levels[@]}"
click 24 seitokai3 bt_menu25
wait_screen instructor_again 24 "bt_menu14 bt_menu15" "${o_instructor[@]}"
click 24 seitokai3 bt_menu24
wait_screen hub_again "${hub[@]}"

click 22 seitokai1 bt_menu3
shot council_facility 25 "bt_menu28 bt_menu29" "${o_facility[@]}"
click 25 seitokai4 bt_menu38
wait_screen hub_again "${hub[@]}"

click 22 seitokai1 bt_menu4
shot council_roomchief 26 "bt_menu42 bt_menu43" "${o_roomchief[@]}"
click 26 seitokai5 bt_menu52
wait_screen hub_again "${hub[@]}"

click 22 seitokai1 bt_menu5
shot council_items 27 "bt_menu56 bt_menu57 bt_menu61" "${o_items[@]}"
click 27 seitokai6 bt_menu60
wait_screen hub_again "${hub[@]}"

from=$(log_lines)
click 22 seitokai1 bt_enterue2
settle_main "$from"
wait_screen main_again 21 "bt_enterue1 bt_enterue3 bt_enterue4"

# The book opens on page 1 with entry 1; slot 5 shows kind 5 (found marks: kinds 1 2 3 5 8).
click 21 main bt_enterue3
shot book 28 "bt_zukan14 zentai"
click 28 zukan bt_zukan5
shot book_entry 28 "zentai" --set zentai=5 --set ck1=2 --set ck2=2 --set ck3=2 --set ck5=2 \
  --set ck8=2

from=$(log_lines)
click 28 zukan bt_zukan14
settle_main "$from"
wait_screen main_again 21 "bt_enterue1 bt_enterue3 bt_enterue4"

click 21 main bt_enterue4
shot help_1 29 "mckaisetu bt_kaisetu3"
click 29 help bt_kaisetu2
shot help_2 29 "mckaisetu" --set mckaisetu=2
stop_game

# --- Run 2: the same save after graduation; the title's second button replays the clear ---

start_game run2 1
hover 11 title bt_enter
shot title_cleared 11 "bt_enter bt_entervv clearbtn" --set clearbtn=2
click 11 title bt_entervv
hover 64 clearnext bt_clear
shot clear_next 64 "bt_clear"
click 64 clearnext bt_clear
hover 86 clearend bt_clear2
shot clear_end 86 "bt_clear2"
stop_game
