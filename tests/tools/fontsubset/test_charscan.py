"""The scan decides which glyphs the font keeps: a character it misses shows as a blank box in
the game, a character it invents only costs bytes."""

import os
import sys
import unittest

sys.path.insert(0, os.environ["FONTSUBSET_TOOLS"])

import charscan  # noqa: E402


def chars(data, name):
    return "".join(sorted({char for char, _ in charscan.scan_bytes(data.encode("utf-8"), name)}))


def places(data, name):
    return list(charscan.scan_bytes(data.encode("utf-8"), name))


class CppLiteralsTest(unittest.TestCase):
    CASES = [
        # (what, source, characters expected)
        ("plain string", 'auto s = "金鱼";', "金鱼"),
        ("comments are not shown", '// 注释\n/* 块注释 "引号" */ auto s = "水";', "水"),
        ("u8 prefix", 'auto s = u8"仙人掌";', "人仙掌"),
        ("wide prefixes", 'auto a = u"一"; auto b = U"二"; auto c = L"三";', "一三二"),
        ("universal escapes", r'auto s = "\u4E2D\U00006587";', "中文"),
        ("utf-8 byte escapes", r'auto s = "\xE4\xB8\xAD";', "中"),
        ("control escapes dropped", r'auto s = "a\n\t\"b\\";', '"\\ab'),
        ("raw string with delimiter", 'auto s = R"x(关卡 ")" 第)x";', ' ")关卡第'),
        ("character literal", "auto c = U'星';", "星"),
        ("digit separators", "int n = 1'000'000; auto s = \"星\";", "星"),
        ("identifiers that end like prefixes", 'int LR = 1; int u = LR; auto s = u"对";', "对"),
        ("string after a block comment line", '/* a\nb */ x = "金";', "金"),
    ]

    def test_literals(self):
        for what, source, expected in self.CASES:
            with self.subTest(what):
                self.assertEqual(chars(source, "game/x.cpp"), expected)

    def test_line_of_each_literal(self):
        source = '// 1\n/* 2\n3 */\nauto a = "甲";\nauto b = R"(乙\n丙)";\nauto c = "丁";\n'
        found = dict(places(source, "game/x.h"))
        self.assertEqual(found, {"甲": 4, "乙": 5, "丙": 5, "丁": 7})

    def test_broken_sources_name_file_and_line(self):
        for what, source in [
            ("string never closed", 'int a;\nauto s = "金鱼;\n'),
            ("raw string never closed", 'auto s = R"x(金鱼)";'),
            ("escapes that form no UTF-8", r'auto s = "\xE4\xB8";'),
            ("escape past the last code point", r'auto s = "\U00110000";'),
        ]:
            with self.subTest(what):
                with self.assertRaisesRegex(charscan.ScanError, r"^game/x\.cpp:\d+: "):
                    places(source, "game/x.cpp")


class TextAndJsonTest(unittest.TestCase):
    def test_script_counts_every_character_but_line_ends(self):
        self.assertEqual(chars("A\r\n你好！\r\nB\r\n…\r", "assets/Texts/Plot01_zh.txt"), "AB…你好！")

    def test_json_counts_escaped_characters_too(self):
        found = chars('{"k": "\\u91d1\\u9c7c"}', "assets/i18n/x.json")
        self.assertIn("金", found)
        self.assertIn("鱼", found)

    def test_json_lines_point_at_the_text(self):
        found = dict(places('{\n  "k": "水"\n}', "assets/x.json"))
        self.assertEqual(found["水"], 2)

    def test_byte_order_mark_is_not_a_character(self):
        self.assertEqual(chars("\ufeffA\r", "assets/Texts/x.txt"), "A")

    def test_bad_files_name_file_and_line(self):
        with self.assertRaisesRegex(charscan.ScanError, r"^assets/x\.json:2: not valid JSON"):
            places('{"a": 1,\n oops}', "assets/x.json")
        with self.assertRaisesRegex(charscan.ScanError, r"^assets/x\.txt:2: not valid UTF-8"):
            list(charscan.scan_bytes(b"A\r\n\xe4\xb8", "assets/x.txt"))


if __name__ == "__main__":
    unittest.main()
