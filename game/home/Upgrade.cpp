/*
 * Opens the upgrade panel in two stages: the panel is activated at once, and its parts fade in and
 * grow only when the camera flight completes.
 */
#include "game/home/Upgrade.h"

#include "game/core/UiTweens.h"
#include "game/home/CanvasControl.h"
#include "game/home/HubHotspot.h"

namespace game {

void Upgrade::Reflect(engine::Reflector& r) { r.Field("distance", distance); }

void Upgrade::Start() { camera = engine::GameObject::Find("Main Camera"); }

void Upgrade::OnTap() {
  CanvasControl* canvas = HubHotspot::BeginOpening();
  if (!canvas) return;
  canvas->Show();
  engine::Ref<engine::GameObject> panel = canvas->upgradePanel;
  if (panel) panel->SetActive(true);
  HubHotspot::FlyTo(camera.get(), distance).OnComplete([panel] {
    // The flight takes time, so the panel is checked again in case it has gone by then.
    if (!panel) return;
    UiTweens::FadeImage(panel.get(), HubHotspot::kBackdropAlpha, HubHotspot::kStepSeconds);
    UiTweens::FadeImage(panel->FindChild("return"), 1, HubHotspot::kStepSeconds);
    UiTweens::ScaleObject(panel->FindChild("Panel"), 1, HubHotspot::kStepSeconds);
  }).LinkTo(*this);
}

}  // namespace game
