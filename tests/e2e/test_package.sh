#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# The game as it is installed. `cmake --install` puts the game, its data and its desktop files
# (with its manual page and the documents) under the prefix and nothing else, and the installed
# tree still plays after it has been moved. The Debian package, made by debian/rules from this
# build tree (the tree is built already, so this costs a copy, not a build; `make package` builds
# the whole source package), passes lintian, has its symbols in its -dbgsym package, installs
# into a scratch root (dpkg --root), tells its version and options, and its game starts from
# /usr/games, is clicked into the main screen, saves and closes; removing the package leaves
# nothing of it in the root, only the player's own data folder. A game without its data folder
# ends at once with status 1, naming the places it looked in.
# usage: test_package.sh GAME VIEW_CENTRE CLOSE_WINDOW
# shellcheck disable=SC2034,SC2154  # the helpers read and set the session's variables
set -euo pipefail
build=$(dirname "$(readlink -f "$1")")
# shellcheck disable=SC2034  # read by game_session.sh
centre=$(readlink -f "$2") close=$(readlink -f "$3")
# shellcheck disable=SC2034  # read by game_session.sh
runner=$build/sprout-academy-scenario artview=$build/sprout-academy-artview
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tests/e2e/xvfb_session.sh disable=SC2154  # $work comes from it
source "$(dirname "$0")/xvfb_session.sh" sprout-e2e-package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# The files of an installed tree, relative to its top, sorted.
tree_files() {  # DIR
  (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
}

# --- cmake --install: the game, its data, the desktop files, the manual page and the documents
# of the source tree; nothing else (no test data: the art's list of the help pages' figures
# stays out). ---
cmake --install "$build" --prefix "$work/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
docs=()
for f in README.md NEWS.md LICENSE; do
  [ ! -f "$source_dir/$f" ] || docs+=("$f")
done
if [ -d "$source_dir/LICENSES" ]; then
  mapfile -t -O "${#docs[@]}" docs < <(cd "$source_dir" && find LICENSES -type f)
fi
[ "${docs[0]}" = README.md ] || { echo "FAIL: no README.md in the source tree"; exit 1; }
expected_docs=$(printf 'share/doc/sprout-academy/%s\n' "${docs[@]}" | LC_ALL=C sort)
installed_docs=$(tree_files "$work/prefix" | grep '^share/doc/' || true)
[ "$installed_docs" = "$expected_docs" ] ||
  { echo "FAIL: the documents installed are: $installed_docs (wanted: $expected_docs)"; exit 1; }
unexpected=$(tree_files "$work/prefix" | grep -v -E '^(bin/sprout-academy|share/sprout-academy/(art|sounds)/.+\.(art|svg|mp3)|share/applications/sprout-academy\.desktop|share/metainfo/[A-Za-z.]+\.metainfo\.xml|share/icons/hicolor/(scalable/apps/sprout-academy\.svg|[0-9]+x[0-9]+/apps/sprout-academy\.png)|share/man/man6/sprout-academy\.6|share/doc/sprout-academy/.+)$' || true)
[ -z "$unexpected" ] || { echo "FAIL: cmake --install put more under the prefix: $unexpected"; exit 1; }
for f in share/sprout-academy/art/timeline.art share/sprout-academy/sounds/click1.mp3 \
  share/icons/hicolor/scalable/apps/sprout-academy.svg; do
  [ -f "$work/prefix/$f" ] || { echo "FAIL: no $f under the prefix"; exit 1; }
done
for n in 16 24 32 48 64 128 256 512; do
  png=$work/prefix/share/icons/hicolor/${n}x$n/apps/sprout-academy.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${n}x$n" ] ||
    { echo "FAIL: the ${n}x$n icon is not ${n}x$n pixels"; exit 1; }
done
# The same files as the source tree's data, byte for byte, less the tests' list of figures.
for d in art sounds; do
  diff -r -x help_figures.txt "$source_dir/assets/$d" "$work/prefix/share/sprout-academy/$d" >/dev/null ||
    { echo "FAIL: the installed $d differ from assets/$d"; exit 1; }
done
# The manual page tells this version, with nothing left to fill in.
man6=$work/prefix/share/man/man6/sprout-academy.6
grep -q -F "\"sprout-academy $version\"" "$man6" || { echo "FAIL: the manual page is not of $version"; exit 1; }
! grep -q '@[A-Z_]*@' "$man6" || { echo "FAIL: the manual page has a blank: $(grep '@' "$man6")"; exit 1; }

# --- The Debian package, as debian/rules makes it, with this tree's game: a copy of the source
# (not its build trees) that debian/rules configures as it does for a package build, with the
# build step done by this tree instead (its game copied in, debhelper's build stamp written),
# then `debian/rules binary`. Configuring takes a second; nothing is compiled.
pkg_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
[ "${pkg_version%-*}" = "$version" ] ||
  { echo "FAIL: debian/changelog is at $pkg_version, the build at $version"; exit 1; }
pkg_src=$work/deb/sprout-academy-$version
mkdir -p "$pkg_src"
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
  name=$(basename "$entry")
  case $name in .git | build | build-*) continue ;; esac
  # Other build trees, and whatever else git ignores, stay behind too.
  ! git -C "$source_dir" check-ignore -q "$name" 2>/dev/null || continue
  cp -R "$entry" "$pkg_src/"
