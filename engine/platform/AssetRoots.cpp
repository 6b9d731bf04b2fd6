/*
 * Finds asset files by trying a resource path under an ordered list of root folders. The list is
 * built on first use and shared, so Set and Reset affect later lookups.
 */
#include "engine/platform/AssetRoots.h"

#include <system_error>

namespace engine {
namespace {

std::vector<std::filesystem::path> DefaultRoots() { return {PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS}; }

std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders = DefaultRoots();
  return folders;
}

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a missing folder counts as no file instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::filesystem::path AssetRoots::Find(std::string_view resourcePath,
                                       std::initializer_list<std::string_view> extensions) {
  std::string relative(resourcePath);
  // Root order outranks extension order: any match in an earlier root wins.
  for (const auto& root : Folders()) {
    for (std::string_view extension : extensions) {
      std::filesystem::path candidate = root / (relative + std::string(extension));
      if (IsFile(candidate)) return candidate;
      // "a.png" with ".png" tries "a.png.png" first, then "a.png" itself.
      if (relative.ends_with(extension) && IsFile(root / relative)) return root / relative;
    }
  }
  return {};
}

const std::vector<std::filesystem::path>& AssetRoots::roots() { return Folders(); }
void AssetRoots::Set(std::vector<std::filesystem::path> folders) { Folders() = std::move(folders); }
void AssetRoots::Reset() { Folders() = DefaultRoots(); }

}  // namespace engine
