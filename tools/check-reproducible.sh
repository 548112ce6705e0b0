#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian packages twice (packaging/make-package.sh), in two folders of different
# paths, with another time zone, locale, umask and number of jobs, and compares what the two
# builds made byte for byte: the binary packages (the game's and its -dbgsym) and the source
# package. On a difference, it shows what differs: the two listings (dpkg-deb -c) side by side,
# then the files whose contents differ, from both packages extracted. Not part of `make test`
# (two whole package builds: over a minute).
# usage: tools/check-reproducible.sh [WORK_DIR]   (build-reproducible/ by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-build-reproducible}"
work=$(readlink -f "${1:-build-reproducible}")
# Both builds take the same time stamp, as `make package` does: the last commit's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
jobs=${JOBS:-$(nproc)}

first=$work/first
second=$work/second/folder/of/another/depth
rm -rf "$work/first" "$work/second"
echo "== first build: $first"
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 JOBS=$jobs "$top/packaging/make-package.sh" "$first") >"$work/first.log" 2>&1 ||
  { tail -n 30 "$work/first.log" >&2; exit 1; }
echo "== second build: $second"
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=C JOBS=$(( jobs > 1 ? jobs / 2 : 1 )) \
  "$top/packaging/make-package.sh" "$second") >"$work/second.log" 2>&1 ||
  { tail -n 30 "$work/second.log" >&2; exit 1; }

# What differs between two binary packages, file by file.
show_difference() {  # DEB1 DEB2
  local a=$work/diff/a b=$work/diff/b
  rm -rf "$work/diff"
  mkdir -p "$a" "$b"
  echo "-- the listings (dpkg-deb -c), first and second:"
  diff <(dpkg-deb -c "$1") <(dpkg-deb -c "$2") || true
  dpkg-deb -R "$1" "$a"
  dpkg-deb -R "$2" "$b"
  echo "-- the files whose contents differ:"
  diff -r -q "$a" "$b" || true
}

status=0
mapfile -t made < <(cd "$first" && ls -1 ./*.deb ./*.dsc ./*.debian.tar.* ./*.orig.tar.*)
[ ${#made[@]} -ge 5 ] || { echo "check-reproducible.sh: the first build made only: ${made[*]}" >&2; exit 1; }
for f in "${made[@]}"; do
  f=${f#./}
  if cmp -s "$first/$f" "$second/$f"; then
    echo "same: $f ($(stat -c %s "$first/$f") bytes)"
  else
    echo "DIFFERENT: $f"
    status=1
    [[ $f != *.deb ]] || show_difference "$first/$f" "$second/$f"
  fi
done
[ "$status" -eq 0 ] && echo "reproducible: both builds made the same ${#made[@]} files"
exit "$status"
