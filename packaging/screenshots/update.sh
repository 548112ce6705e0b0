#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Retakes the screenshots of the AppStream metainfo from the real game (tools/screenshots/take.sh
# under Xvfb) and keeps the four it shows: the title, the main screen, the council hub and the
# collection book.
# usage: packaging/screenshots/update.sh [BUILD_DIR]   (build/ by default, built with the tests)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
shots=$(mktemp -d /tmp/sprout-screens-XXXXXX)
trap 'rm -rf "$shots"' EXIT
"$here/../../tools/screenshots/take.sh" "$build/sprout-academy" "$shots"
for name in title main council_hub book; do
  cp "$shots/$name.png" "$here/$name.png"
done
