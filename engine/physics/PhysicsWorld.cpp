#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// How much further than asked a character's move looks around itself, so that its later sweeps
// (the lift for a step, the fall) find what they can meet in the same list.
constexpr float kNearbyMargin = 0.5f;
// Bullet keeps a small margin around convex shapes; ours are exact enough at game scale.
constexpr float kShapeMargin = 0.01f;
// Contacts closer than this count as touching; a sweep stops this far short of a surface, as
// Bullet's convex cast does.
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

WorldShape UprightCapsule(float radius, float height, const glm::vec3& center) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius;
  d.height = height;
  return WorldShape::Of(d, center, glm::mat3(1.0f));
}

// Calls visit(collider, object) for every collider whose broadphase box overlaps [min, max].
template <class Visit>
void ForEachNear(btBroadphaseInterface& broadphase, const glm::vec3& min, const glm::vec3& max, Visit&& visit) {
  struct Visitor : btBroadphaseAabbCallback {
    Visit& visit;
    explicit Visitor(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (Collider* c = ColliderOf(object)) visit(*c, *object);
      return true;
    }
  } visitor(visit);
  broadphase.aabbTest(ToBt(min), ToBt(max), visitor);
}

// What a body is, in its broadphase proxy's filter group, so that the pair filter can turn most
// pairs away without looking at the colliders.
constexpr int kTriggerGroup = 1;
constexpr int kMovingGroup = 2;

// Only pairs that can ever report a trigger contact enter Bullet's pair cache: a trigger on one
// side and something that can move on one side.
struct TriggerPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    int kinds = p0->m_collisionFilterGroup | p1->m_collisionFilterGroup;
    if ((kinds & (kTriggerGroup | kMovingGroup)) != (kTriggerGroup | kMovingGroup)) return false;
    auto* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    return a && b && &a->gameObject() != &b->gameObject();
  }
};

void AddToWorld(btCollisionWorld& world, ColliderBody& b) {
  int group = (b.lastTrigger ? kTriggerGroup : 0) | (b.canMove ? kMovingGroup : 0);
  world.addCollisionObject(&b.object, group, ~0);
}

}  // namespace

struct PhysicsWorld::World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  TriggerPairFilter filter;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  // Counts changes to the collision world: a collider moved, changed shape, came or went.
  std::uint64_t epoch = 0;

  // The colliders around the last place one asker looked, kept for the several sweeps and pushes
  // of one character move; good while nothing has changed since and the look stays inside.
  struct Nearby {
    const Collider* asker = nullptr;
    glm::vec3 min{0.0f}, max{0.0f};
    std::uint64_t epoch = ~std::uint64_t{0};
    std::vector<std::pair<Collider*, btCollisionObject*>> found;
  } nearby;

  World() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    broadphase.m_deferedcollide = true;
    // A moving body's broadphase box reaches half its size ahead in the way it moves, so that
    // walking characters re-file their boxes every few steps rather than at every one.
    broadphase.setVelocityPrediction(0.5f);
  }

  template <class Visit>
  void ForEachNearby(const Collider* asker, const glm::vec3& min, const glm::vec3& max, Visit&& visit) {
    bool inside = glm::all(glm::greaterThanEqual(min, nearby.min)) && glm::all(glm::lessThanEqual(max, nearby.max));
    if (nearby.asker != asker || nearby.epoch != epoch || !inside) {
      nearby.asker = asker;
      nearby.epoch = epoch;
      nearby.min = min - glm::vec3(kNearbyMargin);
      nearby.max = max + glm::vec3(kNearbyMargin);
      nearby.found.clear();
      ForEachNear(broadphase, nearby.min, nearby.max,
                  [this](Collider& c, btCollisionObject& object) { nearby.found.emplace_back(&c, &object); });
    }
    for (auto& [collider, object] : nearby.found) visit(*collider, *object);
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
  b.shape.reset();
  colliders_.push_back(&collider);
  dirty_ = true;
  ++world_->epoch;
  SyncCollider(collider);
  AddToWorld(world_->world, b);
}

void PhysicsWorld::Unregister(Collider& collider) {
  auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  world_->world.removeCollisionObject(&collider.body->object);
  ++world_->epoch;
}

