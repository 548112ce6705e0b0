#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# A game whose own files are incomplete or damaged says so as it starts, before it opens a window
# (it runs here with no display at all, which it would otherwise report): status 1, and a line
# that names the folder, the files missing (the first few, the rest counted) or damaged (and
# how), and says to reinstall the game. Each case is a copy of the game's tree, the program in
# bin/ and its files in share/sprout-academy/, with something taken away or spoilt.
# usage: test_game_files.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
game=$(readlink -f "$1")
assets=$(dirname "$game")/assets
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-files
fail() {
  echo "FAIL: $*"
  exit 1
}
for f in art/timeline.art sounds/click1.mp3; do
  [ -f "$assets/$f" ] || fail "no $f beside $game"
done

# A picture that the art of the main screen names.
picture=$(awk '$1 == "image" { print $2; exit }' "$assets/art/main.art")
[ -n "$picture" ] || fail "no picture in $assets/art/main.art"

# Each case: its name, what is done to the copy of the files (run in share/sprout-academy/), and
# the whole of what the game must say (after "sprout-academy: "; DATA stands for the folder of
# the files).
n=0
while IFS=';' read -r name spoil said; do
  [ -n "$name" ] || continue
  n=$((n + 1))
  tree=$work/$name
  data=$tree/share/sprout-academy
  mkdir -p "$tree/bin" "$data"
  cp "$game" "$tree/bin/sprout-academy"
  cp -r "$assets/art" "$assets/sounds" "$data/"
  (cd "$data" && eval "$spoil") || fail "$name: cannot spoil the copy ($spoil)"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
    XDG_DATA_HOME="$tree/home" "$tree/bin/sprout-academy" >"$tree/out.txt" 2>"$tree/err.txt" ||
    status=$?
  [ "$status" = 1 ] || fail "$name: the game ended with status $status"
  want="sprout-academy: ${said//DATA/$data}"
  [ "$(cat "$tree/err.txt")" = "$want" ] ||
    fail "$name: the game said: $(cat "$tree/err.txt")
  instead of: $want"
  [ ! -s "$tree/out.txt" ] || fail "$name: the game wrote to standard output"
  [ ! -e "$tree/home/sprout-academy" ] || fail "$name: the game made its data folder"
done <<TABLE
empty art;rm -r art/*;the game's files are incomplete: art/timeline.art and art/icon.svg are missing from DATA; reinstall the game
empty sounds;rm sounds/*;the game's files are incomplete: sounds/sound1.mp3, sounds/sound2.mp3, sounds/sound3.mp3 and 28 more are missing from DATA; reinstall the game
only the timeline;find art -mindepth 1 ! -name timeline.art -delete;the game's files are incomplete: art/book.art, art/council.art, art/main.art and 2 more are missing from DATA; reinstall the game
one sound missing;rm sounds/sound17.mp3;the game's files are incomplete: sounds/sound17.mp3 is missing from DATA; reinstall the game
click missing;rm sounds/click1.mp3;the game's files are incomplete: sounds/click1.mp3 is missing from DATA; reinstall the game
one scene missing;rm art/council.art;the game's files are incomplete: art/council.art is missing from DATA; reinstall the game
one picture missing;rm art/$picture;the game's files are incomplete: art/$picture is missing from DATA; reinstall the game
damaged art file;printf 'symbol broken\npose\n  image a.svg 0 0 oops 1\nend\n' >art/screens.art;the game's files are damaged: art/screens.art (line 3: bad box) in DATA cannot be used; reinstall the game
cut art file;head -n 40 art/main.art >part && mv part art/main.art;the game's files are damaged: art/main.art (block not closed with 'end') in DATA cannot be used; reinstall the game
scene not in its file;sed -i 's/^scene main$/scene garden/' art/main.art;the game's files are damaged: art/main.art (it has no scene main) in DATA cannot be used; reinstall the game
damaged picture;head -c 200 art/$picture >part && mv part art/$picture;the game's files are damaged: art/$picture (the drawing is cut short) in DATA cannot be used; reinstall the game
damaged sound;echo 'not a sound' >sounds/sound3.mp3;the game's files are damaged: sounds/sound3.mp3 (not an MP3 file) in DATA cannot be used; reinstall the game
empty sound;: >sounds/sound4.mp3;the game's files are damaged: sounds/sound4.mp3 (it is empty) in DATA cannot be used; reinstall the game
missing and damaged;rm sounds/sound9.mp3 && echo x >sounds/sound10.mp3;the game's files are incomplete: sounds/sound9.mp3 is missing from DATA, and sounds/sound10.mp3 (not an MP3 file) cannot be used; reinstall the game
TABLE
[ "$n" -ge 14 ] || fail "only $n cases ran"
echo "e2e: $n cases of missing or damaged files, each named before any window, status 1: ok"