done
(cd "$pkg_src" && DH_OPTIONS=--buildsystem=cmake debian/rules override_dh_auto_configure &&
  builddir=$(echo obj-*) && cp "$build/sprout-academy" "$builddir/" &&
  echo sprout-academy >debian/debhelper-build-stamp &&
  debian/rules binary) >"$work/deb/build.log" 2>&1 ||
  { echo "FAIL: debian/rules binary: $(tail -n 20 "$work/deb/build.log")"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/deb/sprout-academy_${pkg_version}_$arch.deb
dbgsym=$work/deb/sprout-academy-dbgsym_${pkg_version}_$arch.deb
[ -f "$deb" ] || { echo "FAIL: no package $(basename "$deb"): $(ls "$work/deb")"; exit 1; }
# The tree's own compiler flags are not Debian's hardening ones: lintian's notes on those are
# of no interest here (make package checks the package of the real build, --pedantic).
lintian --fail-on error,warning "$deb" 2>/dev/null >"$work/lintian.txt" ||
  { echo "FAIL: lintian: $(cat "$work/lintian.txt")"; exit 1; }
# The game is stripped by the package build, into the -dbgsym package, under its build ID.
dpkg-deb -x "$deb" "$work/deb/unpacked"
packaged_game=$work/deb/unpacked/usr/games/sprout-academy
build_id=$(readelf -n "$packaged_game" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || { echo "FAIL: the packaged game has no build ID"; exit 1; }
! readelf -S "$packaged_game" | grep -E '\.(debug_info|symtab|comment)' >/dev/null ||
  { echo "FAIL: the packaged game is not stripped"; exit 1; }
dbgsym_files=$(dpkg-deb -c "$dbgsym")
grep -q -F "./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$dbgsym_files" ||
  { echo "FAIL: $(basename "$dbgsym") has not the game's symbols ($build_id)"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 fontconfig \
  fonts-dejavu-core; do
  [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] ||
    { echo "FAIL: the package does not depend on $p: $depends"; exit 1; }
done
# Nothing that builds or tests: only libraries, fonts and fontconfig.
for p in $(tr ',' '\n' <<<"$depends" | awk '{ print $1 }'); do
  case $p in
    lib* | fontconfig | fonts-*) ;;
    *) echo "FAIL: the package depends on $p"; exit 1 ;;
  esac
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "xfonts-base" ] ||
  { echo "FAIL: the package does not recommend xfonts-base"; exit 1; }

# A root of its own: its own dpkg database, which knows none of the libraries (they are on the
# machine itself), hence --force-depends.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root() { dpkg --root="$root" --log=/dev/null --force-depends --force-not-root "$@"; }
dpkg_root -i "$deb" >"$work/dpkg-install.txt" 2>&1 ||
  { echo "FAIL: dpkg -i: $(cat "$work/dpkg-install.txt")"; exit 1; }
installed=$root/usr/games/sprout-academy
[ -x "$installed" ] || { echo "FAIL: no game at /usr/games/sprout-academy"; exit 1; }
for f in usr/share/applications/sprout-academy.desktop usr/share/sprout-academy/art/timeline.art \
  usr/share/doc/sprout-academy/copyright usr/share/doc/sprout-academy/changelog.Debian.gz \
  usr/share/doc/sprout-academy/README.md.gz usr/share/man/man6/sprout-academy.6.gz; do
  [ -f "$root/$f" ] || { echo "FAIL: the package did not install /$f"; exit 1; }
