/*
 * Checks the closed-form Separate and Sweep in two ways. Tables hold poses whose gaps, contact
 * fractions and normals can be worked out by hand, and one test pins pairs for which the functions
 * return nothing. The fixture then draws random poses and puts the same questions to Bullet's
 * iterative solvers. Separate also measures the gaps along a sweep, so a fault in it shows up in
 * the sweep test too.
 */
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ShapeGeometry.h"

namespace engine::testing {
namespace {

using Kind = ShapeDesc::Kind;

WorldShape Sphere(glm::vec3 at, float radius) {
  ShapeDesc d;
  d.kind = Kind::Sphere;
  d.radius = radius;
  return WorldShape::Of(d, at, glm::mat3(1.0f));
}
// The height includes both round caps: with radius 0.5 and height 2 a capsule reaches 1 either
// side of its centre, along Y until turned.
WorldShape Capsule(glm::vec3 at, float radius, float height, glm::quat turn = glm::quat(1, 0, 0, 0)) {
  ShapeDesc d;
  d.kind = Kind::Capsule;
  d.radius = radius;
  d.height = height;
  return WorldShape::Of(d, at, glm::mat3_cast(turn));
}
WorldShape Box(glm::vec3 at, glm::vec3 half, glm::quat turn = glm::quat(1, 0, 0, 0)) {
  ShapeDesc d;
  d.kind = Kind::Box;
  d.halfExtents = half;
  return WorldShape::Of(d, at, glm::mat3_cast(turn));
}
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat Roll(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// A negative distance is the depth of an overlap. The normal points from b towards a, so swapping
// the shapes flips it, as the reversed row shows.
struct SeparationCase {
  const char* name;
  WorldShape a, b;
  float distance;
  glm::vec3 normal;
};

TEST(ShapeGeometry, SeparationOfPairsWithAClosedForm) {
  const float s = std::sqrt(0.5f);
  // Distances run between surfaces. The sphere off the edge has its centre at (3, 3, 0) and the
  // nearest box point at (2, 2, 0), so the gap is sqrt(2) less the radius 1. The deep sphere's
  // centre lies 0.2 under the top face, which gives -0.2 - 0.5 = -0.7.
  const SeparationCase cases[] = {
      {"spheres apart", Sphere({3, 0, 0}, 1), Sphere({0, 0, 0}, 1), 1.0f, {1, 0, 0}},
      {"spheres overlapping", Sphere({0, 1.5f, 0}, 1), Sphere({0, 0, 0}, 1), -0.5f, {0, 1, 0}},
      {"sphere off a box face", Sphere({0, 3, 0}, 1), Box({0, 0, 0}, {2, 1, 2}), 1.0f, {0, 1, 0}},
      {"sphere off a box edge", Sphere({3, 3, 0}, 1), Box({0, 0, 0}, {2, 2, 2}), std::sqrt(2.0f) - 1, {s, s, 0}},
      {"sphere deep in a box", Sphere({0, 0.8f, 0}, 0.5f), Box({0, 0, 0}, {2, 1, 2}), -0.7f, {0, 1, 0}},
      {"sphere off a turned box", Sphere({0, 0, 3}, 1), Box({0, 0, 0}, {1, 1, 1}, Yaw(45)), 2 - std::sqrt(2.0f),
       {0, 0, 1}},
      {"capsule standing on a box", Capsule({0, 2.1f, 0}, 0.5f, 2), Box({0, 0, 0}, {3, 1, 3}), 0.1f, {0, 1, 0}},
      {"capsule beside a yawed box", Capsule({0, 0, 2}, 0.5f, 3), Box({0, 0, 0}, {1, 1, 1}, Yaw(90)), 0.5f, {0, 0, 1}},
      {"capsule lying along a box's x", Capsule({0, 2, 0}, 0.5f, 6, Roll(90)), Box({0, 0, 0}, {1, 1, 1}), 0.5f,
       {0, 1, 0}},
      {"parallel capsules", Capsule({2, 1, 0}, 0.5f, 2), Capsule({0, 0, 0}, 0.5f, 2), 1.0f, {1, 0, 0}},
      {"capsule over a sphere", Capsule({0, 3, 0}, 0.5f, 2), Sphere({0, 0, 0}, 1), 1.0f, {0, 1, 0}},
      {"crossed capsules", Capsule({0, 0, 1}, 0.25f, 4, Roll(90)), Capsule({0, 0, 0}, 0.25f, 4), 0.5f, {0, 0, 1}},
      {"box against a sphere, reversed", Box({0, 0, 0}, {1, 1, 1}), Sphere({0, 0, 3}, 1), 1.0f, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Separate(c.a, c.b);
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::dot(got->normal, c.normal), 1.0f, 1e-4f);
  }
}

// An empty result means "no closed form here", not "no contact". A roll of 20 degrees tilts the
// box against the upright capsule, which rules out both functions. Crossed capsules can be
// separated, as the table above shows, but not swept.
TEST(ShapeGeometry, PairsWithoutAClosedFormAreLeftToBullet) {
  EXPECT_FALSE(Separate(Box({0, 0, 0}, {1, 1, 1}), Box({3, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(Separate(Capsule({0, 3, 0}, 0.5f, 2), Box({0, 0, 0}, {1, 1, 1}, Roll(20))));
  EXPECT_FALSE(Sweep(Capsule({0, 3, 0}, 0.5f, 2), {0, -2, 0}, Box({0, 0, 0}, {1, 1, 1}, Roll(20)), 0.001f));
  EXPECT_FALSE(Sweep(Capsule({0, 3, 0}, 0.5f, 2), {0, -2, 0}, Capsule({0, 0, 0}, 0.5f, 2, Roll(90)), 0.001f));
  EXPECT_TRUE(Separate(Sphere({0, 3, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}, Roll(20)))) << "spheres always have one";
}

// The fraction is the share of the motion covered when the gap has shrunk to the tolerance, so a
// hit stops just short of touching.
struct SweepCase {
  const char* name;
  WorldShape moving;
  glm::vec3 motion;
  WorldShape target;
  bool hit;
  float fraction;
  glm::vec3 normal;
};

TEST(ShapeGeometry, SweepsMeetTheFirstFeatureInTheWay) {
  const float tol = 0.001f;
  const float s = std::sqrt(0.5f);
  // Straight approaches give (gap - tol) / length of motion: the capsule's side at x = -2.5 is 1.5
  // from the wall at -1 and moves 4, so it stops at 1.499 / 4 = 0.37475. The capsule moving away
  // starts 0.0005 above the floor, already inside the tolerance, and so counts as a hit at
  // fraction 0 whatever its direction.
  const SweepCase cases[] = {
      {"down onto a floor", Capsule({0, 2.5f, 0}, 0.5f, 2), {0, -1, 0}, Box({0, 0, 0}, {5, 1, 5}), true,
       0.5f - tol, {0, 1, 0}},
      {"into a wall", Capsule({-3, 0, 0}, 0.5f, 2), {4, 0, 0}, Box({0, 0, 0}, {1, 5, 5}), true, (1.5f - tol) / 4,
       {-1, 0, 0}},
      {"past a wall", Capsule({-3, 0, 3}, 0.5f, 2), {4, 0, 0}, Box({0, 0, 0}, {1, 5, 1}), false, 1, {0, 0, 0}},
      {"onto a box's edge", Capsule({-2, 0, 2}, 0.5f, 2), {2, 0, -2}, Box({0, 0, 0}, {1, 5, 1}), true,
       (std::sqrt(2.0f) - 0.5f - tol) / std::sqrt(8.0f), {-s, 0, s}},
      {"onto a box's corner", Sphere({-2, 2, 2}, 0.5f), {2, -2, -2}, Box({0, 0, 0}, {1, 1, 1}), true,
       (std::sqrt(3.0f) - 0.5f - tol) / std::sqrt(12.0f), glm::normalize(glm::vec3(-1, 1, 1))},
      {"against a turned box's edge", Capsule({0, 0, -3}, 0.5f, 2), {0, 0, 2}, Box({0, 0, 0}, {1, 1, 1}, Yaw(45)),
       true, (3 - std::sqrt(2.0f) - 0.5f - tol) / 2, {0, 0, -1}},
      {"against a turned box's face", Capsule({-3, 0, -3}, 0.5f, 2), {2, 0, 2}, Box({0, 0, 0}, {1, 1, 1}, Yaw(45)),
       true, (3 * std::sqrt(2.0f) - 1 - 0.5f - tol) / std::sqrt(8.0f), {-s, 0, -s}},
      {"into a sphere", Capsule({0, 0, -4}, 0.5f, 2), {0, 0, 4}, Sphere({0, 0, 0}, 1), true, (2.5f - tol) / 4,
       {0, 0, -1}},
      {"onto a standing capsule's cap", Capsule({0, 4, 0}, 0.5f, 2), {0, -3, 0}, Capsule({0, 0, 0}, 0.5f, 2), true,
       (2 - tol) / 3, {0, 1, 0}},
      {"touching and moving away", Capsule({0, 2.0005f, 0}, 0.5f, 2), {0, 1, 0}, Box({0, 0, 0}, {5, 1, 5}), true, 0,
       {0, 1, 0}},
      {"sphere along a face, clear of it", Sphere({-3, 1.5f, 0}, 0.4f), {6, 0, 0}, Box({0, 0, 0}, {1, 1, 1}), false, 1,
       {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Sweep(c.moving, c.motion, c.target, tol);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->hit, c.hit);
    // A miss has no contact, so the fraction and normal in its row are only fillers.
    if (!c.hit) continue;
    EXPECT_NEAR(got->fraction, c.fraction, 1e-4f);
    EXPECT_NEAR(glm::dot(got->normal, c.normal), 1.0f, 1e-3f);
  }
}

// The same questions put to Bullet's general convex cast, on poses drawn at random: the closed
// forms must agree with it wherever they answer.
class AgainstBullet : public ::testing::Test {
 protected:
  // The seed is fixed and each test gets a new fixture, so a failing case number can be run again
  // in the same build.
  std::mt19937 random{20240601};
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  glm::vec3 Point(float extent) { return {Uniform(-extent, extent), Uniform(-extent, extent), Uniform(-extent, extent)}; }

  static std::unique_ptr<btConvexShape> BulletShape(const WorldShape& s) {
    std::unique_ptr<btConvexShape> shape;
    if (s.kind == Kind::Box) {
      shape = std::make_unique<btBoxShape>(btVector3(s.halfExtents.x, s.halfExtents.y, s.halfExtents.z));
      // Bullet rounds a box's edges by its margin, within the given extents. A small margin keeps
      // them nearly as sharp as the closed forms take them to be.
      shape->setMargin(0.001f);
    } else if (s.kind == Kind::Sphere) {
      shape = std::make_unique<btSphereShape>(s.radius);
    } else {
      // Bullet wants the length between the cap centres here, not the full height.
      shape = std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfSegment);
    }
    return shape;
  }
  static btTransform Pose(const WorldShape& s) {
    glm::quat q = glm::quat_cast(s.axes);
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(s.center.x, s.center.y, s.center.z));
  }

  // Bullet's distance between the two, by GJK with penetration depth.
  static float BulletDistance(const WorldShape& a, const WorldShape& b) {
    auto sa = BulletShape(a), sb = BulletShape(b);
    btVoronoiSimplexSolver simplex;
    // GJK alone can't measure an overlap. The penetration solver supplies the negative distance
    // when the shapes intersect.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(sa.get(), sb.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Pose(a);
    input.m_transformB = Pose(b);
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    return result.m_distance;
  }

  // Bullet's fraction of the motion at the first contact, or 1 for none.
  static float BulletSweep(const WorldShape& moving, const glm::vec3& motion, const WorldShape& target) {
    auto sm = BulletShape(moving), st = BulletShape(target);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btContinuousConvexCollision cast(sm.get(), st.get(), &simplex, &depth);
    btConvexCast::CastResult result;
    // Both ends of the path share one rotation and the target's two poses are the same, so the
    // cast is a pure translation, like Sweep's.
    btTransform from = Pose(moving), to = from;
    to.setOrigin(from.getOrigin() + btVector3(motion.x, motion.y, motion.z));
    btTransform still = Pose(target);
    return cast.calcTimeOfImpact(from, to, still, still, result) ? result.m_fraction : 1.0f;
  }

  // Boxes are at most yawed and capsules stay upright, which keeps the pairs among those with a
  // closed form. A tilt here would make the has_value checks fail.
  WorldShape RandomTarget(int i) {
    switch (i % 4) {
      case 0: return Box(Point(1), {Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)}, Yaw(Uniform(0, 360)));
      case 1: return Box(Point(1), {Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)});
      case 2: return Sphere(Point(1), Uniform(0.2f, 2));
      default: return Capsule(Point(1), Uniform(0.2f, 1), Uniform(0.5f, 4));
    }
  }
};

TEST_F(AgainstBullet, DistancesAgree) {
  for (int i = 0; i < 400; ++i) {
    WorldShape target = RandomTarget(i);
    // Probe kinds repeat every 3 cases and target kinds every 4, so 12 cases in a row bring each
    // pairing once.
    WorldShape probe = i % 3 == 0 ? Sphere(Point(5), Uniform(0.1f, 1.5f)) : Capsule(Point(5), Uniform(0.1f, 1), Uniform(0.3f, 3));
    auto ours = Separate(probe, target);
    ASSERT_TRUE(ours.has_value()) << i;
    EXPECT_NEAR(ours->distance, BulletDistance(probe, target), 0.01f) << "case " << i;
  }
}

// Sweeps are checked three ways: the gap at the contact is the tolerance, the gap is wider
// everywhere before it (or all the way, for a miss), and Bullet's cast meets nothing sooner.
TEST_F(AgainstBullet, SweepsAgree) {
  const float tol = 0.001f;
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    WorldShape target = RandomTarget(i);
    WorldShape mover = Capsule(target.center + glm::normalize(Point(1)) * Uniform(5, 8), Uniform(0.2f, 1), Uniform(0.5f, 3));
    // Aimed at a point near the target's centre, so most sweeps hit and some graze or miss.
    glm::vec3 motion = (target.center + Point(1.5f) - mover.center) * 1.3f;
    // A large box can reach the mover's start: half extents of 3 put a corner about 5.2 from the
    // centre, while movers start 5 to 8 away. Such a sweep would have no clear stretch before its
    // contact to check.
    if (Separate(mover, target)->distance < 0.05f) continue;
    auto ours = Sweep(mover, motion, target, tol);
    ASSERT_TRUE(ours.has_value()) << i;
    auto gapAt = [&](float fraction) {
      WorldShape there = mover;
      there.center += motion * fraction;
      return Separate(there, target)->distance;
    };
    float end = ours->hit ? ours->fraction : 1.0f;
    // Samples stop at 15/16 of the way, because at the contact itself the gap equals the tolerance
    // and is no longer wider.
    for (int k = 0; k < 16; ++k) EXPECT_GT(gapAt(end * k / 16), tol) << "case " << i << " step " << k;
    if (ours->hit) {
      ++hits;
      EXPECT_NEAR(gapAt(ours->fraction), tol, 1e-4f) << "case " << i;
    }
    float theirs = BulletSweep(mover, motion, target);
    float length = glm::length(motion);
    if (theirs < 1.0f) {
      EXPECT_TRUE(ours->hit || gapAt(theirs) > -0.01f) << "case " << i << ": Bullet hits, and not by a graze";
      // Multiplying by the length turns the slack into a distance: on a motion of 8, 0.01 allows a
      // difference of 0.00125 in the fraction.
      EXPECT_LE(ours->fraction * length, theirs * length + 0.01f) << "case " << i;
    }
  }
  // Guards against a run that passes because hardly anything was hit.
  EXPECT_GT(hits, 250);
}

}  // namespace
}  // namespace engine::testing
