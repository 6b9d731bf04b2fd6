#pragma once
// Lays out every enabled canvas in the Layout phase and keeps, in draw order, the list of
// graphics that the frame shows: the order the renderer draws them and, reversed, the order
// pointer hits are tested in. Also answers UI ray casts at a screen point.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class UiMesh;

struct UiElement {
  Ref<Graphic> graphic;      // weak: a graphic destroyed since the layout reads as absent
  std::optional<Rect> clip;  // screen pixels, from the masks above
  float alpha = 1.0f;        // product of the canvas groups above
  bool blocksRaycasts = true;
  bool drawn = true;         // false for a mask's hidden graphic
};

struct UiHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
};

class CanvasSystem : public Subsystem {
 public:
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  void OnPhase(Phase phase) override;
  // Lays every canvas out for the current screen size now.
  void LayoutNow();

  // Graphics that catch pointers under screenPoint (screen pixels), topmost first.
  std::vector<UiHit> RaycastAll(const glm::vec2& screenPoint) const;
  // Appends the frame's UI triangles in draw order.
  void BuildMesh(UiMesh& mesh) const;
  const std::vector<UiElement>& elements() const { return elements_; }

 private:
  struct Walk {
    std::optional<Rect> clip;
    float alpha;
    bool blocks;
  };
  void Visit(GameObject& object, const Rect& parentRect, Walk walk);
  std::vector<Canvas*> SortedCanvases() const;

  std::vector<Ref<Canvas>> canvases_;
  std::vector<UiElement> elements_;
};

}  // namespace engine
