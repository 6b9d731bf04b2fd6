#include "engine/scene/Transform.h"

#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Scenes are prepared on a loader thread too, so the stamps are handed out atomically.
std::uint64_t NextStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

float WrapDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // Inverse of yaw * pitch * roll; pitch is limited to ±90° and the other two follow it.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  }
  glm::vec3 d = glm::degrees(glm::vec3(pitch, yaw, roll));
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuatFromEuler(degrees); }

glm::mat4 Transform::localMatrix() const { return CachedLocal(); }

glm::mat4 Transform::localToWorld() const { return CachedWorld(); }

// Renderers ask for the world matrix of every part of every model each frame and most parts stand
// still, so comparing ten numbers up the chain replaces building and multiplying matrices.
const glm::mat4& Transform::CachedLocal() const {
  MatrixCache& c = cache_;
  if (c.localStamp != 0 && c.position == localPosition && c.rotation == localRotation && c.scale == localScale)
    return c.local;
  c.local = glm::scale(glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation), localScale);
  c.position = localPosition;
  c.rotation = localRotation;
  c.scale = localScale;
  c.localStamp = NextStamp();
  return c.local;
}

const glm::mat4& Transform::CachedWorld() const {
  const glm::mat4& local = CachedLocal();
  const Transform* p = parent();
  const glm::mat4* parentWorld = p ? &p->CachedWorld() : nullptr;
  const std::uint64_t parentStamp = p ? p->cache_.worldStamp : 0;
  MatrixCache& c = cache_;
  if (c.worldStamp != 0 && c.worldParent == p && c.worldParentStamp == parentStamp && c.worldLocalStamp == c.localStamp)
    return c.world;
  c.world = parentWorld ? *parentWorld * local : local;
  c.worldParent = p;
  c.worldParentStamp = parentStamp;
  c.worldLocalStamp = c.localStamp;
  c.worldStamp = NextStamp();
  return c.world;
}

glm::vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation;
  for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation * q;
  return q;
}

void Transform::SetRotation(const glm::quat& world) {
  Transform* p = parent();
  localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : glm::normalize(world);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale;
  for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale;
  return s;
}

// Both walk the parent chain one scale, rotation and translation at a time: the point the matrix
// chain gives, without building and multiplying matrices (positions are read far more often than
// matrices are needed).
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  glm::vec3 p = local;
  for (const Transform* t = this; t; t = t->parent()) p = t->localPosition + t->localRotation * (t->localScale * p);
  return p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  Transform* p = parent();
  glm::vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  return (glm::inverse(localRotation) * (inParent - localPosition)) / localScale;
}

void Transform::Rotate(const glm::vec3& degrees) {
  localRotation = glm::normalize(localRotation * QuatFromEuler(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
  // quatLookAtLH builds a rotation whose +Z faces dir, matching our forward axis.
  SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
