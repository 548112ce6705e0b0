#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Runs every art generator into a fresh temporary folder and compares the whole tree with the
committed assets/art, byte for byte: a file that differs, is missing or is extra fails.

usage: check_generated.py [--repo DIR] [--keep]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def tree(root):
    """Every file below root, as paths relative to it with / between folders."""
    out = set()
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for fn in files:
            out.add(os.path.relpath(os.path.join(folder, fn), root).replace(os.sep, '/'))
    return out


def first_difference(a, b):
    """Where two texts first part: the line and the stretch of it around the first other
    character."""
    la, lb = a.splitlines(True), b.splitlines(True)
    for n, (x, y) in enumerate(zip(la, lb), 1):
        if x != y:
            at = next((i for i, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
            lo = max(0, at - 30)
            return 'line %d, column %d: committed %r, generated %r' % (
                n, at + 1, x[lo:at + 50], y[lo:at + 50])
    return 'line %d: one file ends early (%d and %d lines)' % (
        min(len(la), len(lb)) + 1, len(la), len(lb))


def compare(committed, generated):
    """The differences between two trees, as lines of text (none when they are the same)."""
    want, got = tree(committed), tree(generated)
    problems = ['missing (committed, not generated): ' + p for p in sorted(want - got)]
    problems += ['extra (generated, not committed): ' + p for p in sorted(got - want)]
    for rel in sorted(want & got):
        with open(os.path.join(committed, rel), 'rb') as fa, \
                open(os.path.join(generated, rel), 'rb') as fb:
            a, b = fa.read(), fb.read()
        if a != b:
            where = first_difference(a.decode('utf-8', 'replace'), b.decode('utf-8', 'replace'))
            problems.append('differs: %s (%s)' % (rel, where))
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--repo', default=os.path.normpath(os.path.join(here, '..', '..')))
    ap.add_argument('--keep', action='store_true', help='leave the generated folder in place')
    args = ap.parse_args()
    art_tools = os.path.join(args.repo, 'tools', 'art')
    sys.path.insert(0, art_tools)
    import artkit

    out = tempfile.mkdtemp(prefix='sprout-art-')
    try:
        for gen in artkit.GENERATORS:
            run = subprocess.run([sys.executable, '-B', os.path.join(art_tools, gen), '--out', out],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0:
                print('%s failed (exit %d):\n%s' % (gen, run.returncode, run.stdout))
                return 1
        problems = compare(os.path.join(args.repo, 'assets', 'art'), out)
        for p in problems[:40]:
            print(p)
        if len(problems) > 40:
            print('... and %d more' % (len(problems) - 40))
        if problems:
            print('%d files of assets/art do not match what tools/art/ writes' % len(problems))
            return 1
        print('all %d files of assets/art match what tools/art/ writes' % len(tree(out)))
        return 0
    finally:
        if args.keep:
            print('generated into ' + out)
        else:
            shutil.rmtree(out)


if __name__ == '__main__':
    sys.exit(main())
