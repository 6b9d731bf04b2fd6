#pragma once
// A value of type T moved from its start to an end through a getter and a setter. The owner is
// the object whose lifetime bounds the getter and setter: neither is called once it is gone.
// Positions, scales, colours and UI values all tween through this one motion.
#include <concepts>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Motion.h"

namespace engine::tween {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
                    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

template <Tweenable T>
class ValueMotion final : public Motion {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueMotion(const Object& owner, Getter getter, Setter setter, const T& end, float seconds)
      : owner_(const_cast<Object*>(&owner)),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(end),
        duration_(seconds) {}

  double duration() const override { return duration_; }
  bool isAlive() const override { return owner_.getObject() != nullptr; }
  bool RefersTo(const Object& target) const override { return owner_.getObject() == &target; }

  void Begin(bool relative) override {
    if (!isAlive()) return;
    from_ = getter_();
    to_ = relative ? from_ + end_ : end_;
  }

  void Apply(const LoopPoint& point) override {
    if (!isAlive()) return;
    // Incremental loops shift the whole path by one change per finished loop.
    float shift = point.loopType == LoopType::Incremental ? static_cast<float>(point.loop) : 0.0f;
    T change = to_ - from_;
    T a = from_ + change * shift;
    T b = to_ + change * shift;
    // Written as a weighted sum so that eased 0 and 1 give a and b exactly.
    setter_(a * (1.0f - point.eased) + b * point.eased);
  }

 private:
  AnyRef owner_;
  Getter getter_;
  Setter setter_;
  T end_;
  float duration_;
  T from_{};
  T to_{};
};

}  // namespace engine::tween
