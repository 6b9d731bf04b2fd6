/*
 * Plays the opening of the achievement list as a chain in which each stage starts when the one
 * before completes: bars and camera first, then the backdrop and card, then scrolling and data.
 * BeginOpening decides whether the tap counts, and a null canvas ends it before anything here
 * moves.
 */
#include "game/home/Achievement.h"

#include "engine/ui/ScrollRect.h"
#include "game/core/UiTweens.h"
#include "game/home/AchievementData.h"
#include "game/home/CanvasControl.h"
#include "game/home/HubHotspot.h"

namespace game {

void Achievement::Reflect(engine::Reflector& r) {
  r.Field("distance", distance);
  r.Field("rotate", rotate);
}

void Achievement::Start() { camera = engine::GameObject::Find("Main Camera"); }

void Achievement::OnTap() {
  CanvasControl* canvas = HubHotspot::BeginOpening();
  if (!canvas) return;
  canvas->Show();
  engine::Ref<engine::GameObject> panel = canvas->achievementPanel;
  if (panel) panel->SetActive(true);
  HubHotspot::FlyTo(camera.get(), distance);
  // The panel is tested again at the end of the turn, since it may have gone while the camera was
  // moving.
  HubHotspot::TurnTo(camera.get(), rotate).OnComplete([panel] {
    if (!panel) return;
    UiTweens::FadeImage(panel->FindChild("return"), 1, HubHotspot::kStepSeconds);
    UiTweens::FadeImage(panel.get(), HubHotspot::kBackdropAlpha, HubHotspot::kStepSeconds);
    UiTweens::ScaleObject(panel->FindChild("Panel"), 1, HubHotspot::kStepSeconds).OnComplete([] {
      CanvasControl* canvas = CanvasControl::_canvasControl.get();
      // Scrolling waits for the full-size card; CanvasControl::AchievementReturn switches it off
      // again.
      if (canvas && canvas->achievementScrollRect) canvas->achievementScrollRect->SetEnabled(true);
      if (AchievementData* data = AchievementData::achievementData.get()) data->UpdateData();
    });
  }).LinkTo(*this);
}

}  // namespace game