namespace {

struct ShapePose {
  glm::vec3 center;
  glm::quat rotation;  // not normalised
  glm::vec3 scale;     // lossy: the product of the chain's scales
};

// Where a collider's centre is in the world, walking up the parents with each one's position,
// rotation and scale: the same point Transform::TransformPoint gives, without building matrices.
ShapePose PoseOf(const Transform& t, const glm::vec3& center) {
  ShapePose pose{center, glm::quat(1, 0, 0, 0), glm::vec3(1.0f)};
  for (const Transform* at = &t; at; at = at->parent()) {
    pose.center = at->localPosition + at->localRotation * (at->localScale * pose.center);
    pose.rotation = at->localRotation * pose.rotation;
    pose.scale *= at->localScale;
  }
  return pose;
}

btMatrix3x3 ToBt(const glm::mat3& m) {
  return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

}  // namespace

void PhysicsWorld::SyncCollider(Collider& c) {
  ColliderBody& b = *c.body;
  const Transform& t = c.transform();
  // A root object's local pose is its world pose: compare it as it stands, since most colliders
  // (the level's walls and floors) never move. Under a parent, the pose is walked up the chain.
  bool isRoot = !t.parent();
  ShapePose pose;
  bool havePose = false;
  ColliderBody::PoseKey key;
  if (isRoot) {
    key = {t.localPosition, t.localRotation, t.localScale, c.center};
  } else if (const std::uint64_t stamp = t.worldStamp(); stamp == b.lastWorldStamp && c.center == b.lastCenter) {
    key = b.lastKey;  // nothing on the chain has moved since the last sync
  } else {
    pose = PoseOf(t, c.center);
    havePose = true;
    key = {pose.center, pose.rotation, pose.scale, glm::vec3(0.0f)};
    b.lastWorldStamp = stamp;
    b.lastCenter = c.center;
  }
  bool triggerChanged = b.lastTrigger != c.isTrigger;
  ShapeDesc desc = c.Shape(key.scale);
  bool shapeChanged = !b.shape || !(desc == b.desc);
  if (key == b.lastKey && !triggerChanged && !shapeChanged) return;
  ++world_->epoch;
  b.lastKey = key;
  if (!havePose) pose = PoseOf(t, c.center);

  if (shapeChanged) {
    b.desc = desc;
    b.shape = MakeShape(desc);
    b.object.setCollisionShape(b.shape.get());
  }
  glm::mat3 axes = glm::mat3_cast(glm::normalize(pose.rotation));
  b.object.setWorldTransform(btTransform(ToBt(axes), ToBt(pose.center)));
  b.volume = WorldShape::Of(desc, pose.center, axes);
  b.lastTrigger = c.isTrigger;
  b.object.setCollisionFlags(c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);

  bool inWorld = b.object.getBroadphaseHandle() != nullptr;
  if (inWorld && (triggerChanged || shapeChanged)) {
    // Pairs were filtered on the old trigger flag: let the broadphase see this body anew.
    world_->world.removeCollisionObject(&b.object);
    AddToWorld(world_->world, b);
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
      AddToWorld(world_->world, *c->body);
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
  touching_.clear();
  btBroadphasePairArray& pairs = world_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Collider* a = ColliderOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Collider* b = ColliderOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!Touching(*a, *b)) continue;
    if (a->id > b->id) std::swap(a, b);
    touching_.push_back({{a->id, b->id}, a, b});
  }
  UpdateContacts();
  Deliver(left_, false);
  Deliver(entered_, true);
}

bool PhysicsWorld::Touching(Collider& a, Collider& b) {
  if (auto s = Separate(a.body->volume, b.body->volume)) return s->distance <= kTouchDistance;
  struct Touch : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() <= kTouchDistance) touching = true;
      return 0;
    }
  } touch;
  world_->world.contactPairTest(&a.body->object, &b.body->object, touch);
  return touch.touching;
}

