#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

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
timeout_s=${SHOT_TIMEOUT:-60}
keep_dir=$out  # a screen that never shows leaves its last capture there
# shellcheck source=tests/e2e/xvfb_session.sh
source "$here/../../tests/e2e/xvfb_session.sh" sprout-shots
# shellcheck source=tests/e2e/game_session.sh
source "$here/../../tests/e2e/game_session.sh"
mkdir -p "$out"

# --- The save ---

# Points, the secretary and three staff levels bought, seven kinds found, a boost item in use and
# every fourth plot withered; no growth run (hun and timeset undefined, as by default), so the
# catch-up and the live tick change nothing. The fields that differ from a new game's.
save_fields() {  # KURIAFLG
  local n
  for n in 2 6 10 14 18 22 26; do echo "k$n=3"; done
  echo point=4321 timhouti=1767225600000 imanorank=901
  echo senzokuhisyo=2 hisyokounyuu2=1
  echo kyoukan=3 kyoukankounyuu2=1 kyoukankounyuu3=1
  echo sisetu=2 sisetukounyuu2=1
  echo situtyou=4 situtyoukounyuu2=1 situtyoukounyuu3=1 situtyoukounyuu4=1
  for n in 1 2 3 5 8 12 25; do echo "seito$n=1"; done
  echo itema=2 itemno=4 itemflg=1 "kuriaflg=$1"
}

# The game on that save. The pointer comes and goes, but the window never loses the focus: no
# save on the way out.
start_shots_game() {  # RUN KURIAFLG
  local fields
  read -r -d '' -a fields < <(save_fields "$2") || true
  start_game "$1" "${fields[@]}"
}
stop_shots_game() {
  stop_game
  if grep -q -F "背面に回った" "$log"; then fail "the game saw a focus change"; fi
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
start_shots_game run1 0

hover title bt_enter
shot title title "bt_enter bt_entervv clearbtn" --set clearbtn=1

from=$(log_lines)
click title bt_enter
settle_main "$from"
# Student No. 1 is found on this save: the game puts the locked Book button's tag away.
main_look=("bt_enterue1 bt_enterue3 bt_enterue4" --hide booklock)
shot main main "${main_look[@]}"

click main bt_enterue1
# The item plate shows item 2 in force with its boosted sprouts left (31 less the 4 counted).
hub=(seitokai1 "itemsplate bt_enterue2" --set itemsplate=2 --text "itemsplate.left=27 sprouts left")
shot council_hub "${hub[@]}"

# The five pages as the game shows them on this save: rank 2 (levels 3, 2 and 4 bought, the
# second secretary in use, item 2 in force), so on the level pages the offers above level 3 (room
# chief: 4) are hidden, as are the closed dialog, its question buttons and, on the level pages,
# the dialog's OK button; the badges say owned (2), in use (3), out of reach (4) or in force (5).
# With nothing picked, the OK button of the secretary and items pages looks inactive (4).
mapfile -t o_secretary < <(hides mcsentakusi; hides bt_menu 12 13; sets buy 1 1 2; sets buy 2 2 3
  sets bt_menu 11 11 4)
mapfile -t o_levels < <(sets buy 1 2 2; sets buy 3 3 3; sets buy 4 10 4; hides bt_menu 17 23)
mapfile -t o_instructor < <(hides mcsentakusi; hides bt_menu 25 27; printf '%s\n' "${o_levels[@]}")
mapfile -t o_facility < <(hides mcsentakusi; hides bt_menu 31 37; hides bt_menu 39 41
  sets buy 1 1 2; sets buy 2 2 3; sets buy 4 10 4)
mapfile -t o_roomchief < <(hides mcsentakusi; hides bt_menu 46 51; hides bt_menu 53 55
  sets buy 1 3 2; sets buy 4 4 3; sets buy 5 10 4)
mapfile -t o_items < <(hides mcsentakusi; hides bt_menu 62 63; sets buy 2 2 5; sets bt_menu 61 61 4)

click seitokai1 bt_menu1
shot council_secretary seitokai2 "bt_menu6 bt_menu7 bt_menu11" "${o_secretary[@]}"
click seitokai2 bt_menu10
wait_screen hub_again "${hub[@]}"

click seitokai1 bt_menu2
shot council_instructor seitokai3 "bt_menu14 bt_menu15" "${o_instructor[@]}"
# The dialog: offer level 3, then its question; "no" and OK close it again, nothing bought.
click seitokai3 bt_menu16
shot council_dialog_offer seitokai3 "bt_menu25" --set mcsentakusi=3 --hide bt_menu26 --hide bt_menu27 \
  "${o_levels[@]}"
click seitokai3 bt_menu25
shot council_dialog_question seitokai3 "bt_menu26 bt_menu27" --set mcsentakusi=11 --hide bt_menu25 \
  "${o_levels[@]}"
click seitokai3 bt_menu27
wait_screen dialog_answered seitokai3 "bt_menu25" --set mcsentakusi=13 --hide bt_menu26 \
  --hide bt_menu27 "${o_levels[@]}"
click seitokai3 bt_menu25
wait_screen instructor_again seitokai3 "bt_menu14 bt_menu15" "${o_instructor[@]}"
click seitokai3 bt_menu24
wait_screen hub_again "${hub[@]}"

click seitokai1 bt_menu3
shot council_facility seitokai4 "bt_menu28 bt_menu29" "${o_facility[@]}"
click seitokai4 bt_menu38
wait_screen hub_again "${hub[@]}"

click seitokai1 bt_menu4
shot council_roomchief seitokai5 "bt_menu42 bt_menu43" "${o_roomchief[@]}"
click seitokai5 bt_menu52
wait_screen hub_again "${hub[@]}"

click seitokai1 bt_menu5
shot council_items seitokai6 "bt_menu56 bt_menu57 bt_menu61" "${o_items[@]}"
click seitokai6 bt_menu60
wait_screen hub_again "${hub[@]}"

from=$(log_lines)
click seitokai1 bt_enterue2
settle_main "$from"
wait_screen main_again main "${main_look[@]}"

# The book opens on page 1 with entry 1; slot 5 shows kind 5 (found marks, each with its
# student: kinds 1 2 3 5 8).
mapfile -t o_found < <(for n in 1 2 3 5 8; do printf -- '--set\nck%s=2\n--set\nck%s.who=%s\n' "$n" "$n" "$n"; done)
click main bt_enterue3
shot book zukan "bt_zukan14 zentai"
click zukan bt_zukan5
shot book_entry zukan "zentai" --set zentai=5 "${o_found[@]}"

from=$(log_lines)
click zukan bt_zukan14
settle_main "$from"
wait_screen main_again main "${main_look[@]}"

click main bt_enterue4
shot help_1 help "mckaisetu bt_kaisetu3" --set bt_kaisetu1=4
click help bt_kaisetu2
shot help_2 help "mckaisetu" --set mckaisetu=2
stop_shots_game

# --- Run 2: the same save after graduation; the title's second button replays the clear ---

start_shots_game run2 1
hover title bt_enter
shot title_cleared title "bt_enter bt_entervv clearbtn" --set clearbtn=2
click title bt_entervv
hover clearnext bt_clear
shot clear_next clearnext "bt_clear"
click clearnext bt_clear
hover clearend bt_clear2
shot clear_end clearend "bt_clear2"
stop_shots_game
