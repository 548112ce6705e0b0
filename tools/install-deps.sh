#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Installs the missing Debian packages of the sets named (see tools/debian-packages.txt):
#   tools/install-deps.sh build        what building and running the game needs
#   tools/install-deps.sh build test   and what the tests add
# With no set named, every set. Uses sudo only when not running as root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list="$here/debian-packages.txt"
mapfile -t known < <(sed -n 's/^\s*\[\([a-z0-9_-]*\)\]\s*$/\1/p' "$list")
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=("${known[@]}")
for s in "${sets[@]}"; do
  if [[ " ${known[*]} " != *" $s "* ]]; then
    echo "install-deps.sh: no set '$s' in $list (sets: ${known[*]})" >&2
    exit 2
  fi
done

# The package lines of the sets named: comments and blank lines dropped, [name] opens a set.
mapfile -t wanted < <(awk -v want=" ${sets[*]} " '
  { sub(/#.*/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
  $0 == "" { next }
  /^\[.*\]$/ { name = substr($0, 2, length($0) - 2); on = index(want, " " name " ") > 0; next }
  on { print }' "$list")
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
