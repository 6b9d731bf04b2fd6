#pragma once
// The localization package: the texts of every language by key, from "i18n/strings.json" (key →
// {"English": …, "Chinese": …}) read through Resources, and the current language by name. Labels
// that name a key show the current language's text and follow a change of language.
//
// This is the one holder of the current language. SystemLanguage only says what the device is
// set to (or what --language overrides it with); the game's language test reads that and sets
// the current language here.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

namespace engine {

class StringTable : public Subsystem {
 public:
  static constexpr const char* kDefaultFile = "i18n/strings.json";
  static constexpr const char* kDefaultLanguage = "English";

  const std::string& language() const { return language_; }
  void SetLanguage(std::string name);

  // The text of key in the current language; nullptr when the key or its language is missing.
  // The default file is read on first use.
  const std::string* Lookup(std::string_view key);
  // The same in a named language, whatever the current one is.
  const std::string* Lookup(std::string_view key, std::string_view language);
  // Replaces the tables with a JSON document of the shape above; false (tables empty) when it
  // does not parse.
  bool LoadJson(std::string_view json);
  // Bumped by every change of language or tables, so labels know to refresh.
  unsigned version() const { return version_; }

 private:
  void LoadDefaultOnce();
  std::map<std::string, std::map<std::string, std::string>, std::less<>> texts_;
  std::string language_ = kDefaultLanguage;
  unsigned version_ = 1;
  bool loaded_ = false;
};

}  // namespace engine
