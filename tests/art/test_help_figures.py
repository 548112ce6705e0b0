#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""The help pages as committed (assets/art/book.art) and the list of the game figures they print
(assets/art/book/help_figures.txt): one page per step of the help screen's counter, each with its
chapter on top and its place in the whole at the bottom, and every listed figure printed on its
page. Whether the figures are the game's own is tests/unit/help_figures_test.cpp's business."""

import os
import re
import shlex
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, os.path.join(REPO, 'tools', 'art'))
import content  # noqa: E402

ART = os.path.join(REPO, 'assets', 'art')
FOOTER = re.compile(r'Page (\d+) of (\d+)\Z')
NUMBER = re.compile(r'(?<![\d,])\d{1,3}(?:,\d{3})*(?![\d,])')


def help_pages(art_text):
    """The text layers of each pose of the help view's symbol, in order: a list of lists."""
    pages, inside = [], False
    for line in art_text.splitlines():
        words = line.split()
        if words[:2] == ['symbol', 'book_help_page']:
            inside = True
        elif inside and words[:1] == ['pose']:
            pages.append([])
        elif inside and words[:1] == ['end']:
            break
        elif inside and words[:1] == ['text']:
            pages[-1].append(shlex.split(line)[-1])
    return pages


def read_figures(text):
    """(page, key, value) of each line "page key value"."""
    out = []
    for line in text.splitlines():
        if not line.strip() or line.startswith('#'):
            continue
        words = line.split()
        out.append((int(words[0]), ' '.join(words[1:-1]), int(words[-1])))
    return out


def missing_figures(pages, figures):
    """The figures not printed on their page, as lines of text: each value must stand on the
    page as a whole number in the game's own writing of numbers (1,159), not inside another."""
    problems = []
    for page, key, value in figures:
        if not 1 <= page <= len(pages):
            problems.append('page %d (%s): no such page' % (page, key))
            continue
        numbers = {n for t in pages[page - 1] if not FOOTER.match(t) for n in NUMBER.findall(t)}
        if content.number_text(value) not in numbers:
            problems.append('page %d: %s = %s is not on the page'
                            % (page, key, content.number_text(value)))
    return problems


def unlisted_numbers(pages, figures):
    """Numbers of 100 and more printed on a page (its counter aside) that its list does not
    hold: a figure the game's check would never see."""
    problems = []
    for n, texts in enumerate(pages, 1):
        listed = {content.number_text(v) for p, _, v in figures if p == n}
        for t in texts:
            if FOOTER.match(t):
                continue
            for number in NUMBER.findall(t):
                if int(number.replace(',', '')) >= 100 and number not in listed:
                    problems.append('page %d: %s in %r is no listed figure' % (n, number, t))
    return sorted(set(problems))


class CommittedHelp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(ART, 'book.art'), encoding='utf-8') as fh:
            cls.pages = help_pages(fh.read())
        with open(os.path.join(ART, 'book', 'help_figures.txt'), encoding='utf-8') as fh:
            cls.figures = read_figures(fh.read())

    def test_a_page_for_every_step_of_the_counter_with_its_place_and_chapter(self):
        self.assertEqual(len(self.pages), content.HELP_PAGE_COUNT)
        chapters = list(content.HELP_CHAPTERS.values())
        seen = []
        for n, texts in enumerate(self.pages, 1):
            with self.subTest(page=n):
                self.assertIn('Page %d of %d' % (n, content.HELP_PAGE_COUNT), texts)
                chapter = [t for t in texts if t in chapters]
                self.assertTrue(chapter, 'no chapter named on the page')
                if not seen or seen[-1] != chapter[0]:
                    seen.append(chapter[0])
        self.assertEqual(seen, chapters, 'every chapter, in order, each in one run of pages')

    def test_every_figure_is_printed_on_its_page(self):
        self.assertGreater(len(self.figures), 0)
        self.assertEqual(missing_figures(self.pages, self.figures), [])

    def test_every_large_number_on_a_page_is_a_listed_figure(self):
        self.assertEqual(unlisted_numbers(self.pages, self.figures), [])


class Checker(unittest.TestCase):
    """The checks above notice a wrong list."""

    PAGES = [['Sprouting', '1 in 1,159', 'Page 1 of 2'], ['Kind roll', '837 to 856', 'Page 2 of 2']]

    def test_a_figure_off_its_page_is_reported(self):
        cases = [  # what is wrong, the figures, how many problems
            ('nothing',
             [(1, 'sprout_odds run=1 staff=start', 1159), (2, 'roll_low kind 3', 837)], 0),
            ('another value', [(1, 'sprout_odds run=1 staff=start', 1160)], 1),
            ('written without its comma', [(1, 'x', 1159)], 0),
            ('on another page', [(2, 'sprout_odds run=1 staff=start', 1159)], 1),
            ('only inside a larger number', [(1, 'x', 159)], 1),
            ('only in the page counter', [(2, 'x', 2)], 1),
            ('a page that does not exist', [(3, 'x', 1)], 1),
        ]
        for what, figures, count in cases:
            with self.subTest(what):
                self.assertEqual(len(missing_figures(self.PAGES, figures)), count, figures)

    def test_a_number_the_list_lacks_is_reported(self):
        listed = [(1, 'a', 1159), (2, 'b', 837), (2, 'c', 856)]
        self.assertEqual(unlisted_numbers(self.PAGES, listed), [])
        problems = unlisted_numbers(self.PAGES, [(1, 'a', 1159), (2, 'b', 837)])
        self.assertEqual(len(problems), 1)
        self.assertIn('856', problems[0])


if __name__ == '__main__':
    unittest.main()
