#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: the help pages in the real game under Xvfb, paged with the mouse as a player would.
# Title -> start -> main screen -> Help; Next is clicked page by page to the last one, and the
# first page of every chapter and the last page are taken as screenshots, each of which must be
# the art viewer's picture of that page; Back and Help again open page 1; closing the window ends
# the game with status 0.
# usage: test_help.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer is taken from beside GAME)
# The screenshots go to $SPROUT_HELP_SHOTS when it is set, otherwise into the scratch folder.
set -euo pipefail
game=$1 centre=$2 close=$3
art=$(dirname "$game")/assets/art
artview=$(dirname "$game")/sprout-academy-artview
art_tools=$(cd "$(dirname "$0")/../../tools/art" && pwd)
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-help
fail() {
  echo "FAIL: $*"
  echo "--- debug log (tail)"
  tail -n 30 "$work/log.txt" 2>/dev/null || true
  exit 1
}

shots=${SPROUT_HELP_SHOTS:-$work/shots}
mkdir -p "$shots" "$work/ref"
start_display 94
export XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy
export SPROUT_ACADEMY_LOG="$work/log.txt"

# The pages, and the first page of each chapter, as the help's content has them.
read -r pages firsts < <(python3 -B - "$art_tools" <<'EOF'
import sys
sys.path.insert(0, sys.argv[1])
import content
book = content.HELP_BOOK
firsts = [n for n, s in enumerate(book, 1) if n == 1 or book[n - 2].chapter != s.chapter]
print(len(book), ','.join(map(str, firsts + [len(book)])))
EOF
)
[ "$pages" -gt 1 ] || fail "no help pages"

# The art viewer's picture of every page; the page counter's tag tells the pages apart.
seq 1 "$pages" | xargs -P 8 -I{} "$artview" help "$work/ref/page_{}.png" --set mckaisetu={} >/dev/null ||
  fail "the art viewer could not draw the help pages"
# Previous has its inactive look on the first page, next on the last.
"$artview" help "$work/ref/page_1.png" --set mckaisetu=1 --set bt_kaisetu1=4 >/dev/null ||
  fail "the art viewer could not draw the first and the last help page"
"$artview" help "$work/ref/page_$pages.png" --set "mckaisetu=$pages" --set bt_kaisetu2=4 >/dev/null ||
  fail "the art viewer could not draw the first and the last help page"
"$artview" title "$work/title.png" >/dev/null
counter="216x40+370+568"
read -r hx hy < <("$centre" "$art" main bt_enterue4)
read -r nx ny < <("$centre" "$art" help bt_kaisetu2)
read -r bx by < <("$centre" "$art" help bt_kaisetu3)
read -r sx sy < <("$centre" "$art" title bt_enter)

log_has() { grep -q -F -- "$1" "$work/log.txt" 2>/dev/null; }
"$game" >"$work/stdout.txt" 2>&1 &
gamepid=$!
pids+=("$gamepid")
wait_until 20 log_has "ロード完了" || fail "the game did not finish loading"
win=$(xdotool search --sync --name "^Sprout Academy$" | head -n 1)
[ -n "$win" ] || fail "no game window"
pointer_off || fail "the pointer cannot be moved off the window"
wait_until 20 window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
xdotool mousemove --window "$win" "$sx" "$sy" click 1
wait_until 10 log_has "確立をセットするぜ" || fail "the main screen was not reached"

# A page on screen as a whole: the pointer off the buttons, then the window is the page's picture.
shows_page() {  # N
  pointer_off && window_shows "$win" "$work/ref/page_$1.png"
}
xdotool mousemove --window "$win" "$hx" "$hy" click 1
wait_until 10 shows_page 1 || fail "Help did not open at page 1"

shot=0
for n in $(seq 1 "$pages"); do
  if [ "$n" -gt 1 ]; then
    xdotool mousemove --window "$win" "$nx" "$ny" click 1
    wait_until 10 window_shows "$win" "$work/ref/page_$n.png" "$counter" ||
      fail "Next did not turn to page $n"
  fi
  case ",$firsts," in
  *",$n,"*)
    wait_until 10 shows_page "$n" || fail "page $n is not drawn as the art viewer draws it"
    out="$shots/help_page_$(printf %03d "$n").png"
    window_shot "$win" "$out" || fail "no screenshot of page $n"
    differ=$(pixels_differing "$out" "$work/ref/page_$n.png") || true  # compare fails when they differ
    [ "$differ" -le 20 ] || fail "the screenshot of page $n differs from the art viewer's in $differ pixels"
    shot=$((shot + 1))
    ;;
  esac
done

# Back to the garden and in again: page 1.
xdotool mousemove --window "$win" "$bx" "$by" click 1
wait_until 10 window_changed "$win" "$work/ref/page_$pages.png" "" || fail "Back did not leave the help pages"
xdotool mousemove --window "$win" "$hx" "$hy" click 1
wait_until 10 shows_page 1 || fail "Help did not open at page 1 again"

"$close" "$win"
game_ended() { ! kill -0 "$gamepid" 2>/dev/null; }
wait_until 5 game_ended || fail "the game did not end after its window was closed"
status=0
wait "$gamepid" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "e2e: $pages help pages paged with Next, $shot screenshots like the art viewer's (in $shots), back and in again at page 1: ok"
