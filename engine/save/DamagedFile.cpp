/*
 * Moves a damaged database file and its companions to one shared, unused name by renaming within
 * the same folder. A free name is chosen before anything moves, then the companions are renamed,
 * then the main file. The first failed rename ends the work and reports its reason.
 */
#include "engine/save/DamagedFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <ctime>

namespace engine {
namespace {

constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  // Appends to the file name itself, with no separator: "save.db" plus "-wal" is "save.db-wal".
  result += std::string(suffix);
  return result;
}

// A name counts as free only if its companion names are free too. symlink_status does not follow
// links, so a dangling link still counts as taken.
bool IsFree(const std::filesystem::path& name) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(name, error))) return false;
  for (const char* suffix : kCompanionSuffixes)
    if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(name, suffix), error)))
      return false;
  return true;
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
  const std::string stamp = fmt::format(".damaged-{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr)));
  const std::filesystem::path base = WithSuffix(file, stamp);
  std::filesystem::path name = base;
  // Counting starts at 2 because the plain stamped name is the first; each try extends base, so
  // suffixes never pile up as "-2-3".
  for (int n = 2; !IsFree(name); ++n) name = WithSuffix(base, fmt::format("-{}", n));
  return name;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  std::error_code code;
  std::filesystem::rename(from, to, code);
  if (code) error = fmt::format("renaming {} to {}: {}", from.string(), to.string(), code.message());
  return !code;
}

}  // namespace

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file,
                                                          std::string& error) {
  const std::filesystem::path aside = FreeDamagedName(file);
  // The companions go first: a stale -wal left beside a fresh save.db would be replayed into it.
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    std::error_code code;
    // Either companion may be absent, which is no error.
    if (!std::filesystem::exists(std::filesystem::symlink_status(companion, code))) continue;
    if (!Rename(companion, WithSuffix(aside, suffix), error)) return std::nullopt;
  }
  if (!Rename(file, aside, error)) return std::nullopt;
  return aside;
}

}  // namespace engine
