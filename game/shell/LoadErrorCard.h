#pragma once
// A scene that cannot be loaded (a damaged or missing scene file) leaves the running scene where
// it was, which on the loading screen reads as a bar stuck at 0 %. This card covers the screen
// instead with a short message that names nothing technical and one button, Back, that loads
// the scene the player was in again (the loading scene when the launch itself failed). The cause
// stays in the developer log. Lives in the loading scene's notices and survives every scene change.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LoadErrorCard : public engine::Component {
 public:
  static inline engine::Ref<LoadErrorCard> _loadErrorCard;

  static constexpr const char* kEnglishMessage = "This part of the game could not be opened.";
  static constexpr const char* kChineseMessage = "这部分内容暂时无法打开。";
  static constexpr const char* kEnglishBack = "Back";
  static constexpr const char* kChineseBack = "返回";

  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Text> backLabel;
  // The scene to go back to: the one running when the load failed.
  std::string backScene;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  // Shows the card over the scene that is running now.
  void Show();
  // The card's button: hides it and loads `backScene` again.
  void Back();
};

}  // namespace game
