/*
 * Picks the default save folder from environment variables alone, without touching the disk.
 */
#include "engine/save/SaveFolder.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kGameFolder = "prickly-roam";

// An unset variable yields an empty path, just as an empty one does; neither is absolute, so the
// caller moves on to its next choice.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultSaveFolder() {
  // The base directory rules ignore a relative XDG_DATA_HOME.
  const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / kGameFolder;
  const std::filesystem::path home = FromEnvironment("HOME");
  if (home.empty()) return kGameFolder;
  return home / ".local" / "share" / kGameFolder;
}

}  // namespace engine
