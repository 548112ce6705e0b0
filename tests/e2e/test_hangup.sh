#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# SIGHUP (the terminal closed, the session ended) ends the game as SIGTERM and closing the
# window do: it saves and exits with status 0. On the title screen the save keeps the time it was
# read with; on the main screen, with a growth run under way, it is stamped with the moment of
# leaving. A game started with SIGHUP ignored (nohup) leaves it ignored.
# usage: test_hangup.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
# A SIGHUP ignored on entry would be ignored by the game as well, and cannot be undone from bash.
if (($(grep '^SigIgn:' /proc/$$/status | awk '{ print "0x" $2 }') & 1)); then
  exec env --default-signal=HUP bash "$0" "$@"
fi
# shellcheck disable=SC2034  # read by game_session.sh
game=$(readlink -f "$1") centre=$(readlink -f "$2") close=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e
source "$(dirname "$0")/game_session.sh"

start_display 210
"$artview" title "$work/title.png" >/dev/null

# Whether process PID catches, or ignores, SIGHUP (signal 1: the lowest bit of its masks).
sighup_in() {  # PID SigCgt|SigIgn
  (($(awk -v m="$2:" '$1 == m { print "0x" $2 }' "/proc/$1/status") & 1))
}
saved_field() {  # FIELD
  grep -o -E "(^|&)$1=[^&]*" "$save" | sed 's/.*=//'
}

for screen in title main; do
  # A growth run of eight hours, started an hour ago and last saved then.
  now=$(date +%s%3N)
  start_game "$screen" point=321 timhouti=$((now - 3600000)) hun=$((now + 25200000)) timeset=5
  wait_log 0 "読み取り完了" 1 >/dev/null # the start-up read is done: leaving saves from here on
  sighup_in "$gamepid" SigCgt || fail "the game does not catch SIGHUP"
  wait_until "$timeout_s" window_shows "$win" "$work/title.png" || fail "no title screen"
  if [ "$screen" = main ]; then
    from=$(log_lines)
    click title bt_enter
    settle_main "$from"
  fi
  read_time=$(saved_field timhouti)
  inode=$(stat -c %i "$save")

  from=$(log_lines)
  sent=$(date +%s%3N)
  kill -HUP "$gamepid"
  wait_game_end "after SIGHUP on the $screen screen"
  wait_log "$from" "書き込み完了" 1 >/dev/null
  # The file is the last save the log tells of (a new file each time).
  [ "$(grep -F "書き込み完了" "$log" | tail -n 1)" = "書き込み完了$(cat "$save")" ] ||
    fail "the save file is not the one logged after SIGHUP ($screen)"
  [ "$(stat -c %i "$save")" != "$inode" ] || fail "the save file was not replaced ($screen)"
  [ "$(saved_field point)" = 321 ] || fail "the save lost its points ($screen)"
  case $screen in
    title)
      [ "$(saved_field timhouti)" = "$read_time" ] || fail "the title's save changed the time away"
      ;;
    main)
      [ "$(saved_field timhouti)" -ge "$sent" ] ||
        fail "the main screen's save is not stamped with the time of leaving"
      ;;
  esac
done

# Started under nohup, the game leaves SIGHUP ignored and ends as usual on SIGTERM.
real_game=$game
game="$work/nohup-game"
printf '#!/bin/sh\nexec env --ignore-signal=HUP "%s" "$@"\n' "$real_game" >"$game"
chmod +x "$game"
start_game nohup
sighup_in "$gamepid" SigIgn || fail "the game stopped ignoring SIGHUP"
stop_game
echo "e2e: SIGHUP saves and ends with status 0 on the title and the main screen; nohup kept: ok"
