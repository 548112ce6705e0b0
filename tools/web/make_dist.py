#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
"""Packs the browser build's page into the release's zip, with its checksum:
OUT_DIR/sprout-academy-web-VERSION.zip, every file of PAGE_DIR (the licence notices in licences/
with them) under one top folder sprout-academy-web-VERSION/, and
OUT_DIR/sprout-academy-web-VERSION.zip.sha256 in sha256sum's format (`sha256sum -c` checks it).

The same page gives the same bytes: the entries sorted by name, folders before what they hold;
each dated SOURCE_DATE_EPOCH (when unset, the time of the last commit of SOURCE_DIR), in UTC;
the permissions fixed (files 0644, folders 0755) whatever the build left; no extra fields; the
same deflate level. Python's zipfile, not zip(1), because it sets each of those itself, where
zip takes the dates and modes from the file system and the order from its command line.

usage: make_dist.py PAGE_DIR OUT_DIR VERSION SOURCE_DIR
"""

import datetime
import hashlib
import os
import subprocess
import sys
import zipfile

NAME = 'sprout-academy-web-'
NOTICES = 'licences/README.txt'
FILE_MODE = 0o100644
FOLDER_MODE = 0o040755
MSDOS_FOLDER = 0x10
UNIX = 3
# The earliest time a zip entry can carry.
ZIP_EPOCH = datetime.datetime(1980, 1, 1, tzinfo=datetime.timezone.utc)


def fail(message):
    sys.stderr.write('make_dist.py: %s\n' % message)
    sys.exit(1)


def source_date(source_dir):
    """SOURCE_DATE_EPOCH, else the last commit's time, as a zip entry's date and time (UTC)."""
    epoch = os.environ.get('SOURCE_DATE_EPOCH')
    if epoch is None:
        out = subprocess.run(['git', '-C', source_dir, 'log', '-1', '--format=%ct'],
                             capture_output=True, text=True, check=False)
        epoch = out.stdout.strip()
        if out.returncode != 0 or not epoch:
            fail('SOURCE_DATE_EPOCH is unset and %s has no commit to take the time from'
                 % source_dir)
    if not epoch.isdigit():
        fail('SOURCE_DATE_EPOCH is %r, not a number of seconds' % epoch)
    when = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc)
    return max(when, ZIP_EPOCH).timetuple()[:6]


def entries(page_dir):
    """(path relative to the page, is a folder) for every folder and file under page_dir."""
    out = []
    for folder, dirs, files in os.walk(page_dir):
        rel = os.path.relpath(folder, page_dir).replace(os.sep, '/')
        if rel != '.':
            out.append((rel + '/', True))
        for name in files:
            out.append(((name if rel == '.' else rel + '/' + name), False))
    return sorted(out)


def pack(page_dir, path, top, date_time):
    with zipfile.ZipFile(path, 'w') as archive:
        archive.writestr(folder_entry(top, date_time), b'')
        for rel, is_folder in entries(page_dir):
            if is_folder:
                archive.writestr(folder_entry(top + rel, date_time), b'')
                continue
            info = zipfile.ZipInfo(top + rel, date_time)
            info.create_system = UNIX
            info.external_attr = FILE_MODE << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(page_dir, rel), 'rb') as f:
                archive.writestr(info, f.read(), compresslevel=9)


def folder_entry(name, date_time):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = UNIX
    info.external_attr = (FOLDER_MODE << 16) | MSDOS_FOLDER
    return info


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    page_dir, out_dir, version, source_dir = argv[1:]
    if not os.path.isfile(os.path.join(page_dir, 'index.html')):
        fail('%s holds no page: build it first (make web)' % page_dir)
    if not os.path.isfile(os.path.join(page_dir, NOTICES)):
        fail('%s has no licence notices (%s): build it again (make web)' % (page_dir, NOTICES))
    date_time = source_date(source_dir)
    base = NAME + version
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, base + '.zip')
    pack(page_dir, path + '.tmp', base + '/', date_time)
    os.replace(path + '.tmp', path)
    with open(path, 'rb') as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    with open(path + '.sha256', 'w', encoding='utf-8') as f:
        f.write('%s  %s\n' % (digest, base + '.zip'))
    print('%s (%s)' % (path, digest))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
