#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Retakes the screenshots of the AppStream metainfo from the real game (tools/screenshots/take.sh
# under Xvfb): the screens whose pictures the metainfo shows, packaging/screenshots/NAME.png,
# and no others.
# usage: packaging/screenshots/update.sh [BUILD_DIR [OUT_DIR]]
#   BUILD_DIR is a tree built with the tests (build/ by default); the pictures go to OUT_DIR (this
#   folder by default: commit them). The end-to-end test e2e.test_screenshots takes them into a
#   scratch folder and compares them with the committed ones.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
dest=${2:-$here}
metainfo=$here/../io.github.sproutacademy.SproutAcademy.metainfo.xml.in
names=$(sed -n 's|.*<image>.*/packaging/screenshots/\([a-z0-9_]*\)\.png</image>.*|\1|p' "$metainfo" |
  tr '\n' ' ')
[ -n "${names// /}" ] || { echo "update.sh: no screenshots named in $metainfo" >&2; exit 1; }
shots=$(mktemp -d /tmp/sprout-screens-XXXXXX)
trap 'rm -rf "$shots"' EXIT
SHOTS=$names "$here/../../tools/screenshots/take.sh" "$build/sprout-academy" "$shots" >/dev/null
mkdir -p "$dest"
for name in $names; do
  cp "$shots/$name.png" "$dest/$name.png"
  echo "$dest/$name.png"
done
