#pragma once
// UTF-8 to code points; malformed bytes become a question mark so a bad string still shows something.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
