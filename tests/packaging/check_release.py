#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sprout Academy developers
# SPDX-License-Identifier: MIT
"""The release's own records agree with each other: the project's version and date, the top of
NEWS.md, debian/changelog's newest entry, the metainfo's newest release (which must say what it
brings), the keywords of the desktop entry and of the metainfo, and the project's addresses (their
form only: nothing here reaches the network).

usage: check_release.py SOURCE_DIR CONFIGURED_METAINFO
"""
import re
import sys
import xml.etree.ElementTree as ET
from email.utils import parsedate_to_datetime
from pathlib import Path
from urllib.parse import urlparse

HOME = "https://github.com/sproutacademy/sprout-academy"


def main(source, metainfo_path):
    problems = []

    def expect(ok, text):
        if not ok:
            problems.append(text)

    cmake = (source / "CMakeLists.txt").read_text()
    version = re.search(r"project\(\S+ VERSION (\S+)", cmake).group(1)
    install = (source / "cmake/install.cmake").read_text()
    date = re.search(r"set\(SPROUT_RELEASE_DATE (\S+)\)", install).group(1)

    news = re.search(r"^## (\S+) \((\S+)\)$", (source / "NEWS.md").read_text(), re.M)
    expect(news and news.groups() == (version, date),
           f"NEWS.md's first release is {news and news.groups()}, not ({version}, {date})")

    changelog = (source / "debian/changelog").read_text()
    top = re.match(r"sprout-academy \(([^)]+)\)", changelog)
    expect(top and top.group(1).split("-")[0] == version,
           f"debian/changelog's newest entry is {top and top.group(1)}, not {version}-N")
    stamp = re.search(r"^ -- .*>  (.+)$", changelog, re.M)
    expect(stamp and parsedate_to_datetime(stamp.group(1)).date().isoformat() == date,
           f"debian/changelog's newest entry is dated {stamp and stamp.group(1)}, not {date}")

    root = ET.parse(metainfo_path).getroot()
    releases = root.findall("releases/release")
    expect(releases and releases[0].get("version") == version and releases[0].get("date") == date,
           "the metainfo's newest release is not " + version + " of " + date)
    described = releases and "".join(releases[0].find("description").itertext()).strip() \
        if releases and releases[0].find("description") is not None else ""
    expect(described, "the metainfo's newest release has no description")

    desktop = (source / "packaging/sprout-academy.desktop").read_text()
    entry_words = re.search(r"^Keywords=(.*)$", desktop, re.M).group(1).strip(";").split(";")
    info_words = [k.text for k in root.findall("keywords/keyword")]
    expect(entry_words == info_words,
           f"the desktop entry's keywords {entry_words} differ from the metainfo's {info_words}")

    # Every address of the project, and what each must be.
    urls = {f"metainfo {u.get('type')}": u.text for u in root.findall("url")}
    for name in ("Homepage", "Vcs-Browser", "Vcs-Git"):
        m = re.search(rf"^{name}: (\S+)$", (source / "debian/control").read_text(), re.M)
        urls[f"debian/control {name}"] = m and m.group(1)
    for line in (source / "debian/upstream/metadata").read_text().splitlines():
        m = re.match(r"([A-Za-z-]+): (\S+)$", line)
        if m:
            urls[f"upstream metadata {m.group(1)}"] = m.group(2)
    wanted = {
        "metainfo homepage": HOME, "metainfo bugtracker": HOME + "/issues",
        "metainfo vcs-browser": HOME, "debian/control Homepage": HOME,
        "debian/control Vcs-Browser": HOME, "debian/control Vcs-Git": HOME + ".git",
        "upstream metadata Bug-Database": HOME + "/issues",
        "upstream metadata Bug-Submit": HOME + "/issues/new",
        "upstream metadata Repository": HOME + ".git",
        "upstream metadata Repository-Browse": HOME,
    }
    for name, url in wanted.items():
        expect(urls.get(name) == url, f"{name} is {urls.get(name)}, not {url}")
    for name, url in urls.items():
        parts = urlparse(url or "")
        expect(parts.scheme == "https" and parts.netloc and " " not in url,
               f"{name} is not an https address: {url}")

    tag = f"{HOME}/raw/v{version}/packaging/screenshots/"
    for image in root.findall("screenshots/screenshot/image"):
        expect(image.text.startswith(tag),
               f"the screenshot {image.text} is not at the tag v{version}")

    for p in problems:
        print("FAIL:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
