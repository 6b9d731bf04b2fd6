#pragma once
// Finds the files of resource paths over an ordered list of roots: the generated assets first
// (build outputs at their resource paths), then the source assets folder. A resource path is
// relative, uses '/', and may leave out the extension: "Sound/key" finds Sound/key.ogg,
// "Texts/Plot01_en" finds Texts/Plot01_en.txt. The first root that holds a match wins. Names are
// case-sensitive, as they are on a phone.
//
// A locator never changes after it is made, so it is safe to use from any thread.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/AssetFile.h"
#include "engine/res/AssetSource.h"

namespace engine {

class AssetLocator {
 public:
  explicit AssetLocator(std::vector<std::shared_ptr<const AssetSource>> roots);
  static std::shared_ptr<const AssetLocator> FromFolders(const std::vector<std::filesystem::path>& folders);
  // PRICKLY_GENERATED_ASSETS, then PRICKLY_SOURCE_ASSETS.
  static std::shared_ptr<const AssetLocator> Default();

  struct Location {
    const AssetSource* root;
    std::string file;
  };

  // The file for path. With extensions (".txt", ".json", in order of preference) only files
  // with one of them match: the path itself when it already ends in one, else path + extension.
  // With none, the path itself matches, else any file in its folder whose name without its
  // extension is the path's last part (the first such name in byte order). nullopt when no
  // root holds a match or path is not a valid resource path.
  std::optional<Location> Find(std::string_view path, const std::vector<std::string>& extensions = {}) const;
  std::optional<AssetFile> Read(std::string_view path, const std::vector<std::string>& extensions = {}) const;

  // "root1, root2", for messages.
  std::string Describe() const;
  // Relative, '/'-separated, no empty, "." or ".." parts, no backslashes.
  static bool IsValidPath(std::string_view path);

 private:
  std::optional<std::string> FindIn(const AssetSource& root, const std::string& path,
                                    const std::vector<std::string>& extensions) const;

  std::vector<std::shared_ptr<const AssetSource>> roots_;
};

}  // namespace engine
