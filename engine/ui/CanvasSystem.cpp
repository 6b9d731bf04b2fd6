/*
 * Flattens each active canvas and the active objects below it into one array, parents before
 * children, and lays it out in a single forward pass. LayoutNow rebuilds that array only when the
 * canvases or the hierarchy changed, then hands rect, clip, alpha and raycast blocking from parent
 * to child through placed_. Graphics land in elements_ in the same depth-first order, which is the
 * draw order and, read backwards, the hit-test order. RaycastAll and BuildMesh use what the last
 * layout left there, so a layout has to come first.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// Takes the extremes of all four corners because a rotated rect has no fixed lowest corner; its
// box is then larger than the rect itself.
Rect ScreenBounds(const RectTransform& rt) {
  glm::vec2 corners[4];
  rt.ScreenCorners(corners);
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  return {lo, hi - lo};
}

// An object contributes at most one element: the first live, enabled graphic wins and later ones
// are ignored.
Graphic* ActiveGraphic(const GameObject& object) {
  for (auto& c : object.components())
    if (Graphic* g = ComponentAs<Graphic>(c.get()); g && g->isAlive() && g->enabled()) return g;
  return nullptr;
}

}  // namespace

void CanvasSystem::Register(Canvas& canvas) {
  canvases_.emplace_back(&canvas);
  stale_ = true;
}

void CanvasSystem::Unregister(Canvas& canvas) {
  // References whose canvas is already gone are swept out along with the one asked for.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
  stale_ = true;
}

void CanvasSystem::OnPhase(Phase phase) {
  if (phase == Phase::Layout) LayoutNow();
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : canvases_)
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  // Stability keeps canvases of equal order in registration order: A, B, C with orders 1, 0, 0
  // come out as B, C, A.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void CanvasSystem::LayoutNow() {
  std::vector<Canvas*> canvases = SortedCanvases();
  // Comparing the sorted lists also catches a changed sortingOrder or a canvas switched on or off,
  // whatever the other two checks say.
  if (stale_ || gatheredAt_ != HierarchyVersion() || canvases != gathered_) Gather(canvases);
  placed_.resize(nodes_.size());
  const Screen& screen = Engine::current().Get<Screen>();
  for (size_t k = 0; k < gathered_.size(); ++k) {
    Canvas& canvas = *gathered_[k];
    canvas.FitScreen(screen.width(), screen.height());
    const glm::vec2 size = canvas.size();
    const size_t first = canvasStarts_[k];
    // A canvas owns the nodes up to the next start: with starts 0 and 5 and nine nodes, the first
    // has 0 to 4 and the second 5 to 8.
    const size_t end = k + 1 < canvasStarts_.size() ? canvasStarts_[k + 1] : nodes_.size();
    const Node& root = nodes_[first];
    Walk walk{std::nullopt, 1.0f, true};
    if (root.group && root.group->enabled()) {
      walk.alpha *= root.group->alpha;
      walk.blocks = walk.blocks && root.group->blocksRaycasts;
    }
    if (root.element >= 0) {
      UiElement& e = elements_[root.element];
      e.clip = walk.clip, e.alpha = walk.alpha, e.blocksRaycasts = walk.blocks, e.drawn = true;
    }
    // The root's rect is centred on its origin, so a canvas of 800 by 600 starts at (-400, -300).
    placed_[first] = {Rect{-size * 0.5f, size}, walk};
    // A parent's index is always lower than its child's, so its placement is final by the time the
    // child reads it.
    for (size_t i = first + 1; i < end; ++i) Place(i, placed_[nodes_[i].parent].rect, placed_[nodes_[i].parent].walk);
  }
}

void CanvasSystem::Gather(const std::vector<Canvas*>& canvases) {
  nodes_.clear();
  elements_.clear();
  canvasStarts_.clear();
  gathered_ = canvases;
  for (Canvas* canvas : canvases) {
    canvasStarts_.push_back(nodes_.size());
    GameObject& object = canvas->gameObject();
    GatherChildren(object, AddNode(object, -1));
  }
  gatheredAt_ = HierarchyVersion();
  stale_ = false;
}

// An inactive object is skipped with everything below it, and so is a nested canvas, which lays
// out on its own.
void CanvasSystem::GatherChildren(GameObject& object, int parent) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.child(i);
    if (!child.activeSelf() || child.GetComponent<Canvas>()) continue;
    GatherChildren(child, AddNode(child, parent));
  }
}

int CanvasSystem::AddNode(GameObject& object, int parent) {
  Node node;
  node.parent = parent;
  node.rect = object.GetComponent<RectTransform>();
  node.stack = object.GetComponent<VerticalLayoutGroup>();
  node.group = object.GetComponent<CanvasGroup>();
  node.mask = object.GetComponent<Mask>();
  if (Graphic* g = ActiveGraphic(object)) {
    node.element = static_cast<int>(elements_.size());
    elements_.push_back({Ref<Graphic>(g)});
  }
  nodes_.push_back(node);
  return static_cast<int>(nodes_.size()) - 1;
}

void CanvasSystem::Place(size_t index, const Rect& parentRect, const Walk& parentWalk) {
  const Node& node = nodes_[index];
  // A node without a RectTransform passes its parent's rect on unchanged to its children.
  Rect own = parentRect;
  Walk walk = parentWalk;
  if (node.rect) {
    if (node.stack && node.stack->enabled()) node.stack->Arrange(*node.rect);
    node.rect->LayoutIn(parentRect);
    own = node.rect->rect();
  }
  if (node.group && node.group->enabled()) {
    // Groups combine downwards: 0.5 inside 0.5 shows at 0.25, and once one group stops blocking
    // raycasts, no group below can turn it back on.
    walk.alpha *= node.group->alpha;
    walk.blocks = walk.blocks && node.group->blocksRaycasts;
  }
  const bool masking = node.mask && node.mask->enabled() && node.rect;
  if (node.element >= 0) {
    UiElement& e = elements_[node.element];
    // The element takes the clip from above, before this node's own mask is added, so a mask cuts
    // its descendants and not its own graphic.
    e.clip = walk.clip, e.alpha = walk.alpha, e.blocksRaycasts = walk.blocks;
    e.drawn = !masking || node.mask->showMaskGraphic;
  }
  if (masking) {
    Rect bounds = ScreenBounds(*node.rect);
    walk.clip = walk.clip ? walk.clip->Intersect(bounds) : bounds;
  }
  placed_[index] = {own, walk};
}

std::vector<UiHit> CanvasSystem::RaycastAll(const glm::vec2& screenPoint) const {
  std::vector<UiHit> hits;
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    Graphic* g = it->graphic.get();
    // The drawn flag plays no part here: a mask graphic that is hidden can still catch pointers.
    if (!g || !g->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clip && !it->clip->Contains(screenPoint)) continue;
    RectTransform* rt = g->rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) continue;
    hits.push_back({&g->gameObject(), g});
  }
  return hits;
}

void CanvasSystem::BuildMesh(UiMesh& mesh) const {
  for (const UiElement& e : elements_) {
    if (!e.drawn || !e.graphic || e.alpha <= 0.0f) continue;
    mesh.SetClip(e.clip);
    e.graphic->Populate(mesh, e.alpha);
  }
  // Ends without a clip, so quads added afterwards are not cut by the last element's mask.
  mesh.SetClip(std::nullopt);
}

}  // namespace engine
