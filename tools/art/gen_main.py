#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Draws the main screen of Sprout Academy.

Running this script regenerates every picture of the main screen:
  assets/art/main/*.svg       background, plots, buttons, staff cards, items ...
  assets/art/students/*.svg   the 30 student kinds (one drawing each)
  assets/art/main.art         the main_* symbols and the scene `main`
(or the same below the folder given with --out DIR; SVGs there that this run no longer makes are
removed from main/ and students/ only). The SVG, text and .art helpers are the art kit's
(artkit.py), every word and number shown comes from content.py. Python 3 standard library only;
the repository is found from this file's place.
"""

import math
import os
import sys

# the shared helpers live next to this script, whatever the current folder is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (  # noqa: E402
    W, H, PLOT_W, PLOT_H, PLOT_MOUND, PLOT_HOLE, PLOT_STUDENT, PLOT_PEBBLES, PLOT_TUFTS, MAIN_SCENE,
    student_picture, staff_picture, pips_picture, item_picture, POINTS_ICON, output_dir, write_out, picture_saver, fmt, pt, mix, shade, flatten, StretchDoc, g, polar, rotate,
    arc_c, arc_d, smooth, poly, star_pts, circle, ellipse, rect, path, line, ArtFile, I, T, shadowed,
    child_layer, P, F, quote, text_w, _box_words)

# ------------------------------------------------------------------ palette (the rest is artkit's)
from artkit import (  # noqa: E402
    OUT, PAPER, SKY_TOP, SKY_LOW, GRASS, GRASS_D, LEAF, SOIL, SOIL_D, SOIL_L, WOOD, WOOD_B,
    WOOD_D, CORAL, CORAL_HI, CORAL_LO, TEAL, TEAL_HI, TEAL_LO, TEXT, WHITE, GOLD, GOLD_D, RUBY, VIOLET,
    WITHER, WITHER_D, DISABLED)
from content import (  # noqa: E402
    tier, KINDS_RANGE, LEVELS_RANGE, PLOT_COUNT, RUN_MINUTES, SECRETARIES, ITEMS, NO_ITEM, run_words,
    level_name, department, sentence_case, POINTS_LABEL, GROWTH_RUN, ITEM, MAIN_WORDS, SOUND, ONE_MOMENT,
    WELCOME_WORDS, welcome_longest, KINDS, POINTS, PULL_WORDS, NEW_STUDENT, BOOK_LOCKED, GUIDE_CARDS,
    GUIDE_WORDS, RUN_HINT, RUN_HINT_OK, RUN_TIME_WORDS, RUN_TIME_LONGEST, ITEM_LEFT_WORDS, ITEM_SPROUTS)
MOUTH_RED = '#b8464e'
BLUSH = '#ff8c8c'


# ------------------------------------------------------------------ colours
def lt(c, t=0.3):
    return mix(c, '#ffffff', t)


def dk(c, t=0.25):
    return mix(c, '#2a1a10', t)


# ------------------------------------------------------------------ drawing pieces of this screen
def twinkle_d(cx, cy, r, rr=None):
    """A four-pointed twinkle."""
    rr = r if rr is None else rr
    c = pt((cx, cy))
    return ('M %s Q %s %s Q %s %s Q %s %s Q %s %s Z'
            % (pt((cx, cy - r)), c, pt((cx + rr, cy)), c, pt((cx, cy + r)),
               c, pt((cx - rr, cy)), c, pt((cx, cy - r))))


def twinkle(cx, cy, r, col=WHITE, edge=None, op=1.0):
    if edge:
        return path(twinkle_d(cx, cy, r), col, edge, 1.2, opacity=op)
    return path(twinkle_d(cx, cy, r), col, opacity=op)


def leaf_d(b, t, w, w2=None):
    """A leaf from base b to tip t, w = bulge on the left side, w2 on the right."""
    w2 = w if w2 is None else w2
    bx, by = b
    tx, ty = t
    dx, dy = tx - bx, ty - by
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    c1 = (bx + dx * .25 + nx * w, by + dy * .25 + ny * w)
    c2 = (bx + dx * .75 + nx * w * .7, by + dy * .75 + ny * w * .7)
    c3 = (bx + dx * .75 - nx * w2 * .7, by + dy * .75 - ny * w2 * .7)
    c4 = (bx + dx * .25 - nx * w2, by + dy * .25 - ny * w2)
    return 'M %s C %s %s %s C %s %s %s Z' % (pt(b), pt(c1), pt(c2), pt(t), pt(c3), pt(c4), pt(b))


def glow(cx, cy, r, col, steps=6, op=0.12):
    """A soft glow out of stacked translucent circles (no blur filters available)."""
    return [circle(cx, cy, r * (1 - i / float(steps + 1)), col, opacity=op) for i in range(steps)]


def ground_shadow(cx, cy, rx, ry, op=0.22):
    return [ellipse(cx, cy, rx, ry, '#3a2414', opacity=op * 0.6),
            ellipse(cx, cy, rx * 0.8, ry * 0.75, '#3a2414', opacity=op * 0.6)]


# ================================================================== people
# The student canvas is 100 x 130: sprout on top, round head, a small uniformed body
# and a little radish root at the bottom (hidden by the soil rim in a plot).
HEAD = (50.0, 68.0)
HR = 30.0
EYE_L, EYE_R = (39.0, 73.0), (61.0, 73.0)
SKINS = {
    'l': '#ffe2c6', 'm': '#f7c9a0', 't': '#e3a878', 'b': '#bd7c4e', 'd': '#8f5836',
    'p': '#fff1e6', 'w': '#ddd0ba',
}


def hair_cap(c, r=33.0, a0=165, a1=375):
    return 'M %s %s' % (pt(polar(a0, r, c)), arc_c(c[0], c[1], r, r, a0, a1))


def front_hair(doc, style, col, p):
    c = HEAD
    hi = lt(col, .4)
    out = []
    st = dict(stroke=OUT, sw=2.5)
    L = polar(165, 33, c)
    if style == 'none':
        return out
    if style == 'bangs':
        d = hair_cap(c) + ' Q 80,66 76,56'
        xs = [76, 63, 50, 37, 24]
        for i in range(4):
            d += ' Q %s %s' % (pt(((xs[i] + xs[i + 1]) / 2.0, 63)), pt((xs[i + 1], 56)))
        d += ' Q 20,66 %s Z' % pt(L)
        out.append(path(d, col, **st))
    elif style == 'side':
        d = hair_cap(c) + (' Q 81,64 77,56 C 70,50 60,50 50,56 C 42,61 33,64 26,72'
                           ' C 24,66 22,62 24,56 Q 19,64 %s Z' % pt(L))
        out.append(path(d, col, **st))
    elif style == 'middle':
        d = hair_cap(c) + (' C 80,58 68,44 53,44 L 50,48 L 47,44 C 32,44 20,58 %s Z' % pt(L))
        out.append(path(d, col, **st))
    elif style == 'neat':
        d = hair_cap(c) + (' Q 80,62 75,52 L 64,42 C 56,52 38,50 26,58 Q 20,64 %s Z' % pt(L))
        out.append(path(d, col, **st))
    elif style == 'buzz':
        d = hair_cap(c, 31.5, 172, 368) + ' Q 76,50 50,47 Q 24,50 %s Z' % pt(polar(172, 31.5, c))
        out.append(path(d, col, **st))
    elif style == 'spiky':
        pts = []
        n = 11
        for i in range(n + 1):
            a = 160 + (220.0 * i / n)
            pts.append(polar(a, 33 if i % 2 == 0 else 43, c))
        pts += [(80, 62), (72, 52), (64, 58), (56, 50), (48, 58), (40, 50), (32, 58), (24, 52),
                (20, 62)]
        out.append(path(poly(pts), col, **st))
    elif style == 'curly' or style == 'fluffy':
        big = style == 'fluffy'
        rr = 9.5 if not big else 11
        ring = 32 if not big else 34
        cs = [polar(160 + 20 * i, ring, c) for i in range(12)]
        cs += [(x, 52 + (4 if i % 2 else 0)) for i, x in enumerate((70, 58, 46, 34))]
        base = hair_cap(c, ring, 160, 380) + ' L 70,56 L 30,56 Z'
        out.append(path(base, OUT, OUT, 5))
        out += [circle(x, y, rr, OUT, OUT, 5) for x, y in cs]
        out.append(path(base, col))
        out += [circle(x, y, rr, col) for x, y in cs]
        out += [path(arc_d(x, y, rr * .55, rr * .55, 200, 290), None, hi, 2, opacity=.7)
                for x, y in cs[2:9:2]]
        return out
    # glossy band
    out.append(path(arc_d(c[0], c[1], 27, 27, 215, 250), None, hi, 3.2, opacity=.8))
    out.append(path(arc_d(c[0], c[1], 27, 27, 258, 266), None, hi, 3.2, opacity=.8))
    return out


def back_hair(doc, style, col, p):
    out = []
    st = dict(stroke=OUT, sw=2.5)
    if style == 'long':
        pts = [(50, 32), (80, 40), (87, 66), (87, 96), (86, 112), (72, 116), (60, 112),
               (40, 112), (28, 116), (14, 112), (13, 96), (13, 66), (20, 40)]
        out.append(path(smooth(pts), col, **st))
    elif style == 'wavy':
        pts = [(50, 30), (82, 38), (90, 62), (86, 78), (92, 94), (86, 112), (92, 120), (74, 122),
               (64, 112), (36, 112), (26, 122), (8, 120), (14, 112), (8, 94), (14, 78),
               (10, 62), (18, 38)]
        out.append(path(smooth(pts), col, **st))
    elif style == 'bob':
        pts = [(50, 32), (80, 40), (88, 62), (88, 84), (80, 92), (70, 88), (30, 88), (20, 92),
               (12, 84), (12, 62), (20, 40)]
        out.append(path(smooth(pts), col, **st))
    elif style == 'pigtails':
        for sx in (-1, 1):
            x = 50 + sx * 36
            pts = [(x - sx * 2, 62), (x + sx * 9, 70), (x + sx * 10, 90), (x + sx * 4, 104),
                   (x - sx * 2, 94), (x - sx * 6, 76)]
            out.append(path(smooth(pts), col, **st))
            out.append(circle(50 + sx * 30, 64, 4.5, p.get('tie_col', RUBY), OUT, 2))
    elif style == 'ponytail':
        pts = [(70, 44), (88, 48), (98, 66), (94, 92), (86, 104), (84, 86), (80, 66)]
        out.append(path(smooth(pts), col, **st))
        out.append(circle(80, 48, 4.5, p.get('tie_col', GOLD), OUT, 2))
    elif style == 'bun':
        out.append(circle(50, 33, 12, col, **st))
        out.append(path(arc_d(50, 33, 8, 8, 200, 260), None, lt(col, .4), 2.4))
    elif style == 'buns2':
        for x in (23, 77):
            out.append(circle(x, 42, 11, col, **st))
            out.append(path(arc_d(x, 42, 7, 7, 200, 260), None, lt(col, .4), 2.4))
    elif style == 'afro':
        c = (50, 62)
        cs = [polar(15 + 30 * i, 34, c) for i in range(12)]
        out.append(circle(50, 62, 38, OUT))
        out += [circle(x, y, 13, OUT, OUT, 5) for x, y in cs]
        out.append(circle(50, 62, 37, col))
        out += [circle(x, y, 13, col) for x, y in cs]
        out += [path(arc_d(x, y, 7, 7, 200, 280), None, lt(col, .3), 2.2, opacity=.8)
                for x, y in cs[6:11:2]]
    return out


def eye(kind, e, p, side):
    ex, ey = e
    out = []
    iris = p.get('iris', '#5a3a22')
    if kind == 'dot':
        out += [ellipse(ex, ey, 3.5, 4.5, TEXT), circle(ex + 1.2, ey - 1.7, 1.4, WHITE)]
    elif kind == 'happy':
        out.append(path('M %s Q %s %s' % (pt((ex - 4.5, ey + 1.5)), pt((ex, ey - 5)),
                                          pt((ex + 4.5, ey + 1.5))), None, TEXT, 2.7))
    elif kind == 'sleepy':
        out.append(path('M %s Q %s %s' % (pt((ex - 4.5, ey - 0.5)), pt((ex, ey + 3.5)),
                                          pt((ex + 4.5, ey - 0.5))), None, TEXT, 2.4))
        out.append(path('M %s Q %s %s' % (pt((ex - 4, ey + 5)), pt((ex, ey + 7)),
                                          pt((ex + 4, ey + 5))), None, WITHER_D, 1.3, opacity=.7))
        # heavy lid
        out.append(path('M %s L %s' % (pt((ex - 5, ey - 3 - side)), pt((ex + 5, ey - 3 + side))),
                        None, WITHER_D, 1.6, opacity=.8))
    elif kind == 'big':
        out += [ellipse(ex, ey, 4.7, 5.8, '#2f2030'),
                ellipse(ex, ey + 1.6, 3.5, 3.3, iris),
                circle(ex + 1.7, ey - 2.3, 1.9, WHITE), circle(ex - 1.6, ey + 2.6, 1.0, WHITE)]
    elif kind == 'star':
        out.append(path(poly(star_pts(ex, ey, 6.8, 3.0)), GOLD, OUT, 1.5))
        out.append(circle(ex - 1.3, ey - 1.5, 1.2, WHITE))
    elif kind == 'cool':
        out.append(path('M %s C %s %s %s Z' % (pt((ex - 3.8, ey - 1)), pt((ex - 3.8, ey + 5.5)),
                                               pt((ex + 3.8, ey + 5.5)), pt((ex + 3.8, ey - 1))),
                        TEXT))
        out.append(line(ex - 4.8, ey - 1.2, ex + 4.8, ey - 1.2, TEXT, 2.4))
    elif kind == 'surprised':
        out += [circle(ex, ey, 5.2, WHITE, TEXT, 1.7), circle(ex, ey + 0.6, 2.5, TEXT)]
    elif kind == 'shy':
        out += [ellipse(ex + 1, ey + 1.2, 3.2, 4.0, TEXT), circle(ex + 2, ey - 0.3, 1.2, WHITE)]
    elif kind == 'wide':
        out += [ellipse(ex, ey, 4.2, 5.2, TEXT), circle(ex + 1.4, ey - 2, 1.7, WHITE),
                circle(ex - 1.3, ey + 2.2, 0.8, WHITE)]
    return out


def brows(kind, p):
    col = dk(p['hair'], .35)
    if kind == 'determined':
        return [line(33, 63, 43, 65.5, col, 2.6), line(67, 63, 57, 65.5, col, 2.6)]
    if kind == 'worried':
        return [line(34, 65, 43, 62.5, col, 2.2), line(66, 65, 57, 62.5, col, 2.2)]
    if kind == 'tired':
        return [line(34, 63, 44, 64.5, WITHER_D, 2), line(66, 63, 56, 64.5, WITHER_D, 2)]
    return []


def mouth(kind):
    if kind == 'smile':
        return [path('M 45,83 Q 50,88.5 55,83', None, TEXT, 2.5)]
    if kind == 'grin':
        return [path('M 43.5,82 Q 50,93 56.5,82 Z', MOUTH_RED, OUT, 2),
                ellipse(50, 87.8, 3.4, 1.9, '#ff9a9a')]
    if kind == 'open':
        return [ellipse(50, 85, 3.2, 3.8, MOUTH_RED, OUT, 1.8)]
    if kind == 'cat':
        return [path('M 43.5,83 Q 46.75,87 50,83 Q 53.25,87 56.5,83', None, TEXT, 2.3)]
    if kind == 'smirk':
        return [path('M 45,85.5 Q 51,87.5 56.5,82.5', None, TEXT, 2.5)]
    if kind == 'frown':
        return [path('M 45.5,87.5 Q 50,83.5 54.5,87.5', None, WITHER_D, 2.3)]
    if kind == 'tiny':
        return [path('M 47.5,84 Q 50,86.3 52.5,84', None, TEXT, 2.2)]
    if kind == 'bigsmile':
        return [path('M 42,81.5 Q 50,97 58,81.5 Z', MOUTH_RED, OUT, 2),
                path('M 43.6,82.6 L 56.4,82.6 L 55.4,85.2 L 44.6,85.2 Z', WHITE),
                ellipse(50, 90.2, 3.8, 2, '#ff9a9a')]
    return []


def body(doc, p):
    u = p.get('uniform', '#4a6fa5')
    out = []
    d = ('M 24,118 C 24,103 35,94 50,94 C 65,94 76,103 76,118 '
         'C 76,124 64,126.5 50,126.5 C 36,126.5 24,124 24,118 Z')
    # root tail first, so the body covers its top
    out.append(path('M 44.5,122 C 46.5,126 48.5,128 50,129.5 C 51.5,128 53.5,126 55.5,122 Z',
                    '#f6ecda', OUT, 2))
    out.append(path(d, doc.lg(0, 94, 0, 127, (0, lt(u, .12)), (1, dk(u, .18))), OUT, 2.5))
    col = p.get('collar', WHITE)
    if col:
        out.append(path('M 50,101 L 36,96.5 Q 38,103 41.5,108 Z', col, OUT, 1.8))
        out.append(path('M 50,101 L 64,96.5 Q 62,103 58.5,108 Z', col, OUT, 1.8))
    tie = p.get('tie')
    tc = p.get('tie_col', CORAL)
    if tie == 'ribbon':
        out.append(path('M 50,103 L 42,99 L 42.5,107.5 Z', tc, OUT, 1.7))
        out.append(path('M 50,103 L 58,99 L 57.5,107.5 Z', tc, OUT, 1.7))
        out.append(circle(50, 103, 2.6, tc, OUT, 1.6))
    elif tie == 'tie':
        out.append(path('M 47.5,101 L 52.5,101 L 54,114 L 50,118 L 46,114 Z', tc, OUT, 1.7))
    return out


def person(doc, p):
    """All layers of one character, in the 100 x 130 canvas."""
    skin = p['skin']
    hair = p['hair']
    layers = {k: [] for k in ('aura', 'back', 'body', 'face', 'hair', 'top', 'fx')}
    for acc in p.get('acc', ()):
        name, args = acc[0], acc[1:]
        for layer, svgs in ACCESSORIES[name](doc, p, *args):
            layers[layer].extend(flatten([svgs]))
    out = []
    out += layers['aura']
    out += layers['back']
    out += back_hair(doc, p.get('back', 'none'), hair, p)
    if p.get('body', True):
        out += body(doc, p)
    out += layers['body']
    # ears, head
    for x in (20.5, 79.5):
        out.append(circle(x, 73, 6, skin, OUT, 2.3))
        out.append(circle(x, 73, 2.6, dk(skin, .12)))
    out.append(circle(HEAD[0], HEAD[1], HR,
                      doc.rg(42, 60, 36, (0, lt(skin, .35)), (0.7, skin), (1, dk(skin, .06))),
                      OUT, 2.5))
    # face
    if p.get('blush', True):
        bc = p.get('blush_col', BLUSH)
        bo = p.get('blush_op', .45)
        out += [ellipse(30, 82, 5.5, 3.2, bc, opacity=bo), ellipse(70, 82, 5.5, 3.2, bc, opacity=bo)]
    ek = p.get('eyes', 'dot')
    if not isinstance(ek, tuple):
        ek = (ek, ek)
    out += eye(ek[0], EYE_L, p, -1) + eye(ek[1], EYE_R, p, 1)
    out += brows(p.get('brows'), p)
    out += mouth(p.get('mouth', 'smile'))
    out += layers['face']
    out += front_hair(doc, p.get('front', 'bangs'), hair, p)
    out += layers['hair']
    if p.get('sprout', 'leaf2') != 'none':
        out += head_sprout(doc, p.get('sprout', 'leaf2'), p.get('sprout_y', 38.0), p)
    out += layers['top']
    out += layers['fx']
    return out


# ------------------------------------------------------------------ sprouts
def leaf_to(doc, b, t, w, col, vein=True, edge=OUT, sw=2.2):
    out = [path(leaf_d(b, t, w), doc.lg(b[0], b[1], t[0], t[1], (0, dk(col, .12)), (1, lt(col, .25))),
                edge, sw)]
    if vein:
        m = (b[0] + (t[0] - b[0]) * .7, b[1] + (t[1] - b[1]) * .7)
        out.append(path('M %s L %s' % (pt(b), pt(m)), None, dk(col, .25), 1.2, opacity=.8))
    return out


def head_sprout(doc, kind, by, p):
    """The leaf sprout on the head; base at (50, by)."""
    s = p.get('sprout_scale', 1.0)
    out = []

    def P(x, y):   # sprout-local coordinates (base = 0,0) to canvas
        return (50 + x * s, by + y * s)

    if kind == 'withered':
        dcol = WITHER_D
        out.append(path('M %s C %s %s %s' % (pt(P(0, 2)), pt(P(0, -12)), pt(P(10, -17)),
                                             pt(P(15, -9))), None, OUT, 5.2))
        out.append(path('M %s C %s %s %s' % (pt(P(0, 2)), pt(P(0, -12)), pt(P(10, -17)),
                                             pt(P(15, -9))), None, dcol, 2.6))
        out += leaf_to(doc, P(15, -9), P(9, 7), 5.5 * s, '#a68a62')
        out += leaf_to(doc, P(15, -9), P(24, 5), 5 * s, '#8c7556')
        return out
    stem_c = p.get('stem', '#4f9a3a')
    leaf_c = p.get('leaf', LEAF)
    top = P(0, -11)
    out.append(path('M %s Q %s %s' % (pt(P(0, 2)), pt(P(-1.5, -6)), pt(top)), None, OUT, 5.4))
    out.append(path('M %s Q %s %s' % (pt(P(0, 2)), pt(P(-1.5, -6)), pt(top)), None, stem_c, 2.8))
    if kind in ('leaf2', 'leaf3', 'bud', 'flower', 'gold', 'rainbow', 'crystal'):
        lc = leaf_c
        if kind in ('gold', 'rainbow'):
            lc = GOLD
        if kind == 'crystal':
            lc = '#9fe3f5'
        big = 1.0 if kind in ('leaf2', 'leaf3', 'bud') else 0.85
        out += leaf_to(doc, top, P(-17 * big, -21 * big), 6.5 * s, lc)
        out += leaf_to(doc, top, P(17 * big, -23 * big), 6.5 * s, lc)
        if kind == 'leaf3':
            out += leaf_to(doc, top, P(1, -27), 5 * s, lt(lc, .1))
        if kind in ('gold', 'rainbow', 'crystal'):
            out.append(twinkle(*P(-12, -20), r=3.2 * s, col=WHITE))
    if kind == 'bud':
        bc = p.get('bud', '#ff8fb1')
        out.append(path(leaf_d(P(0, -9), P(0, -24), 5.5 * s), bc, OUT, 2))
        out.append(path('M %s Q %s %s' % (pt(P(-1.5, -20)), pt(P(-2.5, -15)), pt(P(-1, -12))),
                        None, lt(bc, .5), 1.6))
    if kind in ('flower', 'rainbow'):
        fc = p.get('flower', '#ffffff')
        cx, cy = P(0, -17)
        n = 6 if kind == 'rainbow' else 5
        cols = (['#ff6b7a', '#ffa94d', '#ffe066', '#8fd96b', '#5cc6f2', '#a98bf0']
                if kind == 'rainbow' else [fc] * n)
        pr = 5.6 * s
        for i in range(n):
            q = polar(-90 + 360.0 * i / n, 5.8 * s, (cx, cy))
            out.append(circle(q[0], q[1], pr, cols[i], OUT, 1.8))
        centre = p.get('flower_centre', GOLD)
        if kind == 'rainbow':
            out.append(path(poly(star_pts(cx, cy, 6.5 * s, 3 * s)), GOLD, OUT, 1.6))
            out.append(circle(cx - 1, cy - 1.3, 1.2, WHITE))
        else:
            out.append(circle(cx, cy, 3.8 * s, centre, OUT, 1.6))
            out.append(circle(cx - 1, cy - 1, 1.1, WHITE))
    return out


# ------------------------------------------------------------------ accessories
# Each returns a list of (layer, svg items).

def acc_glasses(doc, p, col=OUT, shape='round'):
    out = []
    for e in (EYE_L, EYE_R):
        if shape == 'round':
            out.append(circle(e[0], e[1], 7.2, WHITE, col, 2.2, fill_opacity=.25))
        else:
            out.append(rect(e[0] - 8, e[1] - 6, 16, 12, WHITE, 3, col, 2.2, fill_opacity=.25))
    out.append(path('M 46,72 Q 50,69.5 54,72', None, col, 2.2))
    out.append(line(EYE_L[0] - 7.5, 71, 21, 69, col, 2))
    out.append(line(EYE_R[0] + 7.5, 71, 79, 69, col, 2))
    out.append(line(EYE_L[0] - 4, EYE_L[1] - 3.5, EYE_L[0] - 1.5, EYE_L[1] - 5, WHITE, 1.5, opacity=.9))
    out.append(line(EYE_R[0] - 4, EYE_R[1] - 3.5, EYE_R[0] - 1.5, EYE_R[1] - 5, WHITE, 1.5, opacity=.9))
    return [('face', out)]


def acc_sunglasses(doc, p):
    out = []
    for e in (EYE_L, EYE_R):
        out.append(path('M %s L %s Q %s %s Q %s %s Z' % (
            pt((e[0] - 8.5, e[1] - 5)), pt((e[0] + 8.5, e[1] - 5)),
            pt((e[0] + 8.5, e[1] + 6.5)), pt((e[0], e[1] + 6.5)),
            pt((e[0] - 8.5, e[1] + 6.5)), pt((e[0] - 8.5, e[1] - 5))), '#2b2436', OUT, 2))
        out.append(line(e[0] - 5, e[1] - 2, e[0] - 1.5, e[1] - 2, WHITE, 1.8, opacity=.8))
    out.append(line(47, 68.5, 53, 68.5, OUT, 2.5))
    out.append(line(30.5, 68, 21, 67, OUT, 2.2))
    out.append(line(69.5, 68, 79, 67, OUT, 2.2))
    return [('face', out)]


def acc_cap(doc, p, col=RUBY):
    d = 'M 19,58 C 19,36 33,29 50,29 C 67,29 81,36 81,58 Z'
    out = [path(d, doc.lg(0, 29, 0, 58, (0, lt(col, .2)), (1, dk(col, .1))), OUT, 2.5),
           path('M 50,29 C 44,36 42,48 42,58', None, dk(col, .25), 1.6),
           path('M 50,29 C 56,36 58,48 58,58', None, dk(col, .25), 1.6),
           path('M 17,58 C 30,53 70,53 83,58 C 86,60 85,64 80,64 C 64,61 36,61 20,64 '
                'C 15,64 14,60 17,58 Z', dk(col, .12), OUT, 2.5),
           ellipse(50, 31, 4, 2.4, dk(col, .2), OUT, 1.6),
           path('M 27,44 Q 32,36 42,33', None, lt(col, .5), 2.5, opacity=.8)]
    return [('hair', out)]


def acc_beret(doc, p, col=CORAL):
    out = [path('M 14,52 C 10,38 30,28 54,29 C 76,30 90,40 84,50 C 76,56 28,58 14,52 Z',
                doc.lg(0, 28, 0, 56, (0, lt(col, .2)), (1, dk(col, .12))), OUT, 2.5),
           path('M 24,42 Q 38,33 56,34', None, lt(col, .45), 2.6, opacity=.8)]
    # paint smudges on the cheek
    out2 = [circle(72, 86, 2.2, '#5cc6f2'), circle(75.5, 83.5, 1.6, GOLD), circle(69, 84, 1.4, RUBY)]
    return [('hair', out), ('face', out2)]


def bow(cx, cy, s, col, tilt=0):
    c = (cx, cy)

    def R(x, y):
        return rotate((cx + x * s, cy + y * s), tilt, c)
    out = [path(poly([R(0, 0), R(-10, -7), R(-11, 6)]), col, OUT, 2),
           path(poly([R(0, 0), R(10, -7), R(11, 6)]), col, OUT, 2),
           path(poly([R(-1, 1), R(-5, 11), R(-1, 9)]), dk(col, .15), OUT, 1.6),
           path(poly([R(1, 1), R(5, 11), R(1, 9)]), dk(col, .15), OUT, 1.6),
           circle(cx, cy, 3.2 * s, lt(col, .1), OUT, 1.8)]
    hl = R(-7, -3)
    out.append(circle(hl[0], hl[1], 1.5 * s, WHITE, opacity=.7))
    return out


def acc_ribbon(doc, p, col=RUBY, x=75, y=44, s=1.0, tilt=20):
    return [('hair', bow(x, y, s, col, tilt))]


def acc_headphones(doc, p, col=TEAL):
    out = [path(arc_d(50, 66, 36, 36, 185, 355), None, OUT, 7),
           path(arc_d(50, 66, 36, 36, 185, 355), None, col, 3.6)]
    for x in (16, 84):
        out.append(rect(x - 6, 62, 12, 20, doc.lg(0, 62, 0, 82, (0, lt(col, .2)), (1, dk(col, .15))),
                        5, OUT, 2.3))
        out.append(rect(x - 2.5, 65, 5, 14, lt(col, .4), 2.5))
    return [('hair', out)]


def acc_scarf(doc, p, col=RUBY):
    out = [path('M 27,100 C 36,92 64,92 73,100 C 73,106 27,106 27,100 Z', col, OUT, 2.3),
           path('M 58,101 L 66,101 L 68,119 L 60,118 Z', dk(col, .1), OUT, 2.2),
           line(61, 110, 66.5, 110, lt(col, .4), 1.6), line(60.5, 114, 67, 114, lt(col, .4), 1.6),
           path('M 34,98 Q 50,94 66,98', None, lt(col, .45), 1.8)]
    return [('body', out)]


def acc_bandaid(doc, p):
    c = (71, 81)
    pts = [rotate(q, -25, c) for q in ((63, 78.5), (79, 78.5), (79, 83.5), (63, 83.5))]
    out = [path(poly(pts), '#f7d4a8', OUT, 1.6),
           circle(c[0], c[1], 1.6, '#e8b887')]
    return [('face', out)]


def acc_freckles(doc, p):
    out = []
    for sx in (-1, 1):
        for dx, dy in ((-3, -1), (0, 1.5), (3, -0.5)):
            out.append(circle(50 + sx * 20 + dx, 80 + dy, 0.9, '#c07a4c'))
    return [('face', out)]


def acc_headband(doc, p, col=TEAL):
    out = [path(arc_d(50, 68, 31, 31, 196, 344), None, OUT, 6.5),
           path(arc_d(50, 68, 31, 31, 196, 344), None, col, 3.6)]
    return [('hair', out)]


def acc_sweatband(doc, p, col=RUBY):
    out = [path('M 20.5,54 Q 50,46 79.5,54 L 79,61 Q 50,53 21,61 Z', col, OUT, 2.2),
           path('M 30,54 Q 50,49.5 70,54', None, WHITE, 1.6, opacity=.8)]
    return [('hair', out)]


def acc_star_pin(doc, p, col=GOLD, x=73, y=46):
    return [('hair', [path(poly(star_pts(x, y, 7, 3.2, rot=-80)), col, OUT, 1.8),
                      circle(x - 1.5, y - 1.5, 1.2, WHITE)])]


def acc_cat_ears(doc, p, col='#f59ac0'):
    out = []
    for sx in (-1, 1):
        b1, tip, b2 = (50 + sx * 11, 40), (50 + sx * 25, 22), (50 + sx * 30, 48)
        out.append(path(poly([b1, tip, b2]), p['hair'], OUT, 2.5))
        out.append(path(poly([(50 + sx * 16, 41), (50 + sx * 24, 28), (50 + sx * 26, 44)]),
                        col, None))
    return [('back', out)]


def acc_flower_crown(doc, p):
    out = [path(arc_d(50, 68, 31, 31, 195, 345), None, '#4f9a3a', 3)]
    cols = ['#ff8fb1', '#ffe066', '#ffffff', '#ff8fb1', '#b99cf2', '#ffe066']
    for i, a in enumerate(range(200, 345, 28)):
        q = polar(a, 31, (50, 68))
        for k in range(5):
            pq = polar(a + 72 * k, 3.4, q)
            out.append(circle(pq[0], pq[1], 3, cols[i % len(cols)], OUT, 1.2))
        out.append(circle(q[0], q[1], 1.8, GOLD_D))
    return [('hair', out)]


def acc_earmuffs(doc, p, col='#ffb3c7'):
    out = [path(arc_d(50, 66, 35, 35, 188, 352), None, OUT, 6), path(arc_d(50, 66, 35, 35, 188, 352),
                                                                     None, '#d7dbe6', 3)]
    for x in (16.5, 83.5):
        out += [circle(x, 72, 9.5, col, OUT, 2.3), circle(x - 2, 70, 3.5, lt(col, .5))]
    return [('hair', out)]


def acc_goggles(doc, p, col='#5cc6f2'):
    out = [path('M 20,50 Q 50,40 80,50', None, OUT, 5.5), path('M 20,50 Q 50,40 80,50', None,
                                                               '#6b5544', 3)]
    for x in (38, 62):
        out += [circle(x, 47, 8, '#c9a66b', OUT, 2.3), circle(x, 47, 5.5, col, OUT, 1.5),
                circle(x - 2, 45, 1.8, WHITE, opacity=.9)]
    return [('hair', out)]


def acc_big_ribbon(doc, p, col=RUBY):
    return [('hair', bow(50, 36, 1.45, col, 0))]


def crown_items(doc, cx, base, w, h, gems=True):
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    pts = [(x0, base), (x0 - 1, base - h), (x0 + w * .2, base - h * .55), (cx, base - h * 1.15),
           (x1 - w * .2, base - h * .55), (x1 + 1, base - h), (x1, base)]
    out = [path(poly(pts), doc.lg(0, base - h, 0, base, (0, '#fff1a8'), (.5, GOLD), (1, GOLD_D)),
                OUT, 2.3),
           rect(x0 - 1, base - 3.5, w + 2, 5, GOLD_D, 2, OUT, 1.8)]
    for q in (pts[1], pts[3], pts[5]):
        out.append(circle(q[0], q[1], 2.4, '#fff6c8', OUT, 1.4))
    if gems:
        out += [circle(cx, base - h * .4, 3, RUBY, OUT, 1.5), circle(cx - .8, base - h * .4 - 1, 1, WHITE),
                circle(x0 + w * .2, base - 1.2, 1.8, '#5cc6f2', OUT, 1.1),
                circle(x1 - w * .2, base - 1.2, 1.8, '#8fd96b', OUT, 1.1)]
    return out


def acc_crown(doc, p):
    return [('top', crown_items(doc, 50, 42, 34, 17))]


def acc_tiara(doc, p):
    pts = [(31, 46), (37, 40), (43, 42), (50, 33), (57, 42), (63, 40), (69, 46)]
    out = [path(smooth(pts, closed=False), None, OUT, 5.5),
           path(smooth(pts, closed=False), None, GOLD, 3),
           path(poly([(50, 31), (53.5, 37), (50, 43), (46.5, 37)]), RUBY, OUT, 1.6),
           circle(49, 35.5, 1, WHITE), circle(37, 40, 1.8, '#fff6c8', OUT, 1), circle(63, 40, 1.8, '#fff6c8', OUT, 1)]
    return [('top', out)]


def acc_halo(doc, p):
    out = glow(50, 24, 16, '#fff3a0', steps=3, op=.18)
    out += [ellipse(50, 24, 19, 5.5, None, OUT, 6), ellipse(50, 24, 19, 5.5, None, GOLD, 3.4),
            path(arc_d(50, 24, 19, 5.5, 200, 250), None, '#fff6c8', 1.8)]
    return [('top', out)]


def acc_wings(doc, p):
    out = []
    for sx in (-1, 1):
        pts = [(50 + sx * 18, 104), (50 + sx * 38, 86), (50 + sx * 48, 92), (50 + sx * 44, 104),
               (50 + sx * 47, 110), (50 + sx * 38, 118), (50 + sx * 24, 118)]
        out.append(path(smooth(pts), WHITE, OUT, 2.2))
        out.append(path('M %s Q %s %s' % (pt((50 + sx * 26, 108)), pt((50 + sx * 36, 100)),
                                          pt((50 + sx * 42, 98))), None, '#d9e4f0', 1.6))
    return [('back', out)]


def acc_wizard_hat(doc, p, col=VIOLET):
    out = [path('M 30,48 C 36,36 44,22 54,14 C 58,12 64,14 70,20 C 64,19 60,20 60,24 '
                'C 63,32 68,40 72,48 Z',
                doc.lg(30, 20, 70, 48, (0, lt(col, .2)), (1, dk(col, .2))), OUT, 2.5),
           ellipse(50, 49, 33, 6.5, dk(col, .1), OUT, 2.5),
           path('M 31,45 Q 51,52 71,45', None, GOLD, 3),
           path(poly(star_pts(46, 34, 4.5, 2)), GOLD, OUT, 1.2),
           path(poly(star_pts(58, 40, 3, 1.4)), '#fff6c8'),
           circle(70, 20, 3.2, GOLD, OUT, 1.6)]
    return [('top', out)]


def acc_mortarboard(doc, p):
    out = [path('M 28,46 C 28,38 72,38 72,46 L 72,50 C 60,46 40,46 28,50 Z', '#33304a', OUT, 2.3),
           path(poly([(14, 38), (50, 27), (86, 38), (50, 48)]), '#3d3a58', OUT, 2.5),
           path(poly([(22, 38), (50, 30), (78, 38)], closed=False), None, '#5b5880', 1.6),
           circle(50, 37.5, 2.4, GOLD, OUT, 1.4),
           path('M 50,37.5 Q 70,40 78,44 L 78,56', None, GOLD_D, 2),
           path('M 75.5,55 L 80.5,55 L 81.5,63 L 74.5,63 Z', GOLD, OUT, 1.5)]
    return [('top', out)]


def acc_medal(doc, p):
    out = [path('M 44,99 L 50,110 L 56,99', None, RUBY, 3),
           circle(50, 113, 5.5, GOLD, OUT, 2), path(poly(star_pts(50, 113, 3.2, 1.5)), GOLD_D)]
    return [('body', out)]


def acc_necklace(doc, p, col=RUBY):
    out = [path('M 38,98 Q 50,106 62,98', None, '#fff6c8', 1.8),
           path(poly([(50, 102), (53.5, 106), (50, 111), (46.5, 106)]), col, OUT, 1.6),
           circle(49, 105, 1, WHITE)]
    return [('body', out)]


def acc_cape(doc, p, col=RUBY, edge=GOLD):
    back = [path('M 22,100 C 12,108 8,117 11,123 Q 50,131 89,123 C 92,117 88,108 78,100 Z',
                 dk(col, .1), OUT, 2.5)]
    front = [path('M 27,99 C 32,94 40,92 46,93 L 40,108 Z', col, OUT, 2),
             path('M 73,99 C 68,94 60,92 54,93 L 60,108 Z', col, OUT, 2),
             path('M 27,99 C 32,94 40,92 46,93', None, edge, 2.4),
             path('M 73,99 C 68,94 60,92 54,93', None, edge, 2.4),
             circle(50, 100, 3.4, edge, OUT, 1.6), circle(49, 99, 1, WHITE)]
    return [('back', back), ('body', front)]


def acc_mask(doc, p, col='#2e4a9a'):
    d = ('M 24,70 C 26,62 36,63 42,66 Q 50,69 58,66 C 64,63 74,62 76,70 '
         'C 76,78 66,81 58,77 Q 50,74 42,77 C 34,81 24,78 24,70 Z')
    out = [path(d, col, OUT, 2.3),
           ellipse(EYE_L[0], EYE_L[1] - 1, 4, 3.2, WHITE), ellipse(EYE_R[0], EYE_R[1] - 1, 4, 3.2, WHITE),
           circle(EYE_L[0] + .5, EYE_L[1] - .6, 1.7, TEXT), circle(EYE_R[0] + .5, EYE_R[1] - .6, 1.7, TEXT),
           path('M 78,68 Q 86,70 90,78', None, col, 3), path('M 78,70 Q 84,76 84,84', None, col, 3)]
    return [('face', out)]


def acc_snowflake(doc, p, x=73, y=46):
    out = []
    for a in (0, 60, 120):
        q1, q2 = polar(a, 7, (x, y)), polar(a + 180, 7, (x, y))
        out += [line(q1[0], q1[1], q2[0], q2[1], OUT, 4), ]
    for a in (0, 60, 120):
        q1, q2 = polar(a, 7, (x, y)), polar(a + 180, 7, (x, y))
        out += [line(q1[0], q1[1], q2[0], q2[1], WHITE, 2)]
    out.append(circle(x, y, 2, '#9fe3f5', OUT, 1))
    return [('hair', out)]


def acc_moon_pin(doc, p, x=72, y=45):
    d = ('M %s C %s %s %s C %s %s %s Z' % (
        pt((x + 2, y - 8)), pt((x - 9, y - 7)), pt((x - 9, y + 8)), pt((x + 2, y + 8)),
        pt((x - 3, y + 4)), pt((x - 3, y - 4)), pt((x + 2, y - 8))))
    return [('hair', [path(d, GOLD, OUT, 1.8), circle(x + 6, y - 6, 1.3, '#fff6c8')])]


def acc_laurel(doc, p):
    out = []
    for sx in (-1, 1):
        for i in range(5):
            ang = (200 + 14 * i) if sx < 0 else (340 - 14 * i)
            q = polar(ang, 31, (50, 68))
            tip = polar(ang + sx * 28, 40, (50, 68))
            out.append(path(leaf_d(q, (q[0] + (tip[0] - q[0]) * .35, q[1] + (tip[1] - q[1]) * .35),
                                   3.2), GOLD, OUT, 1.5))
    out.append(circle(50, 37.5, 2.6, RUBY, OUT, 1.4))
    return [('hair', out)]


def acc_zz(doc, p):
    out = []
    for (x, y, s) in ((22, 34, 1.0), (12, 23, 0.75)):
        pts = [(x - 4 * s, y - 4 * s), (x + 4 * s, y - 4 * s), (x - 4 * s, y + 4 * s), (x + 4 * s, y + 4 * s)]
        out.append(path(poly(pts, closed=False), None, OUT, 3.8 * s))
        out.append(path(poly(pts, closed=False), None, '#d6ccb8', 1.8 * s))
    # a small sweat drop of tiredness
    out.append(path('M 76,58 Q 72,64 76,66 Q 80,64 76,58 Z', '#c9e7f2', OUT, 1.4))
    return [('fx', out)]


def acc_sparkles(doc, p, col=WHITE, edge=GOLD_D, spots=((13, 40, 5), (88, 58, 4), (84, 26, 3.2),
                                                        (12, 92, 3.5), (90, 100, 3))):
    return [('fx', [twinkle(x, y, r, col, edge) for x, y, r in spots])]


def acc_aura(doc, p, col='#ffe27a'):
    out = glow(50, 68, 47, col, steps=5, op=.16)
    out.append(circle(50, 68, 40, None, GOLD, 2, opacity=.6))
    return [('aura', out)]


def acc_rays(doc, p):
    out = []
    c = (50, 66)
    for i in range(12):
        a = 360.0 * i / 12
        q1, q2 = polar(a - 8, 50, c), polar(a + 8, 50, c)
        out.append(path(poly([c, q1, q2]), ['#ffd54a', '#ff9fc6', '#ffe066', '#7fd6f5'][i % 4],
                        opacity=.75))
    out += glow(50, 66, 44, '#fff8d0', steps=4, op=.3)
    for r, col in ((43, '#ff6b7a'), (41, '#ffd54a'), (39, '#5cc6f2')):
        out.append(circle(50, 66, r, None, col, 2))
    return [('aura', out)]


def acc_armband(doc, p, col=GOLD):
    out = [path('M 25,108 L 33,104 L 35,112 L 27,116 Z', col, OUT, 1.8)]
    return [('body', out)]


def acc_mustache(doc, p, col='#6b4a33'):
    d = 'M 50,80 C 46,77 40,78 38,82 C 42,81 46,83 50,82 C 54,83 58,81 62,82 C 60,78 54,77 50,80 Z'
    return [('face', [path(d, col, OUT, 1.6)])]


def acc_beard(doc, p, col='#dcdcdc'):
    d = ('M 24,78 C 26,96 38,104 50,104 C 62,104 74,96 76,78 C 70,88 62,90 50,90 '
         'C 38,90 30,88 24,78 Z')
    return [('face', [path(d, col, OUT, 2.2)])]


def acc_bowtie(doc, p, col=RUBY):
    return [('body', [path('M 50,101 L 42,97 L 42,105 Z', col, OUT, 1.6),
                      path('M 50,101 L 58,97 L 58,105 Z', col, OUT, 1.6),
                      circle(50, 101, 2.2, dk(col, .1), OUT, 1.4)])]


def acc_sash(doc, p, col=RUBY):
    return [('body', [path('M 30,100 L 36,97 L 72,121 L 66,125 Z', col, OUT, 1.8),
                      path('M 33,99.5 L 69,122.5', None, GOLD, 1.2)])]


def acc_clipboard(doc, p):
    return [('body', [rect(58, 104, 15, 19, '#c79a5e', 2, OUT, 1.8), rect(60.5, 108, 10, 13, WHITE, 1),
                      rect(62, 102.5, 7, 4, '#9aa3b4', 1.5, OUT, 1.2),
                      line(62, 112, 69, 112, '#b8c2d0', 1.2), line(62, 115, 69, 115, '#b8c2d0', 1.2),
                      line(62, 118, 67, 118, '#b8c2d0', 1.2)])]


def acc_apron(doc, p, col='#ffffff'):
    return [('body', [path('M 37,104 L 63,104 L 66,126 L 34,126 Z', col, OUT, 1.8),
                      rect(44, 110, 12, 7, lt(CORAL, .3), 2, OUT, 1.2)])]


def acc_pearls(doc, p):
    return [('body', [circle(38 + 3 * i, 98 + 3.2 * math.sin(math.pi * i / 8), 1.6, '#fffaf0', OUT, .8)
                      for i in range(9)])]


def acc_hair_updo(doc, p):
    c = p['hair']
    return [('back', [circle(50, 33, 13, c, OUT, 2.5), path(arc_d(50, 33, 8, 8, 200, 260), None,
                                                            lt(c, .4), 2.4)])]


def acc_earrings(doc, p, col=GOLD):
    return [('face', [circle(20.5, 81, 2, col, OUT, 1), circle(79.5, 81, 2, col, OUT, 1)])]


def acc_blazer(doc, p, col='#3e4f7a'):
    return [('body', [path('M 50,101 L 38,96 L 32,104 L 44,120 Z', col, OUT, 1.8),
                      path('M 50,101 L 62,96 L 68,104 L 56,120 Z', col, OUT, 1.8)])]


def acc_stars_hair(doc, p):
    spots = ((32, 44), (60, 38), (70, 50), (42, 52), (24, 60))
    return [('hair', [path(poly(star_pts(x, y, 2.4, 1.1)), '#fff6c8') for x, y in spots])]


ACCESSORIES = {
    'glasses': acc_glasses, 'sunglasses': acc_sunglasses, 'cap': acc_cap, 'beret': acc_beret,
    'ribbon': acc_ribbon, 'headphones': acc_headphones, 'scarf': acc_scarf,
    'bandaid': acc_bandaid, 'freckles': acc_freckles, 'headband': acc_headband,
    'sweatband': acc_sweatband, 'star_pin': acc_star_pin, 'cat_ears': acc_cat_ears,
    'flower_crown': acc_flower_crown, 'earmuffs': acc_earmuffs, 'goggles': acc_goggles,
    'big_ribbon': acc_big_ribbon, 'crown': acc_crown, 'tiara': acc_tiara, 'halo': acc_halo,
    'wings': acc_wings, 'wizard_hat': acc_wizard_hat, 'mortarboard': acc_mortarboard,
    'medal': acc_medal, 'necklace': acc_necklace, 'cape': acc_cape, 'mask': acc_mask,
    'snowflake': acc_snowflake, 'moon_pin': acc_moon_pin, 'laurel': acc_laurel, 'zz': acc_zz,
    'sparkles': acc_sparkles, 'aura': acc_aura, 'rays': acc_rays, 'armband': acc_armband,
    'mustache': acc_mustache, 'beard': acc_beard, 'bowtie': acc_bowtie, 'sash': acc_sash,
    'clipboard': acc_clipboard, 'apron': acc_apron, 'pearls': acc_pearls,
    'updo': acc_hair_updo, 'earrings': acc_earrings, 'blazer': acc_blazer,
    'stars_hair': acc_stars_hair,
}

# ------------------------------------------------------------------ the kinds
NAVY, MAROON, GREENU, GREYU = '#4a6fa5', '#b0566a', '#5c9a6b', '#8d97a8'


def K(**kw):
    return kw


KIND_LOOKS = {
    1: K(skin='l', hair='#8a5a32', front='bangs', eyes='dot', mouth='smile', uniform=NAVY,
         tie='ribbon', tie_col=CORAL),
    2: K(skin='l', hair='#2e2630', front='bangs', back='bob', eyes='happy', mouth='grin',
         uniform=MAROON, tie='ribbon', tie_col='#ffd0dc', acc=[('ribbon', '#ff8fb1')]),
    3: K(skin='w', hair=WITHER, front='side', eyes='sleepy', mouth='frown', brows='tired',
         uniform='#a0957f', tie='tie', tie_col=WITHER_D, collar='#e6dfd0', sprout='withered',
         blush_col='#b9ab96', blush_op=.35, acc=[('zz',)]),
    4: K(skin='m', hair='#f08a3c', front='spiky', eyes='dot', brows='determined', mouth='grin',
         uniform=NAVY, tie='tie', tie_col=RUBY, acc=[('bandaid',)]),
    5: K(skin='l', hair='#f3cf5e', front='middle', back='pigtails', eyes=('dot', 'happy'),
         mouth='smile', uniform=GREENU, tie='ribbon', tie_col=RUBY),
    6: K(skin='t', hair='#3b2a22', front='neat', eyes='dot', mouth='smile', uniform=NAVY,
         tie='tie', tie_col='#3fb3bf', acc=[('glasses', OUT, 'round')]),
    7: K(skin='d', hair='#231c20', front='buzz', eyes='dot', mouth='grin', uniform=GREYU,
         tie='tie', tie_col=GOLD_D, acc=[('cap', '#3f7fd8')], sprout_y=31.0),
    8: K(skin='l', hair='#2b2233', front='middle', back='long', eyes='shy', brows='worried',
         mouth='tiny', uniform='#eef1f7', collar='#4a6fa5', tie='ribbon', tie_col=RUBY,
         blush_op=.75, acc=[('headband', '#8fdcb8')]),
    9: K(skin='l', hair='#c8483a', front='curly', eyes='surprised', mouth='open', uniform=GREENU,
         tie='ribbon', tie_col=GOLD, acc=[('freckles',)], sprout_y=33.0),
    10: K(skin='b', hair='#2a201c', front='buzz', eyes='cool', mouth='smirk', uniform=NAVY,
          tie='tie', tie_col=CORAL, acc=[('headphones', '#3fb3bf')]),
    # fancier students
    11: K(skin='m', hair=VIOLET, front='side', back='ponytail', eyes=('happy', 'big'), iris='#8e6bd8',
          mouth='grin', uniform=MAROON, tie='ribbon', tie_col=GOLD, acc=[('star_pin', GOLD, 27, 46)],
          sprout='bud', bud='#ff8fb1'),
    12: K(skin='l', hair='#3fb3bf', front='bangs', back='bob', eyes='happy', mouth='smile',
          uniform='#f1e3c6', collar=WHITE, tie='ribbon', tie_col='#3fb3bf',
          acc=[('beret', CORAL)], sprout='leaf3', sprout_y=30.0),
    13: K(skin='m', hair='#5b3a26', front='neat', back='bun', eyes='dot', brows='determined',
          mouth='smile', uniform='#36507f', tie='tie', tie_col=GOLD,
          acc=[('glasses', '#c0392b', 'square'), ('armband', GOLD)], sprout='bud', bud=GOLD, sprout_y=23.0),
    14: K(skin='l', hair='#f59ac0', front='bangs', eyes='happy', mouth='cat', uniform=NAVY,
          tie='ribbon', tie_col='#ff8fb1', blush_op=.7, acc=[('cat_ears', '#ffd0dc')], sprout='leaf3'),
    15: K(skin='t', hair='#7fd6b0', front='bangs', back='buns2', eyes='wide', mouth='grin',
          uniform=GREENU, tie='ribbon', tie_col=CORAL, sprout='bud', bud='#ffb35c'),
    16: K(skin='d', hair='#2a1e22', back='afro', front='fluffy', eyes='dot', mouth='grin',
          uniform='#e2734a', collar=WHITE, tie='tie', tie_col=NAVY, acc=[('sunglasses',)],
          sprout='leaf3', sprout_y=28.0),
    17: K(skin='l', hair='#f3cf5e', front='middle', back='wavy', eyes='big', iris='#3fa37a',
          mouth='smile', uniform=MAROON, tie='ribbon', tie_col=WHITE,
          acc=[('flower_crown',)], sprout='bud', bud='#ffffff'),
    18: K(skin='m', hair='#4f7ad8', front='spiky', eyes='dot', brows='determined', mouth='bigsmile',
          uniform='#f2a900', collar=WHITE, tie=None, acc=[('sweatband', RUBY)], sprout='leaf3',
          sprout_y=30.0),
    19: K(skin='l', hair='#b5653a', front='bangs', back='bob', eyes='happy', mouth='open',
          uniform='#8d97a8', tie=None, blush_op=.8, acc=[('earmuffs', '#ffb3c7'), ('scarf', RUBY)],
          sprout='bud', bud='#ff6b7a'),
    20: K(skin='t', hair='#7a4a2a', front='spiky', eyes='dot', mouth='grin', uniform='#5a7f4e',
          tie='tie', tie_col=GOLD, acc=[('goggles', '#5cc6f2')], sprout='leaf3', sprout_y=31.0),
    21: K(skin='p', hair='#dfe3ea', front='side', back='wavy', eyes='big', iris='#5c8fd8',
          mouth='smile', uniform='#3e4f7a', tie='ribbon', tie_col=RUBY, acc=[('big_ribbon', RUBY)],
          sprout='bud', bud='#ff8fb1', sprout_y=30.0),
    # the jackpot
    22: K(skin='l', hair='#ffcf3a', front='middle', back='bob', eyes='star', mouth='bigsmile',
          uniform='#fff4d0', collar=GOLD, tie='ribbon', tie_col=RUBY,
          acc=[('rays',), ('cape', RUBY, GOLD), ('crown',), ('sparkles', WHITE, GOLD_D,
                                                             ((10, 36, 6), (90, 48, 5), (86, 14, 4),
                                                              (10, 100, 4.5), (92, 104, 4),
                                                              (20, 16, 3.5)))],
          sprout='rainbow', sprout_y=23.0, sprout_scale=.9, blush_op=.6),
    # rare students
    23: K(skin='p', hair='#fbe9b8', front='middle', back='long', eyes='happy', mouth='smile',
          uniform=WHITE, collar=GOLD, tie='ribbon', tie_col=GOLD,
          acc=[('aura', '#fff3a0'), ('wings',), ('halo',), ('sparkles',)], sprout='flower',
          flower='#ffffff', sprout_y=37.0),
    24: K(skin='l', hair='#4b3b7a', front='bangs', back='bob', eyes='big', iris='#8e6bd8',
          mouth='grin', uniform='#463a72', collar=GOLD, tie='ribbon', tie_col=GOLD,
          acc=[('aura', '#d9c8ff'), ('wizard_hat', VIOLET), ('sparkles', WHITE, VIOLET)],
          sprout='flower', flower='#c9b3ff', sprout_y=18.0, sprout_scale=.75),
    25: K(skin='t', hair='#2e2630', front='neat', eyes='dot', mouth='bigsmile', uniform='#33304a',
          tie='tie', tie_col=GOLD, acc=[('aura',), ('glasses', GOLD_D, 'round'), ('mortarboard',),
                                        ('medal',), ('sparkles',)],
          sprout='gold', sprout_y=32.0, sprout_scale=.8),
    26: K(skin='l', hair='#ff9fc6', front='middle', back='wavy', eyes='big', iris='#e2445c',
          mouth='smile', uniform='#ffd6e4', collar=WHITE, tie=None,
          acc=[('aura', '#ffd0e0'), ('tiara',), ('necklace', RUBY), ('earrings',), ('sparkles',)],
          sprout='flower', flower='#ff6b8a', sprout_y=33.0),
    27: K(skin='m', hair='#d84a3a', front='spiky', eyes='dot', mouth='grin', uniform='#2e4a9a',
          collar=None, tie=None, acc=[('aura', '#ffd6a0'), ('cape', RUBY, GOLD), ('mask', '#2e4a9a'),
                                      ('sparkles',)],
          sprout='gold', sprout_y=29.0),
    28: K(skin='p', hair='#a8dcf5', front='side', back='long', eyes='big', iris='#3fa0d8',
          mouth='smile', uniform='#dff3fb', collar='#5cc6f2', tie='ribbon', tie_col='#5cc6f2',
          blush_col='#9fd0f5', blush_op=.6,
          acc=[('aura', '#d6f4ff'), ('snowflake',), ('sparkles', WHITE, '#3fa0d8')],
          sprout='crystal', stem='#5fb5c8'),
    29: K(skin='b', hair='#e0a03a', front='curly', eyes='happy', mouth='bigsmile', uniform='#fffaf0',
          collar=GOLD, tie='tie', tie_col='#5c9a6b',
          acc=[('aura',), ('sash', '#5c9a6b'), ('laurel',), ('sparkles',)], sprout='gold',
          sprout_y=33.0),
    30: K(skin='l', hair='#2a3470', front='bangs', back='long', eyes='big', iris='#ffd54a',
          mouth='smile', uniform='#2a3470', collar=GOLD, tie='ribbon', tie_col=GOLD,
          acc=[('aura', '#c8d0ff'), ('stars_hair',), ('moon_pin',), ('sparkles', '#fff6c8', GOLD_D)],
          sprout='flower', flower='#ffe066', flower_centre='#5c6fd8'),
}
assert sorted(KIND_LOOKS) == list(KINDS_RANGE), 'a look for each kind of the game'


def kind_params(kind):
    p = dict(KIND_LOOKS[kind])
    p['skin'] = SKINS[p['skin']]
    return p


def student_svg(kind):
    doc = StretchDoc(100, 130)
    doc.add(person(doc, kind_params(kind)))
    return doc


# ================================================================== screen layout
PLOT_X0, PLOT_Y0, PLOT_DX, PLOT_DY = 34, 146, 100, 110
SCORE_PANEL = (10, 8, 240, 62)
TIME_PANEL = (258, 8, 272, 62)
TIME_BAR = (318, 38, 1.97, 2.5)      # origin and scale (across, down) of the 100-unit time bar
NAV = {'council': (616, 10), 'book': (772, 10), 'help': (866, 10)}
NAV_W, NAV_H = 84, 56
MEIBO = (707, 8, 62, 60)
BOARD_Y = 474
DUR_PANEL = (8, 482, 430, 150)
DUR_BTN_W, DUR_BTN_H, DUR_BTN_Y = 76, 60, 554
DUR_X0, DUR_DX = 17, 84
LAMP = 36                            # lamp picture size
LAMP_Y = 508
CARD_W, CARD_H, CARD_Y = 94, 150, 482
CARD_X = [446, 544, 642, 740]
ITEM_CARD = (842, 482, 108, 150)
SOUND_AT = (541, 10)                 # the sound button, between the growth time and the council
LOADING = (266, 76, 158, 32)         # the small sign under the growth time card
WELCOME = (315, 212, 330, 192)       # the welcome-back card over the middle of the garden
WELCOME_BAND, WELCOME_RULES = 42, (74, 159)   # its head's depth; the rules round what happened
BOOK_LOCK = (749, 58, 130, 56)       # the Book button's "find student No. 1" tag, hanging from it
BOOK_GLOW = 10                        # how far the Book button's glow reaches past its edges
GAIN = (-2, 2, 96, 30)                # the "+N" pill over a plot, in plot units, before it rises
GAIN_RISE, GAIN_FRAMES = 46, 24       # how far it rises, in how many frames (about a second)
RIBBON = (480, 492, 490, 62)          # the new student's ribbon: its centre on the stage, its size
TIME_LEFT = (404, 15, 114, 18)        # the time left, on the growth time card's caption line
RUN_GLOW = 5                          # how far the lit run's glow reaches round its button
GUIDE = (250, 186, 460, 214)          # the guide's cards and the hint, over the middle of the garden
GUIDE_BAND = 44                       # the depth of a card's head
GUIDE_PICTURE = (22, 62, 84, 84)      # a card's picture, in the card's units
GUIDE_TEXT_X = 122                    # where a card's lines start, in the card's units
GUIDE_BTN_H = 40
GUIDE_NEXT_W, GUIDE_SKIP_W = 118, 84


def plot_pos(i):
    """Top-left of plot i (0-based), row-major, 9 to a row."""
    return PLOT_X0 + PLOT_DX * (i % 9), PLOT_Y0 + PLOT_DY * (i // 9)


def rrect_d(x, y, w, h, r, ccw=False):
    """Rounded rectangle as a path (so it can be combined into rings)."""
    k = 0.5523 * r
    pts = [
        'M %s' % pt((x + r, y)),
        'L %s' % pt((x + w - r, y)),
        'C %s %s %s' % (pt((x + w - r + k, y)), pt((x + w, y + r - k)), pt((x + w, y + r))),
        'L %s' % pt((x + w, y + h - r)),
        'C %s %s %s' % (pt((x + w, y + h - r + k)), pt((x + w - r + k, y + h)), pt((x + w - r, y + h))),
        'L %s' % pt((x + r, y + h)),
        'C %s %s %s' % (pt((x + r - k, y + h)), pt((x, y + h - r + k)), pt((x, y + h - r))),
        'L %s' % pt((x, y + r)),
        'C %s %s %s' % (pt((x, y + r - k)), pt((x + r - k, y)), pt((x + r, y))),
    ]
    if not ccw:
        return ' '.join(pts) + ' Z'
    # same outline walked the other way round
    rev = [
        'M %s' % pt((x + r, y)),
        'C %s %s %s' % (pt((x + r - k, y)), pt((x, y + r - k)), pt((x, y + r))),
        'L %s' % pt((x, y + h - r)),
        'C %s %s %s' % (pt((x, y + h - r + k)), pt((x + r - k, y + h)), pt((x + r, y + h))),
        'L %s' % pt((x + w - r, y + h)),
        'C %s %s %s' % (pt((x + w - r + k, y + h)), pt((x + w, y + h - r + k)), pt((x + w, y + h - r))),
        'L %s' % pt((x + w, y + r)),
        'C %s %s %s' % (pt((x + w, y + r - k)), pt((x + w - r + k, y)), pt((x + w - r, y))),
    ]
    return ' '.join(rev) + ' Z'


def ring_d(outer, inner):
    """A frame: outer rounded rect minus inner one (opposite windings, so both fill rules agree)."""
    return rrect_d(*outer) + ' ' + rrect_d(*inner, ccw=True)


def wood_panel(doc, x, y, w, h, r=14, inset=7, paper=True):
    out = [rect(x + 2, y + 5, w, h, '#3a2414', r, opacity=.16),
           rect(x, y, w, h, doc.lg(0, y, 0, y + h, (0, lt(WOOD, .25)), (1, WOOD)), r, OUT, 2.5),
           path(rrect_d(x + 3, y + 3, w - 6, h - 6, r - 3), None, WHITE, 1.5, opacity=.35)]
    if paper:
        out += [rect(x + inset, y + inset, w - inset * 2, h - inset * 2, PAPER, r - inset + 3,
                     WOOD_B, 2),
                path('M %s L %s' % (pt((x + inset + 8, y + h - inset - 2)),
                                    pt((x + w - inset - 8, y + h - inset - 2))), None,
                     '#efe3c8', 2)]
    return out


# ------------------------------------------------------------------ background
def grass_tuft(x, y, s=1.0, col=GRASS_D):
    return path('M %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Z' % (
        pt((x - 7 * s, y)), pt((x - 6 * s, y - 5 * s)), pt((x - 8 * s, y - 10 * s)),
        pt((x - 3 * s, y - 6 * s)), pt((x, y - 12 * s)), pt((x + 3 * s, y - 6 * s)),
        pt((x + 8 * s, y - 10 * s)), pt((x + 6 * s, y - 5 * s)), pt((x + 7 * s, y)),
        pt((x, y + 1)), pt((x - 7 * s, y))), col)


def lawn_flower(x, y, col, s=1.0, stem=True):
    out = []
    if stem:
        out.append(path('M %s Q %s %s' % (pt((x, y + 14 * s)), pt((x - 2 * s, y + 7 * s)), pt((x, y))),
                        None, '#4f9a3a', 2.2 * s))
        out.append(path(leaf_d((x, y + 11 * s), (x + 8 * s, y + 6 * s), 2.6 * s), LEAF, OUT, 1.2))
    for k in range(5):
        q = polar(-90 + 72 * k, 3.6 * s, (x, y))
        out.append(circle(q[0], q[1], 3.2 * s, col, OUT, 1.1))
    out.append(circle(x, y, 2.2 * s, GOLD, OUT, 1))
    return out


def tulip(x, y, col, s=1.0):
    return [path('M %s Q %s %s' % (pt((x, y + 16 * s)), pt((x + 2 * s, y + 8 * s)), pt((x, y))),
                 None, '#4f9a3a', 2.4 * s),
            path(leaf_d((x, y + 15 * s), (x - 8 * s, y + 4 * s), 3 * s), LEAF, OUT, 1.2),
            path('M %s C %s %s %s L %s L %s L %s L %s C %s %s %s Z' % (
                pt((x - 6 * s, y - 8 * s)), pt((x - 7 * s, y)), pt((x - 3 * s, y + 2 * s)),
                pt((x, y + 2 * s)), pt((x, y + 2 * s)), pt((x, y + 2 * s)), pt((x, y + 2 * s)),
                pt((x, y + 2 * s)), pt((x + 3 * s, y + 2 * s)), pt((x + 7 * s, y)),
                pt((x + 6 * s, y - 8 * s))), col, OUT, 1.4),
            path(poly([(x - 6 * s, y - 8 * s), (x - 3 * s, y - 4 * s), (x, y - 9 * s),
                       (x + 3 * s, y - 4 * s), (x + 6 * s, y - 8 * s), (x + 6 * s, y - 2 * s),
                       (x - 6 * s, y - 2 * s)]), col),
            path('M %s L %s L %s L %s L %s' % (pt((x - 6 * s, y - 8 * s)), pt((x - 3 * s, y - 4 * s)),
                                               pt((x, y - 9 * s)), pt((x + 3 * s, y - 4 * s)),
                                               pt((x + 6 * s, y - 8 * s))), None, OUT, 1.4)]


def sky_cloud(x, y, s=1.0):
    parts = [(0, 0, 22), (-22, 6, 15), (22, 5, 16), (-38, 12, 10), (38, 12, 10)]
    out = [ellipse(x, y + 16 * s, 50 * s, 6 * s, '#b9dff2', opacity=.5)]
    out += [circle(x + dx * s, y + dy * s, r * s, '#ffffff') for dx, dy, r in parts]
    out.append(rect(x - 40 * s, y + 6 * s, 80 * s, 16 * s, '#ffffff', 8 * s))
    out.append(path('M %s Q %s %s' % (pt((x - 40 * s, y + 20 * s)), pt((x, y + 26 * s)),
                                      pt((x + 40 * s, y + 20 * s))), None, '#dff1fb', 3 * s))
    return out


def school_silhouette():
    col, win = '#bccbe4', '#dde7f6'
    out = []
    # side wings
    out += [rect(470, 86, 100, 44, col), rect(630, 86, 100, 44, col),
            path(poly([(466, 88), (520, 70), (574, 88)]), col),
            path(poly([(626, 88), (680, 70), (734, 88)]), col)]
    # the middle block (the sound button stands in front of its roof)
    out += [rect(560, 72, 80, 58, col), path(poly([(552, 74), (600, 50), (648, 74)]), col)]
    for x0 in (480, 640):
        for i in range(4):
            for j in range(2):
                out.append(rect(x0 + 6 + i * 22, 94 + j * 16, 12, 9, win, 2))
    for i in range(3):
        out.append(rect(568 + i * 24, 84, 14, 12, win, 2))
    out.append(rect(588, 106, 24, 24, win, 4))
    return out


def background_svg():
    doc = StretchDoc(W, H)
    # sky
    doc.add(rect(0, 0, 960, 160, doc.lg(0, 0, 0, 150, (0, SKY_TOP), (1, SKY_LOW))))
    doc.add(glow(600, -20, 140, '#ffffff', steps=4, op=.12))
    for x, y, s in ((126, 72, .8), (430, 80, .9), (790, 76, .75), (930, 92, .6), (300, 100, .5)):
        doc.add(sky_cloud(x, y, s))
    # far hills and trees
    doc.add(ellipse(140, 150, 260, 46, '#bfe3a2'), ellipse(520, 152, 300, 40, '#c8e8ae'),
            ellipse(880, 148, 240, 48, '#bfe3a2'))
    doc.add(school_silhouette())
    for x, y, r in ((40, 112, 22), (74, 120, 16), (380, 116, 20), (420, 122, 14), (770, 114, 22),
                    (808, 122, 15), (930, 116, 20), (250, 120, 16)):
        doc.add(rect(x - 2.5, y, 5, 24, '#a99a86'), circle(x, y, r, '#a8d88a'),
                circle(x - r * .3, y - r * .3, r * .5, '#bfe6a2'))
    # hedge
    doc.add(rect(0, 122, 960, 30, GRASS_D))
    for i in range(0, 34):
        x = i * 30 - 6
        doc.add(circle(x, 124 + (i % 2) * 3, 17, GRASS_D, dk(GRASS_D, .25), 2))
    doc.add(rect(0, 126, 960, 30, GRASS_D))
    for i in range(0, 34):
        x = i * 30 - 6
        doc.add(circle(x - 4, 118 + (i % 2) * 3, 6, '#79bd5c', opacity=.9))
    cols = ['#ff8fb1', '#ffe066', '#ffffff', '#ff8a5b', '#b99cf2']
    # little flowers dotted over the hedge, peeking between the pickets
    for i in range(40):
        x = 11 + i * 24 + (i % 3) * 5
        y = 114 + (i * 7) % 12
        doc.add(circle(x, y, 2.4, cols[i % len(cols)], dk(GRASS_D, .3), .8),
                circle(x, y, .9, GOLD_D))
    # picket fence
    fence = []
    fence.append(rect(0, 131, 960, 6, '#f4ead6', 2, '#c9b593', 1.5))
    fence.append(rect(0, 145, 960, 6, '#f4ead6', 2, '#c9b593', 1.5))
    for i in range(0, 45):
        x = 4 + i * 22
        fence.append(path(poly([(x, 154), (x, 128), (x + 5, 122), (x + 10, 128), (x + 10, 154)]),
                          '#fffaf0', '#c9b593', 1.6))
        fence.append(line(x + 2.5, 130, x + 2.5, 150, '#ffffff', 1.2))
    doc.add(fence)
    # lawn
    doc.add(rect(0, 150, 960, 330, doc.lg(0, 150, 0, 480, (0, '#93d471'), (1, '#7dc25c'))))
    for i in range(12):
        doc.add(rect(i * 80 + 40, 150, 40, 330, '#ffffff', opacity=.04))
    doc.add(rect(0, 150, 960, 6, '#5a9a44', opacity=.35))
    # raised beds behind each row of plots
    for r in range(3):
        y = PLOT_Y0 + PLOT_DY * r
        doc.add(rect(20, y + 68, 920, 40, '#3a2414', 10, opacity=.15))
        doc.add(rect(18, y + 62, 924, 40, WOOD_B, 10, OUT, 2.5))
        doc.add(rect(24, y + 66, 912, 28, doc.lg(0, y + 66, 0, y + 94, (0, SOIL_D), (1, '#7f5232')),
                     8))
        doc.add(path('M %s L %s' % (pt((24, y + 97)), pt((936, y + 97))), None, WOOD_D, 1.5,
                     opacity=.6))
        for k in range(10):
            x = 28 + k * 100
            doc.add(circle(x, y + 98, 1.6, WOOD_D))
        for k in range(40):
            x = 30 + k * 23 + (k % 3) * 4
            doc.add(ellipse(x, y + 80 + (k % 4) * 3, 3, 1.4, SOIL_L, opacity=.45))
    # flowers and tufts round the field
    cols = ['#ff8fb1', '#ffe066', '#ffffff', '#ff8a5b', '#b99cf2']
    for i, (x, y) in enumerate(((12, 176), (20, 226), (10, 286), (18, 340), (12, 400), (22, 452),
                                (948, 172), (940, 230), (950, 292), (942, 346), (950, 404),
                                (940, 456))):
        if i % 2:
            doc.add(tulip(x, y, cols[i % len(cols)], .9))
        else:
            doc.add(lawn_flower(x, y, cols[(i + 2) % len(cols)], .9))
    for r in (1, 2):
        y = PLOT_Y0 + PLOT_DY * r - 6
        for k in range(0, 10):
            x = 30 + k * 100 + (r * 37) % 50
            doc.add(grass_tuft(x, y, .8, '#6ab451'))
    # bottom board
    doc.add(rect(0, BOARD_Y - 4, 960, 8, '#3a2414', opacity=.15))
    doc.add(rect(-4, BOARD_Y, 968, 170, doc.lg(0, BOARD_Y, 0, 640, (0, WOOD), (1, '#e3b978')), 0,
                 OUT, 2.5))
    doc.add(rect(0, BOARD_Y + 2, 960, 5, '#fff3d6', opacity=.5))
    for k in range(4):
        y = BOARD_Y + 40 + k * 40
        doc.add(line(0, y, 960, y, WOOD_B, 1.4, opacity=.35))
    for x, y in ((6, BOARD_Y + 12), (954, BOARD_Y + 12), (6, 628), (954, 628)):
        doc.add(circle(x, y, 2.5, WOOD_D))
    # growth run panel with a string of fairy lights
    x, y, w, h = DUR_PANEL
    doc.add(wood_panel(doc, x, y, w, h))
    cx = [DUR_X0 + DUR_DX * i + DUR_BTN_W / 2.0 for i in range(5)]
    wire = 'M %s' % pt((x + 14, LAMP_Y + 4))
    prev = (x + 14, LAMP_Y + 4)
    for c in cx + [x + w - 14]:
        wire += ' Q %s %s' % (pt(((prev[0] + c) / 2, LAMP_Y + 14)), pt((c, LAMP_Y + 4)))
        prev = (c, LAMP_Y + 4)
    doc.add(path(wire, None, '#6b5544', 2))
    # a recessed tray under the staff cards and the item
    doc.add(rect(CARD_X[0] - 6, CARD_Y - 4, ITEM_CARD[0] + ITEM_CARD[2] - CARD_X[0] + 10, CARD_H + 8,
                 '#d9a966', 14, WOOD_B, 2))
    # top panels
    doc.add(wood_panel(doc, *SCORE_PANEL))
    doc.add(wood_panel(doc, *TIME_PANEL))
    return doc


# ------------------------------------------------------------------ plot and harvest


def plot_back_svg(empty=False):
    doc = StretchDoc(PLOT_W, PLOT_H)
    cx, cy, rx, ry = PLOT_MOUND
    doc.add(ground_shadow(cx, 97, 44, 6, .3))
    doc.add(ellipse(cx, cy, rx, ry, doc.lg(0, cy - ry, 0, cy + ry, (0, SOIL_L), (1, SOIL)), OUT, 2.5))
    if empty:
        doc.add(ellipse(cx, cy - 3, rx - 8, ry - 5, SOIL_L, opacity=.55))
        for dx in (-20, 0, 20):
            doc.add(path('M %s Q %s %s' % (pt((cx + dx - 9, cy - 1)), pt((cx + dx, cy - 4)),
                                           pt((cx + dx + 9, cy - 1))), None, SOIL_D, 1.8, opacity=.7))
        doc.add(ellipse(cx, cy - 2, 5, 2.2, SOIL_D, opacity=.8))
        for x, y in ((22, 92), (66, 94), (34, 97), (58, 86)):
            doc.add(ellipse(x, y, 2.2, 1.3, '#c9a27a'))
        return doc
    hx_, hy, hrx, hry = PLOT_HOLE
    doc.add(ellipse(hx_, hy, hrx, hry, doc.lg(0, hy - hry, 0, hy + hry, (0, '#4a2c18'), (1, SOIL_D)),
                    OUT, 2))
    return doc


def plot_front_svg():
    doc = StretchDoc(PLOT_W, PLOT_H)
    cx, cy, rx, ry = PLOT_MOUND
    hx_, hy, hrx, hry = PLOT_HOLE
    a0 = -14
    q = polar(a0, 1, (0, 0))
    right = (cx + rx * q[0], cy + ry * q[1])
    d = ('M %s %s L %s %s Z' % (pt((hx_ - hrx, hy)), arc_c(hx_, hy, hrx, hry, 180, 0), pt(right),
                                arc_c(cx, cy, rx, ry, a0, 180 - a0)))
    doc.add(path(d, doc.lg(0, hy, 0, cy + ry, (0, SOIL_L), (1, SOIL)), OUT, 2.5))
    doc.add(path(arc_d(hx_, hy + 1.5, hrx - 3, hry - 2, 160, 20), None, '#d6a878', 2, opacity=.8))
    for x, y, r in PLOT_PEBBLES:
        doc.add(ellipse(x, y, r, r * .6, '#c9a27a'))
    doc.add(ellipse(30, 88, 2.5, 1.5, SOIL_D, opacity=.5))
    doc.add([grass_tuft(x, y, ts, '#5fa548') for x, y, ts in PLOT_TUFTS])
    return doc


def badge_svg(t):
    doc = StretchDoc(22, 22)
    if t == 'fancy':
        doc.add(circle(11, 12, 9.5, '#3a2414', opacity=.2), circle(11, 11, 9.5, TEAL, OUT, 2),
                path(poly(star_pts(11, 11.5, 6, 2.6)), WHITE), circle(8, 7.5, 2, WHITE, opacity=.5))
    elif t == 'rare':
        doc.add(circle(11, 12, 9.8, '#3a2414', opacity=.2),
                circle(11, 11, 9.8, doc.lg(0, 1, 0, 21, (0, '#fff1a8'), (1, GOLD_D)), OUT, 2),
                circle(11, 11, 6.6, None, '#fff6c8', 1.3),
                path(poly(star_pts(11, 11.4, 5.2, 2.3)), RUBY, OUT, 1),
                twinkle(17.5, 4.5, 3.6, WHITE, GOLD_D))
    else:
        doc.add(circle(11, 12, 10, '#3a2414', opacity=.2))
        for r, c in ((10, '#ff6b7a'), (8.4, '#ffd54a'), (6.8, '#8fd96b'), (5.2, '#5cc6f2')):
            doc.add(circle(11, 11, r, c))
        doc.add(circle(11, 11, 10, None, OUT, 2),
                path(poly(star_pts(11, 11.4, 6.4, 2.8)), GOLD, OUT, 1.2),
                twinkle(18, 4, 4, WHITE, GOLD_D), twinkle(4, 18, 2.6, WHITE, GOLD_D))
    return doc


FX_BOX = (0, -16, 92, 112)          # harvest effect pictures, in plot units


def fx_svg(kind, t):
    """Harvest effects; t runs 0..1 through the effect. Canvas = FX_BOX."""
    doc = StretchDoc(FX_BOX[2], FX_BOX[3])
    oy = -FX_BOX[1]

    def Y(y):
        return y + oy
    if kind == 'dirt':
        # clods thrown out of the hole, then falling back
        clods = ((-1, 1.0, 4.2), (1, .9, 3.6), (-1, .6, 3), (1, .5, 3.4), (-1, .3, 2.6), (1, .2, 2.4))
        for i, (sx, spd, r) in enumerate(clods):
            ang = math.radians(35 + i * 9)
            dist = 10 + 30 * t * spd
            x = 46 + sx * (14 + dist * math.cos(ang))
            y = 84 - (26 * spd * math.sin(math.pi * min(1, t * 1.1))) - 4 * t
            doc.add(ellipse(x, Y(y), r * 1.3, r, SOIL if i % 2 else SOIL_L, OUT, 1.5, opacity=1 - .5 * t))
        # pop ring
        doc.add(ellipse(46, Y(82), 20 + 16 * t, 6 + 4 * t, None, WHITE, 3 - 2 * t, opacity=.9 - .6 * t))
    else:
        # sparkle burst round the student's head
        c = (46, Y(34))
        n = 10
        rad = 34 + 10 * t
        for i in range(n):
            a = -90 + 360.0 * i / n + 10
            q = polar(a, rad, c)
            if i % 2:
                doc.add(twinkle(q[0], q[1], 7 - 3 * t, '#fff6c0', GOLD_D, op=1 - .6 * t))
            else:
                s = 4.4 - 1.6 * t
                doc.add(path('M %s L %s M %s L %s' % (pt((q[0] - s, q[1])), pt((q[0] + s, q[1])),
                                                      pt((q[0], q[1] - s)), pt((q[0], q[1] + s))),
                             None, OUT, 4.4, opacity=1 - .6 * t))
                doc.add(path('M %s L %s M %s L %s' % (pt((q[0] - s, q[1])), pt((q[0] + s, q[1])),
                                                      pt((q[0], q[1] - s)), pt((q[0], q[1] + s))),
                             None, GOLD, 2.2, opacity=1 - .6 * t))
        doc.add(circle(c[0], c[1], 28 + 14 * t, None, '#fff3a0', 3.5 * (1 - t) + .5, opacity=.7 * (1 - t)))
    return doc


# ------------------------------------------------------------------ HUD pictures
def coin_svg():
    doc = StretchDoc(44, 44)
    doc.add(ellipse(22, 40, 15, 3, '#3a2414', opacity=.2))
    doc.add(circle(22, 21, 17, doc.lg(0, 4, 0, 38, (0, '#fff1a8'), (.5, GOLD), (1, GOLD_D)), OUT, 2.5),
            circle(22, 21, 12.5, None, '#fff6c8', 1.6, opacity=.9))
    doc.add(path(leaf_d((22, 29), (15, 14), 5), LEAF, OUT, 1.6),
            path(leaf_d((22, 29), (30, 13), 5), LEAF, OUT, 1.6),
            path('M 22,31 L 22,22', None, '#4f9a3a', 2))
    doc.add(twinkle(33, 9, 4.5, WHITE, GOLD_D))
    return doc


def clock_svg():
    doc = StretchDoc(44, 44)
    doc.add(ellipse(22, 41, 14, 2.6, '#3a2414', opacity=.2))
    doc.add(path(leaf_d((22, 7), (13, 1), 3.2), LEAF, OUT, 1.4), path(leaf_d((22, 7), (31, 1.5), 3.2),
                                                                      LEAF, OUT, 1.4))
    doc.add(circle(22, 23, 16.5, doc.lg(0, 6, 0, 40, (0, '#ffb08a'), (1, CORAL_LO)), OUT, 2.5),
            circle(22, 23, 12.5, PAPER, OUT, 1.6))
    for i in range(12):
        q1, q2 = polar(30 * i, 11, (22, 23)), polar(30 * i, 9 if i % 3 else 8, (22, 23))
        doc.add(line(q1[0], q1[1], q2[0], q2[1], TEXT, 1.4 if i % 3 else 2))
    doc.add(line(22, 23, 22, 15, TEXT, 2.4), line(22, 23, 28, 26, CORAL_LO, 2.2), circle(22, 23, 2, TEXT))
    return doc


def timeframe_svg(front):
    """The frame round the time bar, or the well under it. It covers -3..103 x -3..10 of the bar's
    units, drawn in stage units (the bar is scaled more down than across), so its ends stay round."""
    sx, sy = TIME_BAR[2], TIME_BAR[3]
    doc = StretchDoc(106 * sx, 13 * sy)

    def X(v):
        return v * sx

    def Y(v):
        return v * sy
    if front:
        d = ring_d((Y(.6), Y(.6), X(106) - Y(1.2), Y(11.8), Y(5.9)), (X(3), Y(3), X(100), Y(7), Y(3.5)))
        doc.add(path(d, doc.lg(0, 0, 0, Y(13), (0, '#d9a566'), (1, WOOD_D)), OUT, Y(1)))
        doc.add(path('M %s L %s' % (pt((Y(6), Y(1.6))), pt((X(106) - Y(6), Y(1.6)))), None, '#ffe2b0', Y(.8),
                     opacity=.8))
        # notches every quarter
        for k in (1, 2, 3):
            x = X(3 + 25 * k)
            doc.add(line(x, Y(10.2), x, Y(11.6), OUT, Y(.7)))
    else:
        doc.add(rect(X(3), Y(3), X(100), Y(7), '#5a3a22', Y(3.5)),
                rect(X(3), Y(3), X(100), Y(2.2), '#3e2614', Y(1.5), opacity=.6))
    return doc


def timebar_svg():
    doc = StretchDoc(100, 7)
    doc.add(rect(0, 0, 100, 7, doc.lg(0, 0, 0, 7, (0, '#c6f08a'), (.45, '#8fd45e'), (1, '#4f9f34'))),
            rect(0, 1, 100, 1.6, WHITE, opacity=.45), rect(0, 5.8, 100, 1.2, '#2f6e1e', opacity=.35))
    return doc


def lamp_svg(on):
    doc = StretchDoc(LAMP, LAMP)
    if on:
        doc.add(glow(18, 21, 18, '#ffe566', steps=6, op=.22))
        for i in range(8):
            q1, q2 = polar(22.5 + 45 * i, 12, (18, 21)), polar(22.5 + 45 * i, 16.5, (18, 21))
            doc.add(line(q1[0], q1[1], q2[0], q2[1], GOLD, 2, opacity=.9))
    body_col = '#fff3a0' if on else '#d7cdb3'
    doc.add(rect(14, 4, 8, 7, '#8c7a66', 2, OUT, 1.6))
    doc.add(path('M 18,10 C 9,10 8,18 10,23 C 12,28 14,29 14,32 L 22,32 C 22,29 24,28 26,23 '
                 'C 28,18 27,10 18,10 Z',
                 doc.rg(15, 17, 14, (0, WHITE if on else '#ece6d6'), (1, body_col if not on else GOLD)),
                 OUT, 2))
    doc.add(path('M 14.5,16 Q 13,20 15,24', None, WHITE, 1.6, opacity=.9 if on else .6))
    if not on:
        doc.add(path('M 16,24 L 18,20 L 20,24', None, '#a89a80', 1.2))
    else:
        doc.add(path('M 16,24 L 18,19 L 20,24', None, GOLD_D, 1.3))
    return doc


def button_svg(col, w, h, state):
    """Rounded pill button with a darker lip; state 'up', 'hover' or 'pressed'."""
    face = {'up': col[0], 'hover': col[1], 'pressed': col[2]}[state]
    lip = 6 if state != 'pressed' else 3
    hh = h if state != 'pressed' else h - 2
    doc = StretchDoc(w, hh)
    r = 14
    doc.add(rect(1.25, 1.25, w - 2.5, hh - 2.5, dk(col[2], .2), r, OUT, 2.5))
    doc.add(rect(2.5, 2.5, w - 5, hh - 5 - lip, doc.lg(0, 0, 0, hh - lip, (0, lt(face, .22)), (1, face)),
                 r - 1.5))
    doc.add(rect(8, 5, w - 16, (hh - lip) * .34, WHITE, 8, opacity=.28 if state != 'pressed' else .15))
    doc.add(rect(1.25, 1.25, w - 2.5, hh - 2.5, None, r, OUT, 2.5))
    return doc


def button_shadow_svg(w, h, state):
    doc = StretchDoc(w + 4, h + 8)
    off = {'up': 4, 'hover': 6, 'pressed': 1.5}[state]
    op = {'up': .22, 'hover': .18, 'pressed': .26}[state]
    inset = {'up': 2, 'hover': 3, 'pressed': 4}[state]
    doc.add(rect(2 + inset, 2 + off + 2, w - inset * 2, h - 2, '#3a2414', 14, opacity=op))
    return doc


def icon_svg(name):
    doc = StretchDoc(30, 30)
    if name == 'council':
        # a little shop stall with a striped awning and a coin
        doc.add(rect(5, 12, 20, 15, PAPER, 2, OUT, 1.8), rect(11, 17, 8, 10, '#c98f58', 1.5, OUT, 1.4))
        pts = [(3, 12), (27, 12), (25, 5), (5, 5)]
        doc.add(path(poly(pts), WHITE, OUT, 1.8))
        for i in range(4):
            x = 5 + i * 5
            doc.add(path(poly([(x, 5), (x + 2.5, 5), (x + 3, 12), (x - .3, 12)]), RUBY))
        doc.add(path(poly(pts), None, OUT, 1.8))
        for i in range(5):
            doc.add(circle(5.5 + i * 4.8, 13, 2.4, RUBY if i % 2 == 0 else WHITE, OUT, 1.2))
        doc.add(circle(23.5, 22.5, 5.2, GOLD, OUT, 1.6), line(23.5, 20, 23.5, 25, GOLD_D, 1.6))
    elif name == 'book':
        doc.add(rect(6, 4, 19, 23, '#8e6bd8', 3, OUT, 1.8), rect(6, 4, 5, 23, '#7656bf', 2, OUT, 1.6),
                rect(23, 6, 3, 19, PAPER, 1, OUT, 1.2))
        doc.add(path(leaf_d((17, 20), (14, 10), 3.4), LEAF, OUT, 1.3),
                path(leaf_d((17, 20), (21, 10), 3.4), LEAF, OUT, 1.3))
        doc.add(path('M 19,27 L 19,30 L 21,28.5 L 23,30 L 23,27', RUBY, OUT, 1))
    elif name == 'help':
        doc.add(circle(15, 15, 12.5, WHITE, OUT, 2))
        doc.add(path('M 10.5,12 C 10.5,7.5 19.5,7 19.5,11.5 C 19.5,14.5 15,14.5 15,18', None, OUT, 4.6))
        doc.add(path('M 10.5,12 C 10.5,7.5 19.5,7 19.5,11.5 C 19.5,14.5 15,14.5 15,18', None, TEAL, 2.4))
        doc.add(circle(15, 22.5, 2.3, TEAL, OUT, 1.2))
    return doc


def meibo_svg(open_):
    """The roster as a note pinned up in the top bar, a little askew: a picture, not a button
    (the Book button beside it is what opens the book). The roll book on it is shut and faded
    until student No. 1 is found, then open with the class inside."""
    w, h = MEIBO[2], MEIBO[3]
    doc = StretchDoc(w, h)
    book = []
    if not open_:
        book.append(rect(17, 11, 26, 32, doc.lg(0, 11, 0, 43, (0, '#cbbfe6'), (1, '#a597c8')), 3, WOOD_D, 1.8))
        book.append(rect(17, 11, 6, 32, '#9a8cbd', 2, WOOD_D, 1.5))
        book.append(rect(40, 13, 3, 28, PAPER, 1, WOOD_D, 1.1))
        book.append(circle(32, 22, 6, None, '#e9dca8', 1.6))
        book += [path(leaf_d((32, 26), (28, 18), 2.8), '#b7d6a8', WOOD_D, 1.1),
                 path(leaf_d((32, 26), (36, 18), 2.8), '#b7d6a8', WOOD_D, 1.1)]
    else:
        book += [path('M 29,13 C 23,10 14,10 9,12 L 9,41 C 14,39 23,39 29,42 Z', WHITE, OUT, 1.6),
                 path('M 29,13 C 35,10 44,10 49,12 L 49,41 C 44,39 35,39 29,42 Z', WHITE, OUT, 1.6),
                 path('M 9,41 C 14,39 23,39 29,42 C 35,39 44,39 49,41 L 49,44 C 44,42 35,42 29,45 '
                      'C 23,42 14,42 9,44 Z', VIOLET, OUT, 1.6),
                 line(29, 13, 29, 42, '#d9cdb6', 1.2)]
        faces = [('#ffe2c6', '#8a5a32'), ('#f7c9a0', '#f08a3c'), ('#e3a878', '#3b2a22'), ('#ffe2c6', '#f59ac0')]
        for i, (sk, hc) in enumerate(faces):
            x, y = 15 + (i % 2) * 8, 20 + (i // 2) * 11
            book += [circle(x, y, 3.2, sk, OUT, .9), path(arc_d(x, y, 3.4, 3.4, 190, 350), None, hc, 2)]
        for k in range(3):
            book.append(line(34, 20 + k * 6, 45, 20 + k * 6, '#cbbfa6', 1.2))
    sc = .8
    note = [rect(-23, -21, 48, 46, '#3a2414', 2, opacity=.2),
            rect(-25, -24, 48, 46, '#fdf6e3', 2, '#d8c6a4', 1.4),
            line(-20, 17, 18, 17, '#efe3c8', 1.4),
            g(book, tx=-29 * sc - 1, ty=-28 * sc - 1, s=sc)]
    doc.add(g(note, tx=w / 2.0, ty=h / 2.0 + 1, rot=-5))
    doc.add(circle(w / 2.0 + 1, 10, 4.2, RUBY, OUT, 1.4), circle(w / 2.0, 9, 1.4, WHITE, opacity=.8))
    return doc


def hourglass(x, y, s=1.0):
    """A little hourglass, its top at x,y, about 14 x 20 at s = 1 (standing still: no sand runs)."""
    def q(px, py):
        return pt((x + px * s, y + py * s))
    glass = 'M %s L %s C %s %s %s C %s %s %s L %s C %s %s %s C %s %s %s Z' % (
        q(2, 2.5), q(12, 2.5), q(12, 7), q(9, 9), q(7.5, 10), q(9, 11), q(12, 13), q(12, 17.5),
        q(2, 17.5), q(2, 13), q(5, 11), q(6.5, 10), q(5, 9), q(2, 7), q(2, 2.5))
    return [path(glass, '#eaf7fb', OUT, 1.5 * s),
            path('M %s L %s L %s Z' % (q(4, 5.2), q(10, 5.2), q(7, 8.6)), GOLD, None),
            path('M %s Q %s %s L %s Z' % (q(3.6, 16.2), q(7, 12.2), q(10.4, 16.2), q(3.6, 16.2)), GOLD, None),
            line(x + 7 * s, y + 10 * s, x + 7 * s, y + 13 * s, GOLD_D, 1 * s),
            rect(x, y, 14 * s, 3 * s, WOOD_B, 1.2 * s, OUT, 1.3 * s),
            rect(x, y + 17 * s, 14 * s, 3 * s, WOOD_B, 1.2 * s, OUT, 1.3 * s),
            path('M %s L %s' % (q(4, 4.6), q(4, 6.5)), None, WHITE, 1 * s, opacity=.9)]


def loading_svg():
    """The small sign under the growth time card while the garden is brought up to date."""
    w, h = LOADING[2], LOADING[3]
    doc = StretchDoc(w, h)
    r = (h - 6) / 2.0
    doc.add(rect(3, 5, w - 5, h - 6, '#3a2414', r, opacity=.16))
    doc.add(rect(1.25, 1.25, w - 5, h - 6, PAPER, r, WOOD_B, 2.2))
    doc.add(hourglass(12, 4.5, 0.95))
    return doc


# ------------------------------------------------------------------ the sound button
SOUND_W, SOUND_H = 64, NAV_H
SOUND_ICON = (7, 4, 50, 30)          # the level picture on the button's face (before its offset)
SOUND_STEPS = 5                      # the volume steps after muted


def sound_picture(name):
    """The pictures of the sound button (the title places the same ones)."""
    return 'main/%s.svg' % name


def sound_level_svg(level):
    """The speaker on the sound button: level 0 is muted (a cross beside it), 1..5 light as many
    bars of a rising meter."""
    w, h = SOUND_ICON[2], SOUND_ICON[3]
    doc = StretchDoc(w, h)
    speaker = 'M 4,11 L 10.5,11 L 19,4 L 19,26 L 10.5,19 L 4,19 Z'
    doc.add(path(speaker, OUT, OUT, 5), path(speaker, WHITE), path('M 12,12.5 L 16.5,9', None, '#cdeff2', 1.6))
    if level == 0:
        cross = 'M 28,9 L 40,21 M 40,9 L 28,21'
        doc.add(path(cross, None, OUT, 7.5), path(cross, None, '#ff6b7a', 3.6))
        return doc
    for i in range(SOUND_STEPS):
        x = 24.5 + i * 5
        top = 20 - i * 3.6
        on = i < level
        if on:
            doc.add(rect(x, top, 3.6, 26 - top, GOLD, 1.2, OUT, 1.4))
        else:
            doc.add(rect(x, top, 3.6, 26 - top, '#24777f', 1.2, '#1d5f66', 1, opacity=.7))
    return doc


def sound_level_poses():
    """The poses of the speaker: 1 muted, 2..6 the volume steps 1..5."""
    return [[I(sound_picture('sound_level_%d' % n), 0, 0, SOUND_ICON[2], SOUND_ICON[3])]
            for n in range(SOUND_STEPS + 1)]


def sound_button_poses(level_symbol):
    """The up, hover and pressed looks of the sound button, origin at its top left; the speaker
    `level` (a view of level_symbol, at full volume until the game says otherwise) in each."""
    poses = []
    for st, dy in (('up', 0), ('hover', -2), ('pressed', 2)):
        lay = [I(sound_picture('btn_sound_shadow_' + st), -2, -2, SOUND_W + 4, SOUND_H + 8)]
        if st == 'pressed':
            lay.append(I(sound_picture('btn_sound_' + st), 0, 2, SOUND_W, SOUND_H - 2))
        else:
            lay.append(I(sound_picture('btn_sound_' + st), 0, dy, SOUND_W, SOUND_H))
        lay.append(child_layer('level', level_symbol, SOUND_ICON[0], SOUND_ICON[1] + dy, pose=SOUND_STEPS + 1))
        lay += shadowed(0, 34 + dy, SOUND_W, 16, 14, WHITE, '#24777f', 'center', SOUND)
        poses.append(lay)
    return poses


# ------------------------------------------------------------------ the welcome-back card
def paper_card(w, h, band, shadow):
    """A card of paper with a warm head band band deep and a shadow of that opacity under it: the
    welcome-back card's and the guide's. Returns the document and the paper's width and height."""
    doc = StretchDoc(w, h)
    bw, bh, r = w - 6, h - 7, 16
    doc.add(rect(4, 7, bw, bh, '#3a2414', r, opacity=shadow))
    doc.add(rect(1.5, 1.5, bw, bh, PAPER, r, WOOD_B, 2.5))
    top = 'M %s L %s C %s %s %s L %s C %s %s %s L %s Z' % (
        pt((2.75, band)), pt((2.75, r)), pt((2.75, 8)), pt((8, 2.75)), pt((r, 2.75)), pt((bw + 1.5 - r, 2.75)),
        pt((bw - 6.5, 2.75)), pt((bw + .25, 8)), pt((bw + .25, r)), pt((bw + .25, band)))
    doc.add(path(top, doc.lg(0, 0, 0, band, (0, '#fff6cf'), (1, '#ffe9a6'))))
    doc.add(line(2.75, band, bw + .25, band, WOOD_B, 1.5))
    return doc, bw, bh


def welcome_svg():
    w, h = WELCOME[2], WELCOME[3]
    r = 16
    doc, bw, bh = paper_card(w, h, WELCOME_BAND, .18)
    # a sprout on each side of the title, and a twinkle
    for cx, flip in ((44, 1), (w - 50, -1)):
        doc.add(path('M %s Q %s %s' % (pt((cx, 35)), pt((cx + flip * 1.5, 29)), pt((cx, 23))), None, '#4f9a3a', 2.2))
        doc.add(path(leaf_d((cx, 24), (cx - 9, 16), 4), LEAF, OUT, 1.4),
                path(leaf_d((cx, 24), (cx + 9, 15), 4), '#86d860', OUT, 1.4))
    doc.add(twinkle(25, 13, 4.5, WHITE, GOLD_D), twinkle(w - 28, 29, 3.5, WHITE, GOLD_D))
    # quiet rules under the time away and above the hint
    for y in WELCOME_RULES:
        doc.add(line(22, y, bw - 19, y, '#efe3c8', 2))
    doc.add(rect(1.5, 1.5, bw, bh, None, r, WOOD_B, 2.5))
    return doc


# ------------------------------------------------------------------ the lit run and the guide
def run_glow_svg():
    """The glow round the duration button of the run in force, behind the button."""
    w, h = DUR_BTN_W + 2 * RUN_GLOW, DUR_BTN_H + 2 * RUN_GLOW + 4
    doc = StretchDoc(w, h)
    doc.add(rect(0.5, 0.5, w - 1, h - 1, '#fff3a8', 17, opacity=.55))
    doc.add(rect(2, 2, w - 4, h - 4, '#ffd54a', 15, GOLD_D, 2.2))
    return doc


def guide_cover_svg():
    """The shade over the screen while a guide card or the hint shows."""
    doc = StretchDoc(W, H)
    doc.add(rect(0, 0, W, H, '#2b2118', opacity=.42))
    return doc


def guide_card_svg():
    """A guide card: paper with a warm head, as the welcome-back card has."""
    w, h = GUIDE[2], GUIDE[3]
    r = 16
    doc, bw, bh = paper_card(w, h, GUIDE_BAND, .22)
    px, py, pw, ph = GUIDE_PICTURE
    doc.add(rect(px - 6, py - 6, pw + 12, ph + 12, '#eaf6dc', 14, '#cfe3b8', 1.6))
    doc.add(twinkle(w - 30, 22, 4.5, WHITE, GOLD_D))
    doc.add(rect(1.5, 1.5, bw, bh, None, r, WOOD_B, 2.5))
    return doc


def guide_sweep_svg():
    """The second card's picture: three plots and the sweep across them."""
    pw, ph = GUIDE_PICTURE[2], GUIDE_PICTURE[3]
    doc = StretchDoc(pw, ph)
    for i, cx in enumerate((16, 42, 68)):
        doc.add(ellipse(cx, 62, 13, 6, SOIL, SOIL_D, 1.6))
        doc.add(path(leaf_d((cx, 58), (cx - 8, 48 - 3 * i), 4), LEAF, OUT, 1.3),
                path(leaf_d((cx, 58), (cx + 8, 47 - 3 * i), 4), '#86d860', OUT, 1.3))
    arc = 'M 8,34 Q 42,10 74,30'
    doc.add(path(arc, None, OUT, 6.5), path(arc, None, GOLD, 3.4))
    doc.add(path('M 66,22 L 77,31 L 63,35 Z', GOLD, OUT, 1.6))
    return doc


def guide_card_layers(card, picture, title, lines, step=None):
    """The layers of a card with its picture, title and two lines (and its step when given)."""
    w, h = GUIDE[2], GUIDE[3]
    px, py, pw, ph = GUIDE_PICTURE
    tx = GUIDE_TEXT_X
    lay = [I(card, 0, 0, w, h), I(picture, px, py, pw, ph),
           T(20, 11, w - 66, 24, 18, TEXT, 'left', title, bold=True)]
    for n, text in enumerate(lines):
        lay.append(T(tx, 70 + 24 * n, w - tx - 22, 20, 14, TEXT, 'left', text))
    if step:
        lay.append(T(tx, h - 46, 80, 18, 12, '#9a7a58', 'left', GUIDE_WORDS['step'] % step, bold=True))
    return lay


# ------------------------------------------------------------------ the Book button's lock
def padlock(cx, cy, s=1.0, body=GOLD, shackle='#cfd5de'):
    """A small padlock, its body centred at cx, cy."""
    corners = [(-4, -1), (-4, -5), (-4, -11), (4, -11), (4, -5), (4, -1)]
    arc = 'M %s L %s C %s %s %s L %s' % tuple(pt((cx + dx * s, cy + dy * s)) for dx, dy in corners)
    return [path(arc, None, OUT, 3.6 * s), path(arc, None, shackle, 1.8 * s),
            rect(cx - 6.5 * s, cy - 2 * s, 13 * s, 10 * s, body, 2 * s, OUT, 1.6),
            circle(cx, cy + 2.5 * s, 1.5 * s, OUT), line(cx, cy + 3 * s, cx, cy + 5.5 * s, OUT, 1.4)]


def book_locked_icon_svg():
    """The Book button's icon while the book is locked: the book faded, a padlock over it."""
    doc = StretchDoc(30, 30)
    edge = '#8d8478'
    doc.add(rect(6, 4, 19, 23, '#cdc5dc', 3, edge, 1.8), rect(6, 4, 5, 23, '#b9b0cc', 2, edge, 1.6),
            rect(23, 6, 3, 19, PAPER, 1, edge, 1.2))
    doc.add(padlock(17.5, 18, 1.05))
    return doc


def book_lock_tag_svg():
    """The tag under the locked Book button: its string runs up to the button."""
    w, h = BOOK_LOCK[2], BOOK_LOCK[3]
    doc = StretchDoc(w, h)
    cx = w / 2.0
    doc.add(path('M %s C %s %s %s' % (pt((cx, 0)), pt((cx - 2, 4)), pt((cx + 2, 8)), pt((cx, 13))), None,
                 '#8a5a2e', 1.6))
    doc.add(rect(2.5, 14, w - 4, h - 16, '#3a2414', 7, opacity=.16))
    doc.add(rect(1, 12, w - 4, h - 16, PAPER, 7, WOOD_B, 1.8))
    doc.add(circle(cx, 16.5, 2, '#d9c8a8', WOOD_B, 1))
    return doc


def book_glow_svg():
    """A warm glow round the Book button, drawn behind it: rings fading outwards."""
    gw, gh = NAV_W + 2 * BOOK_GLOW, NAV_H + 2 * BOOK_GLOW
    doc = StretchDoc(gw, gh)
    for i in range(BOOK_GLOW):
        inset = i
        doc.add(rect(inset, inset, gw - 2 * inset, gh - 2 * inset, GOLD, 14 + BOOK_GLOW - i, opacity=.07 + .035 * i))
    return doc


def book_sparkle_svg():
    doc = StretchDoc(20, 20)
    doc.add(twinkle(10, 10, 9, WHITE, GOLD_D))
    return doc


# ------------------------------------------------------------------ what a pull says
def gain_pill_svg():
    """The pill behind a pull's "+N": a coin on the left, room for the points on the right."""
    w, h = GAIN[2], GAIN[3]
    doc = StretchDoc(w, h + 3)
    r = h / 2.0
    doc.add(rect(2, 3, w - 3, h - 1, '#3a2414', r, opacity=.2))
    doc.add(rect(1, 1, w - 3, h - 2, doc.lg(0, 0, 0, h, (0, WHITE), (1, '#fff4d0')), r - 1, GOLD_D, 2))
    cx, cy, cr = r, h / 2.0, r - 6
    doc.add(circle(cx, cy, cr, doc.lg(0, cy - cr, 0, cy + cr, (0, '#fff1a8'), (.5, GOLD), (1, GOLD_D)), OUT, 1.6))
    doc.add(path(leaf_d((cx, cy + 5), (cx - 4, cy - 4), 2.8), LEAF, OUT, 1),
            path(leaf_d((cx, cy + 5), (cx + 4, cy - 5), 2.8), LEAF, OUT, 1))
    return doc


def ribbon_svg():
    """The banner of the ribbon for a student found the first time: folded ends, a gold edge."""
    w, h = RIBBON[2], RIBBON[3]
    doc = StretchDoc(w, h + 6)
    tail = 34
    for flip in (0, 1):
        x0 = 0 if flip == 0 else w
        sgn = 1 if flip == 0 else -1
        pts_ = [(x0, 14), (x0 + sgn * (tail + 8), 14), (x0 + sgn * (tail + 8), h + 2), (x0, h + 2),
                (x0 + sgn * 12, (14 + h + 2) / 2.0)]
        doc.add(path(poly(pts_), CORAL_LO, OUT, 2.2))
    face = rect(tail, 4, w - 2 * tail, h - 8, doc.lg(0, 4, 0, h - 4, (0, CORAL_HI), (1, CORAL)), 10, OUT, 2.5)
    doc.add(rect(tail + 3, 9, w - 2 * tail, h - 8, '#3a2414', 10, opacity=.2), face)
    doc.add(rect(tail + 6, 8, w - 2 * tail - 12, h - 16, None, 7, GOLD, 1.6, opacity=.9))
    doc.add(twinkle(tail + 16, 16, 5, WHITE, GOLD_D), twinkle(w - tail - 14, h - 16, 4, WHITE, GOLD_D))
    return doc


# ------------------------------------------------------------------ staff and items
TIERS = {   # frame colour, light, deep, background top, background bottom
    'wood': ('#c8955a', '#e9c08a', '#8a5a2e', '#eaf6ff', '#d2ecd0'),
    'bronze': ('#d88a4e', '#f5b987', '#9a5428', '#eaf6ff', '#d8eec0'),
    'silver': ('#b7c3d3', '#eef3f8', '#7d8ba0', '#e9f1ff', '#d6e4f5'),
    'gold': (GOLD, '#fff1a8', GOLD_D, '#fff8dc', '#ffe9b0'),
    'jewel': (GOLD, '#fff6c8', '#d48a00', '#f3e8ff', '#ffd9ea'),
}


def level_tier(level):
    return ['wood', 'wood', 'bronze', 'bronze', 'silver', 'silver', 'gold', 'gold', 'jewel',
            'jewel'][level - 1]


def frame_parts(doc, tier_name, top_gem=False):
    fc, fl, fd, bg1, bg2 = TIERS[tier_name]
    back = [rect(4, 4, 76, 76, doc.lg(0, 4, 0, 80, (0, bg1), (1, bg2)), 12)]
    ring = [path(ring_d((1.25, 1.25, 81.5, 81.5, 15), (7, 7, 70, 70, 10)),
                 doc.lg(0, 0, 84, 84, (0, fl), (.5, fc), (1, fd)), OUT, 2.5),
            path(rrect_d(4, 4, 76, 76, 12.5), None, WHITE, 1, opacity=.45)]
    if tier_name in ('gold', 'jewel'):
        for x, y in ((4, 4), (80, 4), (4, 80), (80, 80)):
            ring.append(circle(x, y, 3.4, RUBY if tier_name == 'jewel' else '#fff6c8', OUT, 1.4))
    if tier_name == 'jewel':
        ring += [path(poly([(42, -0.5 + 2), (46.5, 4), (42, 8.5), (37.5, 4)]), '#5cc6f2', OUT, 1.4),
                 path(poly([(42, 75.5), (46.5, 80), (42, 84.5 - 2), (37.5, 80)]), '#8fd96b', OUT, 1.4)]
    if top_gem:
        ring += [twinkle(72, 12, 5, WHITE, GOLD_D), twinkle(12, 70, 3.6, WHITE, GOLD_D)]
    return back, ring


def portrait_svg(p, tier_name, s, head_y, top_gem=False, extra_back=()):
    doc = StretchDoc(84, 84)
    back, ring = frame_parts(doc, tier_name, top_gem=top_gem)
    doc.add(back)
    doc.add(list(extra_back))
    tx = 42 - 50 * s
    ty = head_y - HEAD[1] * s
    doc.add(g(person(doc, p), transform='translate(%s %s) scale(%s)' % (fmt(tx), fmt(ty), fmt(s))))
    doc.add(ring)
    return doc


SECRETARY_LOOKS = [  # in the order of content.SECRETARIES
    K(skin=SKINS['l'], hair='#a0663a', front='bangs', back='bob', eyes='dot', mouth='smile',
      uniform='#e9a27a', collar=WHITE, tie=None, sprout='none', acc=[('apron',)]),
    K(skin=SKINS['m'], hair='#3b2a22', front='side', back='ponytail', eyes=('dot', 'happy'),
      mouth='grin', uniform='#5c9a6b', collar=WHITE, tie='ribbon', tie_col=GOLD,
      sprout='none', acc=[('ribbon', CORAL, 76, 42, 1.0, 20), ('clipboard',)]),
    K(skin=SKINS['l'], hair='#5b3a26', front='neat', eyes='dot', mouth='smile',
      uniform='#3e4f7a', collar=WHITE, tie=None, sprout='none',
      acc=[('updo',), ('glasses', '#8e6bd8', 'square'), ('pearls',), ('earrings',)]),
    K(skin=SKINS['p'], hair='#ffcf3a', front='middle', back='wavy', eyes='big',
      iris='#e2445c', mouth='smile', uniform='#b0566a', collar=GOLD, tie=None,
      sprout='none', acc=[('aura',), ('tiara',), ('necklace', RUBY), ('earrings',),
                          ('sparkles', WHITE, GOLD_D, ((12, 40, 5), (88, 54, 4), (84, 30, 3.2)))]),
]
assert len(SECRETARY_LOOKS) == len(SECRETARIES)


def instructor_params(level):
    hair = ['#5b3a26', '#5b3a26', '#5b3a26', '#6b4a33', '#6b4a33', '#8a7360', '#9a8a7c', '#b8b0a8',
            '#d8d4d0', '#ecebea'][level - 1]
    acc = []
    tie = 'tie'
    if level >= 2:
        acc.append(('glasses', GOLD_D if level >= 8 else OUT, 'round' if level % 2 else 'square'))
    if level >= 3:
        tie = None
        acc.append(('bowtie', RUBY if level < 7 else '#3e4f7a'))
    if level >= 4:
        acc.append(('mustache', dk(hair, .15)))
    if level >= 5:
        acc.append(('blazer', '#3e4f7a' if level < 8 else '#2b2a44'))
    if level >= 6:
        acc.append(('medal',))
    if level >= 7:
        acc.append(('mortarboard',))
    if level >= 9:
        acc.insert(0, ('aura', '#fff3a0'))
        acc.append(('beard', hair))
    if level >= 10:
        acc.append(('sparkles', WHITE, GOLD_D, ((10, 44, 6), (90, 56, 5), (86, 24, 4))))
    return K(skin=SKINS['m'], hair=hair, front='neat', eyes='dot', mouth='smile',
             brows='determined' if level >= 5 else None, uniform='#f4f1ea', collar=WHITE, tie=tie,
             tie_col='#3fb3bf', sprout='none', blush_op=.3, acc=acc)


def chief_params(level):
    if level == 1:
        # new to the post: no tie, no armband yet, a small sprout, an easy smile
        return K(skin=SKINS['l'], hair='#2e3f73', front='side', eyes='dot', mouth='smile', uniform='#4a6fa5',
                 tie=None, sprout='leaf2', sprout_y=40.0, sprout_scale=.8, acc=[])
    acc = [('armband', [GREENU, GREENU, TEAL, TEAL, CORAL, CORAL, GOLD, GOLD, GOLD, GOLD][level - 1])]
    if level == 2:
        acc.append(('headband', CORAL))
    if level == 3:
        acc += [('sash', GOLD), ('clipboard',)]
    if level >= 3:
        acc.append(('star_pin', GOLD, 27, 46))
    if level >= 4:
        acc.append(('glasses', OUT, 'square'))
    if level >= 5:
        acc.append(('scarf', RUBY))
    if level >= 7:
        acc.insert(0, ('cape', '#3e4f7a', GOLD))
    if level >= 8:
        acc.append(('medal',))
    if level >= 9:
        acc.insert(0, ('aura',))
        acc.append(('crown',))
    if level >= 10:
        acc.append(('sparkles',))
    sprout_kind = ['leaf2', 'leaf2', 'leaf2', 'leaf3', 'leaf3', 'leaf3', 'bud', 'bud', 'flower',
                   'rainbow'][level - 1]
    return K(skin=SKINS['l'], hair='#2e3f73', front='side', eyes='dot', brows='determined',
             mouth='grin' if level >= 6 else 'smile', uniform='#4a6fa5', tie='tie', tie_col=RUBY,
             sprout=sprout_kind, bud=GOLD, flower=GOLD, sprout_y=23.0 if level >= 9 else 38.0,
             sprout_scale=.8 if level >= 9 else 1.0, acc=acc)


def facility_svg(level):
    doc = StretchDoc(84, 84)
    tn = level_tier(level)
    back, ring = frame_parts(doc, tn, top_gem=level == 10)
    doc.add(back)
    out = []
    out.append(rect(4, 60, 76, 20, GRASS, 0))
    out.append(path('M 4,60 Q 42,55 80,60', None, GRASS_D, 1.5))
    if level == 10:
        out += glow(42, 34, 30, '#fff3a0', steps=4, op=.18)
    wall = '#fff4e0' if level < 10 else '#fff1c0'
    roof = [WOOD_B, '#8fb8d8', '#8fb8d8', '#8fb8d8', '#e2445c', '#e2445c', '#e2445c', '#5c6fd8',
            '#5c6fd8', GOLD][level - 1]
    trim = GOLD_D if level >= 9 else OUT

    def greenhouse(x, y, w, h):
        g = [path(poly([(x, y + h), (x, y + h * .4), (x + w / 2.0, y), (x + w, y + h * .4), (x + w, y + h)]),
                  '#d2f0fb', OUT, 2)]
        g.append(line(x + w / 2.0, y, x + w / 2.0, y + h, '#8fb8d8', 1.2))
        g.append(line(x, y + h * .4, x + w, y + h * .4, '#8fb8d8', 1.2))
        g.append(line(x + w * .25, y + h * .2, x + w * .25, y + h, '#8fb8d8', 1))
        g.append(line(x + w * .75, y + h * .2, x + w * .75, y + h, '#8fb8d8', 1))
        g.append(path(poly([(x + 3, y + h * .4 - 1), (x + w / 2.0 - 1, y + 4)], closed=False), None,
                      WHITE, 1.6))
        for k in range(3):
            g.append(circle(x + w * (.2 + .3 * k), y + h - 3, 2.4, LEAF, OUT, .8))
        g.append(path(poly([(x, y + h), (x, y + h * .4), (x + w / 2.0, y), (x + w, y + h * .4),
                            (x + w, y + h)]), None, OUT, 2))
        return g

    def school(x, y, w, floors, tower=False, flags=0, dome=False):
        fh = 12
        h = fh * floors + 4
        g = [rect(x, y - h, w, h, wall, 1.5, OUT, 2)]
        g.append(path(poly([(x - 3, y - h + 1), (x + w / 2.0, y - h - 10), (x + w + 3, y - h + 1)]), roof,
                      OUT, 2))
        for fl in range(floors):
            for k in range(int(w // 10)):
                wx = x + 4 + k * 10
                if fl == 0 and abs(wx + 3 - (x + w / 2.0)) < 5:
                    continue
                g.append(rect(wx, y - h + 5 + fl * fh, 6, 6, '#9fd6f0', 1, OUT, .9))
        g.append(rect(x + w / 2.0 - 4, y - 10, 8, 10, '#c98f58', 1.5, OUT, 1.3))
        if tower:
            tx = x + w / 2.0
            g.append(rect(tx - 6, y - h - 20, 12, 16, wall, 1, OUT, 2))
            g.append(path(poly([(tx - 8, y - h - 19), (tx, y - h - 30), (tx + 8, y - h - 19)]), roof, OUT, 2))
            g.append(circle(tx, y - h - 12, 4, WHITE, OUT, 1.2))
            g.append(line(tx, y - h - 12, tx, y - h - 15, OUT, 1))
        if dome:
            g.append(path('M %s C %s %s %s Z' % (pt((x + w - 14, y - h + 2)), pt((x + w - 14, y - h - 14)),
                                                 pt((x + w + 8, y - h - 14)), pt((x + w + 8, y - h + 2))),
                          '#d2f0fb', OUT, 2))
        for i in range(flags):
            fx_ = x + 2 + i * (w - 4)
            g.append(line(fx_, y - h, fx_, y - h - 14, OUT, 1.4))
            g.append(path(poly([(fx_, y - h - 14), (fx_ + 8, y - h - 11.5), (fx_, y - h - 9)]),
                          RUBY if i == 0 else TEAL, OUT, 1))
        if level >= 9:
            g.append(line(x, y - h + .8, x + w, y - h + .8, trim, 2))
        return g

    if level == 1:
        out += [rect(26, 40, 32, 22, '#d9a566', 1, OUT, 2), path(poly([(22, 42), (42, 28), (62, 42)]), WOOD_B, OUT, 2),
                rect(37, 48, 10, 14, WOOD_D, 1, OUT, 1.5),
                rect(58, 54, 10, 8, '#d88a4e', 1.5, OUT, 1.5),
                path(leaf_d((63, 54), (58, 46), 3), LEAF, OUT, 1.2), path(leaf_d((63, 54), (68, 46), 3), LEAF, OUT, 1.2)]
        for k in range(4):
            out.append(line(27, 44 + k * 5, 57, 44 + k * 5, WOOD_B, .8))
    elif level == 2:
        out += greenhouse(22, 34, 40, 28)
    elif level == 3:
        out += greenhouse(10, 36, 30, 26) + greenhouse(40, 28, 36, 34)
    elif level == 4:
        out += greenhouse(44, 32, 32, 30)
        out += [rect(12, 40, 30, 22, '#e8a07a', 1, OUT, 2), path(poly([(9, 41), (27, 28), (45, 41)]), '#b0566a', OUT, 2),
                rect(22, 48, 8, 14, '#c98f58', 1, OUT, 1.3), rect(33, 46, 6, 6, '#9fd6f0', 1, OUT, .9)]
    elif level == 5:
        out += greenhouse(56, 40, 22, 22)
        out += school(10, 62, 44, 1)
    elif level == 6:
        out += greenhouse(60, 42, 18, 20)
        out += school(10, 62, 48, 2)
    elif level == 7:
        out += greenhouse(62, 44, 16, 18)
        out += school(10, 62, 50, 2, tower=True)
    elif level == 8:
        out += school(12, 62, 60, 3, tower=True, flags=2)
    elif level == 9:
        out += school(10, 62, 56, 3, tower=True, flags=2, dome=True)
    else:
        out += school(10, 62, 64, 3, tower=True, flags=2, dome=True)
        out += [path(poly(star_pts(42, 20, 4, 1.8)), GOLD, OUT, 1)]
        out += [twinkle(14, 18, 4, WHITE, GOLD_D), twinkle(70, 24, 3.4, WHITE, GOLD_D)]
    for x in (8, 76):
        out += [grass_tuft(x, 76, .6, GRASS_D)]
    doc.add(out)
    doc.add(ring)
    return doc


def item_svg(n):
    doc = StretchDoc(72, 72)
    doc.add(ellipse(36, 66, 24, 4, '#3a2414', opacity=.22))
    if n in (1, 4):
        gold = n == 4
        sack = doc.lg(0, 14, 0, 66, (0, '#fff1a8' if gold else '#e6c08e'), (1, GOLD_D if gold else '#b98458'))
        if gold:
            doc.add(glow(36, 40, 34, '#fff3a0', steps=4, op=.2))
        doc.add(path('M 20,24 C 10,36 10,58 18,64 C 28,68 44,68 54,64 C 62,58 62,36 52,24 Z', sack, OUT, 2.5))
        doc.add(path('M 22,24 C 24,16 28,12 30,10 L 42,10 C 44,12 48,16 50,24 Z', sack, OUT, 2.5))
        doc.add(path('M 21,24 Q 36,30 51,24', None, RUBY if gold else '#8a5a2e', 3.2))
        doc.add(circle(36, 46, 12, PAPER if not gold else '#fff8dc', OUT, 2))
        if gold:
            doc.add(path(poly(star_pts(36, 46.5, 8, 3.5)), GOLD, OUT, 1.6))
            doc.add(twinkle(58, 16, 6, WHITE, GOLD_D), twinkle(12, 30, 4.5, WHITE, GOLD_D),
                    twinkle(60, 54, 3.5, WHITE, GOLD_D))
        else:
            doc.add(path(leaf_d((36, 52), (29, 40), 4.5), LEAF, OUT, 1.5),
                    path(leaf_d((36, 52), (43, 40), 4.5), LEAF, OUT, 1.5))
        doc.add(path('M 18,36 Q 16,46 19,56', None, WHITE, 2, opacity=.5))
    elif n == 2:
        can = doc.lg(0, 24, 0, 64, (0, TEAL_HI), (1, TEAL_LO))
        doc.add(path('M 44,40 L 62,22 L 66,26 L 50,48 Z', can, OUT, 2.2))
        doc.add(ellipse(64, 24, 5, 3, TEAL_LO, OUT, 2))
        doc.add(path('M 22,30 C 16,30 10,38 14,46 C 16,50 18,52 20,52', None, OUT, 6),
                path('M 22,30 C 16,30 10,38 14,46 C 16,50 18,52 20,52', None, TEAL, 3))
        doc.add(path('M 18,30 L 50,30 L 48,62 C 40,65 28,65 20,62 Z', can, OUT, 2.5))
        doc.add(ellipse(34, 30, 16, 4, TEAL_HI, OUT, 2.2))
        doc.add(path(leaf_d((34, 50), (28, 40), 4), LEAF, OUT, 1.4), path(leaf_d((34, 50), (40, 40), 4), LEAF, OUT, 1.4))
        for x, y in ((66, 34), (70, 42), (62, 44)):
            doc.add(path('M %s Q %s %s Q %s %s Z' % (pt((x, y - 4)), pt((x - 3, y + 1)), pt((x, y + 2)),
                                                     pt((x + 3, y + 1)), pt((x, y - 4))), '#9fe3f5', OUT, 1.2))
        doc.add(path('M 22,36 Q 21,48 23,58', None, WHITE, 2, opacity=.55))
    elif n == 3:
        doc.add(glow(36, 40, 30, '#fff3a0', steps=5, op=.2))
        for i in range(10):
            a = 110 + i * 32
            q1, q2 = polar(a, 17, (36, 40)), polar(a, 25, (36, 40))
            doc.add(line(q1[0], q1[1], q2[0], q2[1], GOLD_D, 2.4))
        doc.add(circle(36, 40, 13, doc.rg(32, 36, 14, (0, WHITE), (1, GOLD)), OUT, 2.2))
        doc.add(path('M 20,26 C 20,12 52,12 52,26 Z', CORAL, OUT, 2.2))
        doc.add(rect(33, 4, 6, 10, '#8c7a66', 1.5, OUT, 1.6))
        doc.add(path('M 26,20 Q 30,15 38,15', None, WHITE, 1.8, opacity=.6))
        doc.add(rect(26, 56, 20, 8, '#8c7a66', 2, OUT, 1.8))
    else:
        for i in range(16):
            q = polar(360.0 * i / 16, 22, (36, 38))
            doc.add(circle(q[0], q[1], 2.2, '#cdbf9f'))
        doc.add(line(36, 31, 36, 45, '#cdbf9f', 3), line(29, 38, 43, 38, '#cdbf9f', 3))
    return doc


def card_svg(w, h, head_col):
    """A staff or item card: a flat panel that only tells (no shadow, no raised edge), its head
    tinted, sitting in the tray."""
    doc = StretchDoc(w, h)
    r = 9
    doc.add(rect(1, 1, w - 3.5, h - 4.5, PAPER, r, WOOD_B, 1.6))
    doc.add(path('M %s L %s C %s %s %s L %s C %s %s %s L %s Z' % (
        pt((1.8, 21)), pt((1.8, r)), pt((1.8, 4.5)), pt((4.5, 1.8)), pt((r, 1.8)), pt((w - 2.5 - r + 1, 1.8)),
        pt((w - 7, 1.8)), pt((w - 3.3, 4.5)), pt((w - 3.3, r)), pt((w - 3.3, 21))), head_col))
    doc.add(line(1.8, 21, w - 3.3, 21, WOOD_B, 1.2, opacity=.7))
    doc.add(rect(1, 1, w - 3.5, h - 4.5, None, r, WOOD_B, 1.6))
    return doc


def pips_svg(level):
    doc = StretchDoc(70, 10)
    for i in range(10):
        x = 4 + i * 6.8
        on = i < level
        col = GOLD if on else '#e6dccb'
        if on and level >= 9:
            col = '#ff8fb1' if i % 2 else GOLD
        doc.add(circle(x, 5, 2.8, col, OUT if on else '#cdbf9f', 1.1))
    return doc


# ================================================================== the .art file
def build(out):
    written = {}
    save = picture_saver('main', written)
    save_student = picture_saver('students', written)
    art = ArtFile(['Main screen of Sprout Academy. Generated by tools/art/gen_main.py: edit the script,',
                   'not this file.'], 'main_', pictures=written, own_symbols=True, art_dir=out, indent='')

    bg = save('bg', background_svg())
    art.symbol('main_bg', [[I(bg, 0, 0, W, H)]])

    # static captions and icons of the top bar and the growth run panel
    coin = save(POINTS_ICON, coin_svg())
    clock = save('icon_clock', clock_svg())
    sx, sy, sw, sh = SCORE_PANEL
    tx, ty, tw, th = TIME_PANEL
    dx, dy, dw, dh = DUR_PANEL
    art.symbol('main_labels', [[
        I(coin, sx + 10, sy + 9, 44, 44),
        T(sx + 60, sy + 9, sw - 76, 16, 13, WOOD_D, 'left', POINTS_LABEL, bold=True),
        I(clock, tx + 10, ty + 9, 44, 44),
        T(tx + 60, ty + 9, 200, 16, 13, WOOD_D, 'left', MAIN_WORDS['growth_time'], bold=True),
        T(dx + 16, dy + 10, 200, 18, 15, WOOD_D, 'left', GROWTH_RUN, bold=True),
        T(dx + dw - 216, dy + 11, 200, 16, 12, '#9a7a58', 'right', MAIN_WORDS['run_hint'])]])

    # ---- plots
    back = save('plot_soil', plot_back_svg())
    front = save('plot_rim', plot_front_svg())
    empty = save('plot_empty', plot_back_svg(empty=True))
    badges = {t: save('badge_%s' % t, badge_svg(t)) for t in ('fancy', 'rare', 'jackpot')}
    studs = {k: save_student(student_picture(k), student_svg(k)) for k in KINDS_RANGE}
    bx, by, bw, bh = PLOT_STUDENT
    poses = []
    for k in KINDS_RANGE:
        lay = [I(back, 0, 0, PLOT_W, PLOT_H), I(studs[k], bx, by, bw, bh), I(front, 0, 0, PLOT_W, PLOT_H)]
        t = tier(k)
        if t in badges:
            lay.append(I(badges[t], 70, 2, 20, 20))
        poses.append(lay)
    poses.append([I(empty, 0, 0, PLOT_W, PLOT_H)])
    art.symbol('main_plot', poses, note=['A plot: poses 1..30 = a student of that kind growing, 31 = bare soil.',
                                         'Every pose covers the same box (the soil picture fills it) for the pointer sweep.'])

    art.symbol('main_student', [[I(studs[k], -bw / 2, -bh, bw, bh)] for k in KINDS_RANGE],
               note='A student alone; origin at the bottom middle so it can squash and stretch.')

    # ---- harvest: the student pops out, jumps, sparkles and fades (11 frames at 24 fps)
    dirt = [save('fx_dirt_%d' % i, fx_svg('dirt', t)) for i, t in enumerate((0, .45, 1.0), 1)]
    burst = [save('fx_burst_%d' % i, fx_svg('burst', t)) for i, t in enumerate((0, .3, .6, .85, 1.0), 1)]
    rest = (bx + bw / 2, by + bh)
    steps = [  # (rise, sx, sy, alpha, [(fx, alpha)])
        (7, .92, 1.08, 1, [(dirt[0], 1)]),
        (13, .95, 1.06, 1, [(dirt[1], 1)]),
        (17, 1.04, .97, 1, [(dirt[2], .8), (burst[0], 1)]),
        (18, 1, 1, 1, [(burst[1], 1)]),
        (18, 1, 1, .95, [(burst[2], 1)]),
        (17, 1, 1, .85, [(burst[3], .9)]),
        (16, .98, 1.02, .7, [(burst[4], .8)]),
        (15, .97, 1.03, .5, [(burst[4], .55)]),
        (14, .96, 1.04, .3, [(burst[4], .3)]),
        (13, .95, 1.05, .12, [(burst[4], .12)]),
        (12, .95, 1.05, 0, []),
    ]
    poses = [('stop', [child_layer('hito', 'main_student', rest[0], rest[1], alpha=0)])]
    for i, (rise, scx, scy, al, fxs) in enumerate(steps):
        last = i == len(steps) - 1
        # effects behind the student, so the face stays clear
        lay = [I(fx, FX_BOX[0], FX_BOX[1], FX_BOX[2], FX_BOX[3], alpha=fa) for fx, fa in fxs]
        lay.append(child_layer('hito', 'main_student', rest[0], rest[1] - rise, scale=(scx, scy), alpha=al))
        poses.append(('goto 1' if last else '', lay))
    art.symbol('main_harvest', poses, note='Harvest over a plot: pose 1 rests (nothing visible), 2..12 play the pull.')

    # ---- time bar
    tback = save('timebar_well', timeframe_svg(False))
    tfront = save('timebar_frame', timeframe_svg(True))
    tbar = save('timebar_fill', timebar_svg())
    art.symbol('main_timebar', [[I(tbar, 0, 0, 100, 7)]],
               note='Time bar fill: exactly 100 units wide, origin at its left end.')
    art.symbol('main_timeframe', [[I(tback, -3, -3, 106, 13), child_layer('timbar', 'main_timebar', 0, 0),
                                   I(tfront, -3, -3, 106, 13)]])

    # ---- lamps
    loff = save('lamp_off', lamp_svg(False))
    lon = save('lamp_on', lamp_svg(True))
    art.symbol('main_lamp', [[I(loff, 0, 0, LAMP, LAMP)], [I(lon, 0, 0, LAMP, LAMP)]])

    # ---- buttons
    def button_files(tag, col, w, h):
        files = {}
        for st in ('up', 'hover', 'pressed'):
            files[st] = save('btn_%s_%s' % (tag, st), button_svg(col, w, h, st))
            files['sh_' + st] = save('btn_%s_shadow_%s' % (tag, st), button_shadow_svg(w, h, st))
        return files

    def button_symbol(name, files, w, h, draw, inactive=None, note=None):
        poses = []
        for st, dy in (('up', 0), ('hover', -2), ('pressed', 2)):
            lay = [I(files['sh_' + st], -2, -2, w + 4, h + 8)]
            if st == 'pressed':
                lay.append(I(files[st], 0, 2, w, h - 2))
            else:
                lay.append(I(files[st], 0, dy, w, h))
            poses.append(lay + draw(dy))
        if inactive:
            poses.append(inactive)
        art.symbol(name, poses, note=note)

    coral = (CORAL, CORAL_HI, CORAL_LO)
    teal = (TEAL, TEAL_HI, TEAL_LO)
    dfiles = button_files('run', coral, DUR_BTN_W, DUR_BTN_H)
    runs = [run_words(m) for m in RUN_MINUTES]
    for i, (num, unit) in enumerate(runs, 1):
        def draw(dy, num=num, unit=unit):
            return (shadowed(0, 7 + dy, DUR_BTN_W, 28, 25, WHITE, '#b94f27', 'center', num) +
                    shadowed(0, 34 + dy, DUR_BTN_W, 16, 13, WHITE, '#b94f27', 'center', unit))
        button_symbol('main_bt_run%d' % i, dfiles, DUR_BTN_W, DUR_BTN_H, draw)

    nfiles = button_files('nav', teal, NAV_W, NAV_H)
    icons = {n: save('icon_%s' % n, icon_svg(n)) for n in ('council', 'book', 'help')}
    # the Book button while the book is locked (its inactive pose): greyed, with a padlock
    grey = (mix(TEAL, DISABLED, .8), mix(TEAL_HI, DISABLED, .8), mix(TEAL_LO, DISABLED, .8))
    locked_face = save('btn_nav_locked', button_svg(grey, NAV_W, NAV_H, 'up'))
    locked_icon = save('icon_book_locked', book_locked_icon_svg())
    book_locked = [I(nfiles['sh_pressed'], -2, -2, NAV_W + 4, NAV_H + 8), I(locked_face, 0, 0, NAV_W, NAV_H),
                   I(locked_icon, (NAV_W - 30) / 2, 4, 30, 30)] + \
        shadowed(0, 34, NAV_W, 16, 14, '#f4f1ec', shade(grey[2], -.3), 'center', MAIN_WORDS['book'])
    for key in ('council', 'book', 'help'):
        def draw(dy, key=key, label=MAIN_WORDS[key]):
            return [I(icons[key], (NAV_W - 30) / 2, 4 + dy, 30, 30)] + \
                shadowed(0, 34 + dy, NAV_W, 16, 14, WHITE, '#24777f', 'center', label)
        if key == 'book':
            button_symbol('main_bt_book', nfiles, NAV_W, NAV_H, draw, book_locked,
                          note='The Book button: up, hover, pressed, and locked (until student No. 1 is found).')
        else:
            button_symbol('main_bt_%s' % key, nfiles, NAV_W, NAV_H, draw)

    # the caption that hangs from the locked Book button
    lock_tag = save('book_lock_tag', book_lock_tag_svg())
    lx, ly, lw, lh = BOOK_LOCK
    art.symbol('main_book_lock', [[
        I(lock_tag, 0, 0, lw, lh),
        T(5, 20, lw - 12, 14, 11, TEXT, 'center', BOOK_LOCKED[0], bold=True),
        T(5, 34, lw - 12, 14, 11, WOOD_D, 'center', BOOK_LOCKED[1], bold=True)]],
        note='The tag under the Book button while the book is locked.')

    # the glow round the Book button after a new find: 1 rests (nothing), 2..25 pulse and go round
    glow_file = save('book_glow', book_glow_svg())
    sparkle = save('book_sparkle', book_sparkle_svg())
    gw, gh = NAV_W + 2 * BOOK_GLOW, NAV_H + 2 * BOOK_GLOW
    poses = [('stop', [])]
    beats = 24
    for i in range(beats):
        t = (1 - math.cos(2 * math.pi * i / beats)) / 2       # 0 -> 1 -> 0 over the beat
        lay = [I(glow_file, 0, 0, gw, gh, alpha=.35 + .65 * t)]
        r = 6 + 5 * t
        lay.append(I(sparkle, gw - 12 - r, 2 - r / 2, 2 * r, 2 * r, alpha=.4 + .6 * t))
        poses.append(('goto 2' if i == beats - 1 else '', lay))
    art.symbol('main_book_glow', poses,
               note='Glow round the Book button: 1 rests, 2..%d pulse and go round again.' % (beats + 1))

    # ---- roster picture: a framed picture of the roll book, shut or open
    mb = [save('roster_closed', meibo_svg(False)), save('roster_open', meibo_svg(True))]
    art.symbol('main_roster', [[I(mb[0], 0, 0, MEIBO[2], MEIBO[3])], [I(mb[1], 0, 0, MEIBO[2], MEIBO[3])]],
               note='The roster picture beside the Book button: 1 shut (book locked), 2 open.')

    # ---- what a pull says: the points it added rise over the plot and fade (the game fills them in)
    art.words(PULL_WORDS, note='The points a pull added, over its plot.')
    pill = save('gain_pill', gain_pill_svg())
    gx, gy, gw, gh = GAIN
    art.symbol('main_gain_text', [[I(pill, 0, 0, gw, gh + 3)]],
               note='The "+N" pill; its field holds the points.')
    assert art.lines[-2:] == ['end', '']
    amount_box = _box_words(gh - 4, 4, gw - gh, gh - 7, 16, '#a86e00', 'center', True)
    art.lines[-2:-2] = ['field amount %s %s' % (amount_box, quote(''))]
    assert text_w(PULL_WORDS['pull_points'].replace('{points}', '{:,}'.format(int(max(POINTS)))), 16, True) <= gw - gh
    poses = [('stop', [])]
    for i in range(GAIN_FRAMES):
        t = (i + 1) / float(GAIN_FRAMES)
        rise = GAIN_RISE * (1 - (1 - t) ** 2)            # quick at first, then slowing
        pop = 1 + .25 * max(0.0, 1 - i / 3.0)            # a little pop as it appears
        al = 1.0 if t <= .55 else max(0.0, (1 - t) / .45)
        last = i == GAIN_FRAMES - 1
        lay = [] if last else [child_layer('rise', 'main_gain_text', gx + gw / 2.0 * (1 - pop), gy - rise,
                                           scale=(pop, pop), alpha=al)]
        poses.append(('goto 1' if last else '', lay))
    art.symbol('main_gain', poses,
               note='The points of a pull over its plot: 1 rests (nothing), 2..%d rise and fade.' % (GAIN_FRAMES + 1))

    # ---- the ribbon for a student found the first time: poses 1..30 name the kind
    band = save('ribbon', ribbon_svg())
    rw, rh = RIBBON[2], RIBBON[3]
    poses = []
    for k in KINDS_RANGE:
        words = NEW_STUDENT % KINDS[k].name
        poses.append([I(band, -rw / 2.0, -rh / 2.0, rw, rh + 6),
                      I(studs[k], -rw / 2.0 + 44, -rh / 2.0 - 12, 54, 70)] +
                     shadowed(-rw / 2.0 + 96, -rh / 2.0 + 16, rw - 136, 30, 20, WHITE, '#b94f27', 'center', words))
    art.symbol('main_ribbon_banner', poses, note='The new student ribbon for kind 1..30, centred on its origin.')
    poses = [('stop', [])]
    frames = 56                      # about two and a half seconds at 24 frames a second
    for i in range(frames):
        if i < 5:                    # drops in with a little overshoot
            sc, al = (.6, .78, .95, 1.06, 1.0)[i], (.3, .6, .9, 1, 1)[i]
        elif i >= frames - 8:        # then fades away
            sc, al = 1.0, (frames - i - 1) / 8.0
        else:
            sc, al = 1.0, 1.0
        last = i == frames - 1
        lay = [] if last else [child_layer('banner', 'main_ribbon_banner', 0, 0, scale=(sc, sc), alpha=al)]
        poses.append(('goto 1' if last else '', lay))
    art.symbol('main_ribbon', poses,
               note='The ribbon for a new student: 1 rests (nothing), 2..%d show it and fade.' % (frames + 1))

    # ---- staff cards
    def staff_symbol(name, role, head_col, picture_files, captions, with_pips):
        card = save('card_%s' % name.split('_')[1], card_svg(CARD_W, CARD_H, head_col))
        poses = []
        for i, pic in enumerate(picture_files):
            big, small = captions[i]
            lay = [I(card, 0, 0, CARD_W, CARD_H),
                   T(0, 4, CARD_W - 3, 16, 12, WOOD_D, 'center', role, bold=True),
                   I(pic, 5, 26, 84, 84),
                   T(0, 112, CARD_W - 3, 18, 15, TEXT, 'center', big, bold=True)]
            if with_pips:
                lay.append(I(pips[i], 12, 132, 70, 10))
            elif small:
                lay.append(T(0, 130, CARD_W - 3, 14, 11, '#9a7a58', 'center', small))
            poses.append(lay)
        art.symbol(name, poses)

    pips = [save(pips_picture(lv), pips_svg(lv)) for lv in LEVELS_RANGE]
    levels = [(level_name(lv), None) for lv in LEVELS_RANGE]
    sec = []
    for i, look in enumerate(SECRETARY_LOOKS, 1):
        tn = ['wood', 'silver', 'gold', 'jewel'][i - 1]
        sec.append(save(staff_picture('secretary', i), portrait_svg(look, tn, .78, 38, top_gem=i == 4)))
    staff_symbol('main_secretary', sentence_case(department('secretary')), '#ffd9c7', sec,
                 [(name, role) for name, role, _ in SECRETARIES], False)
    ins = [save(staff_picture('instructor', lv),
                portrait_svg(instructor_params(lv), level_tier(lv), .78, 40, top_gem=lv == 10)) for lv in LEVELS_RANGE]
    staff_symbol('main_instructor', sentence_case(department('instructor')), '#cdeff2', ins, levels, True)
    fac = [save(staff_picture('facility', lv), facility_svg(lv)) for lv in LEVELS_RANGE]
    staff_symbol('main_facility', sentence_case(department('facility')), '#d8f0c8', fac, levels, True)
    chi = [save(staff_picture('roomchief', lv),
                portrait_svg(chief_params(lv), level_tier(lv), .66, 44, top_gem=lv == 10)) for lv in LEVELS_RANGE]
    staff_symbol('main_roomchief', sentence_case(department('roomchief')), '#e4dafa', chi, levels, True)

    # ---- item
    iw, ih = ITEM_CARD[2], ITEM_CARD[3]
    icard = save('card_item', card_svg(iw, ih, '#fff0b8'))
    # the items, then the empty slot as the last pose
    names = [(name, line) for name, line, _ in ITEMS] + [NO_ITEM]
    items = [save(item_picture(n), item_svg(n)) for n in range(1, len(names) + 1)]
    poses = []
    for n in range(len(names)):
        nm, sub = names[n]
        pic = [I(items[n], (iw - 3 - 76) / 2.0, 28, 76, 76)]
        if n < len(ITEMS):   # an item in force: a smaller picture over its boosted sprouts left
            pic = [I(items[n], (iw - 3 - 62) / 2.0, 25, 62, 62), item_left_field(iw)]
        poses.append([I(icard, 0, 0, iw, ih),
                      T(0, 4, iw - 3, 16, 12, WOOD_D, 'center', ITEM, bold=True)] + pic +
                     [T(0, 110, iw - 3, 16, 12.5 if len(nm) > 11 else 14, TEXT if n < len(ITEMS) else '#9a8a74', 'center',
                        nm, bold=True),
                      T(0, 129, iw - 3, 14, 11, '#9a7a58', 'center', sub)])
    art.symbol('main_item', poses, note='The item card: 1..4 the item in force (the field left: its sprouts left), 5 none.')
    art.words(ITEM_LEFT_WORDS, note='The item card\'s sprouts left ({left}: the game fills it).')

    # ---- the sign shown on arrival until the first tick: it says only to wait a moment
    lo = save('loading', loading_svg())
    lw, lh = LOADING[2], LOADING[3]
    art.symbol('main_loading', [[
        I(lo, 0, 0, lw, lh),
        T(32, (lh - 5) / 2.0 - 8, lw - 42, 17, 13, TEXT, 'left', ONE_MOMENT, bold=True)]],
        note='The "one moment" sign under the growth time card.')

    # ---- the sound button: the speaker shows muted or the volume step
    for n in range(SOUND_STEPS + 1):
        save(sound_picture('sound_level_%d' % n), sound_level_svg(n))
    for st in ('up', 'hover', 'pressed'):
        save(sound_picture('btn_sound_' + st), button_svg(teal, SOUND_W, SOUND_H, st))
        save(sound_picture('btn_sound_shadow_' + st), button_shadow_svg(SOUND_W, SOUND_H, st))
    art.symbol('main_sound_level', sound_level_poses(), note='The speaker: 1 muted, 2..6 volume steps 1..5.')
    art.symbol('main_bt_sound', sound_button_poses('main_sound_level'))

    # ---- the welcome-back card: the game fills in how long the player was away and what happened
    ww, wh = WELCOME[2], WELCOME[3]
    card = save('welcome_card', welcome_svg())
    fx, fw = 19.5, ww - 42         # centred on the card's face (its shadow takes the last 6 units)
    r1, r2 = WELCOME_RULES
    fields = [('welcome_title', fx, 8, fw, 27, 19, TEXT, True, WELCOME_WORDS['title']),
              ('welcome_away', fx, (WELCOME_BAND + r1) / 2.0 - 9, fw, 18, 13, WOOD_D, False, '')]
    fields += [('welcome_line%d' % n, fx, r1 + 7 + 18 * (n - 1), fw, 18, 13, TEXT, False, '') for n in range(1, 5)]
    fields.append(('welcome_hint', fx, r2 + 5, fw, 16, 12, '#9a7a58', False, WELCOME_WORDS['hint']))
    assert r1 + 7 + 18 * 4 <= r2 - 4
    samples = [WELCOME_WORDS['title']] + welcome_longest() + [WELCOME_WORDS['hint']]
    for (name, x, y, w, h, size, col, bold, text), sample in zip(fields, samples):
        assert text_w(sample, size, bold) <= w - 16, (name, sample)   # with room to spare
    art.symbol('main_welcome', [[I(card, 0, 0, ww, wh)]],
               note='The welcome-back card: its fields are the time away, up to four lines of what happened and a hint.')
    # the art kit's symbols hold no fields: they go in last in the card's one pose, over its picture
    assert art.lines[-2:] == ['end', '']
    art.lines[-2:-2] = ['field %s %s %s' % (name, _box_words(x, y, w, h, size, col, 'center', bold), quote(text))
                        for name, x, y, w, h, size, col, bold, text in fields]

    # ---- the lit run: a glow behind the button of the run in force (pose 2), none at pose 1
    glow = save('run_glow', run_glow_svg())
    art.symbol('main_run_glow', [[], [I(glow, 0, 0, DUR_BTN_W + 2 * RUN_GLOW, DUR_BTN_H + 2 * RUN_GLOW + 4)]],
               note='Behind a duration button: 1 unlit, 2 lit while its run is in force.')
    assert text_w(RUN_TIME_LONGEST, 12, True) <= TIME_LEFT[2]
    for text in RUN_TIME_WORDS.values():
        assert text_w(text.replace('{minutes}', '59').replace('{seconds}', '59').replace('{hours}', '8'),
                      12, True) <= TIME_LEFT[2], text
    art.words(RUN_TIME_WORDS, note='The time left of the growth run, beside its bar.')

    # ---- the guide of a first start and the hint after the first run: cards over a shade
    cover = save('guide_cover', guide_cover_svg())
    art.symbol('main_guide_cover', [[I(cover, 0, 0, W, H)]], note='The shade under a guide card or the hint.')
    gcard = save('guide_card', guide_card_svg())
    sweep = save('guide_sweep', guide_sweep_svg())
    pictures = [studs[1], sweep, clock]
    count = len(GUIDE_CARDS)
    art.symbol('main_guide', [guide_card_layers(gcard, pictures[n], title, lines, (n + 1, count))
                              for n, (title, lines) in enumerate(GUIDE_CARDS)],
               note='The guide of a first start: poses 1..%d are its cards.' % count)
    art.symbol('main_hint', [guide_card_layers(gcard, clock, RUN_HINT[0], RUN_HINT[1])],
               note='The hint after the first growth run ended with the game open.')
    gfiles = button_files('guide', coral, GUIDE_NEXT_W, GUIDE_BTN_H)
    sfiles = button_files('guideskip', teal, GUIDE_SKIP_W, GUIDE_BTN_H)
    # A label as wide as most of its button is set smaller: the button's light top shows round it
    # and the words stand out from it.
    for name, files, bw, text, dark in (('next', gfiles, GUIDE_NEXT_W, GUIDE_WORDS['next'], '#b94f27'),
                                        ('done', gfiles, GUIDE_NEXT_W, GUIDE_WORDS['done'], '#b94f27'),
                                        ('ok', gfiles, GUIDE_NEXT_W, RUN_HINT_OK, '#b94f27'),
                                        ('skip', sfiles, GUIDE_SKIP_W, GUIDE_WORDS['skip'], '#24777f')):
        size = 17 if text_w(text, 17, True) <= 0.7 * bw else 15

        def draw(dy, bw=bw, text=text, dark=dark, size=size):
            return shadowed(0, 9 + dy, bw, 22, size, WHITE, dark, 'center', text)
        button_symbol('main_bt_guide%s' % name, files, bw, GUIDE_BTN_H, draw)
    gx, gy, gw, gh = GUIDE
    nx, ny = gx + gw - 26 - GUIDE_NEXT_W, gy + gh - 21 - GUIDE_BTN_H
    art.scene('overlay_guide', [
        P('guidecover', 'main_guide_cover', 0, 0),
        P('guidecard', 'main_guide', gx, gy, pose=1),
        P('hintcard', 'main_hint', gx, gy),
        P('bt_guideskip', 'main_bt_guideskip', nx - 12 - GUIDE_SKIP_W, ny, button=True),
        P('bt_guidenext', 'main_bt_guidenext', nx, ny, button=True),
        P('bt_guidedone', 'main_bt_guidedone', nx, ny, button=True),
        P('bt_hintok', 'main_bt_guideok', nx, ny, button=True)],
        note='Over the main screen: the guide of a first start and the hint, each over the shade.')

    # ================================================================ scene
    places = [P('bg', 'main_bg', 0, 0), P('labels', 'main_labels', 0, 0)]
    for i in range(PLOT_COUNT):
        x, y = plot_pos(i)
        places.append(P('mk%d' % (i + 1), 'main_plot', x, y, pose=31))
    for i in range(PLOT_COUNT):
        x, y = plot_pos(i)
        places.append(P('zen%d' % (i + 1), 'main_harvest', x, y, pose=1))
    for i in range(PLOT_COUNT):   # over every plot and harvest, each plot's points of its own
        x, y = plot_pos(i)
        places.append(P('plus%d' % (i + 1), 'main_gain', x, y, pose=1))
    sx, sy, sw, sh = SCORE_PANEL
    places.append(F('text_field', sx + 58, sy + 24, sw - 72, 34, 30, TEXT, 'right', '0', bold=True))
    places.append(P('timkaku', 'main_timeframe', TIME_BAR[0], TIME_BAR[1], scale=(TIME_BAR[2], TIME_BAR[3])))
    lx, ly, lw, lh = TIME_LEFT
    places.append(F('timeleft', lx, ly, lw, lh, 12, WOOD_D, 'right', RUN_TIME_WORDS['run_time_none'], bold=True))
    lamps = ['min15', 'min30', 'hr1', 'hr3', 'hr8']
    for i in range(5):
        x = DUR_X0 + DUR_DX * i
        places.append(P('runglow%d' % (i + 1), 'main_run_glow', x - RUN_GLOW, DUR_BTN_Y - RUN_GLOW, pose=1))
        places.append(P(lamps[i], 'main_lamp', x + (DUR_BTN_W - LAMP) / 2.0, LAMP_Y, pose=1))
        places.append(P('bt_entersita%d' % (i + 1), 'main_bt_run%d' % (i + 1), x, DUR_BTN_Y, button=True))
    places += [P('hisyo', 'main_secretary', CARD_X[0], CARD_Y, pose=1),
               P('kyoukanmc', 'main_instructor', CARD_X[1], CARD_Y, pose=1),
               P('sisetumc', 'main_facility', CARD_X[2], CARD_Y, pose=1),
               P('situtyoumc', 'main_roomchief', CARD_X[3], CARD_Y, pose=1),
               P('itemmc', 'main_item', ITEM_CARD[0], ITEM_CARD[1], pose=5),
               P('bt_enterue1', 'main_bt_council', NAV['council'][0], NAV['council'][1], button=True),
               P('meibo', 'main_roster', MEIBO[0], MEIBO[1], pose=1),
               P('bookglow', 'main_book_glow', NAV['book'][0] - BOOK_GLOW, NAV['book'][1] - BOOK_GLOW, pose=1),
               P('booklock', 'main_book_lock', BOOK_LOCK[0], BOOK_LOCK[1]),
               P('bt_enterue3', 'main_bt_book', NAV['book'][0], NAV['book'][1], button=True),
               P('bt_enterue4', 'main_bt_help', NAV['help'][0], NAV['help'][1], button=True),
               P('bt_sound', 'main_bt_sound', SOUND_AT[0], SOUND_AT[1], button=True),
               P('welcomecard', 'main_welcome', WELCOME[0], WELCOME[1]),
               P('loadmc', 'main_loading', LOADING[0], LOADING[1]),
               P('newstudent', 'main_ribbon', RIBBON[0], RIBBON[1], pose=1)]
    art.scene(MAIN_SCENE, places, note='The main screen.')
    return written, art


ITEM_LEFT_SIZE = 11


def item_left_field(iw):
    """The item card's field of boosted sprouts left, sized for the most an item has."""
    w = iw - 3
    for text in (ITEM_LEFT_WORDS['item_left'].replace('{left}', str(ITEM_SPROUTS)), ITEM_LEFT_WORDS['item_left_one']):
        assert text_w(text, ITEM_LEFT_SIZE, True) <= w - 8, text
    return F('left', 0, 90, w, 15, ITEM_LEFT_SIZE, '#3d7a2a', 'center', '', bold=True)


def main():
    out = output_dir(__doc__)
    written, art = build(out)
    write_out(out, ['main', 'students'], written, {'main.art': art.text()})
    print('wrote %d pictures and main.art' % len(written))


if __name__ == '__main__':
    main()