// Merges this step's touching pairs with the last step's contacts: pairs new to the set entered,
// pairs gone from it left, and the ones that stay keep their handles.
void PhysicsWorld::UpdateContacts() {
  std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
  nextContacts_.clear();
  entered_.clear();
  left_.clear();
  size_t old = 0;
  for (const Touch& t : touching_) {
    while (old < contacts_.size() && contacts_[old].key < t.key) left_.push_back(std::move(contacts_[old++]));
    if (old < contacts_.size() && contacts_[old].key == t.key) {
      nextContacts_.push_back(std::move(contacts_[old++]));
      continue;
    }
    Contact c{t.key, AnyRef(t.a), AnyRef(t.b)};
    entered_.push_back(c);
    nextContacts_.push_back(std::move(c));
  }
  while (old < contacts_.size()) left_.push_back(std::move(contacts_[old++]));
  std::swap(contacts_, nextContacts_);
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
  if (results.empty()) return 0;
  EnsureSynced();
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.radius = radius;
  WorldShape probe = WorldShape::Of(d, center, glm::mat3(1.0f));
  glm::vec3 reach(radius + kTouchDistance);
  int count = 0;
  ForEachNear(world_->broadphase, center - reach, center + reach, [&](Collider& c, btCollisionObject&) {
    if (count == static_cast<int>(results.size()) || !OnLayer(c, layerMask) || (c.isTrigger && !includeTriggers)) return;
    // A sphere has a closed form against every shape.
    if (Separate(probe, c.body->volume)->distance <= kTouchDistance) results[count++] = &c;
  });
  return count;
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

namespace {

// The first solid a capsule sweep meets: closed forms where the pair has one, Bullet's convex cast
// (reporting into this callback) where it does not.
struct CapsuleCast : btCollisionWorld::ClosestConvexResultCallback {
  WorldShape capsule;
  glm::vec3 motion;
  const Collider* ignore;
  SweepHit nearest;
  btCapsuleShape castShape;
  btTransform start, end;

  CapsuleCast(float radius, float height, const glm::vec3& from, const glm::vec3& to, const Collider* ignored)
      : ClosestConvexResultCallback(ToBt(from), ToBt(to)),
        capsule(UprightCapsule(radius, height, from)),
        motion(to - from),
        ignore(ignored),
        castShape(radius, std::max(0.0f, height - 2 * radius)) {
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(ToBt(from));
    end.setOrigin(ToBt(to));
  }

  void Consider(Collider& c, const WorldShape& volume, btCollisionObject& object) {
    if (&c == ignore || c.isTrigger) return;
    auto hit = Sweep(capsule, motion, volume, kTouchDistance);
    if (!hit) {
      btCollisionWorld::objectQuerySingle(&castShape, start, end, &object, object.getCollisionShape(),
                                          object.getWorldTransform(), *this, 0.0f);
      return;
    }
    // Touching a surface while moving away from it is no obstacle; without this a capsule resting
    // on the floor could never lift off.
    if (hit->hit && glm::dot(hit->normal, motion) < 0 && (!nearest.collider || hit->fraction < nearest.fraction))
      nearest = {&c, hit->fraction, hit->normal};
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(ToBt(motion)) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  SweepHit First() const {
    if (hasHit() && (!nearest.collider || m_closestHitFraction < nearest.fraction))
      return {ColliderOf(m_hitCollisionObject), m_closestHitFraction, glm::normalize(ToGlm(m_hitNormalWorld))};
    return nearest;
  }
};

}  // namespace

SweepHit PhysicsWorld::SweepCapsule(float radius, float height, const glm::vec3& from, const glm::vec3& to,
                                    const Collider* ignore) {
  EnsureSynced();
  if (glm::length(to - from) < 1e-6f) return SweepHit{};
  CapsuleCast cast(radius, height, from, to, ignore);
  glm::vec3 half = cast.capsule.halfBounds() + glm::vec3(kTouchDistance);
  world_->ForEachNearby(ignore, glm::min(from, to) - half, glm::max(from, to) + half,
                        [&cast](Collider& c, btCollisionObject& object) { cast.Consider(c, c.body->volume, object); });
  return cast.First();
}

glm::vec3 PhysicsWorld::Depenetration(const Collider& self, const glm::vec3& at) {
  // Pairs without a closed form: Bullet's contact points, with the body moved to `at` meanwhile.
  struct Deepest : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* me = nullptr;
    glm::vec3 push{0.0f};
    void Keep(const glm::vec3& candidate) {
      if (glm::dot(candidate, candidate) > glm::dot(push, push)) push = candidate;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      float depth = -cp.getDistance();
      if (depth <= 0) return 0;
      // The normal points from the other body towards us when we are the first of the pair.
      btVector3 n = w0->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
      Keep(ToGlm(n * depth));
      return 0;
    }
  } deepest;
  ColliderBody& b = *self.body;
  deepest.me = &b.object;
  WorldShape placed = b.volume;
  placed.center = at;
  btTransform saved = b.object.getWorldTransform();
  b.object.getWorldTransform().setOrigin(ToBt(at));

  glm::vec3 half = placed.halfBounds();
  world_->ForEachNearby(&self, at - half, at + half, [&](Collider& c, btCollisionObject& object) {
    if (&c == &self || c.isTrigger) return;
    if (auto s = Separate(placed, c.body->volume)) {
      if (s->distance < 0) deepest.Keep(s->normal * -s->distance);
      return;
    }
    world_->world.contactPairTest(&b.object, &object, deepest);
  });
  b.object.setWorldTransform(saved);
  return deepest.push;
}

}  // namespace engine
