#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

Rect ScreenBounds(const RectTransform& rt) {
  glm::vec2 corners[4];
  rt.ScreenCorners(corners);
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  return {lo, hi - lo};
}

Graphic* ActiveGraphic(const GameObject& object) {
  for (auto& c : object.components())
    if (Graphic* g = ComponentAs<Graphic>(c.get()); g && g->isAlive() && g->enabled()) return g;
  return nullptr;
}

}  // namespace

void CanvasSystem::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void CanvasSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void CanvasSystem::OnPhase(Phase phase) {
  if (phase == Phase::Layout) LayoutNow();
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& c : canvases_)
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void CanvasSystem::LayoutNow() {
  elements_.clear();
  const Screen& screen = Engine::current().Get<Screen>();
  for (Canvas* canvas : SortedCanvases()) {
    canvas->FitScreen(screen.width(), screen.height());
    glm::vec2 size = canvas->size();
    Rect root{-size * 0.5f, size};
    GameObject& object = canvas->gameObject();
    Walk walk{std::nullopt, 1.0f, true};
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
      walk.alpha *= group->alpha;
      walk.blocks = walk.blocks && group->blocksRaycasts;
    }
    if (Graphic* g = ActiveGraphic(object)) elements_.push_back({Ref<Graphic>(g), walk.clip, walk.alpha, walk.blocks, true});
    for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), root, walk);
  }
}

void CanvasSystem::Visit(GameObject& object, const Rect& parentRect, Walk walk) {
  if (!object.activeSelf() || object.GetComponent<Canvas>()) return;
  Rect own = parentRect;
  RectTransform* rt = object.GetComponent<RectTransform>();
  if (rt) {
    if (auto* stack = object.GetComponent<VerticalLayoutGroup>(); stack && stack->enabled()) stack->Arrange(*rt);
    rt->LayoutIn(parentRect);
    own = rt->rect();
  }
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    walk.alpha *= group->alpha;
    walk.blocks = walk.blocks && group->blocksRaycasts;
  }
  Mask* mask = object.GetComponent<Mask>();
  bool masking = mask && mask->enabled() && rt;
  if (Graphic* g = ActiveGraphic(object))
    elements_.push_back({Ref<Graphic>(g), walk.clip, walk.alpha, walk.blocks, !masking || mask->showMaskGraphic});
  if (masking) {
    Rect bounds = ScreenBounds(*rt);
    walk.clip = walk.clip ? walk.clip->Intersect(bounds) : bounds;
  }
  for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.child(i), own, walk);
}

std::vector<UiHit> CanvasSystem::RaycastAll(const glm::vec2& screenPoint) const {
  std::vector<UiHit> hits;
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    Graphic* g = it->graphic.get();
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
  mesh.SetClip(std::nullopt);
}

}  // namespace engine
