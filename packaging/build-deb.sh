#!/usr/bin/env bash
# Makes the Debian package sprout-academy_VERSION_ARCH.deb in OUT_DIR from a built tree: what
# `cmake --install` puts under /usr (stripped), the package's own files from packaging/debian/
# (copyright, changelog, manual page) and a control file whose Depends are the shared libraries
# the game links (dpkg-shlibdeps) and the fonts it draws with. It builds nothing: the tree's game
# must be built already. Prints the package's path.
# usage: build-deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: build-deb.sh BUILD_DIR OUT_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(readlink -f "$1")
mkdir -p "$2"
out=$(readlink -f "$2")
[ -x "$build/sprout-academy" ] || { echo "build-deb.sh: no game in $build" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "build-deb.sh: no project version in $build/CMakeCache.txt" >&2; exit 1; }
metainfo=$(echo "$build"/packaging/*.metainfo.xml)
release_date=$(sed -n 's/.*<release version="[^"]*" date="\([0-9-]*\)".*/\1/p' "$metainfo")
arch=$(dpkg --print-architecture)
deb="$out/sprout-academy_${version}_${arch}.deb"

umask 022
stage=$(mktemp -d /tmp/sprout-deb-XXXXXX)
trap 'rm -rf "$stage"' EXIT
root="$stage/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null
# Debian keeps games in /usr/games; ../share/sprout-academy from there is the same folder.
install -d "$root/usr/games"
mv "$root/usr/bin/sprout-academy" "$root/usr/games/sprout-academy"
rmdir "$root/usr/bin"
# --strip leaves the compiler's notes; they are of no use in the package.
strip --remove-section=.comment --remove-section=.note "$root/usr/games/sprout-academy"

doc="$root/usr/share/doc/sprout-academy"
install -d "$doc" "$root/usr/share/man/man6"
install -m 644 "$here/debian/copyright" "$doc/copyright"
sed -e "s/@PROJECT_VERSION@/$version/" \
  -e "s/@SPROUT_RELEASE_DATE_RFC@/$(LC_ALL=C date -u -R -d "$release_date")/" \
  "$here/debian/changelog.in" | gzip -9n >"$doc/changelog.gz"
sed -e "s/@PROJECT_VERSION@/$version/" "$here/debian/sprout-academy.6" |
  gzip -9n >"$root/usr/share/man/man6/sprout-academy.6.gz"
chmod 644 "$doc/changelog.gz" "$root/usr/share/man/man6/sprout-academy.6.gz"

# The libraries' packages, as dpkg-shlibdeps finds them (it wants a debian/control to read).
mkdir -p "$stage/src/debian"
printf 'Source: sprout-academy\n\nPackage: sprout-academy\nArchitecture: any\n' \
  >"$stage/src/debian/control"
shlibs=$(cd "$stage/src" &&
  dpkg-shlibdeps -O -e"$root/usr/games/sprout-academy" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "build-deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }
# fontconfig: its configuration for the font lookup; the fonts the game draws with. The X core
# fonts SDL draws its message box with ("already running") are recommended, as Debian has a
# package depend on no X font package.
depends="$shlibs, fontconfig, fonts-dejavu-core"
recommends="xfonts-base"

install -d "$root/DEBIAN"
cat >"$root/DEBIAN/control" <<CONTROL
Package: sprout-academy
Version: $version
Architecture: $arch
Maintainer: The Sprout Academy developers <sprout-academy@users.noreply.github.com>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Recommends: $recommends
Section: games
Priority: optional
Homepage: https://github.com/sproutacademy/sprout-academy
Description: idle game of garden plots and the students that sprout in them
 A single-player idle game for the desktop. Twenty-seven garden plots, a timed
 growth run, and students of thirty kinds that sprout in them: sweep across the
 plots to pull them for points and a place in the collection book, and spend
 the points in the student council on staff and boosts. Time keeps passing
 while the game is away and is replayed when it comes back.
CONTROL
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) \
  >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
