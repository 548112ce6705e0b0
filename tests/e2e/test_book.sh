#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: the collection book in the real game under Xvfb, clicked as a player would.
# On a save with kinds 1 2 3 5 8 found, the book's page 1 shows each found student's portrait
# and name as the art viewer draws them; a click on the tab 11-20 (nothing found there) leaves
# the page as it is and shows the note beside that tab, which goes by itself; the Right key
# shows it again; closing the window ends the game with status 0.
# usage: test_book.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario runner
# are taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-book
source "$(dirname "$0")/game_session.sh"

start_display 96
fields=()
for n in 1 2 3 5 8; do fields+=("seito$n=1"); done
start_game book "${fields[@]}"
hover title bt_enter
from=$(log_lines)
click title bt_enter
settle_main "$from"

# Page 1 as the game poses it: the found marks with their students, the slots of kinds not found
# and the two shut tabs inactive.
page1=()
for n in 1 2 3 5 8; do page1+=(--set "ck$n=2" --set "ck$n.who=$n"); done
for n in 4 6 7 9 10 12 13; do page1+=(--set "bt_zukan$n=4"); done
click main bt_enterue3
wait_screen book zukan "zentai ck1 ck2 ck3 ck5 ck8 bt_zukan11 bt_zukan12 bt_zukan13" "${page1[@]}"

# The note shows for about two seconds: its look is made ready before the click, and the window
# must show it within that time, then the page without it (the same page: nothing else changed).
note=(zentai tabnote bt_zukan11 bt_zukan12 bt_zukan13)
expect_screen note zukan "${note[*]}" "${page1[@]}" --set tabnote=20 --set tabnote.why=2
click zukan bt_zukan12
wait_until 3 screen_matches note || fail "no note beside the tab 11-20 ($screen_diff pixels differ)"
wait_screen note_gone zukan "${note[*]} ck1 ck2 ck3 ck5 ck8" "${page1[@]}"
expect_screen note_again zukan "${note[*]}" "${page1[@]}" --set tabnote=20 --set tabnote.why=2
xdotool key --window "$win" Right
wait_until 3 screen_matches note_again || fail "no note after the Right key ($screen_diff pixels differ)"

close_game
echo "e2e: book portraits and the note of a shut tab (click and Right key): ok"
