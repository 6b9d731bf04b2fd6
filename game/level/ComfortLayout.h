#pragma once
// Fits a screen's controls to the player's hand and screen, from the comfort settings: `scaled`
// controls grow or shrink with the UI scale (their size and their distance from the anchors),
// `zoomed` ones grow or shrink as a whole where they stand (art, label and hit area together,
// about their pivot; a group zooms its members about its pivot),
// `mirrored` ones swap sides for a left-handed player (the joystick and its touch area go
// right, the camera area and the fight buttons left), and `inset` ones keep out of the cut-out
// and the system's gesture areas: the platform's safe area where it reports one, plus the
// margin the player set where it does not. A stretched area loses the covered strip; a
// control anchored at an edge moves in by it.
//
// Applied when the canvas wakes (before the joystick measures its rest place) and again when a
// setting or the screen size changes; the scene's own values are kept as the starting point.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class DragBgController;
class DrogController;

class ComfortLayout : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> scaled;
  std::vector<engine::Ref<engine::RectTransform>> zoomed;
  std::vector<engine::Ref<engine::RectTransform>> mirrored;
  std::vector<engine::Ref<engine::RectTransform>> inset;
  // The joystick whose rest place and reach follow the layout (optional).
  engine::Ref<DrogController> joystick;
  engine::Ref<DragBgController> touchArea;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  // Lays the controls out again from the scene's values and the current settings.
  void Apply();

 private:
  struct Original {
    engine::Ref<engine::RectTransform> rect;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec3 localScale;
  };
  void Remember(const engine::Ref<engine::RectTransform>& rect);
  void Restore();
  void InsetBySafeArea();
  void RefreshJoystick();

  std::vector<Original> originals_;
  int appliedVersion_ = -1;
  int appliedWidth_ = 0, appliedHeight_ = 0;
};

}  // namespace game
