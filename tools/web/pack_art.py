#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Packs the art's pictures for the browser build: every .svg under ART_DIR into one JSON object
(address relative to the page, "art/..." : the SVG's text), so that the page fetches them all in
one request instead of some seven hundred.

usage: pack_art.py ART_DIR OUT_FILE
"""

import json
import os
import sys


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    art, out = argv[1], argv[2]
    pack = {}
    for folder, dirs, files in os.walk(art):
        dirs.sort()
        for name in sorted(files):
            if name.endswith('.svg'):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, art).replace(os.sep, '/')
                with open(path, encoding='utf-8') as f:
                    pack['art/' + rel] = f.read()
    with open(out + '.tmp', 'w', encoding='utf-8') as f:
        json.dump(pack, f, separators=(',', ':'), sort_keys=True)
    os.replace(out + '.tmp', out)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
