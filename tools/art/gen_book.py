#!/usr/bin/env python3
"""Draws the collection book and the help pages of Sprout Academy.

Running this script rewrites:
  assets/art/book/*.svg   the pictures of both screens (flat vector, no words in them)
  assets/art/book.art     the book_ symbols and the scenes `zukan_book` and `help_pages`
(or the same below the folder given with --out DIR; SVGs there that this run no longer makes are
removed from book/ only).

The students themselves are the main screen's drawings (assets/art/students/student_NN.svg, so
gen_main.py runs first); every word comes from content.py and is a text layer in the .art file,
checked against the widths of DejaVu Sans so no line runs out of its box. Both screens are still: nothing in them plays by itself.
Standard library only, deterministic output.
"""

import functools
import math
import os
import random
import sys

# the shared helpers live next to this script, whatever the current folder is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (  # noqa: E402
    text_w,
    W, H, OUT, PAPER, SKY_TOP, SKY_LOW, GRASS, GRASS_D, LEAF, SOIL, SOIL_D, SOIL_L, WOOD,
    WOOD_B, WOOD_D, CORAL, CORAL_HI, CORAL_LO, TEAL, TEAL_HI, TEAL_LO, TEXT, GOLD, GOLD_D, RUBY,
    VIOLET, WITHER, WITHER_D, WHITE, CONFETTI, fmt, shade, el, line_style, pts, Doc, g, shadow,
    leaf, sprout, sparkle, tuft, flower, cloud, ribbon, school, arrow_icon, home_icon, I,
    ArtFile, T, otext, shadowed, cap_shape, rrect, star_pts, star, coin, check_mark, make_button as _make_button, picture_saver,
    write_out, output_dir, PLOT_W, PLOT_H, PLOT_MOUND, PLOT_HOLE, PLOT_STUDENT, PLOT_PEBBLES, PLOT_TUFTS,
    student_picture, BOOK_SCENE, HELP_SCENE)
from content import (  # noqa: E402
    KINDS, KINDS_RANGE, KINDS_PER_PAGE, POINTS, tier, TIER_NAMES, points_text, book_tabs, tab_label,
    HELP_PAGES, HELP_TITLE, HELP_FOOTER, WITHERED_KIND, BOOK_WORDS, BACK, NEXT, number_text)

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


def plot_layers(kind, x, y, s=1.0, lift=0.0):
    """A student of this kind in a plot whose top-left is x,y (PLOT_W x PLOT_H at s = 1)."""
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
MARK_DX, MARK_DY = 18, 7            # the tick mark's place on its slot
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


def draw_tab(name, color):
    """An index tab sticking out of the book's left edge; 3 looks, one picture box."""
    files = []
    for state, pull, col, sh in (('up', 0, color, 0.22), ('hover', -4, shade(color, 0.18), 0.18),
                                 ('pressed', 3, shade(color, -0.16), 0.28)):
        d = Doc(TAB_W, TAB_H)
        x0 = 6 + pull
        y0 = 4 + (2 if state == 'pressed' else 0)
        bh = TAB_H - 14
        body = d.lin([(0, shade(col, 0.22)), (0.6, col), (1, shade(col, -0.08))], 0, 0, 0, 1)
        lip = shade(col, -0.3)
        right = TAB_W + 6  # runs on under the page
        tab_d = lambda top, h: 'M %s %s L %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z' % (
            fmt(right), fmt(top), fmt(right), fmt(top + h), fmt(x0 + 16), fmt(top + h), fmt(x0 + 16), fmt(top + h),
            fmt(x0), fmt(top + h), fmt(x0), fmt(top + h - 16), fmt(x0), fmt(top + 16), fmt(x0), fmt(top), fmt(x0 + 16), fmt(top))
        d.add(el('rect', x=x0 + 4, y=y0 + 6, width=TAB_W, height=bh, rx=12, fill=OUT, fill_opacity=sh))
        d.add(el('path', d=tab_d(y0 + 6, bh), fill=lip, **line_style(2.6)))
        d.add(el('path', d=tab_d(y0, bh - 6), fill=body, **line_style(2.6)))
        d.add(rrect(x0 + 8, y0 + 5, TAB_W - x0 - 14, (bh - 6) * 0.34, 8, fill=WHITE, fill_opacity=0.28 if state != 'pressed' else 0.15))
        # where the tab goes under the page: a soft shadow strip
        d.add(el('rect', x=TAB_W - 10, y=y0, width=10, height=bh, fill=OUT, fill_opacity=0.16))
        files.append((save('tab_%s_%s' % (name, state), d), x0, y0, bh - 6))
    return files


