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
#   scratch folder with the debug logs. SHOTS="title main ..." takes only the screens named (all
#   of them by default): the walk still passes the screens on the way to them, and leaves out
#   every stretch of it that leads to none.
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

# Every screenshot, in the order of the walk: two runs of the game.
council_pages=(council_secretary council_instructor council_dialog_offer council_dialog_question
  council_facility council_roomchief council_items)
run1_shots=(title main council_hub "${council_pages[@]}" book book_entry help_1 help_2)
run2_shots=(title_cleared clear_next clear_end)
all_shots=("${run1_shots[@]}" "${run2_shots[@]}")
read -r -a wanted_list <<<"${SHOTS:-${all_shots[*]}}"
[ ${#wanted_list[@]} -gt 0 ] || { echo "take.sh: SHOTS names no screen" >&2; exit 2; }
for name in "${wanted_list[@]}"; do
  [[ " ${all_shots[*]} " == *" $name "* ]] ||
    { echo "take.sh: no screen $name in SHOTS (screens: ${all_shots[*]})" >&2; exit 2; }
done
# True when any of the screenshots NAME... is to be taken.
wanted() {  # NAME...
  local name
  for name in "$@"; do [[ " ${wanted_list[*]} " != *" $name "* ]] || return 0; done
  return 1
}
# True when a screenshot after NAME in the same run is to be taken: the walk goes on past NAME.
later_wanted() {  # NAME
  local run=("${run1_shots[@]}") i
  [[ " ${run1_shots[*]} " == *" $1 "* ]] || run=("${run2_shots[@]}")
  for i in "${!run[@]}"; do
    [ "${run[$i]}" = "$1" ] || continue
    wanted "${run[@]:i+1}"
    return
  done
  return 1
}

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

# Waits for the screen and, when it is wanted, saves it as OUT_DIR/NAME.png.
shot() {  # NAME POSITION "VIEWS" [ARTVIEW OPTIONS...]
  wait_screen "$@"
  wanted "$1" || return 0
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

# The art viewer's options of the council pages as the game shows them on this save: rank 2
# (levels 3, 2 and 4 bought, the second secretary in use, item 2 in force), so on the level pages
# the offers above level 3 (room chief: 4) are hidden, as are the closed dialog, its question
# buttons and, on the level pages, the dialog's OK button; the badges say owned (2), in use (3),
# out of reach (4) or in force (5). With nothing picked, the OK button of the secretary and items
# pages looks inactive (4).
mapfile -t o_secretary < <(hides mcsentakusi; hides bt_menu 12 13; sets buy 1 1 2; sets buy 2 2 3
  sets bt_menu 11 11 4)
mapfile -t o_levels < <(sets buy 1 2 2; sets buy 3 3 3; sets buy 4 10 4; hides bt_menu 17 23)
mapfile -t o_instructor < <(hides mcsentakusi; hides bt_menu 25 27; printf '%s\n' "${o_levels[@]}")
mapfile -t o_facility < <(hides mcsentakusi; hides bt_menu 31 37; hides bt_menu 39 41
  sets buy 1 1 2; sets buy 2 2 3; sets buy 4 10 4)
mapfile -t o_roomchief < <(hides mcsentakusi; hides bt_menu 46 51; hides bt_menu 53 55
  sets buy 1 3 2; sets buy 4 4 3; sets buy 5 10 4)
mapfile -t o_items < <(hides mcsentakusi; hides bt_menu 62 63; sets buy 2 2 5; sets bt_menu 61 61 4)
# The book's found marks, each with its student: kinds 1 2 3 5 8.
mapfile -t o_found < <(for n in 1 2 3 5 8; do printf -- '--set\nck%s=2\n--set\nck%s.who=%s\n' "$n" "$n" "$n"; done)
# Student No. 1 is found on this save: the game puts the locked Book button's tag away.
main_look=(main "bt_enterue1 bt_enterue3 bt_enterue4" --hide booklock)
# The item plate shows item 2 in force with its boosted sprouts left (31 less the 4 counted).
hub=(seitokai1 "itemsplate bt_enterue2" --set itemsplate=2 --text "itemsplate.left=27 sprouts left")

# Back to the main screen with a click on VIEW of SCREEN; the main screen settles first.
back_to_main() {  # SCREEN VIEW
  local from
  from=$(log_lines)
  click "$1" "$2"
  settle_main "$from"
  wait_screen main_again "${main_look[@]}"
}

start_display 240

# --- Run 1: the title, the main screen, the council, the book and the help pages ---

if wanted "${run1_shots[@]}"; then
  start_shots_game run1 0
  hover title bt_enter
  shot title title "bt_enter bt_entervv clearbtn" --set clearbtn=1

  if later_wanted title; then
    from=$(log_lines)
    click title bt_enter
    settle_main "$from"
    shot main "${main_look[@]}"
  fi

  if wanted council_hub "${council_pages[@]}"; then
    click main bt_enterue1
    shot council_hub "${hub[@]}"

    if wanted council_secretary; then
      click seitokai1 bt_menu1
      shot council_secretary seitokai2 "bt_menu6 bt_menu7 bt_menu11" "${o_secretary[@]}"
      click seitokai2 bt_menu10
      wait_screen hub_again "${hub[@]}"
    fi

    if wanted council_instructor council_dialog_offer council_dialog_question; then
      click seitokai1 bt_menu2
      shot council_instructor seitokai3 "bt_menu14 bt_menu15" "${o_instructor[@]}"
      if wanted council_dialog_offer council_dialog_question; then
        # The dialog: offer level 3, then its question; "no" and OK close it again, nothing
        # bought.
        click seitokai3 bt_menu16
        shot council_dialog_offer seitokai3 "bt_menu25" --set mcsentakusi=3 --hide bt_menu26 \
          --hide bt_menu27 "${o_levels[@]}"
        click seitokai3 bt_menu25
        shot council_dialog_question seitokai3 "bt_menu26 bt_menu27" --set mcsentakusi=11 \
          --hide bt_menu25 "${o_levels[@]}"
        click seitokai3 bt_menu27
        wait_screen dialog_answered seitokai3 "bt_menu25" --set mcsentakusi=13 --hide bt_menu26 \
          --hide bt_menu27 "${o_levels[@]}"
        click seitokai3 bt_menu25
        wait_screen instructor_again seitokai3 "bt_menu14 bt_menu15" "${o_instructor[@]}"
      fi
      click seitokai3 bt_menu24
      wait_screen hub_again "${hub[@]}"
    fi

    if wanted council_facility; then
      click seitokai1 bt_menu3
      shot council_facility seitokai4 "bt_menu28 bt_menu29" "${o_facility[@]}"
      click seitokai4 bt_menu38
      wait_screen hub_again "${hub[@]}"
    fi

    if wanted council_roomchief; then
      click seitokai1 bt_menu4
      shot council_roomchief seitokai5 "bt_menu42 bt_menu43" "${o_roomchief[@]}"
      click seitokai5 bt_menu52
      wait_screen hub_again "${hub[@]}"
    fi

    if wanted council_items; then
      click seitokai1 bt_menu5
      shot council_items seitokai6 "bt_menu56 bt_menu57 bt_menu61" "${o_items[@]}"
      click seitokai6 bt_menu60
      wait_screen hub_again "${hub[@]}"
    fi

    if later_wanted council_items; then back_to_main seitokai1 bt_enterue2; fi
  fi

  if wanted book book_entry; then
    # The book opens on page 1 with entry 1; slot 5 shows kind 5.
    click main bt_enterue3
    shot book zukan "bt_zukan14 zentai"
    if wanted book_entry; then
      click zukan bt_zukan5
      shot book_entry zukan "zentai" --set zentai=5 "${o_found[@]}"
    fi
    if later_wanted book_entry; then back_to_main zukan bt_zukan14; fi
  fi

  if wanted help_1 help_2; then
    click main bt_enterue4
    shot help_1 help "mckaisetu bt_kaisetu3" --set bt_kaisetu1=4
    if wanted help_2; then
      click help bt_kaisetu2
      shot help_2 help "mckaisetu" --set mckaisetu=2
    fi
  fi
  stop_shots_game
fi

# --- Run 2: the same save after graduation; the title's second button replays the clear ---

if wanted "${run2_shots[@]}"; then
  start_shots_game run2 1
  hover title bt_enter
  shot title_cleared title "bt_enter bt_entervv clearbtn" --set clearbtn=2
  if later_wanted title_cleared; then
    click title bt_entervv
    hover clearnext bt_clear
    shot clear_next clearnext "bt_clear"
  fi
  if wanted clear_end; then
    click clearnext bt_clear
    hover clearend bt_clear2
    shot clear_end clearend "bt_clear2"
  fi
  stop_shots_game
fi
