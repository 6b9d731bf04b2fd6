#pragma once
// A component lists its data fields and its bindable operations once, in Reflect(); the engine
// walks that list to read scene files, copy templates, bind buttons and fire animation events.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class Object;

// One bound operation. Buttons call it with no argument; toggles pass their new state.
using Operation = std::function<void()>;
using BoolOperation = std::function<void(bool)>;

// Type-erased access to a std::vector field, so visitors can size it and walk its elements.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual size_t size() const = 0;
  virtual void resize(size_t n) = 0;
  virtual void VisitElement(class Reflector& r, size_t i) = 0;
};

class Reflector {
 public:
  virtual ~Reflector() = default;

  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, int& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, double& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, glm::vec2& value) = 0;
  virtual void Field(const char* name, glm::vec3& value) = 0;
  virtual void Field(const char* name, glm::vec4& value) = 0;
  virtual void Field(const char* name, glm::quat& value) = 0;
  // A reference to a scene object or component; accepts(obj) tells whether obj fits the field.
  virtual void RefField(const char* name, AnyRef& ref, bool (*accepts)(Object*), Object* (*resolve)(Object*)) = 0;
  virtual void ListField(const char* name, ListAccess& list) = 0;
  virtual void OperationField(const char* name, const Operation& op) { (void)name, (void)op; }
  virtual void OperationField(const char* name, const BoolOperation& op) { (void)name, (void)op; }

  template <class T>
  void Field(const char* name, Ref<T>& ref) {
    RefField(name, ref, &Accepts<T>, &Resolve<T>);
  }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Field(const char* name, E& value) {
    int raw = static_cast<int>(value);
    Field(name, raw);
    value = static_cast<E>(raw);
  }
  template <class T>
  void Field(const char* name, std::vector<T>& list);

  void Operation(const char* name, engine::Operation op) { OperationField(name, op); }
  void Operation(const char* name, engine::BoolOperation op) { OperationField(name, op); }

  // Resolves a stored object into what a Ref<T> field should hold: the object itself when it is a
  // T, or, when T is a component type and the object is a game object, its first T.
  template <class T>
  static Object* Resolve(Object* candidate);

 private:
  template <class T>
  static bool Accepts(Object* candidate) {
    return candidate == nullptr || dynamic_cast<T*>(candidate) != nullptr;
  }
};

template <class T>
class VectorAccess final : public ListAccess {
 public:
  explicit VectorAccess(std::vector<T>& list) : list_(list) {}
  size_t size() const override { return list_.size(); }
  void resize(size_t n) override { list_.resize(n); }
  void VisitElement(Reflector& r, size_t i) override {
    if constexpr (std::is_same_v<T, bool>) {
      bool value = list_[i];
      r.Field("", value);
      list_[i] = value;
    } else {
      r.Field("", list_[i]);
    }
  }
 private:
  std::vector<T>& list_;
};

template <class T>
void Reflector::Field(const char* name, std::vector<T>& list) {
  VectorAccess<T> access(list);
  ListField(name, access);
}

}  // namespace engine
