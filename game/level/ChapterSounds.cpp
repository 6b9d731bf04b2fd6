/*
 * Picks the name of an enemy's hit or death sound by the level's chapter; chapters other than 1
 * and 2 sound like robots.
 */
#include "game/level/ChapterSounds.h"

#include "game/core/LevelNumbers.h"

namespace game {

std::string ChapterSounds::Hit(int level) {
  switch (levels::ChapterOf(level)) {
    case 1: return "enemyInjured";
    case 2: return "mummyInjured";
    default: return "robotInjured";
  }
}

std::string ChapterSounds::Death(int level) {
  switch (levels::ChapterOf(level)) {
    case 1: return "enemyDie";
    case 2: return "mummyDie";
    default: return "robotDie";
  }
}

}  // namespace game
