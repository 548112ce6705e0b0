# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""What the art generators of Sprout Academy have in common.

gen_main.py, gen_screens.py, gen_book.py and gen_council.py import this module (from their own
folder): the folders and the order the generators run in, the stage size, the palette, the SVG
documents (with the main screen's stretched variant), element and shape helpers and path
geometry, the small drawing pieces, button icons and buttons several screens use, the names of
the pictures one generator draws and another places, the text layers, the writing of .art
files, the output folder, and the reader of the game's fixed tables (src/state/tables.h).
What the art says is in content.py.
Standard library only; only write_out writes files, and only when a generator calls it.
"""

import argparse
import collections
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
ART_DIR = os.path.join(ROOT, 'assets', 'art')
TABLES_H = os.path.join(ROOT, 'src', 'state', 'tables.h')

# The generators, in the order they must run: the later ones place pictures the main screen's
# generator draws (the students, the staff portraits, the items).
GENERATORS = ('gen_main.py', 'gen_screens.py', 'gen_book.py', 'gen_council.py')

# The licence lines every text file the generators write starts with, as comments: the art and
# its words are under CC BY 4.0 (these scripts themselves under MIT, above).
# REUSE-IgnoreStart
LICENCE_LINES = ('SPDX-FileCopyrightText: 2026 The Sprout Academy developers',
                 'SPDX-License-Identifier: CC-BY-4.0')
# REUSE-IgnoreEnd

W, H = 960, 640  # the stage

# ---------------------------------------------------------------------------------------------
# Palette (shared by all the game's art)
OUT = '#4a3222'            # outline brown used by every drawing
CREAM, PAPER = '#fbf4e4', '#fffaf0'
SKY_TOP, SKY_LOW = '#cfeefc', '#eaf8ff'
GRASS, GRASS_D, LEAF = '#8ccf6a', '#5fa548', '#6cc04a'
SOIL, SOIL_D, SOIL_L = '#9a6a43', '#6e4528', '#b98458'
WOOD, WOOD_B, WOOD_D = '#eec98f', '#b9824a', '#8a5a2e'
CORAL, CORAL_HI, CORAL_LO = '#ff8a5b', '#ff9f78', '#e8683a'
TEAL, TEAL_HI, TEAL_LO = '#3fb3bf', '#5cc6d1', '#2f939d'
DISABLED = '#c9bfb0'
TEXT = '#3b2a1a'
GOLD, GOLD_D = '#ffd54a', '#f2a900'
RUBY, VIOLET = '#e2445c', '#8e6bd8'
WITHER, WITHER_D = '#9c8f7a', '#6e6352'
WHITE = '#ffffff'
CAP = '#3a3556'
CONFETTI = [CORAL, TEAL, GOLD, RUBY, VIOLET, LEAF, '#59b7f0']


# ---------------------------------------------------------------------------------------------
# Numbers and colours

def fmt(v):
    """Short decimal form of a number for SVG and .art output."""
    if isinstance(v, str):
        return v
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pt(p):
    """One point as SVG path and points text: "x,y"."""
    return '%s,%s' % (fmt(p[0]), fmt(p[1]))


def pts(points):
    return ' '.join(pt(p) for p in points)


def shade(color, f):
    """Mixes a #rrggbb colour towards white (f > 0) or black (f < 0)."""
    r, g_, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 0:
        r, g_, b = (int(c + (255 - c) * f) for c in (r, g_, b))
    else:
        r, g_, b = (int(c * (1 + f)) for c in (r, g_, b))
    return '#%02x%02x%02x' % (r, g_, b)


def mix(a, b, t):
    """The colour t of the way from #rrggbb a to #rrggbb b, rounded."""
    A, B = (tuple(int(c.lstrip('#')[i:i + 2], 16) for i in (0, 2, 4)) for c in (a, b))
    return '#%02x%02x%02x' % tuple(int(round(A[i] + (B[i] - A[i]) * t)) for i in range(3))


# ---------------------------------------------------------------------------------------------
# SVG building

def el(tag, **a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.rstrip('_').replace('_', '-'), fmt(v)))
    return '<%s %s/>' % (tag, ' '.join(parts))


def line_style(width=3, color=OUT):
    return dict(stroke=color, stroke_width=width, stroke_linejoin='round', stroke_linecap='round')


def flatten(items):
    """The shapes of nested lists and tuples, in order; empty entries (None, '') are dropped."""
    out = []
    for it in items:
        if isinstance(it, (list, tuple)):
            out.extend(flatten(it))
        elif it:
            out.append(it)
    return out


def coord(v, user):
    # bounding-box gradient coordinates go out as percentages: the game's SVG reader takes a bare
    # number there as user units
    return fmt(v) if user else fmt(v * 100) + '%'


