#!/usr/bin/env bash
# Rasterises the game's icon (assets/art/icon.svg) into the PNG sizes of the hicolor icon theme:
# packaging/icons/hicolor/NxN/apps/sprout-academy.png. Its output is committed; run it again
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
