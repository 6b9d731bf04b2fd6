#pragma once
// Ref<T>: a weak handle to a game object or component. It reads as empty once its target has been
// destroyed (at the end of the frame of the Destroy call), so holding one never dangles.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// The untyped part, so that field visitors and copies can handle every Ref<T> alike.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(Object* target) { Reset(target); }

  Object* getObject() const { return life_ && life_->alive ? target_ : nullptr; }
  void Reset(Object* target = nullptr) {
    target_ = target;
    life_ = target ? target->lifeline() : nullptr;
  }

 private:
  Object* target_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(Upcast(target)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(getObject()); }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferenced an empty or destroyed Ref");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  Ref& operator=(T* target) {
    Reset(Upcast(target));
    return *this;
  }

  // Accepts target when it is a T; otherwise the reference becomes empty. Returns whether it took.
  bool TryAssign(Object* target) {
    T* typed = dynamic_cast<T*>(target);
    Reset(Upcast(typed));
    return typed != nullptr || target == nullptr;
  }

 private:
  static Object* Upcast(T* target) { return target; }
};

}  // namespace engine
