#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace texts {

// The code points of UTF-8 text, or nullopt when the bytes are not well-formed UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// A Chinese character (CJK unified ideograph, its extensions or compatibility block).
bool IsHan(char32_t code);

bool ContainsHan(std::string_view utf8);

}  // namespace texts
