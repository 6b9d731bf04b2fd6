#pragma once
// "Is this component a T?" without a dynamic_cast per component and per question. Every concrete
// component class gets one ComponentType, looked up once when a component joins its object; every
// type that code asks for (a component class, or an interface such as a pointer handler) gets a
// small number on first use. A ComponentType answers each number once with a dynamic_cast on the
// first component that is asked, and keeps the answer: "no", or where the T sits inside the
// component. Answers are written by any thread that asks first and are the same whoever writes
// them, so readers on other threads (scene files are built in the background) need no lock.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine {

class ComponentType {
 public:
  // Distinct question types beyond this are answered with a plain dynamic_cast every time.
  static constexpr int kMaxQueries = 512;

  // The record of component's concrete class (found by its typeid once, then kept on the
  // component).
  static const ComponentType& Of(const Component& component) {
    return component.type_ ? *component.type_ : Find(component);
  }

  // component as a T, or nullptr when it is none. component's record is `type` (Of(component)).
  template <class T>
  T* Cast(Component* component) const {
    if constexpr (std::is_same_v<T, Component>) {
      return component;
    } else {
      static const int query = NextQuery();
      if (query >= kMaxQueries) return Slow<T>(component);
      std::int32_t answer = answers_[query].load(std::memory_order_relaxed);
      if (answer == kUnknown) answer = Learn(query, component, Slow<T>(component));
      if (answer == kNo) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
      else return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + answer);
    }
  }

  const std::type_info& info() const { return *info_; }

  explicit ComponentType(const std::type_info& info);

 private:
  static constexpr std::int32_t kUnknown = INT32_MIN;
  static constexpr std::int32_t kNo = INT32_MIN + 1;

  template <class T>
  static T* Slow(Component* component) {
    return dynamic_cast<T*>(component);
  }
  static const ComponentType& Find(const Component& component);
  static int NextQuery();
  std::int32_t Learn(int query, Component* component, const void* asT) const;

  const std::type_info* info_;
  mutable std::array<std::atomic<std::int32_t>, kMaxQueries> answers_;
};

// component as a T, or nullptr when it is none (nullptr for nullptr).
template <class T>
T* ComponentAs(Component* component) {
  return component ? ComponentType::Of(*component).Cast<T>(component) : nullptr;
}

}  // namespace engine