def draw_slot_card():
    """The frame of a slot button in its 3 looks; words are layers of the symbol."""
    out = []
    cw, ch = SLOT_W + 6, SLOT_H + 8
    for state, lift, face, border, bw, sh in (('up', 0, PAPER, '#d5bf96', 2.6, 0.16),
                                             ('hover', -1, '#fffdf7', GOLD_D, 3.4, 0.14),
                                             ('pressed', 2, '#f1e4c6', WOOD_B, 2.6, 0.22)):
        d = Doc(cw, ch)
        y0 = 2 + lift
        d.add(rrect(4, 6 + (1 if state == 'pressed' else 3), SLOT_W - 2, SLOT_H - 2, 14, fill=OUT, fill_opacity=sh))
        fill = d.lin([(0, face), (1, shade(face, -0.04))], 0, 0, 0, 1)
        d.add(rrect(2, y0, SLOT_W - 2, SLOT_H - 4, 14, fill=fill, stroke=border, stroke_width=bw))
        d.add(rrect(7, y0 + 5, SLOT_W - 12, SLOT_H - 14, 10, fill='none', stroke='#eadcbf', stroke_width=1.6,
                    stroke_dasharray='5 4'))
        if state == 'hover':
            d.add(rrect(2, y0, SLOT_W - 2, SLOT_H - 4, 14, fill=GOLD, fill_opacity=0.08))
        # number tag
        tag = d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1)
        d.add(el('circle', cx=15, cy=y0 + 14, r=13, fill=tag, **line_style(2.4)))
        out.append((save('slot_%s' % state, d), y0))
    return out, (cw, ch)


def draw_marks():
    """The tick mark of a slot: 1 = not found yet, 2 = found (a stamp)."""
    mw, mh = 150, 64
    cx, cy, r = 32, 32, 28
    d = Doc(mw, mh)
    d.add(el('circle', cx=cx, cy=cy, r=r, fill='#f3e9d2', stroke='#cdb995', stroke_width=2.6, stroke_dasharray='6 4'))
    sil = '#e2d4b4'
    d.add(el('path', d='M %s %s Q %s %s %s %s Z' % (fmt(cx - 20), fmt(cy + 24), fmt(cx), fmt(cy + 2), fmt(cx + 20), fmt(cy + 24)), fill=sil))
    d.add(el('circle', cx=cx, cy=cy + 2, r=14, fill=sil))
    d.add(el('path', d='M %s %s Q %s %s %s %s' % (fmt(cx), fmt(cy - 11), fmt(cx + 1), fmt(cy - 16), fmt(cx), fmt(cy - 20)),
             fill='none', stroke=sil, stroke_width=3, stroke_linecap='round'))
    d.add(el('ellipse', cx=cx - 6, cy=cy - 21, rx=6, ry=3.4, fill=sil), el('ellipse', cx=cx + 6, cy=cy - 22, rx=6, ry=3.4, fill=sil))
    empty = save('mark_empty', d)

    d = Doc(mw, mh)
    d.add(el('circle', cx=cx, cy=cy + 2, r=r, fill=OUT, fill_opacity=0.18))
    d.add(el('circle', cx=cx, cy=cy, r=r, fill=d.lin([(0, '#ffe88a'), (1, GOLD_D)], 0, 0, 0, 1), **line_style(2.6)))
    d.add(el('circle', cx=cx, cy=cy, r=r - 6, fill=d.rad([(0, '#f4fbe9'), (1, '#c6ee9e')], 0.4, 0.35, 0.7), **line_style(2)))
    d.add(sprout(d, cx, cy + 14, 0.62))
    d.add(el('ellipse', cx=cx, cy=cy + 15, rx=10, ry=3.5, fill=SOIL, **line_style(1.6)))
    d.add(el('circle', cx=cx + 19, cy=cy + 18, r=11, fill=d.lin([(0, CORAL_HI), (1, CORAL_LO)], 0, 0, 0, 1), **line_style(2.2)))
    d.add(check_mark(cx + 19, cy + 18, 0.62))
    d.add(sparkle(cx - 22, cy - 20, 6, WHITE, 1, GOLD_D))
    found = save('mark_found', d)
    return empty, found, (mw, mh)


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


