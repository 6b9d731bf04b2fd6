#!/usr/bin/python3
"""Fails when a font lacks a glyph for a character the game's texts use.

Every code point of the manifest (written by collect_chars.py) must map to a real glyph in the
cmap of every font given. Each miss is reported with the places that use the character. On
success the stamp file is touched, which is what the build waits for.
"""

import argparse
import json
import pathlib
import sys

from fontTools.ttLib import TTFont

import charscan


def missing_codes(font_path, codes):
    cmap = TTFont(font_path, lazy=True).getBestCmap() or {}
    return [code for code in codes if cmap.get(code, ".notdef") == ".notdef"]


def read_manifest(path):
    rows = json.loads(path.read_text(encoding="utf-8"))["characters"]
    return {int(row["code"].removeprefix("U+"), 16): row["usedIn"] for row in rows}


def report(font_path, code, used_in):
    font = pathlib.Path(font_path).name
    what = f"{font} has no glyph for {charscan.describe(code)}"
    for place in used_in or ["the always-included character set"]:
        print(f"{place}: {what}", file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--manifest", type=pathlib.Path, required=True)
    parser.add_argument("--stamp", type=pathlib.Path)
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    places = read_manifest(args.manifest)
    failed = False
    for font_path in args.fonts:
        for code in missing_codes(font_path, places):
            report(font_path, code, places[code])
            failed = True
    if failed:
        print("font check: replace those characters or pick a font that has them", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
