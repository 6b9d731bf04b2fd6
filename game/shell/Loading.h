#pragma once
// The loading screen's routine. It decides where a launch goes — the first level on a fresh
// install, else the home hub for the player's progress and language — loads that scene in the
// background while the bar and the percentage fill, and lets it take over two seconds after it
// is ready.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AsyncOperation;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Loading : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> text;
  std::shared_ptr<engine::AsyncOperation> _operation;

  void Reflect(engine::Reflector& r) override;
  void Start() override;

  engine::Coroutine Load();
  // Lets the held scene activate.
  void Loads();

  // progress × 100 in the shortest decimal form that reads back as the same float, then "%":
  // 0.455 gives "45.5%".
  static std::string PercentText(float progress);

 private:
  void StartLoadingNextScene();
  void Show(float value, const std::string& percent);
};

}  // namespace game
