/*
 * Converts reference text to its split form and back, without looking at any object.
 */
#include "engine/data/ReferencePath.h"

namespace engine {

std::optional<ReferencePath> ReferencePath::Parse(std::string_view text, std::string& why) {
  ReferencePath path;
  // The component is cut off first, so "HUD/Panel#Image" leaves "HUD/Panel" to split and "#Image"
  // leaves no parts at all.
  if (size_t hash = text.find('#'); hash != std::string_view::npos) {
    path.component = std::string(text.substr(hash + 1));
    text = text.substr(0, hash);
    if (path.component.empty()) {
      why = "nothing follows '#'";
      return std::nullopt;
    }
  }
  if (text.starts_with('/')) {
    path.absolute = true;
    text.remove_prefix(1);
  }
  // "a//b" fails on its empty middle part, while "a/" ends the loop after "a" and is accepted.
  while (!text.empty()) {
    size_t slash = text.find('/');
    std::string_view part = text.substr(0, slash);
    if (part.empty()) {
      why = "it has an empty part between two '/'";
      return std::nullopt;
    }
    path.parts.emplace_back(part);
    text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
  }
  return path;
}

std::string ReferencePath::ToString() const {
  std::string out = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  if (!component.empty()) out += "#" + component;
  return out;
}

}  // namespace engine
