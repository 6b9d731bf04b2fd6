#pragma once
// The text of a reference inside a scene or prefab file:
//   "/HUD/Time/time"   from the top of the file (a scene's roots, or a prefab's root object)
//   "Time/time"        from the object that holds the field; "." is that object, ".." its parent
//   "HUD/Panel#Image"  the first Image component of that object; "#Image" one of the holder's own
// Names are matched exactly; among siblings of the same name the first wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ReferencePath {
  bool absolute = false;
  std::vector<std::string> parts;
  std::string component;  // empty: the object itself

  // nullopt, with why set, for text that is not a path ("a//b", "x#", "/#" with nothing after).
  static std::optional<ReferencePath> Parse(std::string_view text, std::string& why);
  std::string ToString() const;
};

}  // namespace engine
