#pragma once
// Shows the gallery's pages one at a time: page k is the only active one from k × secondsPerPage
// of game time on, and after the last page the first comes again. So a screenshot at a chosen
// time shows a chosen page.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class GalleryPager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> pages;
  float secondsPerPage = 3.0f;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

 private:
  void Show(size_t page);
};

}  // namespace game
