/*
 * Adapts a screen's controls by recomputing their layout from remembered scene values. Awake
 * stores those values once, and each Apply restores them before it scales, zooms, mirrors and
 * insets in that order. Update repeats Apply when the settings version or the screen size differs
 * from the one last applied. The joystick is measured again last, from the finished layout.
 */
#include "game/level/ComfortLayout.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ComfortSettings.h"
#include "game/level/DragBgController.h"
#include "game/level/DrogController.h"

namespace game {
namespace {

ComfortSettings& Settings() { return engine::Engine::current().Get<ComfortSettings>(); }
engine::Screen& TheScreen() { return engine::Engine::current().Get<engine::Screen>(); }

// Reflects the horizontal layout about the parent's middle. Anchors 0 to 0.25 with position 120
// become 0.75 to 1 with position -120. The old minimum is saved first because the maximum is
// computed from it after it is overwritten.
void Mirror(engine::RectTransform& rt) {
  const float minX = rt.anchorMin.x;
  rt.anchorMin.x = 1 - rt.anchorMax.x;
  rt.anchorMax.x = 1 - minX;
  rt.pivot.x = 1 - rt.pivot.x;
  rt.anchoredPosition.x = -rt.anchoredPosition.x;
}

// Moves one axis of rt off the covered strips at its low and high edges (canvas units).
void InsetAxis(float& anchorMin, float& anchorMax, float& position, float& size, float pivot, float low, float high) {
  const bool stretched = anchorMin != anchorMax;
  if (stretched) {
    // The area gives up the strips it reaches into; its pivot point moves with the shrink.
    const float cutLow = anchorMin <= 0 ? low : 0, cutHigh = anchorMax >= 1 ? high : 0;
    // With low 40, high 20 and pivot 0.5, the size drops by 60 and the position moves by 20 - 10 =
    // 10, so the low edge moves in by 40 and the high edge by 20.
    size -= cutLow + cutHigh;
    position += cutLow * (1 - pivot) - cutHigh * pivot;
    return;
  }
  // A control anchored exactly at the middle stays where it is.
  if (anchorMin < 0.5f) position += low;
  else if (anchorMin > 0.5f) position -= high;
}

}  // namespace

void ComfortLayout::Reflect(engine::Reflector& r) {
  r.Field("scaled", scaled);
  r.Field("zoomed", zoomed);
  r.Field("mirrored", mirrored);
  r.Field("inset", inset);
  r.Field("joystick", joystick);
  r.Field("touchArea", touchArea);
}

void ComfortLayout::Awake() {
  // All originals must be stored before Apply changes the first control.
  for (const auto& list : {scaled, zoomed, mirrored, inset})
    for (const auto& rect : list) Remember(rect);
  Apply();
}

void ComfortLayout::Update() {
  const auto& screen = TheScreen();
  if (Settings().version() != appliedVersion_ || screen.width() != appliedWidth_ || screen.height() != appliedHeight_)
    Apply();
}

void ComfortLayout::Remember(const engine::Ref<engine::RectTransform>& rect) {
  if (!rect) return;
  // A control may be in several lists, but it is stored once, so Restore writes each control back
  // a single time.
  for (const Original& o : originals_)
    if (o.rect.get() == rect.get()) return;
  originals_.push_back({rect, rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta,
                        rect->transform().localScale});
}

void ComfortLayout::Restore() {
  for (const Original& o : originals_) {
    if (!o.rect) continue;
    engine::RectTransform& rt = *o.rect;
    rt.anchorMin = o.anchorMin;
    rt.anchorMax = o.anchorMax;
    rt.pivot = o.pivot;
    rt.anchoredPosition = o.anchoredPosition;
    rt.sizeDelta = o.sizeDelta;
    rt.transform().localScale = o.localScale;
  }
}

void ComfortLayout::Apply() {
  ComfortSettings& settings = Settings();
  appliedVersion_ = settings.version();
  appliedWidth_ = TheScreen().width();
  appliedHeight_ = TheScreen().height();
  // Without this, changes would pile up: a scale of 1.2 applied twice would give 1.44.
  Restore();
  const float scale = settings.uiScale();
  for (const auto& rect : scaled) {
    if (!rect) continue;
    rect->sizeDelta *= scale;
    rect->anchoredPosition *= scale;
  }
  for (const auto& rect : zoomed)
    if (rect) rect->transform().localScale *= glm::vec3(scale, scale, 1);
  // Mirroring comes before the insets because they depend on the final side: a control moved to
  // the right edge must avoid the right strip.
  if (settings.leftHanded())
    for (const auto& rect : mirrored)
      if (rect) Mirror(*rect);
  InsetBySafeArea();
  RefreshJoystick();
}

void ComfortLayout::InsetBySafeArea() {
  const engine::Screen& screen = TheScreen();
  auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!canvas) return;
  // Fits the canvas to the current screen first, since the scales read below depend on it.
  canvas->FitScreen(screen.width(), screen.height());
  const float margin = screen.DpToPixels(float(Settings().safeMarginDp()));
  const engine::ScreenRect safe = screen.safeArea();
  const float left = float(safe.x) + margin;
  const float top = float(safe.y) + margin;
  // What remains beyond the safe area: a width of 2400 with a safe area 2200 wide from x 100
  // leaves 100 on the right.
  const float right = float(screen.width() - safe.x - safe.width) + margin;
  const float bottom = float(screen.height() - safe.y - safe.height) + margin;
  if (left == 0 && top == 0 && right == 0 && bottom == 0) return;
  for (const auto& rect : inset) {
    if (!rect) continue;
    engine::RectTransform& rt = *rect;
    // Screen pixels to the units of the parent's rectangle, which a zoomed group enlarges (a
    // parent folded to nothing by its opening animation counts at the canvas's scale).
    const engine::Transform* parent = rt.transform().parent();
    float parentScale = parent ? parent->lossyScale().x : 0;
    if (parentScale < 1e-3f) parentScale = std::max(canvas->scaleFactor(), 1e-3f);
    // At a parent scale of 2, a strip of 30 pixels is 15 units.
    const float perPixel = 1.0f / parentScale;
    InsetAxis(rt.anchorMin.x, rt.anchorMax.x, rt.anchoredPosition.x, rt.sizeDelta.x, rt.pivot.x, left * perPixel,
              right * perPixel);
    // The bottom strip is passed as the low edge, because anchors count upward while the safe
    // area's y is measured from the top.
    InsetAxis(rt.anchorMin.y, rt.anchorMax.y, rt.anchoredPosition.y, rt.sizeDelta.y, rt.pivot.y, bottom * perPixel,
              top * perPixel);
  }
}

// The joystick measured its rest place and reach from the layout it woke in.
void ComfortLayout::RefreshJoystick() {
  if (!joystick) return;
  // The layout must be current before the joystick's Awake runs again, as that is where it takes
  // its measurements.
  engine::Engine::current().Get<engine::CanvasSystem>().LayoutNow();
  joystick->Awake();
  if (touchArea) {
    // The touch area holds its own copies of the rest place and reach, which would otherwise keep
    // the old layout's values.
    touchArea->oldPos = joystick->moveBackPos;
    touchArea->maxRadius = joystick->maxRadius;
  }
}

}  // namespace game
