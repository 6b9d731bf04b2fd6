#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// Bullet keeps a small margin around convex shapes; ours are exact enough at game scale.
constexpr float kShapeMargin = 0.01f;
// Contacts closer than this count as touching.
constexpr float kTouchDistance = 0.001f;

Collider* ColliderOf(const btCollisionObject* object) {
  return static_cast<Collider*>(object->getUserPointer());
}

bool OnLayer(const Collider& c, int layerMask) { return (layerMask >> c.gameObject().layer) & 1; }

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d) {
  std::unique_ptr<btConvexInternalShape> shape;
  switch (d.kind) {
    case ShapeDesc::Kind::Box: shape = std::make_unique<btBoxShape>(ToBt(d.halfExtents)); break;
    case ShapeDesc::Kind::Sphere: shape = std::make_unique<btSphereShape>(d.radius); break;
    case ShapeDesc::Kind::Capsule:
      shape = std::make_unique<btCapsuleShape>(d.radius, std::max(0.0f, d.height - 2 * d.radius));
      break;
  }
  if (d.kind == ShapeDesc::Kind::Box) shape->setMargin(std::min(kShapeMargin, glm::min(d.halfExtents.x, glm::min(d.halfExtents.y, d.halfExtents.z))));
  return shape;
}

}  // namespace

// Only pairs that can ever report a trigger contact enter Bullet's pair cache.
struct TriggerPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || &a->gameObject() == &b->gameObject()) return false;
    return (a->isTrigger || b->isTrigger) && (a->body->canMove || b->body->canMove);
  }
};

struct PhysicsWorld::World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  TriggerPairFilter filter;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  World() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
  }
};

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<World>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) world_->world.removeCollisionObject(&c->body->object);
}

void PhysicsWorld::Register(Collider& collider) {
  if (!collider.body) collider.body = std::make_unique<ColliderBody>();
  if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
  collider.id = nextId_++;
  ColliderBody& b = *collider.body;
  b.object.setUserPointer(&collider);
  b.canMove = collider.canMove();
  b.lastWorld = glm::mat4(0.0f);
  b.shape.reset();
  colliders_.push_back(&collider);
  dirty_ = true;
  SyncCollider(collider);
  world_->world.addCollisionObject(&b.object);
}

void PhysicsWorld::Unregister(Collider& collider) {
  auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  world_->world.removeCollisionObject(&collider.body->object);
}

void PhysicsWorld::SyncCollider(Collider& c) {
  ColliderBody& b = *c.body;
  const Transform& t = c.transform();
  // A root object's local pose is its world pose: compare it as it stands instead of building
  // matrices, since most colliders (the level's walls and floors) never move.
  bool moved;
  if (!t.parent()) {
    moved = t.localPosition != b.lastPosition || t.localRotation != b.lastRotation || t.localScale != b.lastScale;
    b.lastPosition = t.localPosition;
    b.lastRotation = t.localRotation;
    b.lastScale = t.localScale;
  } else {
    glm::mat4 world = t.localToWorld();
    moved = world != b.lastWorld;
    b.lastWorld = world;
  }
  bool triggerChanged = b.lastTrigger != c.isTrigger;
  ShapeDesc desc = c.Shape(t.parent() ? t.lossyScale() : t.localScale);
  bool shapeChanged = !b.shape || !(desc == b.desc);
  bool centerChanged = c.center != b.lastCenter;
  if (!moved && !triggerChanged && !shapeChanged && !centerChanged) return;
  b.lastCenter = c.center;

  if (shapeChanged) {
    b.desc = desc;
    b.shape = MakeShape(desc);
    b.object.setCollisionShape(b.shape.get());
  }
  btTransform pose;
  pose.setOrigin(ToBt(c.worldCenter()));
  pose.setRotation(ToBt(c.transform().rotation()));
  b.object.setWorldTransform(pose);
  b.lastTrigger = c.isTrigger;
  b.object.setCollisionFlags(c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);

  bool inWorld = b.object.getBroadphaseHandle() != nullptr;
  if (inWorld && (triggerChanged || shapeChanged)) {
    // Pairs were filtered on the old trigger flag: let the broadphase see this body anew.
    world_->world.removeCollisionObject(&b.object);
    world_->world.addCollisionObject(&b.object);
  } else if (inWorld) {
    world_->world.updateSingleAabb(&b.object);
  }
}

void PhysicsWorld::SyncTransforms() {
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  dirty_ = false;
  syncedFrame_ = Time::frameCount();
  syncedFixedTime_ = Time::fixedTime();
}

void PhysicsWorld::EnsureSynced() {
  if (dirty_ || syncedFrame_ != Time::frameCount() || syncedFixedTime_ != Time::fixedTime()) SyncTransforms();
}

void PhysicsWorld::RefreshMobility(GameObject& root) {
  for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
    if (!c->body || c->body->canMove == c->canMove()) continue;
    c->body->canMove = c->canMove();
    if (c->body->object.getBroadphaseHandle()) {
      world_->world.removeCollisionObject(&c->body->object);
      world_->world.addCollisionObject(&c->body->object);
    }
  }
}

void PhysicsWorld::OnPhase(Phase phase) {
  if (phase == Phase::PrePhysics) SyncTransforms();
  if (phase == Phase::FixedStep) FindTriggerContacts();
}

