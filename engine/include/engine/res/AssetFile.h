#pragma once
// A file read for a resource path, as loaders receive it.
#include <string>

namespace engine {

struct AssetFile {
  std::string path;    // the resource path asked for: "Sound/key"
  std::string file;    // the file that answered it, relative to its root: "Sound/key.ogg"
  std::string origin;  // the root it came from, for messages
  std::string bytes;   // the file's content, byte for byte

  // "Sound/key.ogg" → ".ogg"; "" when the file name has no extension.
  std::string extension() const;
  // "Sound/key.ogg" → "key".
  std::string stem() const;
};

}  // namespace engine
