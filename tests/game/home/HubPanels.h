#pragma once
// Opens the hub's upgrade and achievement panels as their buildings' open sequences leave them:
// the panel active, its backdrop at alpha 0.8, its close button shown and its card at full size;
// the achievement list then scrolls and refreshes. One frame runs after, so a panel opened for
// the first time has started. Tests open these panels only through here.
#include <glm/glm.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/home/AchievementData.h"
#include "game/home/CanvasControl.h"

namespace game::testing {

namespace hub_panels {

inline void SetAlpha(engine::GameObject* object, float alpha) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->color.a = alpha;
}

inline void ShowOpened(engine::GameObject& panel) {
  panel.SetActive(true);
  SetAlpha(&panel, 0.8f);
  SetAlpha(panel.FindChild("return"), 1);
  if (engine::GameObject* card = panel.FindChild("Panel")) card->transform().localScale = glm::vec3(1.0f);
  engine::Engine::current().RunFrames(1, 1.0 / 60);
}

}  // namespace hub_panels

inline void OpenUpgradePanel() {
  CanvasControl& hub = *CanvasControl::_canvasControl;
  hub_panels::ShowOpened(*hub.upgradePanel);
}

inline void OpenAchievementPanel() {
  CanvasControl& hub = *CanvasControl::_canvasControl;
  hub_panels::ShowOpened(*hub.achievementPanel);
  if (hub.achievementScrollRect) hub.achievementScrollRect->SetEnabled(true);
  AchievementData::achievementData->UpdateData();
}

}  // namespace game::testing
