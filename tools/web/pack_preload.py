#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
"""Packs the files the browser build reads through emscripten's file system (the .art texts)
into the page's .data file and the script that loads it, as emcc's --preload-file does, but the
same from the same files: emcc names the package by the absolute path of the .data and stamps
it with a random id (for a preload cache the page does not use), so that no two links gave the
same .js. Here the package is named by the file name alone and its id is a digest of what it
holds. The script goes to the link as a --pre-js, with -sFORCE_FILESYSTEM=1 (which
--preload-file would have set).

Runs in PAGE_DIR: the .data is written there as DATA_NAME.

usage: pack_preload.py EMSCRIPTEN_DIR PAGE_DIR DATA_NAME JS_OUT SOURCE@DEST...
"""

import hashlib
import os
import runpy
import sys
import uuid


def main(argv):
    if len(argv) < 6:
        sys.stderr.write(__doc__)
        return 2
    emscripten, page_dir, data_name = argv[1:4]
    js_out = os.path.abspath(argv[4])
    files = []
    for pair in argv[5:]:
        source, dest = pair.split('@', 1)
        files.append(os.path.abspath(source) + '@' + dest)
    digest = hashlib.sha256()
    for pair in files:
        source, dest = pair.split('@', 1)
        digest.update(dest.encode() + b'\0')
        with open(source, 'rb') as f:
            digest.update(hashlib.sha256(f.read()).digest())
    package_id = uuid.UUID(bytes=digest.digest()[:16], version=4)
    uuid.uuid4 = lambda: package_id
    os.makedirs(page_dir, exist_ok=True)
    os.chdir(page_dir)
    sys.argv = ['file_packager', data_name, '--from-emcc', '--export-name=Module', '--preload',
                *files, '--js-output=' + js_out]
    try:
        runpy.run_path(os.path.join(emscripten, 'tools', 'file_packager.py'),
                       run_name='__main__')
    except SystemExit as end:
        return end.code or 0
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
