#pragma once
// How level numbers, chapters and scenes relate: level N is build index N and the scene named
// with N's digits; chapters are 1–12, 13–24 and 25–36; 12, 24 and 36 are the bonus levels.
#include <string>
#include <string_view>

namespace game::levels {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 36;
inline constexpr int kLevelsPerChapter = 12;

// The scene name read as a decimal level number; 0 when it is not one (the home scenes).
int ParseLevelNumber(std::string_view sceneName);
// The active scene's name and its level number.
const std::string& ActiveSceneName();
int ActiveLevelNumber();
// The level a saved "TotalLevel" offers to play: that level, but the last level again once every
// level is won (the saved value then points past it), and the first for a value below it.
int OfferedLevel(int totalLevel);
// 1, 2 or 3; levels above 36 count as the last chapter, below 1 as the first.
int ChapterOf(int level);

}  // namespace game::levels
