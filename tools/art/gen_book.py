#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Draws the collection book and the help pages of Sprout Academy.

Running this script rewrites:
  assets/art/book/*.svg             the pictures of both screens (flat vector, no words in them)
  assets/art/book.art               the book_ symbols and the scenes `zukan_book` and `help_pages`
  assets/art/book/help_figures.txt  the game figures the help pages print: "page key value"
(or the same below the folder given with --out DIR; SVGs there that this run no longer makes are
removed from book/ only).

The students themselves are the main screen's drawings (assets/art/students/student_NN.svg, so
gen_main.py runs first; the help's shadows of them are made from those files, and its picture of
the main screen from that screen's own pictures); every word comes from content.py and is a text
layer in the .art file, checked against the widths of DejaVu Sans so no line runs out of its box.
The help view has one pose per page of content.HELP_BOOK: the chapter on a ribbon, the page's
title, a picture on the left and its words on the right, and "Page n of N". Both screens are
still but for the book's note beside a tab that cannot open yet, which the game plays for a
moment and which then goes by itself.
Standard library only, deterministic output.
"""

import functools
import math
import os
import random
import re
import sys
import xml.etree.ElementTree as ET

# the shared helpers live next to this script, whatever the current folder is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (  # noqa: E402
    text_w,
    W, H, OUT, PAPER, SKY_TOP, SKY_LOW, GRASS, GRASS_D, LEAF, SOIL, SOIL_D, SOIL_L, WOOD,
    WOOD_B, WOOD_D, CORAL, CORAL_HI, CORAL_LO, TEAL, TEAL_HI, TEAL_LO, TEXT, GOLD, GOLD_D, RUBY,
    VIOLET, WITHER, WITHER_D, WHITE, DISABLED, CONFETTI, fmt, shade, el, line_style, pts, Doc, g, shadow,
    leaf, sprout, sparkle, tuft, flower, cloud, ribbon, school, arrow_icon, home_icon, I, C, BUTTON_LOOK,
    ArtFile, T, otext, shadowed, cap_shape, rrect, star_pts, star, coin, check_mark, make_button as _make_button, picture_saver,
    write_out, output_dir, PLOT_W, PLOT_H, PLOT_MOUND, PLOT_HOLE, PLOT_STUDENT, PLOT_PEBBLES, PLOT_TUFTS,
    student_picture, staff_picture, pips_picture, item_picture, BOOK_SCENE, HELP_SCENE, LICENCE_LINES)
from content import (  # noqa: E402
    KINDS, KINDS_RANGE, KINDS_PER_PAGE, POINTS, tier, TIER_NAMES, points_text, book_tabs, tab_label,
    WITHERED_KIND, BOOK_WORDS, BACK, NEXT, number_text, NBSP, HELP_BOOK, HELP_CHAPTERS, HELP_FOOTER, GROWTH_RUN,
    RUN_MINUTES, run_short, BEST_STAFF, LEVELS, TRACKS, SECRETARY_RANGE, COUNCIL_WORDS, PLOT_COUNT)

SOFT = '#8a6a4a'          # quieter text on paper (the rest of the palette is in artkit)


# ---------------------------------------------------------------------------------------------
# The pictures, kept until main() writes them

WRITTEN = {}
save = picture_saver('book', WRITTEN)


# ---------------------------------------------------------------------------------------------
# Small pieces of drawing

def clock(d, cx, cy, r, hands=((0, 0.55), (120, 0.78)), face=WHITE, rim=CORAL):
    """A round clock; hands are (angle from 12 o'clock, length as part of the radius)."""
    it = [el('circle', cx=cx, cy=cy + r * 0.1, r=r, fill=OUT, fill_opacity=0.18),
          el('circle', cx=cx, cy=cy, r=r, fill=d.lin([(0, shade(rim, 0.2)), (1, shade(rim, -0.1))], 0, 0, 0, 1),
             **line_style(max(2, r * 0.09))),
          el('circle', cx=cx, cy=cy, r=r * 0.78, fill=face, **line_style(max(1.6, r * 0.06)))]
    for k in range(12):
        a = math.radians(k * 30)
        r1, r2 = r * (0.62 if k % 3 == 0 else 0.67), r * 0.72
        it.append(el('line', x1=cx + r1 * math.sin(a), y1=cy - r1 * math.cos(a), x2=cx + r2 * math.sin(a),
                     y2=cy - r2 * math.cos(a), stroke='#b9a07e', stroke_width=max(1.2, r * 0.05), stroke_linecap='round'))
    for ang, ln in hands:
        a = math.radians(ang)
        it.append(el('line', x1=cx, y1=cy, x2=cx + r * ln * 0.78 * math.sin(a), y2=cy - r * ln * 0.78 * math.cos(a),
                     stroke=OUT, stroke_width=max(2, r * 0.09), stroke_linecap='round'))
    it.append(el('circle', cx=cx, cy=cy, r=max(2, r * 0.09), fill=CORAL, **line_style(1.2)))
    return it


def hand_pointer(d, x, y, s=1.0):
    """A pointing hand cursor whose fingertip is at x,y."""
    p = ('M 0 0 C 4 0 6 3 6 7 L 6 22 C 8 19 14 19 15 23 C 17 20 23 20 24 25 C 26 22 32 23 32 28 '
         'L 32 40 C 32 50 26 56 18 56 L 10 56 C 4 56 0 52 -3 46 L -12 30 C -14 26 -10 22 -6 25 '
         'L -6 28 L -6 6 C -6 2 -4 0 0 0 Z')
    it = [el('path', d=p, fill=OUT, fill_opacity=0.2, transform='translate(3 4)'),
          el('path', d=p, fill=WHITE, **line_style(2.6)),
          el('path', d='M 6 22 L 6 32 M 15 23 L 15 32 M 24 25 L 24 33', fill='none', stroke='#cdbf9f', stroke_width=2,
             stroke_linecap='round'),
          el('rect', x=2, y=56, width=24, height=8, rx=3, fill=TEAL, **line_style(2.2))]
    return g(it, x, y, s)


# ---------------------------------------------------------------------------------------------
# Buttons (artkit.make_button draws them; these are the book's icons and spacing)

def button_icon(d, kind):
    if kind in ('prev', 'next'):
        p = 'M 6 -12 L -7 0 L 6 12' if kind == 'prev' else 'M -6 -12 L 7 0 L -6 12'
        return arrow_icon(p)
    if kind == 'home':
        return home_icon(d)
    return []


make_button = functools.partial(_make_button, save=save, draw_icon=button_icon)


# ---------------------------------------------------------------------------------------------
# The student kinds as the book shows them

TIER_LOOK = {  # the colour of the rarity line, number of stars (the line is content.TIER_NAMES)
    'common': ('#4f9a3a', 1),
    'withered': (WITHER_D, 1),
    'fancy': (TEAL_LO, 2),
    'rare': ('#c98a00', 3),
    'legendary': (RUBY, 4),
}


# ---------------------------------------------------------------------------------------------
# Pictures shared by the book and the help pages

def draw_badge(t):
    """The rarity badge of a plot: teal star (fancy), gold star (rare), rainbow (jackpot)."""
    d = Doc(44, 44)
    c = 22
    if t == 'fancy':
        d.add(el('circle', cx=c, cy=c + 2, r=19, fill=OUT, fill_opacity=0.2),
              el('circle', cx=c, cy=c, r=19, fill=d.lin([(0, TEAL_HI), (1, TEAL_LO)], 0, 0, 0, 1), **line_style(3)),
              star(c, c + 1, 12, WHITE, 0, 0.45),
              el('circle', cx=15, cy=14, r=4, fill=WHITE, fill_opacity=0.5))
    elif t == 'rare':
        d.add(el('circle', cx=c, cy=c + 2, r=19.5, fill=OUT, fill_opacity=0.2),
              el('circle', cx=c, cy=c, r=19.5, fill=d.lin([(0, '#fff1a8'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(3)),
              el('circle', cx=c, cy=c, r=13, fill='none', stroke='#fff6c8', stroke_width=2.4),
              star(c, c + 1, 10.5, RUBY, 1.8, 0.45),
              sparkle(35, 9, 7, WHITE, 1, GOLD_D))
    elif t == 'legendary':
        d.add(el('circle', cx=c, cy=c + 2, r=20, fill=OUT, fill_opacity=0.2))
        for r, col in ((20, '#ff6b7a'), (16.8, GOLD), (13.6, '#8fd96b'), (10.4, '#5cc6f2')):
            d.add(el('circle', cx=c, cy=c, r=r, fill=col))
        d.add(el('circle', cx=c, cy=c, r=20, fill='none', **line_style(3)),
              star(c, c + 1, 12.5, GOLD, 2.2, 0.45),
              sparkle(36, 8, 8, WHITE, 1, GOLD_D), sparkle(8, 36, 5, WHITE, 1, GOLD_D))
    elif t == 'withered':
        d.add(el('circle', cx=c, cy=c + 2, r=19, fill=OUT, fill_opacity=0.2),
              el('circle', cx=c, cy=c, r=19, fill=d.lin([(0, '#c9bfb0'), (1, WITHER)], 0, 0, 0, 1), **line_style(3)),
              leaf(d, c - 2, c + 9, 17, -60, 0.46, ('#b3a78f', WITHER_D), 2, vein=False),
              leaf(d, c - 2, c + 9, 14, -150, 0.46, ('#b3a78f', WITHER_D), 2, vein=False))
    else:
        d.add(el('circle', cx=c, cy=c + 2, r=19, fill=OUT, fill_opacity=0.2),
              el('circle', cx=c, cy=c, r=19, fill=d.lin([(0, '#c6ee9e'), (1, LEAF)], 0, 0, 0, 1), **line_style(3)),
              leaf(d, c, c + 9, 17, -60, 0.46, ('#86d860', GRASS_D), 2, vein=False),
              leaf(d, c, c + 9, 15, -125, 0.46, (LEAF, GRASS_D), 2, vein=False))
    return save('badge_' + t, d)


def draw_stars(t):
    n = TIER_LOOK[t][1]
    w = 4 + n * 24
    d = Doc(w, 26)
    for k in range(n):
        cx = 14 + k * 24
        if t == 'legendary':
            col = ['#ff6b7a', GOLD, '#8fd96b', '#5cc6f2'][k]
        elif t == 'withered':
            col = '#c9bfb0'
        elif t == 'fancy':
            col = TEAL_HI
        elif t == 'rare':
            col = GOLD
        else:
            col = '#8fd96b'
        d.add(el('polygon', points=pts(star_pts(cx, 14.5, 11, 5)), fill=OUT, fill_opacity=0.18),
              el('polygon', points=pts(star_pts(cx, 13, 11, 5)), fill=col, **line_style(2.2)),
              el('circle', cx=cx - 3, cy=10, r=2, fill=WHITE, fill_opacity=0.6))
    return save('stars_' + t, d), w


def draw_plot_pair():
    """A plot of the garden, drawn like the main screen's: the hole behind, the mound in front.
    Both are PLOT_W x PLOT_H; a student goes between them in the box PLOT_STUDENT."""
    cx, cy, rx, ry = PLOT_MOUND
    hx, hy, hrx, hry = PLOT_HOLE
    back = Doc(PLOT_W, PLOT_H)
    back.add(shadow(cx, 97, 44, 6, 0.3),
             el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=back.lin([(0, SOIL_L), (1, SOIL)], 0, 0, 0, 1), **line_style(2.5)),
             el('ellipse', cx=hx, cy=hy, rx=hrx, ry=hry, fill=back.lin([(0, '#4a2c18'), (1, SOIL_D)], 0, 0, 0, 1),
                **line_style(2)))
    front = Doc(PLOT_W, PLOT_H)
    a0 = math.radians(-14)
    right = (cx + rx * math.cos(a0), cy - ry * math.sin(a0))
    left = (cx - rx * math.cos(a0), cy - ry * math.sin(a0))
    dd = ('M %s %s A %s %s 0 0 1 %s %s L %s %s A %s %s 0 0 1 %s %s Z'
          % (fmt(hx - hrx), fmt(hy), fmt(hrx), fmt(hry), fmt(hx + hrx), fmt(hy), fmt(right[0]), fmt(right[1]),
             fmt(rx), fmt(ry), fmt(left[0]), fmt(left[1])))
    front.add(el('path', d=dd, fill=front.lin([(0, SOIL_L), (1, SOIL)], 0, 0, 0, 1), **line_style(2.5)),
              el('path', d='M %s %s A %s %s 0 0 0 %s %s' % (fmt(hx - hrx + 4), fmt(hy + 2), fmt(hrx - 3), fmt(hry - 2),
                                                            fmt(hx + hrx - 4), fmt(hy + 2)),
                 fill='none', stroke='#d6a878', stroke_width=2, stroke_opacity=0.8))
    for x, y, r in PLOT_PEBBLES:
        front.add(el('ellipse', cx=x, cy=y, rx=r, ry=r * 0.6, fill='#c9a27a'))
    front.add([tuft(x, y, ts) for x, y, ts in PLOT_TUFTS])
    return save('plot_back', back), save('plot_front', front)


PLOT = {}
ENTRY = {}   # the parts of the book's entry view, by what they are
PORTRAITS = {}   # a found slot's portrait of each kind, and 'frame' its gold frame


def plot_layers(kind, x, y, s=1.0, lift=0.0):
    """A student of this kind in a plot whose top-left is x,y (PLOT_W x PLOT_H at s = 1). s is a
    quarter step, so the plot and the student keep their proportions in whole pixels: the game
    keeps a picture's proportions from the first size it draws it at."""
    assert (s * 4).is_integer(), s
    back, front = PLOT['back'], PLOT['front']
    bx, by, bw, bh = PLOT_STUDENT
    lay = [I(back, x, y, PLOT_W * s, PLOT_H * s)]
    if kind:
        lay.append(I(student_picture(kind), x + bx * s, y + by * s - lift * s, bw * s, bh * s))
    lay.append(I(front, x, y, PLOT_W * s, PLOT_H * s))
    return lay


# ---------------------------------------------------------------------------------------------
# The collection book

BOOK_COVER = (64, 70, 836, 560)
LEFT_PAGE = (86, 84, 400, 532)
RIGHT_PAGE = (488, 84, 400, 532)
SPINE_X = 487
TAB_X, TAB_Y, TAB_DY, TAB_W, TAB_H = 2, 116, 82, 88, 70
SLOT_W, SLOT_H = 170, 78
SLOT_X = (108, 294)
SLOT_Y0, SLOT_DY = 146, 86
NUM_X, NUM_DY, NUM_W, NUM_H = 6, 5, 28, 19   # a slot's number tag: x, below the card's top, size
NUM_SIZE = 14                       # its lettering: two digits with room either side
MARK_DX, MARK_DY = 26, 8            # the tick mark's place on its slot
MARK_W, MARK_H = 140, 64
STAMP_X, STAMP_Y, STAMP_R = 30, 32, 24   # the stamp's circle in the mark, clear of the number tag
ENTRY_X, ENTRY_Y = 508, 96          # the entry view's origin
ENTRY_W = 360
BACK_POS = (10, 6)


def draw_desk():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=d.lin([(0, '#c9915a'), (1, '#a36f3f')], 0, 0, 0, 1)))
    rnd = random.Random(11)
    for k in range(20):
        y = 14 + k * 33 + rnd.uniform(-6, 6)
        d.add(el('path', d='M -10 %s C 240 %s 700 %s 970 %s' % (fmt(y), fmt(y + rnd.uniform(-10, 10)), fmt(y + rnd.uniform(-10, 10)), fmt(y)),
                 fill='none', stroke='#b07a45', stroke_width=rnd.uniform(1.5, 3), stroke_opacity=0.7))
    for (x, y) in ((190, 40), (760, 610), (930, 90)):
        d.add(el('ellipse', cx=x, cy=y, rx=16, ry=6, fill='#a9733f', fill_opacity=0.7))
    x, y, w, h = BOOK_COVER
    # the book's shadow on the desk
    d.add(rrect(x + 6, y + 10, w, h, 20, fill=OUT, fill_opacity=0.22))
    d.add(rrect(x + 2, y + 5, w, h, 19, fill=OUT, fill_opacity=0.14))
    # the cover: violet, as the book button of the main screen
    cover = d.lin([(0, '#a98bf0'), (1, '#6e50b8')], 0, 0, 0, 1)
    d.add(rrect(x, y, w, h, 18, fill=cover, **line_style(3.2)))
    d.add(el('path', d='M %s %s L %s %s' % (fmt(x + 16), fmt(y + 6), fmt(x + w - 16), fmt(y + 6)), stroke='#c7b3ff',
             stroke_width=3, stroke_opacity=0.7, stroke_linecap='round'))
    # gold corners
    for (cx, cy, sx, sy) in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        p = 'M %s %s L %s %s Q %s %s %s %s Z' % (fmt(cx + sx * 2), fmt(cy + sy * 2), fmt(cx + sx * 44), fmt(cy + sy * 2),
                                                 fmt(cx + sx * 6), fmt(cy + sy * 6), fmt(cx + sx * 2), fmt(cy + sy * 44))
        d.add(el('path', d=p, fill=d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(2.4)))
    # page block edges (a few sheets seen at the bottom)
    for k in range(3):
        off = 4 + k * 4
        d.add(el('path', d='M %s %s Q %s %s %s %s Q %s %s %s %s' % (
            fmt(LEFT_PAGE[0] + 4), fmt(y + h - 18 + off - 8), fmt(286), fmt(y + h - 24 + off), fmt(SPINE_X), fmt(y + h - 12 + off),
            fmt(690), fmt(y + h - 24 + off), fmt(RIGHT_PAGE[0] + RIGHT_PAGE[2] - 4), fmt(y + h - 18 + off - 8)),
            fill='none', stroke='#e9dcc0', stroke_width=3.4))
    # the two pages, a little curved towards the spine
    lx, ly, lw, lh = LEFT_PAGE
    rx = RIGHT_PAGE[0]
    left_fill = d.lin([(0, PAPER), (0.86, '#f8efdc'), (1, '#e6d5b0')], 0, 0, 1, 0)
    right_fill = d.lin([(0, '#e6d5b0'), (0.12, '#f8efdc'), (1, PAPER)], 0, 0, 1, 0)
    d.add(el('path', d='M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z' % (
        fmt(lx), fmt(ly + 6), fmt(lx + lw * 0.55), fmt(ly - 8), fmt(SPINE_X), fmt(ly + 6), fmt(SPINE_X), fmt(ly + lh),
        fmt(lx + lw * 0.55), fmt(ly + lh - 14), fmt(lx), fmt(ly + lh - 4)), fill=left_fill, **line_style(2.8)))
    d.add(el('path', d='M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z' % (
        fmt(rx + RIGHT_PAGE[2]), fmt(ly + 6), fmt(rx + RIGHT_PAGE[2] * 0.45), fmt(ly - 8), fmt(SPINE_X), fmt(ly + 6),
        fmt(SPINE_X), fmt(ly + lh), fmt(rx + RIGHT_PAGE[2] * 0.45), fmt(ly + lh - 14), fmt(rx + RIGHT_PAGE[2]), fmt(ly + lh - 4)),
        fill=right_fill, **line_style(2.8)))
    d.add(el('path', d='M %s %s L %s %s' % (fmt(SPINE_X), fmt(ly + 8), fmt(SPINE_X), fmt(ly + lh - 2)), stroke='#c9b48a', stroke_width=3))
    # left page header: a leafy rule under the words "Class Roll"
    d.add(el('path', d='M 150 136 Q 286 128 422 136', fill='none', stroke='#e0cfa8', stroke_width=3, stroke_linecap='round'))
    d.add(leaf(d, 286, 136, 14, -120, 0.5, (LEAF, GRASS_D), 1.8, vein=False),
          leaf(d, 286, 136, 14, -60, 0.5, ('#86d860', LEAF), 1.8, vein=False))
    # a ribbon bookmark hanging out of the spine
    d.add(el('path', d='M 470 %s L 470 %s L 480 %s L 490 %s L 490 %s Z' % (fmt(ly + lh - 10), fmt(ly + lh + 44), fmt(ly + lh + 34),
                                                                           fmt(ly + lh + 44), fmt(ly + lh - 10)),
             fill=RUBY, **line_style(2.4)))
    # a pencil and a potted sprout on the desk
    d.add(g([el('rect', x=-7, y=-62, width=14, height=124, rx=3, fill=GOLD, **line_style(2.4)),
             el('rect', x=-7, y=-62, width=14, height=14, rx=3, fill='#ff9fb4', **line_style(2.2)),
             el('polygon', points=pts([(-7, 62), (7, 62), (0, 80)]), fill='#f8e2c0', **line_style(2.2)),
             el('polygon', points=pts([(-2.5, 74), (2.5, 74), (0, 80)]), fill=OUT)], 930, 430, rot=-14))
    pot = d.lin([(0, CORAL_HI), (1, CORAL_LO)], 0, 0, 0, 1)
    d.add(shadow(931, 630, 24, 5, 0.25),
          el('path', d='M 913 600 L 949 600 L 944 628 L 918 628 Z', fill=pot, **line_style(2.6)),
          rrect(909, 592, 44, 11, 4, fill=shade(CORAL, -0.1), **line_style(2.6)),
          sprout(d, 931, 594, 0.72))
    return save('desk', d)


def title_banner(name, title, color):
    """A screen's title on a ribbon across the top middle (the ribbon is the picture NAME)."""
    w = text_w(title, 30, True) + 70
    d = Doc(w + 120, 92)
    d.add(*ribbon(d, (w + 120) / 2, 38, w, 56, color, tail=50))
    rib, rw, rh = save(name, d), w + 120, 92
    rx = W / 2 - rw / 2
    return [I(rib, rx, 0, rw, rh)] + otext(rx + 60, 14, rw - 120, 44, 30, WHITE, 'center', title)


def mix(a, b, f):
    """The colour f of the way from #rrggbb a to b."""
    ca, cb = ([int(c[i:i + 2], 16) for i in (1, 3, 5)] for c in (a, b))
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * f) for x, y in zip(ca, cb))


def draw_tab(name, color):
    """An index tab sticking out of the book's left edge: up, hover, pressed and inactive (its
    page has nothing found yet) in one picture box, then the look of the tab whose page is open:
    further out than the others, brighter, with a white rim, and no shadow where it meets the
    page, for it lies on top."""
    files = []
    grey = mix(color, DISABLED, 0.8)
    for state, pull, col, sh in (('up', 5, color, 0.22), ('hover', 1, shade(color, 0.18), 0.18),
                                 ('pressed', 7, shade(color, -0.16), 0.28), ('inactive', 5, grey, 0.12),
                                 ('open', -4, shade(color, 0.1), 0.26)):
        d = Doc(TAB_W, TAB_H)
        x0 = 6 + pull
        y0 = 4 + (2 if state == 'pressed' else 0)
        bh = TAB_H - 14
        body = d.lin([(0, shade(col, 0.22)), (0.6, col), (1, shade(col, -0.08))], 0, 0, 0, 1)
        lip = shade(col, -0.3)
        edge = line_style(2.6, shade(OUT, 0.35) if state == 'inactive' else OUT)
        right = TAB_W + 6  # runs on under the page

        def tab_d(top, h, x0=x0):
            return 'M %s %s L %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z' % (
                fmt(right), fmt(top), fmt(right), fmt(top + h), fmt(x0 + 16), fmt(top + h), fmt(x0 + 16), fmt(top + h),
                fmt(x0), fmt(top + h), fmt(x0), fmt(top + h - 16), fmt(x0), fmt(top + 16), fmt(x0), fmt(top), fmt(x0 + 16), fmt(top))
        d.add(el('rect', x=x0 + 4, y=y0 + 6, width=TAB_W, height=bh, rx=12, fill=OUT, fill_opacity=sh))
        d.add(el('path', d=tab_d(y0 + 6, bh), fill=lip, **edge))
        d.add(el('path', d=tab_d(y0, bh - 6), fill=body, **edge))
        shine = {'pressed': 0.15, 'inactive': 0.2}.get(state, 0.28)
        d.add(rrect(x0 + 8, y0 + 5, TAB_W - x0 - 14, (bh - 6) * 0.34, 8, fill=WHITE, fill_opacity=shine))
        if state == 'open':
            # a white rim inside the face, open towards the page
            x1, top, h = x0 + 4.5, y0 + 4.5, bh - 15
            d.add(el('path', d='M %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s L %s %s' % (
                fmt(TAB_W - 4), fmt(top), fmt(x1 + 12), fmt(top), fmt(x1), fmt(top), fmt(x1), fmt(top + 12), fmt(x1),
                fmt(top + h - 12), fmt(x1), fmt(top + h), fmt(x1 + 12), fmt(top + h), fmt(TAB_W - 4), fmt(top + h)),
                fill='none', stroke=WHITE, stroke_width=2.6, stroke_opacity=0.9, stroke_linecap='round'))
        else:
            # where the tab goes under the page: a soft shadow strip
            d.add(el('rect', x=TAB_W - 10, y=y0, width=10, height=bh, fill=OUT, fill_opacity=0.16))
        if state == 'inactive':   # a small padlock on the corner: this page cannot open yet
            d.add(lock_icon(d, x0 + 8, y0 + 6, 0.55, grey, shade(OUT, 0.35)))
        files.append((state, save('tab_%s_%s' % (name, state), d), x0, y0, bh - 6, col))
    return files


TAB_NOTE_X = TAB_X + TAB_W - 4       # the note on a tab that cannot open: its left end (its point)
TAB_NOTE_H = 62
TAB_NOTE_FRAMES = (4, 44, 6)         # frames of fading in, staying and fading out (24 a second)


def lock_icon(d, cx, cy, s=1.0, body=GOLD, shackle=WITHER_D):
    """A small padlock, its body's middle at cx, cy (about 24 x 28 at s = 1)."""
    return g([el('path', d='M -7 -2 L -7 -8 A 7 7 0 0 1 7 -8 L 7 -2', fill='none', stroke=OUT, stroke_width=6.5,
                 stroke_linecap='round'),
              el('path', d='M -7 -2 L -7 -8 A 7 7 0 0 1 7 -8 L 7 -2', fill='none', stroke=shackle, stroke_width=3,
                 stroke_linecap='round'),
              rrect(-11, -3, 22, 17, 4, fill=d.lin([(0, shade(body, 0.25)), (1, shade(body, -0.1))], 0, 0, 0, 1),
                    **line_style(2.2)),
              el('circle', cx=0, cy=4, r=2.6, fill=OUT),
              el('path', d='M 0 5 L 0 9.5', stroke=OUT, stroke_width=2.4, stroke_linecap='round')], cx, cy, s)


def build_tab_note(art, colours):
    """book_tabnote_why: pose p = the note beside tab p, saying what opens its page (a padlock in
    the tab's colour, the words in a bubble pointing at the tab); book_tabnote: 1 = nothing (it
    stops there), 2.. = the note fading in, staying and fading out, then back to 1."""
    lines = BOOK_WORDS['locked_page']
    widest = max(text_w(lines[0] % tab_label(*t), 17, True) for t in book_tabs())
    bw = math.ceil(14 + 30 + 10 + widest + 16)
    poses = []
    for n, ((first, last), col) in enumerate(zip(book_tabs(), colours)):
        d = Doc(bw + 4, TAB_NOTE_H + 6)
        mid = TAB_NOTE_H / 2
        body = 'M 12 %s L 12 12 Q 12 2 22 2 L %s 2 Q %s 2 %s 12 L %s %s Q %s %s %s %s L 22 %s Q 12 %s 12 %s L 12 %s L 2 %s Z' % tuple(
            fmt(v) for v in (mid - 8, bw - 10, bw, bw, bw, TAB_NOTE_H - 12, bw, TAB_NOTE_H - 2, bw - 10, TAB_NOTE_H - 2,
                             TAB_NOTE_H - 2, TAB_NOTE_H - 2, TAB_NOTE_H - 12, mid + 8, mid))
        d.add(el('path', d=body, fill=OUT, fill_opacity=0.2, transform='translate(2 4)'),
              el('path', d=body, fill=PAPER, stroke=shade(col, -0.2), stroke_width=2.6, stroke_linejoin='round'),
              lock_icon(d, 14 + 15, mid + 1, 1.0, mix(col, GOLD, 0.35)))
        bubble = save('tab_note_%d' % (n + 1), d)
        y = TAB_Y + n * TAB_DY + TAB_H / 2 - 4 - TAB_NOTE_H / 2   # beside the tab's face
        tx = 14 + 30 + 10
        poses.append([I(bubble, 0, y, bw + 4, TAB_NOTE_H + 6),
                      T(tx, y + 8, widest + 2, 24, 17, TEXT, 'left', lines[0] % tab_label(first, last), True),
                      T(tx, y + 32, widest + 2, 22, 15, SOFT, 'left', lines[1])])
    art.symbol('book_tabnote_why', poses, note='why a page tab does not open: pose p = the note beside tab p')
    fade_in, stay, fade_out = TAB_NOTE_FRAMES
    alphas = [(k + 1) / (fade_in + 1) for k in range(fade_in)] + [1.0] * stay + \
        [1 - (k + 1) / (fade_out + 1) for k in range(fade_out)]
    poses = [('stop', [])]
    for k, a in enumerate(alphas):
        poses.append(('goto 1' if k == len(alphas) - 1 else '', [C('why', 'book_tabnote_why', 0, 0, alpha=round(a, 3))]))
    art.symbol('book_tabnote', poses,
               note='the note on a page tab that cannot open: 1 = none; played from 2 it shows for a moment, back to 1')


def draw_slot_card():
    """The frame of a slot button in its 4 looks (up, hover, pressed, and inactive for a kind not
    found yet), with the number tag; the number itself is a child view (book_slot_number)."""
    out = []
    cw, ch = SLOT_W + 6, SLOT_H + 8
    for state, lift, face, border, bw, sh in (('up', 0, PAPER, '#d5bf96', 2.6, 0.16),
                                              ('hover', -1, '#fffdf7', GOLD_D, 3.4, 0.14),
                                              ('pressed', 2, '#f1e4c6', WOOD_B, 2.6, 0.22),
                                              ('inactive', 0, '#f4ecdb', '#ddcba8', 2.2, 0.08)):
        d = Doc(cw, ch)
        y0 = 2 + lift
        d.add(rrect(4, 6 + (1 if state == 'pressed' else 3), SLOT_W - 2, SLOT_H - 2, 14, fill=OUT, fill_opacity=sh))
        fill = d.lin([(0, face), (1, shade(face, -0.04))], 0, 0, 0, 1)
        d.add(rrect(2, y0, SLOT_W - 2, SLOT_H - 4, 14, fill=fill, stroke=border, stroke_width=bw))
        d.add(rrect(7, y0 + 5, SLOT_W - 12, SLOT_H - 14, 10, fill='none', stroke='#eadcbf', stroke_width=1.6,
                    stroke_dasharray='5 4'))
        if state == 'hover':
            d.add(rrect(2, y0, SLOT_W - 2, SLOT_H - 4, 14, fill=GOLD, fill_opacity=0.08))
        # the number tag: a pill in the corner, clear of the stamp
        if state == 'inactive':
            tag, edge = d.lin([(0, '#e6d9bd'), (1, '#c7b38e')], 0, 0, 0, 1), line_style(2.2, '#a08a66')
        else:
            tag, edge = d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1), line_style(2.4)
        d.add(rrect(NUM_X, y0 + NUM_DY, NUM_W, NUM_H, NUM_H / 2, fill=tag, **edge))
        out.append((save('slot_%s' % state, d), y0))
    return out, (cw, ch)


def draw_marks():
    """The tick mark of a slot: 1 = not found yet, 2 = found (a stamp)."""
    mw, mh = MARK_W, MARK_H
    cx, cy, r = STAMP_X, STAMP_Y, STAMP_R
    s = r / 28   # drawn at radius 28 first
    d = Doc(mw, mh)
    d.add(el('circle', cx=cx, cy=cy, r=r, fill='#f3e9d2', stroke='#cdb995', stroke_width=2.6, stroke_dasharray='6 4'))
    sil = '#e2d4b4'
    d.add(el('path', d='M %s %s Q %s %s %s %s Z' % (fmt(cx - 20 * s), fmt(cy + 24 * s), fmt(cx), fmt(cy + 2 * s), fmt(cx + 20 * s),
                                                    fmt(cy + 24 * s)), fill=sil))
    d.add(el('circle', cx=cx, cy=cy + 2 * s, r=14 * s, fill=sil))
    d.add(el('path', d='M %s %s Q %s %s %s %s' % (fmt(cx), fmt(cy - 11 * s), fmt(cx + 1), fmt(cy - 16 * s), fmt(cx), fmt(cy - 20 * s)),
             fill='none', stroke=sil, stroke_width=3, stroke_linecap='round'))
    d.add(el('ellipse', cx=cx - 6 * s, cy=cy - 21 * s, rx=6 * s, ry=3.4 * s, fill=sil),
          el('ellipse', cx=cx + 6 * s, cy=cy - 22 * s, rx=6 * s, ry=3.4 * s, fill=sil))
    empty = save('mark_empty', d)

    # found: the check that goes on the corner of the student's portrait (a child view)
    d = Doc(mw, mh)
    d.add(el('circle', cx=cx + 18 * s, cy=cy + 18 * s, r=10, fill=d.lin([(0, CORAL_HI), (1, CORAL_LO)], 0, 0, 0, 1), **line_style(2.2)))
    d.add(check_mark(cx + 18 * s, cy + 18 * s, 0.56))
    check = save('mark_check', d)
    return empty, check, (mw, mh)


# A found slot's portrait: a square of the student's drawing (100 x 130 at PORTRAIT_S, its head
# and sprout) in a gold frame where the stamp of a slot not found yet is
PORTRAIT = (STAMP_X - STAMP_R, STAMP_Y - STAMP_R, 2 * STAMP_R)   # x, y, side in the mark
PORTRAIT_S = 0.5
PORTRAIT_AT = (-1, -2)     # where the drawing's top-left goes in the square
PORTRAIT_SKY = {'common': ('#f4fbe9', '#c6ee9e'), 'withered': ('#f3ede2', '#d8ccb4'),
                'fancy': ('#eefcf6', '#a9e6e2'), 'rare': ('#fffbe0', '#ffd36e'), 'legendary': ('#fff4d6', '#ffb3c0')}
NAME_SIZES = (17, 16, 15, 14, 13)   # a found student's name beside it, at the first size that fits


def draw_portrait_parts():
    """The back of a portrait per rarity (its shadow and sky) and the gold frame over it."""
    side = PORTRAIT[2]
    backs = {}
    for t, (top, low) in PORTRAIT_SKY.items():
        d = Doc(side + 4, side + 5)
        d.add(rrect(2, 4, side, side, 9, fill=OUT, fill_opacity=0.18),
              rrect(0, 0, side, side, 9, fill=d.lin([(0, top), (1, low)], 0, 0, 0, 1)))
        backs[t] = save('portrait_back_%s' % t, d)
    d = Doc(side, side)
    ring = 'M 0 9 Q 0 0 9 0 L %s 0 Q %s 0 %s 9 L %s %s Q %s %s %s %s L 9 %s Q 0 %s 0 %s Z ' % tuple(
        fmt(v) for v in (side - 9, side, side, side, side - 9, side, side, side - 9, side, side, side, side - 9))
    ring += 'M 4.5 9 Q 4.5 4.5 9 4.5 L %s 4.5 Q %s 4.5 %s 9 L %s %s Q %s %s %s %s L 9 %s Q 4.5 %s 4.5 %s Z' % tuple(
        fmt(v) for v in (side - 9, side - 4.5, side - 4.5, side - 4.5, side - 9, side - 4.5, side - 4.5, side - 9,
                         side - 4.5, side - 4.5, side - 4.5, side - 9))
    d.add(el('path', d=ring, fill=d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1), fill_rule='evenodd', **line_style(1.8)))
    d.add(sparkle(side - 5, 5, 6, WHITE, 1, GOLD_D))
    return backs, save('portrait_frame', d)


def draw_portrait(out_dir, k):
    """Kind k's drawing cut to the portrait's square: its own picture, so nothing spills out."""
    side = PORTRAIT[2]
    x, y = PORTRAIT_AT
    return save('portrait_%02d' % k, Written(composed(
        out_dir, [(student_picture(k), x, y, 100 * PORTRAIT_S, 130 * PORTRAIT_S)], side, side)))


def name_layers(x, y, w, h, name):
    """A found student's name in the box: on one line if it fits at one of NAME_SIZES, else on
    two lines split at a blank (at the largest size both lines fit)."""
    for size in NAME_SIZES:
        if text_w(name, size, True) <= w:
            return [T(x, y + h / 2 - size * 0.7, w, size * 1.4, size, TEXT, 'center', name, True)]
    for size in NAME_SIZES:
        for cut in [i for i, ch in enumerate(name) if ch == ' ']:
            top, low = name[:cut], name[cut + 1:]
            if max(text_w(top, size, True), text_w(low, size, True)) <= w:
                lh = size * 1.25
                y0 = y + h / 2 - lh
                return [T(x, y0, w, lh, size, TEXT, 'center', top, True), T(x, y0 + lh, w, lh, size, TEXT, 'center', low, True)]
    raise SystemExit('a name does not fit its slot: %r' % name)


def draw_entry_parts():
    """The entry view: a photo frame, a window per rarity, the soil in front, tape."""
    fw, fh = 272, 292
    d = Doc(fw + 8, fh + 10)
    d.add(rrect(6, 8, fw, fh, 10, fill=OUT, fill_opacity=0.22))
    d.add(rrect(2, 2, fw, fh, 10, fill=d.lin([(0, WHITE), (1, '#f6efe0')], 0, 0, 0, 1), **line_style(2.8)))
    frame = save('entry_frame', d)
    win = (14, 14, fw - 24, fh - 70)          # the window inside the frame picture
    ww, wh = win[2], win[3]
    bgs = {}

    def hill(high, **paint):
        """The grass across the window's bottom: high for the plain kinds, lower for the rarer."""
        x1, x2, y0, y1, y2, y3 = (60, 150, 70, 96, 62, 84) if high else (70, 160, 60, 80, 54, 70)
        return el('path', d='M 0 %s C %s %s %s %s %s %s L %s %s L 0 %s Z' % (
            fmt(wh - y0), fmt(x1), fmt(wh - y1), fmt(x2), fmt(wh - y2), fmt(ww), fmt(wh - y3), fmt(ww), fmt(wh),
            fmt(wh)), **paint)

    def rays(cy, n, step, spread, fills, op):
        """n wedges of light from the window's middle, step degrees apart and spread wide."""
        cx = ww / 2
        out = []
        for k in range(n):
            a = k * step
            out.append(el('path', d='M %s %s L %s %s L %s %s Z' % (
                fmt(cx), fmt(cy), fmt(cx + 400 * math.cos(math.radians(a))), fmt(cy + 400 * math.sin(math.radians(a))),
                fmt(cx + 400 * math.cos(math.radians(a + spread))), fmt(cy + 400 * math.sin(math.radians(a + spread)))),
                fill=fills[k % len(fills)], fill_opacity=op))
        return out

    def sparkles(spots, edge):
        return [sparkle(x, y, r, WHITE, 1, edge) for x, y, r in spots]

    for t in ('common', 'withered', 'fancy', 'rare', 'legendary'):
        d = Doc(ww, wh)
        if t == 'common':
            d.add(el('rect', x=0, y=0, width=ww, height=wh, fill=d.lin([(0, SKY_TOP), (1, SKY_LOW)], 0, 0, 0, 1)))
            d.add(cloud(50, 40, 0.42), cloud(196, 66, 0.32))
            d.add(hill(True, fill=GRASS, stroke=GRASS_D, stroke_width=2))
            d.add(flower(24, wh - 52, '#ffb3c6', 0.8), flower(ww - 22, wh - 60, '#ffe07a', 0.8))
        elif t == 'withered':
            d.add(el('rect', x=0, y=0, width=ww, height=wh, fill=d.lin([(0, '#e6dccb'), (1, '#f3ede2')], 0, 0, 0, 1)))
            d.add(cloud(60, 44, 0.42, 0.6), cloud(190, 70, 0.34, 0.6))
            d.add(hill(True, fill='#c2b592', stroke='#9c8f6a', stroke_width=2))
            for x in (26, ww - 30):
                d.add(tuft(x, wh - 56, 0.8, '#9c8f6a'))
        elif t == 'fancy':
            d.add(el('rect', x=0, y=0, width=ww, height=wh, fill=d.lin([(0, '#bff0ee'), (1, '#eefcf6')], 0, 0, 0, 1)))
            d.add(rays(wh * 0.5, 12, 30, 12, [WHITE], 0.35))
            d.add(sparkles(((30, 30, 8), (ww - 34, 40, 10), (40, wh - 80, 6), (ww - 30, wh - 90, 7)), TEAL))
            d.add(hill(False, fill='#9ee0b6', stroke=GRASS_D, stroke_width=2))
        elif t == 'rare':
            d.add(el('rect', x=0, y=0, width=ww, height=wh, fill=d.rad([(0, '#fffbe0'), (0.6, '#ffe9a0'), (1, '#ffc95a')], 0.5, 0.45, 0.75)))
            d.add(rays(wh * 0.45, 16, 22.5, 9, [WHITE], 0.3))
            d.add(sparkles(((28, 28, 9), (ww - 30, 36, 11), (34, wh - 84, 7), (ww - 26, wh - 96, 8), (ww / 2 + 76, 20, 6)),
                           GOLD_D))
            d.add(hill(False, fill=GRASS, stroke=GRASS_D, stroke_width=2))
        else:
            d.add(el('rect', x=0, y=0, width=ww, height=wh, fill='#fff4d6'))
            d.add(rays(wh * 0.45, 18, 20, 10, ['#ff8fa0', '#ffd54a', '#9be26f', '#7fd3ff', '#b9a0ff', '#ffb35c'], 0.55))
            d.add(el('circle', cx=ww / 2, cy=wh * 0.45, r=70, fill=WHITE, fill_opacity=0.45))
            d.add(sparkles(((26, 26, 10), (ww - 28, 32, 12), (30, wh - 86, 8), (ww - 24, wh - 96, 9), (ww / 2 - 70, 18, 6)),
                           GOLD_D))
            d.add(hill(False, fill=GRASS, stroke=GRASS_D, stroke_width=2))
        bgs[t] = save('entry_bg_%s' % t, d)
    # the soil in front of the student and the window's edge
    fronts = {}
    for t, dry in (('fresh', False), ('dry', True)):
        d = Doc(ww, wh)
        my = wh - 34
        soil = d.lin([(0, '#d2b48c' if dry else SOIL_L), (0.5, '#b39b78' if dry else SOIL), (1, '#8c7656' if dry else SOIL_D)], 0, 0, 0, 1)
        m = 'M -4 %s C 20 %s 60 %s %s %s C %s %s %s %s %s %s L %s %s L -4 %s Z' % (
            fmt(my + 8), fmt(my - 8), fmt(my - 14), fmt(ww / 2), fmt(my - 14), fmt(ww - 60), fmt(my - 14), fmt(ww - 20), fmt(my - 8),
            fmt(ww + 4), fmt(my + 8), fmt(ww + 4), fmt(wh + 4), fmt(wh + 4))
        d.add(el('path', d=m, fill=soil, **line_style(2.8)))
        d.add(el('path', d='M 60 %s Q 100 %s 130 %s' % (fmt(my - 6), fmt(my - 11), fmt(my - 10)), fill='none',
                 stroke='#e8caa0' if not dry else '#e6d8bc', stroke_width=3, stroke_linecap='round', stroke_opacity=0.8))
        for (px, py, pr) in ((30, 14, 3.4), (70, 20, 2.6), (150, 16, 3.6), (200, 22, 2.6), (110, 24, 3)):
            d.add(el('circle', cx=px, cy=my + py, r=pr, fill='#8c7656' if dry else SOIL_D, fill_opacity=0.7))
        if dry:
            d.add(el('path', d='M 90 %s L 98 %s L 92 %s L 102 %s' % (fmt(my + 2), fmt(my + 10), fmt(my + 16), fmt(my + 26)), fill='none',
                     stroke='#7a6a50', stroke_width=2, stroke_linecap='round', stroke_linejoin='round'))
        else:
            d.add(tuft(12, my + 6, 0.8), tuft(ww - 10, my + 4, 0.7))
        d.add(el('rect', x=0, y=0, width=ww, height=wh, fill='none', **line_style(2.6)))
        fronts[t] = save('entry_front_%s' % t, d)
    # tape strips
    d = Doc(70, 30)
    d.add(el('polygon', points=pts([(6, 6), (64, 2), (66, 24), (8, 28)]), fill='#fff3b0', fill_opacity=0.85, stroke='#e0cf86', stroke_width=1.5))
    tape = save('tape', d)
    return dict(frame=(frame, fw + 8, fh + 10), win=win, bgs=bgs, fronts=fronts, tape=tape)


def draw_divider():
    d = Doc(240, 20)
    d.add(el('path', d='M 10 10 L 96 10', stroke='#e0cfa8', stroke_width=2.6, stroke_linecap='round'),
          el('path', d='M 144 10 L 230 10', stroke='#e0cfa8', stroke_width=2.6, stroke_linecap='round'),
          leaf(d, 120, 14, 16, -130, 0.5, (LEAF, GRASS_D), 1.8, vein=False),
          leaf(d, 120, 14, 16, -50, 0.5, ('#86d860', LEAF), 1.8, vein=False),
          el('circle', cx=104, cy=10, r=2.5, fill='#e0cfa8'), el('circle', cx=136, cy=10, r=2.5, fill='#e0cfa8'))
    return save('divider', d)


def draw_coin_icon():
    d = Doc(36, 36)
    d.add(*coin(d, 18, 17, 15))
    return save('coin', d)


def build_book(art, out_dir):
    desk = draw_desk()
    static = [I(desk, 0, 0, W, H)] + title_banner('title_ribbon', BOOK_WORDS['title'], LEAF)
    lx, ly, lw, lh = LEFT_PAGE
    static.append(T(lx, 98, lw, 30, 24, TEXT, 'center', BOOK_WORDS['roll'], True))
    static.append(T(lx, 576, lw, 24, 16, SOFT, 'center', BOOK_WORDS['hint']))
    art.symbol('book_zukan_bg', [static], note='the desk, the open book and its fixed words')

    # slots: the number on a slot is the kind it holds on the page shown, a child the code poses
    art.symbol('book_slot_number',
               [shadowed(0, 0, NUM_W, NUM_H, NUM_SIZE, WHITE, '#8a5a00', 'center', str(k), drop=1.5)
                for k in KINDS_RANGE],
               note='the number on a slot: pose k = kind k')
    cards, (cw, ch) = draw_slot_card()
    for j in range(1, KINDS_PER_PAGE + 1):
        poses = []
        for (file, y0) in cards:
            poses.append([I(file, 0, 0, cw, ch), C('num', 'book_slot_number', NUM_X, y0 + NUM_DY, pose=j)])
        art.symbol('book_slot%d' % j, poses,
                   note='slot button %d of the page shown: up, hover, pressed, inactive (its kind not found yet)' % j)

    empty, check, (mw, mh) = draw_marks()
    tx = STAMP_X + STAMP_R + 4     # the words beside the stamp
    tw = mw - tx - 2
    ty, th = STAMP_Y - 18, 36
    # a found slot's student: the portrait where the stamp is, the name beside it
    backs, frame = draw_portrait_parts()
    PORTRAITS.update({k: draw_portrait(out_dir, k) for k in KINDS_RANGE}, frame=frame)   # the help shows them too
    px, py, side = PORTRAIT
    art.symbol('book_mark_who', [
        [I(backs[tier(k, jackpot='legendary')], px, py, side + 4, side + 5), I(PORTRAITS[k], px, py, side, side),
         I(frame, px, py, side, side)] + name_layers(tx, 0, tw, mh, KINDS[k].name)
        for k in KINDS_RANGE
    ], note='over a found slot: pose k = the portrait and name of student kind k')
    art.symbol('book_mark', [
        [I(empty, 0, 0, mw, mh),
         T(STAMP_X - STAMP_R, STAMP_Y - STAMP_R, 2 * STAMP_R, 2 * STAMP_R, 24, '#bda77f', 'center', BOOK_WORDS['unknown'], True),
         T(tx, ty, tw, th, 24, '#cdb995', 'center', BOOK_WORDS['unknown_name'], True)],
        [C('who', 'book_mark_who', 0, 0), I(check, 0, 0, mw, mh)],
    ], note='tick mark of a slot: 1 = not found yet, 2 = found (its child shows who)')

    # tabs: the open page's tab is a child the code poses, over the tab's own look
    tab_colours = (LEAF, TEAL, VIOLET)
    for n, ((first, last), col) in enumerate(zip(book_tabs(), tab_colours)):
        name, label = 'tab%d' % (n + 1), tab_label(first, last)
        looks = {}
        for state, file, x0, y0, bh, face in draw_tab(name, col):
            dark = shade(face, -0.45)
            looks[state] = [I(file, 0, 0, TAB_W, TAB_H)] + \
                shadowed(x0 + 2, y0, TAB_W - x0 - 14, bh, 19, WHITE, dark, 'center', label)
        art.symbol('book_%s_open' % name, [[], looks['open']],
                   note='over page tab "%s": 1 = its page is not open, 2 = it is' % label)
        poses = []
        for state, (dx, dy) in (('up', (0, 0)), ('hover', (0, 0)), ('pressed', (3, 2)), ('inactive', (0, 0))):
            poses.append(looks[state] + [C('open', 'book_%s_open' % name, dx, dy, pose=2 if n == 0 else 1)])
        art.symbol('book_%s' % name, poses, note='page tab "%s": up, hover, pressed, inactive (nothing found on its page)' % label)

    # why a tab does not open: a note beside it for a moment after a refused click
    build_tab_note(art, tab_colours)

    # the entry view
    parts = draw_entry_parts()
    ENTRY.update(parts)   # the help's hint pages show these too
    frame, fw, fh = parts['frame']
    fx = (ENTRY_W - (fw - 8)) / 2
    fy = 0
    wx, wy, ww, wh = parts['win']
    badges = {t: draw_badge(t) for t in ('common', 'withered', 'fancy', 'rare', 'legendary')}
    stars = {t: draw_stars(t) for t in ('common', 'withered', 'fancy', 'rare', 'legendary')}
    divider = draw_divider()
    coin_file = draw_coin_icon()
    poses = []
    for k in KINDS_RANGE:
        name, desc, points = KINDS[k].name, KINDS[k].line, KINDS[k].points
        t = tier(k, jackpot='legendary')
        label, (lcol, _) = TIER_NAMES[t], TIER_LOOK[t]
        lay = [I(frame, fx, fy, fw, fh), I(parts['bgs'][t], fx + wx, fy + wy, ww, wh)]
        # the student pokes out of the soil, as in a plot
        sw, sh = 170, 221
        lay.append(I(student_picture(k), fx + wx + ww / 2 - sw / 2, fy + wy + wh - sh, sw, sh))
        lay.append(I(parts['fronts']['dry' if t == 'withered' else 'fresh'], fx + wx, fy + wy, ww, wh))
        lay.append(I(parts['tape'], fx - 22, fy - 6, 70, 30))
        lay.append(I(badges[t], fx + fw - 8 - 34, fy - 10, 44, 44))
        # the number on the frame's wide bottom edge
        lay.append(T(fx + 14, fy + wy + wh + 6, fw - 36, 40, 22, SOFT, 'center', BOOK_WORDS['number'] % k, True))
        y = fy + fh + 4
        size = 30 if text_w(name, 30, True) <= ENTRY_W else 26
        lay.append(T(0, y, ENTRY_W, 40, size, TEXT, 'center', name, True))
        y += 42
        sfile, sw_ = stars[t]
        lw_ = text_w(label, 19, True)
        total = sw_ + 8 + lw_
        x0 = ENTRY_W / 2 - total / 2
        lay.append(I(sfile, x0, y + 1, sw_, 26))
        lay.append(T(x0 + sw_ + 8, y, lw_ + 2, 28, 19, lcol, 'left', label, True))
        y += 34
        ptxt = points_text(points)
        pw = text_w(ptxt, 24, True)
        total = 34 + 8 + pw
        x0 = ENTRY_W / 2 - total / 2
        lay.append(I(coin_file, x0, y + 1, 36, 36))
        lay.append(T(x0 + 42, y, pw + 2, 38, 24, '#a86e00', 'left', ptxt, True))
        y += 46
        lay.append(I(divider, ENTRY_W / 2 - 120, y, 240, 20))
        y += 24
        lay.append(T(0, y, ENTRY_W, 30, 18, TEXT, 'center', desc))
        poses.append(lay)
    art.symbol('book_entry', poses, note='the entry view: pose k = the entry of student kind k')

    # buttons
    make_button(art, 'book_bt_back', 'back', 124, 52, (TEAL, TEAL_HI, TEAL_LO), BACK, 22, 'home')

    places = [('bg', 'book_zukan_bg', 0, 0, '')]
    for j in range(1, KINDS_PER_PAGE + 1):
        col, row = (j - 1) % 2, (j - 1) // 2
        places.append(('bt_zukan%d' % j, 'book_slot%d' % j, SLOT_X[col], SLOT_Y0 + row * SLOT_DY, 'button'))
    for j in range(1, KINDS_PER_PAGE + 1):
        col, row = (j - 1) % 2, (j - 1) // 2
        places.append(('ck%d' % j, 'book_mark', SLOT_X[col] + MARK_DX, SLOT_Y0 + row * SLOT_DY + MARK_DY, 'pose 1'))
    for n in range(len(book_tabs())):
        places.append(('bt_zukan%d' % (11 + n), 'book_tab%d' % (n + 1), TAB_X, TAB_Y + n * TAB_DY, 'button'))
    places.append(('zentai', 'book_entry', ENTRY_X, ENTRY_Y, 'pose 1'))
    places.append(('bt_zukan14', 'book_bt_back', BACK_POS[0], BACK_POS[1], 'button'))
    places.append(('tabnote', 'book_tabnote', TAB_NOTE_X, 0, 'pose 1'))
    art.scene(BOOK_SCENE, places, note='the collection book (timeline label zukan)')


# ---------------------------------------------------------------------------------------------
# The help pages

SHEET = (40, 80, 880, 474)           # the paper sheet
ILL = (74, 150, 380, 372)            # the picture box of a page
TXT_X, TXT_W = 486, 396              # the words of a page
PREV_POS, NEXT_POS = (52, 566), (760, 566)


def draw_help_bg():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=d.lin([(0, '#fff6e2'), (1, '#f3e2bf')], 0, 0, 0, 1)))
    for k in range(0, W, 48):
        d.add(el('rect', x=k, y=0, width=22, height=H, fill='#f6e8c8', fill_opacity=0.7))
    d.add(el('rect', x=-10, y=548, width=980, height=100, fill=d.lin([(0, '#c48a4e'), (1, '#9a6a3c')], 0, 0, 0, 1), **line_style(3)))
    for k in range(5):
        d.add(el('path', d='M -10 %s L 970 %s' % (fmt(572 + k * 16), fmt(572 + k * 16)), stroke='#8e5f35', stroke_width=1.5, stroke_opacity=0.5))
    d.add(el('rect', x=-10, y=540, width=980, height=14, fill=WOOD_B, **line_style(2.4)))
    x, y, w, h = SHEET
    d.add(rrect(x + 6, y + 8, w, h, 16, fill=OUT, fill_opacity=0.22))
    d.add(rrect(x, y, w, h, 16, fill=d.lin([(0, PAPER), (1, '#fbf1dc')], 0, 0, 0, 1), **line_style(3)))
    d.add(rrect(x + 10, y + 10, w - 20, h - 20, 10, fill='none', stroke='#eadcbf', stroke_width=2, stroke_dasharray='8 6'))
    # binder rings along the top: each comes out of a hole and goes over the edge
    for k in range(9):
        rx = x + 70 + k * (w - 140) / 8
        d.add(el('ellipse', cx=rx + 6, cy=y + 15, rx=6.5, ry=5, fill='#5a3e2a', **line_style(1.6)))
        ring = 'M %s %s L %s %s A 6 6 0 0 1 %s %s L %s %s' % (fmt(rx), fmt(y + 14), fmt(rx), fmt(y - 6), fmt(rx + 12), fmt(y - 6),
                                                              fmt(rx + 12), fmt(y + 1))
        d.add(el('path', d=ring, fill='none', stroke=OUT, stroke_width=7.5, stroke_linecap='round', stroke_linejoin='round'))
        d.add(el('path', d=ring, fill='none', stroke='#d3d8e2', stroke_width=3.6, stroke_linecap='round', stroke_linejoin='round'))
        d.add(el('path', d='M %s %s L %s %s' % (fmt(rx - 0.8), fmt(y + 8), fmt(rx - 0.8), fmt(y - 4)), stroke=WHITE, stroke_width=1.4,
                 stroke_linecap='round', stroke_opacity=0.8))
    # the page counter's little tag on the floor board
    d.add(rrect(372, 572, 216, 42, 21, fill=OUT, fill_opacity=0.2))
    d.add(rrect(370, 568, 216, 40, 20, fill=PAPER, stroke=WOOD_B, stroke_width=2.6))
    # potted sprouts on the floor corners
    return save('help_bg', d)


def draw_bullet():
    d = Doc(24, 24)
    d.add(el('path', d='M 12 22 C 13 17 11 14 12 10', fill='none', stroke=OUT, stroke_width=4.5, stroke_linecap='round'),
          el('path', d='M 12 22 C 13 17 11 14 12 10', fill='none', stroke='#5aa844', stroke_width=2, stroke_linecap='round'),
          leaf(d, 12, 11, 11, -160, 0.55, (LEAF, '#4f9a3a'), 1.7, vein=False),
          leaf(d, 12, 11, 12, -25, 0.55, ('#86d860', LEAF), 1.7, vein=False))
    return save('bullet', d)


def draw_ill_frame():
    """A rounded picture card behind a page's illustration."""
    x, y, w, h = ILL
    d = Doc(w + 8, h + 10)
    d.add(rrect(5, 8, w, h, 16, fill=OUT, fill_opacity=0.16))
    d.add(rrect(2, 2, w - 2, h - 2, 16, fill='#fffdf6', stroke='#dcc9a2', stroke_width=2.6))
    return save('ill_frame', d)


def garden_card(name, w, h, night=False, grass_y=None, with_school=False):
    """Sky and grass in a rounded card, w x h."""
    d = Doc(w, h)
    gy = grass_y if grass_y is not None else h * 0.5
    sky = d.lin([(0, '#2f3f78'), (1, '#6a6fb0')] if night else [(0, SKY_TOP), (1, SKY_LOW)], 0, 0, 0, 1)
    d.add(rrect(2, 2, w - 4, h - 4, 14, fill=sky))
    if night:
        rnd = random.Random(9)
        for _ in range(22):
            d.add(el('circle', cx=rnd.uniform(14, w - 14), cy=rnd.uniform(12, gy - 20), r=rnd.uniform(1.2, 2.6), fill='#fff6c8', fill_opacity=0.9))
    else:
        d.add(cloud(w * 0.22, h * 0.16, 0.36), cloud(w * 0.78, h * 0.26, 0.28))
    if with_school:
        d.add(school(d, w * 0.5, gy + 2, 0.62, full=False))
    grass = '#4f8a4a' if night else GRASS
    p = 'M 2 %s C %s %s %s %s %s %s L %s %s Q %s %s %s %s L 16 %s Q 2 %s 2 %s Z' % (
        fmt(gy), fmt(w * 0.3), fmt(gy - 18), fmt(w * 0.6), fmt(gy + 8), fmt(w - 2), fmt(gy - 10), fmt(w - 2), fmt(h - 16),
        fmt(w - 2), fmt(h - 2), fmt(w - 16), fmt(h - 2), fmt(h - 2), fmt(h - 2), fmt(h - 16))
    d.add(el('path', d=p, fill=grass))
    d.add(rrect(2, 2, w - 4, h - 4, 14, fill='none', **line_style(2.6)))
    return save(name, d)


# ---------------------------------------------------------------------------------------------
# The parts of a help page: chapter ribbon, title, picture card, the words beside it, the counter

CARD = (ILL[0] + 12, ILL[1] + 12, ILL[2] - 24, ILL[3] - 24)   # the picture card inside its frame
PARA_SIZES = (20, 19, 18, 17, 16)    # a page's words at the first of these sizes that fits
FACT_H, FACT_LABEL_W = 34, 128       # a fact row and its label's room
ROW_H = 25                           # a table row
BLOCK_GAP = 12
CHAPTER_COLOURS = {'start': CORAL, 'runs': LEAF, 'points': GOLD_D, 'wither': WITHER_D, 'council': TEAL,
                   'book': VIOLET, 'hints': '#4f9ad8', 'tips': RUBY, 'credits': WOOD_B}
assert sorted(CHAPTER_COLOURS) == sorted(HELP_CHAPTERS)


def shown(text):
    """Text as the page shows it: the no-break marks of content.py become blanks."""
    return text.replace(NBSP, ' ')


def wrap(text, size, widths, bold=False, what=''):
    """The lines of a sentence: the first fits widths[0], the others widths[1]. A first line
    that cannot take even one word is left empty. Words joined by NBSP stay on one line."""
    lines, cur = [], ''
    for word in (shown(w) for w in text.split()):
        width = widths[0] if not lines else widths[1]
        t = (cur + ' ' + word).strip()
        if text_w(t, size, bold) <= width:
            cur = t
            continue
        if not cur and not lines:
            lines.append('')           # the lead-in leaves no room on the first line
        elif not cur:
            raise SystemExit('a word is wider than its column: %r (%s)' % (word, what))
        else:
            lines.append(cur)
        cur = word
        if text_w(cur, size, bold) > widths[1]:
            raise SystemExit('a word is wider than its column: %r (%s)' % (word, what))
    lines.append(cur)
    return lines


def fitted(x, y, w, h, sizes, color, align, text, bold=True):
    """A text layer at the first size that fits its box."""
    text = shown(text)
    for size in sizes:
        if text_w(text, size, bold) <= w:
            return T(x, y + (sizes[0] - size) * 0.6, w, h, size, color, align, text, bold, min_size=15)
    raise SystemExit('text does not fit its box at any size: %r' % text)


def para_layers(x, y, w, lead, text, bullet, size, what):
    """One paragraph with its bullet (the sprout, or a numbered badge); returns its layers and
    the y below it."""
    lh, gap = size * 1.3, size * 0.3
    out = []
    if bullet is None:
        out.append(I(PIECES['bullet'], x, y + lh / 2 - 12, 24, 24))
    else:
        out += number_badge(x + 12, y + lh / 2, bullet)
    tx, tw = x + 32, w - 32
    first_x = 0
    if lead:
        lw = text_w(lead, size, True)
        out.append(T(tx, y, lw + 1, lh, size, TEXT, 'left', lead, True))
        first_x = lw + text_w(' ', size)
    if isinstance(text, list):
        lines = [shown(t) for t in text]
    else:
        lines = wrap(text, size, (tw - first_x, tw), what=what)
    for k, line in enumerate(lines):
        lx = tx + (first_x if k == 0 else 0)
        if line:
            out.append(T(lx, y, tx + tw - lx, lh, size, TEXT, 'left', line, min_size=15))
        y += lh + (gap if k < len(lines) - 1 else 0)
    return out, y


def facts_layers(x, y, w, rows):
    out = []
    for i, (label, value) in enumerate(rows):
        out.append(I(PIECES['fact_row'][i % 2], x, y, w, FACT_H - 4))
        out.append(T(x + 12, y + 6, FACT_LABEL_W - 16, 20, 16, SOFT, 'left', label, True, min_size=15))
        vx, vw = x + FACT_LABEL_W, w - FACT_LABEL_W - 8
        if isinstance(value, tuple):
            _, t, words = value
            sfile, sw = PIECES['stars'][t]
            out.append(I(sfile, vx, y + 2, sw, 26))
            out.append(fitted(vx + sw + 6, y + 3, vw - sw - 6, 24, (19, 17, 16, 15), TIER_LOOK[t][0], 'left', words))
        else:
            out.append(fitted(vx, y + 3, vw, 24, (19, 18, 17, 16, 15), TEXT, 'left', value))
        y += FACT_H
    return out, y - 4


def table_layers(x, y, w, columns, rows):
    out = []
    assert sum(c[1] for c in columns) <= w, columns
    if any(c[0] for c in columns):
        cx = x
        for header, cw, align in columns:
            if header:
                out.append(fitted(cx + 6, y, cw - 12, 20, (15,), SOFT, align, header))
            cx += cw
        y += 22
    for i, row in enumerate(rows):
        out.append(I(PIECES['table_row'][i % 2], x, y, w, ROW_H - 2))
        cx = x
        for n, (cell, (_, cw, align)) in enumerate(zip(row, columns)):
            if cell:
                out.append(fitted(cx + 5, y + 2, cw - 10, 20, (16, 15), SOFT if n == 0 else TEXT, align, cell))
            cx += cw
        y += ROW_H
    return out, y - 2


def column_layers(sheet, size):
    """The words beside the picture at paragraph size `size`, from y = 0: layers, height."""
    x, w = TXT_X, TXT_W
    out, y = [], 0
    for n, b in enumerate(sheet.blocks):
        if n:
            y += BLOCK_GAP
        if b[0] == 'para':
            lay, y = para_layers(x, y, w, b[1], b[2], b[3], size, sheet.title)
        elif b[0] == 'facts':
            lay, y = facts_layers(x, y, w, b[1])
        elif b[0] == 'table':
            lay, y = table_layers(x, y, w, b[1], b[2])
        else:
            lines = wrap(b[1], 15, (w, w), what=sheet.title)
            lay = []
            for line in lines:
                lay.append(T(x, y, w, 20, 15, SOFT, 'left', line, min_size=15))
                y += 20
        out += lay
    return out, y


def moved(layers, dy):
    out = []
    for layer in layers:
        layer = list(layer)
        layer[3 if layer[0] == 'image' else 2] += dy
        out.append(tuple(layer))
    return out


def words_beside(sheet):
    """The page's words at the largest size that fits beside the picture, centred on it."""
    for size in PARA_SIZES:
        lay, height = column_layers(sheet, size)
        if height <= ILL[3]:
            return moved(lay, ILL[1] + (ILL[3] - height) / 2)
    raise SystemExit('the words of help page "%s" do not fit beside its picture (%d > %d)'
                     % (sheet.title, height, ILL[3]))


def number_badge(cx, cy, n, r=12):
    return [I(PIECES['number'], cx - r, cy - r, 2 * r, 2 * r),
            T(cx - r, cy - r * 0.72, 2 * r, r * 1.5, r * 1.15, WHITE, 'center', '%d' % n, True)]


RIBBONS = {}


def chapter_ribbon(chapter):
    """The chapter's name on a ribbon across the top, in the chapter's colour."""
    if chapter not in RIBBONS:
        RIBBONS[chapter] = title_banner('ribbon_%s' % chapter, HELP_CHAPTERS[chapter], CHAPTER_COLOURS[chapter])
    return RIBBONS[chapter]


def page_title(title):
    tw = text_w(title, 30, True)
    assert tw <= SHEET[2] - 140, title
    return [T(SHEET[0] + 20, 98, SHEET[2] - 40, 40, 30, TEXT, 'center', title, True),
            I(PIECES['leaves_l'], W / 2 - tw / 2 - 46, 104, 36, 28),
            I(PIECES['leaves_r'], W / 2 + tw / 2 + 10, 104, 36, 28)]


def draw_page_parts():
    """The pictures every help page is made of."""
    PIECES['bullet'] = draw_bullet()
    PIECES['frame'] = draw_ill_frame()
    d = Doc(36, 28)
    d.add(leaf(d, 32, 22, 22, -160, 0.5, (LEAF, GRASS_D), 2, vein=False), leaf(d, 32, 22, 18, -120, 0.5, ('#86d860', LEAF), 2, vein=False))
    PIECES['leaves_l'] = save('title_leaves_l', d)
    d = Doc(36, 28)
    d.add(leaf(d, 4, 22, 22, -20, 0.5, (LEAF, GRASS_D), 2, vein=False), leaf(d, 4, 22, 18, -60, 0.5, ('#86d860', LEAF), 2, vein=False))
    PIECES['leaves_r'] = save('title_leaves_r', d)
    d = Doc(24, 24)
    d.add(el('circle', cx=12, cy=13, r=10.5, fill=OUT, fill_opacity=0.2),
          el('circle', cx=12, cy=12, r=10.5, fill=d.lin([(0, CORAL_HI), (1, CORAL_LO)], 0, 0, 0, 1), **line_style(2)))
    PIECES['number'] = save('number_badge', d)
    rows = []
    for n, fill in enumerate(('#fbeed2', '#fff8ea')):
        d = Doc(TXT_W, FACT_H - 4)
        d.add(rrect(1, 1, TXT_W - 2, FACT_H - 6, 9, fill=fill, stroke='#ead8b4', stroke_width=1.6))
        rows.append(save('fact_row_%d' % (n + 1), d))
    PIECES['fact_row'] = rows
    rows = []
    for n, fill in enumerate(('#fbeed2', '#fffaf0')):
        d = Doc(TXT_W, ROW_H - 2)
        d.add(rrect(0, 0, TXT_W, ROW_H - 2, 6, fill=fill))
        rows.append(save('table_row_%d' % (n + 1), d))
    PIECES['table_row'] = rows
    PIECES['stars'] = {t: ('book/stars_%s.svg' % t, 4 + TIER_LOOK[t][1] * 24) for t in TIER_LOOK}


PIECES = {}


_SVG_SIZE = re.compile(r'<svg[^>]*?\swidth="([\d.]+)"[^>]*?\sheight="([\d.]+)"')


def check_proportions(layers, out_dir, title):
    """Every picture of a help page in a box of whole units with the picture's own proportions
    (to the nearest unit). The game keeps a picture's proportions from the first size it draws it
    at, so a picture drawn elsewhere in other proportions would come out a pixel different from
    the art viewer's drawing of the page."""
    for layer in layers:
        if layer[0] != 'image':
            continue
        _, file, x, y, w, h, _ = layer
        if file in WRITTEN:
            text = WRITTEN[file]
        else:
            with open(os.path.join(out_dir, file), encoding='utf-8') as fh:
                text = fh.read(400)
        pw, ph = (float(v) for v in _SVG_SIZE.search(text).groups())
        if (fmt(w), fmt(h)) == (fmt(pw), fmt(ph)):
            continue   # its own size
        whole = abs(w - round(w)) < 1e-6 and abs(h - round(h)) < 1e-6
        if not whole or (round(h * pw / ph) != round(w) and round(w * ph / pw) != round(h)):
            raise SystemExit('help page "%s": %s in a box of %s x %s, not of its own proportions %s x %s'
                             % (title, file, fmt(w), fmt(h), fmt(pw), fmt(ph)))


class _Caught:
    """Stands in for the art file to take the poses of one symbol."""

    def symbol(self, name, poses, note=None):
        self.name, self.poses = name, poses


def paging_button(art, sym, name, label, icon, icon_right=False):
    """Previous or next: the coral button of make_button, with a fourth pose, its inactive look
    (greyed, at rest, its words faded) for the first or the last page."""
    grey = mix(CORAL, DISABLED, 0.85)
    look = BUTTON_LOOK._replace(states=BUTTON_LOOK.states + (('inactive', 4, 0.1, 6),))
    caught = _Caught()
    make_button(caught, sym, name, 150, 58, (CORAL, CORAL_HI, CORAL_LO, grey), label, 24, icon, icon_right, look=look)
    *active, inactive = caught.poses
    drop, words = [layer for layer in inactive if layer[0] == 'text']
    faded = [layer for layer in inactive if layer[0] != 'text'] + [drop[:6] + (shade(grey, -0.25),) + drop[7:],
                                                                   words[:6] + ('#f6f1ea',) + words[7:]]
    art.symbol(caught.name, active + [faded], note='button "%s": up, hover, pressed, inactive' % label)


def help_pages(art, out_dir):
    """The help view's poses, one per page of content.HELP_BOOK, and the help scene; returns the
    figures the pages print as lines "page key value"."""
    bg = draw_help_bg()
    draw_page_parts()
    ix, iy, iw, ih = ILL
    poses, figures = [], []
    total = len(HELP_BOOK)
    assert {s.picture[0] for s in HELP_BOOK} == set(PICTURES), 'a picture for every page, and no picture left over'
    for n, sheet in enumerate(HELP_BOOK, 1):
        lay = chapter_ribbon(sheet.chapter) + page_title(sheet.title)
        kind, args = sheet.picture[0], sheet.picture[1:]
        if kind == 'finale':
            lay += PICTURES[kind](sheet, *args)
        else:
            lay.append(I(PIECES['frame'], ix - 2, iy - 2, iw + 8, ih + 10))
            lay += PICTURES[kind](sheet, *args)
            lay += words_beside(sheet)
        lay.append(T(370, 568, 216, 40, 18, SOFT, 'center', HELP_FOOTER % (n, total), True))
        check_proportions(lay, out_dir, sheet.title)
        assert not any(layer[0] == 'text' and NBSP in layer[-1] for layer in lay), sheet.title
        poses.append(lay)
        figures += ['%d %s %d' % (n, key, value) for key, value in sheet.figures]
    art.symbol('book_help_page', poses,
               note='help page n = pose n: the chapter on a ribbon, the title, a picture and its words')
    art.symbol('book_help_bg', [[I(bg, 0, 0, W, H)]], note='the help room: wall, floor and the paper sheet')
    paging_button(art, 'book_bt_prev', 'prev', BOOK_WORDS['prev'], 'prev')
    paging_button(art, 'book_bt_next', 'next', NEXT, 'next', icon_right=True)
    places = [('bg', 'book_help_bg', 0, 0, ''),
              ('mckaisetu', 'book_help_page', 0, 0, 'pose 1'),
              ('bt_kaisetu1', 'book_bt_prev', PREV_POS[0], PREV_POS[1], 'button'),
              ('bt_kaisetu2', 'book_bt_next', NEXT_POS[0], NEXT_POS[1], 'button'),
              ('bt_kaisetu3', 'book_bt_back', BACK_POS[0], BACK_POS[1], 'button')]
    art.scene(HELP_SCENE, places, note='the help pages (timeline label help)')
    return figures


FIGURES_HEADER = ['# ' + h for h in LICENCE_LINES] + [
    '# The game figures the help pages print, one a line: page, key, value.',
    '# Written by tools/art/gen_book.py; tests/unit/help_figures_test.cpp checks each against the game.',
]


# ---------------------------------------------------------------------------------------------
# The pictures of the help pages, by the name content.HELP_BOOK gives them; each draws into the
# picture card (CARD) and returns its layers

PICTURES = {}


def picture(fn):
    PICTURES[fn.__name__[4:]] = fn
    return fn


def card_origin():
    return CARD[0], CARD[1], CARD[2], CARD[3]


@picture
def ill_goal(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(GARDEN_CARD, cx0, cy0, cardw, cardh), I(CAP_FILE, cx0 + 18, cy0 + 40, 120, 90)]
    s = 1.25
    for k, px, py in ((17, 0.5, 150), (1, 0.2, 190), (25, 0.8, 190)):
        ill += plot_layers(k, cx0 + cardw * px - 46 * s, cy0 + py, s)
    ill.append(I(badges_for_help['fancy'], cx0 + cardw * 0.5 + 30, cy0 + 146, 32, 32))
    ill.append(I(badges_for_help['rare'], cx0 + cardw * 0.8 + 30, cy0 + 186, 32, 32))
    return ill


@picture
def ill_garden(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    gw, gh = GARDEN_BOX[2] * GARDEN_MINI, GARDEN_BOX[3] * GARDEN_MINI
    top = cy0 + 74   # below the tag, in the middle of the grass under it
    ill.append(I(GARDEN_PICTURE, cx0 + (cardw - gw) / 2, top + (cy0 + cardh - 12 - top - gh) / 2, gw, gh))
    ill.append(I(TAG, cx0 + cardw / 2 - 56, cy0 + 22, 112, 40))
    ill.append(T(cx0 + cardw / 2 - 54, cy0 + 26, 104, 28, 20, TEXT, 'center', sheet.words['count'], True))
    return ill


@picture
def ill_runs(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return run_card(3, sheet.words['panel'], sheet.words['buttons'])


def run_card(on, panel, labels):
    """The run panel with run `on` lit and pressed, the hand on its button."""
    cx0, cy0, cardw, cardh = card_origin()
    bx0, bdx = 26, 63
    ill = [I(RUN_CARDS[on], cx0, cy0, cardw, cardh)]
    ill.append(T(cx0 + 20, cy0 + 30, cardw - 40, 24, 18, SOFT, 'left', panel, True))
    for n, label in enumerate(labels):
        bx = cx0 + bx0 + n * bdx
        top = cy0 + 150 + (6 if n == on - 1 else 0)
        ill += shadowed(bx, top + 10, 54, 24, 18, WHITE, shade(CORAL, -0.42), 'center', label)
    ill.append(I(HAND, cx0 + bx0 + (on - 1) * bdx + 36, cy0 + 190, 44, 64))
    return ill


@picture
def ill_run(sheet, run):
    return run_card(run, GROWTH_RUN, [run_short(m) for m in RUN_MINUTES])


@picture
def ill_short_long(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(METERS, cx0, cy0, cardw, cardh)]
    words = sheet.words
    for n, (label, y0) in enumerate(((words['short'], 6), (words['long'], cardh / 2 + 4))):
        ill.append(T(cx0 + 6, cy0 + y0 + 10, 74, 24, 17, CORAL_LO if n == 0 else TEAL_LO, 'center', label, True))
        ill.append(T(cx0 + 150, cy0 + y0 + 28, 186, 22, 16, SOFT, 'left', words['sprouting'][n], True))
        ill.append(T(cx0 + 150, cy0 + y0 + 72, 186, 22, 16, SOFT, 'left', words['withering'][n], True))
    ill.append(I(SPROUT_ICON, cx0 + 106, cy0 + 6 + 46, 36, 30))
    ill.append(I(SPROUT_ICON, cx0 + 106, cy0 + cardh / 2 + 4 + 46, 36, 30))
    ill.append(I(WILT_ICON, cx0 + 106, cy0 + 6 + 90, 36, 30))
    ill.append(I(WILT_ICON, cx0 + 106, cy0 + cardh / 2 + 4 + 90, 36, 30))
    return ill


@picture
def ill_sweep(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    s = 1.0
    row_y = cy0 + 150
    for n, k in enumerate((1, 12, 6)):
        px = cx0 + 16 + n * 112
        lift = 30 if n == 0 else 0
        if n == 0:
            ill.append(I(POP, px - 14, row_y - 56, 124, 100))
        ill += plot_layers(k, px, row_y, s, lift=lift)
    ill.append(I(SWOOSH, cx0, cy0 + 80, cardw, 150))
    ill.append(I(HAND, cx0 + 266, cy0 + 130, 55, 80))
    ill.append(I(MOUSE, cx0 + 26, cy0 + 22, 70, 84))
    ill.append(T(cx0 + 100, cy0 + 44, 220, 24, 18, SOFT, 'left', sheet.words['hold'], True))
    ill.append(T(cx0 + 120, cy0 + 276, 220, 24, 18, SOFT, 'left', sheet.words['sweep'], True))
    return ill


def points_tag(px, py, value, color='#a86e00'):
    return [I(TAG, px, py, 112, 40), I(COIN_SMALL, px + 6, py + 6, 28, 28),
            T(px + 36, py + 4, 72, 30, 20, color, 'left', number_text(value), True)]


@picture
def ill_points(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, k in enumerate(sheet.words['kinds']):
        col, row = n % 2, n // 2
        px = cx0 + 28 + col * 172
        py = cy0 + 14 + row * 166
        ill += plot_layers(k, px, py, 1.0)
        t = tier(k, jackpot='legendary')
        if t != 'common':
            ill.append(I(badges_for_help[t], px + 70, py + 4, 28, 28))
        ill += points_tag(px + 2, py + 108, POINTS[k])
    return ill


def frame_pic(x, y, size, pic, color, inset=10):
    """A picture in a coloured frame, as the council shows its offers."""
    return [I(OFFER_FRAMES[color], x, y, size, size),
            I(pic, x + inset + 4, y + inset + 4, size - 2 * inset - 8, size - 2 * inset - 8)]


MAIN_MINI = (339, 226)    # the main screen in small: 960 x 640 at 339 / 960, in whole pixels


PLOTS_AT = (34, 146)                # the main screen's first plot; then three rows of nine
GARDEN_BOX = (12, 146, 936, 332)    # the part of the main screen the help shows of its garden
GARDEN_MINI = 0.35                  # at this scale


def draw_garden_bed():
    """The raised bed behind a row of plots, as the main screen's lawn has it (924 x 46 from its
    top-left, the shadow below included)."""
    d = Doc(928, 48)
    d.add(rrect(3, 7, 920, 40, 10, fill=OUT, fill_opacity=0.15),
          rrect(1.25, 1.25, 921.5, 37.5, 10, fill=WOOD_B, **line_style(2.5)),
          rrect(6, 4, 912, 28, 8, fill=d.lin([(0, SOIL_D), (1, '#7f5232')], 0, 0, 0, 1)))
    return save('ill_garden_bed', d)


def garden_parts():
    """The main screen's plots as it places them (file, x, y, w, h), a few with students."""
    parts = []
    kinds = {2: 1, 5: 12, 11: 2, 15: 5, 20: 9, 24: 4}
    for i in range(PLOT_COUNT):
        x, y = PLOTS_AT[0] + 100 * (i % 9), PLOTS_AT[1] + 110 * (i // 9)
        if i in kinds:
            parts += [('main/plot_soil.svg', x, y, 92, 104), (student_picture(kinds[i]), x + 6, y, 80, 104),
                      ('main/plot_rim.svg', x, y, 92, 104)]
        else:
            parts.append(('main/plot_empty.svg', x, y, 92, 104))
    return parts


def main_screen_parts():
    """The pictures of the main screen as it places them (file, x, y, w, h), with a few students
    in the plots, for the help's picture of that screen."""
    parts = [('main/bg.svg', 0, 0, W, H), ('main/icon_points.svg', 20, 17, 44, 44),
             ('main/icon_clock.svg', 268, 17, 44, 44), ('main/timebar_fill.svg', 318, 38, 197, 17.5),
             ('main/btn_sound_shadow_up.svg', 539, 8, 68, 64), ('main/btn_sound_up.svg', 541, 10, 64, 56),
             ('main/sound_level_5.svg', 548, 14, 50, 30)]
    for (x, y), icon in zip(((616, 10), (866, 10)), ('council', 'help')):
        parts += [('main/btn_nav_up.svg', x, y, 84, 56), ('main/icon_%s.svg' % icon, x + 27, y + 4, 30, 30)]
    # the Book button still locked, its tag hanging from it
    parts += [('main/roster_closed.svg', 707, 8, 62, 60), ('main/book_lock_tag.svg', 749, 58, 130, 56),
              ('main/btn_nav_locked.svg', 772, 10, 84, 56), ('main/icon_book_locked.svg', 799, 14, 30, 30)]
    parts += garden_parts()
    for n in range(5):
        parts += [('main/lamp_off.svg', 37 + 84 * n, 508, 36, 36), ('main/btn_run_up.svg', 17 + 84 * n, 554, 76, 60)]
    for x, key in zip((446, 544, 642, 740), ('secretary', 'instructor', 'facility', 'roomchief')):
        parts += [('main/card_%s.svg' % key, x, 482, 94, 150), (staff_picture(key, 1), x + 5, 508, 84, 84)]
    parts.append(('main/card_item.svg', 842, 482, 108, 150))
    return parts


def composed(out_dir, parts, w, h):
    """One SVG of w x h holding other SVGs of the art being written (already in out_dir, or kept
    by this run), each moved and scaled into its box (x, y, w, h); the gradients of each keep to
    their own picture."""
    ns = 'http://www.w3.org/2000/svg'
    ET.register_namespace('', ns)
    root = ET.Element('{%s}svg' % ns, {'width': fmt(w), 'height': fmt(h), 'viewBox': '0 0 %s %s' % (fmt(w), fmt(h))})
    defs = ET.SubElement(root, '{%s}defs' % ns)
    for n, (file, x, y, bw, bh) in enumerate(parts):
        src = ET.fromstring(WRITTEN[file]) if file in WRITTEN else ET.parse(os.path.join(out_dir, file)).getroot()
        vx, vy, vw, vh = (float(v) for v in src.get('viewBox').split())
        prefix = 'p%d' % n
        for e in src.iter():
            if 'id' in e.attrib:
                e.attrib['id'] = prefix + e.attrib['id']
            for a in ('fill', 'stroke'):
                if e.attrib.get(a, '').startswith('url(#'):
                    e.attrib[a] = 'url(#%s%s' % (prefix, e.attrib[a][5:])
        group = ET.SubElement(root, '{%s}g' % ns, {'transform': 'translate(%s %s) scale(%s %s) translate(%s %s)' % (
            fmt(x), fmt(y), fmt(bw / vw), fmt(bh / vh), fmt(-vx), fmt(-vy))})
        for child in src:
            if child.tag == '{%s}defs' % ns:
                defs.extend(list(child))
            else:
                group.append(child)
    return ET.tostring(root, encoding='unicode') + '\n'


@picture
def ill_mainscreen(sheet):
    """The main screen in small, made of its own pictures, with numbers on its parts."""
    cx0, cy0, cardw, cardh = card_origin()
    mw, mh = MAIN_MINI
    ox, oy = cx0 + (cardw - mw) / 2, cy0 + (cardh - mh) / 2
    s = mw / W
    ill = [I(SHOP_PLAIN, cx0, cy0, cardw, cardh), I(MAIN_PICTURE, ox, oy, mw, mh)]
    for n, (x, y) in enumerate(((130, 40), (450, 40), (830, 40), (480, 310), (223, 590), (698, 590)), 1):
        ill += number_badge(ox + x * s, oy + y * s, n, 13)
    return ill


@picture
def ill_screens(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    icons = ['main/icon_council.svg', 'main/icon_book.svg', 'main/icon_help.svg', None]
    for n, (icon, label) in enumerate(zip(icons, sheet.words['cards'])):
        col, row = n % 2, n // 2
        px, py = cx0 + 18 + col * 170, cy0 + 14 + row * 162
        ill.append(I(COUNCIL_CARD, px, py, 150, 148))
        ill.append(T(px, py + 4, 146, 22, 16, WOOD_D, 'center', label, True))
        if icon:
            ill.append(I(icon, px + 35, py + 38, 80, 80))
        else:
            ill += plot_layers(1, px + 29, py + 30, 1.0)
    return ill


@picture
def ill_sprouting(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    ill += plot_layers(0, cx0 + 24, cy0 + 166, 1.25)
    ill.append(I(ARROW, cx0 + cardw / 2 - 40, cy0 + 210, 80, 40))
    ill += plot_layers(1, cx0 + cardw - 24 - 115, cy0 + 166, 1.25, lift=8)
    ill.append(I(SPARKS, cx0 + cardw - 30 - 120, cy0 + 140, 130, 60))
    ill.append(I(CLOCK_SMALL, cx0 + 40, cy0 + 34, 48, 48))
    ill.append(T(cx0 + 94, cy0 + 44, 220, 26, 19, SOFT, 'left', sheet.words['tick'], True))
    ill.append(I(TAG, cx0 + cardw / 2 - 56, cy0 + 100, 112, 40))
    ill.append(T(cx0 + cardw / 2 - 54, cy0 + 104, 108, 28, 20, TEXT, 'center', sheet.words['chance'], True))
    return ill


@picture
def ill_staff_odds(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    staff = [('secretary', BEST_STAFF['secretary'], CORAL), ('instructor', LEVELS, TEAL), ('facility', LEVELS, LEAF)]
    for n, (key, lv, color) in enumerate(staff):
        x, y = cx0 + 14 + n * 112, cy0 + 40
        ill += frame_pic(x, y, 104, staff_picture(key, lv), color)
        if key != 'secretary':
            ill.append(I(pips_picture(lv), x + 3, y + 110, 98, 14))
    ill.append(I(BIG_CLOCK, cx0 + cardw / 2 - 70, cy0 + 180, 140, 140))
    return ill


@picture
def ill_pulling(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    px, py = cx0 + cardw / 2 - 69, cy0 + 150
    ill.append(I(POP, px - 30, py - 80, 186, 150))
    ill += plot_layers(sheet.words['kind'], px, py, 1.5, lift=40)
    ill.append(I(HAND, cx0 + cardw - 110, cy0 + 200, 55, 80))
    ill.append(I(TAG, cx0 + 24, cy0 + 40, 112, 40))
    ill.append(I(COIN_SMALL, cx0 + 30, cy0 + 46, 28, 28))
    ill.append(T(cx0 + 60, cy0 + 44, 72, 30, 20, '#a86e00', 'left', sheet.words['plus'], True))
    return ill


@picture
def ill_coins(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(COIN_PILE, cx0, cy0 + cardh - 260, cardw, 240)]


@picture
def ill_score_cap(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(COIN_PILE, cx0 + cardw / 8, cy0 + cardh - 196, cardw * 3 / 4, 180),
           I(POINTS_PANEL, cx0 + 28, cy0 + 40, 300, 86), I('main/icon_points.svg', cx0 + 46, cy0 + 58, 50, 50),
           T(cx0 + 104, cy0 + 54, 200, 18, 15, WOOD_D, 'left', sheet.words['label'], True),
           T(cx0 + 104, cy0 + 70, 206, 40, 30, TEXT, 'right', sheet.words['cap'], True)]
    return ill


@picture
def ill_wither(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    words, fresh = sheet.words, sheet.words['kind']     # a fresh student beside a withered one
    ill += plot_layers(fresh, cx0 + 18, cy0 + 116, 1.25)
    ill += plot_layers(WITHERED_KIND, cx0 + cardw - 18 - 115, cy0 + 116, 1.25)
    ill.append(I(ARROW, cx0 + cardw / 2 - 40, cy0 + 160, 80, 40))
    ill.append(I(CLOCK_SMALL, cx0 + cardw / 2 - 24, cy0 + 96, 48, 48))
    ill.append(T(cx0 + 10, cy0 + 40, 150, 26, 18, '#4f9a3a', 'center', words['fresh'], True))
    ill.append(T(cx0 + cardw - 160, cy0 + 40, 150, 26, 18, WITHER_D, 'center', words['withered'], True))
    ill.append(T(cx0 + cardw / 2 - 80, cy0 + 206, 160, 22, 16, SOFT, 'center', words['time'], True))
    ill += points_tag(cx0 + 26, cy0 + 254, POINTS[fresh])
    ill += points_tag(cx0 + cardw - 126, cy0 + 254, POINTS[WITHERED_KIND], WITHER_D)
    return ill


@picture
def ill_times_up(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(RUN_CARDS[0], cx0, cy0, cardw, cardh)]
    ill.append(T(cx0 + 20, cy0 + 30, cardw - 40, 24, 18, SOFT, 'left', GROWTH_RUN, True))
    for n, label in enumerate(run_short(m) for m in RUN_MINUTES):
        ill += shadowed(cx0 + 26 + n * 63, cy0 + 160, 54, 24, 18, WHITE, shade(CORAL, -0.42), 'center', label)
    ill.append(I(WILT_ICON, cx0 + cardw - 70, cy0 + 40, 36, 30))
    ill.append(T(cx0 + cardw / 2 - 80, cy0 + 222, 160, 22, 16, SOFT, 'center', sheet.words['time'], True))
    return ill


def entry_window(x, y, k, student, silhouette=False):
    """The book's entry frame with kind k's window, its student (or the student's shadow), the
    soil, the tape and the rarity badge; 280 x 302 from x, y."""
    parts = ENTRY
    frame, fw, fh = parts['frame']
    wx, wy, ww, wh = parts['win']
    t = tier(k, jackpot='legendary')
    lay = [I(frame, x, y, fw, fh), I(parts['bgs'][t], x + wx, y + wy, ww, wh)]
    sw, sh = 170, 221
    lay.append(I(student, x + wx + ww / 2 - sw / 2, y + wy + wh - sh, sw, sh))
    lay.append(I(parts['fronts']['dry' if t == 'withered' else 'fresh'], x + wx, y + wy, ww, wh))
    lay.append(I(parts['tape'], x - 18, y - 6, 70, 30))
    lay.append(I(badges_for_help[t], x + fw - 8 - 34, y - 10, 44, 44))
    lay.append(T(x + 14, y + wy + wh + 6, fw - 36, 40, 22, SOFT, 'center', BOOK_WORDS['number'] % k, True))
    if silhouette:
        lay.append(I(BUBBLE, x + wx + 8, y + wy + 8, 52, 52))
        lay.append(T(x + wx + 8, y + wy + 12, 52, 40, 30, WHITE, 'center', BOOK_WORDS['unknown'], True))
    return lay


def entry_at_card(k, student, silhouette=False):
    cx0, cy0, cardw, cardh = card_origin()
    fw, fh = ENTRY['frame'][1:]
    return entry_window(cx0 + (cardw - fw) / 2 + 4, cy0 + (cardh - fh) / 2 + 4, k, student, silhouette)


@picture
def ill_withered(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(SHOP_PLAIN, cx0, cy0, cardw, cardh)] + entry_at_card(WITHERED_KIND, student_picture(WITHERED_KIND))


@picture
def ill_away(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(NIGHT_CARD, cx0, cy0, cardw, cardh), I(MOON, cx0 + cardw - 96, cy0 + 16, 70, 70)]
    for n, k in enumerate((9, 15)):
        ill += plot_layers(k, cx0 + 30 + n * 120, cy0 + cardh - 130, 1.0)
    ill.append(I(ZZZ, cx0 + 24, cy0 + 26, 70, 56))
    ill.append(I(CATCHUP, cx0 + 58, cy0 + 96, 240, 76))
    ill.append(T(cx0 + 118, cy0 + 98, 176, 64, 20, TEXT, 'left', sheet.words['catching_up'], True))
    return ill


@picture
def ill_catchup(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    kinds = (1, 5, 2, 9, 3, 12, 4, 6, 1, 7, 3, 2)
    for i, k in enumerate(kinds):
        ill += plot_layers(k, cx0 + 18 + (i % 4) * 82, cy0 + 32 + (i // 4) * 96, 0.75)
    ill.append(I(CATCHUP, cx0 + 58, cy0 + 130, 240, 76))
    ill.append(T(cx0 + 118, cy0 + 132, 176, 64, 20, TEXT, 'left', sheet.words['catching_up'], True))
    return ill


@picture
def ill_council(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, (icon, label) in enumerate(zip(COUNCIL_ICONS, sheet.words['cards'])):
        col, row = n % 2, n // 2
        px = cx0 + 18 + col * 170
        py = cy0 + 14 + row * 162
        ill.append(I(COUNCIL_CARD, px, py, 150, 148))
        ill.append(I(icon, px + 27, py + 30, 96, 96))
        ill.append(T(px, py + 4, 146, 22, 16, WOOD_D, 'center', label, True))
    return ill


def rank_picture(levels, word):
    """Three staff portraits with their pips, and the rosette of the lowest level: the rank."""
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, (key, lv, color) in enumerate(zip(TRACKS, levels, (TEAL, LEAF, VIOLET))):
        x = cx0 + 14 + n * 112
        ill += frame_pic(x, cy0 + 24, 104, staff_picture(key, lv), color)
        ill.append(I(pips_picture(lv), x + 3, cy0 + 132, 98, 14))
    ill.append(I(ROSETTE, cx0 + cardw / 2 - 60, cy0 + 166, 120, 156))
    ill.append(T(cx0 + cardw / 2 - 40, cy0 + 196, 80, 20, 16, WOOD_D, 'center', word, True))
    ill.append(T(cx0 + cardw / 2 - 40, cy0 + 214, 80, 40, 32, TEXT, 'center', '%d' % min(levels), True))
    return ill


@picture
def ill_rank(sheet):
    return rank_picture((5, 4, 6), sheet.words['rank'])


OFFER_COLOURS = {'secretary': CORAL, 'instructor': TEAL, 'facility': LEAF, 'roomchief': VIOLET, 'items': GOLD_D}


@picture
def ill_offer(sheet, key, n):
    cx0, cy0, cardw, cardh = card_origin()
    color = OFFER_COLOURS[key]
    ill = [I(SHOP_PLAIN, cx0, cy0, cardw, cardh), I(OFFER_GLOW[color], cx0 + cardw / 2 - 150, cy0 + 6, 300, 300)]
    pic = item_picture(n) if key == 'items' else staff_picture(key, n)
    ill += frame_pic(cx0 + cardw / 2 - 110, cy0 + 36, 220, pic, color, inset=16 if key != 'items' else 30)
    plate_y = cy0 + 270
    ill.append(I(NAME_PLATE, cx0 + cardw / 2 - 130, plate_y, 260, 62))
    if key in TRACKS:
        ill.append(I(pips_picture(n), cx0 + cardw / 2 - 70, plate_y + 34, 140, 20))
        ill.append(T(cx0 + cardw / 2 - 120, plate_y + 6, 240, 28, 20, TEXT, 'center', sheet.words['level'], True))
    elif key == 'secretary':
        ill.append(T(cx0 + cardw / 2 - 120, plate_y + 4, 240, 28, 22, TEXT, 'center', sheet.words['name'], True))
        ill.append(T(cx0 + cardw / 2 - 120, plate_y + 32, 240, 22, 16, SOFT, 'center', sheet.words['role'], True))
    else:
        ill.append(T(cx0 + cardw / 2 - 120, plate_y + 16, 240, 30, 22, TEXT, 'center', sheet.words['name'], True))
    return ill


@picture
def ill_items(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(SHOP, cx0, cy0, cardw, cardh)]
    for n, it in enumerate(ITEM_ICONS):
        col, row = n % 2, n // 2
        ill.append(I(it, cx0 + 46 + col * 160, cy0 + 28 + row * 124, 92, 92))
    return ill


@picture
def ill_item_use(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(ITEM_ICONS[3], cx0 + cardw / 2 - 60, cy0 + 26, 120, 120)]
    for i in range(6):
        ill.append(I(SPROUT_ICON, cx0 + 32 + i * 50, cy0 + 190, 42, 35))
    ill.append(I(BOOST_TAG, cx0 + cardw / 2 - 80, cy0 + cardh - 90, 160, 52))
    ill.append(T(cx0 + cardw / 2 - 70, cy0 + cardh - 86, 140, 40, 22, WHITE, 'center', sheet.words['tag'], True))
    return ill


@picture
def ill_book(sheet):
    return mini_book_layers(student_picture(14))


@picture
def ill_entry(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(SHOP_PLAIN, cx0, cy0, cardw, cardh)] + entry_at_card(1, student_picture(1))


@picture
def ill_graduation(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(FINALE_SMALL, cx0, cy0, cardw, cardh), I(DIPLOMA_PIC, cx0 + 48, cy0 + 120, 260, 200),
            T(cx0 + 78, cy0 + 150, 200, 36, 26, TEXT, 'center', sheet.words['diploma'], True),
            I(CAP_FILE, cx0 + cardw / 2 - 60, cy0 + 20, 120, 90)]


@picture
def ill_hint_intro(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(SHOP_PLAIN, cx0, cy0, cardw, cardh)] + entry_at_card(1, SILHOUETTES[1], silhouette=True)


@picture
def ill_hint(sheet, k):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(SHOP_PLAIN, cx0, cy0, cardw, cardh)] + entry_at_card(k, SILHOUETTES[k], silhouette=True)


@picture
def ill_tip_night(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(NIGHT_CARD, cx0, cy0, cardw, cardh), I(MOON, cx0 + cardw - 96, cy0 + 16, 70, 70),
           I(ZZZ, cx0 + 24, cy0 + 26, 70, 56)]
    for n, k in enumerate((9, 15, 2)):
        ill += plot_layers(k, cx0 + 20 + n * 110, cy0 + cardh - 134, 1.0)
    return ill


@picture
def ill_tip_short(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(BIG_CLOCK, cx0 + cardw / 2 - 70, cy0 + 24, 140, 140),
           I(RUN_BUTTON, cx0 + cardw / 2 - 50, cy0 + 200, 100, 80)]
    ill += shadowed(cx0 + cardw / 2 - 46, cy0 + 218, 92, 30, 26, WHITE, shade(CORAL, -0.42), 'center', sheet.words['run'])
    ill.append(I(HAND, cx0 + cardw / 2 + 30, cy0 + 246, 44, 64))
    return ill


@picture
def ill_tip_room(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, k in enumerate((3, 1, 3, 2)):
        ill += plot_layers(k, cx0 + 16 + n * 84, cy0 + 160, 0.75)
    ill.append(I(SWOOSH, cx0, cy0 + 70, cardw, 150))
    ill.append(I(HAND, cx0 + 280, cy0 + 130, 55, 80))
    return ill


@picture
def ill_tip_rank(sheet):
    return rank_picture((4, 4, 4), COUNCIL_WORDS['rank'])


@picture
def ill_tip_secretary(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    best = BEST_STAFF['secretary']
    for n in SECRETARY_RANGE:
        x, y = cx0 + 22 + ((n - 1) % 2) * 160, cy0 + 20 + ((n - 1) // 2) * 160
        ill += frame_pic(x, y, 150, staff_picture('secretary', n), CORAL if n == best else WITHER)
    ill.append(I(STAR_BADGE, cx0 + 22 + 160 + 112, cy0 + 20 + 160 - 6, 44, 44))
    return ill


@picture
def ill_tip_bonus(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(GAUGE, cx0 + 18, cy0 + 60, cardw - 36, 240)]


@picture
def ill_tip_hints(sheet):
    return mini_book_layers(SILHOUETTES[14])


@picture
def ill_credits(sheet):
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(GARDEN_CARD, cx0, cy0, cardw, cardh), I(HEART, cx0 + cardw / 2 - 40, cy0 + 20, 80, 72)]
    for k, px in ((1, 0.2), (5, 0.5), (8, 0.8)):
        ill += plot_layers(k, cx0 + cardw * px - 46 * 1.25, cy0 + 196, 1.25)
    return ill


@picture
def ill_licences(sheet, n):
    cx0, cy0, cardw, cardh = card_origin()
    return [I(PLAIN_CARD, cx0, cy0, cardw, cardh), I(LICENCE_PICS[n], cx0 + 28, cy0 + 40, cardw - 56, 260)]


@picture
def ill_finale(sheet):
    lay = [I(FINALE, 80, 150, 800, 380)]
    s = 1.5
    for n, k in enumerate((5, 14, 22, 30, 4)):
        x = 480 + (n - 2) * 150 - 46 * s
        lay += plot_layers(k, x, 318 + (0 if n % 2 == 0 else 18) - (12 if n == 2 else 0), s)
    lay.append(T(80, 172, 800, 40, 26, TEXT, 'center', sheet.words['lead'], True))
    lay.append(T(80, 212, 800, 30, 20, SOFT, 'center', sheet.words['sub']))
    return lay


# ---------------------------------------------------------------------------------------------
# Help illustration pieces

def draw_help_pieces():
    """Draws the small pictures the help pages are put together from; they are kept in module
    names so the page layouts below read like a list of what is where."""
    global HAND, SWOOSH, MOUSE, POP, TAG, COIN_SMALL, ARROW, CLOCK_SMALL, MOON, ZZZ, CATCHUP
    global COUNCIL_CARD, COUNCIL_ICONS, SHOP, ITEM_ICONS, BOOST_TAG, MINI_BOOK, MINI_BOOK_FRONT, FINALE
    global SPROUT_ICON, WILT_ICON, PLAIN_CARD, badges_for_help
    cardw, cardh = ILL[2] - 24, ILL[3] - 24

    d = Doc(44, 64)
    d.add(hand_pointer(d, 14, 2, 0.9))
    HAND = save('ill_hand', d)

    d = Doc(cardw, 150)
    sw = 'M 30 96 C 90 40 150 50 200 70 S 290 80 310 70'
    d.add(el('path', d=sw, fill='none', stroke=WHITE, stroke_width=16, stroke_linecap='round', stroke_opacity=0.7),
          el('path', d=sw, fill='none', stroke=GOLD, stroke_width=6, stroke_linecap='round', stroke_dasharray='2 14'))
    d.add(sparkle(60, 60, 9, WHITE, 1, GOLD_D), sparkle(180, 52, 7, WHITE, 1, GOLD_D))
    SWOOSH = save('ill_swoosh', d)

    d = Doc(70, 84)
    d.add(rrect(10, 10, 50, 70, 25, fill=OUT, fill_opacity=0.18))
    d.add(rrect(8, 6, 50, 70, 25, fill=WHITE, **line_style(2.6)))
    d.add(el('path', d='M 8 34 L 58 34 M 33 6 L 33 34', fill='none', **line_style(2.4)))
    d.add(el('path', d='M 33 6 L 33 34 L 8 34 L 8 31 C 8 17 19 6 33 6 Z', fill=CORAL, **line_style(2.4)))
    d.add(el('path', d='M 20 12 Q 14 18 13 26', fill='none', stroke=WHITE, stroke_width=2.6, stroke_linecap='round', stroke_opacity=0.8))
    for r in (8, 14):
        d.add(el('path', d='M %s %s A %s %s 0 0 1 %s %s' % (fmt(20 - r), fmt(14 - r * 0.2), fmt(r), fmt(r), fmt(20 - r * 0.2), fmt(14 - r)),
                 fill='none', stroke=CORAL_LO, stroke_width=2.4, stroke_linecap='round', transform='translate(-6 -4)'))
    MOUSE = save('ill_mouse', d)

    d = Doc(124, 100)
    rnd = random.Random(4)
    for k in range(9):
        a = math.radians(-170 + k * 20)
        r1, r2 = 40, 56
        d.add(el('line', x1=62 + r1 * math.cos(a), y1=70 + r1 * math.sin(a), x2=62 + r2 * math.cos(a), y2=70 + r2 * math.sin(a),
                 stroke=GOLD_D, stroke_width=4, stroke_linecap='round'))
    for (x, y) in ((16, 76), (106, 72), (30, 90), (94, 92)):
        d.add(el('circle', cx=x, cy=y, r=rnd.uniform(3, 5), fill=SOIL, **line_style(1.4)))
    POP = save('ill_pop', d)

    d = Doc(112, 40)
    d.add(rrect(4, 6, 104, 32, 16, fill=OUT, fill_opacity=0.18))
    d.add(rrect(2, 2, 104, 32, 16, fill=PAPER, stroke=WOOD_B, stroke_width=2.4))
    TAG = save('ill_tag', d)

    d = Doc(28, 28)
    d.add(*coin(d, 14, 13, 11))
    COIN_SMALL = save('ill_coin', d)

    d = Doc(80, 40)
    p = 'M 6 14 L 50 14 L 50 4 L 74 20 L 50 36 L 50 26 L 6 26 Z'
    d.add(el('path', d=p, fill=OUT, fill_opacity=0.18, transform='translate(0 3)'),
          el('path', d=p, fill=d.lin([(0, CORAL_HI), (1, CORAL_LO)], 0, 0, 0, 1), **line_style(2.6)))
    ARROW = save('ill_arrow', d)

    d = Doc(48, 48)
    d.add(*clock(d, 24, 23, 20, hands=((0, 0.55), (0, 0.85))))
    CLOCK_SMALL = save('ill_clock', d)

    d = Doc(70, 70)
    d.add(el('circle', cx=35, cy=35, r=32, fill='#fff6c8', fill_opacity=0.18))
    d.add(el('path', d='M 44 8 A 27 27 0 1 0 62 44 A 22 22 0 1 1 44 8 Z', fill=d.lin([(0, '#fff6c8'), (1, GOLD)], 0, 0, 0, 1), **line_style(2.4)))
    MOON = save('ill_moon', d)

    d = Doc(70, 56)
    for (x, y, s) in ((8, 44, 1.0), (30, 28, 0.8), (48, 14, 0.6)):
        z = 'M 0 0 L 14 0 L 0 14 L 14 14'
        d.add(g([el('path', d=z, fill='none', stroke=OUT, stroke_width=6, stroke_linecap='round', stroke_linejoin='round'),
                 el('path', d=z, fill='none', stroke=WHITE, stroke_width=3, stroke_linecap='round', stroke_linejoin='round')],
                x, y - 14 * s, s))
    ZZZ = save('ill_zzz', d)

    d = Doc(240, 76)
    d.add(rrect(6, 8, 230, 64, 14, fill=OUT, fill_opacity=0.22))
    d.add(rrect(2, 2, 230, 64, 14, fill=PAPER, stroke=WOOD_B, stroke_width=3))
    for k in range(8):
        d.add(leaf(d, 32, 34, 16, k * 45, 0.45, ('#86d860', GRASS_D) if k % 2 == 0 else ('#c6ee9e', LEAF), 1.6, vein=False))
    d.add(el('circle', cx=32, cy=34, r=5, fill=GOLD, **line_style(1.6)))
    CATCHUP = save('ill_catchup', d)

    d = Doc(150, 148)
    d.add(rrect(4, 6, 144, 140, 12, fill=OUT, fill_opacity=0.16))
    d.add(rrect(2, 2, 144, 140, 12, fill=PAPER, stroke=WOOD_B, stroke_width=2.5))
    d.add(el('path', d='M 3 26 L 3 14 Q 3 3 14 3 L 134 3 Q 145 3 145 14 L 145 26 Z', fill='#ffe6c8'))
    d.add(el('path', d='M 3 26 L 145 26', stroke=WOOD_B, stroke_width=1.6))
    d.add(rrect(2, 2, 144, 140, 12, fill='none', stroke=WOOD_B, stroke_width=2.5))
    COUNCIL_CARD = save('ill_council_card', d)
    COUNCIL_ICONS = [draw_council_icon(k) for k in ('secretary', 'instructor', 'facility', 'roomchief')]

    d = Doc(cardw, cardh)
    d.add(rrect(2, 2, cardw - 4, cardh - 4, 14, fill=d.lin([(0, '#fff3dc'), (1, '#f6e2bc')], 0, 0, 0, 1), **line_style(2.4)))
    for row in range(2):
        y = 28 + row * 124 + 92
        d.add(rrect(20, y - 6, cardw - 40, 14, 5, fill=d.lin([(0, WOOD), (1, WOOD_B)], 0, 0, 0, 1), **line_style(2.2)))
    SHOP = save('ill_shop', d)
    ITEM_ICONS = [draw_item_icon(n) for n in range(1, 5)]

    d = Doc(160, 52)
    d.add(rrect(4, 8, 154, 42, 21, fill=OUT, fill_opacity=0.2))
    d.add(rrect(2, 2, 154, 42, 21, fill=d.lin([(0, TEAL_HI), (1, TEAL_LO)], 0, 0, 0, 1), **line_style(2.6)))
    d.add(sparkle(16, 12, 7, WHITE, 1, TEAL_LO), sparkle(144, 34, 6, WHITE, 1, TEAL_LO))
    BOOST_TAG = save('ill_boost', d)

    MINI_BOOK, MINI_BOOK_FRONT = draw_mini_book(cardw, cardh)

    d = Doc(800, 380)
    d.add(rrect(4, 8, 792, 368, 18, fill=OUT, fill_opacity=0.14))
    d.add(rrect(2, 2, 792, 368, 18, fill=d.lin([(0, SKY_TOP), (0.5, SKY_LOW), (0.51, GRASS), (1, '#7cc05c')], 0, 0, 0, 1), **line_style(2.6)))
    d.add(cloud(120, 130, 0.5), cloud(690, 120, 0.45))
    rnd = random.Random(21)
    placed = 0
    while placed < 34:
        x, y = rnd.uniform(20, 780), rnd.uniform(14, 160)
        if 90 < x < 710 and y < 104:
            continue  # the words go here
        placed += 1
        col = rnd.choice(CONFETTI)
        if rnd.random() < 0.5:
            d.add(g([el('rect', x=-5, y=-3, width=10, height=6, rx=1.5, fill=col, stroke=OUT, stroke_width=1.2)], x, y, rot=rnd.uniform(0, 180)))
        else:
            d.add(el('circle', cx=x, cy=y, r=rnd.uniform(3, 5), fill=col, stroke=OUT, stroke_width=1.2))
    for (x, y) in ((40, 330), (760, 320), (380, 350)):
        d.add(flower(x, y, rnd.choice(['#ffb3c6', '#ffe07a', '#b9a0ff']), 1.2))
    FINALE = save('ill_finale', d)

    d = Doc(36, 30)
    d.add(sprout(d, 18, 28, 0.82))
    SPROUT_ICON = save('ill_sprout_icon', d)
    d = Doc(36, 30)
    d.add(sprout(d, 18, 28, 0.82, wilted=True))
    WILT_ICON = save('ill_wilt_icon', d)

    PLAIN_CARD = garden_card('ill_plain', cardw, cardh, grass_y=70)

    badges_for_help = {t: 'book/badge_%s.svg' % t for t in ('fancy', 'rare', 'legendary', 'withered', 'common')}


def draw_council_icon(kind):
    d = Doc(96, 96)
    c = 48
    d.add(el('circle', cx=c, cy=c + 3, r=44, fill=OUT, fill_opacity=0.16))
    d.add(el('circle', cx=c, cy=c, r=44, fill=d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(2.6)))
    d.add(el('circle', cx=c, cy=c, r=36, fill=PAPER, **line_style(2)))
    it = []
    if kind == 'secretary':
        it.append(rrect(30, 22, 36, 50, 4, fill=TEAL, **line_style(2.4)))
        it.append(rrect(35, 27, 26, 40, 2, fill=WHITE, **line_style(1.8)))
        for k in range(3):
            it.append(el('path', d='M 40 %s L 56 %s' % (fmt(37 + k * 9), fmt(37 + k * 9)), stroke='#c9bfb0', stroke_width=2.6, stroke_linecap='round'))
        it.append(rrect(40, 18, 16, 8, 3, fill=WOOD_B, **line_style(1.8)))
        it.append(g([rrect(-3.5, -22, 7, 34, 2, fill=GOLD, **line_style(1.8)),
                     el('polygon', points=pts([(-3.5, 12), (3.5, 12), (0, 20)]), fill=PAPER, **line_style(1.6))], 68, 54, rot=24))
    elif kind == 'instructor':
        it.append(rrect(20, 26, 56, 40, 4, fill=WOOD_B, **line_style(2.4)))
        it.append(rrect(25, 31, 46, 30, 2, fill='#3f7a5a', **line_style(1.8)))
        it.append(el('path', d='M 31 52 Q 40 36 48 46 T 64 40', fill='none', stroke=WHITE, stroke_width=2.4, stroke_linecap='round'))
        it.append(el('path', d='M 34 66 L 28 80 M 62 66 L 68 80', stroke=OUT, stroke_width=3, stroke_linecap='round'))
    elif kind == 'facility':
        it.append(el('path', d='M 22 72 L 22 46 L 48 26 L 74 46 L 74 72 Z', fill='#c8ecf7', **line_style(2.4)))
        it.append(el('path', d='M 48 26 L 48 72 M 22 58 L 74 58', stroke='#7fb7c7', stroke_width=2))
        it.append(el('path', d='M 22 72 L 22 46 L 48 26 L 74 46 L 74 72 Z', fill='none', **line_style(2.4)))
        it.append(sprout(d, 38, 71, 0.55))
        it.append(sprout(d, 60, 71, 0.5))
        it.append(rrect(18, 70, 60, 6, 2, fill=WOOD_B, **line_style(1.8)))
    else:
        it.append(el('path', d='M 22 36 Q 48 28 74 36 L 74 62 Q 48 54 22 62 Z', fill=RUBY, **line_style(2.4)))
        it.append(star(48, 48, 12, GOLD, 2, 0.45))
    d.add(*it)
    return save('ill_council_%s' % kind, d)


def draw_item_icon(n):
    d = Doc(92, 92)
    d.add(shadow(46, 84, 30, 5, 0.22))
    if n in (1, 4):
        gold = n == 4
        sack = d.lin([(0, '#fff1a8' if gold else '#e6c08e'), (1, GOLD_D if gold else '#b98458')], 0, 0, 0, 1)
        if gold:
            d.add(el('circle', cx=46, cy=50, r=40, fill='#fff3a0', fill_opacity=0.35))
        d.add(el('path', d='M 26 30 C 12 46 12 74 22 82 C 36 87 56 87 70 82 C 80 74 80 46 66 30 Z', fill=sack, **line_style(2.8)))
        d.add(el('path', d='M 28 30 C 30 20 35 15 38 12 L 54 12 C 57 15 62 20 64 30 Z', fill=sack, **line_style(2.8)))
        d.add(el('path', d='M 27 30 Q 46 38 65 30', fill='none', stroke=RUBY if gold else WOOD_D, stroke_width=4, stroke_linecap='round'))
        d.add(el('circle', cx=46, cy=58, r=15, fill=PAPER, **line_style(2.2)))
        if gold:
            d.add(star(46, 59, 10, GOLD, 1.8, 0.45), sparkle(74, 20, 8, WHITE, 1, GOLD_D), sparkle(14, 38, 6, WHITE, 1, GOLD_D))
        else:
            d.add(leaf(d, 46, 66, 14, -120, 0.5, (LEAF, GRASS_D), 1.6, vein=False), leaf(d, 46, 66, 14, -60, 0.5, ('#86d860', LEAF), 1.6, vein=False))
    elif n == 2:
        can = d.lin([(0, TEAL_HI), (1, TEAL_LO)], 0, 0, 0, 1)
        d.add(el('path', d='M 56 52 L 78 28 L 83 33 L 63 62 Z', fill=can, **line_style(2.4)))
        d.add(el('path', d='M 28 38 C 20 38 12 48 17 58 C 19 63 22 66 25 66', fill='none', stroke=OUT, stroke_width=7, stroke_linecap='round'))
        d.add(el('path', d='M 28 38 C 20 38 12 48 17 58 C 19 63 22 66 25 66', fill='none', stroke=TEAL, stroke_width=3.4, stroke_linecap='round'))
        d.add(el('path', d='M 22 38 L 64 38 L 61 80 C 51 84 35 84 25 80 Z', fill=can, **line_style(2.8)))
        d.add(el('ellipse', cx=43, cy=38, rx=21, ry=5, fill=TEAL_HI, **line_style(2.4)))
        for (x, y) in ((84, 44), (88, 54), (78, 56)):
            d.add(el('circle', cx=x, cy=y, r=3.2, fill='#9fe3f5', stroke=OUT, stroke_width=1.4))
    else:
        d.add(el('circle', cx=46, cy=50, r=38, fill='#fff3a0', fill_opacity=0.3))
        for k in range(10):
            a = math.radians(110 + k * 32)
            d.add(el('line', x1=46 + 21 * math.cos(a), y1=50 + 21 * math.sin(a), x2=46 + 31 * math.cos(a), y2=50 + 31 * math.sin(a),
                     stroke=GOLD_D, stroke_width=3, stroke_linecap='round'))
        d.add(el('circle', cx=46, cy=50, r=16, fill=d.rad([(0, WHITE), (1, GOLD)], 0.45, 0.4, 0.6), **line_style(2.4)))
        d.add(el('path', d='M 26 33 C 26 14 66 14 66 33 Z', fill=CORAL, **line_style(2.4)))
        d.add(rrect(42, 6, 8, 12, 2, fill='#8c7a66', **line_style(1.8)))
        d.add(rrect(34, 72, 24, 10, 3, fill='#8c7a66', **line_style(2)))
    return save('ill_item_%d' % n, d)


MINI_FOUND = []   # the mini book's found slots: kind, x, y and side of its portrait


def mini_book_layers(student):
    """The help's small open book: the found students' portraits in their slots, the student
    (a picture 100 x 130: a drawing or a shadow) in the entry window."""
    cx0, cy0, cardw, cardh = card_origin()
    ill = [I(MINI_BOOK, cx0, cy0, cardw, cardh)]
    for k, x, y, side in MINI_FOUND:
        ill += [I(PORTRAITS[k], cx0 + x, cy0 + y, side, side), I(PORTRAITS['frame'], cx0 + x, cy0 + y, side, side)]
    wx, wy, ww, wh = MINI_WINDOW
    ill.append(I(student, cx0 + wx + ww / 2 - 40, cy0 + wy + wh - 104, 80, 104))
    ill.append(I(MINI_BOOK_FRONT, cx0, cy0, cardw, cardh))
    return ill


def draw_mini_book(w, h):
    """A small open collection book for the help page: back (book and slots) and front (stamps)."""
    d = Doc(w, h)
    d.add(rrect(2, 2, w - 4, h - 4, 14, fill=d.lin([(0, '#d9a56a'), (1, '#b57f48')], 0, 0, 0, 1), **line_style(2.4)))
    bx, by, bw, bh = 40, 24, w - 60, h - 52
    d.add(rrect(bx + 4, by + 8, bw, bh, 12, fill=OUT, fill_opacity=0.25))
    d.add(rrect(bx, by, bw, bh, 12, fill=d.lin([(0, '#a98bf0'), (1, '#6e50b8')], 0, 0, 0, 1), **line_style(2.6)))
    mid = bx + bw / 2
    d.add(rrect(bx + 10, by + 10, bw / 2 - 10, bh - 20, 6, fill=PAPER, **line_style(2)))
    d.add(rrect(mid, by + 10, bw / 2 - 10, bh - 20, 6, fill=PAPER, **line_style(2)))
    # tabs on the left
    for n, col in enumerate((LEAF, TEAL, VIOLET)):
        ty = by + 34 + n * 62
        tab = 'M %s %s L 12 %s Q 4 %s 4 %s L 4 %s Q 4 %s 12 %s L %s %s Z' % (
            fmt(bx + 8), fmt(ty), fmt(ty), fmt(ty), fmt(ty + 8), fmt(ty + 38), fmt(ty + 46), fmt(ty + 46), fmt(bx + 8), fmt(ty + 46))
        d.add(el('path', d=tab, fill=col, **line_style(2.2)))
    # slots: 2 x 5 on the left page
    sx0, sy0 = bx + 18, by + 20
    sw, sh = (bw / 2 - 34) / 2, (bh - 52) / 5
    for r in range(5):
        for c in range(2):
            x, y = sx0 + c * (sw + 6), sy0 + r * (sh + 3)
            d.add(rrect(x, y, sw, sh, 5, fill='#fffdf6', stroke='#d5bf96', stroke_width=1.6))
            found = (r * 2 + c) in (0, 1, 3, 4, 7)
            if found:   # the found student's portrait goes here (mini_book_layers)
                MINI_FOUND.append((r * 2 + c + 1, x + 3, y + 3, int(sh - 6)))
            else:
                d.add(el('circle', cx=x + sh / 2 + 2, cy=y + sh / 2, r=sh / 2 - 3, fill='#f3e9d2', stroke='#cdb995', stroke_width=1.4,
                         stroke_dasharray='3 2'))
    # the entry on the right page: a framed window
    wx, wy, ww, wh = mid + 18, by + 22, bw / 2 - 46, 118
    d.add(rrect(wx - 6, wy - 6, ww + 12, wh + 30, 6, fill=WHITE, **line_style(2)))
    d.add(rrect(wx, wy, ww, wh, 4, fill=d.lin([(0, '#bff0ee'), (1, '#eefcf6')], 0, 0, 0, 1)))
    d.add(el('path', d='M %s %s L %s %s' % (fmt(wx + 10), fmt(wy + wh + 44), fmt(wx + ww - 10), fmt(wy + wh + 44)), stroke='#d5bf96', stroke_width=5, stroke_linecap='round'))
    d.add(el('path', d='M %s %s L %s %s' % (fmt(wx + 24), fmt(wy + wh + 60), fmt(wx + ww - 24), fmt(wy + wh + 60)), stroke='#e4d6b8', stroke_width=4, stroke_linecap='round'))
    back = save('ill_book', d)
    global MINI_WINDOW
    MINI_WINDOW = (wx, wy, ww, wh)
    f = Doc(w, h)
    my = wy + wh - 20
    f.add(el('path', d='M %s %s C %s %s %s %s %s %s L %s %s L %s %s Z' % (
        fmt(wx), fmt(my + 6), fmt(wx + 20), fmt(my - 6), fmt(wx + ww - 20), fmt(my - 6), fmt(wx + ww), fmt(my + 6), fmt(wx + ww), fmt(wy + wh),
        fmt(wx), fmt(wy + wh)), fill=f.lin([(0, SOIL_L), (1, SOIL)], 0, 0, 0, 1), **line_style(2)))
    f.add(rrect(wx, wy, ww, wh, 4, fill='none', **line_style(2)))
    f.add(g([hand_pointer(f, 0, 0, 0.8)], sx0 + sw * 0.6, sy0 + sh * 0.6))
    front = save('ill_book_front', f)
    return back, front


def draw_run_card(on):
    """The run panel of the main screen in small: lamps on a string, the five buttons (run `on`
    lit and pressed; 0 for none) and the time bar (empty when no run is lit)."""
    cardw, cardh = CARD[2], CARD[3]
    d = Doc(cardw, cardh)
    d.add(rrect(4, 8, cardw - 8, cardh - 12, 16, fill=OUT, fill_opacity=0.15))
    d.add(rrect(2, 2, cardw - 6, cardh - 10, 16, fill=d.lin([(0, shade(WOOD, 0.25)), (1, WOOD)], 0, 0, 0, 1), **line_style(2.6)))
    d.add(rrect(12, 12, cardw - 26, cardh - 30, 10, fill=PAPER, stroke=WOOD_B, stroke_width=2))
    lamps_y = 118
    d.add(el('path', d='M 20 %s Q %s %s %s %s' % (fmt(lamps_y - 20), fmt(cardw / 2), fmt(lamps_y + 4), fmt(cardw - 24), fmt(lamps_y - 20)),
             fill='none', stroke=WOOD_D, stroke_width=2))
    bx0, bdx = 26, 63
    for n in range(5):
        lx = bx0 + n * bdx + 27
        lit = n == on - 1
        if lit:
            d.add(el('circle', cx=lx, cy=lamps_y, r=22, fill='#fff3a0', fill_opacity=0.5))
        d.add(rrect(lx - 5, lamps_y - 22, 10, 8, 2, fill='#b7a58a', **line_style(1.6)))
        d.add(el('path', d='M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            fmt(lx - 6), fmt(lamps_y - 14), fmt(lx - 14), fmt(lamps_y - 6), fmt(lx - 12), fmt(lamps_y + 12), fmt(lx), fmt(lamps_y + 12),
            fmt(lx + 12), fmt(lamps_y + 12), fmt(lx + 14), fmt(lamps_y - 6), fmt(lx + 6), fmt(lamps_y - 14)),
            fill=GOLD if lit else '#f3ede2', **line_style(2)))
        if lit:
            d.add(sparkle(lx + 14, lamps_y - 14, 5, WHITE, 1, GOLD_D))
    for n in range(5):
        bx = bx0 + n * bdx
        top = 150 + (6 if n == on - 1 else 0)
        col = CORAL_LO if n == on - 1 else CORAL
        d.add(el('ellipse', cx=bx + 27, cy=206, rx=24, ry=5, fill=OUT, fill_opacity=0.2))
        d.add(rrect(bx, top + 8, 54, 204 - top - 8, 12, fill=shade(col, -0.28), **line_style(2.4)))
        d.add(rrect(bx, top, 54, 44, 12, fill=d.lin([(0, shade(col, 0.22)), (1, col)], 0, 0, 0, 1), **line_style(2.4)))
        d.add(rrect(bx + 6, top + 4, 42, 12, 6, fill=WHITE, fill_opacity=0.28))
    d.add(rrect(34, 252, cardw - 70, 24, 12, fill='#5a3a22', **line_style(2.4)))
    if on:
        d.add(rrect(38, 256, (cardw - 78) * 0.7, 16, 8, fill=d.lin([(0, '#a8e57c'), (1, '#4f9a3a')], 0, 0, 0, 1)))
    d.add(*clock(d, 30, 264, 20, hands=((0, 0.55), (120, 0.78)) if on else ((0, 0.55), (0, 0.85))))
    return save('ill_runs' if on == 3 else 'ill_runs_%d' % on, d)


def silhouette(svg, colour):
    """A student's drawing as a shadow: every shape that is painted at all in one colour, the
    see-through ones (glows, shadows, shine) left out, the gradients gone."""
    ns = 'http://www.w3.org/2000/svg'
    ET.register_namespace('', ns)
    root = ET.fromstring(svg)

    def see_through(e):
        return any(float(e.attrib.get(a, 1)) < 1 for a in ('opacity', 'fill-opacity', 'stroke-opacity'))

    def paint(parent):
        for e in list(parent):
            if e.tag == '{%s}defs' % ns or see_through(e):
                parent.remove(e)
                continue
            for a in ('fill', 'stroke'):
                if e.attrib.get(a, 'none') != 'none':
                    e.attrib[a] = colour
            paint(e)
    paint(root)
    return ET.tostring(root, encoding='unicode') + '\n'


class Written:
    """A picture whose text is already made (the silhouettes are made from the students' files)."""

    def __init__(self, text):
        self.text = text

    def render(self):
        return self.text


def draw_silhouettes(out_dir):
    """Each kind's shadow, from the main screen's drawing of it in the art being written."""
    out = {}
    for k in KINDS_RANGE:
        with open(os.path.join(out_dir, student_picture(k)), encoding='utf-8') as fh:
            out[k] = save('silhouette_%02d' % k, Written(silhouette(fh.read(), SHADOW)))
    return out


SHADOW = '#4b3a5c'   # the one colour of a student's shadow on the hint pages


def draw_more_help_pieces(out_dir):
    """The pictures of the pages of the help's later chapters."""
    global GARDEN_CARD, CAP_FILE, RUN_CARDS, METERS, NIGHT_CARD, SHOP_PLAIN, SPARKS, COIN_PILE, POINTS_PANEL
    global OFFER_FRAMES, OFFER_GLOW, NAME_PLATE, ROSETTE, BUBBLE, FINALE_SMALL, DIPLOMA_PIC, BIG_CLOCK, RUN_BUTTON
    global STAR_BADGE, GAUGE, HEART, LICENCE_PICS, SILHOUETTES, MAIN_PICTURE, GARDEN_PICTURE
    cardw, cardh = CARD[2], CARD[3]

    GARDEN_CARD = garden_card('ill_garden', cardw, cardh, grass_y=cardh * 0.46, with_school=True)
    cap = Doc(120, 90)
    cap.add(cap_shape(cap, 60, 40, 1.0, tilt=-10, shine=False),
            sparkle(12, 18, 8, WHITE, 1, GOLD_D), sparkle(108, 70, 6, WHITE, 1, GOLD_D))
    CAP_FILE = save('ill_cap', cap)
    RUN_CARDS = {on: draw_run_card(on) for on in range(0, 6)}
    NIGHT_CARD = garden_card('ill_night', cardw, cardh, night=True, grass_y=cardh * 0.56)

    d = Doc(cardw, cardh)
    for n, y0 in enumerate((6, cardh / 2 + 4)):
        d.add(rrect(4, y0 + 4, cardw - 8, cardh / 2 - 14, 14, fill=OUT, fill_opacity=0.12))
        d.add(rrect(2, y0, cardw - 6, cardh / 2 - 14, 14, fill='#fff6e4' if n == 0 else '#eef7ff', stroke='#dcc9a2', stroke_width=2.4))
        for m, (fill_part, col) in enumerate(((0.9 if n == 0 else 0.4, LEAF), (0.9 if n == 0 else 0.25, WITHER))):
            my = y0 + 52 + m * 44
            d.add(rrect(150, my, 186, 18, 9, fill='#efe4cc', **line_style(2)))
            d.add(rrect(152, my + 2, 182 * fill_part, 14, 7, fill=d.lin([(0, shade(col, 0.3)), (1, col)], 0, 0, 0, 1)))
        d.add(*clock(d, 42, y0 + 82, 26, hands=((0, 0.55), (90 if n == 0 else 240, 0.8)), rim=CORAL if n == 0 else TEAL))
    METERS = save('ill_meters', d)

    d = Doc(cardw, cardh)
    d.add(rrect(2, 2, cardw - 4, cardh - 4, 14, fill=d.lin([(0, '#fff3dc'), (1, '#f6e2bc')], 0, 0, 0, 1), **line_style(2.4)))
    d.add(rrect(12, 12, cardw - 24, cardh - 24, 10, fill='none', stroke='#e6d2a8', stroke_width=2, stroke_dasharray='7 5'))
    SHOP_PLAIN = save('ill_paper', d)

    d = Doc(130, 60)
    d.add(sparkle(18, 34, 9, WHITE, 1, GOLD_D), sparkle(64, 12, 11, WHITE, 1, GOLD_D), sparkle(112, 30, 8, WHITE, 1, GOLD_D))
    SPARKS = save('ill_sparks', d)

    d = Doc(cardw, 240)
    rnd = random.Random(5)
    stacks = ((70, 6), (150, 9), (230, 7), (300, 4))
    d.add(el('ellipse', cx=cardw / 2, cy=224, rx=160, ry=12, fill=OUT, fill_opacity=0.16))
    for x, n in stacks:
        for k in range(n):
            y = 206 - k * 15
            d.add(el('ellipse', cx=x, cy=y + 5, rx=31, ry=11, fill=GOLD_D, **line_style(2.2)))
            d.add(el('ellipse', cx=x, cy=y, rx=31, ry=11, fill=d.lin([(0, '#fff3b0'), (1, GOLD)], 0, 0, 0, 1), **line_style(2.2)))
    for _ in range(5):
        x, y = rnd.uniform(30, cardw - 30), rnd.uniform(10, 60)
        d.add(sparkle(x, y, rnd.uniform(5, 9), WHITE, 1, GOLD_D))
    d.add(*coin(d, 110, 186, 24))
    d.add(*coin(d, 268, 196, 20))
    COIN_PILE = save('ill_coin_pile', d)

    d = Doc(300, 86)
    d.add(rrect(4, 8, 292, 74, 16, fill=OUT, fill_opacity=0.22),
          rrect(3, 2, 292, 74, 16, fill=d.lin([(0, WOOD), (1, '#e2b877')], 0, 0, 0, 1), **line_style(2.8)),
          rrect(12, 11, 274, 56, 10, fill=PAPER, **line_style(2.2)))
    POINTS_PANEL = save('ill_points_panel', d)

    OFFER_FRAMES, OFFER_GLOW = {}, {}
    for color in (CORAL, TEAL, LEAF, VIOLET, GOLD_D, WITHER):
        d = Doc(100, 100)
        d.add(rrect(4, 6, 94, 92, 16, fill=OUT, fill_opacity=0.2),
              rrect(2, 2, 94, 92, 16, fill=d.lin([(0, shade(color, 0.3)), (1, color)], 0, 0, 0, 1), **line_style(2.4)),
              rrect(9, 9, 80, 78, 10, fill=d.lin([(0, WHITE), (1, '#f3ead8')], 0, 0, 0, 1), **line_style(2)))
        OFFER_FRAMES[color] = save('offer_frame_%s' % color[1:], d)
        d = Doc(300, 300)
        for r, op in ((150, 0.1), (120, 0.12), (90, 0.16)):
            d.add(el('circle', cx=150, cy=150, r=r, fill=shade(color, 0.5), fill_opacity=op))
        OFFER_GLOW[color] = save('offer_glow_%s' % color[1:], d)

    d = Doc(260, 62)
    d.add(rrect(4, 8, 252, 52, 14, fill=OUT, fill_opacity=0.18),
          rrect(2, 2, 252, 52, 14, fill=PAPER, stroke=WOOD_B, stroke_width=2.6))
    NAME_PLATE = save('ill_name_plate', d)

    d = Doc(120, 156)
    for side in (-1, 1):
        tail = [(60 + side * 8, 90), (60 + side * 34, 90), (60 + side * 40, 152), (60 + side * 22, 140), (60 + side * 6, 150)]
        d.add(el('polygon', points=pts(tail), fill=shade(LEAF, -0.1), **line_style(2.4)))
    for k in range(16):
        d.add(leaf(d, 60, 62, 44, k * 22.5, 0.5, ('#86d860', GRASS_D) if k % 2 else (LEAF, GRASS_D), 2, vein=False))
    d.add(el('circle', cx=60, cy=62, r=40, fill=d.lin([(0, '#fff1a8'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(2.6)),
          el('circle', cx=60, cy=62, r=32, fill=PAPER, **line_style(2)))
    ROSETTE = save('ill_rosette', d)

    d = Doc(52, 52)
    d.add(el('circle', cx=26, cy=28, r=22, fill=OUT, fill_opacity=0.2),
          el('circle', cx=26, cy=26, r=22, fill=d.lin([(0, '#8d79b8'), (1, SHADOW)], 0, 0, 0, 1), **line_style(2.4)))
    BUBBLE = save('ill_question', d)

    d = Doc(cardw, cardh)
    d.add(rrect(2, 2, cardw - 4, cardh - 4, 14, fill=d.lin([(0, SKY_TOP), (1, SKY_LOW)], 0, 0, 0, 1), **line_style(2.4)))
    rnd = random.Random(31)
    for _ in range(26):
        x, y = rnd.uniform(16, cardw - 16), rnd.uniform(14, cardh - 14)
        col = rnd.choice(CONFETTI)
        if rnd.random() < 0.5:
            d.add(g([el('rect', x=-5, y=-3, width=10, height=6, rx=1.5, fill=col, stroke=OUT, stroke_width=1.2)], x, y,
                    rot=rnd.uniform(0, 180)))
        else:
            d.add(el('circle', cx=x, cy=y, r=rnd.uniform(3, 5), fill=col, stroke=OUT, stroke_width=1.2))
    FINALE_SMALL = save('ill_confetti', d)

    d = Doc(260, 200)
    d.add(rrect(6, 10, 250, 186, 12, fill=OUT, fill_opacity=0.2),
          rrect(2, 4, 250, 186, 12, fill=d.lin([(0, WHITE), (1, '#f6efe0')], 0, 0, 0, 1), **line_style(2.6)),
          rrect(14, 16, 226, 162, 8, fill='none', stroke=GOLD_D, stroke_width=2.4))
    for k in range(3):
        d.add(el('path', d='M 50 %s L 204 %s' % (fmt(92 + k * 22), fmt(92 + k * 22)), stroke='#d8c8a6', stroke_width=4,
                 stroke_linecap='round'))
    d.add(el('circle', cx=206, cy=160, r=22, fill=RUBY, **line_style(2.4)),
          star(206, 160, 12, GOLD, 1.8, 0.45))
    DIPLOMA_PIC = save('ill_diploma', d)

    d = Doc(140, 140)
    d.add(*clock(d, 70, 68, 62, hands=((0, 0.55), (90, 0.8))))
    BIG_CLOCK = save('ill_big_clock', d)
    d = Doc(100, 80)
    d.add(el('ellipse', cx=50, cy=74, rx=44, ry=6, fill=OUT, fill_opacity=0.2),
          rrect(4, 14, 92, 60, 14, fill=shade(CORAL, -0.28), **line_style(2.4)),
          rrect(4, 4, 92, 58, 14, fill=d.lin([(0, shade(CORAL, 0.22)), (1, CORAL)], 0, 0, 0, 1), **line_style(2.4)),
          rrect(12, 8, 76, 14, 7, fill=WHITE, fill_opacity=0.28))
    RUN_BUTTON = save('ill_run_button', d)

    d = Doc(44, 44)
    d.add(el('circle', cx=22, cy=24, r=19, fill=OUT, fill_opacity=0.2),
          el('circle', cx=22, cy=22, r=19, fill=d.lin([(0, '#fff1a8'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(2.6)),
          star(22, 23, 12, WHITE, 1.8, 0.45))
    STAR_BADGE = save('ill_star_badge', d)

    w = cardw - 36
    d = Doc(w, 240)
    cap_x = w * 0.72
    d.add(rrect(10, 150, w - 20, 30, 15, fill='#efe4cc', **line_style(2.4)),
          rrect(14, 154, cap_x - 14, 22, 11, fill=d.lin([(0, '#a8e57c'), (1, '#4f9a3a')], 0, 0, 0, 1)))
    for k in range(11):
        x = 20 + k * (w - 40) / 10
        d.add(el('line', x1=x, y1=186, x2=x, y2=196, stroke=WOOD_D, stroke_width=2, stroke_linecap='round'))
    d.add(el('path', d='M %s 120 L %s 210' % (fmt(cap_x), fmt(cap_x)), stroke=RUBY, stroke_width=5, stroke_linecap='round'),
          el('polygon', points=pts([(cap_x - 14, 106), (cap_x + 14, 106), (cap_x, 124)]), fill=RUBY, **line_style(2)))
    # a boost that stays below the cap is added; one that would pass it is dropped
    for x0, x1, ok in ((w * 0.34, w * 0.56, True), (w * 0.62, w * 0.86, False)):
        d.add(el('path', d='M %s 146 Q %s 60 %s 146' % (fmt(x0), fmt((x0 + x1) / 2), fmt(x1)), fill='none',
                 stroke=LEAF if ok else WITHER, stroke_width=5, stroke_linecap='round',
                 stroke_dasharray=None if ok else '8 8'))
        d.add(el('circle', cx=x0, cy=146, r=7, fill=GOLD, **line_style(2)))
        if ok:
            d.add(g([check_mark(0, 0, 0.9, WHITE)], (x0 + x1) / 2, 60))
            d.add(el('circle', cx=x1, cy=146, r=7, fill=LEAF, **line_style(2)))
        else:
            d.add(g([el('path', d='M -10 -10 L 10 10 M 10 -10 L -10 10', fill='none', stroke=OUT, stroke_width=8,
                        stroke_linecap='round'),
                     el('path', d='M -10 -10 L 10 10 M 10 -10 L -10 10', fill='none', stroke=RUBY, stroke_width=4.5,
                        stroke_linecap='round')], (x0 + x1) / 2, 62))
    GAUGE = save('ill_gauge', d)

    d = Doc(80, 72)
    heart = 'M 40 68 C 10 48 2 30 8 18 C 14 4 34 2 40 18 C 46 2 66 4 72 18 C 78 30 70 48 40 68 Z'
    d.add(el('path', d=heart, fill=OUT, fill_opacity=0.2, transform='translate(2 3)'),
          el('path', d=heart, fill=d.lin([(0, '#ff8fa0'), (1, RUBY)], 0, 0, 0, 1), **line_style(2.6)),
          el('path', d='M 18 20 Q 22 12 30 14', fill='none', stroke=WHITE, stroke_width=3, stroke_linecap='round',
             stroke_opacity=0.7))
    HEART = save('ill_heart', d)

    LICENCE_PICS = [draw_licence_picture(n, cardw - 56, 260) for n in range(3)]
    SILHOUETTES = draw_silhouettes(out_dir)
    scale = MAIN_MINI[0] / W
    MAIN_PICTURE = save('ill_main_screen', Written(composed(
        out_dir, [(f, x * scale, y * scale, w * scale, h * scale) for f, x, y, w, h in main_screen_parts()], *MAIN_MINI)))
    gx, gy, gs = GARDEN_BOX[0], GARDEN_BOX[1], GARDEN_MINI
    bed = draw_garden_bed()
    GARDEN_PICTURE = save('ill_garden_plots', Written(composed(
        out_dir, [(f, (x - gx) * gs, (y - gy) * gs, w * gs, h * gs) for f, x, y, w, h in
                  [(bed, 18, PLOTS_AT[1] + 62 + 110 * r, 928, 48) for r in range(3)] + garden_parts()],
        GARDEN_BOX[2] * gs, GARDEN_BOX[3] * gs)))


def draw_licence_picture(n, w, h):
    d = Doc(w, h)
    if n == 0:   # a window with a little garden, the pointer and a speaker
        d.add(rrect(14, 16, w - 24, h - 40, 14, fill=OUT, fill_opacity=0.18),
              rrect(10, 10, w - 24, h - 40, 14, fill=WHITE, **line_style(2.6)),
              el('path', d='M 10 46 L %s 46' % fmt(w - 14), stroke=OUT, stroke_width=2.4),
              el('path', d='M 24 10 L %s 10 Q %s 10 %s 24 L %s 46 L 10 46 L 10 24 Q 10 10 24 10 Z' % (
                  fmt(w - 28), fmt(w - 14), fmt(w - 14), fmt(w - 14)), fill=TEAL, **line_style(2.4)))
        for k, col in enumerate((RUBY, GOLD, LEAF)):
            d.add(el('circle', cx=30 + k * 20, cy=28, r=6, fill=col, **line_style(1.6)))
        d.add(rrect(22, 58, w - 48, h - 100, 8, fill=d.lin([(0, SKY_TOP), (0.55, SKY_LOW), (0.56, GRASS), (1, GRASS_D)],
                                                           0, 0, 0, 1), **line_style(2)))
        d.add(sprout(d, 80, h - 60, 1.1), sprout(d, 150, h - 56, 0.9))
        d.add(g([hand_pointer(d, 0, 0, 0.9)], w - 120, h - 120))
        d.add(g([el('path', d='M 0 -10 L 10 -10 L 24 -22 L 24 22 L 10 10 L 0 10 Z', fill=GOLD, **line_style(2.4)),
                 el('path', d='M 32 -12 Q 42 0 32 12 M 40 -20 Q 56 0 40 20', fill='none', stroke=OUT, stroke_width=3,
                    stroke_linecap='round')], w - 80, 96))
    elif n == 1:  # a sheet with big letters drawn in strokes, and a pencil
        d.add(rrect(20, 14, w - 60, h - 30, 10, fill=OUT, fill_opacity=0.16),
              rrect(16, 10, w - 60, h - 30, 10, fill=PAPER, **line_style(2.6)))
        for k in range(4):
            d.add(el('path', d='M 36 %s L %s %s' % (fmt(180 + k * 16), fmt(w - 64), fmt(180 + k * 16)), stroke='#d8c8a6',
                     stroke_width=3, stroke_linecap='round'))
        big_a = 'M 46 150 L 86 40 L 126 150 M 62 108 L 110 108'
        small_a = 'M 200 96 C 200 72 160 72 160 110 C 160 148 200 148 200 118 M 200 86 L 200 150'
        for p, col in ((big_a, TEAL), (small_a, CORAL)):
            d.add(el('path', d=p, fill='none', stroke=OUT, stroke_width=16, stroke_linecap='round', stroke_linejoin='round'),
                  el('path', d=p, fill='none', stroke=col, stroke_width=9, stroke_linecap='round', stroke_linejoin='round'))
        d.add(g([rrect(-7, -62, 14, 124, 3, fill=GOLD, **line_style(2.4)),
                 rrect(-7, -62, 14, 14, 3, fill='#ff9fb4', **line_style(2.2)),
                 el('polygon', points=pts([(-7, 62), (7, 62), (0, 80)]), fill='#f8e2c0', **line_style(2.2))], w - 36, 120, rot=16))
    else:         # a speaker with its sound and a few notes
        cx, cy = 92, h / 2
        d.add(el('ellipse', cx=cx, cy=h - 20, rx=70, ry=8, fill=OUT, fill_opacity=0.16),
              el('path', d='M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Z' % (
                  fmt(cx - 56), fmt(cy - 28), fmt(cx - 20), fmt(cy - 28), fmt(cx + 24), fmt(cy - 70), fmt(cx + 24), fmt(cy + 70),
                  fmt(cx - 20), fmt(cy + 28), fmt(cx - 56), fmt(cy + 28)), fill=d.lin([(0, TEAL_HI), (1, TEAL_LO)], 0, 0, 0, 1),
                 **line_style(2.8)))
        for r in (40, 70, 100):
            d.add(el('path', d='M %s %s Q %s %s %s %s' % (fmt(cx + 24 + r * 0.5), fmt(cy - r * 0.8), fmt(cx + 24 + r * 1.1), fmt(cy),
                                                          fmt(cx + 24 + r * 0.5), fmt(cy + r * 0.8)),
                     fill='none', stroke=CORAL, stroke_width=6, stroke_linecap='round'))
        for x, y, s in ((w - 70, 60, 1.0), (w - 40, 150, 0.8)):
            d.add(g([el('ellipse', cx=0, cy=0, rx=11, ry=8, fill=VIOLET, **line_style(2.2), transform='rotate(-20)'),
                     el('path', d='M 10 -3 L 10 -46 L 26 -40', fill='none', stroke=OUT, stroke_width=3.4,
                        stroke_linecap='round', stroke_linejoin='round')], x, y, s))
    return save('ill_licence_%d' % (n + 1), d)


# ---------------------------------------------------------------------------------------------

def main():
    out = output_dir(__doc__)
    back, front = draw_plot_pair()
    PLOT['back'], PLOT['front'] = back, front
    art = ArtFile(['Sprout Academy: the collection book and the help pages.',
                   'Written by tools/art/gen_book.py; edit the script, not this file.'],
                  'book_', pictures=WRITTEN, own_symbols=True, art_dir=out)
    build_book(art, out)
    draw_help_pieces()
    draw_more_help_pieces(out)
    figures = help_pages(art, out)

    write_out(out, ['book'], WRITTEN, {'book.art': art.text(),
                                       'book/help_figures.txt': '\n'.join(FIGURES_HEADER + figures) + '\n'})
    print('wrote %d pictures, book.art (%d help pages) and the %d figures they print'
          % (len(WRITTEN), len(HELP_BOOK), len(figures)))


if __name__ == '__main__':
    main()
