#pragma once
// The pose of a game object: position, rotation and scale relative to its parent. World values
// are derived from the parent chain on demand. Y is up; an object faces +Z; angles in degrees.
// The local and world matrices are kept from one call to the next and rebuilt only when a pose
// on the way to the root has changed. Not for use from two threads at once.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local pose.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorld() const;
  // A number that changes whenever the world matrix may have (a pose on the way to the root
  // changed, or the parent did) and stays while nothing moved: callers keep their own derived
  // values and rebuild them only when it changes. Never 0.
  std::uint64_t worldStamp() const {
    CachedWorld();
    return cache_.worldStamp;
  }
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler degrees about the object's own axes.
  void Rotate(const glm::vec3& degrees);
  // Turns the object so that +Z points at target and +Y stays as close to worldUp as it can.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

 private:
  // What the matrices were last built from. Every stamp is unique across all transforms, so a
  // child can tell that its parent's world matrix is the one it multiplied with, even after the
  // parent was replaced.
  struct MatrixCache {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 local{1.0f};
    std::uint64_t localStamp = 0;  // 0: never built
    glm::mat4 world{1.0f};
    const Transform* worldParent = nullptr;
    std::uint64_t worldParentStamp = 0;
    std::uint64_t worldLocalStamp = 0;
    std::uint64_t worldStamp = 0;
  };

  const glm::mat4& CachedLocal() const;
  const glm::mat4& CachedWorld() const;

  GameObject* owner_;
  mutable MatrixCache cache_;
};

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw), as level designers expect.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine
