#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Runs one end-to-end test of the sanitizer tree with every sanitizer report of our programs
# written to a file under REPORTS (emptied first) instead of standard error. The game's standard
# error goes to a file in the test's scratch folder, and a helper's exit status is not always
# looked at (view_centre feeds a `read` through a pipe), so a report there would go unseen.
# Prints every report and fails when there is one, whatever the test's own status.
# usage: run_reporting.sh REPORTS COMMAND...
set -uo pipefail
reports=$1
shift
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$reports/asan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$reports/ubsan"
status=0
"$@" || status=$?
shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for f in "${found[@]}"; do
    echo "=== sanitizer report $f"
    cat "$f"
  done
  echo "FAIL: ${#found[@]} sanitizer report(s) from the programs of this test (status $status)"
  exit 1
fi
exit "$status"
