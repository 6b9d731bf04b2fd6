/*
 * Opens the skin shop as a chain of tweens. Once BeginOpening accepts the tap, the bars, the
 * camera and the panel move together; when the panel has grown, its contents fade and scale in;
 * when shopBg has grown, the list may scroll.
 */
#include "game/home/Shop.h"

#include "engine/ui/ScrollRect.h"
#include "game/core/UiTweens.h"
#include "game/home/CanvasControl.h"
#include "game/home/HubHotspot.h"

namespace game {

void Shop::Reflect(engine::Reflector& r) {
  r.Field("distance", distance);
  r.Field("rotate", rotate);
}

void Shop::Start() { camera = engine::GameObject::Find("Main Camera"); }

void Shop::OnTap() {
  CanvasControl* canvas = HubHotspot::BeginOpening();
  if (!canvas) return;
  if (canvas->hear) canvas->hear->SetActive(false);
  canvas->Show();
  HubHotspot::FlyTo(camera.get(), distance);
  HubHotspot::TurnTo(camera.get(), rotate);
  engine::Ref<engine::GameObject> panel = canvas->shopPanel;
  // The panel is held by Ref and tested again because it may be gone by the time the step ends.
  // The inner callback looks the canvas up afresh for the same reason.
  UiTweens::ScaleObject(panel.get(), 1, HubHotspot::kStepSeconds).OnComplete([panel] {
    if (!panel) return;
    engine::GameObject* image = panel->FindChild("Image");
    if (image) image->SetActive(true);
    UiTweens::FadeImage(image, 1, HubHotspot::kStepSeconds);
    UiTweens::FadeImage(panel->FindChild("Image/return"), 1, HubHotspot::kStepSeconds);
    UiTweens::ScaleObject(panel->FindChild("bg"), 1, HubHotspot::kStepSeconds);
    UiTweens::ScaleObject(panel->FindChild("shopBg"), 1, HubHotspot::kStepSeconds).OnComplete([] {
      CanvasControl* canvas = CanvasControl::_canvasControl.get();
      if (canvas && canvas->shopScrollRect) canvas->shopScrollRect->SetEnabled(true);
    });
  }).LinkTo(*this);
}

}  // namespace game