class Doc:
    """One SVG file: gradients in defs and shapes in the body. The same gradient asked for again
    is the one already defined."""

    share_gradients = True

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.cache = {}

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = '' if op == 1 else ' stop-opacity="%s"' % fmt(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(off), col, extra))
        return ''.join(out)

    def _gradient_attrs(self, places, user):
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        return places + units

    def _gradient(self, key, tag, places, user, stops):
        if self.share_gradients and key in self.cache:
            return self.cache[key]
        gid = 'g%d' % (len(self.defs) + 1)
        self.defs.append('<%s id="%s"%s>%s</%s>' % (tag, gid, self._gradient_attrs(places, user),
                                                    self._stops(stops), tag))
        self.cache[key] = 'url(#%s)' % gid
        return self.cache[key]

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ('l', tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        c = [coord(v, user) for v in (x1, y1, x2, y2)]
        return self._gradient(key, 'linearGradient', ' x1="%s" y1="%s" x2="%s" y2="%s"' % tuple(c), user, stops)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        key = ('r', tuple(map(tuple, stops)), cx, cy, r, fx, fy, user)
        places = ' cx="%s" cy="%s" r="%s"' % (coord(cx, user), coord(cy, user), coord(r, user))
        if fx is not None:
            places += ' fx="%s" fy="%s"' % (coord(fx, user), coord(fy, user))
        return self._gradient(key, 'radialGradient', places, user, stops)

    def lg(self, x1, y1, x2, y2, *stops):
        """A linear gradient in user units from x1,y1 to x2,y2; stops are (offset, colour) pairs."""
        return self.lin(stops, x1, y1, x2, y2, user=True)

    def rg(self, cx, cy, r, *stops):
        """A radial gradient in user units around cx,cy."""
        return self.rad(stops, cx, cy, r, user=True)

    def add(self, *items):
        """Adds shapes to the body; lists and tuples of shapes are taken apart."""
        self.body.extend(flatten(items))

    def render(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h)))
        defs = '<defs>\n%s\n</defs>\n' % '\n'.join(self.defs) if self.defs else ''
        return head + defs + '\n'.join(self.body) + '\n</svg>\n'


class StretchDoc(Doc):
    """An SVG of the main screen: stretched to fill its box (preserveAspectRatio none), each
    gradient defined anew, its units written first, and all of defs on one line."""

    share_gradients = False

    def _gradient_attrs(self, places, user):
        return (' gradientUnits="userSpaceOnUse"' if user else '') + places

    def render(self):
        w, h = fmt(self.w), fmt(self.h)
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
               'viewBox="0 0 %s %s" preserveAspectRatio="none">' % (w, h, w, h)]
        if self.defs:
            out.append('<defs>' + ''.join(self.defs) + '</defs>')
        out.extend(self.body)
        out.append('</svg>')
        return '\n'.join(out) + '\n'


def g(items, tx=0, ty=0, s=1, sy=None, rot=0, opacity=None, transform=None):
    """A group of shapes (lists among the items are taken apart) moved, turned and scaled; or
    with transform, under that transform as written."""
    tr = []
    if tx or ty:
        tr.append('translate(%s %s)' % (fmt(tx), fmt(ty)))
    if rot:
        tr.append('rotate(%s)' % fmt(rot))
    if s != 1 or (sy is not None and sy != s):
        tr.append('scale(%s %s)' % (fmt(s), fmt(sy if sy is not None else s)))
    if transform:
        assert not tr, 'a transform as written or moves, not both'
        tr = [transform]
    attr = ' transform="%s"' % ' '.join(tr) if tr else ''
    if opacity is not None:
        attr += ' opacity="%s"' % fmt(opacity)
    return '<g%s>%s</g>' % (attr, ''.join(flatten(items)))


# ---------------------------------------------------------------------------------------------
# Geometry for paths (angles in degrees, y down)

def polar(a, r, c):
    """The point at angle a and distance r from c."""
    t = math.radians(a)
    return (c[0] + r * math.cos(t), c[1] + r * math.sin(t))


def rotate(p, a, c):
    """p turned by a around c."""
    t = math.radians(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(t) - y * math.sin(t), c[1] + x * math.sin(t) + y * math.cos(t))


def arc_c(cx, cy, rx, ry, a0, a1):
    """Cubic segments along an ellipse from angle a0 to a1."""
    out = []
    n = max(1, int(math.ceil(abs(a1 - a0) / 90.0)))
    da = (a1 - a0) / n
    for i in range(n):
        t0 = math.radians(a0 + da * i)
        t1 = math.radians(a0 + da * (i + 1))
        k = 4.0 / 3.0 * math.tan((t1 - t0) / 4)
        x0, y0 = cx + rx * math.cos(t0), cy + ry * math.sin(t0)
        x1, y1 = cx + rx * math.cos(t1), cy + ry * math.sin(t1)
        c1 = (x0 - k * rx * math.sin(t0), y0 + k * ry * math.cos(t0))
        c2 = (x1 + k * rx * math.sin(t1), y1 - k * ry * math.cos(t1))
        out.append('C %s %s %s' % (pt(c1), pt(c2), pt((x1, y1))))
    return ' '.join(out)


def arc_d(cx, cy, rx, ry, a0, a1):
    """An open path along an ellipse from angle a0 to a1."""
    return 'M %s %s' % (pt((cx + rx * math.cos(math.radians(a0)),
                            cy + ry * math.sin(math.radians(a0)))),
                        arc_c(cx, cy, rx, ry, a0, a1))


def smooth(points, closed=True, t=1.0):
    """A Catmull-Rom curve through the points, as cubic path segments."""
    n = len(points)
    d = 'M %s' % pt(points[0])
    for i in range(n if closed else n - 1):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        d += ' C %s %s %s' % (pt(c1), pt(c2), pt(p2))
    return d + (' Z' if closed else '')


def poly(points, closed=True):
    """Straight lines through the points, as a path."""
    d = 'M %s' % pt(points[0]) + ''.join(' L %s' % pt(p) for p in points[1:])
    return d + (' Z' if closed else '')


# ---------------------------------------------------------------------------------------------
# Shapes with their paint in order: fill, then an outline colour and width (round joins and
# caps), then any other attribute

def _paint(fill, stroke, sw, kw):
    a = dict(fill=fill if fill else 'none')
    if stroke:
        a['stroke'] = stroke
        a['stroke_width'] = float(sw if sw is not None else 2.5)
        a['stroke_linejoin'] = 'round'
        a['stroke_linecap'] = 'round'
    for k, v in kw.items():
        a[k] = float(v) if isinstance(v, (int, float)) and not isinstance(v, bool) else v
    return a


