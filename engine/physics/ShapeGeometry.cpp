#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1.0f - 1e-6f;  // |cos| at least this: the same direction
constexpr float kTiny = 1e-12f;

// Any unit vector across `axis`, for volumes whose centres coincide.
glm::vec3 Across(const glm::vec3& axis) {
  glm::vec3 n = std::abs(axis.y) < 0.9f ? glm::cross(axis, glm::vec3(0, 1, 0)) : glm::cross(axis, glm::vec3(1, 0, 0));
  return glm::normalize(n);
}

// Closest points of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection, 5.1.9).
void ClosestPoints(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2, glm::vec3& c1,
                   glm::vec3& c2) {
  glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2), denom = a * e - b * b;
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

Separation RoundAgainstRound(const WorldShape& a, const WorldShape& b) {
  glm::vec3 ca, cb;
  ClosestPoints(a.segmentStart(), a.segmentEnd(), b.segmentStart(), b.segmentEnd(), ca, cb);
  glm::vec3 between = ca - cb;
  float length = glm::length(between);
  Separation s;
  s.distance = length - a.radius - b.radius;
  s.normal = length > 1e-6f ? between / length : Across(a.halfSegment > 0 ? a.axis() : b.axis());
  return s;
}

// A round volume against a box, both seen from the box: `round` is the round volume's centre
// and the box has been stretched along the round volume's axis by its half segment.
struct BoxFrame {
  glm::vec3 center;       // of the round volume, in the box's space
  glm::vec3 halfExtents;  // of the stretched box
};

// The frame, when the round volume's segment runs along one of the box's axes (or is a point).
std::optional<BoxFrame> FrameOf(const WorldShape& round, const WorldShape& box) {
  glm::mat3 toBox = glm::transpose(box.axes);
  BoxFrame f{toBox * (round.center - box.center), box.halfExtents};
  if (round.halfSegment <= 0) return f;
  glm::vec3 along = glm::abs(toBox * round.axis());
  int k = along.x >= along.y && along.x >= along.z ? 0 : (along.y >= along.z ? 1 : 2);
  if (along[k] < kParallel) return std::nullopt;
  f.halfExtents[k] += round.halfSegment;
  return f;
}

// A point against a box centred on the origin: distance to its surface (negative inside) and the
// outward direction, in the box's space.
Separation PointAgainstBox(const glm::vec3& p, const glm::vec3& e) {
  glm::vec3 q = glm::clamp(p, -e, e);
  glm::vec3 out = p - q;
  float length = glm::length(out);
  Separation s;
  if (length > 0) {
    s.distance = length;
    s.normal = out / length;
    return s;
  }
  // Inside: out through the nearest face.
  glm::vec3 depth = e - glm::abs(p);
  int k = depth.x <= depth.y && depth.x <= depth.z ? 0 : (depth.y <= depth.z ? 1 : 2);
  s.distance = -depth[k];
  s.normal = glm::vec3(0);
  s.normal[k] = p[k] < 0 ? -1.0f : 1.0f;
  return s;
}

std::optional<Separation> RoundAgainstBox(const WorldShape& round, const WorldShape& box) {
  auto frame = FrameOf(round, box);
  if (!frame) return std::nullopt;
  Separation s = PointAgainstBox(frame->center, frame->halfExtents);
  s.distance -= round.radius;
  s.normal = box.axes * s.normal;
  return s;
}

// First t in [0, 1] at which o + t d comes within r of point c; -1 when it does not.
float RayAgainstSphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
  glm::vec3 m = o - c;
  float a = glm::dot(d, d), b = glm::dot(m, d), k = glm::dot(m, m) - r * r;
  if (k <= 0) return 0;
  if (b >= 0 || a <= kTiny) return -1;
  float disc = b * b - a * k;
  if (disc < 0) return -1;
  float t = (-b - std::sqrt(disc)) / a;
  return t <= 1 ? t : -1;
}

