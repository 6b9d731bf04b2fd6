/*
 * Serves asset files from a map of paths to contents. MemoryFiles wraps one such source in a
 * locator, which is the form the scene loaders take, so a test can pass literal text where a
 * folder would be used.
 */
#pragma once
// Asset files held in memory, so a test can state a small scene file next to its checks.
#include <map>
#include <memory>
#include <string>

#include "engine/res/AssetLocator.h"
#include "engine/res/AssetSource.h"

namespace test_support {

class MemoryAssetSource final : public engine::AssetSource {
 public:
  explicit MemoryAssetSource(std::map<std::string, std::string> files) : files_(std::move(files)) {}

  bool IsFile(const std::string& file) const override { return files_.contains(file); }
  // Lists direct children only: for "scenes", the path "scenes/a.json" gives "a.json" and
  // "scenes/sub/b.json" is skipped. An empty folder name means the top level, where the prefix is
  // empty too. The names come out sorted, as the map is.
  std::vector<std::string> FileNames(const std::string& folder) const override {
    std::vector<std::string> names;
    std::string prefix = folder.empty() ? "" : folder + "/";
    for (auto& [path, bytes] : files_)
      if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
        names.push_back(path.substr(prefix.size()));
    return names;
  }
  // A missing file gives no value, which differs from a file that is present but empty.
  std::optional<std::string> Read(const std::string& file) const override {
    auto it = files_.find(file);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::string Describe() const override { return "memory"; }

 private:
  std::map<std::string, std::string> files_;
};

inline std::shared_ptr<const engine::AssetLocator> MemoryFiles(std::map<std::string, std::string> files) {
  return std::make_shared<engine::AssetLocator>(
      std::vector<std::shared_ptr<const engine::AssetSource>>{std::make_shared<MemoryAssetSource>(std::move(files))});
}

}  // namespace test_support
