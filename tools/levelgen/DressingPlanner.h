#pragma once
// Where a level's dressing stands: the things that make it look made by hand without changing how
// it plays. None of it has a collider, so the navigation mesh and the way are the same with or
// without it. Near-way things fill the corners of the way's cells and thin out cell by cell away
// from it, never on a pickup, an enemy, a prop or the way itself; patches vary the ground; a
// trail runs along the way; a frame of tall things stands outside the walls all round; the
// landmark stands behind the water, where the player sees it from the start.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "LevelPlan.h"
#include "LevelTable.h"
#include "PlacementPlanner.h"
#include "SeededRandom.h"

namespace levelgen {

struct Dressed {
  enum class Group { NearWay, Patch, Trail, Frame, Landmark };
  Group group;
  std::string model;
  glm::vec3 position{0.0f};
  float turn = 0;              // degrees about Y
  glm::vec3 scale{1.0f};
};

class DressingPlanner {
 public:
  // Keeps this far (plus a thing's footprint) from the line through the way's cell centres.
  static constexpr float kWayClear = 5.0f;
  // And this far (plus its footprint) from every enemy, pickup and prop.
  static constexpr float kActorClear = 2.5f;

  DressingPlanner(const LevelPlan& plan, const Theme& theme, const PlacementPlanner& places,
                  const std::vector<Placement>& placements, std::uint32_t seed);

  std::vector<Dressed> Plan();

  // The distance of a point from the way's centre line, in world units.
  float DistanceFromWay(glm::vec3 point) const;
  // The landmark's middle, behind the goal's far wall.
  glm::vec3 LandmarkSpot() const;

 private:
  std::vector<int> CellsFromWay() const;  // per cell, row-major; the route's cells are 0
  bool Clear(glm::vec3 spot, float footprint, const std::vector<Dressed>& out) const;
  glm::vec3 ScaleOf(const DressModel& model);
  void PlaceNearWay(std::vector<Dressed>& out);
  void PlacePatches(std::vector<Dressed>& out);
  void PlaceTrail(std::vector<Dressed>& out);
  void PlaceFrame(std::vector<Dressed>& out);
  void PlaceLandmark(std::vector<Dressed>& out);
  int CountFor(float mean);

  const LevelPlan& plan_;
  const Theme& theme_;
  const Dressing& dress_;
  const PlacementPlanner& places_;
  const std::vector<Placement>& placements_;
  std::vector<glm::vec3> avoid_;  // middles of everything that is not dressing
  SeededRandom random_;
};

}  // namespace levelgen