def build_book(art):
    desk = draw_desk()
    static = [I(desk, 0, 0, W, H)] + title_banner('title_ribbon', BOOK_WORDS['title'], LEAF)
    lx, ly, lw, lh = LEFT_PAGE
    static.append(T(lx, 98, lw, 30, 24, TEXT, 'center', BOOK_WORDS['roll'], True))
    static.append(T(lx, 576, lw, 24, 16, SOFT, 'center', BOOK_WORDS['hint']))
    art.symbol('book_zukan_bg', [static], note='the desk, the open book and its fixed words')

    # slots
    cards, (cw, ch) = draw_slot_card()
    for j in range(1, KINDS_PER_PAGE + 1):
        poses = []
        for (file, y0) in cards:
            num = str(j)
            size = 15
            poses.append([I(file, 0, 0, cw, ch)] +
                         shadowed(2, y0 + 14 - 10, 26, 20, size, WHITE, '#8a5a00', 'center', num, drop=1.5))
        art.symbol('book_slot%d' % j, poses, note='slot button %d of the page shown: up, hover, pressed' % j)

    empty, found, (mw, mh) = draw_marks()
    art.symbol('book_mark', [
        [I(empty, 0, 0, mw, mh), T(4, 6, 56, 52, 26, '#bda77f', 'center', BOOK_WORDS['unknown'], True),
         T(66, 14, 78, 36, 24, '#cdb995', 'center', BOOK_WORDS['unknown_name'], True)],
        [I(found, 0, 0, mw, mh), T(66, 14, 80, 36, 19, '#4f9a3a', 'center', BOOK_WORDS['found'], True)],
    ], note='tick mark of a slot: 1 = not found yet, 2 = found')

    # tabs
    tab_colours = (LEAF, TEAL, VIOLET)
    for n, ((first, last), col) in enumerate(zip(book_tabs(), tab_colours)):
        name, label = 'tab%d' % (n + 1), tab_label(first, last)
        poses = []
        for file, x0, y0, bh in draw_tab(name, col):
            dark = shade(col, -0.45)
            poses.append([I(file, 0, 0, TAB_W, TAB_H)] +
                         shadowed(x0 + 2, y0, TAB_W - x0 - 14, bh, 19, WHITE, dark, 'center', label))
        art.symbol('book_%s' % name, poses, note='page tab "%s": up, hover, pressed' % label)

    # the entry view
    parts = draw_entry_parts()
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


def word_lines(x, y, w, lines, size=20, color=TEXT, gap=6, para=14, bullet=None):
    """Bulleted paragraphs: lines is a list of paragraphs, each a list of lines. A paragraph may
    start with a bold lead-in: ('Facility:', 'students wither slower')."""
    out = []
    lh = size * 1.3
    for para_lines in lines:
        if bullet:
            out.append(I(bullet, x, y + lh / 2 - 12, 24, 24))
        tx = x + 32
        tw = w - 32
        for k, line in enumerate(para_lines):
            if isinstance(line, tuple):
                lead, rest = line
                lw = text_w(lead, size, True)
                out.append(T(tx, y, lw + 1, lh, size, TEXT, 'left', lead, True))
                sp = text_w(' ', size)
                out.append(T(tx + lw + sp, y, tw - lw - sp, lh, size, color, 'left', rest))
            else:
                out.append(T(tx, y, tw, lh, size, color, 'left', line))
            y += lh + (gap if k < len(para_lines) - 1 else 0)
        y += para
    return out, y


