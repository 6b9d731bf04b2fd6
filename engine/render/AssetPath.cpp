/*
 * Turns a resource path into an existing file by joining it to the generated root, then the source
 * root, and returning the first regular file. An absolute path skips the roots and only has to
 * exist.
 */
#include "engine/render/AssetPath.h"

#include <system_error>

namespace engine {

std::filesystem::path ResolveAssetPath(std::string_view resourcePath,
                                       std::initializer_list<std::string_view> extensions) {
  if (resourcePath.empty()) return {};
  std::filesystem::path relative(resourcePath);
  if (relative.is_absolute()) return std::filesystem::exists(relative) ? relative : std::filesystem::path();
  bool hasExtension = relative.has_extension();
  for (const char* root : {PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS}) {
    std::filesystem::path base = std::filesystem::path(root) / relative;
    // A path with its own extension, such as "Models/Cactus/3.glb", is tried once in each root and
    // the extensions list is not used.
    if (hasExtension) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(base, ec)) return base;
      continue;
    }
    for (std::string_view ext : extensions) {
      std::filesystem::path candidate = base;
      // The += appends to the file name, where / would add a folder level.
      candidate += std::string(ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return {};
}

}  // namespace engine
