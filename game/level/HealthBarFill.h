#pragma once
// A health bar in the world is two flat boxes: "Back", the frame, and "Fill", as wide as the
// bar's slider value allows and pinned to the frame's left end, so the bar empties from the
// right with each hit.
namespace engine {
class GameObject;
}

namespace game {

class HealthBarFill {
 public:
  static constexpr const char* kBack = "Back";
  static constexpr const char* kFill = "Fill";

  // Sizes the fill after the slider on `bar`; bars without the two boxes are left alone.
  static void Show(engine::GameObject& bar);
};

}  // namespace game
