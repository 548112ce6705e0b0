#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Draws the student council screens of Sprout Academy: the council room and its five shop pages.

Running this script rewrites:
  assets/art/council/*.svg   the pictures (flat vector, no words in them)
  assets/art/council.art     the cnc_ symbols and the scenes council_hub, council_page_secretary,
                             council_page_instructor, council_page_facility,
                             council_page_roomchief and council_page_items
(or the same below the folder given with --out DIR; SVGs there that this run no longer makes are
removed from council/ only).

The staff portraits and item pictures are the main screen's own (assets/art/main/, so gen_main.py
runs first); every word and price comes from content.py and is a text layer, checked against
the widths of DejaVu Sans so no line runs out of its box. All six screens are still: nothing
plays by itself.
Standard library only, deterministic output.
"""

import collections
import functools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (  # noqa: E402
    text_w,
    W, H, OUT, PAPER, CREAM, GRASS_D, LEAF, WOOD, WOOD_B, WOOD_D, CORAL, CORAL_HI, CORAL_LO, TEAL,
    TEAL_HI, TEAL_LO, DISABLED, TEXT, GOLD, GOLD_D, RUBY, VIOLET, WITHER, WITHER_D, WHITE, CONFETTI, fmt,
    shade, el, line_style, pts, Doc, g, leaf, sprout, sparkle, ribbon, arrow_icon, home_icon, I, C, ArtFile, rrect,
    star, coin, check_mark, T as _T, otext as _otext, shadowed as _shadowed, make_button as _make_button, BUTTON_LOOK,
    picture_saver, write_out, output_dir, F, staff_picture, pips_picture, item_picture, POINTS_ICON,
    COUNCIL_PAGES, COUNCIL_SCENES)
from content import (  # noqa: E402
    LEVELS, LEVELS_RANGE, SECRETARIES, SECRETARY_PRICE, ITEMS, ITEM_PRICE, TRACKS, TRACK_PRICE,
    DEPARTMENTS, department, level_name, level_of_text, rank_needed, price_text, points_text,
    item_bonus_text, COUNCIL_TITLE, RANK_LINE, PAGE_HINTS, TRACK_EFFECT, ITEM_NOTE, DIALOG,
    DIALOG_LATER, PICK_FIRST, POINTS_LABEL, BACK_TO_GARDEN, BACK, ITEM, NO_ITEM, numbered, COUNCIL_WORDS,
    council_filled_words, fill, ITEM_SPROUTS, sprout_odds, wither_odds, number_text, RUNS_RANGE, SECRETARY_RANGE, ITEM_RANGE,
    STAFF_ROLL_BONUS, ITEM_BONUS)

SOFT = '#8a6a4a'     # quieter text on paper
BROWN = '#8a5a2e'    # captions on wood and paper


# ---------------------------------------------------------------------------------------------
# The pictures, kept until main() writes them

WRITTEN = {}
save = picture_saver('council', WRITTEN, same_again=True)   # a picture may be asked for twice


# ---------------------------------------------------------------------------------------------
# Small pieces of drawing

def padlock(d, cx, cy, s=1.0, body=WITHER, shackle=WITHER_D):
    it = [el('path', d='M -11 -2 L -11 -12 A 11 11 0 0 1 11 -12 L 11 -2', fill='none', stroke=OUT, stroke_width=9,
             stroke_linecap='round'),
          el('path', d='M -11 -2 L -11 -12 A 11 11 0 0 1 11 -12 L 11 -2', fill='none', stroke=shackle, stroke_width=4.5,
             stroke_linecap='round'),
          el('ellipse', cx=0, cy=20, rx=18, ry=4, fill=OUT, fill_opacity=0.18),
          rrect(-17, -4, 34, 26, 6, fill=d.lin([(0, shade(body, 0.25)), (1, shade(body, -0.1))]), **line_style(2.6)),
          el('circle', cx=0, cy=6, r=4, fill=OUT),
          el('path', d='M 0 7 L 0 14', stroke=OUT, stroke_width=3.4, stroke_linecap='round'),
          rrect(-12, -1, 24, 5, 2.5, fill=WHITE, fill_opacity=0.35)]
    return g(it, cx, cy, s)


# ---------------------------------------------------------------------------------------------
# The .art side

# every word on these screens is at least 15 units high, big enough to read
T = functools.partial(_T, min_size=15)
otext = functools.partial(_otext, min_size=15)
shadowed = functools.partial(_shadowed, min_size=15)


# ---------------------------------------------------------------------------------------------
# What the pages sell: names, words and prices are content's; here are their pictures, colours and
# the numbers of their buttons

TRACK_LOOK = {  # track: colour, its first offer button, its back/ok/yes/no buttons
    'instructor': (TEAL, 14, (24, 25, 26, 27)),
    'facility': (LEAF, 28, (38, 39, 40, 41)),
    'roomchief': (VIOLET, 42, (52, 53, 54, 55)),
}
DEPT_COLOR = {  # hub cards (their pictures are the cnc_hub_face_ symbols the code poses)
    'secretary': CORAL, 'instructor': TEAL, 'facility': LEAF, 'roomchief': VIOLET, 'items': GOLD_D,
}

# ---------------------------------------------------------------------------------------------
# Backgrounds


def draw_room():
    """The council room: plank wall, window, pennants, bookshelf, wainscot and floor."""
    d = Doc(W, H)
    wall = d.lin([(0, '#f6e3bf'), (1, '#efd3a2')], 0, 0, 0, 1)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=wall))
    for x in range(0, W + 1, 64):
        d.add(el('line', x1=x, y1=0, x2=x, y2=470, stroke='#e2c08a', stroke_width=2))
    for k, x in enumerate(range(20, W, 64)):
        yy = 60 + (k * 97) % 330
        d.add(el('ellipse', cx=x + 8, cy=yy, rx=3, ry=6, fill='#e2c08a'))
    # ceiling beam
    d.add(el('rect', x=0, y=0, width=W, height=14, fill=WOOD_B),
          el('rect', x=0, y=14, width=W, height=4, fill=WOOD_D, fill_opacity=0.5))
    # wainscot and floor
    d.add(el('rect', x=0, y=470, width=W, height=100, fill=WOOD, stroke=OUT, stroke_width=0),
          el('rect', x=0, y=464, width=W, height=10, fill=WOOD_B, **line_style(2)))
    for x in range(20, W, 160):
        d.add(rrect(x, 488, 136, 62, 8, fill='none', stroke=WOOD_B, stroke_width=3))
    floor = d.lin([(0, '#c98f56'), (1, '#a86f3f')], 0, 0, 0, 1)
    d.add(el('rect', x=0, y=566, width=W, height=74, fill=floor),
          el('line', x1=0, y1=566, x2=W, y2=566, stroke=OUT, stroke_width=3))
    for k, y in enumerate((590, 614)):
        d.add(el('line', x1=0, y1=y, x2=W, y2=y, stroke='#99633a', stroke_width=2))
    return save('room', d)


def draw_desk():
    """The council's long desk in the hub: a green felt top, a wooden front with the school crest."""
    d = Doc(W, 230)
    d.add(el('ellipse', cx=480, cy=222, rx=460, ry=10, fill=OUT, fill_opacity=0.18))
    front = d.lin([(0, '#d9a566'), (1, '#b57b45')])
    d.add(rrect(40, 52, 880, 164, 10, fill=front, **line_style(3)))
    for x in (70, 330, 630):
        d.add(rrect(x, 76, 260, 120, 10, fill='none', stroke=WOOD_D, stroke_width=2.6, stroke_opacity=0.55))
    felt = d.lin([(0, '#7cc65a'), (1, '#4f9a3a')])
    d.add(el('path', d='M 40 58 L 70 14 L 890 14 L 920 58 Z', fill=felt, **line_style(3)),
          el('path', d='M 80 22 L 880 22', stroke=WHITE, stroke_width=3, stroke_opacity=0.3, stroke_linecap='round'),
          rrect(30, 54, 900, 14, 6, fill=WOOD_B, **line_style(2.6)))
    # the crest in the middle of the front
    d.add(el('circle', cx=480, cy=140, r=40, fill=OUT, fill_opacity=0.2),
          el('circle', cx=480, cy=136, r=40, fill=d.lin([(0, '#fff1a8'), (1, GOLD_D)]), **line_style(3)),
          el('circle', cx=480, cy=136, r=30, fill=CREAM, **line_style(2.4)),
          sprout(d, 480, 156, 1.0))
    for side in (-1, 1):
        d.add(leaf(d, 480 + side * 44, 150, 34, -90 - side * 70, 0.42, (LEAF, GRASS_D), 2.2, vein=False))
    return save('desk', d)


SCREW_INSET = 30   # the middle of a corner screw from the board's left and top edges


def draw_board(x, y, w, h):
    """The paper noticeboard of a shop page, framed in wood, covering the room's middle."""
    d = Doc(w, h)
    d.add(rrect(6, 10, w - 12, h - 12, 22, fill=OUT, fill_opacity=0.22))
    d.add(rrect(3, 3, w - 6, h - 10, 22, fill=d.lin([(0, WOOD), (1, '#e2b877')]), **line_style(3)))
    paper = d.lin([(0, PAPER), (1, '#f6ead2')])
    d.add(rrect(16, 16, w - 32, h - 36, 14, fill=paper, **line_style(2.4)))
    for cx in (SCREW_INSET, w - SCREW_INSET):
        for cy in (SCREW_INSET, h - 38):
            d.add(el('circle', cx=cx, cy=cy, r=4.5, fill=GOLD, **line_style(1.6)))
    return save('board', d)


def draw_dim():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill='#2a1c10', fill_opacity=0.42))
    return save('dim', d)


# ---------------------------------------------------------------------------------------------
# Top bar pieces: title ribbon, points panel, rank rosette

def draw_title_ribbon(w, color=CORAL):
    d = Doc(w + 100, 86)
    d.add(ribbon(d, (w + 100) / 2, 40, w, 54, color))
    # the sprout stands on the ribbon's top edge (y 13), low enough to be whole in the picture
    d.add(sprout(d, (w + 100) / 2, 22, 0.42))
    return save('ribbon_%d' % w, d), w + 100, 86


def title_layers(text, cx, top, color=CORAL, size=28):
    tw = text_w(text, size, True)
    w = int(math.ceil((tw + 60) / 10.0) * 10)
    file, fw, fh = draw_title_ribbon(w, color)
    x = cx - fw / 2
    return [I(file, x, top, fw, fh)] + otext(x + 50, top + 22, w, 40, size, WHITE, 'center', text, rim=2.6, depth=2.6)


POINTS_BOX = (714, 8, 236, 66)


def draw_points_panel():
    w, h = POINTS_BOX[2], POINTS_BOX[3]
    d = Doc(w, h + 6)
    d.add(rrect(3, 6, w - 6, h - 4, 14, fill=OUT, fill_opacity=0.22),
          rrect(3, 2, w - 6, h - 4, 14, fill=d.lin([(0, WOOD), (1, '#e2b877')]), **line_style(2.8)),
          rrect(11, 9, w - 22, h - 18, 9, fill=PAPER, **line_style(2.2)))
    return save('points_panel', d), w, h + 6


def points_layers():
    """The points panel (its words); the text_field goes on top in the scene."""
    file, w, h = draw_points_panel()
    x, y = POINTS_BOX[0], POINTS_BOX[1]
    return [I(file, x, y, w, h), I(POINTS_ICON, x + 16, y + 11, 42, 42),
            T(x + 64, y + 11, 80, 18, 15, BROWN, 'left', POINTS_LABEL, True)]


# x y w h size: 8 digits end as far from the paper's right edge as the coin starts from its left
FIELD_RIGHT = POINTS_BOX[0] + POINTS_BOX[2] - 20
FIELD = (FIELD_RIGHT - 152, POINTS_BOX[1] + 25, 152, 34, 27)
assert text_w('9' * 8, FIELD[4], True) <= FIELD[2], 'eight digits fit the points box'


RANK_LOOK = {  # rank: petal colour, disc ring colour, petal rings
    1: (LEAF, GRASS_D, 1), 2: (LEAF, GRASS_D, 2), 3: (TEAL, TEAL_LO, 1), 4: (TEAL, TEAL_LO, 2),
    5: (VIOLET, '#6a4bb0', 2), 6: (VIOLET, '#6a4bb0', 2), 7: (CORAL, CORAL_LO, 2), 8: (RUBY, '#b32d44', 2),
    9: (GOLD, GOLD_D, 3), 10: (GOLD, GOLD_D, 3),
}
ROSETTE = (96, 114)   # the picture box of a rank rosette
RCY = 54              # the middle of its disc


def draw_rosette(rank):
    w, h = ROSETTE
    d = Doc(w, h)
    cx, cy = w / 2, RCY
    col, ring, layers = RANK_LOOK[rank]
    tail = d.lin([(0, shade(col, 0.1)), (1, shade(col, -0.2))])
    for side in (-1, 1):
        x0 = cx + side * 13
        p = [(x0 - 10, cy + 20), (x0 + 10, cy + 20), (x0 + 12 + side * 5, h - 3), (x0 + side * 3, h - 11),
             (x0 - 10 + side * 4, h - 1)]
        d.add(el('polygon', points=pts(p), fill=tail, **line_style(2.4)))
    d.add(el('circle', cx=cx, cy=cy + 4, r=42, fill=OUT, fill_opacity=0.2))
    if layers >= 3:
        for k in range(16):   # a sunburst behind the grandest rosettes
            a = math.radians(k * 22.5 + 11)
            d.add(el('polygon', points=pts([(cx + 36 * math.cos(a - 0.15), cy + 36 * math.sin(a - 0.15)),
                                            (cx + 47 * math.cos(a), cy + 46 * math.sin(a)),
                                            (cx + 36 * math.cos(a + 0.15), cy + 36 * math.sin(a + 0.15))]),
                     fill=GOLD if rank == 9 else '#fff0a0', **line_style(1.6)))
    n = 16
    for k in range(n):
        a = math.radians(k * 360.0 / n)
        d.add(el('circle', cx=cx + 33 * math.cos(a), cy=cy + 33 * math.sin(a), r=9.5, fill=shade(col, 0.08),
                 **line_style(2.2)))
    d.add(el('circle', cx=cx, cy=cy, r=34, fill=shade(col, 0.08)))
    if layers >= 2:
        for k in range(n):
            a = math.radians(k * 360.0 / n + 360.0 / n / 2)
            d.add(el('circle', cx=cx + 31 * math.cos(a), cy=cy + 31 * math.sin(a), r=6.5, fill=shade(col, 0.38),
                     **line_style(1.8)))
    d.add(el('circle', cx=cx, cy=cy, r=31, fill=ring, **line_style(2.4)),
          el('circle', cx=cx, cy=cy, r=27.5, fill=d.lin([(0, WHITE), (1, '#fff2d6')]), **line_style(2)))
    if rank == 10:
        crown = [(cx - 16, 19), (cx - 19, 3), (cx - 8, 10), (cx, 2), (cx + 8, 10), (cx + 19, 3), (cx + 16, 19)]
        d.add(el('polygon', points=pts(crown), fill=d.lin([(0, '#fff3a0'), (1, GOLD_D)]), **line_style(2.2)),
              el('circle', cx=cx, cy=13, r=2.6, fill=RUBY, **line_style(1.2)))
        d.add(sparkle(9, 14, 7, WHITE, 1, GOLD_D), sparkle(w - 8, 20, 6, WHITE, 1, GOLD_D),
              sparkle(w - 10, 82, 5, WHITE, 1, GOLD_D))
    elif rank >= 6:
        d.add(sparkle(w - 9, 18, 6, WHITE, 1, GOLD_D))
    return save('rank_%02d' % rank, d)


def rank_symbol(art):
    poses = []
    w, h = ROSETTE
    cx = w / 2
    for r in LEVELS_RANGE:   # a rank for each level (the rank is the lowest level)
        f = draw_rosette(r)
        poses.append([I(f, 0, 0, w, h),
                      T(cx - 24, RCY - 19, 48, 18, 15, SOFT, 'center', COUNCIL_WORDS['rank'], True),
                      T(cx - 24, RCY - 3, 48, 24, 21, TEXT, 'center', str(r), True)])
    art.symbol('cnc_rank', poses, note='the rank rosette: pose n = "Rank n", grander with the rank')


# ---------------------------------------------------------------------------------------------
# Buttons

TEAL_SET = (TEAL, TEAL_HI, TEAL_LO)
CORAL_SET = (CORAL, CORAL_HI, CORAL_LO)


ARROWS = {'back': 'M 6 -12 L -7 0 L 6 12', 'ok': 'M -6 -12 L 7 0 L -6 12'}   # the arrow icons' paths


def button_icon(d, kind):
    if kind in ARROWS:
        return arrow_icon(ARROWS[kind])
    if kind == 'home':
        return home_icon(d)
    if kind == 'yes':
        return [check_mark(0, 0, 0.95)]
    if kind == 'no':
        p = 'M -7 -7 L 7 7 M 7 -7 L -7 7'
        return arrow_icon(p)
    return []


# the words sit 2 units from the icon and 12 from the far edge of the face
BUTTON_PARTS = dict(save=save, draw_icon=button_icon, look=BUTTON_LOOK._replace(gap=2, pad=12), min_size=15)
make_button = functools.partial(_make_button, **BUTTON_PARTS)

# The inactive look of a control that can do nothing now: flat (no lip, no drop shadow, sunk to
# where a pressed face sits), in the faded paper and grey of a locked card, its words and icon grey.
INACTIVE_FACE = ('#ece6db', '#ddd5c8')   # top and bottom of the face
INACTIVE_EDGE = WITHER                     # its outline
INACTIVE_TEXT = '#8f8372'                  # words and icon


class _Poses:
    """Stands in for the art file while a button is drawn, to keep its poses."""
    def symbol(self, name, poses, note=None):
        self.name, self.poses, self.note = name, poses, note


def make_inactive_button(art, sym, name, w, h, palette, label, size, icon, icon_right=False, caption=None):
    """A button as make_button draws it, with a fourth pose: its inactive look (icon: one of ARROWS),
    with the caption below it that says why it can do nothing."""
    kept = _Poses()
    size_out = _make_button(kept, sym, name, w, h, palette, label, size, icon, icon_right, **BUTTON_PARTS)
    look = BUTTON_PARTS['look']
    W2, H2 = size_out
    top, bh = look.states[2][1], h - 10
    r = min(22, bh / 2)
    d = Doc(W2, H2)
    d.add(rrect(4, top, w, bh, r, fill=d.lin([(0, INACTIVE_FACE[0]), (1, INACTIVE_FACE[1])]), stroke=INACTIVE_EDGE,
                stroke_width=2.6))
    icon_w = look.icon_w
    ix = 4 + w - 14 - icon_w / 2 if icon_right else 4 + 14 + icon_w / 2
    d.add(g([el('path', d=ARROWS[icon], fill='none', stroke=INACTIVE_TEXT, stroke_width=5.5, stroke_linecap='round',
                stroke_linejoin='round')], ix, top + bh / 2))
    file = save('btn_%s_inactive' % name, d)
    if icon_right:
        tx, tw = 4 + look.pad, w - 14 - icon_w - look.gap - look.pad
    else:
        tx, tw = 4 + 14 + icon_w + look.gap, w - 14 - icon_w - look.gap - look.pad
    th = size * 1.3
    cy = top + bh / 2
    inactive = [I(file, 0, 0, W2, H2), T(tx, cy - th / 2, tw, th, size, INACTIVE_TEXT, 'center', label, True)]
    if caption:
        inactive.append(T(-30, H2, W2 + 60, 20, 15, INACTIVE_TEXT, 'center', caption, True))
    art.symbol(sym, kept.poses + [inactive], note='button "%s": up, hover, pressed, inactive' % label)
    return size_out


def button_width(label, size, icon=True):
    return int(math.ceil(text_w(label, size, True) + (30 + 2 if icon else 0) + 28 + 8))


# ---------------------------------------------------------------------------------------------
# Cards (the offer buttons): 3 poses, same picture box; the face rises on hover, sinks when pressed

def draw_card(name, w, h, color, state, header=34, paper=PAPER, dim=False):
    """A rounded card with a coloured header band and a lip; h includes the lip (10)."""
    top = {'up': 2, 'hover': 0, 'pressed': 5}[state]
    d = Doc(w, h)
    fh = h - 12
    d.add(rrect(4, 8, w - 8, h - 8, 16, fill=OUT, fill_opacity=0.2 if state != 'pressed' else 0.26))
    d.add(rrect(3, top + 6, w - 6, fh, 16, fill=shade(color, -0.3), **line_style(2.6)))
    face = paper if state == 'up' else (WHITE if state == 'hover' else '#f3e6cc')
    d.add(rrect(3, top, w - 6, fh, 16, fill=face, **line_style(2.6)))
    band = d.lin([(0, shade(color, 0.25 if state == 'hover' else 0.12)), (1, shade(color, -0.05 if state != 'pressed' else -0.15))])
    d.add(el('path', d='M %s %s L %s %s A 14 14 0 0 1 %s %s L %s %s L %s %s L %s %s A 14 14 0 0 1 %s %s Z' % (
        fmt(4.3), fmt(top + header), fmt(4.3), fmt(top + 15), fmt(18.3), fmt(top + 1.3), fmt(w - 18.3), fmt(top + 1.3),
        fmt(w - 18.3), fmt(top + 1.3), fmt(w - 4.3), fmt(top + 15), fmt(w - 4.3), fmt(top + header)),
        fill=band))
    d.add(el('line', x1=4, y1=top + header, x2=w - 4, y2=top + header, stroke=OUT, stroke_width=2.2))
    d.add(rrect(12, top + 4, w - 24, header * 0.34, 6, fill=WHITE, fill_opacity=0.3 if state != 'pressed' else 0.15))
    if state == 'hover':
        d.add(rrect(3, top, w - 6, fh, 16, fill='none', stroke=GOLD, stroke_width=3, stroke_opacity=0.9))
        d.add(rrect(3, top, w - 6, fh, 16, fill='none', **line_style(2.6)))
    return save('%s_%s' % (name, state), d), top


def draw_items_pic():
    """The hub's Items card picture: the four items on a shelf."""
    d = Doc(112, 112)
    d.add(rrect(4, 4, 104, 104, 14, fill=d.lin([(0, '#fff3c4'), (1, '#f7d98a')]), **line_style(3)))
    d.add(rrect(10, 74, 92, 8, 3, fill=WOOD_B, **line_style(2)))
    d.add(sparkle(22, 22, 7, WHITE, 1, GOLD_D), sparkle(92, 30, 5, WHITE, 1, GOLD_D))
    return save('items_pic', d)


HUB_FACE = 112   # the picture on a hub card


def hub_faces(art):
    """The pictures of the hub's cards, which the code poses: the secretary in use (1..4), the
    level in use (1..10), the item in force (1..4; 5: none, the shop's shelf)."""
    s = HUB_FACE
    art.symbol('cnc_hub_face_secretary', [[I(staff_picture('secretary', n), 0, 0, s, s)] for n in SECRETARY_RANGE],
               note='hub card picture: the secretary in use 1..4')
    for key in TRACKS:
        art.symbol('cnc_hub_face_%s' % key, [[I(staff_picture(key, lv), 0, 0, s, s)] for lv in LEVELS_RANGE],
                   note='hub card picture: the %s level in use 1..10' % key)
    poses = [[I(ITEMS_PIC, 0, 0, s, s), I(item_picture(n), 16, 10, 80, 80)] for n in ITEM_RANGE]
    poses.append([I(ITEMS_PIC, 0, 0, s, s), I(item_picture(1), 6, 20, 52, 52), I(item_picture(4), 52, 16, 56, 56)])
    art.symbol('cnc_hub_face_items', poses, note='hub card picture: the item in force 1..4, 5 none')


def hub_card(art, key, sym):
    (label, hint), color = DEPARTMENTS[key], DEPT_COLOR[key]
    w, h = 164, 218
    poses = []
    for state in ('up', 'hover', 'pressed'):
        f, top = draw_card('hubcard_' + key, w, h, color, state, header=36)
        layers = [I(f, 0, 0, w, h)]
        layers += shadowed(8, top + 6, w - 16, 26, 19, WHITE, shade(color, -0.45), 'center', label)
        layers.append(C('face', 'cnc_hub_face_%s' % key, (w - HUB_FACE) / 2, top + 44,
                        pose=5 if key == 'items' else None))
        layers.append(T(8, top + 162, w - 16, 22, 15, SOFT, 'center', hint, True))
        poses.append(layers)
    art.symbol(sym, poses, note='hub card "%s": up, hover, pressed' % label)
    return w, h


NAME_MARGIN = 24   # between a card's edge and the name on it


def card_name_size(names, w=200, size=21):
    """The size of the names on a row of cards: one size for the row, each name clear of the edges."""
    while any(text_w(n, size, True) > w - 2 * NAME_MARGIN for n in names):
        size -= 1
    return size


def person_card(art, sym, name, title, sub, pic, color, pic_size=120, name_size=21):
    """An offer card of the secretary and items pages: 200 x 290 with its lip."""
    w, h = 200, 290
    poses = []
    for state in ('up', 'hover', 'pressed'):
        f, top = draw_card(name, w, h, color, state, header=38)
        layers = [I(f, 0, 0, w, h)]
        layers += shadowed(8, top + 6, w - 16, 28, 20, WHITE, shade(color, -0.45), 'center', title)
        layers.append(I(pic, (w - pic_size) / 2, top + 50, pic_size, pic_size))
        layers.append(T(NAME_MARGIN, top + 180, w - 2 * NAME_MARGIN, 26, name_size, TEXT, 'center', sub[0], True))
        layers.append(T(8, top + 208, w - 16, 22, 16, SOFT, 'center', sub[1]))
        poses.append(layers)
    art.symbol(sym, poses, note='offer card "%s": up, hover, pressed' % title)
    return w, h


LEVEL_CARD = (168, 184)


def level_card(art, sym, key, lv, color):
    w, h = LEVEL_CARD
    poses = []
    c = GOLD_D if lv == LEVELS else color
    for state in ('up', 'hover', 'pressed'):
        f, top = draw_card('lvcard_%s_%02d' % (key, lv), w, h, c, state, header=34)
        layers = [I(f, 0, 0, w, h)]
        layers += shadowed(8, top + 5, w - 16, 26, 20, WHITE, shade(c, -0.45), 'center', level_name(lv))
        layers.append(I(staff_picture(key, lv), (w - 104) / 2, top + 40, 104, 104))
        layers.append(I(pips_picture(lv), (w - 126) / 2, top + 150, 126, 18))
        poses.append(layers)
    poses.append(locked_card_layers(w, h, lv))
    art.symbol(sym, poses, note='%s level %d card: up, hover, pressed, inactive (locked)' % (key, lv))
    return w, h


# ---------------------------------------------------------------------------------------------
# Badges: drawn below their card (y = 0 is the card's bottom edge); the "in use" glow and the
# locked ghost card reach up over the card itself.

def draw_strip(name, w, h, fill, edge):
    d = Doc(w, h + 4)
    d.add(rrect(6, 5, w - 12, h - 2, h / 2 - 1, fill=OUT, fill_opacity=0.2),
          rrect(4, 1, w - 8, h - 4, (h - 4) / 2, fill=fill if fill.startswith('url') else d.lin(
              [(0, shade(fill, 0.2)), (1, shade(fill, -0.05))]), **line_style(2.4)),
          rrect(14, 4, w - 28, (h - 4) * 0.3, 4, fill=WHITE, fill_opacity=0.35))
    return save(name, d)


def draw_flat_strip(name, w, h):
    """The strip under a locked card, flat like the card: no shadow, no shine."""
    d = Doc(w, h + 4)
    d.add(rrect(4, 3, w - 8, h - 4, (h - 4) / 2, fill=INACTIVE_FACE[1], stroke=INACTIVE_EDGE, stroke_width=2.4))
    return save(name, d)


def draw_tag(name, w, h):
    """A cream price tag with a string hole."""
    d = Doc(w, h + 4)
    body = 'M 18 1 L %s 1 Q %s 1 %s 10 L %s %s Q %s %s %s %s L 18 %s L 3 %s Z' % (
        fmt(w - 12), fmt(w - 4), fmt(w - 4), fmt(w - 4), fmt(h - 12), fmt(w - 4), fmt(h - 3), fmt(w - 12), fmt(h - 3),
        fmt(h - 3), fmt((h - 2) / 2))
    d.add(el('path', d=body, fill=OUT, fill_opacity=0.2, transform='translate(2 4)'),
          el('path', d=body, fill=d.lin([(0, '#fffaf0'), (1, '#f8e6bf')]), **line_style(2.4)),
          el('circle', cx=16, cy=(h - 2) / 2, r=3.5, fill=WOOD_B, **line_style(1.6)))
    return save(name, d)


def draw_glow(name, w, h, color=GOLD):
    """A glowing frame around a card in use (transparent in the middle)."""
    d = Doc(w + 16, h + 16)
    for k, (sw, op) in enumerate(((14, 0.18), (9, 0.35), (5, 0.9))):
        d.add(rrect(8, 8, w, h, 17, fill='none', stroke=color, stroke_width=sw, stroke_opacity=op))
    d.add(rrect(8, 8, w, h, 17, fill='none', stroke=GOLD_D, stroke_width=1.6))
    d.add(sparkle(14, 12, 9, WHITE, 1, GOLD_D), sparkle(w + 4, 20, 7, WHITE, 1, GOLD_D),
          sparkle(w + 2, h - 10, 6, WHITE, 1, GOLD_D))
    return save(name, d)


GHOST_TOP = 5   # a locked card lies flat where a pressed card's face sinks to


def draw_ghost(name, w, h):
    """The locked look of a level card, the inactive look of the council: a flat card of faded
    paper (no lip, no shadow), behind glass, with a padlock."""
    d = Doc(w, h)
    fh, t = h - 12, GHOST_TOP
    d.add(rrect(3, t, w - 6, fh, 16, fill=d.lin([(0, INACTIVE_FACE[0]), (1, INACTIVE_FACE[1])]), stroke=INACTIVE_EDGE,
                stroke_width=2.6))
    d.add(el('path', d='M 4.3 %s L 4.3 %s A 14 14 0 0 1 18.3 %s L %s %s A 14 14 0 0 1 %s %s L %s %s Z' % (
        fmt(t + 34), fmt(t + 15), fmt(t + 1.3), fmt(w - 18.3), fmt(t + 1.3), fmt(w - 4.3), fmt(t + 15), fmt(w - 4.3),
        fmt(t + 34)), fill=DISABLED, fill_opacity=0.7))
    d.add(el('line', x1=4, y1=t + 34, x2=w - 4, y2=t + 34, stroke=INACTIVE_EDGE, stroke_width=2))
    for k in range(5):   # faint diagonal hatching
        x = 20 + k * 34
        d.add(el('line', x1=x, y1=t + 46, x2=x - 30, y2=t + 126, stroke=WHITE, stroke_width=6, stroke_opacity=0.55,
                 stroke_linecap='round'))
    d.add(padlock(d, w / 2, t + 84, 1.5))
    return save(name, d)


def locked_card_layers(w, h, lv, top=0):
    """A level card beyond reach: its ghost with the level and "Locked", the card's top at y = top."""
    t = top + GHOST_TOP
    return [I(ghost_file(w, h), 0, top, w, h),
            T(8, t + 5, w - 16, 26, 20, INACTIVE_TEXT, 'center', level_name(lv), True),
            T(8, t + 122, w - 16, 22, 17, WITHER_D, 'center', COUNCIL_WORDS['locked'], True)]


STRIP_H = 40


def badge_pieces(w):
    return {
        'tag': draw_tag('tag_%d' % w, w - 24, STRIP_H),
        'owned': draw_strip('owned_%d' % w, w - 24, STRIP_H, '#7fcf5c', GRASS_D),
        'inuse': draw_strip('inuse_%d' % w, w - 24, STRIP_H, GOLD, GOLD_D),
        'locked': draw_flat_strip('locked_%d' % w, w - 24, STRIP_H),
    }


BADGE_FILES = {}


def ghost_file(w, h):
    if (w, 'ghost') not in BADGE_FILES:
        BADGE_FILES[(w, 'ghost')] = draw_ghost('ghost_%d' % w, w, h)
    return BADGE_FILES[(w, 'ghost')]


def badge_layers(kind, w, card_h, price=0, lv=0, need=0):
    """One badge pose for a card w wide and card_h tall (the strip hangs below y = 0... the card)."""
    if w not in BADGE_FILES:
        BADGE_FILES[w] = badge_pieces(w)
        BADGE_FILES[(w, 'glow')] = draw_glow('glow_%d' % w, w - 6, card_h - 12)
    f = BADGE_FILES[w]
    sx, sw = 12, w - 24
    sy = 4   # below the card's bottom edge
    if kind == 'tag':
        text = price_text(price)
        col = '#4f9a3a' if price == 0 else '#a86e00'
        size = 20
        lay = [I(f['tag'], sx, sy, sw, STRIP_H + 4)]
        if price == 0:
            lay.append(T(sx + 24, sy + 6, sw - 30, 26, size, col, 'center', text, True))
        else:
            lay.append(I(POINTS_ICON, sx + 26, sy + 6, 26, 26))
            lay.append(T(sx + 54, sy + 6, sw - 60, 26, size, col, 'center', text, True))
        return lay
    if kind == 'owned':
        return [I(f['owned'], sx, sy, sw, STRIP_H + 4),
                I(CHECK_ICON, sx + 12, sy + 5, 26, 26)] + shadowed(sx + 36, sy + 5, sw - 44, 26, 19, WHITE, '#3d7a2a', 'center', COUNCIL_WORDS['owned'])
    if kind == 'inuse':
        return [I(BADGE_FILES[(w, 'glow')], -5, -card_h - 5, w + 10, card_h + 4),
                I(f['inuse'], sx, sy, sw, STRIP_H + 4),
                I(STAR_ICON, sx + 10, sy + 4, 28, 28),
                T(sx + 36, sy + 6, sw - 44, 26, 19, '#fff3c0', 'center', COUNCIL_WORDS['in_use'], True),
                T(sx + 36, sy + 5, sw - 44, 26, 19, '#6b4400', 'center', COUNCIL_WORDS['in_use'], True)]
    if kind == 'locked':
        # the card's own inactive look, over the card (whose button is hidden while locked)
        lay = locked_card_layers(w, card_h, lv, top=-card_h)
        lay += [I(f['locked'], sx, sy, sw, STRIP_H + 4),
                T(sx + 6, sy + 8, sw - 12, 24, 16, WITHER_D, 'center', COUNCIL_WORDS['needs_rank'] % need, True)]
        return lay
    raise ValueError(kind)


def draw_click_icon():
    """A small pointing hand for the page hints."""
    d = Doc(34, 34)
    p = ('M 12 3 C 14 3 15 4 15 6 L 15 15 C 16 13 19 13 20 15 C 21 13 24 13 25 16 C 26 14 29 15 29 18 '
         'L 29 24 C 29 29 26 32 21 32 L 16 32 C 13 32 11 30 9 27 L 4 19 C 3 17 5 15 7 17 L 9 19 L 9 6 C 9 4 10 3 12 3 Z')
    d.add(el('path', d=p, fill=WHITE, **line_style(2.2)))
    d.add(sparkle(5, 6, 4, GOLD, 1, GOLD_D))
    return save('icon_click', d)


def draw_small_icons():
    d = Doc(28, 28)
    d.add(el('circle', cx=14, cy=15, r=12, fill=OUT, fill_opacity=0.2),
          el('circle', cx=14, cy=14, r=12, fill=d.lin([(0, '#9be07a'), (1, GRASS_D)]), **line_style(2.2)),
          check_mark(14, 14, 0.72))
    chk = save('icon_check', d)
    d = Doc(30, 30)
    d.add(star(15, 16, 13, d.lin([(0, '#fff7c0'), (1, GOLD)]), 2.2, 0.5), sparkle(25, 6, 4.5, WHITE, 1, GOLD_D))
    st = save('icon_star', d)
    return chk, st


# ---------------------------------------------------------------------------------------------
# The dialog panel

PANEL = (190, 160, 580, 410)   # x y w h
BTN_ROW_Y = PANEL[1] + PANEL[3] - 84


def draw_panel():
    x, y, w, h = PANEL
    d = Doc(w + 12, h + 14)
    d.add(rrect(8, 12, w - 4, h, 26, fill=OUT, fill_opacity=0.3))
    d.add(rrect(4, 4, w, h, 26, fill=d.lin([(0, WOOD), (1, '#e0b472')]), **line_style(3)))
    d.add(rrect(18, 18, w - 28, h - 28, 18, fill=d.lin([(0, PAPER), (1, '#f7ecd6')]), **line_style(2.4)))
    d.add(el('line', x1=44, y1=h - 96, x2=w - 36, y2=h - 96, stroke='#e4cfa8', stroke_width=2.4, stroke_linecap='round'))
    for cx in (30, w - 22):
        d.add(leaf(d, cx, 30, 18, -60 if cx < 100 else -120, 0.46, (LEAF, GRASS_D), 2, vein=False))
    return save('panel', d), w + 12, h + 14


def draw_pic_frame(color):
    d = Doc(170, 170)
    d.add(rrect(6, 10, 160, 158, 22, fill=OUT, fill_opacity=0.2),
          rrect(4, 4, 160, 160, 22, fill=d.lin([(0, shade(color, 0.55)), (1, shade(color, 0.25))]), **line_style(3)))
    d.add(sparkle(150, 20, 9, WHITE, 1, shade(color, -0.2)))
    return save('picframe_%s' % color[1:], d)


def draw_big_icon(kind):
    d = Doc(150, 150)
    c = 75
    d.add(el('ellipse', cx=c, cy=140, rx=52, ry=8, fill=OUT, fill_opacity=0.16))
    if kind == 'question':
        bub = 'M 75 12 C 118 12 140 38 140 66 C 140 96 116 118 80 118 L 60 138 L 62 116 C 30 110 10 92 10 66 C 10 38 32 12 75 12 Z'
        d.add(el('path', d=bub, fill=OUT, fill_opacity=0.18, transform='translate(3 5)'),
              el('path', d=bub, fill=d.lin([(0, TEAL_HI), (1, TEAL_LO)]), **line_style(3.2)))
        q = 'M 58 52 C 58 36 92 34 92 54 C 92 68 75 68 75 82'
        d.add(el('path', d=q, fill='none', stroke=OUT, stroke_width=17, stroke_linecap='round', stroke_linejoin='round'),
              el('path', d=q, fill='none', stroke=WHITE, stroke_width=10, stroke_linecap='round', stroke_linejoin='round'),
              el('circle', cx=75, cy=101, r=8.5, fill=WHITE, **line_style(3)))
        d.add(sparkle(28, 26, 8, WHITE, 1, TEAL_LO))
    elif kind == 'done':
        for k in range(12):
            a = math.radians(k * 30)
            d.add(el('line', x1=c + 58 * math.cos(a), y1=70 + 58 * math.sin(a), x2=c + 70 * math.cos(a), y2=70 + 70 * math.sin(a),
                     stroke=CONFETTI[k % len(CONFETTI)], stroke_width=6, stroke_linecap='round'))
        d.add(el('circle', cx=c, cy=74, r=48, fill=OUT, fill_opacity=0.2),
              el('circle', cx=c, cy=70, r=48, fill=d.lin([(0, '#a5e584'), (1, GRASS_D)]), **line_style(3.2)),
              el('circle', cx=c, cy=70, r=38, fill='none', stroke=WHITE, stroke_width=3, stroke_opacity=0.5),
              check_mark(c, 72, 2.6))
        d.add(sparkle(128, 24, 10, WHITE, 1, GOLD_D), sparkle(20, 118, 8, WHITE, 1, GOLD_D))
    elif kind == 'later':
        # a sleepy sprout in its pot: drawn from its leaf tips (y = -10) to the pot's foot (136),
        # then scaled down into the picture so no leaf is cut off at its top
        s = 0.88
        pot = [el('path', d='M 40 88 L 110 88 L 102 136 L 48 136 Z', fill=d.lin([(0, CORAL_HI), (1, CORAL_LO)]),
                  **line_style(3)),
               rrect(34, 80, 82, 16, 6, fill=CORAL, **line_style(3)),
               el('ellipse', cx=c, cy=58, rx=30, ry=27, fill='#ffe3c4', **line_style(3)),
               el('path', d='M 60 58 Q 65 63 70 58 M 80 58 Q 85 63 90 58', fill='none', stroke=OUT, stroke_width=2.8,
                  stroke_linecap='round'),
               el('path', d='M 70 70 Q 75 74 80 70', fill='none', stroke=OUT, stroke_width=2.6, stroke_linecap='round'),
               el('ellipse', cx=56, cy=66, rx=5, ry=3, fill='#ff9aa2', fill_opacity=0.7),
               el('ellipse', cx=94, cy=66, rx=5, ry=3, fill='#ff9aa2', fill_opacity=0.7),
               sprout(d, c, 33, 0.9)]
        d.add(g(pot, c * (1 - s), 138 - 136 * s, s))
        for k, (zx, zy, zs) in enumerate(((112, 44, 1.0), (126, 24, 0.75))):
            p = 'M -7 -7 L 7 -7 L -7 7 L 7 7'
            d.add(g([el('path', d=p, fill='none', stroke=OUT, stroke_width=7, stroke_linecap='round', stroke_linejoin='round'),
                     el('path', d=p, fill='none', stroke='#59b7f0', stroke_width=3.4, stroke_linecap='round',
                        stroke_linejoin='round')], zx, zy, zs))
    elif kind == 'broke':
        # an empty coin purse with a worried face and one lonely coin beside it
        bag = 'M 40 62 C 22 74 18 128 40 134 L 110 134 C 132 128 128 74 110 62 Z'
        d.add(el('path', d=bag, fill=d.lin([(0, '#d3a36f'), (1, WOOD_D)]), **line_style(3.2)),
              el('path', d='M 46 64 Q 75 46 104 64', fill='none', stroke=OUT, stroke_width=9, stroke_linecap='round'),
              el('path', d='M 46 64 Q 75 46 104 64', fill='none', stroke=RUBY, stroke_width=4.5, stroke_linecap='round'))
        d.add(el('circle', cx=62, cy=96, r=4, fill=OUT), el('circle', cx=88, cy=96, r=4, fill=OUT),
              el('path', d='M 64 118 Q 75 108 86 118', fill='none', stroke=OUT, stroke_width=3, stroke_linecap='round'),
              el('path', d='M 54 84 L 66 88 M 96 84 L 84 88', fill='none', stroke=OUT, stroke_width=2.6, stroke_linecap='round'))
        d.add(coin(d, 126, 118, 13))
        d.add(el('path', d='M 104 30 Q 112 40 104 48 Q 96 40 104 30 Z', fill='#8fd3f5', **line_style(2.2)))
    return save('big_%s' % kind, d)


QUESTION_Y = 190   # the question's first line (the field the code fills), below the big icon
FILLED_SIZE = 23    # the filled first line of the question and of the not-enough answer


def filled_line(name, top=QUESTION_Y):
    x, y, w, h = PANEL
    return F(name, x + 20, y + top, w - 40, FILLED_SIZE * 1.3, FILLED_SIZE, TEXT, 'center', '', True)


def ask_layers(lines):
    """The question's fixed lines below its filled first line."""
    x, y, w, h = PANEL
    ty = y + QUESTION_Y + FILLED_SIZE * 1.3 + 8
    lay = []
    for line in lines:
        lay.append(T(x + 30, ty, w - 60, 22 * 1.3, 22, TEXT, 'center', line, True))
        ty += 22 * 1.3 + 2
    return lay


def wording_layers(lines):
    """The words of a question or an answer below its big icon: a bold first line, smaller ones after."""
    x, y, w, h = PANEL
    ty = y + {1: 200, 2: 192, 3: 190}[len(lines)]
    lay = []
    for k, line in enumerate(lines):
        size = 28 if k == 0 else 22
        lay.append(T(x + 30, ty, w - 60, size * 1.3, size, TEXT, 'center', line, True))
        ty += size * 1.3 + (6 if k == 0 else 2)   # the smaller lines keep together
    return lay


def dialog_symbol(art, sym, descriptions, cases, plates=None, later=DIALOG_LATER):
    """mcsentakusi: poses = the descriptions, then question, success, declined, not enough points.

    Every pose dims the page and shows the panel; OK, Yes and No go on top of it in the scene. The
    words that follow the staged copy are children the code poses (see purchase_dialog.h), in every
    pose and seen in their own: "ask" (the question), "done" (the success), one pose for each case
    of cases ((question lines, success lines) each; the question's first line is the field
    "question" the code fills); with plates (where each description's price plate lies) also
    "plate", which covers the price of an offer already owned. The field "short" says how many
    points a refused purchase lacks.
    """
    panel, pw, ph = PANEL_FILE
    x, y, w, h = PANEL
    base = [I(DIM, 0, 0, W, H), I(panel, x - 4, y - 4, pw, ph)]
    ask, done = sym + '_ask', sym + '_done'
    art.symbol(ask, [ask_layers(q[1:]) for q, _ in cases],
               note='the dialog\'s question below its filled first line, one pose for each case')
    art.symbol(done, [wording_layers(d) for _, d in cases], note='the dialog\'s success, one pose for each case')

    def children(seen, plate_at=None):
        out = []
        if plates:
            out.append(C('plate', PLATE_SYMBOL, *(plate_at or plates[0]), alpha=1 if plate_at else 0))
        return out + [C('ask', ask, 0, 0, alpha=1 if seen == 'ask' else 0),
                      C('done', done, 0, 0, alpha=1 if seen == 'done' else 0)]
    poses = []
    for k, desc in enumerate(descriptions):
        poses.append(base + desc + children('desc', plates[k] if plates else None))
    cx = x + w / 2
    for icon, seen, lines, field in ((BIG['question'], 'ask', [], 'question'), (BIG['done'], 'done', [], None),
                                     (BIG['later'], None, [later], None), (BIG['broke'], None, [], 'short')):
        lay = base + [I(icon, cx - 75, y + 34, 150, 150)]
        if lines:
            lay += wording_layers(lines)
        if field:
            lay.append(filled_line(field, QUESTION_Y if field == 'question' else 200))
        poses.append(lay + children(seen))
    boxes = {}
    for pose in poses:
        for layer in pose:
            if layer[0] == 'field':
                assert boxes.setdefault(layer[1], layer[2:6]) == layer[2:6], ('a field moves between poses', layer[1])
    art.symbol(sym, poses, note='the dialog: descriptions 1..%d, then question, success, declined, not enough points'
               % len(descriptions))


def draw_kept_plate(fill, edge):
    d = Doc(236, 52)
    d.add(rrect(3, 5, 230, 44, 22, fill=OUT, fill_opacity=0.14),
          rrect(2, 2, 230, 44, 22, fill=fill, stroke=edge, stroke_width=2.4))
    return save('plate_%s' % fill[1:], d)


PLATE_SYMBOL = 'cnc_dialog_plate'


def plate_symbol(art):
    """What a kept offer's description shows over its price: nothing (it is for sale), owned, in use."""
    owned = draw_kept_plate('#e6f6d8', '#9fd07f')
    in_use = draw_kept_plate('#fff0b8', '#eec45a')
    art.symbol(PLATE_SYMBOL, [
        [],
        [I(owned, 0, 0, 236, 52), I(CHECK_ICON, 11, 9, 30, 30),
         T(48, 10, 176, 30, 22, '#3d7a2a', 'left', COUNCIL_WORDS['owned_free'], True)],
        [I(in_use, 0, 0, 236, 52), I(STAR_ICON, 10, 8, 32, 32),
         T(48, 10, 176, 30, 22, '#8a5a00', 'left', COUNCIL_WORDS['in_use_free'], True)],
    ], note='over the price in a description: 1 for sale (nothing), 2 owned, 3 in use')


EFFECT_COLOR = '#24777f'   # an offer's effect in numbers
EFFECT_SIZE, EFFECT_STEP = 16, 23
EFFECT_W = PANEL[2] - 228 - 22   # from the text column to just inside the paper
RUN_SIZE, RUN_STEP = 15, 21


def desc_layers(title, subtitle, pic, frame, head, rest, price, pic_inset=14, effects=1, run_note=False, head_lines=1):
    """A description pose: the title, a framed picture on the left, words and the price on the right;
    returns its layers and the top left corner of its price plate. Below the bold head go the
    fields the code fills with the offer's effect: effects lines (effect1, effect2) and, with
    run_note, the run they are for (effect_run). A field keeps its box in every pose, so the head
    ends where head_lines lines would (the most any offer of the page has) and the fields start at
    the same place on every description of a page."""
    x, y, w, h = PANEL
    lay = [T(x + 30, y + 26, w - 60, 38, 30, TEXT, 'center', title, True),
           T(x + 30, y + 64, w - 60, 24, 18, SOFT, 'center', subtitle, True),
           I(frame, x + 36, y + 104, 170, 170),
           I(pic, x + 40 + pic_inset, y + 108 + pic_inset, 160 - 2 * pic_inset, 160 - 2 * pic_inset)]
    tx, tw = x + 228, w - 228 - 30
    assert len(head) <= head_lines, head
    ty = y + 118 + 29 * (head_lines - len(head))
    for line in head:
        lay.append(T(tx, ty, tw, 27, 20, TEXT, 'left', line, True))
        ty += 29
    ty += 4
    for k in range(1, effects + 1):
        lay.append(F('effect%d' % k, tx, ty, EFFECT_W, EFFECT_STEP, EFFECT_SIZE, EFFECT_COLOR, 'left', '', True))
        ty += EFFECT_STEP
    if run_note:
        lay.append(F('effect_run', tx, ty, EFFECT_W, RUN_STEP, RUN_SIZE, SOFT, 'left', ''))
        ty += RUN_STEP
    if effects or run_note:
        ty += 4
    for line in rest:
        lay.append(T(tx, ty, tw, 23, 17, SOFT, 'left', line))
        ty += 25
    ty = max(ty + 8, y + 226)
    assert ty + 46 <= y + PANEL[3] - 96, ('the price plate runs into the buttons', title)
    plate = (tx - 6, ty - 6)
    lay.append(I(PRICE_PLATE, tx - 6, ty - 6, 236, 52))
    if price == 0:
        lay.append(T(tx + 10, ty + 2, 210, 30, 24, '#4f9a3a', 'left', points_text(price), True))
    else:
        lay.append(I(POINTS_ICON, tx + 4, ty, 34, 34))
        lay.append(T(tx + 44, ty + 4, 186, 28, 22, '#a86e00', 'left', points_text(price), True))
    return lay, plate


def draw_price_plate():
    d = Doc(236, 52)
    d.add(rrect(3, 5, 230, 44, 22, fill=OUT, fill_opacity=0.14),
          rrect(2, 2, 230, 44, 22, fill='#fff3d0', stroke='#e4c48a', stroke_width=2.4))
    return save('price_plate', d)


def wrap(text, size, width, bold=False):
    words, lines, cur = text.split(), [], ''
    for wd in words:
        t = (cur + ' ' + wd).strip()
        if text_w(t, size, bold) <= width:
            cur = t
        else:
            lines.append(cur)
            cur = wd
    lines.append(cur)
    return lines


# ---------------------------------------------------------------------------------------------
# Hub status plates (kazu1..kazu4)

def draw_plate(w, h, color):
    d = Doc(w, h + 4)
    d.add(rrect(4, 5, w - 8, h - 2, 12, fill=OUT, fill_opacity=0.2),
          rrect(3, 1, w - 6, h - 4, 12, fill=d.lin([(0, WOOD), (1, '#e4bd80')]), **line_style(2.4)),
          rrect(10, 7, w - 20, h - 16, 8, fill=PAPER, **line_style(1.8)),
          el('circle', cx=18, cy=(h - 4) / 2 + 1, r=5, fill=color, **line_style(1.6)))
    return save('plate_%s' % color[1:], d)


PLATE = (164, 60)


def hub_plates(art):
    w, h = PLATE
    poses = []
    f = draw_plate(w, h, CORAL)
    for name, role, _ in SECRETARIES:
        poses.append([I(f, 0, 0, w, h + 4),
                      T(24, 8, w - 40, 24, 19, TEXT, 'center', name, True),
                      T(24, 30, w - 40, 20, 15, SOFT, 'center', COUNCIL_WORDS['working'], True)])
    art.symbol('cnc_kazu_secretary', poses, note='hub: the secretary in use 1..4')
    for key in TRACKS:
        color = TRACK_LOOK[key][0]
        f = draw_plate(w, h, color)
        poses = []
        for lv in LEVELS_RANGE:
            poses.append([I(f, 0, 0, w, h + 4),
                          T(24, 7, w - 40, 26, 20, TEXT, 'center', level_name(lv), True),
                          I(pips_picture(lv), 30, 35, 104, 14)])
        art.symbol('cnc_kazu_%s' % key, poses, note='hub: %s level 1..10' % key)
    f = draw_plate(w, h, GOLD_D)
    names = [name for name, _, _ in ITEMS] + [NO_ITEM[0]]
    size = name_size(names, w - 40, 19)
    poses = []
    for n, name in enumerate(names, 1):
        lay = [I(f, 0, 0, w, h + 4), T(24, 8, w - 40, 24, size, TEXT, 'center', name, True)]
        if n <= len(ITEMS):
            lay.append(F('left', 24, 30, w - 40, 20, ITEM_LEFT_SIZE, SOFT, 'center', '', True))
        else:
            lay.append(T(24, 30, w - 40, 20, 15, SOFT, 'center', COUNCIL_WORDS['none_in_use'], True))
        poses.append(lay)
    art.symbol('cnc_items_plate', poses, note='hub: the plate under the Items card: the item in force 1..4 with '
               'its sprouts left (the field left), 5 none')


ITEM_LEFT_SIZE = 14


def name_size(names, width, size):
    """The largest size up to size at which every name fits the width."""
    while any(text_w(n, size, True) > width for n in names):
        size -= 1
    return size


# ---------------------------------------------------------------------------------------------
# Screens

def scene(art, name, places, note):
    """A scene whose points field goes right after its background (under the dialog's dimming)."""
    x, y, w, h, size = FIELD
    art.scene(name, places[:1] + [F('text_field', x, y, w, h, size, TEXT, 'right', '0', True)] + places[1:],
              note=note)


def draw_rank_strip(w, h):
    d = Doc(w, h + 4)
    d.add(rrect(4, 6, w - 8, h - 2, 16, fill=OUT, fill_opacity=0.2),
          rrect(3, 1, w - 6, h - 4, 16, fill=d.lin([(0, WOOD), (1, '#e2b877')]), **line_style(2.6)),
          rrect(11, 8, w - 22, h - 18, 10, fill=PAPER, **line_style(2)))
    return save('rank_strip', d)


HUB_CARD_X = [38, 218, 398, 578, 758]
HUB_CARD_Y = 96


def build_hub(art):
    hub_faces(art)
    hub_keys = COUNCIL_PAGES
    for key in hub_keys:
        hub_card(art, key, 'cnc_bt_hub_%s' % key)
    hub_plates(art)
    label = BACK_TO_GARDEN
    bw = button_width(label, 19)
    make_button(art, 'cnc_bt_garden', 'garden', bw, 62, TEAL_SET, label, 19, 'home')
    # room, title, points panel, rank strip words
    strip = draw_rank_strip(640, 74)
    cap = RANK_LINE
    bg = [I(ROOM, 0, 0, W, H), I(draw_desk(), 0, 330, W, 230)] + title_layers(COUNCIL_TITLE, 498, 4) + points_layers()
    bg += [I(strip, 262, 548, 640, 78),
           T(292, 558, 580, 24, 19, TEXT, 'left', COUNCIL_WORDS['your_rank'], True),
           T(292, 584, 580, 22, 16, SOFT, 'left', cap)]
    art.symbol('cnc_hub_bg', [bg], note='the council room with its title, points panel and rank strip')
    places = [('bg', 'cnc_hub_bg', 0, 0),
              ('bt_enterue2', 'cnc_bt_garden', 10, 8, 'button')]
    for i, key in enumerate(hub_keys):
        places.append(('bt_menu%d' % (i + 1), 'cnc_bt_hub_%s' % key, HUB_CARD_X[i], HUB_CARD_Y, 'button'))
    for i, key in enumerate(hub_keys[:4]):
        places.append(('kazu%d' % (i + 1), 'cnc_kazu_%s' % key, HUB_CARD_X[i], HUB_CARD_Y + 226, 'pose 1'))
    places.append(('itemsplate', 'cnc_items_plate', HUB_CARD_X[4], HUB_CARD_Y + 226, 'pose 5'))
    places.append(('rankmc', 'cnc_rank', 162, 520, 'pose 1'))
    scene(art, COUNCIL_SCENES[0], places, note='the council room (timeline label seitokai1)')


BOARD_BOX = (12, 80, 936, 556)
HINT_X = BOARD_BOX[0] + SCREW_INSET + 18   # the page's hint line starts clear of the corner screw


def page_bg(art, sym, title, hint, foot=None):
    bg = [I(ROOM, 0, 0, W, H), I(BOARD, *BOARD_BOX)] + title_layers(title, 430, 4) + points_layers()
    bg.append(T(HINT_X, 101, 600 - HINT_X, 24, 17, SOFT, 'left', hint, True))
    if foot:
        bg += [I(CLICK_ICON, 46, 504, 34, 34), T(88, 508, 460, 26, 18, SOFT, 'left', foot, True)]
    art.symbol(sym, [bg], note='page background: "%s"' % title)


RANK_SMALL = (612, 0)   # the rank rosette on the pages, beside the points panel


def dialog_buttons(art, key, caption=None):
    """OK, Yes and No of a page's dialog (caption: under OK while it is inactive); returns their places."""
    x, y, w, h = PANEL
    bw = 150
    make_inactive_button(art, 'cnc_bt_%s_ok' % key, '%s_ok' % key, bw, 60, CORAL_SET, COUNCIL_WORDS['ok'], 24, 'ok',
                         icon_right=True, caption=caption)
    make_button(art, 'cnc_bt_%s_yes' % key, '%s_yes' % key, bw, 60, CORAL_SET, COUNCIL_WORDS['yes'], 24, 'yes')
    make_button(art, 'cnc_bt_%s_no' % key, '%s_no' % key, bw, 60, TEAL_SET, COUNCIL_WORDS['no'], 24, 'no')
    return x + 36, x + 36 + bw + 8 + 16, x + w - 36 - bw - 8


def page_places(key, back, ok, yes, no, offers, badges, dialog_sym):
    x, y, w, h = PANEL
    yes_x = x + 40
    no_x = yes_x + 158 + 14
    ok_x = x + w - 40 - 158
    places = [('bg', 'cnc_page_%s_bg' % key, 0, 0),
              ('bt_menu%d' % back, 'cnc_bt_back', 10, 8, 'button')]
    places += offers
    places += badges
    places += [('rankmc', 'cnc_rank', RANK_SMALL[0], RANK_SMALL[1], 'pose 1'),
               ('mcsentakusi', dialog_sym, 0, 0, 'pose 1'),
               ('bt_menu%d' % ok, 'cnc_bt_%s_ok' % key, ok_x, BTN_ROW_Y, 'button'),
               ('bt_menu%d' % yes, 'cnc_bt_%s_yes' % key, yes_x, BTN_ROW_Y, 'button'),
               ('bt_menu%d' % no, 'cnc_bt_%s_no' % key, no_x, BTN_ROW_Y, 'button')]
    return places


PERSON_X = [44, 268, 492, 716]
PERSON_Y = 132


Offer = collections.namedtuple('Offer', 'title sub picture badge badge_note subtitle head rest price')


def people_page(art, key, color, card, sym, first, buttons, offers, cases, kept, note, pic_size=120, pic_inset=14,
                effects=1, run_note=False):
    """The secretary or items page: four cards in a row (buttons bt_menuFIRST on), each with its
    badge below and what the dialog says of it; buttons: back, ok, yes, no; cases and kept: see
    dialog_symbol (kept: the dialog has its plate)."""
    hint, foot = PAGE_HINTS[key]
    page_bg(art, 'cnc_page_%s_bg' % key, department(key), hint, foot)
    cards, badges, descs, plates = [], [], [], []
    frame = draw_pic_frame(color)
    name_size = card_name_size([o.sub[0] for o in offers])
    for i, o in enumerate(offers):
        n = i + 1
        w, h = person_card(art, 'cnc_bt_%s%d' % (sym, n), card, o.title, o.sub, o.picture, color, pic_size=pic_size,
                           name_size=name_size)
        cards.append(('bt_menu%d' % (first + i), 'cnc_bt_%s%d' % (sym, n), PERSON_X[i], PERSON_Y, 'button'))
        art.symbol('cnc_badge_%s%d' % (sym, n), o.badge(w, h), note=o.badge_note % n)
        badges.append(('buy%d' % n, 'cnc_badge_%s%d' % (sym, n), PERSON_X[i], PERSON_Y + h, 'pose 1'))
        desc, plate = desc_layers(o.sub[0], o.subtitle, o.picture, frame, o.head, o.rest, o.price, pic_inset=pic_inset,
                                  effects=effects, run_note=run_note, head_lines=max(len(p.head) for p in offers))
        descs.append(desc)
        plates.append(plate)
    dialog_buttons(art, key, caption=PICK_FIRST)
    dialog_symbol(art, 'cnc_dialog_%s' % key, descs, cases, plates if kept else None)
    back, ok, yes, no = buttons
    scene(art, COUNCIL_SCENES[1 + COUNCIL_PAGES.index(key)],
          page_places(key, back, ok, yes, no, cards, badges, 'cnc_dialog_%s' % key), note=note)


def build_secretary(art):
    offers = []
    for n, (name, role, effect) in enumerate(SECRETARIES, 1):
        price = SECRETARY_PRICE[n]

        def badge(w, h, price=price):
            return [badge_layers('tag', w, h, price), badge_layers('owned', w, h), badge_layers('inuse', w, h)]
        offers.append(Offer(numbered(department('secretary'), n), (name, role), staff_picture('secretary', n),
                            badge, 'secretary %d badge: price tag, owned, in use',
                            '%s - %s' % (role, numbered(department('secretary'), n)), wrap(effect + '.', 20, 318, True),
                            [], price))
    people_page(art, 'secretary', CORAL, 'seccard', 'sec', 6, (10, 11, 12, 13), offers, DIALOG['secretary'], True,
                note='the secretary page (timeline label seitokai2)', effects=2, run_note=True)


def build_items(art):
    offers = []
    for n, (name, _, bonus) in enumerate(ITEMS, 1):
        price = ITEM_PRICE[n]

        def badge(w, h, price=price):
            tag = badge_layers('tag', w, h, price)
            return [tag, tag, tag, tag, badge_layers('inuse', w, h)]
        offers.append(Offer(numbered(ITEM, n), (name, item_bonus_text(bonus)), item_picture(n), badge,
                            'item %d badge: poses 1..4 price tag (not active), 5 in use', numbered(ITEM, n),
                            [item_bonus_text(bonus)], ITEM_NOTE, price))
    # none in force, then each item in force, which a purchase replaces
    none, replacing = DIALOG['items']
    cases = [none] + [([line.replace('%s', name) for line in replacing[0]],
                       [line.replace('%s', name) for line in replacing[1]]) for name, _, _ in ITEMS]
    people_page(art, 'items', GOLD_D, 'itemcard', 'item', 56, (60, 61, 62, 63), offers, cases, False,
                note='the items page (timeline label seitokai6)', pic_size=112, pic_inset=22)


LV_X = [32, 214, 396, 578, 760]
LV_Y = [130, 370]


def build_levels(art, key):
    title, prices, effect = department(key), TRACK_PRICE[key], TRACK_EFFECT[key]
    color, first, (back, ok, yes, no) = TRACK_LOOK[key]
    page_bg(art, 'cnc_page_%s_bg' % key, title, PAGE_HINTS[key][0])
    offers, badges, descs, plates = [], [], [], []
    frame = draw_pic_frame(color)
    for i, lv in enumerate(LEVELS_RANGE):
        sym = 'cnc_bt_%s%02d' % (key, lv)
        w, h = level_card(art, sym, key, lv, color)
        x, y = LV_X[i % 5], LV_Y[i // 5]
        offers.append(('bt_menu%d' % (first + i), sym, x, y, 'button'))
        bsym = 'cnc_badge_%s%02d' % (key, lv)
        art.symbol(bsym, [badge_layers('tag', w, h, prices[lv]), badge_layers('owned', w, h),
                          badge_layers('inuse', w, h), badge_layers('locked', w, h, lv=lv, need=rank_needed(lv))],
                   note='%s level %d badge: price tag, owned, in use, locked' % (key, lv))
        badges.append(('buy%d' % lv, bsym, x, y + h, 'pose 1'))
        rest = effect[1:]   # "Level n of 10" is the subtitle's
        if rank_needed(lv) > 1:
            rest.append(COUNCIL_WORDS['opens_at'] % rank_needed(lv))
        desc, plate = desc_layers('%s %s' % (title, level_name(lv)), level_of_text(lv), staff_picture(key, lv),
                                  frame, effect[:1], rest, prices[lv], effects=2 if key == 'roomchief' else 1,
                                  run_note=key != 'roomchief')
        descs.append(desc)
        plates.append(plate)
    dialog_buttons(art, key)
    dialog_symbol(art, 'cnc_dialog_%s' % key, descs, DIALOG['level'], plates)
    scene(art, COUNCIL_SCENES[1 + COUNCIL_PAGES.index(key)],
          page_places(key, back, ok, yes, no, offers, badges, 'cnc_dialog_%s' % key),
          note='the %s page' % title.lower())


# ---------------------------------------------------------------------------------------------
# The words the code fills, each checked against its field with the longest figures it can take

def must_fit(width, size, texts, bold=True):
    for text in texts:
        if text_w(text, size, bold) > width + 0.5:
            raise SystemExit('filled words do not fit their field (%.1f > %s): %r'
                             % (text_w(text, size, bold), fmt(width), text))


def council_words(art):
    words = council_filled_words()
    things = [(fill(words['council_secretary_%d' % n]), SECRETARY_PRICE[n], 'hire') for n in SECRETARY_RANGE]
    things += [(fill(words['council_item_%d' % n]), ITEM_PRICE[n], 'buy') for n in ITEM_RANGE]
    things += [(fill(words['council_level_%s' % key], level=lv), TRACK_PRICE[key][lv], 'buy')
               for key in TRACKS for lv in LEVELS_RANGE]
    asked = []
    for thing, price, verb in things:
        asked.append(fill(words['council_ask_%s' % verb], thing=thing, price=number_text(price)))
        for kept in (('work', 'keep_work') if verb == 'hire' else ('use', 'keep')):
            asked.append(fill(words['council_ask_%s' % kept], thing=thing))
    most = max(max(SECRETARY_PRICE), max(ITEM_PRICE), *[max(TRACK_PRICE[k]) for k in TRACKS])
    must_fit(PANEL[2] - 40, FILLED_SIZE, asked + [fill(words['council_short'], missing=number_text(most))])
    staff = [dict(secretary=sec, instructor=lv, facility=lv) for sec in SECRETARY_RANGE for lv in LEVELS_RANGE]
    sprouts = [number_text(sprout_odds(run, **st)) for run in RUNS_RANGE for st in staff]
    withers = [number_text(wither_odds(run, **st)) for run in RUNS_RANGE for st in staff]
    effects = []
    for key, figures in (('sprouts', sprouts), ('withering', withers)):
        widest = max(figures, key=len)
        effects += [fill(words['council_' + key], now=widest, then=widest), fill(words['council_%s_same' % key], now=widest)]
    top_roll = (LEVELS + max(SECRETARY_RANGE)) * STAFF_ROLL_BONUS + max(ITEM_BONUS.values())
    effects += [fill(words['council_roll'], now=top_roll, then=top_roll), fill(words['council_roll_same'], now=top_roll)]
    for now in LEVELS_RANGE:
        effects.append(fill(words['council_rank_same'], now=now))
        for then in LEVELS_RANGE:
            key = 'council_rank_up' if now < then else 'council_rank_down'
            effects.append(fill(words[key], now=now, then=then, first=28, last=30))
    must_fit(EFFECT_W, EFFECT_SIZE, effects)
    must_fit(EFFECT_W, RUN_SIZE, [words[k] for k in words if k.startswith('council_run_')], bold=False)
    must_fit(PLATE[0] - 40, ITEM_LEFT_SIZE, [fill(words['council_item_left'], left=ITEM_SPROUTS),
                                             words['council_item_left_one']])
    art.words(words, note='the words the code fills at run time ({name}: a blank it fills)')


def main():
    global CLICK_ICON, ROOM, BOARD, DIM, PANEL_FILE, BIG, PRICE_PLATE, CHECK_ICON, STAR_ICON, ITEMS_PIC
    out = output_dir(__doc__)
    ROOM = draw_room()
    BOARD = draw_board(*BOARD_BOX)
    DIM = draw_dim()
    PANEL_FILE = draw_panel()
    BIG = {k: draw_big_icon(k) for k in ('question', 'done', 'later', 'broke')}
    PRICE_PLATE = draw_price_plate()
    CHECK_ICON, STAR_ICON = draw_small_icons()
    CLICK_ICON = draw_click_icon()
    ITEMS_PIC = draw_items_pic()

    art = ArtFile(['Sprout Academy: the student council room and its shop pages.',
                   'Written by tools/art/gen_council.py; edit the script, not this file.'],
                  'cnc_', pictures=WRITTEN, own_symbols=True, art_dir=out)
    rank_symbol(art)
    plate_symbol(art)
    make_button(art, 'cnc_bt_back', 'back', button_width(BACK, 22), 62, TEAL_SET, BACK, 22, 'back')
    build_hub(art)
    build_secretary(art)
    for key in TRACKS:
        build_levels(art, key)
    build_items(art)
    council_words(art)

    write_out(out, ['council'], WRITTEN, {'council.art': art.text()})
    print('wrote %d pictures and council.art' % len(WRITTEN))


if __name__ == '__main__':
    main()
