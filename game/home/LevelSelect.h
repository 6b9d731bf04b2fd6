#pragma once
// One button of the level map, named by its level number. Once, before its first frame, it
// decides whether its level is open (white, tappable, showing its best stars), locked, or locked
// but to be opened by a rewarded video, and a tap starts the level or asks for that video.
//
// The map's order carries the rule: the button at sibling index s opens when level
// OpeningLevel(s) has been won, and the second child of the list (level 1) is always open, so
// the main path 1–11, 13–23, 25–35 sits at indices 1 to 33. The bonus levels 12, 24 and 36
// open for a video once the level before them is won, and freely once won themselves.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class LevelSelect : public engine::Component {
 public:
  static constexpr const char* kStars = "Stars";

  bool isSelect = false;
  bool isAd = false;
  // The prefab of the lock overlay put on a locked button.
  std::string locks;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void Selected();
  // A watched `level` video: "nowLevel" := the facade's levelName (the button that asked), and
  // that level starts.
  static void SelectedAds();

  // The level whose win opens the button at this sibling index (0 or less, 12, 24: never won).
  static int OpeningLevel(int siblingIndex);

 private:
  void LockTest();
  void ApplyBonusTest();
  void ShowOpen();
  void ShowLocked();

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::GameObject> _stars;
};

}  // namespace game
