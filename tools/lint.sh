#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

# The linters, on the tracked files of this tree:
#   shell   shellcheck on every shell script (*.sh and the files with a sh or bash shebang)
#   python  flake8 on every *.py (settings in .flake8)
#   format  clang-format --dry-run --Werror on every *.cpp and *.h (style in .clang-format)
#   tidy    clang-tidy (checks in .clang-tidy) on every source of src/, tools/ and tests/ in the
#           build tree's compile_commands.json, with the findings counted by check
#   reuse   reuse lint on every file git does not ignore (tracked or not): each names its
#           copyright and licence (in its first lines, or in .reuse/dep5 for the files that
#           cannot carry a comment), and LICENSES/ holds the text of each licence named, and no
#           other
#
# usage: tools/lint.sh [PART...]   with no part: shell python format reuse (make test adds tidy)
#   BUILD=DIR   the configured build tree tidy reads (build by default)
#   JOBS=N      how many files are checked at once (the number of cores by default)
# Every part named runs, even after one has failed; each prints its findings, and the last line
# names the parts that failed. The exit status is 1 when any did, 2 for a bad argument.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
build=${BUILD:-build}
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(shell python format reuse)
for p in "${parts[@]}"; do
  case $p in
    shell | python | format | tidy | reuse) ;;
    *)
      echo "lint.sh: no part '$p' (parts: shell python format tidy reuse)" >&2
      exit 2
      ;;
  esac
done

need() {  # PROGRAM: present, or a line that says which package brings it
  command -v "$1" >/dev/null && return 0
  echo "$1 is not installed (tools/install-deps.sh test installs it)"
  return 1
}

shell_scripts() {  # NUL-separated
  {
    git ls-files -z '*.sh'
    # The text files with a #! line anywhere, kept when it is their first line and names sh or
    # bash.
    git grep -z -l -I -e '^#!' | while IFS= read -r -d '' f; do
      case $f in *.sh) continue ;; esac
      if head -n 1 "$f" | grep -qE '^#!.*[/ ](ba)?sh( .*)?$'; then printf '%s\0' "$f"; fi
    done
  }
}

lint_shell() {
  need shellcheck || return 1
  # -x follows the sourced helpers (see .shellcheckrc); a few scripts to each call.
  shell_scripts | xargs -0 -r -P "$jobs" -n 4 shellcheck -x
}

lint_python() {
  need flake8 || return 1
  git ls-files -z '*.py' | xargs -0 -r flake8 -j "$jobs"
}

lint_format() {
  need clang-format || return 1
  git ls-files -z '*.cpp' '*.h' | xargs -0 -r -P "$jobs" -n 16 clang-format --dry-run --Werror
}

# The findings of every file, each once (a header's come from every file that includes it),
# then their count by check.
lint_tidy() {
  need clang-tidy || return 1
  local db="$build/compile_commands.json"
  if [ ! -f "$db" ]; then
    echo "no $db: configure the tree first (cmake -S . -B $build, or make lint-tidy)"
    return 1
  fi
  local top out
  top=$(pwd)
  out=$(mktemp -d)
  mkdir "$out/each"
  # The sources of src/, tools/ and tests/ that the tree compiles, from its compile database.
  python3 - "$db" "$top" >"$out/files" <<'EOF'
import json, os, sys
db, top = sys.argv[1], sys.argv[2]
seen = set()
for entry in json.load(open(db)):
    path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    rel = os.path.relpath(path, top)
    if rel.split(os.sep)[0] in ('src', 'tools', 'tests') and path not in seen:
        seen.add(path)
        print(path)
EOF
  if [ ! -s "$out/files" ]; then
    echo "$db lists no source of src/, tools/ or tests/"
    rm -rf "$out"
    return 1
  fi
  local status=0
  # shellcheck disable=SC2016  # the inner sh expands $1, $2 and $3: the tree, a file, the folder
  xargs -a "$out/files" -d '\n' -P "$jobs" -I{} sh -c \
    'clang-tidy -p "$1" --quiet "$2" >"$3/$(printf %s "$2" | tr / _)" 2>&1' _ "$build" {} "$out/each" ||
    status=1
  cat "$out"/each/* | grep -E '^/.*: (warning|error): ' | sed "s|^$top/||" | sort -u >"$out/findings"
  local count
  count=$(wc -l <"$out/findings")
  if [ "$count" -gt 0 ]; then
    cat "$out/findings"
    echo "clang-tidy: $count findings in $(wc -l <"$out/files") files, by check:"
    grep -oE '\[[a-z0-9.,-]+\]$' "$out/findings" | tr -d '[]' | sort | uniq -c | sort -rn
    status=1
  elif [ "$status" -ne 0 ]; then
    cat "$out"/each/*  # clang-tidy failed without a finding: show why
  fi
  rm -rf "$out"
  return "$status"
}

lint_reuse() {
  need reuse || return 1
  # Its whole report only when something is missing: the files without a licence or a copyright
  # line, the licences without a text in LICENSES/ and the texts no file uses.
  local report
  if ! report=$(reuse lint 2>&1); then
    printf '%s\n' "$report"
    return 1
  fi
}

failed=()
for p in "${parts[@]}"; do
  start=$EPOCHREALTIME
  if output=$("lint_$p" 2>&1); then
    result=ok
  else
    result=FAILED
    failed+=("$p")
  fi
  [ -z "$output" ] || printf '%s\n' "$output"
  printf 'lint %s: %s (%s s)\n' "$p" "$result" "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "lint: FAILED: ${failed[*]}"
  exit 1
fi
echo "lint: ${parts[*]}: all clean"
