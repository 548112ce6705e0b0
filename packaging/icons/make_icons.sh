#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Rasterises the game's icon (assets/art/icon.svg) into the PNG sizes of the hicolor icon theme:
# packaging/icons/hicolor/NxN/apps/sprout-academy.png, and the two of the browser build's page
# (src/platform/web/page/icons/). Its output is committed; run it again
# after a change to the icon. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg="$here/../../assets/art/icon.svg"
for n in 16 24 32 48 64 128 256 512; do
  dir="$here/hicolor/${n}x${n}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$n" --height "$n" --keep-aspect-ratio --format png "$svg" \
    --output "$dir/sprout-academy.png.tmp"
  mv "$dir/sprout-academy.png.tmp" "$dir/sprout-academy.png"
done
# The browser build's page names two of its own in its web app manifest.
web="$here/../../src/platform/web/page/icons"
mkdir -p "$web"
for n in 192 512; do
  rsvg-convert --width "$n" --height "$n" --keep-aspect-ratio --format png "$svg" \
    --output "$web/icon-$n.png.tmp"
  mv "$web/icon-$n.png.tmp" "$web/icon-$n.png"
done
