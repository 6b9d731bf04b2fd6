#pragma once
// The language the device is set to, as its name in English — "Chinese", "English", "Japanese" —
// which is what the game's language test looks at. Empty when the device names no language (the
// C or POSIX locale, or nothing set). The --language option overrides it. This is what the device
// says, not the language the texts show in: that one is StringTable's current language, which
// the game sets from this.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

namespace engine {

class SystemLanguage : public Subsystem {
 public:
  // The override when one is set, else the device's language, read once and kept for the run.
  const std::string& name();
  // "en" or "zh" make name() answer "English" or "Chinese"; "" returns to the device's language.
  // Any other code is ignored with a warning. Returns whether the code was taken.
  bool SetOverride(std::string_view code);

  // The device's preferred locale, such as "zh_CN.UTF-8". On desktops the first of LANGUAGE's
  // colon-separated entries, else LC_ALL, LC_MESSAGES, LANG; on phones the system's first
  // preferred locale. Empty when none is set.
  static std::string PreferredLocale();
  // A locale's language in English: "zh_TW" → "Chinese", "ja_JP" → "Japanese". A charset or
  // modifier (".UTF-8", "@euro") is ignored; "", "C" and "POSIX" give "". An unknown language
  // gives its code.
  static std::string EnglishName(std::string_view locale);

 private:
  std::optional<std::string> device_;
  std::string override_;
};

}  // namespace engine
