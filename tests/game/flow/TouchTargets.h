#pragma once
// Touch targets as a finger meets them on a phone: each control's rectangle in screen pixels, the
// gap between two of them, and the check that every one is at least 48 dp with 8 dp between at
// the screen's density; and a flow test played on that phone. For the flow tests of the level's
// and the hub's controls.
#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/ComfortSettings.h"

namespace game::testing {

// A 6-inch phone, 2400 × 1080: 438.6 pixels to the inch, so 48 dp is about 132 pixels.
inline constexpr int kPhoneWidth = 2400, kPhoneHeight = 1080;
inline constexpr float kPhoneDpi = 438.6f;
inline constexpr float kMinTargetDp = 48, kMinGapDp = 8;

struct Target {
  std::string name;
  glm::vec2 min, max;  // screen pixels
};

// The distance between two rectangles' nearest edges; negative when they overlap.
inline float Gap(const Target& a, const Target& b) {
  const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
  const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
  return std::max(dx, dy);
}

inline Target ScreenRectOf(const std::string& name, const engine::RectTransform& rt) {
  glm::vec2 corners[4];
  rt.ScreenCorners(corners);
  Target t{name, corners[0], corners[0]};
  for (const glm::vec2& c : corners) t.min = glm::min(t.min, c), t.max = glm::max(t.max, c);
  return t;
}

// The controls under `root` that a finger can press now: shown, interactable, grown to their
// size, their middle on the screen, and the topmost thing there (not covered by a panel, not
// scrolled out of their list's view).
inline std::vector<Target> ReachableTargets(const engine::Screen& screen, engine::EventSystem& events,
                                            engine::GameObject& root) {
  events.EnsureLayout();
  std::vector<Target> out;
  for (auto* control : root.GetComponentsInChildren<engine::Selectable>()) {
    engine::GameObject& object = control->gameObject();
    if (!object.activeInHierarchy() || !control->IsInteractable()) continue;
    if (object.transform().lossyScale().x < 0.01f) continue;
    auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt) continue;
    const glm::vec2 middle = rt->ScreenCenter();
    if (middle.x < 0 || middle.y < 0 || middle.x > float(screen.width()) || middle.y > float(screen.height())) continue;
    const std::vector<engine::UiHit> hits = events.RaycastAll(middle);
    if (hits.empty() || hits.front().gameObject->GetComponentInParent<engine::Selectable>() != control) continue;
    out.push_back(ScreenRectOf(object.name, *rt));
  }
  return out;
}

inline void ExpectComfortableTargets(const engine::Screen& screen, const std::vector<Target>& targets,
                                     const std::string& where) {
  const float minSize = screen.DpToPixels(kMinTargetDp) - 0.5f, minGap = screen.DpToPixels(kMinGapDp) - 0.5f;
  EXPECT_FALSE(targets.empty()) << where;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    const glm::vec2 size = t.max - t.min;
    EXPECT_GE(std::min(size.x, size.y), minSize) << where << ": '" << t.name << "' is " << size.x << " × " << size.y << " px";
    for (size_t j = i + 1; j < targets.size(); ++j)
      EXPECT_GE(Gap(t, targets[j]), minGap) << where << ": '" << t.name << "' and '" << targets[j].name << "'";
  }
}

// A flow test on that phone, with the comfort settings at hand; the screen is the default one
// again afterwards, with nothing cut off.
template <class Flow>
class OnAPhone : public Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    screen().SetSize(kPhoneWidth, kPhoneHeight);
    screen().SetDpi(kPhoneDpi);
  }
  void TearDown() override {
    screen().SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    screen().SetDpi(engine::Screen::kBaselineDpi);
    screen().SetSafeAreaInsets({});
    Flow::TearDown();
  }
  engine::Screen& screen() { return this->engine.template Get<engine::Screen>(); }
  ComfortSettings& comfort() { return this->engine.template Get<ComfortSettings>(); }
};

}  // namespace game::testing