// First t in [0, 1] at which o + t d comes within r of segment p-q; -1 when it does not.
float RayAgainstCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& p, const glm::vec3& q, float r) {
  float best = -1;
  auto keep = [&best](float t) {
    if (t >= 0 && (best < 0 || t < best)) best = t;
  };
  glm::vec3 axis = q - p, m = o - p;
  float len2 = glm::dot(axis, axis);
  if (len2 > kTiny) {
    // The side: distance to the axis line is r, the foot of the perpendicular within the segment.
    float ad = glm::dot(axis, d), am = glm::dot(axis, m);
    float a = len2 * glm::dot(d, d) - ad * ad;
    float b = len2 * glm::dot(m, d) - am * ad;
    float c = len2 * (glm::dot(m, m) - r * r) - am * am;
    if (c <= 0 && am >= 0 && am <= len2) {
      keep(0);  // starts inside
    } else if (a > kTiny) {
      float disc = b * b - a * c;
      if (disc >= 0) {
        float t = (-b - std::sqrt(disc)) / a;
        float along = (am + t * ad) / len2;
        if (t >= 0 && t <= 1 && along >= 0 && along <= 1) keep(t);
      }
    }
  }
  keep(RayAgainstSphere(o, d, p, r));
  keep(RayAgainstSphere(o, d, q, r));
  return best;
}

// First t in [0, 1] at which o + t d comes within r of the box [-e, e]; -1 when it does not. The
// ray starts outside that rounded box. Entering the box grown by r on every side, the ray is in
// the region of a face, an edge or a corner of the real box; a face region is a hit there, an
// edge region can only be entered through that edge's capsule, and a corner region through one
// of the three edges meeting at the corner (Ericson, 5.5.7).
float RayAgainstRoundedBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& e, float r) {
  float enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    float grown = e[i] + r;
    if (std::abs(d[i]) < kTiny) {
      if (std::abs(o[i]) > grown) return -1;
      continue;
    }
    float t0 = (-grown - o[i]) / d[i], t1 = (grown - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return -1;
  }
  glm::vec3 at = o + d * enter;
  glm::vec3 side(0);
  int outside = 0;
  for (int i = 0; i < 3; ++i)
    if (std::abs(at[i]) > e[i]) {
      side[i] = at[i] < 0 ? -1.0f : 1.0f;
      ++outside;
    }
  if (outside <= 1) return enter;

  glm::vec3 corner = side * e;
  float best = -1;
  for (int k = 0; k < 3; ++k) {
    // The edges along axis k that touch this region: both ends on the region's sides.
    bool alongEdge = outside == 3 || side[k] == 0;
    if (!alongEdge) continue;
    glm::vec3 p = corner, q = corner;
    p[k] = -e[k];
    q[k] = e[k];
    float t = RayAgainstCapsule(o, d, p, q, r);
    if (t >= 0 && (best < 0 || t < best)) best = t;
  }
  return best;
}

}  // namespace

std::optional<Separation> Separate(const WorldShape& a, const WorldShape& b) {
  if (a.isRound() && b.isRound()) return RoundAgainstRound(a, b);
  if (a.isRound()) return RoundAgainstBox(a, b);
  if (b.isRound()) {
    auto s = RoundAgainstBox(b, a);
    if (s) s->normal = -s->normal;
    return s;
  }
  return std::nullopt;
}

std::optional<SweepContact> Sweep(const WorldShape& moving, const glm::vec3& motion, const WorldShape& target,
                                  float tolerance) {
  if (!moving.isRound()) return std::nullopt;
  float reach = moving.radius + tolerance;
  if (target.isRound()) {
    // The moving centre against the target's segment stretched by the moving one's: both run
    // along one axis, or one of them is a point.
    bool parallel = moving.halfSegment <= 0 || target.halfSegment <= 0 ||
                    std::abs(glm::dot(moving.axis(), target.axis())) >= kParallel;
    if (!parallel) return std::nullopt;
    Separation start = RoundAgainstRound(moving, target);
    if (start.distance <= tolerance) return SweepContact{true, 0, start.normal};
    glm::vec3 axis = target.halfSegment > 0 ? target.axis() : moving.axis();
    float half = target.halfSegment + moving.halfSegment;
    float t = RayAgainstCapsule(moving.center, motion, target.center - axis * half, target.center + axis * half,
                                reach + target.radius);
    if (t < 0) return SweepContact{};
    WorldShape there = moving;
    there.center += motion * t;
    return SweepContact{true, t, RoundAgainstRound(there, target).normal};
  }
  auto frame = FrameOf(moving, target);
  if (!frame) return std::nullopt;
  Separation start = PointAgainstBox(frame->center, frame->halfExtents);
  if (start.distance - moving.radius <= tolerance) return SweepContact{true, 0, target.axes * start.normal};
  glm::vec3 localMotion = glm::transpose(target.axes) * motion;
  float t = RayAgainstRoundedBox(frame->center, localMotion, frame->halfExtents, reach);
  if (t < 0) return SweepContact{};
  glm::vec3 there = frame->center + localMotion * t;
  return SweepContact{true, t, target.axes * PointAgainstBox(there, frame->halfExtents).normal};
}

}  // namespace engine
