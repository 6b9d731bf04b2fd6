#pragma once
// Tells the player, once a run, that progress cannot be saved right now (the save folder is
// write-protected or the disk is full): a banner at the top of the screen for a few seconds. The
// game goes on, the saved progress shows, and what the run earns is written once saving works
// again. Lives in the loading scene's notices and survives every scene change.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveNotice : public engine::Component {
 public:
  static constexpr const char* kEnglishText = "Progress cannot be saved right now.";
  static constexpr const char* kChineseText = "暂时无法保存进度。";
  // How long the banner stays, seconds of real time (a paused game still sees it go).
  static constexpr float kShownSeconds = 4;

  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::Text> text;
  bool hasShown = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;
};

}  // namespace game
