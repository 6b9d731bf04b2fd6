/*
 * Copies an object tree in two passes. CopyStructure builds the new objects and components and
 * notes in a map which copy stands for which original; CloneTree then carries the field values
 * over by running Reflect twice per component, with TapeRecorder on the original and TapePlayer on
 * the copy. The fields wait for the second pass because a reference may point at an object that is
 * copied later. Values are matched by position alone, so Reflect must list the same fields in the
 * same order on both runs.
 */
#include "engine/scene/Clone.h"

#include <unordered_map>
#include <variant>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using TapeValue = std::variant<bool, int, float, double, std::string, glm::vec2, glm::vec3, glm::vec4,
                               glm::quat, Object*, size_t>;

// Writes down every field of a component in Reflect order.
class TapeRecorder final : public Reflector {
 public:
  explicit TapeRecorder(std::vector<TapeValue>& tape) : tape_(tape) {}
  void Field(const char*, bool& v) override { tape_.emplace_back(v); }
  void Field(const char*, int& v) override { tape_.emplace_back(v); }
  void Field(const char*, float& v) override { tape_.emplace_back(v); }
  void Field(const char*, double& v) override { tape_.emplace_back(v); }
  void Field(const char*, std::string& v) override { tape_.emplace_back(v); }
  void Field(const char*, glm::vec2& v) override { tape_.emplace_back(v); }
  void Field(const char*, glm::vec3& v) override { tape_.emplace_back(v); }
  void Field(const char*, glm::vec4& v) override { tape_.emplace_back(v); }
  void Field(const char*, glm::quat& v) override { tape_.emplace_back(v); }
  void RefField(const char*, AnyRef& ref, bool (*)(Object*), Object* (*)(Object*)) override {
    tape_.emplace_back(ref.getObject());
  }
  void ListField(const char*, ListAccess& list) override {
    // The length goes first, so the player can size its list before it reads the elements: a list
    // of three ints takes four tape entries.
    tape_.emplace_back(list.size());
    for (size_t i = 0; i < list.size(); ++i) list.VisitElement(*this, i);
  }

 private:
  std::vector<TapeValue>& tape_;
};

// Plays the recorded fields into a fresh component of the same type.
class TapePlayer final : public Reflector {
 public:
  TapePlayer(const std::vector<TapeValue>& tape, const std::unordered_map<Object*, Object*>& remap)
      : tape_(tape), remap_(remap) {}
  void Field(const char*, bool& v) override { Take(v); }
  void Field(const char*, int& v) override { Take(v); }
  void Field(const char*, float& v) override { Take(v); }
  void Field(const char*, double& v) override { Take(v); }
  void Field(const char*, std::string& v) override { Take(v); }
  void Field(const char*, glm::vec2& v) override { Take(v); }
  void Field(const char*, glm::vec3& v) override { Take(v); }
  void Field(const char*, glm::vec4& v) override { Take(v); }
  void Field(const char*, glm::quat& v) override { Take(v); }
  void RefField(const char*, AnyRef& ref, bool (*)(Object*), Object* (*)(Object*)) override {
    Object* target = nullptr;
    Take(target);
    // Null and targets outside the copied tree are not in the map and are kept as they are. The
    // same goes for a component that was left out as unregistered: the reference still points at
    // the original.
    auto it = remap_.find(target);
    ref.Reset(it == remap_.end() ? target : it->second);
  }
  void ListField(const char*, ListAccess& list) override {
    size_t n = 0;
    Take(n);
    list.resize(n);
    for (size_t i = 0; i < n; ++i) list.VisitElement(*this, i);
  }

 private:
  template <class T>
  void Take(T& out) {
    // A missing entry, or one of another type, leaves the field as it was. The position moves on
    // either way, so the fields after it stay in step.
    if (next_ < tape_.size())
      if (auto* v = std::get_if<T>(&tape_[next_])) out = *v;
    ++next_;
  }
  const std::vector<TapeValue>& tape_;
  const std::unordered_map<Object*, Object*>& remap_;
  size_t next_ = 0;
};

// A component whose fields are still to be copied. Both pointers are borrowed, so the two trees
// must stay alive until the second pass is over.
struct PendingCopy {
  const Component* from;
  Component* to;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& from, std::unordered_map<Object*, Object*>& remap,
                                          std::vector<PendingCopy>& pending) {
  auto copy = GameObject::New(from.name);
  copy->tag = from.tag;
  copy->layer = from.layer;
  copy->SetActive(from.activeSelf());
  copy->transform().localPosition = from.transform().localPosition;
  copy->transform().localRotation = from.transform().localRotation;
  copy->transform().localScale = from.transform().localScale;
  remap[const_cast<GameObject*>(&from)] = copy.get();
  for (auto& c : from.components()) {
    if (!c->isAlive()) continue;
    auto fresh = ComponentRegistry::instance().CreateLike(*c);
    if (!fresh) {
      log::Warn("copy of '{}': component type {} is not registered and was left out", from.name,
                typeid(*c).name());
      continue;
    }
    // Done while the component has no owner yet, so the Refresh inside SetEnabled returns at once
    // and no callback runs.
    fresh->SetEnabled(c->enabled());
    Component* raw = copy->AddComponent(std::move(fresh));
    remap[c.get()] = raw;
    pending.push_back({c.get(), raw});
  }
  for (size_t i = 0; i < from.childCount(); ++i) {
    const GameObject* child = from.child(i);
    // Children already marked for destruction are skipped, although they stay in the tree until
    // the end of the frame. The root itself is not checked.
    if (!child->isAlive() || child->isDestroyPending()) continue;
    copy->AttachChild(CopyStructure(*child, remap, pending), false);
  }
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
  std::unordered_map<Object*, Object*> remap;
  std::vector<PendingCopy> pending;
  auto copy = CopyStructure(original, remap, pending);
  copy->name = original.name + "(Clone)";
  for (auto& p : pending) {
    // A new tape for each component, so a mismatch in one cannot shift the fields of the next.
    std::vector<TapeValue> tape;
    TapeRecorder recorder(tape);
    // Reflect is not const because other reflectors write through it; TapeRecorder only reads the
    // fields.
    const_cast<Component*>(p.from)->Reflect(recorder);
    TapePlayer player(tape, remap);
    p.to->Reflect(player);
  }
  return copy;
}

}  // namespace engine
