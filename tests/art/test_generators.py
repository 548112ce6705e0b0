#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""The art generators as programs: each removes the pictures it no longer makes, only in the
folders it owns; a header without a table they need stops them before they write anything; and
the tree comparison of check_generated.py notices every kind of difference."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
ART_TOOLS = os.path.join(REPO, 'tools', 'art')
sys.path.insert(0, HERE)
sys.path.insert(0, ART_TOOLS)
import artkit  # noqa: E402
import check_generated  # noqa: E402

OWNED = {  # generator: the folders below the art folder it writes its pictures into
    'gen_main.py': ['main', 'students'],
    'gen_screens.py': ['screens'],
    'gen_book.py': ['book'],
    'gen_council.py': ['council'],
}


def run(tools, gen, out):
    return subprocess.run([sys.executable, '-B', os.path.join(tools, gen), '--out', out],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def write(path, text='x'):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(text)


class StalePictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix='sprout-art-test-')
        for gen in artkit.GENERATORS:   # the later generators place the first one's pictures
            r = run(ART_TOOLS, gen, cls.out)
            assert r.returncode == 0, r.stdout

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def test_each_generator_removes_stale_svgs_in_its_own_folders_only(self):
        self.assertEqual(sorted(OWNED), sorted(artkit.GENERATORS))
        folders = sorted({f for fs in OWNED.values() for f in fs})
        stale = [os.path.join(self.out, f, 'stale_picture.svg') for f in folders]
        kept = [os.path.join(self.out, 'stale_top.svg')]   # outside every folder
        for gen, own in OWNED.items():
            with self.subTest(gen):
                notes = os.path.join(self.out, own[0], 'notes.txt')   # not a picture
                for p in stale + kept + [notes]:
                    write(p)
                r = run(ART_TOOLS, gen, self.out)
                self.assertEqual(r.returncode, 0, r.stdout)
                for f, p in zip(folders, stale):
                    self.assertEqual(os.path.exists(p), f not in own, p)
                for p in kept + [notes]:
                    self.assertTrue(os.path.exists(p), p)
                for p in stale + kept + [notes]:
                    if os.path.exists(p):
                        os.remove(p)


class MissingTable(unittest.TestCase):
    def test_a_header_without_a_needed_table_stops_the_generator_before_it_writes(self):
        root = tempfile.mkdtemp(prefix='sprout-art-test-')
        try:
            tools = os.path.join(root, 'tools', 'art')
            os.makedirs(tools)
            for fn in os.listdir(ART_TOOLS):
                if fn.endswith('.py'):
                    shutil.copy(os.path.join(ART_TOOLS, fn), tools)
            with open(artkit.TABLES_H) as fh:
                header = fh.read()
            lines = [ln for ln in header.splitlines(True) if 'kItemPrice' not in ln]
            self.assertEqual(len(lines), len(header.splitlines(True)) - 1)
            write(os.path.join(root, 'src', 'state', 'tables.h'), ''.join(lines))
            out = os.path.join(root, 'out')
            r = run(tools, 'gen_main.py', out)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn('no table kItemPrice', r.stdout)
            self.assertIn(os.path.join('src', 'state', 'tables.h'), r.stdout)
            self.assertFalse(os.path.exists(out))
        finally:
            shutil.rmtree(root)


class CompareTrees(unittest.TestCase):
    def test_every_difference_is_reported(self):
        base = {'a.art': 'symbol a\nend\n', 'main/x.svg': '<svg/>\n'}
        cases = [  # what changed, the generated tree, the start of each report line
            ('nothing', base, []),
            ('a file is missing', {'a.art': base['a.art']},
             ['missing (committed, not generated): main/x.svg']),
            ('a file is extra', dict(base, **{'main/y.svg': '<svg/>\n'}),
             ['extra (generated, not committed): main/y.svg']),
            ('a byte differs', dict(base, **{'a.art': 'symbol b\nend\n'}),
             ['differs: a.art (line 1']),
            ('a line ending differs', dict(base, **{'a.art': 'symbol a\r\nend\r\n'}),
             ['differs: a.art']),
            ('the last newline is gone', dict(base, **{'a.art': 'symbol a\nend'}),
             ['differs: a.art']),
        ]
        for what, generated, expected in cases:
            with self.subTest(what):
                root = tempfile.mkdtemp(prefix='sprout-art-test-')
                try:
                    for tree, files in (('committed', base), ('generated', generated)):
                        for rel, text in files.items():
                            path = os.path.join(root, tree, rel)
                            os.makedirs(os.path.dirname(path), exist_ok=True)
                            with open(path, 'w', newline='') as fh:
                                fh.write(text)
                    problems = check_generated.compare(os.path.join(root, 'committed'),
                                                       os.path.join(root, 'generated'))
                    self.assertEqual(len(problems), len(expected), problems)
                    for line, start in zip(problems, expected):
                        self.assertTrue(line.startswith(start), line)
                finally:
                    shutil.rmtree(root)


if __name__ == '__main__':
    unittest.main()
