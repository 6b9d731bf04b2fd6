/*
 * Turns a running offset, measured down from the top edge, into a position for each active child
 * that has a RectTransform.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Reflect(Reflector& r) {
  r.Field("spacing", spacing);
  r.Field("paddingTop", paddingTop);
  r.Field("paddingBottom", paddingBottom);
  r.Field("fitHeight", fitHeight);
}

void VerticalLayoutGroup::Arrange(RectTransform& own) const {
  GameObject& object = gameObject();
  float y = paddingTop;
  bool any = false;
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.child(i);
    if (!child->activeSelf()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    // Gaps go between placed children only: with paddingTop 10, spacing 5 and heights 20 and 30,
    // they sit at -10 and -35 and y ends at 65.
    if (any) y += spacing;
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -y};
    y += rect->sizeDelta.y;
    any = true;
  }
  if (fitHeight) own.sizeDelta.y = y + paddingBottom;
}

}  // namespace engine
