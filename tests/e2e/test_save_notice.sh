#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# End-to-end: a save that cannot be written is told on the screen. The game runs as an ordinary
# user (the tests run as root, whom no folder refuses) on a data folder that is then made
# read-only: leaving the main screen for the help pages fails to save and the notice covers the
# top of the page; once the folder can be written again, the next save succeeds and the notice
# goes.
# usage: test_save_notice.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

user=nobody
start_display 180
home="$work/home"
data="$home/data/sprout-academy"
mkdir -p "$data"
save="$data/userdata.txt"
log="$home/log.txt"
"$runner" --print-save point=10 >"$save"
chown -R "$user" "$home"
chmod 755 "$work"
(cd "$home" && HOME="$home" XDG_DATA_HOME="$home/data" SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE="$home/audio.raw" SPROUT_ACADEMY_LOG="$log" \
  setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$game" >"$home/stdout.txt" 2>&1) &
gamepid=$!
pids+=("$gamepid")
wait_log 0 "ロード完了" 1 >/dev/null
win=$(timeout "$timeout_s" xdotool search --sync --onlyvisible --name "^Sprout Academy$" | head -n 1) || true
[ -n "$win" ] || fail "no game window"
xdotool mousemove --window "$win" "$rest_x" "$rest_y"

hover title bt_enter
from=$(log_lines)
click title bt_enter
settle_main "$from"

# The folder refuses the save: the help page is there with the notice over its top.
chmod 555 "$data"
from=$(log_lines)
click main bt_enterue4
wait_log "$from" "書き込み失敗" 1 >/dev/null
# Where the notice sits (the art's scene "notice": 780 x 72 at 90, 82), the window must differ
# from the help page as the art viewer draws it, and agree with it everywhere else on the page.
banner=780x72+90+82
expect_screen help_plain help "bt_kaisetu1 bt_kaisetu2" --set bt_kaisetu1=4
wait_until "$timeout_s" screen_matches help_plain || fail "the help page did not show"
notice_shown() { ! window_shows "$win" "$work/expect/help_plain.png" "$banner"; }
wait_until "$timeout_s" notice_shown || fail "no notice over the help page"
cp "$work/shows.png" "$work/notice.png"

# Writable again: back to the garden and out to the help pages, whose save now works.
chmod 755 "$data"
from=$(log_lines)
click help bt_kaisetu3
settle_main "$from"
from=$(log_lines)
click main bt_enterue4
wait_log "$from" "書き込み完了" 1 >/dev/null
wait_until "$timeout_s" eval '! notice_shown' || fail "the notice stayed after a save that worked"
wait_screen help_page help "mckaisetu" --set bt_kaisetu1=4
close_game
echo "PASS"
