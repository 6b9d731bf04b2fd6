/*
 * Holds the texts by key and then language, and loads the default file lazily on the first lookup.
 * A version number rises with each change of language or tables, which lets callers cache a text
 * and compare.
 */
#include "engine/ui/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/scene/Engine.h"

namespace engine {

void StringTable::SetLanguage(std::string name) {
  if (name == language_) return;
  language_ = std::move(name);
  ++version_;
}

bool StringTable::LoadJson(std::string_view json) {
  // Set even when parsing fails, so a later lookup does not replace an explicitly loaded table
  // with the default file.
  loaded_ = true;
  ++version_;
  texts_.clear();
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return false;
  for (auto& [key, entry] : doc.items()) {
    if (!entry.is_object()) continue;
    for (auto& [lang, text] : entry.items())
      if (text.is_string()) texts_[key][lang] = text.get<std::string>();
  }
  return true;
}

void StringTable::LoadDefaultOnce() {
  if (loaded_) return;
  // Set before loading, so a missing file is tried only once.
  loaded_ = true;
  auto file = Engine::current().Get<Resources>().Load<TextAsset>(kDefaultFile);
  if (!file) return;
  if (!LoadJson(file->text())) log::Warn("{}: not a table of texts", kDefaultFile);
}

const std::string* StringTable::Lookup(std::string_view key) { return Lookup(key, language_); }

const std::string* StringTable::Lookup(std::string_view key, std::string_view language) {
  LoadDefaultOnce();
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  auto text = it->second.find(std::string(language));
  // The pointer leads into texts_, so it must not be kept across a LoadJson.
  return text == it->second.end() ? nullptr : &text->second;
}

}  // namespace engine
