#pragma once
// The game's settings file (the resource "settings.json", read through Resources' asset roots
// like every asset, unless Load names another file): values that differ between
// builds or set-ups rather than between players, such as the ad configuration server's address
// and the ad networks' identifiers. Keys name members of nested objects joined by dots:
//   settings.GetString("admob.rewardedAdUnitId", "")
//
// The file is read at the first lookup (or by Load). A missing or malformed file, a missing key,
// or a value of the wrong type gives the caller's default; all but a missing key also log a
// developer warning. Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Subsystem.h"

namespace engine {

class Settings : public Subsystem {
 public:
  Settings();
  ~Settings() override;

  // The settings file that ships with the game, by resource path.
  static constexpr const char* kDefaultFile = "settings.json";

  // Reads a file of the file system now in place of whatever was read before (the command line
  // and tests point the game at another file). Returns false, keeping only defaults, when it
  // cannot be used.
  bool Load(const std::filesystem::path& file);

  std::string GetString(std::string_view key, std::string_view fallback) const;
  int GetInt(std::string_view key, int fallback) const;
  double GetNumber(std::string_view key, double fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;

  // A string that GetString answers for key from now on, whatever the file says (command-line
  // options such as --ad-config).
  void Override(std::string_view key, std::string value);

 private:
  // The value at key, or nullptr when any part of the path is missing.
  const nlohmann::json* Find(std::string_view key) const;
  void LoadDefaultFileOnce() const;
  // Lookups read the file lazily, so reading it is allowed from const members. text is the
  // file's content, nullopt when it could not be read; where names it in messages.
  bool Use(const std::optional<std::string>& text, const std::string& where) const;

  mutable std::unique_ptr<nlohmann::json> values_;
  mutable bool loaded_ = false;
  std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace engine
