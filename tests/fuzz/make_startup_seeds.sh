#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Writes the seeds of the start-up fuzz target (startup_fuzz.cpp) into startup_corpus/: save texts
# as the game writes them (the scenario runner's --print-save: the defaults with the fields given
# here), timed against the target's clock, 2026-01-01 00:00 UTC (1767225600000 ms).
# usage: tests/fuzz/make_startup_seeds.sh [RUNNER]   (default: build/sprout-academy-scenario)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-$here/../../build/sprout-academy-scenario}
out=$here/startup_corpus
now=1767225600000
hour=3600000
mkdir -p "$out"
rm -f "$out"/*.txt

seed() {  # NAME FIELD=TEXT...
  local name=$1
  shift
  "$runner" --print-save "$@" >"$out/$name.txt"
}

# The first save of a new game: no growth run chosen yet.
seed new-game timhouti=$now hun=NaN timeset=0

# Two hours into an 8-hour run, last saved half an hour ago: some plots hold students, staff
# bought, a few kinds found, an item in use.
seed mid-run timhouti=$((now - hour / 2)) hun=$((now + 6 * hour)) timeset=5 point=12840 \
  k1=3 k4=17 k5=5 k7=1 k9=22 k12=8 k14=30 k17=2 k20=11 k22=4 k25=9 k27=26 \
  senzokuhisyo=2 hisyokounyuu2=1 kyoukan=3 kyoukankounyuu2=1 kyoukankounyuu3=1 \
  sisetu=2 sisetukounyuu2=1 seito1=1 seito3=1 seito5=1 seito17=1 seito22=1 \
  itema=2 itemno=7 itemflg=1

# A 1-hour run whose deadline passed five hours ago, saved an hour before it: a full garden that
# withers during the replay.
# shellcheck disable=SC2046  # each k and seito field printed by the loops is its own argument
seed deadline-passed timhouti=$((now - 6 * hour)) hun=$((now - 5 * hour)) timeset=3 point=900 \
  imanorank=1001 situtyou=3 situtyoukounyuu2=1 situtyoukounyuu3=1 \
  $(for n in $(seq 27); do echo "k$n=$(((n * 7) % 30 + 1))"; done) \
  $(for n in $(seq 12); do echo "seito$n=1"; done)

# Every kind found: the title offers the clear sequence again.
# shellcheck disable=SC2046  # each seito field printed by the loop is its own argument
seed cleared timhouti=$((now - 2 * hour)) hun=NaN timeset=0 kuriaflg=1 point=99999 \
  $(for n in $(seq 30); do echo "seito$n=1"; done)

# Values no play gives: plots that hold no kind, a negative score, NaN, a start at -Infinity and
# a deadline past any date (its text has an exponent), levels and an item out of range, a
# fractional count.
seed odd-values timhouti=-Infinity hun=1e22 timeset=7 point=-3 imanorank=0 \
  k1=-1 k2=2.5 k3=NaN k4=31 k5=3 senzokuhisyo=NaN kyoukan=11 sisetu=-2 situtyou=1e300 \
  itemflg=1 itema=1e300 itemno=29.5 seito5=2
# A save near the largest input the fuzzing tries (64 KB): the score written with 60000 leading
# zeros, which the reader takes as the number they lead.
seed large-save timhouti=$((now - hour)) hun=$((now + hour)) timeset=3 \
  point="$(printf '%060000d' 0)4250" k3=12 seito12=1
ls "$out"
