#pragma once
// One root of the game's files: a folder on disk today, the package's assets on a phone later.
// Files are named by their path relative to the root with '/' separators ("Sound/key.ogg").
// Implementations must be safe to call from several threads at once (scene files are read on a
// loading thread while the main thread reads others).
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual bool IsFile(const std::string& file) const = 0;
  // The names (not paths) of the files directly inside folder ("" is the root); empty when the
  // folder does not exist.
  virtual std::vector<std::string> FileNames(const std::string& folder) const = 0;
  // The file's bytes exactly as stored; nullopt when it cannot be read.
  virtual std::optional<std::string> Read(const std::string& file) const = 0;
  // Where the files come from, for messages ("/home/me/game/assets").
  virtual std::string Describe() const = 0;
};

}  // namespace engine
