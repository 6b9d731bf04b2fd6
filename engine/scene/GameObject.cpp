/*
 * Builds, links, switches and ends the nodes of an object tree in which a parent owns its children
 * and a scene owns its roots. A new tree is made detached, handed to a scene, linked in and then
 * woken; until Wake sets live_, its components are not refreshed. Moving an object passes its
 * unique_ptr from one list to another, with pose, scene and the cached activeInHierarchy_ brought
 * up to date on the way.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Clone.h"
#include "engine/scene/Engine.h"
#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {}

// Members are destroyed after this body, so the components lose their owner_ first and cannot
// reach a half-destroyed object through it.
GameObject::~GameObject() {
  HierarchyChanged();
  CutLifeline();
  for (auto& c : components_) c->owner_ = nullptr;
}

std::unique_ptr<GameObject> GameObject::New(std::string objectName) {
  return std::make_unique<GameObject>(std::move(objectName));
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
  Scene* target = parent ? parent->scene() : &Engine::current().scenes().activeScene();
  return target->Adopt(New(std::move(objectName)), parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  Scene* target = parent ? parent->scene() : &Engine::current().scenes().activeScene();
  return target->Adopt(CloneTree(original), parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, const glm::vec3& position,
                                    const glm::quat& rotation, GameObject* parent) {
  Scene* target = parent ? parent->scene() : &Engine::current().scenes().activeScene();
  GameObject* copy = target->Attach(CloneTree(original), parent);
  copy->transform().SetPosition(position);
  copy->transform().SetRotation(rotation);
  target->Wake(*copy);
  return copy;
}

void GameObject::Destroy(Object* target, float delaySeconds) {
  if (target) Engine::current().QueueDestroy(target, delaySeconds);
}

void GameObject::DontDestroyOnLoad(GameObject* root) {
  if (root) Engine::current().scenes().MoveToPersistent(*root);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  return Engine::current().scenes().FindActive(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = Engine::current().scenes().FindAllWithTag(tag, true);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Engine::current().scenes().FindAllWithTag(tag, false);
}

Scene* GameObject::scene() const { return scene_; }

// Switching an object on under an inactive parent sets its own flag but leaves activeInHierarchy_
// false, so no component is refreshed. A root counts as having an active parent.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  HierarchyChanged();
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Children depend on this object only through the combined flag, so if that is unchanged the
// subtree is already right and the walk ends here.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (live_) {
    // Counting by index, with the size read each turn, keeps the loop valid if Refresh leads to
    // AddComponent and the vector grows.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!now) c->StopAllCoroutines();
      c->Refresh();
    }
  }
  for (GameObject* child : ChildrenSnapshot()) child->RefreshActiveInHierarchy(now);
}

// Copied out so that a callback which adds or reorders children does not invalidate the caller's
// loop; the pointers keep no child alive.
std::vector<GameObject*> GameObject::ChildrenSnapshot() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& child : children_) out.push_back(child.get());
  return out;
}

GameObject* GameObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// The list that owns this object, or null for a detached one without a scene. After
// DetachFromParent scene_ may still be set, so getting a list does not prove that the object is in
// it.
std::vector<std::unique_ptr<GameObject>>* GameObject::siblings() const {
  if (parent_) return &parent_->children_;
  if (scene_) return &scene_->rootStorage();
  return nullptr;
}

size_t GameObject::siblingCount() const {
  auto* list = siblings();
  return list ? list->size() : 1;
}

int GameObject::siblingIndex() const {
  auto* list = siblings();
  if (!list) return 0;
  auto it = std::find_if(list->begin(), list->end(), [this](auto& o) { return o.get() == this; });
  return static_cast<int>(it - list->begin());
}

// The index is clamped and means the place in the finished list: moving A to 2 in A B C D leaves B
// C D, then gives B C A D.
void GameObject::SetSiblingIndex(int index) {
  auto* list = siblings();
  if (!list || list->empty()) return;
  int from = siblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  HierarchyChanged();
  auto moving = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(moving));
}

// Takes one name per step: "arm/hand" looks for arm among the children, then for hand below it.
// The first namesake is taken and later ones are not tried. Inactive children count, and an empty
// path gives this object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

// An object counts as its own child, which lets SetParent refuse both the object itself and its
// descendants with one test and so keep the tree free of cycles.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || (newParent && newParent->IsChildOf(*this))) return;
  const glm::vec3 localPosition = transform_.localPosition, localScale = transform_.localScale;
  const glm::quat localRotation = transform_.localRotation;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  // Detaching keeps the world pose; an object that keeps its local pose gets it back before it
  // joins the new parent, so that a waking component sees where it ends up.
  if (!worldPositionStays) {
    transform_.localPosition = localPosition;
    transform_.localRotation = localRotation;
    transform_.localScale = localScale;
  }
  if (newParent) {
    newParent->AttachChild(std::move(self), worldPositionStays);
  } else if (scene_) {
    Scene* s = scene_;
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    s->rootStorage().push_back(std::move(self));
    HierarchyChanged();
    if (worldPositionStays) {
      transform_.localPosition = pos;
      transform_.localRotation = rot;
      transform_.localScale = scale;
    }
    RefreshActiveInHierarchy(true);
  }
}

// Hands ownership to the caller, or returns null if no list holds the object. The world pose is
// read before parent_ is cleared, since it is computed up the parent chain. scene_ stays set, and
// SetParent uses it to put the object among the roots.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto* list = siblings();
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [this](auto& o) { return o.get() == this; });
  if (it == list->end()) return nullptr;
  glm::vec3 pos = transform_.position();
  glm::quat rot = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  HierarchyChanged();
  parent_ = nullptr;
  // A detached object keeps its world pose as its local one until it is placed again.
  transform_.localPosition = pos;
  transform_.localRotation = rot;
  transform_.localScale = scale;
  return self;
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
  GameObject* c = child.get();
  glm::vec3 pos = c->transform_.position();
  glm::quat rot = c->transform_.rotation();
  glm::vec3 scale = c->transform_.lossyScale();
  c->parent_ = this;
  children_.push_back(std::move(child));
  HierarchyChanged();
  c->SetSceneRecursive(scene_);
  if (worldPositionStays) {
    c->transform_.SetPosition(pos);
    c->transform_.SetRotation(rot);
    glm::vec3 parentScale = transform_.lossyScale();
    // The floor of 1e-6 avoids a division by zero, and the sign accounts for a mirrored parent:
    // world scale 2 under -4 gives 2 / 4 * -1 = -0.5, and -0.5 * -4 is 2 again.
    c->transform_.localScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
  }
  c->RefreshActiveInHierarchy(activeInHierarchy_);
  // Comes last, when scene and active flag are settled; a tree that is already live is only moved,
  // not woken again.
  if (live_ && !c->live_) c->Wake(scene_);
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetSceneRecursive(s);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  ComponentType::Of(*c);  // looked up once here, not on every GetComponent
  components_.push_back(std::move(component));
  HierarchyChanged();
  if (live_) c->Refresh();
  return c;
}

void GameObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](auto& c) { return c.get() == component; });
  if (it != components_.end()) components_.erase(it);
  HierarchyChanged();
}

// live_ is set before the loop, so a component or child added during a Refresh is started at once.
// An object's components refresh before those of its children.
void GameObject::Wake(Scene* owningScene) {
  scene_ = owningScene;
  live_ = true;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (GameObject* child : ChildrenSnapshot()) child->Wake(owningScene);
}

// Ends this object's components before its children's. live_ is cleared first, so a component
// added during an End is not refreshed, and the lifeline is cut last. The memory stays until the
// owning list lets go.
void GameObject::TearDown() {
  if (!live_ && !isAlive()) return;
  live_ = false;
  HierarchyChanged();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->End();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
  CutLifeline();
}

}  // namespace engine
