/*
 * Finds the English name of the user's language, such as "German" for the locale "de_DE.UTF-8".
 * name() prefers the override; without one it asks the platform for a locale, converts it and
 * keeps the answer in device_, so later changes to the system's locale go unnoticed. Setting or
 * clearing the override leaves device_ alone.
 */
#include "engine/platform/SystemLanguage.h"

#if !defined(__EMSCRIPTEN__)
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#endif

#include <algorithm>

#include "engine/platform/Environment.h"
#include "engine/platform/Log.h"

#if defined(__ANDROID__)
#include <SDL.h>
#endif
#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/BrowserLanguage.h"
#endif

namespace engine {
namespace {

// The order in which gettext looks for the messages' language. SDL's own reading on Linux
// differs (LANG before LANGUAGE, no LC_*), so desktops read the environment directly.
std::string LocaleFromEnvironment() {
  std::string list = Environment::Get("LANGUAGE");
  for (size_t start = 0; start < list.size();) {
    // Without a further colon find returns npos, which min cuts to the list's size. Empty entries
    // are skipped: ":de:en" gives "de".
    size_t end = std::min(list.find(':', start), list.size());
    if (end > start) return list.substr(start, end - start);
    start = end + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Environment::Get(name);
    if (!value.empty()) return value;
  }
  return {};
}

#if defined(__ANDROID__)
// On Android SDL asks the Java side for the default locale.
std::string LocaleFromSystem() {
  std::string locale;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      locale = locales[0].language;
      if (locales[0].country) locale += std::string("_") + locales[0].country;
    }
    // The language and country strings belong to this block, so they are copied into locale before
    // it is freed.
    SDL_free(locales);
  }
  return locale;
}
#endif

#if !defined(__EMSCRIPTEN__)
std::string ToUtf8(const UChar* text, int32_t length) {
  char out[256];
  int32_t written = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8(out, sizeof out, &written, text, length, &status);
  // A name that exactly fills out gets no terminator and only a warning status, hence the explicit
  // length. One that does not fit is a failure and gives an empty string.
  return U_FAILURE(status) ? std::string() : std::string(out, written);
}
#endif

}  // namespace

const std::string& SystemLanguage::name() {
  if (!override_.empty()) return override_;
  // An empty name is stored as well, so a failed lookup is not repeated on each call.
  if (!device_) {
    device_ = EnglishName(PreferredLocale());
    log::Info("system language: {:?}", *device_);
  }
  return *device_;
}

// An empty code returns to the device's language. An unknown code returns false and keeps the
// override already set.
bool SystemLanguage::SetOverride(std::string_view code) {
  if (code == "en")
    override_ = "English";
  else if (code == "zh")
    override_ = "Chinese";
  else if (code.empty())
    override_.clear();
  else {
    log::Warn("language override {:?} is neither en nor zh; ignored", code);
    return false;
  }
  return true;
}

std::string SystemLanguage::PreferredLocale() {
#if defined(__ANDROID__)
  return LocaleFromSystem();
#elif defined(__EMSCRIPTEN__)
  return web::BrowserLocale();
#else
  return LocaleFromEnvironment();
#endif
}

std::string SystemLanguage::EnglishName(std::string_view locale) {
  // Cuts off the encoding and modifier: "zh_CN.UTF-8" becomes "zh_CN", and "C.UTF-8" becomes "C",
  // which names no language.
  std::string base(locale.substr(0, locale.find_first_of(".@")));
  if (base.empty() || base == "C" || base == "POSIX") return {};
#if defined(__EMSCRIPTEN__)
  return web::LanguageNameInEnglish(base);
#else
  UChar name[128];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = uloc_getDisplayLanguage(base.c_str(), "en_US", name, 128, &status);
  if (U_FAILURE(status) || length <= 0) return {};
  return ToUtf8(name, length);
#endif
}

}  // namespace engine
