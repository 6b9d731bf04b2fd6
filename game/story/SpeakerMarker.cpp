#include "game/story/SpeakerMarker.h"

#include <array>

namespace game {
namespace {

// A named speaker's box leaves room on the left for the portrait and the name plate.
constexpr glm::vec2 kSpeakerBox{235.0f, -316.0f};
constexpr glm::vec2 kNarrationBox{0.0f, -316.0f};

constexpr std::array<SpeakerMarker, 4> kMarkers{{
    {"A\r", "Cactus", "仙人掌", 1, kSpeakerBox, true},
    {"B\r", "Goldfish", "金鱼", 2, kSpeakerBox, true},
    {"D\r", "Cactus", "仙人掌", 3, kSpeakerBox, true},
    {"C\r", "", "", SpeakerMarker::kKeepPortrait, kNarrationBox, false},
}};

}  // namespace

const SpeakerMarker* SpeakerMarker::Find(std::string_view line) {
  for (const SpeakerMarker& marker : kMarkers)
    if (marker.line == line) return &marker;
  return nullptr;
}

}  // namespace game
