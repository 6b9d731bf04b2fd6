/*
 * Finds and reads assets by relative path across an ordered list of roots. Find checks the path,
 * then asks FindIn about each root in turn, and the first root with a match wins. Read builds on
 * Find and loads the bytes from that same root. Default picks the roots: the installed data folder
 * when it exists, otherwise the two build-time folders.
 */
#include "engine/res/AssetLocator.h"

#include "engine/res/FolderAssetSource.h"

namespace engine {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "Sound/key" → {"Sound", "key"}; "key" → {"", "key"}.
std::pair<std::string, std::string> SplitFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// For the stem "key", "key.wav" matches, but "key.old.wav" does not because of its second dot, nor
// does "key." with nothing after the dot.
bool HasStem(const std::string& fileName, const std::string& stem) {
  return fileName.size() > stem.size() + 1 && fileName.compare(0, stem.size(), stem) == 0 &&
         fileName[stem.size()] == '.' && fileName.find('.', stem.size() + 1) == std::string::npos;
}

}  // namespace

AssetLocator::AssetLocator(std::vector<std::shared_ptr<const AssetSource>> roots) : roots_(std::move(roots)) {}

std::shared_ptr<const AssetLocator> AssetLocator::FromFolders(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::shared_ptr<const AssetSource>> roots;
  for (auto& folder : folders) roots.push_back(std::make_shared<FolderAssetSource>(folder));
  return std::make_shared<AssetLocator>(std::move(roots));
}

// An installed game keeps its data in <prefix>/share/prickly-roam beside <prefix>/bin; a game run
// from its build folder reads the build's generated assets and the checkout's own.
std::shared_ptr<const AssetLocator> AssetLocator::Default() {
  std::error_code error;
  // Where the link cannot be read, error is set and the build folders are used.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "prickly-roam";
    if (std::filesystem::is_directory(installed, error)) return FromFolders({installed});
  }
  return FromFolders({PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS});
}

// Accepts only plain relative paths such as "Sound/key". Empty parts, "." and ".." are refused, so
// "a//b" and "../a" fail and a path cannot climb out of its root by name.
bool AssetLocator::IsValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
    // A trailing slash leaves nothing after the cut; without this check the loop would end and
    // accept "Sound/".
    if (path.empty()) return false;
  }
  return true;
}

std::optional<std::string> AssetLocator::FindIn(const AssetSource& root, const std::string& path,
                                                const std::vector<std::string>& extensions) const {
  // Without extensions the exact name is tried first, then the first file in the folder with that
  // stem. A folder source sorts its names, so "key.ogg" is taken before "key.wav".
  if (extensions.empty()) {
    if (root.IsFile(path)) return path;
    auto [folder, stem] = SplitFolder(path);
    for (const std::string& name : root.FileNames(folder))
      if (HasStem(name, stem)) return folder.empty() ? name : folder + "/" + name;
    return std::nullopt;
  }
  // A path that already ends in a listed extension is tried as it stands before any is appended.
  // Extensions carry their own dot and are tried in the caller's order.
  for (const std::string& extension : extensions)
    if (EndsWith(path, extension) && root.IsFile(path)) return path;
  for (const std::string& extension : extensions)
    if (root.IsFile(path + extension)) return path + extension;
  return std::nullopt;
}

std::optional<AssetLocator::Location> AssetLocator::Find(std::string_view path,
                                                         const std::vector<std::string>& extensions) const {
  if (!IsValidPath(path)) return std::nullopt;
  std::string wanted(path);
  // Root order outranks extension order: a match on the last extension in an earlier root beats
  // the first extension in a later one. The returned root pointer is not owning, and relies on the
  // source being kept alive by roots_.
  for (auto& root : roots_)
    if (auto file = FindIn(*root, wanted, extensions)) return Location{root.get(), std::move(*file)};
  return std::nullopt;
}

std::optional<AssetFile> AssetLocator::Read(std::string_view path, const std::vector<std::string>& extensions) const {
  auto location = Find(path, extensions);
  if (!location) return std::nullopt;
  // A failed read ends the lookup; later roots are not tried.
  auto bytes = location->root->Read(location->file);
  if (!bytes) return std::nullopt;
  return AssetFile{std::string(path), location->file, location->root->Describe(), std::move(*bytes)};
}

std::string AssetLocator::Describe() const {
  std::string out;
  for (auto& root : roots_) out += (out.empty() ? "" : ", ") + root->Describe();
  return out.empty() ? "no asset roots" : out;
}

}  // namespace engine
