#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# Builds every configuration from an empty build tree and runs its tests, one line per
# combination, and exits 1 when any of them failed. Too slow for CI: run it by hand after a change
# to the build files or the compiler flags.
#
#   each build type (Release, Debug, RelWithDebInfo, MinSizeRel) x g++, clang++ x Make, Ninja:
#     SPROUT_WERROR on, tests and benchmarks on; unit, scenario and e2e tests
#   sanitize (RelWithDebInfo, SPROUT_SANITIZE) x g++, clang++ x Make, Ninja: unit and scenario
#   fuzz (RelWithDebInfo, clang++, SPROUT_FUZZ) x Make, Ninja: the whole tree, the replay test
#   layers: the include check of src/, once (it reads the sources, not a build)
#
# usage: tools/check-builds.sh [-j JOBS] [-p PARALLEL] [PATTERN]
#   -j JOBS      compile and test jobs of each combination (default: the number of cores)
#   -p PARALLEL  combinations built at once (default 1); their end-to-end tests, which use the
#                X display, still run one combination at a time
#   PATTERN      only the combinations whose name matches this extended regex, e.g. 'clang.*Ninja'
# The trees and a log per combination go to build-matrix/ (MATRIX_DIR=... for another place);
# each tree is removed and built afresh.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
parallel=1
while getopts "j:p:h" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    p) parallel=$OPTARG ;;
    *)
      sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'
      exit 2
      ;;
  esac
done
shift $((OPTIND - 1))
pattern=${1:-.}
matrix=${MATRIX_DIR:-$root/build-matrix}
mkdir -p "$matrix"
matrix=$(cd "$matrix" && pwd)

"$root/tools/install-deps.sh" build test || exit 1
gxx=$(command -v g++) clangxx=$(command -v clang++)

# NAME KIND BUILD_TYPE COMPILER GENERATOR, one combination a line.
combos=()
for type in Release Debug RelWithDebInfo MinSizeRel; do
  for cxx in g++ clang++; do
    for gen in Make Ninja; do combos+=("$type-$cxx-$gen standard $type $cxx $gen"); done
  done
done
for cxx in g++ clang++; do
  for gen in Make Ninja; do combos+=("sanitize-$cxx-$gen sanitize RelWithDebInfo $cxx $gen"); done
done
for gen in Make Ninja; do combos+=("fuzz-clang++-$gen fuzz RelWithDebInfo clang++ $gen"); done
combos+=("layers layers - - -")

selected=()
for c in "${combos[@]}"; do
  name=${c%% *}
  if grep -qE -- "$pattern" <<<"$name"; then selected+=("$c"); fi
done
if [ ${#selected[@]} -eq 0 ]; then
  echo "check-builds.sh: no combination matches '$pattern'" >&2
  exit 2
fi

# Runs one combination; its result line goes to $matrix/NAME.result, its output to NAME.log.
run_combo() {
  local name=$1 kind=$2 type=$3 cxx=$4 gen=$5
  local dir=$matrix/$name log=$matrix/$name.log result=$matrix/$name.result
  local started=$SECONDS step="" ntests=""
  rm -f "$result"
  : >"$log"
  if [ "$kind" = layers ]; then
    step=layers
    python3 "$root/tests/layers/check_layers.py" --self-test >>"$log" 2>&1 &&
      python3 "$root/tests/layers/check_layers.py" "$root/src" >>"$log" 2>&1 && step=""
  else
    rm -rf "$dir"
    local compiler=$gxx generator="Unix Makefiles" options=()
    [ "$cxx" = clang++ ] && compiler=$clangxx
    [ "$gen" = Ninja ] && generator=Ninja
    case $kind in
      standard) options=(-DSPROUT_TESTS=ON -DSPROUT_BENCH=ON) ;;
      sanitize) options=(-DSPROUT_TESTS=ON -DSPROUT_BENCH=OFF -DSPROUT_SANITIZE=ON) ;;
      fuzz) options=(-DSPROUT_TESTS=OFF -DSPROUT_BENCH=OFF -DSPROUT_FUZZ=ON) ;;
    esac
    step=configure
    if cmake -S "$root" -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE="$type" \
      -DCMAKE_CXX_COMPILER="$compiler" -DSPROUT_WERROR=ON "${options[@]}" >>"$log" 2>&1; then
      step=build
      if cmake --build "$dir" -j "$jobs" >>"$log" 2>&1; then
        step="test"
        # The layering is the same in every tree: it has its own line.
        local select=(-E '^layers\.src$')
        case $kind in
          sanitize) select+=(-L 'unit|scenario') ;;
          fuzz) select=(-R '^fuzz\.save_reader\.replay$') ;;
        esac
        (
          cd "$dir" &&
            ctest --output-on-failure -j "$jobs" "${select[@]}" -LE e2e >>"$log" 2>&1 &&
            if [ "$kind" = standard ]; then
              # One X display at a time across the combinations.
              flock "$matrix/.e2e.lock" ctest --output-on-failure -L e2e >>"$log" 2>&1
            fi
        ) && step=""
        ntests=$(cd "$dir" && ctest -N "${select[@]}" | sed -n 's/^Total Tests: //p')
      fi
    fi
  fi
  local secs=$((SECONDS - started)) line
  if [ -z "$step" ]; then
    line=$(printf '%-29s PASS  %4ds  %s' "$name" "$secs" "${ntests:+tests: $ntests}")
  elif [ "$step" = layers ]; then
    line=$(printf '%-29s FAIL  %4ds  %s, see %s' "$name" "$secs" "$(tail -n 1 "$log")" "$log")
  else
    line=$(printf '%-29s FAIL  %4ds  at %s, see %s' "$name" "$secs" "$step" "$log")
  fi
  echo "$line" >"$result"
  echo "$line"
}

echo "check-builds: ${#selected[@]} combinations, -j $jobs, $parallel at once, in $matrix"
running=0
for c in "${selected[@]}"; do
  # shellcheck disable=SC2086
  run_combo $c &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

echo
echo "== results"
failed=0
for c in "${selected[@]}"; do
  name=${c%% *}
  if [ -f "$matrix/$name.result" ]; then
    cat "$matrix/$name.result"
    grep -q ' PASS ' "$matrix/$name.result" || failed=1
  else
    printf '%-29s FAIL  no result\n' "$name"
    failed=1
  fi
done
exit $failed
