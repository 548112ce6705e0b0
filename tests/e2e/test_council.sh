#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: a purchase in the student council, made with the mouse in the real game under Xvfb.
# A new game with 1000 points: title -> main screen -> council -> instructor page, level 2 (300
# points) offered, confirmed, yes, the answer closed, back to the hub and to the main screen. The
# main screen's timer commits the purchase: the instructor card shows level 2 and the points 700.
# Closing the window saves kyoukan=2 and point=700. Every step waits for the window to match the
# art viewer's picture of the screen with the poses the game must set there.
# usage: test_council.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario runner
# are taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

# Art viewer options: --hide NAME<FIRST>..NAME<LAST>, --set NAME<FIRST>..NAME<LAST>=POSE.
hides() { for i in $(seq "$2" "$3"); do printf -- '--hide\n%s%s\n' "$1" "$i"; done; }
sets() { for i in $(seq "$2" "$3"); do printf -- '--set\n%s%s=%s\n' "$1" "$i" "$4"; done; }
# A saved field's value text in the save file.
saved() { grep -o -E "(^|&)$1=[^&]*" "$save" | sed 's/.*=//'; }

start_display 180
start_game council point=1000

hover title bt_enter
from=$(log_lines)
click title bt_enter
settle_main "$from"
# Level 1 on the card and 1000 points; the level-2 card must look different there, or the check
# after the purchase could not tell the two apart.
wait_screen main_before main "kyoukanmc text_field" --text text_field=1000
expect_screen card_level2 main "kyoukanmc" --set kyoukanmc=2
! screen_matches card_level2 || fail "the instructor card at level 2 looks like level 1"

click main bt_enterue1
wait_screen hub_before seitokai1 "itemsplate bt_enterue2 kazu2 text_field" --text text_field=1000

# The instructor page on rank 1: levels 3 to 10 out of reach (badge 4, their offers hidden); before
# the purchase level 1 in use (badge 3) and 1000 points, after it level 1 owned (badge 2), level 2
# in use and 700 points. With the dialog closed, it and its OK and question buttons are hidden.
mapfile -t reach < <(sets buy 3 10 4; hides bt_menu 16 23)
before=(--set buy1=3 --text text_field=1000 "${reach[@]}")
after=(--set buy1=2 --set buy2=3 --text text_field=700 "${reach[@]}")
closed=(--hide mcsentakusi --hide bt_menu25 --hide bt_menu26 --hide bt_menu27)
page="bt_menu14 bt_menu15 buy1 buy2 text_field"
click seitokai1 bt_menu2
wait_screen instructor_before seitokai3 "$page" "${closed[@]}" "${before[@]}"

# Level 2 offered (dialog pose 2, with its OK), then its question (pose 11, yes and no), then the
# answer: bought (pose 12, with OK again; not enough points would be pose 14). The dialog covers
# the whole window, so all of it is compared.
# The offer says its effect for the 15 min run (none is in force) and the question its price.
words=(--text "mcsentakusi.effect1=Sprouts 1 in 1,159 -> 1 in 1,149"
  --text "mcsentakusi.effect_run=each second, in a 15 min run"
  --text "mcsentakusi.question=Buy Instructor Lv 2 for 300 points?")
click seitokai3 bt_menu15
wait_screen offer seitokai3 "mcsentakusi bt_menu25" --set mcsentakusi=2 --hide bt_menu26 \
  --hide bt_menu27 "${words[@]}" "${before[@]}"
click seitokai3 bt_menu25
wait_screen question seitokai3 "mcsentakusi bt_menu26 bt_menu27" --set mcsentakusi=11 \
  --hide bt_menu25 "${words[@]}" "${before[@]}"
click seitokai3 bt_menu26
wait_screen bought seitokai3 "mcsentakusi bt_menu25" --set mcsentakusi=12 --hide bt_menu26 \
  --hide bt_menu27 "${after[@]}"

# The answer closed, back to the hub: the instructor's level 2 and the 700 points are staged.
click seitokai3 bt_menu25
wait_screen instructor_after seitokai3 "$page" "${closed[@]}" "${after[@]}"
click seitokai3 bt_menu24
wait_screen hub_after seitokai1 "itemsplate bt_enterue2 kazu2 text_field" --set kazu2=2 \
  --text text_field=700

# Back on the main screen the timer commits the staged purchase; from then on the card shows
# level 2 and the score the points left.
from=$(log_lines)
click seitokai1 bt_enterue2
wait_log "$from" "変更があった" 1 >/dev/null
wait_screen main_after main "kyoukanmc text_field" --set kyoukanmc=2 --text text_field=700
expect_screen card_level1 main "kyoukanmc"
! screen_matches card_level1 || fail "the instructor card still shows level 1"

saves=$(log_count "書き込み完了")
close_game
[ "$(log_count "書き込み完了")" -gt "$saves" ] || fail "closing the window did not save"
last=$(grep -F "書き込み完了" "$log" | tail -n 1)
for want in kyoukan=2 kyoukankounyuu2=1 point=700; do
  [[ "&${last#*書き込み完了}&" == *"&$want&"* ]] || fail "the save line on closing lacks $want"
  [ "$(saved "${want%%=*}")" = "${want#*=}" ] ||
    fail "the save file holds ${want%%=*}=$(saved "${want%%=*}"), not $want"
done
echo "e2e: council purchase of instructor level 2 (1000 -> 700 points), commit, close: ok"