def circle(cx, cy, r, fill, stroke=None, sw=None, **kw):
    return el('circle', cx=float(cx), cy=float(cy), r=float(r), **_paint(fill, stroke, sw, kw))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
    return el('ellipse', cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry),
              **_paint(fill, stroke, sw, kw))


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=None, **kw):
    a = dict(x=float(x), y=float(y), width=float(w), height=float(h))
    if rx:
        a['rx'] = float(rx)
        a['ry'] = float(rx)
    return el('rect', **a, **_paint(fill, stroke, sw, kw))


def path(d, fill, stroke=None, sw=None, **kw):
    return el('path', d=d, **_paint(fill, stroke, sw, kw))


def line(x1, y1, x2, y2, stroke, sw=2.5, **kw):
    return el('line', x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
              **_paint(None, stroke, sw, kw))


def shadow(cx, cy, rx, ry, op=0.18):
    return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=OUT, fill_opacity=op)


# ---------------------------------------------------------------------------------------------
# Small pieces of drawing used on several screens

def leaf(d, x, y, length, angle, width=0.42, colors=(LEAF, GRASS_D), outline=2.5, vein=True):
    """A pointed leaf with its stalk end at x,y, pointing along angle (degrees, 0 = right, -90 = up)."""
    L, wd = length, length * width
    fill = d.lin([(0, colors[0]), (1, colors[1])], 0, 0, 0, 1)
    path = ('M 0 0 C %s %s %s %s %s 0 C %s %s %s %s 0 0 Z'
            % (fmt(L * 0.25), fmt(-wd), fmt(L * 0.72), fmt(-wd * 0.9), fmt(L),
               fmt(L * 0.72), fmt(wd * 0.75), fmt(L * 0.25), fmt(wd * 0.85)))
    items = [el('path', d=path, fill=fill, **line_style(outline))]
    if vein:
        items.append(el('path', d='M %s 0 Q %s %s %s 0' % (fmt(L * 0.1), fmt(L * 0.5), fmt(-wd * 0.12), fmt(L * 0.84)),
                        fill='none', stroke=shade(colors[0], 0.45), stroke_width=max(1.2, L * 0.03),
                        stroke_linecap='round', stroke_opacity=0.85))
    return g(items, x, y, rot=angle)


def sprout(d, x, y, s=1.0, lean=0, wilted=False):
    """A two-leaf sprout whose stem starts at x,y and grows up."""
    stem = 'M 0 0 C 3 -10 -3 -18 1 -28'
    stem_col = '#5aa844' if not wilted else WITHER
    cols1 = (LEAF, '#4f9a3a') if not wilted else (WITHER, WITHER_D)
    cols2 = ('#86d860', LEAF) if not wilted else ('#b3a78f', WITHER)
    a1, a2 = (-158, -28) if not wilted else (-205, 40)
    items = [el('path', d=stem, fill='none', stroke=OUT, stroke_width=7.5, stroke_linecap='round'),
             el('path', d=stem, fill='none', stroke=stem_col, stroke_width=3.6, stroke_linecap='round'),
             leaf(d, 1, -27, 30, a1, 0.46, cols1, 2.6),
             leaf(d, 1, -28, 34, a2, 0.46, cols2, 2.6)]
    return g(items, x, y, s, rot=lean)


