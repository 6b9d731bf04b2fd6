#pragma once
// The speaker markers of a story script. A marker is a line of its own, a capital letter and the
// carriage return of its CR LF line end ("A\r"); it is never shown and names who says the lines
// after it: the name in both languages, which portrait to show, where the dialogue box sits and
// whether the name plate shows. Narration ("C") has no name, keeps the portrait and centres the
// box.
#include <string_view>

#include <glm/glm.hpp>

namespace game {

struct SpeakerMarker {
  // Portrait numbers: the dialogue's face01, face02 and face03, or none to keep the current one.
  static constexpr int kKeepPortrait = 0;

  std::string_view line;
  std::string_view englishName;
  std::string_view chineseName;
  int portrait = kKeepPortrait;
  glm::vec2 boxPosition{0.0f};
  bool showsName = false;

  std::string_view Name(bool chinese) const { return chinese ? chineseName : englishName; }

  // The marker a script line is, or nullptr for a line of dialogue.
  static const SpeakerMarker* Find(std::string_view line);
};

}  // namespace game
