#pragma once
// Each chapter's enemies sound their own: garden creatures in levels 1–12, mummies in 13–24,
// robots from 25 on.
#include <string>

namespace game {

class ChapterSounds {
 public:
  static std::string Hit(int level);
  static std::string Death(int level);
};

}  // namespace game
