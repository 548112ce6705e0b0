#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""The art kit's reader of the game's fixed tables: what it takes from a header and what it
refuses (a malformed or missing table must stop the generators, never give them wrong numbers)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '..', '..', 'tools', 'art'))
import artkit  # noqa: E402

GOOD = '''// Fixed tables, indexed from 1.
#pragma once
namespace sprout::tables {
inline constexpr int kKinds = 3;
inline constexpr double kPoints[4] = {0, 6,   // kind 1
                                      1500, 2.5,};
/* inline constexpr double kGone[2] = {1}; is only a comment */
inline constexpr const char* kName = "not a table";
}  // namespace sprout::tables
'''


class ParseTables(unittest.TestCase):
    def test_reads_arrays_and_constants(self):
        values = artkit.parse_tables(GOOD)
        self.assertEqual(values, {'kKinds': 3, 'kPoints': [0, 6, 1500, 2.5]})
        self.assertIsInstance(values['kPoints'][2], int)   # printed as 1,500, never 1,500.0

    def test_refuses_malformed_tables(self):
        cases = [  # what is wrong, header text, words the error must name
            ('fewer values than the count',
             'inline constexpr double kA[3] = {0, 1};', 'kA[3] lists 2'),
            ('more values than the count',
             'inline constexpr int kA[2] = {0, 1, 2};', 'kA[2] lists 3'),
            ('a value that is no number', 'inline constexpr double kA[3] = {0, 1, x};', "'x'"),
            ('an empty value', 'inline constexpr double kA[3] = {0, , 2};', "''"),
            ('no closing brace', 'inline constexpr double kA[2] = {0, 1;\nint x;', 'cannot read'),
            ('no semicolon at the end', 'inline constexpr double kA[2] = {0, 1}', 'cannot read'),
            ('a constant that is no number', 'inline constexpr int kA = two;', "'two'"),
            ('a name given twice',
             'inline constexpr int kA = 1;\ninline constexpr int kA = 2;', 'twice'),
        ]
        for what, text, words in cases:
            with self.subTest(what):
                with self.assertRaises(artkit.TableError) as err:
                    artkit.parse_tables(text)
                self.assertIn(words, str(err.exception))

    def test_refuses_missing_or_mistaken_tables(self):
        tables = artkit.GameTables(artkit.parse_tables(GOOD), 'good.h')
        self.assertEqual(tables.array('kPoints', 4), [0, 6, 1500, 2.5])
        self.assertEqual(tables.scalar('kKinds'), 3)
        cases = [  # what is asked, the call, words the error must name
            ('an array that is not there', lambda: tables.array('kPrices'), 'no table kPrices'),
            ('an array of another length', lambda: tables.array('kPoints', 31),
             'has 4 elements, the art expects 31'),
            ('a constant as an array', lambda: tables.array('kKinds'), 'no table kKinds'),
            ('a constant that is not there', lambda: tables.scalar('kPlots'), 'no constant kPlots'),
            ('an array as a constant', lambda: tables.scalar('kPoints'), 'no constant kPoints'),
        ]
        for what, call, words in cases:
            with self.subTest(what):
                with self.assertRaises(artkit.TableError) as err:
                    call()
                self.assertIn(words, str(err.exception))
                self.assertIn('good.h', str(err.exception))


if __name__ == '__main__':
    unittest.main()
