#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Cuts a font down to the characters the game can show, for the browser build's page: every
character in the art's texts, fields and words, and printable ASCII (the numbers, names and
signs the game writes at run time are made of those). The cut face is renamed "Sprout Sans"
(the family, full, unique and PostScript names), as the font's licence asks of a modified font;
its copyright and licence lines stay as they are. Needs Debian's python3-fonttools.

usage: subset_font.py ART_DIR FONT OUT
"""

import os
import re
import sys

from fontTools import subset

# The name records that name the face (family, unique, full, PostScript, typographic family);
# the copyright, trademark, licence and vendor records are notices and stay.
FACE_NAME_IDS = (1, 3, 4, 6, 16)
RENAMES = (('DejaVu Sans', 'Sprout Sans'), ('DejaVuSans', 'SproutSans'))
# Words the licence keeps off the name of a modified font, and the original's own name.
RESERVED = ('DejaVu', 'Bitstream', 'Vera', 'Arev', 'Tavmjong')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def art_characters(art_dir):
    """Every character inside double quotes in the .art files (texts, fields, words)."""
    chars = set(chr(c) for c in range(0x20, 0x7f))
    for name in sorted(os.listdir(art_dir)):
        if name.endswith('.art'):
            with open(os.path.join(art_dir, name), encoding='utf-8') as f:
                for m in QUOTED.finditer(f.read()):
                    chars.update(m.group(1).replace('\\"', '"').replace('\\\\', '\\'))
    chars.discard('\n')
    return chars


def rename_face(font):
    """Gives the cut face a name of its own; fails if one of its names still holds a reserved
    word (a face the renames do not cover)."""
    for record in font['name'].names:
        if record.nameID in FACE_NAME_IDS:
            text = record.toUnicode()
            for old, new in RENAMES:
                text = text.replace(old, new)
            record.string = text
            kept = [word for word in RESERVED if word in text]
            if kept:
                raise SystemExit('subset_font.py: the name %r (record %d) still holds %s'
                                 % (text, record.nameID, ', '.join(kept)))


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    art_dir, font, out = argv[1:]
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']      # the licence and copyright lines of the face stay in it
    options.name_languages = ['*']
    options.notdef_outline = True
    f = subset.load_font(font, options)
    sub = subset.Subsetter(options)
    sub.populate(unicodes=[ord(c) for c in sorted(art_characters(art_dir))])
    sub.subset(f)
    rename_face(f)
    subset.save_font(f, out + '.tmp', options)
    os.replace(out + '.tmp', out)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
