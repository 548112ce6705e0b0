#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
#
# Builds the source package in a clean Debian 12 root and installs what it makes in another one,
# which proves the Build-Depends and the Depends are complete:
#   1. the source package of HEAD (packaging/make-package.sh --source) into WORK/source/
#   2. a minimal bookworm root (debootstrap --variant=minbase, http://deb.debian.org/debian),
#      made once and kept unchanged in WORK/base/, copied afresh into WORK/build-root/ and
#      WORK/install-root/
#   3. build-root: build-essential and the Build-Depends (apt-get build-dep on the unpacked
#      source), then dpkg-buildpackage -us -uc as an ordinary user, chrooted
#   4. install-root: apt-get install of the .deb built there (its Depends come from the mirror),
#      `sprout-academy --version`, then apt-get remove --purge: the package's files, folders and
#      dpkg's record of it must all be gone
# Not part of `make test` (it downloads a few hundred MB and takes minutes). Needs root and
# debootstrap.
# usage: tools/build-in-clean-root.sh [WORK_DIR]   (build-clean-root/ by default)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-build-clean-root}"
work=$(readlink -f "${1:-build-clean-root}")
mirror=http://deb.debian.org/debian
[ "$(id -u)" -eq 0 ] || { echo "build-in-clean-root.sh: run it as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "build-in-clean-root.sh: needs debootstrap" >&2; exit 2; }

step() { echo "== $*"; }
# Runs a command with its output appended to LOG, which is shown in part when it fails.
logged() {  # LOG COMMAND...
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; echo "build-in-clean-root.sh: failed: $*" >&2; exit 1; }
}
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
}
trap cleanup EXIT
# A root made ready for chroot: /proc mounted (unmounted on exit), the host's name servers.
prepare_root() {  # ROOT
  mount -t proc proc "$1/proc"
  mounted+=("$1/proc")
  cp /etc/resolv.conf "$1/etc/resolv.conf"
}
# Runs a command in ROOT as root, in a plain environment.
in_root() {  # ROOT COMMAND...
  local root=$1
  shift
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

step "source package of HEAD"
rm -rf "$work/source"
"$top/packaging/make-package.sh" --source "$work/source" >/dev/null
dsc=$(echo "$work"/source/sprout-academy_*.dsc)
[ -f "$dsc" ] || { echo "build-in-clean-root.sh: no .dsc in $work/source" >&2; exit 1; }
version=$(sed -n 's/^Version: //p' "$dsc")

base=$work/base
if [ ! -f "$work/base.complete" ]; then
  step "debootstrap --variant=minbase bookworm ($mirror)"
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
  # The point releases' updates and the security updates, as a Debian 12 machine has them.
  cat >"$base/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
  touch "$work/base.complete"
fi
for r in build-root install-root; do
  mountpoint -q "$work/$r/proc" && umount "$work/$r/proc"
  rm -rf "${work:?}/$r"
  cp -a "$base" "$work/$r"
  prepare_root "$work/$r"
done

step "build-root: build-essential and the Build-Depends"
build=$work/build-root
apt_log=$work/build-root-apt.log
rm -f "$apt_log"
logged "$apt_log" in_root "$build" apt-get update
logged "$apt_log" in_root "$build" apt-get install -y --no-install-recommends build-essential
in_root "$build" useradd --create-home builder
mkdir -p "$build/home/builder/src"
cp "$work"/source/sprout-academy_* "$build/home/builder/src/"
in_root "$build" chown -R builder:builder /home/builder/src
logged "$apt_log" in_root "$build" su builder -c "cd ~/src && dpkg-source -x $(basename "$dsc") unpacked"
logged "$apt_log" in_root "$build" sh -c "cd /home/builder/src/unpacked && apt-get build-dep -y ./"

step "build-root: dpkg-buildpackage -us -uc as builder"
rm -f "$work/build.log"
logged "$work/build.log" in_root "$build" su builder -c "cd ~/src/unpacked && dpkg-buildpackage -us -uc"
arch=$(in_root "$build" dpkg --print-architecture)
deb=sprout-academy_${version}_$arch.deb
[ -f "$build/home/builder/src/$deb" ] || { echo "build-in-clean-root.sh: no $deb" >&2; exit 1; }
ls -1 "$build/home/builder/src/"*"$version"*"$arch"*.deb
cp "$build/home/builder/src/"*"${version}_$arch".deb "$work/"

step "install-root: apt-get install ./$deb"
inst=$work/install-root
cp "$work/$deb" "$inst/tmp/"
rm -f "$work/install.log"
logged "$work/install.log" in_root "$inst" apt-get update
logged "$work/install.log" in_root "$inst" apt-get install -y --no-install-recommends "/tmp/$deb"
in_root "$inst" dpkg-query -L sprout-academy >"$work/package-files.txt"
echo "sprout-academy --version: $(in_root "$inst" /usr/games/sprout-academy --version)"
[ "$(in_root "$inst" /usr/games/sprout-academy --version)" = "sprout-academy ${version%-*}" ] ||
  { echo "build-in-clean-root.sh: the installed game tells another version" >&2; exit 1; }

step "install-root: apt-get remove --purge sprout-academy"
logged "$work/install.log" in_root "$inst" apt-get remove --purge -y sprout-academy
# What the package listed must be gone, but for the folders other packages still have (/usr...).
left=""
while read -r f; do
  [ "$f" != /. ] || continue
  [ -e "$inst$f" ] || [ -L "$inst$f" ] || continue
  [ -d "$inst$f" ] && in_root "$inst" dpkg-query -S "$f" >/dev/null 2>&1 && continue
  left="$left $f"
done <"$work/package-files.txt"
[ -z "$left" ] || { echo "build-in-clean-root.sh: left after the purge:$left" >&2; exit 1; }
if in_root "$inst" dpkg-query -W sprout-academy >/dev/null 2>&1; then
  echo "build-in-clean-root.sh: dpkg still knows sprout-academy" >&2
  exit 1
fi
echo "clean root: built $deb from $(basename "$dsc") as builder, installed, ran, purged: ok"
