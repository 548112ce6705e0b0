#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT

"""Writes the service worker of the browser build's page: every file of the page's folder is
cached under a cache named for the build (a digest of all the files), and served from there, so
that the page installs to a home screen and plays on without a network. A new build's worker
takes over and removes the caches of the builds before it. The licence notices in licences/ are
for people, not for the page: they are left out, of the cache and of its name.

usage: make_service_worker.py PAGE_DIR TEMPLATE
"""

import hashlib
import json
import os
import sys

WORKER = 'service-worker.js'
# The licence notices are there for people reading the folder, not for the page: not kept.
NOT_KEPT = ('licences',)


def page_files(root):
    """Every file under root but the worker itself and the folders of NOT_KEPT, as addresses
    relative to the page, sorted."""
    out = []
    for folder, dirs, files in os.walk(root):
        if folder == root:
            dirs[:] = [d for d in dirs if d not in NOT_KEPT]
        dirs.sort()
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
            if rel != WORKER:
                out.append(rel)
    return sorted(out)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    root, template = argv[1], argv[2]
    files = page_files(root)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b'\0')
        with open(os.path.join(root, rel), 'rb') as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding='utf-8') as f:
        text = f.read()
    text = text.replace('@CACHE@', 'sprout-academy-' + digest.hexdigest()[:16])
    text = text.replace('@FILES@', json.dumps(['./'] + files, indent=2))
    path = os.path.join(root, WORKER)
    with open(path + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.tmp', path)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
