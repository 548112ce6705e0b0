#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Draws every screen of Sprout Academy except the main garden screen.

Running this script rewrites:
  assets/art/screens/*.svg   the pictures (flat vector, no words in them)
  assets/art/icon.svg        the window icon
  assets/art/screens.art     the scr_ symbols and the scenes of these screens
  assets/art/timeline.art    the frame lines of all 86 timeline positions and the files that hold
                             their scenes
(or the same below the folder given with --out DIR; SVGs there that this run no longer makes are
removed from screens/ only). Every word comes from content.py.

Animations are drawn as sprites with one pose per timeline position; the timeline lines pose them
with `set`, so nothing plays by itself and the stopping screens stay still.
Standard library only, deterministic output (seeded random numbers).
"""

import math
import os
import random
import sys

# the shared helpers live next to this script, whatever the current folder is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (  # noqa: E402
    W, H, OUT, CREAM, PAPER, SKY_TOP, SKY_LOW, GRASS, GRASS_D, LEAF, SOIL, SOIL_D, SOIL_L,
    WOOD, WOOD_B, WOOD_D, CORAL, CORAL_HI, CORAL_LO, TEAL, TEAL_HI, TEAL_LO, DISABLED, TEXT, GOLD,
    GOLD_D, RUBY, WHITE, CONFETTI, fmt, shade, el, line_style, pts, Doc, g, shadow, leaf,
    sprout, sparkle, tuft, flower, cloud, ribbon, school, arrow_icon, home_icon, I, ArtFile,
    C, T, F, otext, output_dir, write_out, ButtonLook, make_button as _make_button,
    picture_saver, game_version, shadowed, cap_shape, COUNCIL_SCENES, MAIN_SCENE, BOOK_SCENE, HELP_SCENE,
    SCENE_FILES)
from content import ALL_FOUND, BACK_TO_GARDEN, NEXT, DIPLOMA, QUIT_QUESTION, TITLE_WORDS, LEVEL_WORDS  # noqa: E402
# the sound button is the main screen's, pictures and all (gen_main.py runs first)
from gen_main import SOUND_W, SOUND_STEPS, SOUND_ICON, sound_button_poses, sound_level_poses  # noqa: E402


def lerp(a, b, t):
    return a + (b - a) * t


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def ease_out(t):
    t = clamp(t)
    return 1 - (1 - t) ** 3


def back_out(t, s=1.8):
    """0..1 with an overshoot past 1 before settling (a pop)."""
    t = clamp(t) - 1
    return t * t * ((s + 1) * t + s) + 1


# ---------------------------------------------------------------------------------------------
# The pictures, kept until main() writes them

WRITTEN = {}
save = picture_saver('screens', WRITTEN)


# ---------------------------------------------------------------------------------------------
# Pieces of drawing shared by several screens

SKINS = ['#ffe3c8', '#f7d2b0', '#fff0e2', '#ffdcc0', '#f4c9a2']
HAIRS = [None, '#6b4a2f', '#3d3a4a', '#c7743a', '#8a5a3a']


def student(d, cx, cy, s=1.0, skin=SKINS[0], hair=None, top='two', face='smile', cap=False,
            arms=False, mound=True, peek=False, flip=False, tilt=0):
    """A sprout student: a round face with a leaf sprout, poking out of a soil mound.

    cx,cy is the centre of the head; the head is about 84 wide at s = 1.
    face: smile, open, happy (closed eyes, open mouth), wink, oh.
    """
    key = ('skin', skin)
    if key not in d.cache:
        d.cache[key] = d.rad([(0, shade(skin, 0.55)), (0.65, skin), (1, shade(skin, -0.08))], 0.38, 0.32, 0.75)
    skin_fill = d.cache[key]
    it = []
    # arms waving up, drawn behind the head
    if arms:
        for side in (-1, 1):
            arm = 'M %s 24 C %s 10 %s -6 %s -26' % (fmt(side * 30), fmt(side * 46), fmt(side * 54), fmt(side * 60))
            it.append(el('path', d=arm, fill='none', stroke=OUT, stroke_width=16, stroke_linecap='round'))
            it.append(el('path', d=arm, fill='none', stroke=skin, stroke_width=10, stroke_linecap='round'))
            it.append(el('circle', cx=side * 60, cy=-28, r=9.5, fill=skin, **line_style(3)))
    # the sprout on the head (behind a cap if there is one)
    if top == 'two':
        it.append(sprout(d, 0, -36, 1.0))
    elif top == 'three':
        it.append(sprout(d, 0, -36, 1.0))
        it.append(leaf(d, 1, -60, 20, -92, 0.5, ('#9be26f', LEAF), 2.4, vein=False))
    elif top == 'bud':
        it.append(sprout(d, 0, -36, 0.9))
        it.append(el('ellipse', cx=1, cy=-70, rx=8, ry=10, fill='#ff9fb4', **line_style(2.5)))
        it.append(el('path', d='M -4 -64 Q 1 -74 6 -64', fill='none', stroke='#ffd0dc', stroke_width=2, stroke_linecap='round'))
    elif top == 'curl':
        it.append(el('path', d='M 0 -36 C 2 -50 -8 -58 -2 -66 C 4 -74 16 -70 12 -60', fill='none', stroke=OUT, stroke_width=7.5, stroke_linecap='round'))
        it.append(el('path', d='M 0 -36 C 2 -50 -8 -58 -2 -66 C 4 -74 16 -70 12 -60', fill='none', stroke='#5aa844', stroke_width=3.6, stroke_linecap='round'))
        it.append(leaf(d, 0, -46, 28, -20, 0.5, ('#86d860', LEAF), 2.5))
    # head
    it.append(el('ellipse', cx=0, cy=0, rx=42, ry=39, fill=skin_fill, **line_style(3)))
    if hair:
        fringe = ('M -40 -8 C -40 -34 -18 -40 0 -40 C 18 -40 40 -34 40 -8 C 33 -15 26 -14 20 -22 '
                  'C 13 -13 2 -15 -2 -24 C -9 -14 -22 -14 -27 -21 C -31 -14 -35 -12 -40 -8 Z')
        it.append(el('path', d=fringe, fill=hair, **line_style(2.6)))
        it.append(el('path', d='M -22 -32 Q -10 -37 2 -35', fill='none', stroke=shade(hair, 0.35), stroke_width=3, stroke_linecap='round', stroke_opacity=0.8))
    # face
    ink = TEXT
    ey = 0 if not peek else -6

    def eye_open(x):
        return [el('ellipse', cx=x, cy=ey, rx=5.2, ry=6.8, fill=ink),
                el('circle', cx=x + 1.8, cy=ey - 2.4, r=2.1, fill=WHITE)]

    def eye_happy(x):
        return [el('path', d='M %s %s Q %s %s %s %s' % (fmt(x - 6), fmt(ey + 3), fmt(x), fmt(ey - 6), fmt(x + 6), fmt(ey + 3)),
                   fill='none', stroke=ink, stroke_width=3.6, stroke_linecap='round')]
    if face in ('smile', 'open', 'oh'):
        it += eye_open(-15) + eye_open(15)
    elif face == 'happy':
        it += eye_happy(-15) + eye_happy(15)
    elif face == 'wink':
        it += eye_open(-15) + eye_happy(15)
    it.append(el('ellipse', cx=-26, cy=ey + 12, rx=7.5, ry=4.6, fill='#ff8f8f', fill_opacity=0.55))
    it.append(el('ellipse', cx=26, cy=ey + 12, rx=7.5, ry=4.6, fill='#ff8f8f', fill_opacity=0.55))
    if not peek:
        if face in ('smile',):
            it.append(el('path', d='M -8 15 Q 0 23 8 15', fill='none', stroke=ink, stroke_width=3.2, stroke_linecap='round'))
        elif face in ('open', 'happy', 'wink'):
            it.append(el('path', d='M -10 13 Q 0 15 10 13 Q 9 28 0 28 Q -9 28 -10 13 Z', fill='#a8402e', **line_style(2.6)))
            it.append(el('ellipse', cx=0, cy=24, rx=5, ry=3, fill='#ff8a8a'))
        elif face == 'oh':
            it.append(el('ellipse', cx=0, cy=19, rx=5, ry=6, fill='#a8402e', **line_style(2.4)))
    # graduation cap
    if cap:
        it.append(cap_shape(d, 0, -38, 1.0, tilt=-8))
    # soil mound in front
    if mound:
        my = 30 if not peek else 8
        soil = d.lin([(0, SOIL_L), (0.55, SOIL), (1, SOIL_D)], 0, 0, 0, 1)
        m = ('M -66 %s C -62 %s -42 %s -24 %s C -12 %s 12 %s 24 %s C 42 %s 62 %s 66 %s Z'
             % tuple(fmt(my + v) for v in (28, 6, 0, 4, -1, -1, 4, 0, 6, 28)))
        it.append(el('path', d=m, fill=soil, **line_style(3)))
        it.append(el('path', d='M -40 %s Q -22 %s -8 %s' % (fmt(my + 6), fmt(my + 2), fmt(my + 4)), fill='none', stroke='#d6a777', stroke_width=3, stroke_linecap='round', stroke_opacity=0.8))
        for (px, py, pr) in ((-44, 18, 3), (-20, 14, 2.4), (30, 16, 3.2), (48, 21, 2.2), (6, 20, 2.6)):
            it.append(el('circle', cx=px, cy=my + py, r=pr, fill=SOIL_D, fill_opacity=0.7))
    return g(it, cx, cy, -s if flip else s, sy=s, rot=0)


def tree(d, x, y, s=1.0):
    """A round garden tree standing with its trunk foot at x,y."""
    canopy = d.rad([(0, '#9fdc74'), (1, '#56a040')], 0.4, 0.3, 0.8)
    it = [shadow(0, 0, 46, 8, 0.15),
          el('path', d='M -9 0 L -7 -52 L 7 -52 L 9 0 Z', fill=WOOD_D, **line_style(2.6)),
          el('path', d='M -2 -40 L -16 -62 M 2 -46 L 16 -66', fill='none', stroke=OUT, stroke_width=6, stroke_linecap='round'),
          el('path', d='M -2 -40 L -16 -62 M 2 -46 L 16 -66', fill='none', stroke=WOOD_D, stroke_width=3, stroke_linecap='round')]
    for (bx, by, br) in ((-30, -76, 30), (28, -80, 32), (0, -104, 38), (-8, -70, 30), (18, -64, 24)):
        it.append(el('circle', cx=bx, cy=by, r=br, fill=canopy, **line_style(2.6)))
    for (bx, by, br) in ((-30, -76, 28), (28, -80, 30), (0, -104, 36), (-8, -70, 28), (18, -64, 22)):
        it.append(el('circle', cx=bx, cy=by, r=br, fill=canopy))
    for (bx, by) in ((-18, -108), (10, -118), (30, -92)):
        it.append(el('ellipse', cx=bx, cy=by, rx=8, ry=5, fill='#c5f09a', fill_opacity=0.7))
    for (bx, by) in ((-26, -70), (22, -72), (4, -96)):
        it.append(el('circle', cx=bx, cy=by, r=4.5, fill=RUBY, stroke=OUT, stroke_width=1.5))
    return g(it, x, y, s)


def soil_fill(d):
    return d.lin([(0, SOIL_L), (0.35, SOIL), (1, SOIL_D)], 0, 0, 0, 1)


PLANK_W = 160          # the boards of a bed's front: a seam every PLANK_W, the first at PLANK_W / 2
NAIL_OFF, NAIL_R = 10, 3   # a nail either side of each seam


def plank_seams(w=W):
    return range(PLANK_W // 2, w + PLANK_W // 2 + 1, PLANK_W)


def wood_plank_front(d, y, h, w=W):
    """The front board of a garden bed, reaching the bottom of the picture."""
    board = d.lin([(0, '#f3d39e'), (0.5, WOOD), (1, '#d9ab68')], 0, 0, 0, 1)
    it = [el('rect', x=-10, y=y, width=w + 20, height=h, fill=board, **line_style(3)),
          el('path', d='M -10 %s L %s %s' % (fmt(y + 5), fmt(w + 10), fmt(y + 5)), stroke='#fff1cf', stroke_width=3, stroke_opacity=0.8)]
    for x in plank_seams(w):
        it.append(el('path', d='M %s %s L %s %s' % (fmt(x), fmt(y + 2), fmt(x), fmt(y + h)), stroke=WOOD_B, stroke_width=2.4))
        it.append(el('circle', cx=x - NAIL_OFF, cy=y + h * 0.45, r=NAIL_R, fill=WOOD_D))
        it.append(el('circle', cx=x + NAIL_OFF, cy=y + h * 0.45, r=NAIL_R, fill=WOOD_D))
    for k in range(0, w, 53):
        it.append(el('path', d='M %s %s q 14 3 28 0' % (fmt(k + 10), fmt(y + h * 0.72)), fill='none', stroke=WOOD_B, stroke_width=1.6, stroke_opacity=0.6))
    return it


# ---------------------------------------------------------------------------------------------
# The logo: decoration in SVG, the words as text layers. Origin in the middle of the word "Sprout".

LOGO_BOX = (-300, -200, 600, 330)     # the decoration picture, in logo units
SPROUT_BOX = (-60, -262, 120, 84)     # the crowning sprout; its foot is at 0,-184


def draw_logo():
    d = Doc(LOGO_BOX[2], LOGO_BOX[3])
    it = []
    # leaves fanning out behind both ends of the word
    for side in (-1, 1):
        base_x = side * 178
        for (ang, ln, wd, cols) in ((-18, 96, 0.42, (LEAF, GRASS_D)), (14, 84, 0.4, ('#8fdc5e', LEAF)),
                                    (-48, 70, 0.44, ('#9be26f', '#5aa844')), (40, 62, 0.42, (GRASS, GRASS_D))):
            a = ang if side > 0 else 180 - ang
            it.append(leaf(d, base_x, -16, ln, a, wd, cols, 3))
        it.append(flower(side * 236, 34, '#ffb3c6' if side < 0 else '#ffe07a', 1.15))
    # laurel branches around the crest
    for side in (-1, 1):
        stem = 'M %s -62 Q %s -100 %s -156' % (fmt(side * 30), fmt(side * 96), fmt(side * 70))
        it.append(el('path', d=stem, fill='none', stroke=OUT, stroke_width=6, stroke_linecap='round'))
        it.append(el('path', d=stem, fill='none', stroke='#5aa844', stroke_width=3, stroke_linecap='round'))
        for k in range(6):
            t = 0.1 + k * 0.16
            # point on the quadratic curve and the direction along it
            x0, y0, x1, y1, x2, y2 = side * 30, -62, side * 96, -100, side * 70, -156
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
            py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2
            tx = 2 * (1 - t) * (x1 - x0) + 2 * t * (x2 - x1)
            ty = 2 * (1 - t) * (y1 - y0) + 2 * t * (y2 - y1)
            along = math.degrees(math.atan2(ty, tx))
            it.append(leaf(d, px, py, 24, along - 38 * side, 0.5, ('#9be26f', '#5aa844'), 2.2, vein=False))
            it.append(leaf(d, px, py, 22, along + 42 * side, 0.5, (LEAF, '#4f9a3a'), 2.2, vein=False))
    # the school crest
    shield = 'M -62 -178 Q 0 -194 62 -178 L 60 -122 Q 56 -80 0 -56 Q -56 -80 -60 -122 Z'
    gold = d.lin([(0, '#ffe88a'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 0, 1)
    teal = d.lin([(0, TEAL_HI), (1, TEAL_LO)], 0, 0, 0, 1)
    it.append(el('path', d=shield, fill=OUT, fill_opacity=0.25, transform='translate(0 6)'))
    it.append(el('path', d=shield, fill=gold, **line_style(3.2)))
    it.append(g([el('path', d=shield, fill=teal, **line_style(2.4))], 0, -120 * 0.18, 0.82))
    # emblem: an open book with a little sprout
    it.append(el('path', d='M -34 -96 Q -18 -104 0 -96 L 0 -74 Q -18 -82 -34 -74 Z', fill=PAPER, **line_style(2.4)))
    it.append(el('path', d='M 34 -96 Q 18 -104 0 -96 L 0 -74 Q 18 -82 34 -74 Z', fill='#f3e6c8', **line_style(2.4)))
    it.append(sprout(d, 0, -98, 0.78))
    it.append(sparkle(-30, -150, 7, WHITE, 0.9))
    it.append(el('path', d='M -48 -170 Q 0 -182 48 -170', fill='none', stroke='#fff6c8', stroke_width=3, stroke_linecap='round', stroke_opacity=0.8))
    # ribbon for the second word
    it += ribbon(d, 0, 64, 404, 62, CORAL, tail=48)
    d.add(g(it, -LOGO_BOX[0], -LOGO_BOX[1]))
    deco = save('logo_deco', d)

    s = Doc(SPROUT_BOX[2], SPROUT_BOX[3])
    foot_x, foot_y = -SPROUT_BOX[0], -184 - SPROUT_BOX[1]
    s.add(g([el('ellipse', cx=0, cy=2, rx=16, ry=6, fill=SOIL, **line_style(2.4)), sprout(s, 0, 0, 1.55)], foot_x, foot_y))
    crown = save('logo_sprout', s)
    return deco, crown


def logo_layers(deco):
    lay = [I(deco, *LOGO_BOX)]
    first, second = TITLE_WORDS['logo']
    lay += otext(-230, -100, 460, 130, 104, '#8fe060', 'center', first, rim=6.5, depth=8,
                 bevel=('#d8f9b4', '#4fa63a'))
    lay += otext(-160, 36, 320, 58, 48, WHITE, 'center', second, rim=4, depth=4,
                 bevel=(WHITE, '#ffe0d2'))
    return lay


# ---------------------------------------------------------------------------------------------
# Buttons: 3 poses (up, hover, pressed); the picture box stays the same in all three so the
# pointer test does not change under the pointer.

def button_icon(d, kind):
    if kind == 'sprout':
        return [sprout(d, 0, 13, 0.78)]
    if kind == 'cap':
        return [cap_shape(d, 0, 4, 0.5, tilt=-10)]
    if kind == 'next':
        return arrow_icon('M -8 -12 L 6 0 L -8 12')
    if kind == 'home':
        return home_icon(d)
    return []


# the title's buttons sink deeper when pressed and keep their shine; their icons get more room
LOOK = ButtonLook(states=(('up', 4, 0.2, 6), ('hover', 2, 0.17, 0), ('pressed', 9, 0.26, 16)),
                  icon_w=34, gap=6, pad=14, pressed_shine=0.28, round_y=False)


def make_button(art, name, w, h, palette, label, size, icon, icon_right=False):
    return _make_button(art, 'scr_btn_' + name, name, w, h, palette, label, size, icon, icon_right, save=save,
                        draw_icon=button_icon, look=LOOK)

# ---------------------------------------------------------------------------------------------
# Students as separate pictures, so they can pop up on their own.


STU_W, STU_H, STU_CX, STU_CY = 180, 180, 90, 100


def student_file(name, **kw):
    d = Doc(STU_W, STU_H)
    d.add(student(d, STU_CX, STU_CY, 1.0, **kw))
    return save('stu_' + name, d)


def stu_layer(file, x, y, s, alpha=1.0, grow=1.0):
    """A student picture with its head centre at x,y; grow < 1 shrinks it towards its foot."""
    foot = y + 60 * s
    k = s * grow
    return I(file, x - STU_CX * k, foot - (STU_CY + 60) * k, STU_W * k, STU_H * k, alpha)


# ---------------------------------------------------------------------------------------------
# The garden behind the title and the loading screen

BED_FRONT_Y = 598


def draw_garden_bg():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=d.lin([(0, SKY_TOP), (0.62, SKY_LOW), (1, SKY_LOW)], 0, 0, 0, 1)))
    glow = d.rad([(0, '#fffbe0', 1), (0.4, '#fff6c9', 0.6), (1, '#fff6c9', 0)], 0.5, 0.5, 0.5)
    d.add(el('circle', cx=842, cy=86, r=170, fill=glow))
    d.add(el('circle', cx=842, cy=86, r=46, fill='#ffe889'))
    d.add(el('circle', cx=842, cy=86, r=36, fill='#fff3b8'))
    d.add(cloud(120, 96, 1.0), cloud(396, 52, 0.62, 0.9), cloud(690, 150, 0.78), cloud(928, 236, 0.5, 0.9),
          cloud(60, 250, 0.45, 0.85))
    d.add(el('path', d='M -10 372 C 110 326 250 330 380 356 C 500 382 620 318 760 328 C 860 336 920 346 970 340 L 970 640 L -10 640 Z',
             fill=d.lin([(0, '#c6ebab'), (1, '#a9dc86')], 0, 0, 0, 1), stroke='#8cc46a', stroke_width=2.5))
    d.add(school(d, 214, 380, 0.78))
    d.add(tree(d, 858, 392, 0.78), tree(d, 746, 378, 0.58))
    meadow = d.lin([(0, '#a2dc7c'), (0.35, GRASS), (1, '#79bd58')], 0, 0, 0, 1)
    d.add(el('path', d='M -10 420 C 180 388 360 400 520 416 C 690 432 820 398 970 404 L 970 650 L -10 650 Z', fill=meadow, **line_style(3)))
    d.add(el('path', d='M 20 414 C 180 392 340 402 500 416', fill='none', stroke='#c8f0a6', stroke_width=4, stroke_linecap='round', stroke_opacity=0.8))
    d.add(tree(d, 54, 440, 1.0))
    rnd = random.Random(11)
    for _ in range(26):
        x, y = rnd.uniform(10, 950), rnd.uniform(440, 560)
        if 300 < x < 660 and y < 500:
            continue
        d.add(tuft(x, y, rnd.uniform(0.8, 1.3), rnd.choice([GRASS_D, '#6fb552'])))
    for (x, y, c) in ((292, 470, '#ffb3c6'), (318, 492, GOLD), (646, 488, '#ffffff'), (672, 466, '#ffb3c6'),
                      (912, 470, GOLD), (30, 520, '#ffffff'), (600, 540, GOLD), (380, 540, '#ffb3c6'),
                      (260, 536, '#ffffff'), (880, 540, '#ffb3c6')):
        d.add(flower(x, y, c, 0.95))
    # the garden bed along the bottom (its front board is a picture of its own)
    d.add(el('path', d='M -10 578 Q 480 548 970 578 L 970 650 L -10 650 Z', fill=soil_fill(d), **line_style(3)))
    d.add(el('path', d='M 20 574 Q 480 548 940 574', fill='none', stroke='#cf9d6c', stroke_width=3, stroke_opacity=0.8, stroke_linecap='round'))
    for k in range(14):
        x = 30 + k * 68
        d.add(el('ellipse', cx=x, cy=588, rx=14, ry=3, fill=SOIL_D, fill_opacity=0.45))
    return save('bg_garden', d)


def draw_bed_front():
    d = Doc(W, H - BED_FRONT_Y)
    d.add(*wood_plank_front(d, 3, H - BED_FRONT_Y + 10))
    return save('bed_front', d)


# students peeking out of the bed on the title, and the waving one on the lawn
PEEK = [  # x, y, scale, looks
    (96, 576, 0.84, dict(skin=SKINS[1], hair=HAIRS[1], top='two', face='smile', peek=True)),
    (292, 572, 0.8, dict(skin=SKINS[0], hair=None, top='bud', face='smile', peek=True)),
    (480, 584, 0.74, dict(skin=SKINS[2], hair=HAIRS[2], top='three', face='smile', peek=True)),
    (668, 572, 0.8, dict(skin=SKINS[3], hair=HAIRS[3], top='curl', face='smile', peek=True)),
    (864, 576, 0.84, dict(skin=SKINS[4], hair=None, top='two', face='smile', peek=True)),
]
MASCOT = (170, 438, 1.04)


def draw_title_students():
    files = [student_file('peek%d' % (k + 1), **looks) for k, (_, _, _, looks) in enumerate(PEEK)]
    mascot = student_file('mascot', skin=SKINS[0], hair=HAIRS[1], top='two', face='happy', cap=True, arms=True)
    return files, mascot


# ---------------------------------------------------------------------------------------------
# The title's picture of the cleared state

def draw_medals():
    # cleared: a shining gold medal on ribbons
    d = Doc(160, 170)
    rays = []
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 3.5), math.radians(k * 30 + 3.5)
        rays.append(el('polygon', points=pts([(80, 70), (80 + 78 * math.cos(a0), 70 + 78 * math.sin(a0)),
                                              (80 + 78 * math.cos(a1), 70 + 78 * math.sin(a1))]),
                       fill='#fff3b0', fill_opacity=0.55))
    d.add(*rays)
    d.add(el('circle', cx=80, cy=70, r=70, fill=d.rad([(0, '#fff6c0', 0.9), (1, '#fff6c0', 0)], 0.5, 0.5, 0.5)))
    for side, col in ((-1, RUBY), (1, TEAL)):
        p = pts([(80 + side * 6, 90), (80 + side * 40, 104), (80 + side * 46, 166), (80 + side * 32, 154), (80 + side * 20, 166), (80 + side * 10, 100)])
        d.add(el('polygon', points=p, fill=col, **line_style(2.6)))
    bumps = []
    for k in range(32):
        a = math.radians(k * 360 / 32)
        r = 56 if k % 2 == 0 else 51
        bumps.append((80 + r * math.cos(a), 70 + r * math.sin(a)))
    gold = d.lin([(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 1)
    d.add(el('polygon', points=pts(bumps), fill=gold, **line_style(3)))
    d.add(el('circle', cx=80, cy=70, r=40, fill=d.lin([(0, '#ffe98f'), (1, '#f7c531')], 0, 0, 0, 1), stroke='#d99a00', stroke_width=3))
    d.add(el('circle', cx=80, cy=70, r=34, fill='none', stroke='#fff4bf', stroke_width=2, stroke_opacity=0.9))
    d.add(student(d, 80, 78, 0.5, skin=SKINS[0], hair=HAIRS[1], top='two', face='happy', cap=True, mound=False))
    d.add(el('path', d='M 52 44 Q 66 32 84 32', fill='none', stroke=WHITE, stroke_width=4, stroke_linecap='round', stroke_opacity=0.7))
    d.add(sparkle(130, 24, 11), sparkle(26, 112, 8), sparkle(136, 108, 6, '#fff6c0'))
    gold_file = save('medal_gold', d)

    # not yet: an empty grey outline with a faint sprout
    e = Doc(160, 170)
    e.add(el('circle', cx=80, cy=70, r=54, fill='#f4eee2', fill_opacity=0.85))
    for k in range(24):
        a0, a1 = math.radians(k * 15), math.radians(k * 15 + 9)
        e.add(el('path', d='M %s %s A 54 54 0 0 1 %s %s' % (fmt(80 + 54 * math.cos(a0)), fmt(70 + 54 * math.sin(a0)),
                                                            fmt(80 + 54 * math.cos(a1)), fmt(70 + 54 * math.sin(a1))),
                 fill='none', stroke=DISABLED, stroke_width=5, stroke_linecap='round'))
    e.add(el('circle', cx=80, cy=70, r=40, fill='none', stroke='#ddd4c4', stroke_width=3))
    stem = 'M 80 94 C 83 84 77 76 81 66'
    e.add(el('path', d=stem, fill='none', stroke='#cfc5b4', stroke_width=5, stroke_linecap='round'))
    e.add(el('path', d='M 81 66 C 74 52 58 52 54 60 C 60 70 72 70 81 66 Z', fill='#ddd4c4'))
    e.add(el('path', d='M 81 66 C 88 48 106 48 110 56 C 104 68 92 70 81 66 Z', fill='#ddd4c4'))
    for side in (-1, 1):
        p = pts([(80 + side * 8, 118), (80 + side * 36, 120), (80 + side * 40, 164), (80 + side * 28, 154), (80 + side * 18, 164), (80 + side * 12, 122)])
        e.add(el('polygon', points=p, fill='none', stroke=DISABLED, stroke_width=3, stroke_linejoin='round'))
    none_file = save('medal_none', e)

    t = Doc(184, 46)
    t.add(el('rect', x=4, y=7, width=176, height=36, rx=18, fill=OUT, fill_opacity=0.18))
    t.add(el('rect', x=3, y=3, width=176, height=36, rx=18, fill=t.lin([(0, PAPER), (1, '#f3e6cb')], 0, 0, 0, 1), **line_style(2.6)))
    tag_file = save('medal_tag', t)
    return gold_file, none_file, tag_file


# ---------------------------------------------------------------------------------------------
# Loading screen parts

def draw_loading_parts():
    v = Doc(W, H)
    v.add(el('rect', x=0, y=0, width=W, height=H, fill=v.rad([(0, PAPER), (0.7, CREAM), (1, '#f3e6c8')], 0.5, 0.45, 0.75)))
    veil = save('veil', v)

    tr = Doc(420, 44)
    tr.add(el('rect', x=4, y=7, width=414, height=36, rx=18, fill=OUT, fill_opacity=0.16))
    tr.add(el('rect', x=2, y=2, width=416, height=38, rx=19, fill=d_wood(tr), **line_style(3)))
    tr.add(el('rect', x=10, y=10, width=400, height=24, rx=12, fill='#6b4a30', stroke='#3e2a1b', stroke_width=2))
    tr.add(el('rect', x=14, y=24, width=392, height=7, rx=3.5, fill='#8a6446', fill_opacity=0.7))
    track = save('load_track', tr)

    b = Doc(400, 24)
    b.add(el('rect', x=0, y=0, width=400, height=24, rx=12, fill=b.lin([(0, '#a6e67a'), (0.55, LEAF), (1, '#559f3f')], 0, 0, 0, 1)))
    b.add(el('rect', x=8, y=3.5, width=384, height=6, rx=3, fill=WHITE, fill_opacity=0.35))
    bar = save('load_bar', b)

    lf = Doc(90, 90)
    lf.add(el('ellipse', cx=50, cy=80, rx=26, ry=5, fill=OUT, fill_opacity=0.15))
    lf.add(leaf(lf, 30, 76, 70, -58, 0.5, ('#9be26f', '#4f9a3a'), 3.2))
    lf.add(el('path', d='M 30 76 Q 22 82 14 80', fill='none', stroke=OUT, stroke_width=5, stroke_linecap='round'))
    lf.add(el('path', d='M 30 76 Q 22 82 14 80', fill='none', stroke='#5aa844', stroke_width=2.4, stroke_linecap='round'))
    lf.add(el('circle', cx=70, cy=22, r=5, fill='#bfe9ff', **line_style(2)))
    leaf_file = save('load_leaf', lf)
    return veil, track, bar, leaf_file


def d_wood(d):
    return d.lin([(0, '#f6dcaa'), (0.5, WOOD), (1, '#dcae6c')], 0, 0, 0, 1)

# ---------------------------------------------------------------------------------------------
# The leaf curtain that closes over the title on the way to the garden


CURTAIN_W = 620


def draw_curtain_half(seed, mirror):
    d = Doc(CURTAIN_W, H)
    rnd = random.Random(seed)
    it = [el('rect', x=-10, y=-10, width=510, height=H + 20, fill=d.lin([(0, '#5aa844'), (1, '#3f8030')], 0, 0, 1, 0))]
    greens = [(LEAF, GRASS_D), ('#8fdc5e', LEAF), ('#9be26f', '#5aa844'), (GRASS, GRASS_D), ('#5fb845', '#3f8030')]
    for _ in range(95):
        x, y = rnd.uniform(-20, 470), rnd.uniform(-40, H + 40)
        it.append(leaf(d, x, y, rnd.uniform(70, 130), rnd.uniform(-180, 180), rnd.uniform(0.38, 0.48), rnd.choice(greens), 3))
    for k in range(17):
        y = -20 + k * 42 + rnd.uniform(-8, 8)
        it.append(leaf(d, rnd.uniform(430, 470), y, rnd.uniform(96, 132), rnd.uniform(-34, 34), rnd.uniform(0.4, 0.48), rnd.choice(greens), 3))
    for _ in range(10):
        it.append(flower(rnd.uniform(40, 440), rnd.uniform(30, 610), rnd.choice(['#ffb3c6', GOLD, WHITE]), rnd.uniform(1.1, 1.5)))
    if mirror:
        d.add(g(it, CURTAIN_W, 0, -1, sy=1))
    else:
        d.add(g(it))
    return save('curtain_%s' % ('right' if mirror else 'left'), d)


def draw_badge(d, cx, cy, r):
    """Round sprout badge used at the curtain seam and on the placeholder pages."""
    return [el('circle', cx=cx + 3, cy=cy + 6, r=r, fill=OUT, fill_opacity=0.25),
            el('circle', cx=cx, cy=cy, r=r, fill=d.lin([(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 1), **line_style(3.2)),
            el('circle', cx=cx, cy=cy, r=r * 0.8, fill=d.lin([(0, PAPER), (1, '#f3e6c8')], 0, 0, 0, 1), **line_style(2.6)),
            sprout(d, cx, cy + r * 0.42, r / 46)]


def curtain_pose(left_x, right_x, badge_s, lf, rf, badge):
    lay = [I(lf, left_x, 0, CURTAIN_W, H), I(rf, right_x, 0, CURTAIN_W, H)]
    if badge_s > 0:
        r = 70 * badge_s
        lay.append(I(badge, 480 - r, 320 - r, 2 * r, 2 * r))
    return lay


# ---------------------------------------------------------------------------------------------
# Loading, intro and title

LOGO_X, LOGO_Y, LOGO_S = 480, 214, 0.78
LOAD_LOGO_Y, LOAD_LOGO_S = 236, 0.6
BTN_START = (356, 318)
BTN_GRAD = (356, 404)
MEDAL_AT = (700, 316)
SOUND_AT = (W - SOUND_W - 14, 12)   # the sound button, in the top right corner
GAUGE_AT, GAUGE_S = (280, 424), 4


def version_layer():
    """The version, on the last whole board of the bed's front, clear of its seams and nails."""
    seams = [x for x in plank_seams() if x <= W]
    left, right = seams[-2] + NAIL_OFF + NAIL_R + 4, seams[-1] - NAIL_OFF - NAIL_R - 4
    return T(left, H - 27, right - left, 18, 13, '#6b4a30', 'center', 'Version ' + game_version(), True)


def build_front_screens(art):
    deco, crown = draw_logo()
    art.symbol('scr_logo', [logo_layers(deco)],
               note='the "Sprout Academy" logo, origin in the middle of "Sprout"; its crowning sprout is a picture of its own (the intro grows it)')

    bg = draw_garden_bg()
    front = draw_bed_front()
    peek_files, mascot = draw_title_students()
    veil, track, bar, leaf_file = draw_loading_parts()

    make_button(art, 'start', 240, 68, (CORAL, CORAL_HI, CORAL_LO), TITLE_WORDS['start'], 32, 'sprout')
    make_button(art, 'grad', 240, 62, (TEAL, TEAL_HI, TEAL_LO), TITLE_WORDS['graduation'], 25, 'cap')

    gold, none, tag = draw_medals()
    art.symbol('scr_clearmark', [
        [I(none, 10, 0, 160, 170), I(tag, -2, 148, 184, 46), T(8, 150, 164, 38, 15, '#8a7f6e', 'center', TITLE_WORDS['not_yet'], True)],
        [I(gold, 10, 0, 160, 170), I(tag, -2, 148, 184, 46), T(8, 152, 164, 36, 22, '#c7831a', 'center', TITLE_WORDS['graduated'], True),
         T(8, 150, 164, 36, 22, RUBY, 'center', TITLE_WORDS['graduated'], True)],
    ], note='title picture of the cleared state: 1 not graduated yet, 2 graduated')

    def garden(peek_offsets=None, mascot_squash=1.0):
        out = [I(bg, 0, 0, W, H)]
        for k, (x, y, s, _) in enumerate(PEEK):
            off = peek_offsets[k] if peek_offsets else 0
            if off < 118:
                out.append(stu_layer(peek_files[k], x, y + off, s))
        out.append(I(front, 0, BED_FRONT_Y, W, H - BED_FRONT_Y))
        if mascot_squash > 0.02:
            out.append(stu_layer(mascot, MASCOT[0], MASCOT[1], MASCOT[2], grow=mascot_squash))
        return out

    # loading: the garden under a soft veil, the logo, the gauge and a leaf
    art.symbol('scr_loadbar', [[I(bar, 0, 0, 100, 6)]], note='the gauge fill: 100 units wide, origin at its left end')
    art.symbol('scr_loadgauge', [[I(track, -2.5, -2.5, 105, 11), C('loadbar', 'scr_loadbar', 0, 0)]],
               note='loading gauge; the game sets the display width of loadbar from 0 to 100')
    load_look = garden([200] * 5, 0) + [I(veil, 0, 0, W, H, 0.82),
                                        C('logo', 'scr_logo', LOGO_X, LOAD_LOGO_Y, LOAD_LOGO_S),
                                        T(280, 366, 400, 40, 26, TEXT, 'center', TITLE_WORDS['loading'], True),
                                        I(leaf_file, 196, 392, 90, 90)]
    art.symbol('scr_loading_look', [load_look], note='loading screen picture (the gauge is placed over it)')
    art.scene('loading', [('look', 'scr_loading_look', 0, 0),
                          ('loadgauge', 'scr_loadgauge', GAUGE_AT[0], GAUGE_AT[1], 'scale %s %s' % (GAUGE_S, GAUGE_S))])

    # the intro, one pose per timeline position 3..10
    veil_a = [0.6, 0.3, 0.08, 0, 0, 0, 0, 0]
    logo_pop = [0.8, 0.9, 1.04, 1.08, 1.02, 0.99, 1.0, 1.0]
    grow = [0, 0, 0.15, 0.55, 1.16, 0.94, 1.03, 1.0]
    peek_start = [1.0, 2.0, 1.4, 2.4, 1.7]
    intro = []
    for t in range(8):
        u = ease_out(t / 4.0)
        ly = lerp(LOAD_LOGO_Y, LOGO_Y, u)
        ls = LOGO_S * logo_pop[t]
        offs = [130 * (1 - back_out((t - st) / 3.0, 2.2)) if t >= st else 200 for st in peek_start]
        m_sq = [0, 0, 0, 0.3, 1.12, 0.95, 1.02, 1.0][t]
        lay = garden(offs, m_sq)
        if veil_a[t] > 0:
            lay.append(I(veil, 0, 0, W, H, veil_a[t] * 0.82))
        # the crowning sprout grows from its foot on the crest
        if grow[t] > 0:
            fx, fy = LOGO_X, ly - 184 * ls
            bx, by, bw, bh = SPROUT_BOX
            k = ls * grow[t]
            lay.append(I(crown, fx + bx * k, fy + (by + 184) * k, bw * k, bh * k))
        lay.append(C('logo', 'scr_logo', LOGO_X, ly, ls))
        for name, sym, (bx, by), start in (('start', 'scr_btn_start', BTN_START, 3), ('grad', 'scr_btn_grad', BTN_GRAD, 4)):
            v = clamp((t - start) / 3.0)
            lay.append(C(name, sym, bx, by + 70 * (1 - back_out(v, 1.4)), alpha=clamp(v * 1.6)))
        intro.append(lay)
    art.symbol('scr_intro', intro, note='intro: logo pops in, the sprout grows, students peek out (positions 3..10)')
    art.scene('intro', [('intro', 'scr_intro', 0, 0)])

    # the title
    title = garden() + [I(crown, LOGO_X + SPROUT_BOX[0] * LOGO_S, LOGO_Y + SPROUT_BOX[1] * LOGO_S,
                          SPROUT_BOX[2] * LOGO_S, SPROUT_BOX[3] * LOGO_S),
                        C('logo', 'scr_logo', LOGO_X, LOGO_Y, LOGO_S),
                        version_layer()]
    art.symbol('scr_title_look', [title], note='title screen picture, with the version in its corner')

    lf = draw_curtain_half(5, False)
    rf = draw_curtain_half(9, True)
    bd = Doc(140, 140)
    bd.add(*draw_badge(bd, 68, 66, 60))
    badge = save('curtain_badge', bd)
    closed_l, closed_r = -20, 360
    open_l, open_r = -CURTAIN_W - 20, W + 20
    prog = [0.08, 0.26, 0.52, 0.8, 1.03, 1.0, 1.0, 1.0, 1.0]
    bs = [0, 0, 0, 0, 0, 0.5, 1.12, 0.97, 1.0]
    curtain = [('', [])]
    for t in range(9):
        p = prog[t]
        curtain.append(curtain_pose(lerp(open_l, closed_l, p), lerp(open_r, closed_r, p), bs[t], lf, rf, badge))
    art.symbol('scr_curtain', curtain, note='leaf curtain: pose 1 open (nothing drawn), poses 2..10 close it (positions 12..20)')

    art.symbol('scr_sound_level', sound_level_poses(), note='the speaker: 1 muted, 2..6 volume steps 1..5')
    art.symbol('scr_bt_sound', sound_button_poses('scr_sound_level'), note='the sound button: up, hover, pressed')
    art.scene('title', [('look', 'scr_title_look', 0, 0),
                        ('clearbtn', 'scr_clearmark', MEDAL_AT[0], MEDAL_AT[1]),
                        ('bt_enter', 'scr_btn_start', BTN_START[0], BTN_START[1], 'button'),
                        ('bt_entervv', 'scr_btn_grad', BTN_GRAD[0], BTN_GRAD[1], 'button'),
                        ('bt_sound', 'scr_bt_sound', SOUND_AT[0], SOUND_AT[1], 'button'),
                        ('curtain', 'scr_curtain', 0, 0)])

# ---------------------------------------------------------------------------------------------
# The clear sequence: two animations, each of one pose per timeline position, each ending on a
# still screen under a button


def sequence_then_stop(art, sym, look, frames, anim, stop, button, notes):
    """SYM_anim plays look(t) over the positions of scene anim[0] (instance anim[1]) while its
    button (name, symbol, place, first pose) slides up and fades in; SYM_final, the last look
    with the real button (instance stop[1]) on top, is scene stop[0]."""
    name, button_sym, (bx, by), start = button
    poses = []
    for t in range(frames):
        v = clamp((t - start) / 5.0)
        poses.append(look(t) + [C(name, button_sym, bx, by + 80 * (1 - back_out(v, 1.5)), alpha=clamp(v * 1.5))])
    art.symbol(sym + '_anim', poses, note=notes[0])
    art.symbol(sym + '_final', [look(frames - 1)], note=notes[1])
    art.scene(anim[0], [(anim[1], sym + '_anim', 0, 0)])
    art.scene(stop[0], [('look', sym + '_final', 0, 0), (stop[1], button_sym, bx, by, 'button')])


# ---------------------------------------------------------------------------------------------
# The clear (graduation) celebration, positions 30..63, and its first stop at 64

CLEAR_FRAMES = 34
CL_STU = [(140, 448), (310, 442), (480, 452), (650, 442), (820, 448)]
CL_S = 1.25
CL_LOOKS = [
    dict(skin=SKINS[1], hair=HAIRS[1], top='two'),
    dict(skin=SKINS[0], hair=HAIRS[3], top='bud'),
    dict(skin=SKINS[2], hair=HAIRS[2], top='three'),
    dict(skin=SKINS[3], hair=None, top='curl'),
    dict(skin=SKINS[4], hair=HAIRS[4], top='two'),
]
CL_FACES = ['happy', 'open', 'happy', 'wink', 'open']
CL_FRONT_Y = 516
BTN_NEXT = (768, 562)
BTN_BACK = (311, 520)


def draw_clear_bg():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=d.lin([(0, '#bfe6fb'), (0.55, '#fff3d6'), (1, '#fff3d6')], 0, 0, 0, 1)))
    cx, cy = 480, 300
    for k in range(24):
        if k % 2:
            continue
        a0, a1 = math.radians(k * 15), math.radians(k * 15 + 15)
        d.add(el('polygon', points=pts([(cx, cy), (cx + 1100 * math.cos(a0), cy + 1100 * math.sin(a0)), (cx + 1100 * math.cos(a1), cy + 1100 * math.sin(a1))]),
                 fill=WHITE, fill_opacity=0.3))
    d.add(el('circle', cx=cx, cy=cy, r=380, fill=d.rad([(0, '#fffbe6', 0.95), (0.5, '#fff6d0', 0.5), (1, '#fff6d0', 0)], 0.5, 0.5, 0.5)))
    d.add(cloud(90, 300, 0.6, 0.9), cloud(880, 330, 0.7, 0.9))
    d.add(el('path', d='M -10 430 C 150 396 330 410 480 420 C 640 430 800 396 970 410 L 970 650 L -10 650 Z',
             fill=d.lin([(0, '#a2dc7c'), (1, GRASS)], 0, 0, 0, 1), **line_style(3)))
    for (x, y, c) in ((40, 454, '#ffb3c6'), (236, 440, GOLD), (392, 446, WHITE), (566, 448, '#ffb3c6'), (730, 440, GOLD), (920, 452, WHITE)):
        d.add(flower(x, y, c, 0.9))
    d.add(el('path', d='M -10 500 Q 480 470 970 500 L 970 650 L -10 650 Z', fill=soil_fill(d), **line_style(3)))
    d.add(el('path', d='M 20 496 Q 480 470 940 496', fill='none', stroke='#cf9d6c', stroke_width=3, stroke_opacity=0.8, stroke_linecap='round'))
    return save('clear_bg', d)


def draw_clear_front():
    d = Doc(W, H - CL_FRONT_Y)
    d.add(*wood_plank_front(d, 3, 50))
    d.add(el('rect', x=-10, y=52, width=W + 20, height=H, fill=d.lin([(0, '#8ccf6a'), (1, '#6fb552')], 0, 0, 0, 1), **line_style(3)))
    rnd = random.Random(21)
    for k in range(30):
        d.add(tuft(rnd.uniform(0, W), rnd.uniform(74, 120), rnd.uniform(0.8, 1.2), rnd.choice([GRASS_D, '#5aa844'])))
    for (x, y, c) in ((60, 92, '#ffb3c6'), (210, 104, GOLD), (360, 88, WHITE), (520, 102, '#ffb3c6'), (660, 90, GOLD), (120, 112, WHITE), (440, 112, GOLD), (600, 116, WHITE)):
        d.add(flower(x, y, c, 0.9))
    return save('clear_front', d)


def draw_bunting():
    d = Doc(W, 120)
    k = 0
    for (x0, x1) in ((-20, 480), (480, 980)):
        rope = 'M %s 6 Q %s 86 %s 6' % (fmt(x0), fmt((x0 + x1) / 2), fmt(x1))
        d.add(el('path', d=rope, fill='none', stroke=OUT, stroke_width=3.2))
        for j in range(1, 10):
            t = j / 10
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            py = (1 - t) ** 2 * 6 + 2 * (1 - t) * t * 86 + t * t * 6
            tx = 2 * (1 - t) * ((x0 + x1) / 2 - x0) + 2 * t * (x1 - (x0 + x1) / 2)
            ty = 2 * (1 - t) * 80 + 2 * t * -80
            ang = math.degrees(math.atan2(ty, tx))
            col = CONFETTI[k % len(CONFETTI)]
            k += 1
            flag = [el('polygon', points=pts([(-17, 0), (17, 0), (0, 40)]), fill=col, **line_style(2.6)),
                    el('path', d='M -11 5 L 11 5', stroke=WHITE, stroke_width=3, stroke_opacity=0.5, stroke_linecap='round')]
            d.add(g(flag, px, py, rot=ang))
    d.add(el('circle', cx=480, cy=7, r=7, fill=GOLD, **line_style(2.4)))
    return save('bunting', d)


def draw_caps():
    files = []
    for k in range(16):
        d = Doc(120, 120)
        d.add(g([cap_shape(d, 0, 6, 1.0)], 60, 60, rot=k * 22.5))
        files.append(save('cap_r%02d' % k, d))
    return files


def draw_confetti():
    pieces = {}
    for ci, col in enumerate(CONFETTI):
        for r in range(3):
            d = Doc(24, 24)
            d.add(g([el('rect', x=-5, y=-8, width=10, height=16, rx=2, fill=col, stroke=shade(col, -0.35), stroke_width=1.4),
                     el('rect', x=-3, y=-6, width=3, height=12, rx=1.5, fill=WHITE, fill_opacity=0.35)], 12, 12, rot=(r - 1) * 35))
            pieces[('rect', ci, r)] = save('conf_rect%d_%d' % (ci, r), d)
        d = Doc(16, 16)
        d.add(el('circle', cx=8, cy=8, r=6, fill=col, stroke=shade(col, -0.35), stroke_width=1.4))
        d.add(el('circle', cx=6, cy=6, r=2, fill=WHITE, fill_opacity=0.45))
        pieces[('dot', ci, 0)] = save('conf_dot%d' % ci, d)
        d = Doc(22, 40)
        curl = 'M 11 3 C 20 9 2 14 11 20 C 20 26 2 31 11 37'
        d.add(el('path', d=curl, fill='none', stroke=shade(col, -0.35), stroke_width=5.5, stroke_linecap='round'))
        d.add(el('path', d=curl, fill='none', stroke=col, stroke_width=3.2, stroke_linecap='round'))
        pieces[('curl', ci, 0)] = save('conf_curl%d' % ci, d)
    return pieces


def confetti_plan(seed, count, frames, start_t):
    """Confetti that showers from start_t and ends, at the last frame, spread over the stage."""
    rnd = random.Random(seed)
    plan = []
    while len(plan) < count:
        kind = rnd.choices(['rect', 'dot', 'curl'], [6, 3, 1.2])[0]
        p = dict(kind=kind, col=rnd.randrange(len(CONFETTI)), rot=rnd.randrange(3),
                 fx=rnd.uniform(0, W), fy=rnd.uniform(-10, 600), v=rnd.uniform(9, 17),
                 sway=rnd.uniform(6, 16), ph=rnd.uniform(0, 6.3), flip=rnd.uniform(0.35, 0.7),
                 front=rnd.random() < 0.3)
        if p['front'] and 120 < p['fx'] < 840 and 60 < p['fy'] < 240:
            continue
        plan.append(p)
    return plan


def confetti_layers(pieces, plan, t, last_t, start_t, front):
    out = []
    for p in plan:
        if p['front'] != front or t < start_t:
            continue
        y = p['fy'] - p['v'] * (last_t - t)
        if y < -40:
            continue
        x = p['fx'] + p['sway'] * math.sin(p['ph'] + t * 0.45)
        if p['kind'] == 'rect':
            f = pieces[('rect', p['col'], p['rot'])]
            sq = max(0.18, abs(math.cos(p['ph'] + t * p['flip'])))
            out.append(I(f, x - 15 * sq, y - 15, 30 * sq, 30))
        elif p['kind'] == 'dot':
            out.append(I(pieces[('dot', p['col'], 0)], x - 8, y - 8, 16, 16))
        else:
            sq = max(0.4, abs(math.cos(p['ph'] + t * p['flip'] * 0.6)))
            out.append(I(pieces[('curl', p['col'], 0)], x - 13 * sq, y - 24, 26 * sq, 48))
    return out


def build_clear(art):
    bg = draw_clear_bg()
    front = draw_clear_front()
    bunting = draw_bunting()
    caps = draw_caps()
    pieces = draw_confetti()
    capped = [student_file('cl%d_a' % k, face='smile', cap=True, **CL_LOOKS[k]) for k in range(5)]
    cheer = [student_file('cl%d_b' % k, face=CL_FACES[k], arms=True, **CL_LOOKS[k]) for k in range(5)]
    sp = Doc(40, 40)
    sp.add(sparkle(20, 20, 18, WHITE), sparkle(20, 20, 9, '#fff3a6'))
    spark = save('sparkle', sp)

    ban = Doc(600, 110)
    ban.add(*ribbon(ban, 300, 46, 476, 58, TEAL, tail=50))
    banner_file = save('clear_banner', ban)
    art.symbol('scr_clear_banner', [[I(banner_file, -300, -46, 600, 110)] +
                                    otext(-240, -22, 480, 40, 28, WHITE, 'center', ALL_FOUND, rim=3, depth=3)],
               note='"%s" on a ribbon, origin in its middle' % ALL_FOUND)
    art.symbol('scr_clear_title', [otext(-350, -46, 700, 88, 68, GOLD, 'center', TITLE_WORDS['congratulations'], rim=5.5, depth=7,
                                         bevel=('#fff4b8', '#f2a900'))],
               note='"%s", origin in its middle' % TITLE_WORDS['congratulations'])
    make_button(art, 'next', 170, 62, (CORAL, CORAL_HI, CORAL_LO), NEXT, 28, 'next', icon_right=True)

    plan = confetti_plan(17, 64, CLEAR_FRAMES, 10)
    last = CLEAR_FRAMES - 1
    order = [2, 1, 3, 0, 4]
    sparks = [(170, 96, 0.9, 0), (790, 84, 1.1, 2), (240, 168, 0.6, 4), (736, 172, 0.7, 1), (480, 30, 0.8, 3)]
    cap_to = [(-50, 250), (-24, 296), (6, 268), (30, 292), (44, 246)]
    cap_spin = [1.2, -1.5, 1.0, -1.1, 1.4]
    cap_end = [2, 15, 1, 14, 3]

    fl = Doc(W, H)
    fl.add(el('rect', x=0, y=0, width=W, height=H, fill=fl.rad([(0, WHITE), (1, '#fff3c4')], 0.5, 0.45, 0.7)))
    flash = save('clear_flash', fl)

    def look(t):
        lay = [I(bg, 0, 0, W, H)]
        by = -120 * (1 - back_out(t / 6.0, 1.6))
        lay.append(I(bunting, 0, by, W, 120))
        lay += confetti_layers(pieces, plan, t, last, 10, False)
        thrown = t >= 18
        for k, (x, y) in enumerate(CL_STU):
            st = 1 + order.index(k) * 1.3
            if t < st:
                continue
            off = 200 * (1 - back_out((t - st) / 4.0, 2.0))
            hop = 0
            if thrown:
                u = t - 18 - k * 0.6
                if 0 <= u < 12:
                    hop = -16 * abs(math.sin(u * math.pi / 4)) * (1 - u / 12)
            lay.append(stu_layer(cheer[k] if thrown else capped[k], x, y + off + hop, CL_S))
        lay.append(I(front, 0, CL_FRONT_Y, W, H - CL_FRONT_Y))
        # caps in the air
        if thrown:
            u = ease_out((t - 18) / 15.0)
            for k, (x, y) in enumerate(CL_STU):
                sx, sy = x, y - 46 * CL_S
                tx, ty = x + cap_to[k][0], cap_to[k][1]
                cx = lerp(sx, tx, u)
                cy = lerp(sy, ty, u) - (150 + 20 * (k % 3)) * math.sin(math.pi * clamp((t - 18) / 15.0))
                ang = cap_end[k] * 22.5 - cap_spin[k] * 720 * (1 - u)
                idx = int(round(ang / 22.5)) % 16
                size = 108
                lay.append(I(caps[idx], cx - size / 2, cy - size / 2, size, size))
        # words
        v = clamp((t - 8) / 4.0)
        if v > 0:
            lay.append(C('banner', 'scr_clear_banner', 480, 206, 0.2 + 0.8 * back_out(v, 2.0), alpha=clamp(v * 2)))
        else:
            lay.append(C('banner', 'scr_clear_banner', 480, 206, 0.2, alpha=0))
        v = clamp((t - 12) / 5.0)
        if v > 0:
            lay.append(C('title', 'scr_clear_title', 480, 118, 0.15 + 0.85 * back_out(v, 2.6), alpha=clamp(v * 2.5)))
        else:
            lay.append(C('title', 'scr_clear_title', 480, 118, 0.15, alpha=0))
        if t >= 14:
            for (x, y, s, ph) in sparks:
                tw = 0.65 + 0.35 * math.cos((t + ph * 2) * 0.9) if t < last else 1.0
                r = 20 * s * tw
                lay.append(I(spark, x - r, y - r, 2 * r, 2 * r))
        lay += confetti_layers(pieces, plan, t, last, 10, True)
        if t < 3:
            lay.append(I(flash, 0, 0, W, H, [0.9, 0.5, 0.18][t]))
        return lay

    sequence_then_stop(art, 'scr_clear', look, CLEAR_FRAMES, ('clear', 'celebration'), ('clear_next', 'bt_clear'),
                       ('next', 'scr_btn_next', BTN_NEXT, 27),
                       ('the clear celebration, one pose per position 30..63',
                        'the celebration as it ends, under the Next button (position 64)'))


# ---------------------------------------------------------------------------------------------
# The diploma, positions 65..85, and the last stop at 86

DIPLOMA_FRAMES = 21
PAPER_X, PAPER_Y, PAPER_W, PAPER_H = 180, 140, 600, 330
ROD_W, ROD_H = 44, 372


def draw_diploma_bg():
    d = Doc(W, H)
    d.add(el('rect', x=0, y=0, width=W, height=H, fill=d.lin([(0, '#ffd9a8'), (0.6, '#fff4df'), (1, '#fff4df')], 0, 0, 0, 1)))
    for k in range(0, 24, 2):
        a0, a1 = math.radians(k * 15 + 7), math.radians(k * 15 + 22)
        d.add(el('polygon', points=pts([(480, 300), (480 + 1100 * math.cos(a0), 300 + 1100 * math.sin(a0)), (480 + 1100 * math.cos(a1), 300 + 1100 * math.sin(a1))]),
                 fill=WHITE, fill_opacity=0.22))
    d.add(el('circle', cx=480, cy=300, r=420, fill=d.rad([(0, '#fffdf2', 0.9), (1, '#fffdf2', 0)], 0.5, 0.5, 0.5)))
    d.add(el('path', d='M -10 470 C 150 440 320 452 480 462 C 640 472 800 438 970 450 L 970 650 L -10 650 Z',
             fill=d.lin([(0, '#a2dc7c'), (1, '#79bd58')], 0, 0, 0, 1), **line_style(3)))
    rnd = random.Random(8)
    for _ in range(18):
        d.add(tuft(rnd.uniform(0, W), rnd.uniform(500, 630), rnd.uniform(0.9, 1.3), rnd.choice([GRASS_D, '#5aa844'])))
    for (x, y, c) in ((40, 520, '#ffb3c6'), (230, 600, GOLD), (280, 520, WHITE), (700, 600, '#ffb3c6'), (690, 520, GOLD), (930, 560, WHITE), (160, 620, '#ffb3c6'), (820, 620, GOLD)):
        d.add(flower(x, y, c, 1.0))
    # blossom branches in the top corners
    for side in (-1, 1):
        x0 = 0 if side < 0 else W
        br = 'M %s -10 C %s 40 %s 60 %s 96' % (fmt(x0), fmt(x0 - side * 60), fmt(x0 - side * 120), fmt(x0 - side * 210))
        d.add(el('path', d=br, fill='none', stroke=OUT, stroke_width=11, stroke_linecap='round'))
        d.add(el('path', d=br, fill='none', stroke=WOOD_D, stroke_width=6, stroke_linecap='round'))
        tw = 'M %s 40 Q %s 70 %s 120' % (fmt(x0 - side * 70), fmt(x0 - side * 70), fmt(x0 - side * 60))
        d.add(el('path', d=tw, fill='none', stroke=OUT, stroke_width=7, stroke_linecap='round'))
        d.add(el('path', d=tw, fill='none', stroke=WOOD_D, stroke_width=3.5, stroke_linecap='round'))
        for (bx, by, s) in ((60, 30, 1.1), (120, 58, 1.0), (190, 92, 1.2), (210, 70, 0.8), (66, 118, 0.9), (20, 60, 0.9), (150, 100, 0.7)):
            d.add(blossom(x0 - side * bx, by, s))
    return save('diploma_bg', d)


def blossom(x, y, s=1.0):
    it = []
    for k in range(5):
        a = k * 72 - 90
        it.append(g([el('path', d='M 0 0 C -9 -6 -8 -17 -3 -19 L 0 -15 L 3 -19 C 8 -17 9 -6 0 0 Z', fill='#ffc2d1', stroke=OUT, stroke_width=1.8, stroke_linejoin='round')], rot=a))
    it.append(el('circle', cx=0, cy=0, r=4, fill='#ff8fa8', stroke=OUT, stroke_width=1.4))
    return g(it, x, y, s)


def draw_petals():
    files = []
    for k in range(4):
        d = Doc(26, 26)
        d.add(g([el('path', d='M 0 9 C -8 4 -8 -6 -3 -9 L 0 -6 L 3 -9 C 8 -6 8 4 0 9 Z', fill='#ffc2d1' if k % 2 else '#ffd6e0', stroke='#d9738c', stroke_width=1.3)], 13, 13, rot=k * 50 - 40))
        files.append(save('petal%d' % k, d))
    return files


def draw_scroll_parts():
    p = Doc(PAPER_W, PAPER_H)
    p.add(el('rect', x=0, y=0, width=PAPER_W, height=PAPER_H, fill=p.lin([(0, '#efdcb4'), (0.06, PAPER), (0.9, '#fbf0da'), (1, '#ead5aa')], 0, 0, 0, 1)))
    p.add(el('path', d='M 0 1.5 L %s 1.5 M 0 %s L %s %s' % (fmt(PAPER_W), fmt(PAPER_H - 1.5), fmt(PAPER_W), fmt(PAPER_H - 1.5)), stroke=OUT, stroke_width=3))
    paper = save('dip_paper', p)

    r = Doc(ROD_W, ROD_H)
    wood = r.lin([(0, WOOD_D), (0.35, '#d9a865'), (0.6, '#c08a50'), (1, WOOD_D)], 0, 0, 1, 0)
    knob = r.lin([(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 0)
    r.add(el('rect', x=8, y=14, width=28, height=ROD_H - 28, rx=10, fill=wood, **line_style(2.8)))
    r.add(el('path', d='M 16 22 L 16 %s' % fmt(ROD_H - 22), stroke='#f2cf96', stroke_width=3, stroke_opacity=0.7, stroke_linecap='round'))
    for y in (2, ROD_H - 22):
        r.add(el('rect', x=3, y=y, width=38, height=20, rx=9, fill=knob, **line_style(2.6)))
        r.add(el('rect', x=9, y=y + 4, width=8, height=6, rx=3, fill=WHITE, fill_opacity=0.6))
    rod = save('dip_rod', r)

    rl = Doc(96, ROD_H)
    roll = rl.lin([(0, '#e2c995'), (0.3, PAPER), (0.7, '#f6e7c8'), (1, '#d9bd88')], 0, 0, 1, 0)
    knob = rl.lin([(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 0)
    rl.add(el('rect', x=14, y=14, width=68, height=ROD_H - 28, rx=14, fill=roll, **line_style(3)))
    for y in (2, ROD_H - 22):
        rl.add(el('rect', x=10, y=y, width=76, height=20, rx=9, fill=knob, **line_style(2.6)))
    rl.add(el('rect', x=12, y=ROD_H / 2 - 14, width=72, height=28, fill=RUBY, **line_style(2.6)))
    rl.add(el('path', d='M 48 %s C 20 %s 14 %s 30 %s Z' % (fmt(ROD_H / 2), fmt(ROD_H / 2 - 40), fmt(ROD_H / 2 - 6), fmt(ROD_H / 2)), fill='#f0627a', **line_style(2.4)))
    rl.add(el('path', d='M 48 %s C 76 %s 82 %s 66 %s Z' % (fmt(ROD_H / 2), fmt(ROD_H / 2 - 40), fmt(ROD_H / 2 - 6), fmt(ROD_H / 2)), fill='#f0627a', **line_style(2.4)))
    rl.add(el('path', d='M 44 %s L 34 %s L 42 %s M 52 %s L 62 %s L 54 %s' % tuple(fmt(ROD_H / 2 + v) for v in (4, 46, 40, 4, 46, 40)), fill='none', stroke=OUT, stroke_width=6, stroke_linecap='round'))
    rl.add(el('path', d='M 44 %s L 34 %s L 42 %s M 52 %s L 62 %s L 54 %s' % tuple(fmt(ROD_H / 2 + v) for v in (4, 46, 40, 4, 46, 40)), fill='none', stroke='#f0627a', stroke_width=3, stroke_linecap='round'))
    rl.add(el('circle', cx=48, cy=ROD_H / 2, r=8, fill=RUBY, **line_style(2.4)))
    rolled = save('dip_rolled', rl)

    b = Doc(PAPER_W, PAPER_H)
    gold = '#d9a520'
    b.add(el('rect', x=26, y=20, width=PAPER_W - 52, height=PAPER_H - 40, rx=8, fill='none', stroke=gold, stroke_width=3.5))
    b.add(el('rect', x=36, y=30, width=PAPER_W - 72, height=PAPER_H - 60, rx=5, fill='none', stroke=gold, stroke_width=1.6))
    for (cx, cy, ang) in ((36, 30, 45), (PAPER_W - 36, 30, 135), (36, PAPER_H - 30, -45), (PAPER_W - 36, PAPER_H - 30, -135)):
        b.add(leaf(b, cx, cy, 34, ang - 22, 0.45, ('#9be26f', '#5aa844'), 2.2, vein=False))
        b.add(leaf(b, cx, cy, 34, ang + 22, 0.45, (LEAF, '#4f9a3a'), 2.2, vein=False))
        b.add(el('circle', cx=cx, cy=cy, r=5, fill=GOLD, **line_style(2)))
    b.add(el('path', d='M 200 118 L 400 118', stroke=gold, stroke_width=2, stroke_linecap='round'))
    b.add(el('circle', cx=300, cy=118, r=4, fill=gold))
    b.add(el('path', d='M 70 272 L 230 272', stroke=OUT, stroke_width=2, stroke_linecap='round', stroke_opacity=0.6))
    b.add(el('path', d='M 86 262 C 100 240 110 270 124 250 C 136 236 140 266 160 256 C 176 248 184 262 204 252', fill='none', stroke='#3b4a8a', stroke_width=2.6, stroke_linecap='round'))
    border = save('dip_border', b)

    s = Doc(130, 150)
    for side, col in ((-1, RUBY), (1, TEAL)):
        s.add(el('polygon', points=pts([(65 + side * 4, 80), (65 + side * 34, 92), (65 + side * 40, 146), (65 + side * 28, 136), (65 + side * 18, 146), (65 + side * 8, 92)]), fill=col, **line_style(2.6)))
    bumps = []
    for k in range(28):
        a = math.radians(k * 360 / 28)
        rr = 50 if k % 2 == 0 else 45
        bumps.append((65 + rr * math.cos(a), 62 + rr * math.sin(a)))
    s.add(el('polygon', points=pts(bumps), fill=s.lin([(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)], 0, 0, 1, 1), **line_style(3)))
    s.add(el('circle', cx=65, cy=62, r=35, fill='#f7c531', stroke='#d99a00', stroke_width=3))
    s.add(el('circle', cx=65, cy=62, r=29, fill='none', stroke='#fff4bf', stroke_width=2))
    s.add(student(s, 65, 70, 0.44, skin=SKINS[0], hair=HAIRS[1], top='two', face='happy', cap=True, mound=False))
    s.add(el('path', d='M 40 38 Q 52 28 66 28', fill='none', stroke=WHITE, stroke_width=3.5, stroke_linecap='round', stroke_opacity=0.7))
    seal = save('dip_seal', s)
    return paper, rod, rolled, border, seal


def build_diploma(art):
    bg = draw_diploma_bg()
    petals = draw_petals()
    paper, rod, rolled, border, seal = draw_scroll_parts()
    grads = [student_file('dip_l', skin=SKINS[0], hair=HAIRS[1], top='two', face='happy', cap=True),
             student_file('dip_r', skin=SKINS[3], hair=HAIRS[3], top='bud', face='wink', cap=True, flip=True)]
    sp = 'screens/sparkle.svg'

    px, py = PAPER_X, PAPER_Y
    words = [I(border, px, py, PAPER_W, PAPER_H),
             T(px, py + 36, PAPER_W, 40, 30, '#b07a10', 'center', DIPLOMA['title'], True)]
    words += shadowed(px + 30, py + 70, PAPER_W - 60, 40, 30, TEXT, '#f3c64a', 'center', DIPLOMA['school'])
    words += [T(px + 40, py + y, PAPER_W - 80, 28, 19, TEXT, 'center', line)
              for y, line in zip((128, 155, 190), DIPLOMA['lines'])]
    words.append(T(px + 62, py + 276, 180, 26, 16, '#6e5a44', 'center', DIPLOMA['signed'], True))
    art.symbol('scr_diploma_text', [words], note='the diploma\'s wording and border (faded in as a whole)')
    art.symbol('scr_diploma_seal', [[I(seal, -65, -62, 130, 150)]], note='the gold seal, origin in its middle')
    make_button(art, 'back', 330, 62, (TEAL, TEAL_HI, TEAL_LO), BACK_TO_GARDEN, 23, 'home')

    rnd = random.Random(12)
    plan = []
    while len(plan) < 26:
        p = dict(f=rnd.randrange(4), fx=rnd.uniform(-40, W), fy=rnd.uniform(0, 620), vy=rnd.uniform(5, 9), vx=rnd.uniform(3, 7),
                 sway=rnd.uniform(6, 14), ph=rnd.uniform(0, 6.3), s=rnd.uniform(0.8, 1.3))
        if 200 < p['fx'] < 760 and 160 < p['fy'] < 450:
            continue  # where the petals come to rest they leave the wording readable
        plan.append(p)
    last = DIPLOMA_FRAMES - 1
    seal_at = (px + PAPER_W - 86, py + PAPER_H - 52)

    def look(t):
        lay = [I(bg, 0, 0, W, H)]
        lay.append(stu_layer(grads[0], 92, 520, 1.0))
        lay.append(stu_layer(grads[1], 868, 520, 1.0))
        cx = 480
        if t < 4:
            drop = -540 * (1 - back_out(t / 3.0, 1.3))
            lay.append(I(rolled, cx - 48, py - 21 + drop, 96, ROD_H))
        else:
            u = ease_out((t - 4) / 7.0)
            w = lerp(56, PAPER_W, u)
            lay.append(I(paper, cx - w / 2, py, w, PAPER_H))
            lay.append(C('words', 'scr_diploma_text', 0, 0, alpha=clamp((t - 10) / 5.0)))
            v = clamp((t - 13) / 3.0)
            lay.append(C('seal', 'scr_diploma_seal', seal_at[0], seal_at[1], 0.08 + 0.8 * back_out(v, 2.4) if v > 0 else 0.1,
                         alpha=1.0 if v > 0 else 0))
            for side in (-1, 1):
                rx = cx + side * w / 2 - ROD_W / 2
                lay.append(I(rod, rx, py - 21, ROD_W, ROD_H))
        if t >= 15:
            for (x, y, s, ph) in ((176, 112, 0.9, 0), (790, 118, 1.0, 2), (800, 470, 0.7, 1), (164, 470, 0.6, 3)):
                tw = 0.6 + 0.4 * math.cos((t + ph * 2) * 0.9) if t < last else 1.0
                r = 20 * s * tw * clamp((t - 14) / 3.0)
                lay.append(I(sp, x - r, y - r, 2 * r, 2 * r))
        for p in plan:
            k = last - t
            x = p['fx'] - p['vx'] * k + p['sway'] * math.sin(p['ph'] + t * 0.4)
            y = p['fy'] - p['vy'] * k
            if y < -30 or x < -30 or x > W + 30:
                continue
            sz = 22 * p['s']
            lay.append(I(petals[(p['f'] + (t // 3)) % 4 if t < last else p['f']], x - sz / 2, y - sz / 2, sz, sz))
        return lay

    sequence_then_stop(art, 'scr_diploma', look, DIPLOMA_FRAMES, ('diploma', 'diploma'), ('diploma_end', 'bt_clear2'),
                       ('back', 'scr_btn_back', BTN_BACK, 15),
                       ('the diploma unrolls, petals drift: one pose per position 65..85',
                        'the diploma under the %s button (position 86)' % BACK_TO_GARDEN))


# ---------------------------------------------------------------------------------------------
# The window icon: a sprout student's face

def draw_icon():
    """Drawn for 64 pixels: fewer details and thicker lines than the students on the screens."""
    d = Doc(64, 64)
    d.add(el('rect', x=2, y=2, width=60, height=60, rx=14, fill=d.lin([(0, '#bfe6fb'), (1, '#f4fbff')], 0, 0, 0, 1), stroke=OUT, stroke_width=2.5))
    d.add(el('path', d='M 3.3 47 Q 32 40 60.7 47 L 60.7 48 Q 60.7 60.7 48 60.7 L 16 60.7 Q 3.3 60.7 3.3 48 Z', fill=GRASS))
    # sprout
    d.add(el('path', d='M 32 22 C 33 18 31 15 32 12', fill='none', stroke=OUT, stroke_width=5, stroke_linecap='round'))
    d.add(el('path', d='M 32 22 C 33 18 31 15 32 12', fill='none', stroke='#5aa844', stroke_width=2.2, stroke_linecap='round'))
    d.add(leaf(d, 32, 12.5, 15, -160, 0.5, (LEAF, '#4f9a3a'), 2, vein=False))
    d.add(leaf(d, 32, 12, 17, -28, 0.5, ('#86d860', LEAF), 2, vein=False))
    # face
    skin = d.rad([(0, shade(SKINS[0], 0.55)), (0.65, SKINS[0]), (1, shade(SKINS[0], -0.08))], 0.38, 0.32, 0.75)
    d.add(el('ellipse', cx=32, cy=37, rx=20, ry=18, fill=skin, stroke=OUT, stroke_width=2.6))
    d.add(el('path', d='M 12.6 34 C 13 24 22 19.5 32 19.5 C 42 19.5 51 24 51.4 34 C 47 30 44 31 41 27 C 38 31 33 30 31 26.5 C 28 31 22 31 20 28 C 18 31 15.5 32 12.6 34 Z',
             fill=HAIRS[1], stroke=OUT, stroke_width=2.2, stroke_linejoin='round'))
    for x in (24.5, 39.5):
        d.add(el('ellipse', cx=x, cy=37.5, rx=2.9, ry=3.7, fill=TEXT))
        d.add(el('circle', cx=x + 1, cy=36.2, r=1.1, fill=WHITE))
    d.add(el('ellipse', cx=19.5, cy=43, rx=3.6, ry=2.3, fill='#ff8f8f', fill_opacity=0.6))
    d.add(el('ellipse', cx=44.5, cy=43, rx=3.6, ry=2.3, fill='#ff8f8f', fill_opacity=0.6))
    d.add(el('path', d='M 28 43.5 Q 32 47.5 36 43.5', fill='none', stroke=TEXT, stroke_width=2.2, stroke_linecap='round'))
    # soil mound
    d.add(el('path', d='M 4 60 C 5 52 14 48.5 24 50 C 29 48.5 35 48.5 40 50 C 50 48.5 59 52 60 60 Z', fill=soil_fill(d), stroke=OUT, stroke_width=2.4, stroke_linejoin='round'))
    d.add(el('circle', cx=16, cy=56, r=1.4, fill=SOIL_D))
    d.add(el('circle', cx=46, cy=55.5, r=1.6, fill=SOIL_D))
    d.add(el('rect', x=2, y=2, width=60, height=60, rx=14, fill='none', stroke=OUT, stroke_width=2.5))
    return d.render()

# ---------------------------------------------------------------------------------------------


# The notice: a banner the game lays over any screen to say what can cost progress (a save
# that cannot be written, an old save kept aside). Two text lines the code fills.
NOTICE_AT = (90, 82)
NOTICE_W, NOTICE_H = 780, 72


def build_notice(art):
    d = Doc(NOTICE_W, NOTICE_H)
    d.add(el('rect', x=4, y=7, width=NOTICE_W - 6, height=NOTICE_H - 8, rx=18, fill=OUT, fill_opacity=0.25))
    d.add(el('rect', x=2, y=2, width=NOTICE_W - 6, height=NOTICE_H - 8, rx=18,
             fill=d.lin([(0, '#fff4dc'), (1, '#fde2b8')], 0, 0, 0, 1), **line_style(3)))
    d.add(el('rect', x=10, y=10, width=8, height=NOTICE_H - 24, rx=4, fill=RUBY))
    cx, cy = 50, (NOTICE_H - 6) / 2
    d.add(el('circle', cx=cx, cy=cy, r=19, fill=RUBY, **line_style(2.6)))
    d.add(el('rect', x=cx - 3.2, y=cy - 12, width=6.4, height=15, rx=3.2, fill=WHITE))
    d.add(el('circle', cx=cx, cy=cy + 8.5, r=3.6, fill=WHITE))
    panel = save('notice', d)
    art.symbol('scr_notice', [[I(panel, 0, 0, NOTICE_W, NOTICE_H)]],
               note='the notice banner; the game fills notice_line1 and notice_line2 over it')
    x, y = NOTICE_AT
    art.scene('notice', [('notice', 'scr_notice', x, y),
                         F('notice_line1', x + 84, y + 9, NOTICE_W - 108, 24, 17, TEXT, 'left', '', True),
                         F('notice_line2', x + 84, y + 35, NOTICE_W - 108, 22, 15, TEXT, 'left', '')],
              note='laid over every screen while the game has something to tell (hidden otherwise)')


# The question under the notice: the window was closed and its save failed, so the game asks
# before it ends. A tray hanging from the banner with two buttons; the game binds them.
QUESTION_AT = (NOTICE_AT[0] + 140, NOTICE_AT[1] + NOTICE_H - 4)
QUESTION_W, QUESTION_H = NOTICE_W - 280, 84
QUESTION_BTN_W, QUESTION_BTN_H = 224, 46


def build_notice_question(art):
    d = Doc(QUESTION_W, QUESTION_H)
    d.add(el('rect', x=4, y=7, width=QUESTION_W - 6, height=QUESTION_H - 8, rx=18, fill=OUT, fill_opacity=0.25))
    d.add(el('rect', x=2, y=2, width=QUESTION_W - 6, height=QUESTION_H - 8, rx=18,
             fill=d.lin([(0, '#fde2b8'), (1, '#f9d49c')], 0, 0, 0, 1), **line_style(3)))
    tray = save('notice_question', d)
    art.symbol('scr_notice_question', [[I(tray, 0, 0, QUESTION_W, QUESTION_H)]],
               note='the tray under the notice that holds its two answers')
    quit_w, _ = make_button(art, 'quitnosave', QUESTION_BTN_W, QUESTION_BTN_H, (RUBY, shade(RUBY, 0.14), shade(RUBY, -0.12)),
                            QUIT_QUESTION['quit'], 17, None)
    make_button(art, 'keepplaying', QUESTION_BTN_W, QUESTION_BTN_H, (TEAL, TEAL_HI, TEAL_LO), QUIT_QUESTION['keep'], 17, None)
    x, y = QUESTION_AT
    gap = (QUESTION_W - 6 - 2 * quit_w) / 3
    by = y + 12
    art.scene('notice_question', [('noticequestion', 'scr_notice_question', x, y),
                                  ('bt_quitnosave', 'scr_btn_quitnosave', x + gap, by, 'button'),
                                  ('bt_keepplaying', 'scr_btn_keepplaying', x + 2 * gap + quit_w, by, 'button')],
              note='laid over every screen, under the notice, while the game asks whether to quit without saving')


# The sound level, shown for a moment over any screen when a key changes it: a small card with
# the speaker and its words, held a second, then fading away.
LEVEL_AT = (380, 82)
LEVEL_W, LEVEL_H = 200, 52
LEVEL_HOLD, LEVEL_FADE = 30, 10      # frames at 24 a second


def build_level_card(art):
    d = Doc(LEVEL_W, LEVEL_H)
    d.add(el('rect', x=3, y=5, width=LEVEL_W - 5, height=LEVEL_H - 6, rx=16, fill=OUT, fill_opacity=0.25))
    d.add(el('rect', x=1.5, y=1.5, width=LEVEL_W - 5, height=LEVEL_H - 6, rx=16,
             fill=d.lin([(0, TEAL_HI), (1, TEAL)], 0, 0, 0, 1), **line_style(2.6)))
    card = save('level_card', d)
    iw, ih = SOUND_ICON[2], SOUND_ICON[3]
    faces = []
    for level, speaker in enumerate(sound_level_poses()):
        text = LEVEL_WORDS['level'] % (level, SOUND_STEPS) if level else LEVEL_WORDS['off']
        faces.append([I(card, 0, 0, LEVEL_W, LEVEL_H), I(speaker[0][1], 12, (LEVEL_H - 6 - ih) / 2.0, iw, ih)] +
                     shadowed(68, 13, LEVEL_W - 82, 22, 17, WHITE, '#24777f', 'left', text))
    art.symbol('scr_level_face', faces, note='the sound level card: 1 muted, 2..6 the volume steps 1..5')
    poses = [('stop', [C('face', 'scr_level_face', 0, 0, alpha=0)])]
    for n in range(LEVEL_HOLD + LEVEL_FADE):
        alpha = 1.0 if n < LEVEL_HOLD else 1.0 - (n - LEVEL_HOLD + 1) / (LEVEL_FADE + 1.0)
        last = n == LEVEL_HOLD + LEVEL_FADE - 1
        poses.append(('goto 1' if last else '', [C('face', 'scr_level_face', 0, 0, alpha=alpha)]))
    art.symbol('scr_level_card', poses, note='1 shows nothing; playing from 2 shows the face, then fades it out')
    x, y = LEVEL_AT
    art.scene('overlay_level', [('levelcard', 'scr_level_card', x, y)],
              note='laid over every screen: the sound level, for a moment after a key changed it')


def main():
    out = output_dir(__doc__)
    art = ArtFile(['Sprout Academy: loading, intro, title, clear sequence.',
                   'Written by tools/art/gen_screens.py; edit the script, not this file.'], 'scr_')
    build_front_screens(art)
    build_clear(art)
    build_diploma(art)
    build_notice(art)
    build_notice_question(art)
    build_level_card(art)
    timeline = ArtFile(['Sprout Academy timeline: one line per position 1..86 (24 per second).',
                        'Written by tools/art/gen_screens.py; edit the script, not this file.'], 'scr_')
    positions = []

    def at(words, scene, instance=None, poses=1):
        """The next positions: one showing scene, or a run posing instance 1..poses over them
        (words, such as its label, go on the first)."""
        for k in range(poses):
            positions.append(scene)
            n = len(positions)
            timeline.lines.append('frame %d%s scene %s%s' % (n, ' ' + words if words and k == 0 else '', scene,
                                                             ' set %s %d' % (instance, k + 1) if instance else ''))

    def pose_count(sym):
        return len(art.symbols[sym])

    at('mark loading', 'loading')
    at('mark boot', 'loading')
    at('', 'intro', 'intro', pose_count('scr_intro'))
    at('mark title', 'title', 'curtain', pose_count('scr_curtain'))
    at('label main', MAIN_SCENE)
    for k, scene in enumerate(COUNCIL_SCENES):
        at('label seitokai%d' % (k + 1), scene)
    at('label zukan', BOOK_SCENE)
    at('label help', HELP_SCENE)
    at('label gameclear', 'clear', 'celebration', pose_count('scr_clear_anim'))
    at('mark clearnext', 'clear_next')
    at('', 'diploma', 'diploma', pose_count('scr_diploma_anim'))
    at('mark clearend', 'diploma_end')
    assert len(positions) == 86, 'the timeline has 86 positions'
    # Where the scenes are: this script's own in screens.art (the notice's too), the rest in the
    # other generators' files.
    own = tuple(ln.split()[1] for ln in art.lines if ln.startswith('scene '))
    timeline.lines += ['', '# The files that hold the scenes: the game names the one that is missing.']
    for file, scenes in (('screens.art', own),) + SCENE_FILES:
        timeline.lines.append('scenes %s %s' % (file, ' '.join(scenes)))
    assert set(positions) <= {s for _, scenes in (('', own),) + SCENE_FILES for s in scenes}
    write_out(out, ['screens'], WRITTEN, {'icon.svg': draw_icon(), 'screens.art': art.text(),
                                          'timeline.art': timeline.text()})
    print('wrote %d pictures, screens.art and timeline.art' % len(WRITTEN))


if __name__ == '__main__':
    main()
