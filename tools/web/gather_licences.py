#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
"""Puts the licence notices of everything in the browser build's page into its licences/
folder, with an index (README.txt) saying what each one covers: the game's own (LICENSE and
LICENSES/ at the top of the source tree), the font's (the licence it carries and Debian's
copyright file of fonts-dejavu-core) and those of the runtime emscripten compiles into the .js
and .wasm (Debian's copyright file of emscripten, musl's, LLVM's). The folder is for people:
the page never fetches it, and the service worker does not keep it.

Fails, naming what is missing, when one of the notices is not there, and when emscripten is not
the version whose linked libraries the index names. Needs Debian's python3-fonttools (the font
names are read from the cut fonts).

usage: gather_licences.py SOURCE_DIR PAGE_DIR
"""

import os
import shutil
import subprocess
import sys

from fontTools.ttLib import TTFont

FOLDER = 'licences'
GAME_NOTICES = ('LICENSE', 'LICENSES/MIT.txt', 'LICENSES/CC-BY-4.0.txt')
FONTS = ('fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf')
FONT_COPYRIGHT = '/usr/share/doc/fonts-dejavu-core/copyright'
EMSCRIPTEN = '/usr/share/emscripten'
EMSCRIPTEN_COPYRIGHT = '/usr/share/doc/emscripten/copyright'
# The libraries this emscripten links into the page's .wasm (libc, libc++, libc++abi,
# compiler_rt, dlmalloc, and its own al, sockets, stubs, noexit), as its EMCC_DEBUG=1 link
# shows; another version may link others, so the index is checked against it first.
EMSCRIPTEN_VERSION = '3.1.6'
# Copied from the system as they are: (name in the folder, path).
RUNTIME_NOTICES = (
    ('emscripten/debian-copyright', EMSCRIPTEN_COPYRIGHT),
    ('emscripten/musl-COPYRIGHT', EMSCRIPTEN + '/system/lib/libc/musl/COPYRIGHT'),
    ('emscripten/Apache-2.0.txt', '/usr/share/common-licenses/Apache-2.0'),
    ('emscripten/libcxx-CREDITS.TXT', EMSCRIPTEN + '/system/lib/libcxx/CREDITS.TXT'),
    ('emscripten/libcxxabi-CREDITS.TXT', EMSCRIPTEN + '/system/lib/libcxxabi/CREDITS.TXT'),
    ('emscripten/compiler-rt-CREDITS.TXT', EMSCRIPTEN + '/system/lib/compiler-rt/CREDITS.TXT'),
    ('font/debian-copyright', FONT_COPYRIGHT),
)

INDEX = '''Sprout Academy in a web browser: licence notices

This folder holds the licence notices of everything in the page beside it. Each file here, and
what it covers:

sprout-academy/        the game itself
  LICENSE              which of the game's files are under which licence, and who holds
                       their copyright
  MIT.txt              the MIT licence: the game's code, compiled into sprout-academy.js and
                       sprout-academy.wasm, and index.html, sprout.js and service-worker.js
  CC-BY-4.0.txt        the Creative Commons Attribution 4.0 International licence: the art
                       (art.pack, icons/, the screens' art and words in sprout-academy.data)
                       and the sounds (sounds/)

font/                  the font, {fonts}
  font-licence.txt     the licence the font carries in its files: the Bitstream Vera fonts'
                       and the Arev fonts'; the DejaVu changes are in the public domain
  debian-copyright     Debian's copyright file of fonts-dejavu-core {font_package}, which the
                       font comes from
  The files are DejaVu Sans and DejaVu Sans Bold from Debian, cut to the characters the game
  shows. As the licence asks of a modified font, the cut faces carry names of their own:
{font_names}
  The files keep the names the page loads them by.

emscripten/            the runtime that emscripten {emscripten} (Debian's {emscripten_package})
                       compiles into sprout-academy.js and sprout-academy.wasm with the game
  debian-copyright     Debian's copyright file of the emscripten package: the copyright holders
                       and the full licence texts of the parts below, all but the Apache
                       License's (the file covers the whole package; only these parts are in
                       the page):
                       - emscripten's JavaScript runtime and libraries (in the .js) and its own
                         C libraries (in the .wasm: OpenAL on Web Audio, the sockets, the
                         stubs): (c) The Emscripten Authors, the MIT licence (emscripten as a
                         whole: MIT or the University of Illinois/NCSA Open Source License)
                       - dlmalloc, the memory allocator (in the .wasm), by Doug Lea: in the
                         public domain (CC0)
                       - the LLVM Exceptions to the Apache License of the three LLVM parts
                         below
  musl-COPYRIGHT       musl, the C library (in the .wasm): the MIT licence, and the notices of
                       the single files of it under other terms
  Apache-2.0.txt       the Apache License 2.0, with the LLVM Exceptions, of LLVM's libc++ and
                       libc++abi (the C++ library) and compiler-rt (the compiler's runtime),
                       all three in the .wasm
  libcxx-CREDITS.TXT, libcxxabi-CREDITS.TXT, compiler-rt-CREDITS.TXT
                       the contributors to those three
'''


