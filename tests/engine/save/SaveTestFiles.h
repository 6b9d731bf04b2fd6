#pragma once
// File helpers for the save store's tests: raw bytes, the files beside save.db, the WAL's commits.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Names (not paths) of the entries in `folder` that start with `prefix`, sorted.
inline std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder,
                                                  const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The commits in a write-ahead log since it was last restarted: frames that carry the log
// header's salts and a non-zero "database size after commit".
inline int CountWalCommits(const std::filesystem::path& wal) {
  const std::string bytes = ReadBytes(wal);
  auto word = [&](size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  constexpr size_t kHeader = 32;
  constexpr size_t kFrameHeader = 24;
  if (bytes.size() < kHeader) return 0;
  const size_t frameSize = kFrameHeader + word(8);
  int commits = 0;
  for (size_t at = kHeader; at + frameSize <= bytes.size(); at += frameSize) {
    if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
    if (word(at + 4) != 0) ++commits;
  }
  return commits;
}

}  // namespace engine::testing
