#!/usr/bin/env python3
"""Rewrites the whole save texts of scenario files into the short form of the runner.

A "savefile TEXT" or "expect-file TEXT" line whose TEXT is the 104 saved fields in the file's
order becomes "savefile-with FIELD=TEXT ..." or "expect-file-with FIELD=TEXT ...", naming only
the fields whose value text differs from what a freshly started game writes. Texts that are not
the 104 fields in order (missing keys, another order, extra pairs) stay as they are.

Nothing is rewritten unless every new line gives back the old text byte for byte, checked twice
with the runner itself: its --print-save output, and a scenario that writes one form and expects
the other.

usage: convert_save_lines.py RUNNER FILE.scn ...   (prints one line per conversion)
"""
import os
import subprocess
import sys
import tempfile

COMMANDS = ("savefile", "expect-file")


def pairs_of(text):
    out = []
    for pair in text.split("&"):
        if "=" not in pair:
            return None
        name, value = pair.split("=", 1)
        out.append((name, value))
    return out


def short_form(text, defaults):
    """The FIELD=TEXT words for text, or None when text is not the saved fields in order."""
    pairs = pairs_of(text)
    if pairs is None or [n for n, _ in pairs] != [n for n, _ in defaults]:
        return None
    words = [f"{n}={v}" for (n, v), (_, d) in zip(pairs, defaults) if v != d]
    if any(ch.isspace() for w in words for ch in w):
        return None  # a scenario line splits its words at blanks
    return words


def check(runner, words, text, workdir):
    printed = subprocess.run([runner, "--print-save", *words], capture_output=True, check=True)
    if printed.stdout != text.encode():
        return "--print-save differs"
    args = " ".join(words)
    for first, second in ((f"savefile-with {args}", f"expect-file {text}"),
                          (f"savefile {text}", f"expect-file-with {args}")):
        scn = os.path.join(workdir, "check.scn")
        with open(scn, "w", encoding="utf-8") as f:
            f.write(f"{first}\n{second}\n")
        run = subprocess.run([runner, scn, "--storage", workdir], capture_output=True)
        if run.returncode != 0:
            return f"'{first.split()[0]}' then '{second.split()[0]}' fails: {run.stdout!r}"
    return None


def main():
    runner, files = sys.argv[1], sys.argv[2:]
    defaults = pairs_of(subprocess.run([runner, "--print-save"], capture_output=True,
                                       check=True, text=True).stdout)
    plans = {}
    with tempfile.TemporaryDirectory() as workdir:
        for path in files:
            with open(path, encoding="utf-8", newline="") as f:
                lines = f.read().split("\n")
            changed = False
            for i, line in enumerate(lines):
                body = line.lstrip(" \t")
                command = body.split(None, 1)[0] if body.strip() else ""
                if command not in COMMANDS or len(body) <= len(command):
                    continue
                text = body[len(command) + 1:]  # as the runner takes it
                words = short_form(text, defaults)
                if words is None:
                    continue
                err = check(runner, words, text, workdir)
                if err:
                    sys.exit(f"{path}:{i + 1}: not converted, {err}")
                indent = line[:len(line) - len(body)]
                lines[i] = " ".join([indent + command + "-with", *words])
                print(f"{path}:{i + 1}: {command}-with {' '.join(words)}")
                changed = True
            if changed:
                plans[path] = "\n".join(lines)
    for path, text in plans.items():
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
