#include "DressingPlanner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace levelgen {
namespace {

// Near-way things keep inside this part of half a cell, clear of the walls on the cell's edges.
constexpr float kInsideCell = 0.9f;
// How often a spot is drawn again when it is not clear before the thing is left out.
constexpr int kTries = 6;
// The landmark stands this far behind the goal cell's far edge, and its pieces this far apart.
constexpr float kLandmarkBehind = 12.0f;
constexpr float kLandmarkSpacing = 14.0f;
// Trails lie a little above the ground and its patches, so none of them flickers through another.
constexpr float kTrailLift = 0.03f;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

DressingPlanner::DressingPlanner(const LevelPlan& plan, const Theme& theme, const PlacementPlanner& places,
                                 const std::vector<Placement>& placements, std::uint32_t seed)
    : plan_(plan), theme_(theme), dress_(theme.dressing), places_(places), placements_(placements),
      random_(seed ^ 0x5bd1e995u) {
  for (const Placement& place : placements) avoid_.push_back(place.position);
  if (plan.gate) avoid_.push_back(places.CellCenter(*plan.gate) - glm::vec3(0, 0, theme.cellSize / 2));
  if (plan.gate) avoid_.push_back(places.CellCenter(plan.bossPost));
  avoid_.push_back(places.CellCenter(plan.goal));
  avoid_.push_back(places.CellCenter(plan.grid.start));
}

std::vector<Dressed> DressingPlanner::Plan() {
  std::vector<Dressed> out;
  PlaceLandmark(out);
  PlaceTrail(out);
  PlaceNearWay(out);
  PlacePatches(out);
  PlaceFrame(out);
  return out;
}

float DressingPlanner::DistanceFromWay(glm::vec3 point) const {
  const std::vector<Cell>& route = plan_.route;
  if (route.empty()) return std::numeric_limits<float>::max();
  float best = glm::length(Flat(point) - Flat(places_.CellCenter(route.front())));
  for (size_t i = 1; i < route.size(); ++i)
    best = std::min(best, SegmentDistance(Flat(point), Flat(places_.CellCenter(route[i - 1])),
                                          Flat(places_.CellCenter(route[i]))));
  return best;
}

glm::vec3 DressingPlanner::LandmarkSpot() const {
  return places_.CellCenter(plan_.goal) + glm::vec3(0, 0, theme_.cellSize / 2 + kLandmarkBehind);
}

// Cells counted along rows and columns from the nearest cell of the way, through walls: how far
// a cell looks from the way, not how far it is to walk.
std::vector<int> DressingPlanner::CellsFromWay() const {
  const CellGrid& grid = plan_.grid;
  std::vector<int> apart(static_cast<size_t>(grid.columns() * grid.rows()), -1);
  std::deque<Cell> queue;
  auto index = [&](Cell c) { return static_cast<size_t>(c.row * grid.columns() + c.column); };
  for (Cell cell : plan_.route) {
    if (apart[index(cell)] == 0) continue;
    apart[index(cell)] = 0;
    queue.push_back(cell);
  }
  while (!queue.empty()) {
    Cell cell = queue.front();
    queue.pop_front();
    for (Cell next : {Cell{cell.column + 1, cell.row}, Cell{cell.column - 1, cell.row}, Cell{cell.column, cell.row + 1},
                      Cell{cell.column, cell.row - 1}}) {
      if (next.column < 0 || next.row < 0 || next.column >= grid.columns() || next.row >= grid.rows()) continue;
      if (apart[index(next)] >= 0) continue;
      apart[index(next)] = apart[index(cell)] + 1;
      queue.push_back(next);
    }
  }
  return apart;
}

bool DressingPlanner::Clear(glm::vec3 spot, float footprint, const std::vector<Dressed>& out) const {
  if (DistanceFromWay(spot) < kWayClear + footprint) return false;
  const float reach = footprint + kActorClear;
  for (glm::vec3 other : avoid_)
    if (std::abs(other.x - spot.x) < reach && std::abs(other.z - spot.z) < reach) return false;
  return std::none_of(out.begin(), out.end(), [&](const Dressed& d) {
    return d.group == Dressed::Group::NearWay && glm::length(Flat(d.position) - Flat(spot)) < footprint + 1.0f;
  });
}

glm::vec3 DressingPlanner::ScaleOf(const DressModel& model) {
  const float high = model.maxScale > model.scale ? model.maxScale : model.scale;
  return glm::vec3(high > model.scale ? random_.Between(model.scale, high) : model.scale);
}

// A whole number of things with the given mean: its whole part, and one more as often as its
// fraction says.
int DressingPlanner::CountFor(float mean) {
  const int whole = static_cast<int>(std::floor(mean));
  return whole + (random_.Between(0.0f, 1.0f) < mean - whole ? 1 : 0);
}

void DressingPlanner::PlaceNearWay(std::vector<Dressed>& out) {
  if (dress_.nearWay.empty()) return;
  const std::vector<int> apart = CellsFromWay();
  const CellGrid& grid = plan_.grid;
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) {
      Cell cell{c, r};
      const CellKind kind = grid.Kind(cell);
      const int distance = apart[static_cast<size_t>(r * grid.columns() + c)];
      // The camera looks over the start cell at the first moment: nothing stands there.
      if (kind == CellKind::Moat || kind == CellKind::Bridge || distance < 0 || cell == grid.start) continue;
      if (distance >= static_cast<int>(dress_.density.size())) continue;
      const int count = CountFor(dress_.density[distance]);
      for (int k = 0; k < count; ++k) {
        const DressModel& model = dress_.nearWay[random_.Below(static_cast<int>(dress_.nearWay.size()))];
        const glm::vec3 scale = ScaleOf(model);
        const float footprint = model.footprint * scale.x;
        const float reach = std::max(0.0f, theme_.cellSize / 2 * kInsideCell - footprint);
        const float turn = random_.Between(0.0f, 360.0f);
        for (int attempt = 0; attempt < kTries; ++attempt) {
          const glm::vec3 spot = places_.CellCenter(cell) +
                                 glm::vec3(random_.Between(-reach, reach), 0.0f, random_.Between(-reach, reach));
          if (!Clear(spot, footprint, out)) continue;
          out.push_back({Dressed::Group::NearWay, model.model, spot, turn, scale});
          break;
        }
      }
    }
}

