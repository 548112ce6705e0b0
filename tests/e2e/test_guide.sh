#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: a new player's first start (no save, no settings) shows the guide's three cards
# over the main screen. A click on a button under a card does nothing; Next turns the cards, the
# last card's button puts the guide away, and a later start without a save shows it no more.
# Skip puts it away likewise from the first card. (The hint after the first run is the scenarios'
# to check: it waits on a run's end, which only their clock can bring on time.)
# usage: test_guide.sh GAME VIEW_CENTRE CLOSE_WINDOW   (the art viewer and the scenario runner
# are taken from beside GAME)
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-guide
source "$(dirname "$0")/game_session.sh"

settings="$XDG_CONFIG_HOME/sprout-academy/settings.txt"
setting_is() { grep -q -x -F -- "$1" "$settings" 2>/dev/null; }
wait_setting() {  # NAME=VALUE WHY
  wait_until "$timeout_s" setting_is "$1" || fail "the settings do not hold $1 $2"
}

# The game in the folder DIR with a data folder of its own and no save in it: a first start.
start_without_save() {  # DIR
  mkdir -p "$work/$1/data/sprout-academy"
  launch_game "$work/$1" 0
  xdotool mousemove --window "$win" "$rest_x" "$rest_y"
  px="" py=""
}
# Through the title to the main screen.
to_main() {
  local from
  hover title bt_enter
  from=$(log_lines)
  click title bt_enter
  wait_log "$from" "ロード完了" 2 >/dev/null
}

# The art viewer's options for the main screen with guide card N over it.
card_look() {  # N
  local opts=(--hide welcomecard --show guidecover --show guidecard --set "guidecard=$1")
  if [ "$1" -lt 3 ]; then
    opts+=(--show bt_guideskip --show bt_guidenext)
  else
    opts+=(--show bt_guidedone)
  fi
  printf '%s\n' "${opts[@]}"
}
card_views() {  # N
  if [ "$1" -lt 3 ]; then echo "guidecard bt_guideskip bt_guidenext"; else echo "guidecard bt_guidedone"; fi
}
wait_card() {  # N
  local opts
  mapfile -t opts < <(card_look "$1")
  wait_screen "guide_card$1" main "$(card_views "$1")" "${opts[@]}"
}
# The garden under the card's place, free of any card.
plots_free="mk4 mk5 mk6 mk13 mk14 mk15 min15 hr1"
wait_free() {  # NAME
  wait_screen "$1" main "$plots_free" --hide welcomecard
}

start_display
rm -f "$settings"  # a player new to the game

# --- The cards in turn, the press taken, the last card's button ---

start_without_save first
to_main
wait_card 1
# Under the card: the 15-minute button and the help button. Neither answers; the cards that
# follow show that those clicks were handled first.
click main bt_entersita1
click main bt_enterue4
click main bt_guidenext
wait_card 2
wait_screen card2_no_run main "min15" --hide welcomecard --show guidecover --set min15=1
click main bt_guidenext
wait_card 3
setting_is "guide=seen" && fail "the guide was remembered as seen before it was put away"
click main bt_guidedone
wait_setting "guide=seen" "after the last card's button"
wait_free guide_gone
# Free to play: the button under the card's place answers now.
click main bt_entersita1
wait_screen run_chosen main "min15 runglow1" --hide welcomecard --set min15=2 --set runglow1=2
close_game

# A later first start (no save again) with those settings: no card.
start_without_save second
to_main
wait_free no_guide_again
close_game

# --- Skip from the first card ---

rm -f "$settings"
start_without_save skip
to_main
wait_card 1
click main bt_guideskip
wait_setting "guide=seen" "after Skip"
wait_free skipped
close_game
start_without_save after_skip
to_main
wait_free no_guide_after_skip
close_game

echo "e2e: guide cards in turn, press taken, put away for good by its last button and by Skip: ok"
