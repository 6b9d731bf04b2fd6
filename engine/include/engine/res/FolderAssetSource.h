/*
 * Answers the AssetSource calls from a folder on disk, with the root path given at construction as
 * its only state.
 */
#pragma once
// Files under a folder of the file system.
#include <filesystem>

#include "engine/res/AssetSource.h"

namespace engine {

class FolderAssetSource final : public AssetSource {
 public:
  // Only stores the path without touching the disk, so a folder that does not exist is accepted
  // here.
  explicit FolderAssetSource(std::filesystem::path root) : root_(std::move(root)) {}

  bool IsFile(const std::string& file) const override;
  std::vector<std::string> FileNames(const std::string& folder) const override;
  std::optional<std::string> Read(const std::string& file) const override;
  std::string Describe() const override { return root_.string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace engine
