#pragma once
// Stacks the object's active children from its top edge down, in sibling order, each centred
// horizontally at its own height (sizeDelta.y), `spacing` canvas units apart. With fitHeight the
// object's own height grows or shrinks to hold them (a scroll view's content). Reordering the
// children reorders the stack at the next layout.
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class VerticalLayoutGroup : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;
  bool fitHeight = false;

  void Reflect(Reflector& r) override;

  // Places the children's rectangles (and, with fitHeight, sizes `own`) before they are laid out.
  void Arrange(RectTransform& own) const;
};

}  // namespace engine
