#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# The screenshots that the AppStream metainfo shows (packaging/screenshots/*.png) are the game as
# it is: packaging/screenshots/update.sh takes them again from the real game of this build tree
# into a scratch folder, and every one must equal the committed picture in every pixel, with no
# committed picture left over. The pictures are the same byte for byte from run to run on Debian
# 12, whose fonts (fonts-dejavu-core) and libraries stay fixed.
# usage: test_screenshots.sh GAME VIEW_CENTRE CLOSE_WINDOW
set -euo pipefail
build=$(dirname "$(readlink -f "$1")")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
committed=$source_dir/packaging/screenshots
work=$(mktemp -d /tmp/sprout-e2e-screenshots-XXXXXX)
trap 'rm -rf "$work"' EXIT

"$committed/update.sh" "$build" "$work/now" >/dev/null ||
  { echo "FAIL: packaging/screenshots/update.sh could not take the screenshots"; exit 1; }
if ! "$source_dir/tools/screenshots/compare.sh" "$committed" "$work/now" >"$work/compare.txt"; then
  echo "FAIL: the screenshots in packaging/screenshots are not the game of this tree:"
  grep -v ': 0 pixels differ$' "$work/compare.txt" | sed "s|$work/now|this game's screenshots|"
  fonts=$(dpkg-query -W -f='${Version}' fonts-dejavu-core 2>/dev/null || echo "not installed")
  echo "(fonts-dejavu-core here: $fonts)"
  echo "When the change is meant, take them again and commit them:"
  echo "  packaging/screenshots/update.sh $build"
  exit 1
fi
cat "$work/compare.txt"
