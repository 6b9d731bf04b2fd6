#pragma once
// A transform's rotation (world or local) turned to Euler angles in degrees, in one of the two
// rotate modes. Shortest turns about one fixed axis by the arc between the two orientations;
// FullTurns interpolates the three angles themselves. Incremental loops keep turning the same way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Motion.h"
#include "engine/tween/RotateMode.h"

namespace engine {
class Transform;
}

namespace engine::tween {

class RotationMotion final : public Motion {
 public:
  enum class Space { World, Local };

  RotationMotion(Transform& transform, const glm::vec3& eulerDegrees, float seconds, RotateMode mode,
                 Space space);

  double duration() const override { return duration_; }
  bool isAlive() const override { return owner_.getObject() != nullptr; }
  bool RefersTo(const Object& target) const override { return owner_.getObject() == &target; }
  void Begin(bool relative) override;
  void Apply(const LoopPoint& point) override;

 private:
  glm::quat current() const;
  void Set(const glm::quat& rotation);
  glm::quat ShortestAt(double turns) const;
  glm::quat FullTurnsAt(double turns) const;

  AnyRef owner_;
  Transform* transform_;  // lives inside owner_; used only while owner_ is alive
  glm::vec3 target_;
  float duration_;
  RotateMode mode_;
  Space space_;
  // Shortest: the start rotation and the turn from it to the end, about one axis.
  glm::quat from_{1, 0, 0, 0};
  glm::quat to_{1, 0, 0, 0};
  glm::vec3 axis_{0, 1, 0};
  double angle_ = 0;  // radians
  // FullTurns: the start and end Euler angles in degrees.
  glm::dvec3 fromAngles_{0};
  glm::dvec3 toAngles_{0};
};

}  // namespace engine::tween
