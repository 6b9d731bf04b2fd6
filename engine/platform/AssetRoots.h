#pragma once
// Where a resource path ("Sound/key", "Animators/hero") finds its file: the build's generated
// assets first (so a generated file can stand in for a hand-written one), then the source assets.
// A stopgap until the resource module reads every asset through one interface; callers ask by
// resource path only, so they will not change when it lands.
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

class AssetRoots {
 public:
  // The first existing file root/resourcePath + extension, trying the roots in order and, within
  // a root, the extensions in order (e.g. {".ogg", ".wav"}). A resource path that already ends in
  // one of the extensions is also tried as it is. Empty when none exists.
  static std::filesystem::path Find(std::string_view resourcePath,
                                    std::initializer_list<std::string_view> extensions);

  static const std::vector<std::filesystem::path>& roots();
  // Replaces the folders searched (tests point them at fixtures); Reset restores the defaults.
  static void Set(std::vector<std::filesystem::path> folders);
  static void Reset();
};

}  // namespace engine