def help_pages(art):
    bg = draw_help_bg()
    bullet = draw_bullet()
    frame = draw_ill_frame()
    ix, iy, iw, ih = ILL
    cardw, cardh = iw - 24, ih - 24
    cx0, cy0 = ix + 12, iy + 12           # the picture card inside the frame

    def ill_base():
        return [I(frame, ix - 2, iy - 2, iw + 8, ih + 10)]

    pages = []
    done = []

    def page(key, ill, text_y=None):
        """A help page: its title and words (content.HELP_PAGES[key]) beside the picture ill."""
        title, words = HELP_PAGES[key].title, HELP_PAGES[key].paragraphs
        done.append(key)
        lay = []
        lay.append(T(SHEET[0] + 20, 98, SHEET[2] - 40, 40, 30, TEXT, 'center', title, True))
        tw = text_w(title, 30, True)
        lay.append(I(PAGE_LEAVES, W / 2 - tw / 2 - 46, 104, 36, 28))
        lay.append(I(PAGE_LEAVES_R, W / 2 + tw / 2 + 10, 104, 36, 28))
        lay += ill
        if words:
            body, end_y = word_lines(TXT_X, 0, TXT_W, words, bullet=bullet)
            height = end_y - 14
            top = text_y if text_y is not None else iy + (ih - height) / 2
            for l in body:
                l = list(l)
                if l[0] == 'image':
                    l[3] += top
                else:
                    l[2] += top
                lay.append(tuple(l))
        pages.append(lay)

    # decorations beside page titles
    d = Doc(36, 28)
    d.add(leaf(d, 32, 22, 22, -160, 0.5, (LEAF, GRASS_D), 2, vein=False), leaf(d, 32, 22, 18, -120, 0.5, ('#86d860', LEAF), 2, vein=False))
    PAGE_LEAVES = save('title_leaves_l', d)
    d = Doc(36, 28)
    d.add(leaf(d, 4, 22, 22, -20, 0.5, (LEAF, GRASS_D), 2, vein=False), leaf(d, 4, 22, 18, -60, 0.5, ('#86d860', LEAF), 2, vein=False))
    PAGE_LEAVES_R = save('title_leaves_r', d)

    # 1 - the goal
    card = garden_card('ill_garden', cardw, cardh, grass_y=cardh * 0.46, with_school=True)
    ill = ill_base() + [I(card, cx0, cy0, cardw, cardh)]
    cap = Doc(120, 90)
    cap.add(cap_shape(cap, 60, 40, 1.0, tilt=-10, shine=False),
            sparkle(12, 18, 8, WHITE, 1, GOLD_D), sparkle(108, 70, 6, WHITE, 1, GOLD_D))
    cap_file = save('ill_cap', cap)
    ill.append(I(cap_file, cx0 + 18, cy0 + 40, 120, 90))
    s = 1.3
    for k, px, py in ((17, 0.5, 150), (1, 0.2, 190), (25, 0.8, 190)):
        ill += plot_layers(k, cx0 + cardw * px - 46 * s, cy0 + py, s)
    ill.append(I(badges_for_help['fancy'], cx0 + cardw * 0.5 + 30, cy0 + 146, 32, 32))
    ill.append(I(badges_for_help['rare'], cx0 + cardw * 0.8 + 30, cy0 + 186, 32, 32))
    page('goal', ill)

    # 2 - starting a growth run
    d = Doc(cardw, cardh)
    d.add(rrect(4, 8, cardw - 8, cardh - 12, 16, fill=OUT, fill_opacity=0.15))
    d.add(rrect(2, 2, cardw - 6, cardh - 10, 16, fill=d.lin([(0, shade(WOOD, 0.25)), (1, WOOD)], 0, 0, 0, 1), **line_style(2.6)))
    d.add(rrect(12, 12, cardw - 26, cardh - 30, 10, fill=PAPER, stroke=WOOD_B, stroke_width=2))
    # lamp string
    lamps_y = 118
    d.add(el('path', d='M 20 %s Q %s %s %s %s' % (fmt(lamps_y - 20), fmt(cardw / 2), fmt(lamps_y + 4), fmt(cardw - 24), fmt(lamps_y - 20)),
             fill='none', stroke=WOOD_D, stroke_width=2))
    bx0, bdx = 26, 63
    for n in range(5):
        lx = bx0 + n * bdx + 27
        on = n == 2
        if on:
            d.add(el('circle', cx=lx, cy=lamps_y, r=22, fill='#fff3a0', fill_opacity=0.5))
        d.add(rrect(lx - 5, lamps_y - 22, 10, 8, 2, fill='#b7a58a', **line_style(1.6)))
        d.add(el('path', d='M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z' % (
            fmt(lx - 6), fmt(lamps_y - 14), fmt(lx - 14), fmt(lamps_y - 6), fmt(lx - 12), fmt(lamps_y + 12), fmt(lx), fmt(lamps_y + 12),
            fmt(lx + 12), fmt(lamps_y + 12), fmt(lx + 14), fmt(lamps_y - 6), fmt(lx + 6), fmt(lamps_y - 14)),
            fill=GOLD if on else '#f3ede2', **line_style(2)))
        if on:
            d.add(sparkle(lx + 14, lamps_y - 14, 5, WHITE, 1, GOLD_D))
    for n in range(5):
        bx = bx0 + n * bdx
        top = 150 + (6 if n == 2 else 0)
        col = CORAL_LO if n == 2 else CORAL
        d.add(el('ellipse', cx=bx + 27, cy=206, rx=24, ry=5, fill=OUT, fill_opacity=0.2))
        d.add(rrect(bx, top + 8, 54, 204 - top - 8, 12, fill=shade(col, -0.28), **line_style(2.4)))
        d.add(rrect(bx, top, 54, 44, 12, fill=d.lin([(0, shade(col, 0.22)), (1, col)], 0, 0, 0, 1), **line_style(2.4)))
        d.add(rrect(bx + 6, top + 4, 42, 12, 6, fill=WHITE, fill_opacity=0.28))
    # the time bar
    d.add(rrect(34, 252, cardw - 70, 24, 12, fill='#5a3a22', **line_style(2.4)))
    d.add(rrect(38, 256, (cardw - 78) * 0.7, 16, 8, fill=d.lin([(0, '#a8e57c'), (1, '#4f9a3a')], 0, 0, 0, 1)))
    d.add(*clock(d, 30, 264, 20))
    runs = save('ill_runs', d)
    ill = ill_base() + [I(runs, cx0, cy0, cardw, cardh)]
    words = HELP_PAGES['runs'].words
    ill.append(T(cx0 + 20, cy0 + 30, cardw - 40, 24, 18, SOFT, 'left', words['panel'], True))
    for n, label in enumerate(words['buttons']):
        bx = cx0 + bx0 + n * bdx
        top = cy0 + 150 + (6 if n == 2 else 0)
        ill += shadowed(bx, top + 10, 54, 24, 18, WHITE, shade(CORAL, -0.42), 'center', label)
    ill.append(I(HAND, cx0 + bx0 + 2 * bdx + 36, cy0 + 190, 44, 64))
    page('runs', ill)

    # 3 - short and long runs
    d = Doc(cardw, cardh)
    for n, y0 in enumerate((6, cardh / 2 + 4)):
        d.add(rrect(4, y0 + 4, cardw - 8, cardh / 2 - 14, 14, fill=OUT, fill_opacity=0.12))
        d.add(rrect(2, y0, cardw - 6, cardh / 2 - 14, 14, fill='#fff6e4' if n == 0 else '#eef7ff', stroke='#dcc9a2', stroke_width=2.4))
        # meters: sprouting (green) and withering (grey-brown)
        for m, (fill_part, col) in enumerate(((0.9 if n == 0 else 0.4, LEAF), (0.9 if n == 0 else 0.25, WITHER))):
            my = y0 + 52 + m * 44
            d.add(rrect(150, my, 186, 18, 9, fill='#efe4cc', **line_style(2)))
            d.add(rrect(152, my + 2, 182 * fill_part, 14, 7, fill=d.lin([(0, shade(col, 0.3)), (1, col)], 0, 0, 0, 1)))
        d.add(*clock(d, 42, y0 + 82, 26, hands=((0, 0.55), (90 if n == 0 else 240, 0.8)), rim=CORAL if n == 0 else TEAL))
    meters = save('ill_meters', d)
    ill = ill_base() + [I(meters, cx0, cy0, cardw, cardh)]
    words = HELP_PAGES['short_long'].words
    for n, (label, y0) in enumerate(((words['short'], 6), (words['long'], cardh / 2 + 4))):
        ill.append(T(cx0 + 6, cy0 + y0 + 10, 74, 24, 17, CORAL_LO if n == 0 else TEAL_LO, 'center', label, True))
        ill.append(T(cx0 + 150, cy0 + y0 + 28, 186, 22, 16, SOFT, 'left', words['sprouting'][n], True))
        ill.append(T(cx0 + 150, cy0 + y0 + 72, 186, 22, 16, SOFT, 'left', words['withering'][n], True))
    ill.append(I(SPROUT_ICON, cx0 + 106, cy0 + 6 + 46, 36, 30))
    ill.append(I(SPROUT_ICON, cx0 + 106, cy0 + cardh / 2 + 4 + 46, 36, 30))
    ill.append(I(WILT_ICON, cx0 + 106, cy0 + 6 + 90, 36, 30))
    ill.append(I(WILT_ICON, cx0 + 106, cy0 + cardh / 2 + 4 + 90, 36, 30))
    page('short_long', ill)

    # 4 - sweeping
    card = PLAIN_CARD
    ill = ill_base() + [I(card, cx0, cy0, cardw, cardh)]
    s = 1.05
    row_y = cy0 + 150
    for n, k in enumerate((1, 12, 6)):
        px = cx0 + 16 + n * 112
        lift = 30 if n == 0 else 0
        if n == 0:
            ill.append(I(POP, px - 14, row_y - 56, 124, 100))
        ill += plot_layers(k, px, row_y, s, lift=lift)
    ill.append(I(SWOOSH, cx0, cy0 + 80, cardw, 150))
    ill.append(I(HAND, cx0 + 268, cy0 + 132, 52, 76))
    ill.append(I(MOUSE, cx0 + 26, cy0 + 22, 70, 84))
    words = HELP_PAGES['sweep'].words
    ill.append(T(cx0 + 100, cy0 + 44, 220, 24, 18, SOFT, 'left', words['hold'], True))
    ill.append(T(cx0 + 120, cy0 + 276, 220, 24, 18, SOFT, 'left', words['sweep'], True))
    page('sweep', ill)

    # 5 - points
    ill = ill_base() + [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, k in enumerate((1, 13, 28, 22)):
        col, row = n % 2, n // 2
        px = cx0 + 28 + col * 172
        py = cy0 + 14 + row * 166
        ill += plot_layers(k, px, py, 1.0)
        t = tier(k, jackpot='legendary')
        if t != 'common':
            ill.append(I(badges_for_help[t], px + 70, py + 4, 28, 28))
        txt = number_text(POINTS[k])
        ill.append(I(TAG, px + 2, py + 108, 112, 40))
        ill.append(I(COIN_SMALL, px + 8, py + 114, 28, 28))
        ill.append(T(px + 38, py + 112, 72, 30, 20, '#a86e00', 'left', txt, True))
    page('points', ill)

    # 6 - withering
    ill = ill_base() + [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    words, fresh = HELP_PAGES['wither'].words, 5     # a fresh student beside a withered one
    ill += plot_layers(fresh, cx0 + 20, cy0 + 120, 1.2)
    ill += plot_layers(WITHERED_KIND, cx0 + cardw - 20 - 110, cy0 + 120, 1.2)
    ill.append(I(ARROW, cx0 + cardw / 2 - 40, cy0 + 160, 80, 40))
    ill.append(I(CLOCK_SMALL, cx0 + cardw / 2 - 24, cy0 + 96, 48, 48))
    ill.append(T(cx0 + 10, cy0 + 40, 150, 26, 18, '#4f9a3a', 'center', words['fresh'], True))
    ill.append(T(cx0 + cardw - 160, cy0 + 40, 150, 26, 18, WITHER_D, 'center', words['withered'], True))
    ill.append(T(cx0 + cardw / 2 - 80, cy0 + 206, 160, 22, 16, SOFT, 'center', words['time'], True))
    ill.append(I(TAG, cx0 + 20 + 6, cy0 + 254, 112, 40))
    ill.append(I(COIN_SMALL, cx0 + 32, cy0 + 260, 28, 28))
    ill.append(T(cx0 + 62, cy0 + 258, 72, 30, 20, '#a86e00', 'left', number_text(POINTS[fresh]), True))
    ill.append(I(TAG, cx0 + cardw - 20 - 110 + 4, cy0 + 254, 112, 40))
    ill.append(I(COIN_SMALL, cx0 + cardw - 20 - 110 + 10, cy0 + 260, 28, 28))
    ill.append(T(cx0 + cardw - 20 - 110 + 40, cy0 + 258, 72, 30, 20, WITHER_D, 'left', number_text(POINTS[WITHERED_KIND]), True))
    page('wither', ill)

    # 7 - time away
    night = garden_card('ill_night', cardw, cardh, night=True, grass_y=cardh * 0.56)
    ill = ill_base() + [I(night, cx0, cy0, cardw, cardh), I(MOON, cx0 + cardw - 96, cy0 + 16, 70, 70)]
    for n, k in enumerate((9, 15)):
        ill += plot_layers(k, cx0 + 30 + n * 120, cy0 + cardh - 126, 0.95)
    ill.append(I(ZZZ, cx0 + 24, cy0 + 26, 70, 56))
    ill.append(I(CATCHUP, cx0 + 58, cy0 + 96, 240, 76))
    ill.append(T(cx0 + 118, cy0 + 98, 176, 64, 20, TEXT, 'left', HELP_PAGES['away'].words['catching_up'], True))
    page('away', ill)

    # 8 - the council
    ill = ill_base() + [I(PLAIN_CARD, cx0, cy0, cardw, cardh)]
    for n, (icon, label) in enumerate(zip(COUNCIL_ICONS, HELP_PAGES['council'].words['cards'])):
        col, row = n % 2, n // 2
        px = cx0 + 18 + col * 170
        py = cy0 + 14 + row * 162
        ill.append(I(COUNCIL_CARD, px, py, 150, 148))
        ill.append(I(icon, px + 27, py + 30, 96, 96))
        ill.append(T(px, py + 4, 146, 22, 16, WOOD_D, 'center', label, True))
    page('council', ill)

    # 9 - items
    ill = ill_base() + [I(SHOP, cx0, cy0, cardw, cardh)]
    for n, it in enumerate(ITEM_ICONS):
        col, row = n % 2, n // 2
        ill.append(I(it, cx0 + 46 + col * 160, cy0 + 28 + row * 124, 92, 92))
    ill.append(I(BOOST_TAG, cx0 + cardw / 2 - 80, cy0 + cardh - 70, 160, 52))
    ill.append(T(cx0 + cardw / 2 - 70, cy0 + cardh - 66, 140, 40, 22, WHITE, 'center', HELP_PAGES['items'].words['tag'], True))
    page('items', ill)

    # 10 - the book
    ill = ill_base() + [I(MINI_BOOK, cx0, cy0, cardw, cardh)]
    wx, wy, ww, wh = MINI_WINDOW
    ill.append(I(student_picture(14), cx0 + wx + ww / 2 - 40, cy0 + wy + wh - 104, 80, 104))
    ill.append(I(MINI_BOOK_FRONT, cx0, cy0, cardw, cardh))
    page('book', ill)

    # 11 - the end (also shown for any page past the last)
    lay_extra = [I(FINALE, 80, 150, 800, 380)]
    s = 1.5
    for n, k in enumerate((5, 14, 22, 30, 4)):
        x = 480 + (n - 2) * 150 - 46 * s
        lay_extra += plot_layers(k, x, 318 + (0 if n % 2 == 0 else 18) - (12 if n == 2 else 0), s)
    words = HELP_PAGES['end'].words
    lay_extra.append(T(80, 172, 800, 40, 26, TEXT, 'center', words['lead'], True))
    lay_extra.append(T(80, 212, 800, 30, 20, SOFT, 'center', words['sub']))
    page('end', lay_extra)

    assert done == list(HELP_PAGES), 'the pages drawn, in the order of content.HELP_PAGES'
    total = len(pages)
    poses = []
    for n, lay in enumerate(pages, 1):
        poses.append(lay + [T(370, 568, 216, 40, 18, SOFT, 'center', HELP_FOOTER % (n, total), True)])
    art.symbol('book_help_page', poses, note='help page n = pose n; the last page is the friendly goodbye')

    art.symbol('book_help_bg', [[I(bg, 0, 0, W, H)] + title_banner('help_ribbon', HELP_TITLE, CORAL)],
               note='the help room: wall, floor, the paper sheet and its title')
    make_button(art, 'book_bt_prev', 'prev', 150, 58, (CORAL, CORAL_HI, CORAL_LO), BOOK_WORDS['prev'], 24, 'prev')
    make_button(art, 'book_bt_next', 'next', 150, 58, (CORAL, CORAL_HI, CORAL_LO), NEXT, 24, 'next', icon_right=True)
    places = [('bg', 'book_help_bg', 0, 0, ''),
              ('mckaisetu', 'book_help_page', 0, 0, 'pose 1'),
              ('bt_kaisetu1', 'book_bt_prev', PREV_POS[0], PREV_POS[1], 'button'),
              ('bt_kaisetu2', 'book_bt_next', NEXT_POS[0], NEXT_POS[1], 'button'),
              ('bt_kaisetu3', 'book_bt_back', BACK_POS[0], BACK_POS[1], 'button')]
    art.scene(HELP_SCENE, places, note='the help pages (timeline label help)')
    return total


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
            if found:
                d.add(el('circle', cx=x + sh / 2 + 2, cy=y + sh / 2, r=sh / 2 - 3, fill=GOLD, **line_style(1.4)))
                d.add(check_mark(x + sh / 2 + 2, y + sh / 2, 0.42))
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


# ---------------------------------------------------------------------------------------------

def main():
    out = output_dir(__doc__)
    back, front = draw_plot_pair()
    PLOT['back'], PLOT['front'] = back, front
    art = ArtFile(['Sprout Academy: the collection book and the help pages.',
                   'Written by tools/art/gen_book.py; edit the script, not this file.'],
                  'book_', pictures=WRITTEN, own_symbols=True, art_dir=out)
    build_book(art)
    draw_help_pieces()
    pages = help_pages(art)

    write_out(out, ['book'], WRITTEN, {'book.art': art.text()})
    print('wrote %d pictures and book.art (%d help pages)' % (len(WRITTEN), pages))


if __name__ == '__main__':
    main()