def rrect(x, y, w, h, r, **kw):
    return el('rect', x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    return [polar(rot + k * 180.0 / n, r1 if k % 2 == 0 else r2, (cx, cy)) for k in range(n * 2)]


def star(cx, cy, r, fill, outline=2.2, inner=0.48):
    """A star; outline None draws it without a rim."""
    kw = line_style(outline) if outline is not None else {}
    return el('polygon', points=pts(star_pts(cx, cy, r, r * inner)), fill=fill, **kw)


def coin(d, cx, cy, r):
    """A gold point coin with a leaf on it (the points mark of the main screen)."""
    face = d.rad([(0, '#fff3b0'), (0.6, GOLD), (1, GOLD_D)], 0.38, 0.32, 0.8)
    return [el('circle', cx=cx, cy=cy + r * 0.14, r=r, fill=OUT, fill_opacity=0.2),
            el('circle', cx=cx, cy=cy, r=r, fill=face, **line_style(max(1.6, r * 0.13))),
            el('circle', cx=cx, cy=cy, r=r * 0.7, fill='none', stroke='#fff6c8', stroke_width=max(1, r * 0.08)),
            leaf(d, cx, cy + r * 0.4, r * 0.78, -122, 0.5, (LEAF, GRASS_D), max(1.2, r * 0.09), vein=False),
            leaf(d, cx, cy + r * 0.4, r * 0.78, -58, 0.5, ('#86d860', LEAF), max(1.2, r * 0.09), vein=False)]


def check_mark(cx, cy, s=1.0, color=WHITE):
    p = 'M -9 0 L -3 7 L 10 -8'
    return g([el('path', d=p, fill='none', stroke=OUT, stroke_width=9, stroke_linecap='round', stroke_linejoin='round'),
              el('path', d=p, fill='none', stroke=color, stroke_width=4.6, stroke_linecap='round', stroke_linejoin='round')],
             cx, cy, s)


def sparkle(x, y, r, color=WHITE, op=1.0, edge=None):
    p = 'M 0 %s Q 0 0 %s 0 Q 0 0 0 %s Q 0 0 %s 0 Q 0 0 0 %s Z' % (fmt(-r), fmt(r), fmt(r), fmt(-r), fmt(-r))
    kw = dict(fill=color, fill_opacity=op)
    if edge:
        kw.update(stroke=edge, stroke_width=max(1.0, r * 0.16), stroke_linejoin='round')
    return g([el('path', d=p, **kw)], x, y)


def tuft(x, y, s=1.0, color=GRASS_D):
    p = 'M -10 0 Q -8 -10 -12 -16 Q -4 -10 -2 -2 Q 0 -14 2 -20 Q 5 -10 3 -2 Q 8 -12 13 -14 Q 8 -6 9 0 Z'
    return g([el('path', d=p, fill=color)], x, y, s)


def flower(x, y, color, s=1.0):
    it = [el('path', d='M 0 0 Q 1 10 0 18', fill='none', stroke=GRASS_D, stroke_width=3, stroke_linecap='round')]
    for k in range(5):
        a = math.radians(k * 72 - 90)
        it.append(el('circle', cx=math.cos(a) * 6.5, cy=math.sin(a) * 6.5, r=5.2, fill=color, stroke=OUT, stroke_width=1.6))
    it.append(el('circle', cx=0, cy=0, r=4, fill=GOLD, stroke=OUT, stroke_width=1.6))
    return g(it, x, y, s)


def cloud(x, y, s=1.0, op=1.0):
    bumps = [(-52, 8, 26), (-22, -8, 34), (16, -16, 38), (52, 0, 28), (74, 12, 20)]
    it = [el('ellipse', cx=8, cy=22, rx=88, ry=16, fill='#d9eefa')]
    for bx, by, br in bumps:
        it.append(el('circle', cx=bx, cy=by, r=br, fill=WHITE))
    it.append(el('rect', x=-74, y=8, width=160, height=22, rx=11, fill=WHITE))
    return g(it, x, y, s, opacity=op)


def ribbon(d, cx, cy, w, h, color, tail=46):
    """A banner ribbon with folded tails, centred on cx,cy."""
    top = d.lin([(0, shade(color, 0.25)), (0.5, color), (1, shade(color, -0.12))], 0, 0, 0, 1)
    dark = shade(color, -0.32)
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    drop = h * 0.28
    it = []
    for side in (-1, 1):
        xe = x0 if side < 0 else x1
        xt = xe + side * tail
        tailp = [(xe - side * 8, y0 + drop), (xt, y0 + drop), (xt - side * tail * 0.35, y1 + drop - h / 2 + 2),
                 (xt, y1 + drop), (xe - side * 8, y1 + drop)]
        it.append(el('polygon', points=pts(tailp), fill=shade(color, -0.1), **line_style(3)))
        it.append(el('polygon', points=pts([(xe, y1), (xe - side * 16, y1 + drop), (xe - side * 16, y1)]), fill=dark,
                     **line_style(2.5)))
    body = 'M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z' % (
        fmt(x0), fmt(y0), fmt(cx), fmt(y0 - h * 0.22), fmt(x1), fmt(y0), fmt(x1), fmt(y1),
        fmt(cx), fmt(y1 - h * 0.22), fmt(x0), fmt(y1))
    it.append(el('path', d=body, fill=top, **line_style(3)))
    hl = 'M %s %s Q %s %s %s %s' % (fmt(x0 + 10), fmt(y0 + 7), fmt(cx), fmt(y0 - h * 0.22 + 7), fmt(x1 - 10), fmt(y0 + 7))
    it.append(el('path', d=hl, fill='none', stroke=WHITE, stroke_width=3, stroke_opacity=0.45, stroke_linecap='round'))
    return it


def school(d, x, y, s=1.0, full=True):
    """The academy building in the distance; x,y is the middle of its foot.

    full=False leaves out the flag on the tower and the window above the door (for small cards).
    """
    wall = d.lin([(0, '#fffaf0'), (1, '#f1e2c6')], 0, 0, 0, 1)
    roof = d.lin([(0, '#f0765a'), (1, '#cf5440')], 0, 0, 0, 1)
    it = [shadow(0, 2, 170, 10, 0.12),
          el('rect', x=-150, y=-70, width=300, height=70, fill=wall, **line_style(2.6)),
          el('path', d='M -160 -68 L -140 -92 L 140 -92 L 160 -68 Z', fill=roof, **line_style(2.6)),
          el('rect', x=-38, y=-112, width=76, height=112, fill=wall, **line_style(2.6)),
          el('path', d='M -46 -110 L 0 -146 L 46 -110 Z', fill=roof, **line_style(2.6)),
          el('circle', cx=0, cy=-88, r=13, fill=WHITE, **line_style(2.4)),
          el('path', d='M 0 -88 L 0 -96 M 0 -88 L 6 -85', fill='none', stroke=OUT, stroke_width=2, stroke_linecap='round')]
    if full:
        it += [el('path', d='M 0 -146 L 0 -166', stroke=OUT, stroke_width=2.2),
               el('path', d='M 0 -166 L 18 -160 L 0 -154 Z', fill=LEAF, **line_style(1.8))]
    it.append(el('path', d='M -14 0 L -14 -30 Q 0 -42 14 -30 L 14 0 Z', fill=WOOD_B, **line_style(2.4)))
    for row in (-58, -34):
        for col in (-128, -100, -72, 52, 80, 108):
            it.append(el('rect', x=col, y=row, width=18, height=16, rx=2, fill='#9fd9f2', **line_style(2)))
    if full:
        it.append(el('rect', x=-10, y=-66, width=20, height=18, rx=2, fill='#9fd9f2', **line_style(2)))
    return g(it, x, y, s)


def cap_shape(d, x, y, s=1.0, tilt=0, shine=True):
    """A graduation cap (mortarboard) whose band sits at x,y; shine: a light stripe on its top."""
    top = d.lin([(0, '#5a5480'), (1, CAP)], 0, 0, 0, 1)
    it = [el('path', d='M -28 6 Q 0 -6 28 6 L 27 18 Q 0 8 -27 18 Z', fill='#2b2742', **line_style(2.6)),
          el('polygon', points=pts([(-52, -2), (0, -20), (52, -2), (0, 14)]), fill=top, **line_style(2.8)),
          el('path', d='M -34 -3 L 0 -14 L 20 -7', fill='none', stroke='#8a84b4', stroke_width=2.2,
             stroke_linecap='round', stroke_opacity=0.7) if shine else None,
          el('path', d='M 0 -3 Q 22 -2 34 2 L 35 22', fill='none', stroke=OUT, stroke_width=5, stroke_linecap='round'),
          el('path', d='M 0 -3 Q 22 -2 34 2 L 35 22', fill='none', stroke=GOLD, stroke_width=2.6, stroke_linecap='round'),
          el('path', d='M 31 20 L 39 20 L 41 31 L 29 31 Z', fill=GOLD, **line_style(2.2)),
          el('circle', cx=0, cy=-3, r=3.6, fill=GOLD, **line_style(1.8))]
    return g(it, x, y, s, rot=tilt)


# ---------------------------------------------------------------------------------------------
# Button icons (drawn around 0,0)

def arrow_icon(p):
    """A white arrow with a dark rim along the path p."""
    return [el('path', d=p, fill='none', stroke=OUT, stroke_width=10, stroke_linecap='round', stroke_linejoin='round'),
            el('path', d=p, fill='none', stroke=WHITE, stroke_width=5.5, stroke_linecap='round', stroke_linejoin='round')]


def home_icon(d):
    """A little white house with a sprout on the slope of its roof; the sprout reaches no
    higher than 21 above the icon's middle, so it stays whole on a face 42 high."""
    p = 'M -13 -1 L 0 -13 L 13 -1 L 9 -1 L 9 12 L -9 12 L -9 -1 Z'
    return [el('path', d=p, fill=WHITE, **line_style(2.6)),
            el('rect', x=-3.5, y=3, width=7, height=9, fill=WOOD_B, **line_style(1.8)),
            sprout(d, 8, -6, 0.3)]

# ---------------------------------------------------------------------------------------------
# What one generator draws and another places: picture paths below the art folder, the plot's
# geometry, the scene names the timeline refers to


def student_picture(kind):
    return 'students/student_%02d.svg' % kind


def staff_picture(key, n):
    """The main screen's portrait of secretary n, or of level n of a track."""
    return 'main/secretary_%d.svg' % n if key == 'secretary' else 'main/%s_%02d.svg' % (key, n)


def pips_picture(lv):
    return 'main/pips_%02d.svg' % lv


def item_picture(n):
    return 'main/item_%d.svg' % n


POINTS_ICON = 'main/icon_points.svg'

PLOT_W, PLOT_H = 92, 104            # a garden plot's picture
PLOT_MOUND = (46, 90, 43, 13)       # its soil mound: centre and radii
PLOT_HOLE = (46, 84, 28, 7)         # the hole the student grows from
PLOT_STUDENT = (6, 0, 80, 104)      # the student's box in the plot (the 100 x 130 drawing at 0.8)
PLOT_PEBBLES = ((24, 93, 2.2), (64, 95, 2.6), (44, 99, 1.8), (76, 89, 1.6))   # x, y, r on the rim
PLOT_TUFTS = ((8, 93, 0.55), (86, 92, 0.5))   # x, y, size of the grass beside the rim

MAIN_SCENE = 'main'
COUNCIL_PAGES = ('secretary', 'instructor', 'facility', 'roomchief', 'items')
COUNCIL_SCENES = ('council_hub',) + tuple('council_page_' + k for k in COUNCIL_PAGES)
BOOK_SCENE, HELP_SCENE = 'zukan_book', 'help_pages'
# The files of the other generators that hold the scenes the timeline shows (the game names a file
# that is missing by these; it refuses art where a scene is not in the file named here).
SCENE_FILES = (('main.art', (MAIN_SCENE,)), ('council.art', COUNCIL_SCENES),
               ('book.art', (BOOK_SCENE, HELP_SCENE)))


# ---------------------------------------------------------------------------------------------
# The .art side: layers, poses, symbols, scenes

def I(file, x, y, w, h, alpha=1.0):  # noqa: E743 (short, as T and F are: the generators call it everywhere)
    """An image layer; alpha goes out only below 1."""
    return ('image', file, x, y, w, h, alpha)


def child_layer(name, symbol, x, y, scale=None, alpha=None, pose=None):
    """A child view layer with exactly the options given (scale is an (sx, sy) pair)."""
    return ('child', name, symbol, x, y, scale, alpha, pose)


def C(name, symbol, x, y, s=1.0, sy=None, alpha=1.0, pose=None):
    """A child view layer; its scale and alpha go out only where they are not 1."""
    sy = s if sy is None else sy
    return child_layer(name, symbol, x, y, None if s == 1 and sy == 1 else (s, sy),
                       alpha if alpha < 1 else None, pose)


def view_options(scale=None, alpha=None, pose=None, button=False):
    """The option words of a child or place line: the ones given, in the order the format has."""
    words = []
    if scale is not None:
        words.append('scale %s %s' % (fmt(scale[0]), fmt(scale[1])))
    if alpha is not None:
        words.append('alpha %s' % fmt(max(0.0, alpha)))
    if pose:
        words.append('pose %d' % pose)
    if button:
        words.append('button')
    return ' '.join(words)


def P(name, symbol, x, y, scale=None, alpha=None, pose=None, button=False):
    """A place line of a scene with exactly the options given."""
    return (name, symbol, x, y, view_options(scale, alpha, pose, button))


def F(name, x, y, w, h, size, color, align, text, bold=False):
    """A text field of a scene (the code sets its text)."""
    return ('field', name, x, y, w, h, size, color, align, bold, text)


def quote(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"')


def _box_words(x, y, w, h, size, col, al, bold):
    return '%s %s %s %s %s %s %s%s' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(size), col, al, ' bold' if bold else '')


def layer_line(layer, pictures=None, art_dir=ART_DIR):
    """One layer as a line of a pose. With pictures (the SVGs this run writes, by path below the
    art folder) an image layer must name one of them or a file already in art_dir."""
    if layer[0] == 'image':
        _, f, x, y, w, h, a = layer
        if pictures is not None:
            assert f in pictures or os.path.exists(os.path.join(art_dir, f)), f
        s = 'image %s %s %s %s %s' % (f, fmt(x), fmt(y), fmt(w), fmt(h))
        if a < 1:
            s += ' alpha %s' % fmt(max(0.0, a))
        return s
    if layer[0] == 'text':
        _, x, y, w, h, size, col, al, bold, text = layer
        return 'text %s %s' % (_box_words(x, y, w, h, size, col, al, bold), quote(text))
    if layer[0] == 'field':   # a text field inside a pose (F): a child view the code fills
        _, name, x, y, w, h, size, col, al, bold, text = layer
        return 'field %s %s %s' % (name, _box_words(x, y, w, h, size, col, al, bold), quote(text))
    _, name, sym, x, y, scale, a, pose = layer
    opts = view_options(scale, a, pose)
    return 'child %s %s %s %s%s' % (name, sym, fmt(x), fmt(y), ' ' + opts if opts else '')


class ArtFile:
    """The lines of one .art file.

    prefix: every symbol's name starts with it. pictures, art_dir: see layer_line. own_symbols: a
    scene may place only symbols of this file. indent: put before the lines inside a symbol or
    scene.
    """

    def __init__(self, header, prefix, pictures=None, own_symbols=False, art_dir=ART_DIR, indent='  '):
        self.lines = ['# ' + h for h in LICENCE_LINES] + ['# ' + h if h else '#' for h in header] + ['']
        self.symbols = {}
        self.prefix = prefix
        self.pictures = pictures
        self.art_dir = art_dir
        self.own_symbols = own_symbols
        self.indent = indent

    def _note(self, note):
        for n in [note] if isinstance(note, str) else note or ():
            self.lines.append('# ' + n)

    def symbol(self, name, poses, note=None):
        """poses: a list of layer lists, or of (flags, layers) pairs. note: a comment line (or a
        list of them) above the symbol."""
        assert name.startswith(self.prefix), name
        assert name not in self.symbols, name
        self.symbols[name] = poses
        self._note(note)
        self.lines.append('symbol ' + name)
        for p in poses:
            flags, layers = p if isinstance(p, tuple) else ('', p)
            self.lines.append('pose' + (' ' + flags if flags else ''))
            for layer in layers:
                self.lines.append(self.indent + layer_line(layer, self.pictures, self.art_dir))
        self.lines.append('end')
        self.lines.append('')

    def scene(self, name, places, note=None):
        """places: (name, symbol, x, y) or (name, symbol, x, y, options) each, or a field (F)."""
        self._note(note)
        self.lines.append('scene ' + name)
        for p in places:
            if p[0] == 'field':
                _, fname, x, y, w, h, size, col, al, bold, text = p
                self.lines.append('%sfield %s %s %s' % (self.indent, fname, _box_words(x, y, w, h, size, col, al, bold),
                                                        quote(text)))
                continue
            pname, sym, x, y = p[:4]
            opts = p[4] if len(p) > 4 else ''
            if self.own_symbols:
                assert sym in self.symbols, sym
            self.lines.append('%splace %s %s %s %s%s' % (self.indent, pname, sym, fmt(x), fmt(y),
                                                         (' ' + opts) if opts else ''))
        self.lines.append('end')
        self.lines.append('')

    def words(self, table, note=None):
        """table: name -> the words the game writes into a field at run time; a "{name}" in them is
        a blank the game fills."""
        self._note(note)
        for name, text in table.items():
            assert name not in self.symbols, name
            self.lines.append('words %s %s' % (name, quote(text)))
        self.lines.append('')

    def text(self):
        return '\n'.join(self.lines).rstrip('\n') + '\n'


def rim_offsets(r, n):
    return [(r * math.cos(2 * math.pi * k / n), r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def T(x, y, w, h, size, color, align, text, bold=False, min_size=None):
    """A text layer; its line must fit the box width (and, with min_size, be big enough to read)."""
    if min_size is not None:
        assert size >= min_size, (size, text)
    width = text_w(text, size, bold)
    if width > w + 0.5:
        raise SystemExit('text does not fit its box (%.1f > %s): %r' % (width, fmt(w), text))
    return ('text', x, y, w, h, size, color, align, bold, text)


def shadowed(x, y, w, h, size, color, dark, align, text, drop=2, bold=True, min_size=None):
    """Lettering over a darker copy of itself drop units below (buttons, tabs, cards)."""
    return [T(x, y + drop, w, h, size, dark, align, text, bold, min_size),
            T(x, y, w, h, size, color, align, text, bold, min_size)]


def otext(x, y, w, h, size, fill, align, text, rim=3.0, rim_color=OUT, depth=3.0, bevel=None,
          shadow_color=None, bold=True, min_size=None):
    """Title text with a dark rim, an extruded depth below, and optionally a soft shadow further
    down and a bevel (light, dark) inside; the thicker the rim, the more copies go round it."""
    out = []
    n = 16 if rim >= 4 else 12 if rim >= 2.5 else 8
    if shadow_color:
        for dx, dy in rim_offsets(rim, 8):
            out.append(T(x + dx, y + dy + depth + 5, w, h, size, shadow_color, align, text, bold, min_size))
    if depth:
        for dx, dy in rim_offsets(rim, n):
            out.append(T(x + dx, y + dy + depth, w, h, size, rim_color, align, text, bold, min_size))
    if rim:
        for dx, dy in rim_offsets(rim, n):
            out.append(T(x + dx, y + dy, w, h, size, rim_color, align, text, bold, min_size))
    if bevel:
        b = max(1.2, size * 0.028)
        out.append(T(x, y + b, w, h, size, bevel[1], align, text, bold, min_size))
        out.append(T(x, y - b, w, h, size, bevel[0], align, text, bold, min_size))
    out.append(T(x, y, w, h, size, fill, align, text, bold, min_size))
    return out


# Advance widths of DejaVu Sans (regular, bold) for the characters 32..126, in 1/1000 of the
# font size, used to check and centre text lines.
_REG = ('318 401 460 838 636 950 780 275 390 390 500 838 318 361 318 337 636 636 636 636 636 636 636 '
        '636 636 636 337 337 838 838 838 531 1000 684 686 698 770 632 575 775 752 295 295 656 557 863 '
        '748 787 603 787 695 635 611 732 684 989 685 611 685 390 337 390 838 500 500 613 635 550 635 '
        '615 352 635 634 278 278 579 278 974 634 612 635 635 411 521 392 634 592 818 592 592 525 636 '
        '337 636 838')
_BOLD = ('348 456 521 838 696 1002 872 306 457 457 523 838 380 415 380 365 696 696 696 696 696 696 696 '
         '696 696 696 400 400 838 838 838 580 1000 774 762 734 830 683 683 821 837 372 372 775 637 995 '
         '837 850 733 850 770 720 682 812 774 1103 771 724 725 457 365 457 838 500 500 675 716 593 716 '
         '678 435 716 712 343 343 665 343 1042 712 687 716 716 493 595 478 712 652 924 645 652 582 712 '
         '365 712 838')
WIDTHS = {False: [int(v) for v in _REG.split()], True: [int(v) for v in _BOLD.split()]}


def text_w(text, size, bold=False):
    table = WIDTHS[bold]
    total = 0
    for ch in text:
        c = ord(ch)
        if not 32 <= c <= 126:
            raise ValueError('keep the words to plain ASCII: %r' % text)
        total += table[c - 32]
    return total * size / 1000.0


# ---------------------------------------------------------------------------------------------
# Buttons: 3 poses (up, hover, pressed). Every pose uses the same picture box, so the pointer
# test does not change under the pointer; the face moves inside the picture.

ButtonLook = collections.namedtuple('ButtonLook', [
    'states',          # (name, face offset, shadow opacity, shadow shrink) of up, hover, pressed
    'icon_w',          # the room of the icon
    'gap',             # between icon and words
    'pad',             # between the words and the far edge of the face
    'pressed_shine',   # the opacity of the face's highlight when pressed (0.28 otherwise)
    'round_y',         # the corners get ry as well as rx
])
BUTTON_LOOK = ButtonLook(states=(('up', 4, 0.2, 6), ('hover', 2, 0.16, 0), ('pressed', 6, 0.26, 14)),
                         icon_w=30, gap=4, pad=14, pressed_shine=0.16, round_y=True)


def make_button(art, sym, name, w, h, palette, label, size, icon, icon_right=False, *, save, draw_icon,
                look=BUTTON_LOOK, min_size=None):
    """A rounded button with a darker lip below its face; returns the picture size.

    save keeps each pose's picture, draw_icon(d, icon) draws the icon; look: see ButtonLook;
    min_size as for T."""
    W2, H2 = w + 8, h + 10
    text_dark = shade(palette[0], -0.42)
    gap, pad = look.gap, look.pad

    def face(x, y, fw, fh, r, **kw):
        return rrect(x, y, fw, fh, r, **kw) if look.round_y else el('rect', x=x, y=y, width=fw, height=fh, rx=r, **kw)
    poses = []
    for (state, top, sh_op, shrink), col in zip(look.states, palette):
        d = Doc(W2, H2)
        r = min(22, (h - 10) / 2)
        bh = h - 10
        body = d.lin([(0, shade(col, 0.22)), (0.55, col), (1, shade(col, -0.06))])
        d.add(el('ellipse', cx=W2 / 2, cy=h + 3, rx=w / 2 - shrink, ry=6 if state != 'pressed' else 4, fill=OUT,
                 fill_opacity=sh_op))
        d.add(face(4, top + 8, w, h + 2 - top - 8, r, fill=shade(col, -0.28), **line_style(2.6)))
        d.add(face(4, top, w, bh, r, fill=body, **line_style(2.6)))
        d.add(face(14, top + 4, w - 20, bh * 0.36, bh * 0.18, fill=WHITE,
                   fill_opacity=0.28 if state != 'pressed' else look.pressed_shine))
        icon_w = look.icon_w if icon else 0
        if icon:
            ix = 4 + w - 14 - icon_w / 2 if icon_right else 4 + 14 + icon_w / 2
            d.add(g(draw_icon(d, icon), ix, top + bh / 2))
        file = save('btn_%s_%s' % (name, state), d)
        if icon and not icon_right:
            tx, tw = 4 + 14 + icon_w + gap, w - 14 - icon_w - gap - pad
        elif icon:
            tx, tw = 4 + pad, w - 14 - icon_w - gap - pad
        else:
            tx, tw = 4 + 14, w - 28
        th = size * 1.3
        cy = top + bh / 2
        poses.append([I(file, 0, 0, W2, H2),
                      T(tx, cy - th / 2 + 2, tw, th, size, text_dark, 'center', label, True, min_size),
                      T(tx, cy - th / 2, tw, th, size, WHITE, 'center', label, True, min_size)])
    art.symbol(sym, poses, note='button "%s": up, hover, pressed' % label)
    return W2, H2


# ---------------------------------------------------------------------------------------------
# The pictures of one generator: kept while it draws, written at the end

def picture_saver(folder, written, same_again=False):
    """Returns save(name, doc): keeps FOLDER/NAME.svg in written and returns that path (relative
    to the art folder); a name may also be such a path. A name may come again only with
    same_again and the very same picture."""
    def save(name, doc):
        rel = name if name.endswith('.svg') else '%s/%s.svg' % (folder, name)
        assert rel.startswith(folder + '/'), rel
        text = doc.render()
        if same_again:
            assert written.get(rel, text) == text, rel   # one name, one picture
        else:
            assert rel not in written, rel
        written[rel] = text
        return rel
    return save


def output_dir(doc):
    """The folder a generator writes into: --out DIR, by default the repository's assets/art.
    doc: the generator's docstring, whose first paragraph --help shows."""
    ap = argparse.ArgumentParser(description=doc.split('\n\n')[0])
    ap.add_argument('--out', default=ART_DIR, metavar='DIR',
                    help='write the art here instead of assets/art (the folder is made if need be)')
    return os.path.abspath(ap.parse_args().out)


def write_out(out_dir, folders, written, files):
    """Writes the kept pictures (paths below out_dir, each in one of the folders this generator
    owns) and the other files (name below out_dir -> text). SVGs in the owned folders that this
    run no longer makes are removed; nothing outside those folders is touched but the files."""
    for folder in folders:
        own_dir = os.path.join(out_dir, folder)
        os.makedirs(own_dir, exist_ok=True)
        for fn in sorted(os.listdir(own_dir)):
            if fn.endswith('.svg') and folder + '/' + fn not in written:
                os.remove(os.path.join(own_dir, fn))
    for rel in written:
        assert rel.split('/')[0] in folders, rel   # a picture outside this generator's folders
    for rel, text in sorted(written.items()) + sorted(files.items()):
        with open(os.path.join(out_dir, rel), 'w', encoding='utf-8', newline='\n') as fh:
            fh.write(text)


# ---------------------------------------------------------------------------------------------
# The game's fixed tables, read from the C++ header so every number exists once

class TableError(ValueError):
    """The header lacks a table the art needs, or holds one this reader cannot take apart."""


_COMMENTS = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
_ARRAY = re.compile(r'inline\s+constexpr\s+(?:int|double)\s+(\w+)\s*\[\s*(\d+)\s*\]\s*=\s*\{([^{}]*)\}\s*;\Z')
_SCALAR = re.compile(r'inline\s+constexpr\s+(?:int|double)\s+(\w+)\s*=\s*([^{}\[\]]*?)\s*;\Z')
_NUMBER = re.compile(r'-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?\Z')


def _number(word, name, source):
    if not _NUMBER.match(word):
        raise TableError('%s: %s holds %r, which is no number' % (source, name, word))
    v = float(word)
    return int(v) if v.is_integer() else v


def parse_tables(text, source='tables.h'):
    """Every `inline constexpr int|double NAME[N] = {...};` array and `... NAME = V;` constant
    of a header, by name. Whole numbers come back as int (prices and points are printed). Such a
    statement that does not read as one of the two forms, an array whose count is not N, a value
    that is no number or a name given twice raise TableError; constants of other types are
    passed over."""
    text = _COMMENTS.sub(' ', text)
    out = {}
    for m in re.finditer(r'\binline\s+constexpr\s+(?:int|double)\b', text):
        end = text.find(';', m.start())
        stmt = text[m.start():end + 1] if end >= 0 else text[m.start():]
        stmt = ' '.join(stmt.split())
        arr, one = _ARRAY.match(stmt), _SCALAR.match(stmt)
        if arr:
            name, size = arr.group(1), int(arr.group(2))
            words = [w.strip() for w in arr.group(3).split(',')]
            if words and words[-1] == '':
                words.pop()   # a trailing comma
            value = [_number(w, name, source) for w in words]
            if len(value) != size:
                raise TableError('%s: %s[%d] lists %d values' % (source, name, size, len(value)))
        elif one:
            name, value = one.group(1), _number(one.group(2), one.group(1), source)
        else:
            raise TableError('%s: cannot read %r' % (source, stmt[:80]))
        if name in out:
            raise TableError('%s: %s is defined twice' % (source, name))
        out[name] = value
    return out


class GameTables:
    """The tables of one header. Arrays keep the C++ indexing: element 0 is unused, so kPoints[k]
    is the points of kind k as in the game."""

    def __init__(self, values, source):
        self.values, self.source = values, source

    def array(self, name, size=None):
        v = self.values.get(name)
        if not isinstance(v, list):
            raise TableError('%s: no table %s[]' % (self.source, name))
        if size is not None and len(v) != size:
            raise TableError('%s: %s has %d elements, the art expects %d' % (self.source, name, len(v), size))
        return list(v)

    def scalar(self, name):
        v = self.values.get(name)
        if v is None or isinstance(v, list):
            raise TableError('%s: no constant %s' % (self.source, name))
        return v


_TABLES = {}


def game_tables(path=TABLES_H):
    """The game's fixed tables (src/state/tables.h), read once."""
    if path not in _TABLES:
        with open(path, encoding='utf-8') as fh:
            _TABLES[path] = GameTables(parse_tables(fh.read(), os.path.relpath(path, ROOT)), os.path.relpath(path, ROOT))
    return _TABLES[path]


def game_version(path=os.path.join(ROOT, 'CMakeLists.txt')):
    """The game's version: the one place that holds it is the CMake project line."""
    with open(path, encoding='utf-8') as fh:
        m = re.search(r'project\(\s*sprout_academy\s+VERSION\s+([0-9][0-9.]*)', fh.read())
    if not m:
        raise SystemExit('%s: no project(sprout_academy VERSION ...) line' % path)
    return m.group(1)
