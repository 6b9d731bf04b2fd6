"""Finds the characters a file can put on screen.

Story scripts and other plain text count whole. JSON files count the text of the file and the
decoded value of every string (so a "\\u4e2d" escape counts as the character it stands for). C++
sources count the characters of their string and character literals only: comments and code never
reach the screen.

Every function yields (character, line) pairs, line counted from 1; control characters and the
byte order mark are left out because no text label draws them.
"""

import json
import unicodedata

TEXT_SUFFIXES = (".txt",)
JSON_SUFFIXES = (".json",)
CPP_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")

LITERAL_PREFIXES = {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"}
SIMPLE_ESCAPES = {
    "n": 0x0A, "t": 0x09, "r": 0x0D, "a": 0x07, "b": 0x08, "f": 0x0C, "v": 0x0B,
    "\\": 0x5C, "'": 0x27, '"': 0x22, "?": 0x3F,
}
BYTE_ORDER_MARK = "\ufeff"


class ScanError(Exception):
    """A file that cannot be read as the game would read it (bad UTF-8, bad JSON, open literal)."""

    def __init__(self, name, line, message):
        super().__init__(f"{name}:{line}: {message}")


def drawable(char):
    return char != BYTE_ORDER_MARK and unicodedata.category(char) != "Cc"


def decode_utf8(data, name):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data[: error.start].count(b"\n") + 1
        raise ScanError(name, line, f"not valid UTF-8 (byte {error.start})") from None


def scan_bytes(data, name):
    """The characters of one file, chosen by the kind its name ends in."""
    text = decode_utf8(data, name)
    if name.endswith(CPP_SUFFIXES):
        yield from scan_cpp(text, name)
    elif name.endswith(JSON_SUFFIXES):
        yield from scan_json(text, name)
    else:
        yield from scan_text(text)


def scan_text(text):
    line = 1
    for char in text:
        if char == "\n":
            line += 1
        elif drawable(char):
            yield char, line


def scan_json(text, name):
    try:
        document = json.loads(text)
    except json.JSONDecodeError as error:
        raise ScanError(name, error.lineno, f"not valid JSON: {error.msg}") from None
    seen = set()
    for char, line in scan_text(text):
        seen.add(char)
        yield char, line
    # Escaped characters appear only in the decoded strings; the file itself is their place.
    for string in json_strings(document):
        for char in string:
            if char not in seen and drawable(char):
                seen.add(char)
                yield char, 1


def json_strings(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for key, value in node.items():
            yield key
            yield from json_strings(value)
    elif isinstance(node, list):
        for item in node:
            yield from json_strings(item)


def scan_cpp(text, name):
    for literal, line in CppLiterals(text, name):
        for char in literal:
            if drawable(char):
                yield char, line


class CppLiterals:
    """Walks C++ source text and yields the decoded value of each string or character literal."""

    def __init__(self, text, name):
        self.text = text
        self.name = name
        self.pos = 0
        self.line = 1

    def __iter__(self):
        text = self.text
        while self.pos < len(text):
            char = text[self.pos]
            if text.startswith("//", self.pos):
                self.skip_until("\n")
            elif text.startswith("/*", self.pos):
                self.skip_until("*/", consume=True)
            elif char in "\"'":
                line = self.line
                yield self.quoted(char, ""), line
            elif char.isdigit():
                self.skip_number()
            elif char.isalpha() or char == "_":
                prefix = self.identifier()
                if prefix in LITERAL_PREFIXES and self.peek() in ("\"", "'"):
                    line = self.line
                    yield self.literal_after_prefix(prefix), line
            else:
                self.advance(1)

    def peek(self):
        return self.text[self.pos] if self.pos < len(self.text) else ""

    def advance(self, count):
        self.line += self.text.count("\n", self.pos, self.pos + count)
        self.pos += count

    def skip_until(self, marker, consume=False):
        end = self.text.find(marker, self.pos)
        if end < 0:
            end = len(self.text)
        elif consume:
            end += len(marker)
        self.advance(end - self.pos)

    def identifier(self):
        start = self.pos
        while self.pos < len(self.text) and (self.text[self.pos].isalnum() or self.text[self.pos] == "_"):
            self.pos += 1
        return self.text[start:self.pos]

    def skip_number(self):
        # A pp-number, so the digit separators of 1'000'000 do not open a character literal.
        text = self.text
        while self.pos < len(text):
            char = text[self.pos]
            if char in "eEpP" and self.pos + 1 < len(text) and text[self.pos + 1] in "+-":
                self.pos += 2
            elif char.isalnum() or char in "_.'":
                self.pos += 1
            else:
                break

    def literal_after_prefix(self, prefix):
        if prefix.endswith("R") and self.peek() == "\"":
            return self.raw_string()
        return self.quoted(self.peek(), prefix)

    def raw_string(self):
        start_line = self.line
        open_paren = self.text.find("(", self.pos)
        if open_paren < 0:
            raise ScanError(self.name, start_line, "raw string literal without '('")
        delimiter = self.text[self.pos + 1 : open_paren]
        closing = ")" + delimiter + "\""
        end = self.text.find(closing, open_paren)
        if end < 0:
            raise ScanError(self.name, start_line, "raw string literal never closed")
        value = self.text[open_paren + 1 : end]
        self.advance(end + len(closing) - self.pos)
        return value

    def quoted(self, quote, prefix):
        start_line = self.line
        self.advance(1)
        data = bytearray()
        text = self.text
        while True:
            if self.pos >= len(text) or text[self.pos] == "\n":
                raise ScanError(self.name, start_line, "literal never closed")
            char = text[self.pos]
            if char == quote:
                self.advance(1)
                break
            if char == "\\":
                self.escape(data, wide=prefix in ("u", "U", "L"))
            else:
                data += char.encode("utf-8")
                self.advance(1)
        try:
            return data.decode("utf-8")
        except UnicodeDecodeError:
            raise ScanError(self.name, start_line, "escapes in literal do not form UTF-8") from None

    def escape(self, data, wide):
        text = self.text
        kind = text[self.pos + 1] if self.pos + 1 < len(text) else ""
        if kind == "\n":
            self.advance(2)
        elif kind in ("u", "U"):
            digits = 4 if kind == "u" else 8
            code = self.hex_digits(self.pos + 2, digits, exact=True)
            data += self.encode_code_point(code)
        elif kind == "x":
            code = self.hex_digits(self.pos + 2, None, exact=False)
            data += self.encode_code_point(code) if wide or code > 0xFF else bytes([code])
        elif kind and kind in "01234567":
            end = self.pos + 1
            while end < len(text) and end < self.pos + 4 and text[end] in "01234567":
                end += 1
            code = int(text[self.pos + 1 : end], 8)
            data += self.encode_code_point(code) if wide else bytes([code & 0xFF])
            self.advance(end - self.pos)
        else:
            data.append(SIMPLE_ESCAPES.get(kind, ord("?")))
            self.advance(2)

    def encode_code_point(self, code):
        try:
            return chr(code).encode("utf-8")
        except (ValueError, UnicodeEncodeError):
            raise ScanError(self.name, self.line, f"escape names no character (0x{code:X})") from None

    def hex_digits(self, start, count, exact):
        text = self.text
        end = start
        while end < len(text) and text[end] in "0123456789abcdefABCDEF" and (count is None or end - start < count):
            end += 1
        if end == start or (exact and end - start != count):
            raise ScanError(self.name, self.line, "malformed escape sequence")
        self.advance(end - self.pos)
        return int(text[start:end], 16)


def describe(code):
    """U+4E2D 中: the code point, and the character itself where it can be seen."""
    char = chr(code)
    shown = char if char.isprintable() and not char.isspace() else ""
    return f"U+{code:04X} {shown}".rstrip()
