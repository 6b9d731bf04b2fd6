#pragma once
// Lays out every enabled canvas in the Layout phase and keeps, in draw order, the list of
// graphics that the frame shows: the order the renderer draws them and, reversed, the order
// pointer hits are tested in. Also answers UI ray casts at a screen point.
//
// What the trees under the canvases hold (which objects, which of their layout components and
// graphics) is gathered again only when an object, a component or a canvas changed; each frame
// then places the rectangles and works out alpha, raycast blocking and clipping from the current
// fields of what was gathered.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GameObject;
class Mask;
class RectTransform;
class UiMesh;
class VerticalLayoutGroup;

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
  // An object under a canvas (or the canvas's own object), in the order the layout visits them:
  // each after its parent, children in sibling order.
  struct Node {
    int parent = -1;  // index in nodes_; -1 for a canvas's own object
    RectTransform* rect = nullptr;
    VerticalLayoutGroup* stack = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    int element = -1;  // index in elements_ of its graphic, -1 when it shows none
  };
  struct Placed {
    Rect rect;
    Walk walk;
  };
  void Gather(const std::vector<Canvas*>& canvases);
  void GatherChildren(GameObject& object, int parent);
  int AddNode(GameObject& object, int parent);
  void Place(size_t index, const Rect& parentRect, const Walk& parentWalk);
  std::vector<Canvas*> SortedCanvases() const;

  std::vector<Ref<Canvas>> canvases_;
  std::vector<UiElement> elements_;
  std::vector<Node> nodes_;
  std::vector<size_t> canvasStarts_;  // where each gathered canvas's nodes begin
  std::vector<Canvas*> gathered_;     // the canvases, in order, when nodes_ was gathered
  std::vector<Placed> placed_;        // this frame's rectangle and walk of each node
  std::uint64_t gatheredAt_ = 0;
  bool stale_ = true;
};

}  // namespace engine