done
# The licences are in the copyright file, not again beside it.
licences=$(find "$root/usr/share/doc/sprout-academy" -name 'LICENSE*')
[ -z "$licences" ] || { echo "FAIL: the package has licence texts beside its copyright: $licences"; exit 1; }

# --- The installed game's options: a table of arguments, exit status, and the words its output
# and its error must hold (~ stands for a space). ---
while IFS='|' read -r args want_status want_out want_err; do
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  "$installed" $args >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" = "$want_status" ] || { echo "FAIL: '$args' ended with $status"; exit 1; }
  for w in $want_out; do
    grep -q -F -- "${w//\~/ }" "$work/out.txt" || { echo "FAIL: '$args' did not print '$w'"; exit 1; }
  done
  for w in $want_err; do
    grep -q -F -- "${w//\~/ }" "$work/err.txt" || { echo "FAIL: '$args' did not tell '$w'"; exit 1; }
  done
  [ -n "$want_out" ] || [ ! -s "$work/out.txt" ] || { echo "FAIL: '$args' printed to stdout"; exit 1; }
  [ -n "$want_err" ] || [ ! -s "$work/err.txt" ] || { echo "FAIL: '$args' wrote to stderr"; exit 1; }
done <<TABLE
--version|0|sprout-academy~$version||
-v|0|sprout-academy~$version||
--help|0|--help --version SPROUT_ACADEMY_LOG XDG_DATA_HOME||
-h|0|--help --version||
--no-such-option|2||unknown~option --help SPROUT_ACADEMY_LOG XDG_DATA_HOME
extra words|2||unknown~option --help
TABLE
[ "$("$installed" --version)" = "sprout-academy $version" ] ||
  { echo "FAIL: --version says: $("$installed" --version)"; exit 1; }

# --- The installed game plays: the title, Start, the main screen, closed with a save. ---
game=$installed art=$root/usr/share/sprout-academy/art
# shellcheck source=tests/e2e/game_session.sh
source "$(dirname "$0")/game_session.sh"
start_display 230
# The title screen as the art viewer draws it from the installed art.
"$artview" title "$work/title.png" --art "$art" >/dev/null || fail "artview title"
# Plays the title until it stands still, then Start: the way to the main screen.
title_then_start() {
  wait_until "$timeout_s" window_shows "$win" "$work/title.png" || fail "the title screen was not shown"
  from=$(log_lines)
  click title bt_enter
  wait_log "$from" "確立をセットするぜ" 1 >/dev/null
}
start_game installed point=321
title_then_start
settle_main "$from"
close_game
grep -q -E '(^|&)point=321(&|$)' "$save" || fail "the installed game did not save its state"

# --- Without its data folder: status 1, the places looked in, no window. ---
mkdir -p "$work/bare/bin"
cp "$installed" "$work/bare/bin/"
status=0
SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/bare/data" "$work/bare/bin/sprout-academy" \
  >/dev/null 2>"$work/bare/err.txt" || status=$?
[ "$status" = 1 ] || fail "without its data the game ended with status $status"
for place in "$work/bare/share/sprout-academy" "$work/bare/bin/assets"; do
  grep -q -F "$place" "$work/bare/err.txt" || fail "the error does not name $place: $(cat "$work/bare/err.txt")"
done

# --- A moved prefix plays from its new place. ---
mv "$work/prefix" "$work/moved"
game=$work/moved/bin/sprout-academy art=$work/moved/share/sprout-academy/art
start_game moved point=55
title_then_start
close_game

# --- Removed and purged: nothing of the package is left in the root. ---
dpkg_root -r sprout-academy >"$work/dpkg-remove.txt" 2>&1 ||
  fail "dpkg -r: $(cat "$work/dpkg-remove.txt")"
dpkg_root -P sprout-academy >>"$work/dpkg-remove.txt" 2>&1 ||
  fail "dpkg -P: $(cat "$work/dpkg-remove.txt")"
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
  -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*' -print)
[ -z "$left" ] || fail "left in the root after the removal: $left"
if dpkg-query --admindir="$root/var/lib/dpkg" -W sprout-academy >/dev/null 2>&1; then
  fail "dpkg still knows the package"
fi
# The player's own data stay where they were.
[ -f "$work/installed/data/sprout-academy/userdata.txt" ] || fail "the player's save went"
echo "e2e: package: install tree, lintian, scratch-root install, options, play, no data, moved prefix, removal: ok"
