#pragma once
// What the browser says of the player's language (the page has no environment to read).
#include <string>

namespace engine::web {

// The first of the browser's preferred languages as a locale, "zh-CN" → "zh_CN"; empty when the
// browser names none.
std::string BrowserLocale();
// A language code's name in English from the browser's own tables, "zh" → "Chinese"; the code
// itself when the browser does not know it.
std::string LanguageNameInEnglish(const std::string& locale);

}  // namespace engine::web
