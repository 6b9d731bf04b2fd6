#include "PlacementPlanner.h"

#include <algorithm>
#include <cstdlib>

namespace levelgen {
namespace {

// How far from a cell's centre things may stand, and where props go, as parts of the cell size.
constexpr float kJitter = 0.25f;
constexpr float kPropCorner = 0.22f;
// Enemies are spread over this stretch of the way (0 start, 1 goal).
constexpr float kEnemiesFrom = 0.2f;
constexpr float kEnemiesTo = 0.95f;
// Hearts keep this many cells (counted along rows and columns) away from the goal, so that
// picking one up never walks a player into the goal before the hearts task is done.
constexpr int kHeartsClearOfGoal = 2;
// Room kept between a prop's footprint and the middle of anything else standing there: a pickup's
// or an enemy's own half width and a little air, so none of them shows through a crate or a rock.
constexpr float kClearOfProp = 2.5f;

int CellsApart(Cell a, Cell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }

bool OnRoute(const std::vector<Cell>& route, Cell cell) { return std::find(route.begin(), route.end(), cell) != route.end(); }

}  // namespace

PlacementPlanner::PlacementPlanner(const LevelPlan& plan, const LevelSpec& level, const Theme& theme,
                                   SeededRandom& random)
    : plan_(plan), level_(level), theme_(theme), random_(random), way_(WayCells()) {}

glm::vec3 PlacementPlanner::CellCenter(Cell cell) const {
  const Cell start = plan_.grid.start;
  return {(cell.column - start.column) * theme_.cellSize, 0.0f, (cell.row - start.row) * theme_.cellSize};
}

bool PlacementPlanner::InGateSection(Cell cell) const {
  return plan_.gate && cell.row > plan_.gate->row - 1 - LevelPlanner::kArenaRows;
}

std::vector<Cell> PlacementPlanner::WayCells() const {
  std::vector<Cell> way;
  for (Cell cell : plan_.route)
    if (plan_.grid.Kind(cell) == CellKind::Open && !InGateSection(cell)) way.push_back(cell);
  return way;
}

glm::vec3 PlacementPlanner::Jittered(Cell cell) {
  const float reach = kJitter * theme_.cellSize;
  return CellCenter(cell) + glm::vec3(random_.Between(-reach, reach), 0.0f, random_.Between(-reach, reach));
}

Cell PlacementPlanner::AlongWay(float fraction) const {
  const int last = static_cast<int>(way_.size()) - 1;
  return way_[std::clamp(static_cast<int>(fraction * last + 0.5f), 0, last)];
}

std::vector<Placement> PlacementPlanner::Plan() {
  std::vector<Placement> out;
  if (way_.empty()) return out;
  PlaceEnemies(out);
  PlaceHearts(out);
  PlaceOnWay(Placement::Kind::Fertilizer, level_.fertilizer, 0.1f, 0.9f, out);
  PlaceOnWay(Placement::Kind::Shield, level_.shields, 0.3f, 0.7f, out);
  PlaceProps(out);
  return out;
}

void PlacementPlanner::PlaceEnemies(std::vector<Placement>& out) {
  const int count = static_cast<int>(level_.enemies.size());
  for (int k = 0; k < count; ++k) {
    float fraction = kEnemiesFrom + (kEnemiesTo - kEnemiesFrom) * (k + 0.5f) / count;
    out.push_back({Placement::Kind::Enemy, theme_.enemies.at(level_.enemies[k]), Jittered(AlongWay(fraction)),
                   random_.Between(0.0f, 360.0f)});
  }
}

void PlacementPlanner::PlaceHearts(std::vector<Placement>& out) {
  std::vector<Cell> aside;
  for (int r = 0; r < plan_.grid.rows(); ++r)
    for (int c = 0; c < plan_.grid.columns(); ++c) {
      Cell cell{c, r};
      if (plan_.grid.Kind(cell) == CellKind::Open && !InGateSection(cell) && !OnRoute(plan_.route, cell) &&
          CellsApart(cell, plan_.goal) > kHeartsClearOfGoal)
        aside.push_back(cell);
    }
  random_.Shuffle(aside);
  int placed = 0;
  for (; placed < level_.hearts && placed < static_cast<int>(aside.size()); ++placed)
    out.push_back({Placement::Kind::Heart, "", Jittered(aside[placed]), 0.0f});
  PlaceOnWay(Placement::Kind::Heart, level_.hearts - placed, 0.15f, 0.85f, out);
}

void PlacementPlanner::PlaceOnWay(Placement::Kind kind, int count, float from, float to, std::vector<Placement>& out) {
  for (int k = 0; k < count; ++k) {
    float fraction = from + (to - from) * (k + 0.5f) / count;
    out.push_back({kind, "", Jittered(AlongWay(fraction)), 0.0f});
  }
}

// A prop never stands on what is already placed: the corner drawn for it, else the cell's other
// corners, else none (a missing rock is better than a heart inside one). The draws are the same
// whichever corner is taken, so a level keeps its look where nothing was in the way.
bool PlacementPlanner::PropFits(glm::vec3 spot, const SolidModel& prop, const std::vector<Placement>& out) const {
  const float reach = std::max(prop.colliderSize.x, prop.colliderSize.z) * prop.scale / 2 + kClearOfProp;
  return std::none_of(out.begin(), out.end(), [&](const Placement& other) {
    return std::abs(other.position.x - spot.x) < reach && std::abs(other.position.z - spot.z) < reach;
  });
}

void PlacementPlanner::PlaceProps(std::vector<Placement>& out) {
  if (theme_.props.empty()) return;
  std::vector<Cell> open, solid;
  for (int r = 0; r < plan_.grid.rows(); ++r)
    for (int c = 0; c < plan_.grid.columns(); ++c) {
      Cell cell{c, r};
      CellKind kind = plan_.grid.Kind(cell);
      if (kind == CellKind::Solid) solid.push_back(cell);
      else if (kind == CellKind::Open && !(cell == plan_.grid.start) && !InGateSection(cell)) open.push_back(cell);
    }
  random_.Shuffle(open);
  const float corner = kPropCorner * theme_.cellSize;
  const int propKinds = static_cast<int>(theme_.props.size());
  for (int k = 0; k < level_.props && !open.empty(); ++k) {
    Cell cell = open[k % open.size()];
    const float x = random_.Below(2) ? corner : -corner;
    const float z = random_.Below(2) ? corner : -corner;
    const int model = random_.Below(propKinds);
    const float turn = 90.0f * random_.Below(4);
    for (glm::vec2 flip : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
      const glm::vec3 spot = CellCenter(cell) + glm::vec3(x * flip.x, 0.0f, z * flip.y);
      if (!PropFits(spot, theme_.props[model], out)) continue;
      out.push_back({Placement::Kind::Prop, std::to_string(model), spot, turn});
      break;
    }
  }
  for (Cell cell : solid)
    out.push_back({Placement::Kind::Decor, std::to_string(random_.Below(propKinds)), CellCenter(cell),
                   90.0f * random_.Below(4)});
}

}  // namespace levelgen