def fail(message):
    sys.stderr.write('gather_licences.py: %s\n' % message)
    sys.exit(1)


def read_text(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def package_version(name):
    out = subprocess.run(['dpkg-query', '-W', '-f=${Version}', name], capture_output=True,
                         text=True, check=False)
    if out.returncode != 0 or not out.stdout:
        fail('the Debian package %s is not installed' % name)
    return out.stdout


def face_names(page_dir):
    """A line for each cut font: its file, its full name and PostScript name (from its name
    records)."""
    names = []
    for rel in FONTS:
        path = os.path.join(page_dir, rel)
        if not os.path.isfile(path):
            fail('%s is missing: cut the fonts before gathering the notices' % path)
        table = TTFont(path)['name']
        names.append('    %-27s "%s" (PostScript name %s)'
                     % (rel, table.getDebugName(4), table.getDebugName(6)))
    return '\n'.join(names)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    source_dir, page_dir = argv[1], argv[2]
    missing = [rel for rel in GAME_NOTICES if not os.path.isfile(os.path.join(source_dir, rel))]
    if missing:
        listed = ', '.join(missing[:-1]) + ' and ' + missing[-1] if len(missing) > 1 else missing[0]
        fail('%s %s missing in %s: the page carries the game\'s licence notices from there'
             % (listed, 'is' if len(missing) == 1 else 'are', os.path.abspath(source_dir)))
    missing = [path for _, path in RUNTIME_NOTICES if not os.path.isfile(path)]
    if missing:
        fail('%s missing: install the [web] set of tools/debian-packages.txt'
             % ', '.join(missing))
    emscripten = read_text(EMSCRIPTEN + '/emscripten-version.txt').strip().strip('"')
    if emscripten != EMSCRIPTEN_VERSION:
        fail('emscripten is %s, but the notices name the libraries %s links: check which it '
             'links (EMCC_DEBUG=1) and bring the index and EMSCRIPTEN_VERSION in %s up to date'
             % (emscripten, EMSCRIPTEN_VERSION, os.path.abspath(__file__)))

    out = os.path.join(page_dir, FOLDER)
    shutil.rmtree(out, ignore_errors=True)
    for sub in ('sprout-academy', 'font', 'emscripten'):
        os.makedirs(os.path.join(out, sub))
    for rel in GAME_NOTICES:
        shutil.copyfile(os.path.join(source_dir, rel),
                        os.path.join(out, 'sprout-academy', os.path.basename(rel)))
    for name, path in RUNTIME_NOTICES:
        shutil.copyfile(path, os.path.join(out, name))
    font_licence = TTFont(os.path.join(page_dir, FONTS[0]))['name'].getDebugName(13)
    if not font_licence or 'Bitstream' not in font_licence:
        fail('%s carries no licence text' % os.path.join(page_dir, FONTS[0]))
    with open(os.path.join(out, 'font', 'font-licence.txt'), 'w', encoding='utf-8') as f:
        f.write(font_licence.rstrip() + '\n')
    index = INDEX.format(fonts=' and '.join(FONTS),
                         font_package=package_version('fonts-dejavu-core'),
                         font_names=face_names(page_dir), emscripten=emscripten,
                         emscripten_package=package_version('emscripten'))
    with open(os.path.join(out, 'README.txt'), 'w', encoding='utf-8') as f:
        f.write(index)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
