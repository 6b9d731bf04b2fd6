#!/usr/bin/python3
"""Collects the characters the game font must hold.

Reads the always-included set and every file of the list (paths relative to --root), and writes
  --unicodes  one code point per line, ascending, for the font subsetter's --unicodes-file;
  --manifest  JSON: each code point with up to three places (file:line) where it is used, so the
              glyph check can say which text needs a missing glyph.
An output whose content would not change is left untouched, so the font is rebuilt only when the
set of characters really changed.
"""

import argparse
import json
import pathlib
import sys

from fontTools.subset import parse_unicodes

import charscan

PLACES_KEPT = 3


def read_base(path):
    codes = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        codes.update(parse_unicodes(line.split("#", 1)[0]))
    return codes


def read_file_list(path):
    names = [line.strip() for line in path.read_text(encoding="utf-8").splitlines()]
    return sorted({name for name in names if name})


def collect(root, names, base_codes):
    """Maps each code point to the places that use it (empty for the always-included set)."""
    places = {code: [] for code in base_codes}
    for name in names:
        used_here = set()
        for char, line in charscan.scan_bytes((root / name).read_bytes(), name):
            code = ord(char)
            if code in used_here:
                continue
            used_here.add(code)
            where = places.setdefault(code, [])
            if len(where) < PLACES_KEPT:
                where.append(f"{name}:{line}")
    return dict(sorted(places.items()))


def manifest_text(places):
    rows = [{"code": f"U+{code:04X}", "char": chr(code), "usedIn": where} for code, where in places.items()]
    return json.dumps({"characters": rows}, ensure_ascii=False, indent=1) + "\n"


def unicodes_text(places):
    return "".join(f"U+{code:04X}\n" for code in places)


def write_if_changed(path, text):
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", type=pathlib.Path, required=True)
    parser.add_argument("--file-list", type=pathlib.Path, required=True)
    parser.add_argument("--base", type=pathlib.Path, required=True)
    parser.add_argument("--unicodes", type=pathlib.Path, required=True)
    parser.add_argument("--manifest", type=pathlib.Path, required=True)
    args = parser.parse_args()
    try:
        places = collect(args.root, read_file_list(args.file_list), read_base(args.base))
    except charscan.ScanError as error:
        print(f"font characters: {error}", file=sys.stderr)
        return 1
    write_if_changed(args.manifest, manifest_text(places))
    write_if_changed(args.unicodes, unicodes_text(places))
    return 0


if __name__ == "__main__":
    sys.exit(main())
