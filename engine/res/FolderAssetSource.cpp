#include "engine/res/FolderAssetSource.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#if PRICKLY_HAS_ZLIB
#include <zlib.h>
#endif

namespace engine {
namespace {

// An installed game keeps its text-like data (scenes, prefabs, models) gzip-compressed as
// "<name>.gz"; the folder answers for "<name>" with the inflated bytes.
constexpr std::string_view kCompressedSuffix = ".gz";

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::filesystem::path CompressedPath(const std::filesystem::path& path) {
  return path.string() + std::string(kCompressedSuffix);
}

#if PRICKLY_HAS_ZLIB
std::optional<std::string> Inflate(const std::filesystem::path& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) bytes.append(buffer, size_t(n));
  // A file cut short ends the reads without an error from gzread; gzerror still knows.
  int status = Z_OK;
  gzerror(in, &status);
  const bool ok = n == 0 && (status == Z_OK || status == Z_STREAM_END);
  gzclose(in);
  if (!ok) return std::nullopt;
  return bytes;
}
#else
// A build without zlib (the browser's, which packs its data itself) has no compressed files.
std::optional<std::string> Inflate(const std::filesystem::path&) { return std::nullopt; }
#endif

}  // namespace

bool FolderAssetSource::IsFile(const std::string& file) const {
  return IsRegularFile(root_ / file) || IsRegularFile(CompressedPath(root_ / file));
}

std::vector<std::string> FolderAssetSource::FileNames(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(root_ / folder, ec), end;
  for (; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) {
      std::string name = it->path().filename().string();
      if (name.size() > kCompressedSuffix.size() && name.ends_with(kCompressedSuffix))
        name.resize(name.size() - kCompressedSuffix.size());
      names.push_back(std::move(name));
    }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<std::string> FolderAssetSource::Read(const std::string& file) const {
  if (!IsRegularFile(root_ / file) && IsRegularFile(CompressedPath(root_ / file)))
    return Inflate(CompressedPath(root_ / file));
  std::ifstream in(root_ / file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
