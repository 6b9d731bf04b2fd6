#pragma once
// A node of a scene: a name, a tag, a layer (0–31), an active flag, a transform, components and
// ordered children. A game object owns its components and children; a scene owns its roots.
// An object built on its own (New) is detached: it gets no lifecycle calls until it is added to
// a scene (Scene::Adopt), at which point the whole tree wakes in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  static constexpr const char* kUntagged = "Untagged";

  explicit GameObject(std::string objectName = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A detached object, to be filled and then adopted by a scene or parented to a live object.
  static std::unique_ptr<GameObject> New(std::string objectName = "GameObject");
  // A live object: a root of the active scene, or a child of parent.
  static GameObject* Create(std::string objectName = "GameObject", GameObject* parent = nullptr);
  // A deep copy of original (components with their fields, children, active flags), named
  // original.name + "(Clone)"; references inside the copied tree point into the copy. It becomes
  // a root of the active scene, or the last child of parent.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                 const glm::quat& rotation, GameObject* parent = nullptr);
  // Destroys an object with its children, or one component, at the end of this frame, or once
  // delaySeconds of scaled time have passed.
  static void Destroy(Object* target, float delaySeconds = 0);
  // Keeps a root object alive across scene loads.
  static void DontDestroyOnLoad(GameObject* root);

  // Active objects only, in every loaded scene. A name with '/' is a path from a root object.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  std::string name;
  std::string tag = kUntagged;
  int layer = 0;  // 0–31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Moves this object under newParent (nullptr: a root of its scene), as the last child.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblingCount()) - 1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A descendant by relative path ("Time/time"), inactive ones included.
  GameObject* FindChild(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;

  // Adds a component. On a live, active object it wakes at once (Awake, OnEnable).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first live component that is a T (a subclass counts), or nullptr. Neither this nor
  // ForEachComponent allocates or casts dynamically once a type has been asked about (see
  // ComponentType).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (T* t = ComponentType::Of(*c).Cast<T>(c.get()); t && c->isAlive()) return t;
    return nullptr;
  }
  // Every component that is a T, destroyed ones that are still attached included, in order.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // Calls visit(T&) for each component GetComponents would list, without building the list. The
  // visit must not add or remove components of this object.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (auto& c : components_)
      if (T* t = ComponentType::Of(*c).Cast<T>(c.get())) visit(*t);
  }
  // This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Whether Destroy has been called on this object (or a delayed Destroy came due) this frame: it
  // still answers every call until the frame ends, but it is as good as gone, so code that
  // collects, counts or copies objects skips it.
  bool isDestroyPending() const { return destroyPending_; }
  // Makes a detached tree (New) the last child of this object. On a live object the tree wakes at
  // once; worldPositionStays keeps the tree's pose in the world instead of its local pose.
  void AttachChild(std::unique_ptr<GameObject> child, bool worldPositionStays);

 private:
  // The lifecycle of whole trees belongs to the engine's loop and its scenes.
  friend class Component;
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  bool isLive() const { return live_; }
  void MarkDestroyPending() { destroyPending_ = true; }
  // Delivers Awake and OnEnable to the tree after it joined a scene.
  void Wake(Scene* owningScene);
  // Delivers OnDisable and OnDestroy to the tree and cuts every lifeline in it.
  void TearDown();
  std::unique_ptr<GameObject> DetachFromParent();
  void SetSceneRecursive(Scene* s);
  void RemoveComponent(Component* component);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    for (auto& c : children_) c->CollectInChildren<T>(out, includeInactive);
  }
  size_t siblingCount() const;
  std::vector<std::unique_ptr<GameObject>>* siblings() const;
  void RefreshActiveInHierarchy(bool parentActive);
  // The children as they stand, for walks whose calls may reorder them (a component that moves
  // itself to the end of its list when it wakes must not make the walk skip a sibling).
  std::vector<GameObject*> ChildrenSnapshot() const;

  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool destroyPending_ = false;
};

template <class T>
Object* Reflector::Resolve(Object* candidate) {
  if (!candidate || dynamic_cast<T*>(candidate)) return candidate;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (auto* go = dynamic_cast<GameObject*>(candidate)) return go->GetComponent<T>();
  }
  return nullptr;
}

}  // namespace engine
