#include "engine/platform/web/BrowserLanguage.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// Both write their answer into out (cut to size bytes with its terminating zero).
EM_JS(void, prickly_browser_locale, (char* out, int size), {
  var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
  stringToUTF8(list[0] || "", out, size);
});

EM_JS(void, prickly_language_name, (const char* code, char* out, int size), {
  var language = UTF8ToString(code);
  var name = language;
  try {
    name = new Intl.DisplayNames(["en"], {type: "language"}).of(language) || language;
  } catch (e) {
  }
  stringToUTF8(name, out, size);
});

constexpr int kMostBytes = 128;

}  // namespace

namespace engine::web {

std::string BrowserLocale() {
  char text[kMostBytes] = {};
  prickly_browser_locale(text, kMostBytes);
  std::string locale = text;
  std::replace(locale.begin(), locale.end(), '-', '_');
  return locale;
}

std::string LanguageNameInEnglish(const std::string& locale) {
  // Only the language itself: "zh_TW" is Chinese, as on the desktop.
  std::string language = locale.substr(0, locale.find('_'));
  char name[kMostBytes] = {};
  prickly_language_name(language.c_str(), name, kMostBytes);
  return name;
}

}  // namespace engine::web
