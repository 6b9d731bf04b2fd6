/*
 * Answers each query by joining the relative name to one fixed root and asking the file system
 * afresh; nothing is cached between calls.
 */
#include "engine/res/FolderAssetSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

bool FolderAssetSource::IsFile(const std::string& file) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / file, ec);
}

std::vector<std::string> FolderAssetSource::FileNames(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened leaves the iterator equal to end, so the result is empty.
  std::filesystem::directory_iterator it(root_ / folder, ec), end;
  for (; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  // Directory iteration order is unspecified; sorting makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> FolderAssetSource::Read(const std::string& file) const {
  std::ifstream in(root_ / file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
