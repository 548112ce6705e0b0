#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Checks which folder of src/ includes which.

usage: check_layers.py SRC_DIR     reads every #include "..." under SRC_DIR and prints each one that
                                   the table below does not allow, or that it cannot place
       check_layers.py --self-test runs the checker on the small trees in fixtures/ beside it

Exits 0 when every include is allowed, 1 when one is not (or cannot be placed), 2 on bad usage.
"""

import os
import re
import sys

# What each folder may include besides itself. A folder is one of the names below; every folder
# in platform/ (sdl, headless, posix) and the loose files there count as the one folder
# "platform", while each folder in screens/ is a folder of its own: "screens/*" stands for any one
# of them on the left and for all of them on the right. An entry ending in ".h" allows that one
# header and not the rest of its folder; "*" allows everything.
ALLOWED = {
    "runtime": [],
    "platform": ["runtime"],
    "state": [],
    "simulation": ["state", "runtime/services.h"],
    "persistence": ["state", "runtime"],
    "audio": ["state", "runtime"],
    "screens/*": ["state", "runtime", "simulation", "persistence", "audio"],
    "app": ["runtime", "state", "simulation", "persistence", "audio", "screens/*"],
    "main.cpp": ["*"],
    "web_main.cpp": ["*"],
}

SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    """The folder of a path relative to src/ (a/b/c.h), or None when the table has no place for
    it."""
    parts = rel.split("/")
    if parts in (["main.cpp"], ["web_main.cpp"]):
        return parts[0]
    if len(parts) < 2:
        return None
    top = parts[0]
    if top == "platform":
        return "platform"
    if top == "screens":
        return "screens/" + parts[1] if len(parts) >= 3 else None
    return top if top in ALLOWED else None


def rule_key(folder):
    return "screens/*" if folder.startswith("screens/") else folder


def allowed(user, header_rel, header_folder):
    if user == header_folder:
        return True
    for entry in ALLOWED[rule_key(user)]:
        if entry == "*" or entry == header_folder:
            return True
        if entry == "screens/*" and header_folder.startswith("screens/"):
            return True
        if entry.endswith(".h") and entry == header_rel:
            return True
    return False


def resolve(src, including_rel, name):
    """The included file as a path relative to src/, looked up the way the compiler does for a
    quoted include: beside the including file first, then from src/ (the include directory)."""
    for base in (os.path.dirname(including_rel), ""):
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate.startswith(".."):
            continue
        if os.path.isfile(os.path.join(src, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def check(src):
    """Every problem under src, as printable lines in a stable order."""
    problems = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for filename in sorted(filenames):
            if not filename.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(dirpath, filename)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            shown = "src/" + rel
            user = folder_of(rel)
            if user is None:
                problems.append(f"{shown}: the file is in no folder of the table")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    name = m.group(1)
                    header = resolve(src, rel, name)
                    if header is None:
                        problems.append(
                            f"{shown}:{number}: includes {name}, which is no file in src/")
                        continue
                    used = folder_of(header)
                    if used is None:
                        problems.append(
                            f"{shown}:{number}: includes {name}, "
                            "which is in no folder of the table")
                        continue
                    if not allowed(user, header, used):
                        problems.append(f"{shown} includes {header} ({user} may not use {used})")
    return problems


def self_test():
    """The checker on fixtures/clean (must pass) and fixtures/broken (must give exactly the lines
    of fixtures/broken.expected)."""
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
    failures = []
    clean = check(os.path.join(here, "clean", "src"))
    if clean:
        failures.append("the clean tree gives problems:\n  " + "\n  ".join(clean))
    broken = check(os.path.join(here, "broken", "src"))
    with open(os.path.join(here, "broken.expected"), encoding="utf-8") as f:
        expected = [line.rstrip("\n") for line in f if line.strip()]
    if broken != expected:
        missing = [line for line in expected if line not in broken]
        extra = [line for line in broken if line not in expected]
        if not missing and not extra:
            failures.append("the broken tree gives the expected problems in another order")
        else:
            failures.append(
                "the broken tree gives other problems than expected\n  missing:\n    "
                + "\n    ".join(missing or ["(none)"])
                + "\n  not expected:\n    "
                + "\n    ".join(extra or ["(none)"]))
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"self-test passed: clean tree clean, {len(expected)} problems found "
              "in the broken tree")
    return 1 if failures else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    if len(argv) != 1 or not os.path.isdir(argv[0]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(argv[0])
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} include(s) break the layering")
        return 1
    print("layering: every include is allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
