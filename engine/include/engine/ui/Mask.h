#pragma once
// Clips the object's descendants to its rectangle, for drawing and for pointer hits (the
// viewport of a scroll view). The clip is the rectangle's screen-aligned bounds. The object's
// own graphic is drawn only when showMaskGraphic is set; it catches pointers either way.
#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  void Reflect(Reflector& r) override { r.Field("showMaskGraphic", showMaskGraphic); }
};

}  // namespace engine
