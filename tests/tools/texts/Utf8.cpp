/*
 * Decodes UTF-8 strictly and looks for Chinese characters in the result. The lead byte of a
 * sequence gives its length, its first payload bits and the smallest value that length may encode;
 * continuation bytes then add six bits each. One bad sequence rejects the whole text, so the Han
 * search answers false for malformed input.
 */
#include "tests/tools/texts/Utf8.h"

namespace texts {
namespace {

struct Lead {
  int continuationBytes;
  char32_t bits;
  char32_t smallest;  // below this the sequence is an overlong form
};

// A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up matches no pattern and cannot start a
// sequence.
std::optional<Lead> ReadLead(unsigned char byte) {
  if (byte < 0x80) return Lead{0, byte, 0};
  if ((byte & 0xE0) == 0xC0) return Lead{1, char32_t(byte & 0x1F), 0x80};
  if ((byte & 0xF0) == 0xE0) return Lead{2, char32_t(byte & 0x0F), 0x800};
  if ((byte & 0xF8) == 0xF0) return Lead{3, char32_t(byte & 0x07), 0x10000};
  return std::nullopt;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
  std::u32string codes;
  for (std::size_t i = 0; i < bytes.size();) {
    std::optional<Lead> lead = ReadLead(static_cast<unsigned char>(bytes[i]));
    // The last byte of the sequence sits at i + continuationBytes, so that index must lie inside
    // the text before the loop below reads it.
    if (!lead || i + lead->continuationBytes >= bytes.size())
      return std::nullopt;
    char32_t code = lead->bits;
    for (int k = 1; k <= lead->continuationBytes; ++k) {
      auto byte = static_cast<unsigned char>(bytes[i + k]);
      if ((byte & 0xC0) != 0x80) return std::nullopt;
      // For E4 B8 AD the value grows from 0x4 to 0x138 and then to 0x4E2D.
      code = (code << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, which is below 0x80, so it is refused as overlong.
    if (code < lead->smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    codes.push_back(code);
    i += 1 + lead->continuationBytes;
  }
  return codes;
}

bool IsHan(char32_t code) {
  return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0x20000 && code <= 0x323AF);
}

bool ContainsHan(std::string_view utf8) {
  std::optional<std::u32string> codes = DecodeUtf8(utf8);
  if (!codes) return false;
  for (char32_t code : *codes)
    if (IsHan(code)) return true;
  return false;
}

}  // namespace texts
