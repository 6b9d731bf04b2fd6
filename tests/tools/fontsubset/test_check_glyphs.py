"""The glyph check must stop the build on a character the font cannot draw, and say where the
character is used."""

import contextlib
import io
import json
import os
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.environ["FONTSUBSET_TOOLS"])

import check_glyphs  # noqa: E402

GAME_FONT = os.environ["GAME_FONT"]


def run_check(rows, stamp):
    with tempfile.TemporaryDirectory() as folder:
        manifest = pathlib.Path(folder, "characters.json")
        manifest.write_text(json.dumps({"characters": rows}, ensure_ascii=False), encoding="utf-8")
        errors = io.StringIO()
        argv = ["check_glyphs.py", "--manifest", str(manifest), "--stamp", str(stamp), GAME_FONT]
        with mock.patch.object(sys, "argv", argv), contextlib.redirect_stderr(errors):
            status = check_glyphs.main()
        return status, errors.getvalue()


def row(char, *used_in):
    return {"code": f"U+{ord(char):04X}", "char": char, "usedIn": list(used_in)}


class CheckGlyphsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.stamp = pathlib.Path(self.folder.name, "glyphs.ok")

    def tearDown(self):
        self.folder.cleanup()

    def test_characters_the_game_uses_pass_and_touch_the_stamp(self):
        status, errors = run_check([row("A"), row("金", "assets/Texts/Plot01_zh.txt:2"), row("（")], self.stamp)
        self.assertEqual((status, errors), (0, ""))
        self.assertTrue(self.stamp.exists())

    def test_missing_glyph_names_file_line_and_character(self):
        # 龘 is a rare character no game text uses, so the subset has no glyph for it.
        status, errors = run_check([row("金"), row("龘", "game/story/Plot.cpp:12", "assets/x.json:3")], self.stamp)
        self.assertEqual(status, 1)
        self.assertIn("game/story/Plot.cpp:12: game.otf has no glyph for U+9F98 龘", errors)
        self.assertIn("assets/x.json:3: game.otf has no glyph for U+9F98 龘", errors)
        self.assertNotIn("金", errors)
        self.assertFalse(self.stamp.exists())

    def test_missing_glyph_of_the_always_included_set_is_reported_too(self):
        status, errors = run_check([row("\U0001F600")], self.stamp)
        self.assertEqual(status, 1)
        self.assertIn("always-included", errors)


if __name__ == "__main__":
    unittest.main()