void PhysicsWorld::FindTriggerContacts() {
  SyncTransforms();
  world_->world.computeOverlappingPairs();

  struct Touch : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() <= kTouchDistance) touching = true;
      return 0;
    }
  };

  std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> now;
  btBroadphasePairArray& pairs = world_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* oa = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    Touch touch;
    world_->world.contactPairTest(oa, ob, touch);
    if (!touch.touching) continue;
    Collider* a = ColliderOf(oa);
    Collider* b = ColliderOf(ob);
    if (a->id > b->id) std::swap(a, b);
    now[{a->id, b->id}] = Contact{AnyRef(a), AnyRef(b)};
  }

  std::vector<Contact> entered, left;
  for (auto& [key, contact] : now)
    if (!contacts_.contains(key)) entered.push_back(contact);
  for (auto& [key, contact] : contacts_)
    if (!now.contains(key)) left.push_back(contact);
  contacts_ = std::move(now);
  Deliver(left, false);
  Deliver(entered, true);
}

void PhysicsWorld::Deliver(const std::vector<Contact>& events, bool enter) {
  // Handlers may switch colliders off or destroy objects; every call checks both sides again.
  auto tell = [enter](const AnyRef& self, const AnyRef& other) {
    for (size_t i = 0;; ++i) {
      auto* me = static_cast<Collider*>(self.getObject());
      auto* them = static_cast<Collider*>(other.getObject());
      if (!me || !them || !me->gameObject().activeInHierarchy()) return;
      auto& components = me->gameObject().components();
      if (i >= components.size()) return;
      Component* c = components[i].get();
      if (!c->isAlive()) continue;
      if (enter) c->OnTriggerEnter(*them);
      else c->OnTriggerExit(*them);
    }
  };
  for (const Contact& e : events) {
    if (!e.a.getObject() || !e.b.getObject()) continue;
    ++(enter ? enters_ : exits_);
    tell(e.a, e.b);
    tell(e.b, e.a);
  }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   bool includeTriggers) {
  std::vector<Collider*> found(colliders_.size());
  found.resize(OverlapSphere(center, radius, std::span(found), layerMask, includeTriggers));
  return found;
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, int layerMask,
                                bool includeTriggers) {
  struct Collect : btCollisionWorld::ContactResultCallback {
    int mask;
    bool triggers;
    std::span<Collider*> results;
    int count = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return count < static_cast<int>(results.size()) && c && OnLayer(*c, mask) && (triggers || !c->isTrigger);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      if (cp.getDistance() > kTouchDistance) return 0;
      for (auto* w : {w0, w1}) {
        Collider* c = ColliderOf(w->getCollisionObject());
        auto filled = results.first(count);
        if (c && count < static_cast<int>(results.size()) && std::find(filled.begin(), filled.end(), c) == filled.end())
          results[count++] = c;
      }
      return 0;
    }
  } collect;
  if (results.empty()) return 0;
  EnsureSynced();
  collect.mask = layerMask;
  collect.triggers = includeTriggers;
  collect.results = results;

  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.getWorldTransform().setOrigin(ToBt(center));
  world_->world.contactTest(&probe, collect);
  return collect.count;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, int layerMask, bool includeTriggers) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  EnsureSynced();
  glm::vec3 dir = glm::normalize(direction);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  struct Nearest : btCollisionWorld::ClosestRayResultCallback {
    int mask;
    bool triggers;
    Nearest(const btVector3& f, const btVector3& t) : ClosestRayResultCallback(f, t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return c && OnLayer(*c, mask) && (triggers || !c->isTrigger);
    }
  } nearest(from, to);
  nearest.mask = layerMask;
  nearest.triggers = includeTriggers;
  world_->world.rayTest(from, to, nearest);
  if (!nearest.hasHit()) return false;
  hit.collider = ColliderOf(nearest.m_collisionObject);
  hit.point = ToGlm(nearest.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(nearest.m_hitNormalWorld));
  hit.distance = nearest.m_closestHitFraction * maxDistance;
  return true;
}

SweepHit PhysicsWorld::SweepCapsule(float radius, float height, const glm::vec3& from, const glm::vec3& to,
                                    const Collider* ignore) {
  EnsureSynced();
  SweepHit result;
  glm::vec3 motion = to - from;
  if (glm::length(motion) < 1e-6f) return result;
  struct FirstSolid : btCollisionWorld::ClosestConvexResultCallback {
    const Collider* ignore;
    btVector3 motion;
    FirstSolid(const btVector3& f, const btVector3& t) : ClosestConvexResultCallback(f, t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return c && c != ignore && !c->isTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Touching a surface while moving away from it is no obstacle; without this a capsule
      // resting on the floor could never lift off.
      if (n.dot(motion) >= 0) return 1;
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  } first(ToBt(from), ToBt(to));
  first.ignore = ignore;
  first.motion = ToBt(motion);
  btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
  btTransform start, end;
  start.setIdentity();
  end.setIdentity();
  start.setOrigin(ToBt(from));
  end.setOrigin(ToBt(to));
  world_->world.convexSweepTest(&capsule, start, end, first, 0.0f);
  if (!first.hasHit()) return result;
  result.collider = ColliderOf(first.m_hitCollisionObject);
  result.fraction = first.m_closestHitFraction;
  result.normal = glm::normalize(ToGlm(first.m_hitNormalWorld));
  return result;
}

glm::vec3 PhysicsWorld::Depenetration(const Collider& self, const glm::vec3& at) {
  struct Push : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* me;
    btVector3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      Collider* c = ColliderOf(o);
      return o != me && c && !c->isTrigger;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      float depth = -cp.getDistance();
      if (depth <= 0) return 0;
      // The normal points from the other body towards us when we are the first of the pair.
      btVector3 n = w0->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
      btVector3 candidate = n * depth;
      if (candidate.length2() > push.length2()) push = candidate;
      return 0;
    }
  } push;
  ColliderBody& b = *self.body;
  push.me = &b.object;
  btTransform saved = b.object.getWorldTransform();
  b.object.getWorldTransform().setOrigin(ToBt(at));
  world_->world.contactTest(&b.object, push);
  b.object.setWorldTransform(saved);
  return ToGlm(push.push);
}

}  // namespace engine
