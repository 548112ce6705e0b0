#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# `make package`: the Debian source package and its binary packages, all in OUT_DIR
# (build-package/ by default):
#   sprout-academy_VERSION.orig.tar.gz     the upstream tarball: `git archive` of HEAD (debian/
#                                          stays out, see .gitattributes), as GitHub makes of a tag
#   sprout-academy-VERSION/                that tarball unpacked, with debian/ of the working tree
#   sprout-academy_VERSION-REV.dsc, .debian.tar.xz, _ARCH.deb, -dbgsym_..._ARCH.deb,
#   .buildinfo, .changes                   what dpkg-buildpackage -us -uc makes of it
#   lintian.txt                            lintian --pedantic on the .changes (source and binaries):
#                                          an error or a warning fails; the info tags are shown
# Commits that are not made yet are not in the package (a note says so). The version is
# debian/changelog's, whose upstream part must be the CMake project's.
# With --source, the source package alone (the .orig.tar.gz, .dsc, .debian.tar.xz), unchecked.
# usage: make-package.sh [--source] [OUT_DIR]   (JOBS=N: parallel jobs; SOURCE_DATE_EPOCH: honoured)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
source_only=false
if [ "${1:-}" = --source ]; then
  source_only=true
  shift
fi
mkdir -p "${1:-build-package}"
out=$(readlink -f "${1:-build-package}")
jobs=${JOBS:-$(nproc)}

version=$(cd "$top" && dpkg-parsechangelog -SVersion)
upstream=${version%-*}
project=$(sed -n 's/^project(sprout_academy VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
if [ "$upstream" != "$project" ]; then
  echo "make-package.sh: debian/changelog is at $version, CMakeLists.txt at $project" >&2
  exit 1
fi
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no -- . ':!debian')" ]; then
  echo "make-package.sh: note: changes not committed are not in the package" >&2
fi

# Only what this run makes is left beside it.
rm -f "$out"/sprout-academy_"$version"* "$out"/sprout-academy*_"$version"_*

# The upstream tarball: git archive's own gzip writes no name and no time into it.
orig=$out/sprout-academy_$upstream.orig.tar.gz
git -C "$top" archive --format=tar.gz --prefix="sprout-academy-$upstream/" -o "$orig" HEAD
src=$out/sprout-academy-$upstream
rm -rf "$src"
tar -xzf "$orig" -C "$out"
cp -R "$top/debian" "$src/debian"

if $source_only; then
  (cd "$src" && dpkg-buildpackage -S -us -uc) >"$out/build.log" 2>&1 ||
    { tail -n 40 "$out/build.log" >&2; exit 1; }
  (cd "$out" && ls -1d ./*"$upstream"*)
  exit 0
fi
(cd "$src" && dpkg-buildpackage -us -uc -j"$jobs") >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "make-package.sh: dpkg-buildpackage failed (the whole log: $out/build.log)" >&2
  exit 1
}
changes=$(echo "$out"/sprout-academy_"${version}"_*.changes)
status=0
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$out/lintian.txt" 2>&1 ||
  status=$?
cat "$out/lintian.txt"
if [ "$status" -ne 0 ]; then
  echo "make-package.sh: lintian found errors or warnings ($out/lintian.txt)" >&2
  exit 1
fi
(cd "$out" && ls -1d ./*"$upstream"*)
