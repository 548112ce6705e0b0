#!/usr/bin/env bash
# `make package`: a Release build of the game alone in BUILD_DIR (build-package/ by default), with
# Debian's hardening flags (dpkg-buildflags), then its Debian package in the current folder:
# sprout-academy_VERSION_ARCH.deb (packaging/build-deb.sh).
# usage: make-package.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-package}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$here/.." -B "$build" -DCMAKE_BUILD_TYPE=Release -DSPROUT_TESTS=OFF -DSPROUT_BENCH=OFF \
  -DSPROUT_WERROR=OFF -DSPROUT_SANITIZE=OFF -DSPROUT_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)" --target sprout-academy
"$here/build-deb.sh" "$build" .
