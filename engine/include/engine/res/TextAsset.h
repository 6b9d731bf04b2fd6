#pragma once
// A text file of the game's resources (story scripts, tables): its name and its full content,
// byte for byte. Nothing is converted: CR LF line ends, a final line feed and a UTF-8 byte order
// mark stay as they are in the file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/AssetFile.h"

namespace engine {

class Resources;

class TextAsset {
 public:
  static constexpr const char* kResourceType = "TextAsset";
  // The extensions a text asset may have, in order of preference when a path leaves it out.
  static inline const std::vector<std::string> kExtensions{".txt", ".json", ".csv", ".xml", ".bytes"};

  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  // Its Resources loader: Resources::Load<TextAsset>(path).
  static std::shared_ptr<const TextAsset> FromFile(const AssetFile& file, Resources& resources);

  // The file's name without folder and extension: "Plot01_en".
  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  std::string_view bytes() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
