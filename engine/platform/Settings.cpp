/*
 * Keeps one parsed JSON object and answers typed lookups from it. Each getter goes through Find,
 * which first makes sure a file has been read and then walks the dotted key. Both ways of reading,
 * Load and the lazy default, end in Use, which replaces the whole object. Overrides live in a
 * separate map, so they outlast a later Load.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

void WarnWrongType(std::string_view key, const char* wanted) {
  log::Warn("settings: {} is not {}; using the default", key, wanted);
}

}  // namespace

Settings::Settings() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

Settings::~Settings() = default;

bool Settings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // A file that did not open leaves the stream failed and gives nullopt. An empty file gives empty
  // text, which Use then rejects as not being an object.
  return Use(in ? std::optional(text.str()) : std::nullopt, file.string());
}

bool Settings::Use(const std::optional<std::string>& text, const std::string& where) const {
  // Set before anything can fail, so an unreadable file is reported once and not tried again at
  // every lookup.
  loaded_ = true;
  *values_ = nlohmann::json::object();
  if (!text) {
    log::Warn("settings: cannot read {}; using defaults", where);
    return false;
  }
  // With exceptions off, malformed text gives a discarded value, which is_object also turns down,
  // so one test covers bad syntax and a top level such as an array.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    log::Warn("settings: {} is not a JSON object; using defaults", where);
    return false;
  }
  *values_ = std::move(parsed);
  log::Info("settings: read {}", where);
  return true;
}

void Settings::LoadDefaultFileOnce() const {
  if (loaded_) return;
  const AssetLocator& files = *Engine::current().Get<Resources>().locator();
  auto file = files.Read(kDefaultFile);
  Use(file ? std::optional(file->bytes) : std::nullopt,
      file ? file->origin + "/" + file->file : std::string(kDefaultFile) + " in " + files.Describe());
}

// The pointer leads into values_ and is good only until the next Use replaces the object.
const nlohmann::json* Settings::Find(std::string_view key) const {
  LoadDefaultFileOnce();
  const nlohmann::json* node = values_.get();
  // For "admob.rewardedAdUnitId" the first pass takes 0 to 5, "admob", and the second 6 to 22;
  // start then becomes 23, past the size of 22, and the loop ends.
  for (size_t start = 0; start <= key.size();) {
    size_t end = std::min(key.find('.', start), key.size());
    // Reached when the key goes on below a plain value, such as "a.b" where a is a number.
    if (!node->is_object()) return nullptr;
    auto member = node->find(std::string(key.substr(start, end - start)));
    if (member == node->end()) return nullptr;
    node = &*member;
    start = end + 1;
  }
  return node;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  // Looked up before Find, so an overridden key does not cause the file to be read. The other
  // getters do not look at overrides.
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  const nlohmann::json* value = Find(key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) {
    WarnWrongType(key, "a string");
    return std::string(fallback);
  }
  return value->get<std::string>();
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  // A value written 3.0 counts as a floating-point number and is refused here, though GetNumber
  // takes it; 3000000000 is whole but above int's maximum.
  if (!value->is_number_integer() || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    WarnWrongType(key, "a whole number in range");
    return fallback;
  }
  return value->get<int>();
}

double Settings::GetNumber(std::string_view key, double fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_number()) {
    WarnWrongType(key, "a number");
    return fallback;
  }
  return value->get<double>();
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    WarnWrongType(key, "true or false");
    return fallback;
  }
  return value->get<bool>();
}

void Settings::Override(std::string_view key, std::string value) {
  overrides_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