void DressingPlanner::PlacePatches(std::vector<Dressed>& out) {
  if (dress_.patches.empty()) return;
  const CellGrid& grid = plan_.grid;
  const float reach = theme_.cellSize / 2 * kInsideCell;
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) {
      Cell cell{c, r};
      if (grid.Kind(cell) == CellKind::Moat || grid.Kind(cell) == CellKind::Bridge) continue;
      const int count = CountFor(dress_.patchesPerCell);
      for (int k = 0; k < count; ++k) {
        const DressModel& model = dress_.patches[random_.Below(static_cast<int>(dress_.patches.size()))];
        const glm::vec3 spot = places_.CellCenter(cell) +
                               glm::vec3(random_.Between(-reach, reach), 0.0f, random_.Between(-reach, reach));
        out.push_back({Dressed::Group::Patch, model.model, spot, random_.Between(0.0f, 360.0f), ScaleOf(model)});
      }
    }
}

// A strip from each cell centre of the way to the next, a half width longer at both ends so the
// strips of a turn overlap at the corner instead of leaving a notch. Bridges carry their own deck.
void DressingPlanner::PlaceTrail(std::vector<Dressed>& out) {
  if (dress_.trail.empty()) return;
  const std::vector<Cell>& route = plan_.route;
  for (size_t i = 1; i < route.size(); ++i) {
    if (plan_.grid.Kind(route[i - 1]) != CellKind::Open || plan_.grid.Kind(route[i]) != CellKind::Open) continue;
    const glm::vec3 from = places_.CellCenter(route[i - 1]), to = places_.CellCenter(route[i]);
    const float length = glm::length(to - from) + dress_.trailWidth;
    const int pieces = std::max(1, static_cast<int>(std::round(length / (2 * theme_.tileSize))));
    const glm::vec3 along = glm::normalize(to - from);
    const float turn = std::abs(along.x) > std::abs(along.z) ? 90.0f : 0.0f;
    const glm::vec3 scale(dress_.trailWidth / dress_.trailModelWidth, 1.0f, length / pieces / theme_.tileSize);
    for (int p = 0; p < pieces; ++p) {
      const glm::vec3 middle = from - along * (dress_.trailWidth / 2) + along * ((p + 0.5f) * length / pieces);
      out.push_back({Dressed::Group::Trail, dress_.trail, middle + glm::vec3(0, kTrailLift, 0), turn, scale});
    }
  }
}

// Tall things in the cells around the walls, so the play space ends in a wood, dunes or a town
// instead of a bare horizon; the landmark's spot stays clear.
void DressingPlanner::PlaceFrame(std::vector<Dressed>& out) {
  if (dress_.frame.empty()) return;
  const CellGrid& grid = plan_.grid;
  const int depth = dress_.frameDepth;
  const float reach = theme_.cellSize / 2;
  const glm::vec3 landmark = LandmarkSpot();
  const float landmarkClear = kLandmarkSpacing * std::max<size_t>(1, dress_.landmark.size());
  for (int r = -depth; r < grid.rows() + depth; ++r)
    for (int c = -depth; c < grid.columns() + depth; ++c) {
      if (r >= 0 && c >= 0 && r < grid.rows() && c < grid.columns()) continue;
      const int count = CountFor(dress_.framePerCell);
      for (int k = 0; k < count; ++k) {
        const DressModel& model = dress_.frame[random_.Below(static_cast<int>(dress_.frame.size()))];
        glm::vec3 spot = places_.CellCenter({c, r}) +
                         glm::vec3(random_.Between(-reach, reach), 0.0f, random_.Between(-reach, reach));
        const glm::vec3 scale = ScaleOf(model);
        // Nothing of the frame leans over the walls.
        const glm::vec3 low = places_.CellCenter({0, 0}) - glm::vec3(reach, 0, reach);
        const glm::vec3 high = places_.CellCenter({grid.columns() - 1, grid.rows() - 1}) + glm::vec3(reach, 0, reach);
        const float margin = model.footprint * scale.x + 1.0f;
        if (spot.x > low.x - margin && spot.x < high.x + margin && spot.z > low.z - margin && spot.z < high.z + margin)
          continue;
        if (glm::length(Flat(spot) - Flat(landmark)) < landmarkClear) continue;
        out.push_back({Dressed::Group::Frame, model.model, spot, random_.Between(0.0f, 360.0f), scale});
      }
    }
}

void DressingPlanner::PlaceLandmark(std::vector<Dressed>& out) {
  const int count = static_cast<int>(dress_.landmark.size());
  for (int k = 0; k < count; ++k) {
    const DressModel& model = dress_.landmark[k];
    const float across = (k - (count - 1) / 2.0f) * kLandmarkSpacing;
    out.push_back({Dressed::Group::Landmark, model.model, LandmarkSpot() + glm::vec3(across, 0, 0), 180.0f,
                   glm::vec3(model.scale)});
  }
}

}  // namespace levelgen
