/*
 * Builds a level's scene as JSON from its plan, spec, theme and placed things. Assemble asks one
 * builder for each scenery section and gets back a single object, usually a named parent with
 * children; AddActors and AddGateBossGoal instead append straight to the top-level list. Positions
 * come from the PlacementPlanner's cell centres, so the start cell is the origin, columns run
 * along x and rows along z. Nothing here draws random numbers, and the ordered JSON keeps
 * insertion order, so the same input gives the same text, which main relies on to leave unchanged
 * files alone.
 */
#include "SceneAssembler.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// Scene files are read by people too: two decimals are plenty for positions.
double Rounded(float value) { return std::round(value * 100.0f) / 100.0; }

// Scales, sizes and rotations pass through here as well as positions, so a scale of 0.8333 is
// written as 0.83.
Json Vec(glm::vec3 v) { return Json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

// Returns the whole components object, not just the renderer entry, so callers can add a collider
// or a body to it by key afterwards.
Json Renderer(const std::string& model) { return {{"MeshRenderer", {{"model", model}}}}; }

// Starts an object with a name and a position only; callers add rotation, scale, components and
// children to the result.
Json Placed(const std::string& name, glm::vec3 position) {
  return {{"name", name}, {"transform", {{"position", Vec(position)}}}};
}

// The centre is relative to the object that carries the collider, not to the world.
Json Solid(glm::vec3 center, glm::vec3 size) { return {{"center", Vec(center)}, {"size", Vec(size)}}; }

// Any kind other than heart and fertilizer comes out as a shield, so enemies, props and decor must
// be sorted out before the call, as AddActors does. A new pickup kind needs its own case here and
// in PickupName.
const char* PickupPrefab(Placement::Kind kind) {
  switch (kind) {
    case Placement::Kind::Heart: return "Prefabs/Pickups/heart";
    case Placement::Kind::Fertilizer: return "Prefabs/Pickups/fertilizer";
    default: return "Prefabs/Pickups/shield";
  }
}

const char* PickupName(Placement::Kind kind) {
  switch (kind) {
    case Placement::Kind::Heart: return "heart";
    case Placement::Kind::Fertilizer: return "fertilizer";
    default: return "shield";
  }
}

}  // namespace

// Plan, level, theme and planner are kept by reference and must outlive the assembler.
SceneAssembler::SceneAssembler(const LevelPlan& plan, const LevelSpec& level, const Theme& theme,
                               PlacementPlanner& places)
    : plan_(plan), level_(level), theme_(theme), places_(places) {}

// With cells of 10 the start cell's centre is (0, 0, 0) and its corner (-5, 0, -5). Walls, gate
// and ground are all measured from such corners, which is what makes their edges meet.
glm::vec3 SceneAssembler::CellCorner(Cell cell) const {
  return places_.CellCenter(cell) - glm::vec3(theme_.cellSize / 2, 0.0f, theme_.cellSize / 2);
}

// The placements are read twice: Props takes the props and decor, AddActors takes the rest, so
// each placement ends up in the scene once.
Json SceneAssembler::Assemble(const std::vector<Placement>& placements, const std::vector<Dressed>& dressing) {
  Json objects = Json::array();
  objects.push_back(LevelPrefab());
  objects.push_back(Sun());
  objects.push_back(Sky());
  objects.push_back(Ground());
  objects.push_back(Tiles());
  objects.push_back(Outskirts());
  objects.push_back(Dressing(dressing));
  objects.push_back(Walls());
  objects.push_back(Water());
  objects.push_back(Props(placements));
  AddActors(placements, objects);
  AddGateBossGoal(objects);
  return {{"objects", objects}};
}

Json SceneAssembler::LevelPrefab() const {
  Json tasks = Json::array();
  for (const std::string& task : level_.tasks) tasks.push_back("Prefabs/Tasks/" + task);
  return {{"prefab", "Prefabs/Level"},
          {"name", "Level"},
          {"overrides",
           {{"Objects/Canvas", {{"components", {{"CurrentQuest", {{"task", tasks}}}}}}},
            {"CameraRig", {{"components", {{"Camera", {{"backgroundColor", theme_.look.sky}}}}}}}}}};
}

Json SceneAssembler::Sun() const {
  const Look& look = theme_.look;
  return {{"name", "Sun"},
          {"transform", {{"rotation", Vec(theme_.sunRotation)}}},
          {"components", {{"Light", {{"color", look.sunColor}, {"intensity", look.sunIntensity}}}}}};
}

// The chapter's air: the sky light from above and the ground's bounce from below, fog that melts
// the far end of the level into the sky's colour, and the blob shadows' tint.
Json SceneAssembler::Sky() const {
  const Look& look = theme_.look;
  return {{"name", "Sky"},
          {"components",
           {{"RenderSettings",
             {{"ambientSkyColor", look.ambientSky},
              {"ambientGroundColor", look.ambientGround},
              {"ambientIntensity", look.ambientIntensity},
              {"fog", true},
              {"fogColor", look.fogColor},
              {"fogStartDistance", look.fogStart},
              {"fogEndDistance", look.fogEnd},
              {"shadowColor", ShadowTint()}}}}}};
}

// "#rrggbb" and the strength as the alpha of "#rrggbbaa".
std::string SceneAssembler::ShadowTint() const {
  // A strength of 0.35 gives 89.25, rounded to 89, which is 5 * 16 + 9 and so written as "59". The
  // clamp keeps both digits inside the table of sixteen.
  const int alpha = static_cast<int>(std::lround(std::clamp(theme_.look.shadowStrength, 0.0f, 1.0f) * 255.0f));
  static const char* kHex = "0123456789abcdef";
  // Cutting to seven characters drops an alpha the colour may already carry, so the strength alone
  // decides it.
  std::string tint = theme_.look.shadowColor.substr(0, 7);
  tint += kHex[alpha / 16];
  tint += kHex[alpha % 16];
  return tint;
}

Json SceneAssembler::Ground() const {
  // The box is one unit thick and sunk by half of that, so its top lies at y 0, where cells and
  // actors stand. It is measured from cell (0, 0) because the world's origin is the start cell,
  // which may lie anywhere in the grid.
  const glm::vec3 low = CellCorner({0, 0});
  const glm::vec3 size(plan_.grid.columns() * theme_.cellSize, 1.0f, plan_.grid.rows() * theme_.cellSize);
  Json ground = Placed("Ground", low + glm::vec3(size.x / 2, -0.5f, size.z / 2));
  ground["tag"] = "Ground";
  ground["components"] = {{"BoxCollider", {{"size", Vec(size)}}},
                          {"NavMeshSettings",
                           {{"cellSize", theme_.navCellSize},
                            {"cellHeight", theme_.navCellHeight},
                            {"agentRadius", theme_.navAgentRadius}}}};
  return ground;
}

Json SceneAssembler::Tiles() const {
  Json tiles = Json::array();
  // One tile model covers a whole cell: with cells of 12 and tiles of 4 it is stretched by 3 in x
  // and z, its height left alone.
  const float spread = theme_.cellSize / theme_.tileSize;
  for (int r = 0; r < plan_.grid.rows(); ++r)
    for (int c = 0; c < plan_.grid.columns(); ++c) {
      Cell cell{c, r};
      CellKind kind = plan_.grid.Kind(cell);
      // A bridge cell gets the moat's tile too, so that the water carries on beneath the deck.
      const bool wet = kind == CellKind::Moat || kind == CellKind::Bridge;
      Json tile = Placed("Tile" + std::to_string(tiles.size()), places_.CellCenter(cell));
      tile["transform"]["scale"] = Vec({spread, 1.0f, spread});
      tile["components"] = Renderer(wet ? theme_.moat : theme_.ground);
      tiles.push_back(tile);
    }
  return {{"name", "Tiles"}, {"children", tiles}};
}

// The chapter's ground beyond the walls, as far as the dressing's frame reaches and a cell more,
// so the frame stands on ground and not on the sky.
Json SceneAssembler::Outskirts() const {
  Json tiles = Json::array();
  const float spread = theme_.cellSize / theme_.tileSize;
  // With a frame depth of 2 the ring is 3 cells wide: a grid of 5 columns and 8 rows gives 11 * 14
  // - 40 = 114 tiles. They have no collider; the ground's box ends at the grid.
  const int depth = theme_.dressing.frameDepth + 1;
  const CellGrid& grid = plan_.grid;
  for (int r = -depth; r < grid.rows() + depth; ++r)
    for (int c = -depth; c < grid.columns() + depth; ++c) {
      if (r >= 0 && c >= 0 && r < grid.rows() && c < grid.columns()) continue;
      Json tile = Placed("Outskirt" + std::to_string(tiles.size()), places_.CellCenter({c, r}));
      tile["transform"]["scale"] = Vec({spread, 1.0f, spread});
      tile["components"] = Renderer(theme_.ground);
      tiles.push_back(tile);
    }
  return {{"name", "Outskirts"}, {"children", tiles}};
}

Json SceneAssembler::Dressing(const std::vector<Dressed>& dressing) const {
  // Indexed by the value of Dressed's group, so the names must keep that enum's order, and a new
  // group needs a name here and a larger count in the array and the loop below.
  static const char* kGroups[] = {"NearWay", "Patches", "Trail", "Frame", "Landmark"};
  Json groups[5] = {Json::array(), Json::array(), Json::array(), Json::array(), Json::array()};
  for (const Dressed& d : dressing) {
    Json& group = groups[static_cast<int>(d.group)];
    Json object = Placed(std::string(kGroups[static_cast<int>(d.group)]) + std::to_string(group.size()), d.position);
    if (d.turn != 0) object["transform"]["rotation"] = Vec({0, d.turn, 0});
    if (d.scale != glm::vec3(1.0f)) object["transform"]["scale"] = Vec(d.scale);
    object["components"] = Renderer(d.model);
    group.push_back(object);
  }
  Json children = Json::array();
  // A group with nothing in it is left out, so a scene need not contain all the names.
  for (int g = 0; g < 5; ++g)
    if (!groups[g].empty()) children.push_back({{"name", kGroups[g]}, {"children", groups[g]}});
  return {{"name", "Dressing"}, {"children", children}};
}

// Two walkable cells are walled apart unless the plan joins them, which keeps neighbouring
// stretches of a winding route separate. Two unwalkable cells need no wall. AddCellWalls also asks
// about cells just outside the grid, such as row -1, so the grid's queries must accept those.
bool SceneAssembler::WallBetween(Cell a, Cell b) const {
  const bool walkA = plan_.grid.Walkable(a), walkB = plan_.grid.Walkable(b);
  if (walkA && walkB) return !plan_.grid.Joined(a, b);
  if (!walkA && !walkB) return false;
  // Water keeps walkers out with its own banks.
  return plan_.grid.Kind(walkA ? b : a) != CellKind::Moat;
}

// Builds the run along its own x axis around the midpoint and turns it by 90 degrees if it goes
// along z; swapping the two ends changes nothing.
Json SceneAssembler::WallRun(const std::string& name, glm::vec3 from, glm::vec3 to) const {
  const float length = glm::length(to - from);
  const bool alongZ = std::abs(to.z - from.z) > std::abs(to.x - from.x);
  // A length of 12 with pieces of 5 gives round(2.4) = 2 pieces of 6; a model 4 long is then
  // stretched by 1.5, and the centres fall at -3 and 3. At least one piece is kept so that a short
  // run does not divide by zero.
  const int pieces = std::max(1, static_cast<int>(std::round(length / theme_.wallPieceLength)));
  const float stretch = length / pieces / theme_.wallModelLength;
  glm::vec3 size = theme_.wall.colliderSize;
  // One collider spans the whole run, with the theme's height and thickness; the pieces below are
  // only drawn.
  size.x = length;
  Json run = Placed(name, (from + to) * 0.5f);
  if (alongZ) run["transform"]["rotation"] = Vec({0, 90, 0});
  run["components"] = {{"BoxCollider", Solid(theme_.wall.colliderCenter, size)}};
  Json children = Json::array();
  for (int i = 0; i < pieces; ++i) {
    Json piece = Placed("piece" + std::to_string(i), {-length / 2 + (i + 0.5f) * length / pieces, 0, 0});
    if (stretch != 1.0f) piece["transform"]["scale"] = Vec({stretch, 1, 1});
    piece["components"] = Renderer(theme_.wall.model);
    children.push_back(piece);
  }
  run["children"] = children;
  return run;
}

// Each cell looks after its edges toward the next row and column, and only the first row and
// column add their outer ones. An edge between two cells is thus handled once: the one between
// columns 2 and 3 belongs to column 2.
void SceneAssembler::AddCellWalls(Cell cell, Json& walls) const {
  const glm::vec3 low = CellCorner(cell);
  const float size = theme_.cellSize;
  auto add = [&](Cell other, glm::vec3 from, glm::vec3 to) {
    if (WallBetween(cell, other)) walls.push_back(WallRun("Wall" + std::to_string(walls.size()), from, to));
  };
  add({cell.column, cell.row + 1}, low + glm::vec3(0, 0, size), low + glm::vec3(size, 0, size));
  add({cell.column + 1, cell.row}, low + glm::vec3(size, 0, 0), low + glm::vec3(size, 0, size));
  if (cell.row == 0) add({cell.column, -1}, low, low + glm::vec3(size, 0, 0));
  if (cell.column == 0) add({-1, cell.row}, low, low + glm::vec3(0, 0, size));
}

// The wall either side of the gate in the goal room's lower edge.
void SceneAssembler::AddGateWalls(Json& walls) const {
  // With cells of 10 and a gate collider 4 wide, the left wall covers 0 to 3 and the right one 7
  // to 10, leaving the gap that AddGateBossGoal fills with the gate. The plan must have a gate
  // here; Walls checks that first.
  const glm::vec3 low = CellCorner(*plan_.gate);
  const float door = theme_.gate.colliderSize.x / 2, middle = theme_.cellSize / 2;
  walls.push_back(WallRun("GateWallLeft", low, low + glm::vec3(middle - door, 0, 0)));
  walls.push_back(WallRun("GateWallRight", low + glm::vec3(middle + door, 0, 0), low + glm::vec3(theme_.cellSize, 0, 0)));
}

Json SceneAssembler::Walls() const {
  Json walls = Json::array();
  for (int r = 0; r < plan_.grid.rows(); ++r)
    for (int c = 0; c < plan_.grid.columns(); ++c) AddCellWalls({c, r}, walls);
  if (plan_.gate) AddGateWalls(walls);
  return {{"name", "Walls"}, {"children", walls}};
}

Json SceneAssembler::BridgeCell(Cell cell, int index) const {
  // A join to the left or right neighbour makes the bridge run along x; otherwise it runs along z
  // and needs no turn.
  const bool alongX = plan_.grid.Joined(cell, {cell.column - 1, cell.row}) || plan_.grid.Joined(cell, {cell.column + 1, cell.row});
  const float size = theme_.cellSize, bank = (size - theme_.bridgeWidth) / 2, height = theme_.moatHeight;
  // With cells of 10 and a bridge 4 wide, each bank is 3 wide and centred 3.5 from the middle, so
  // it reaches from the deck's edge at 2 to the cell's edge at 5.
  const float offset = theme_.bridgeWidth / 2 + bank / 2;
  Json bridge = Placed("Bridge" + std::to_string(index), places_.CellCenter(cell));
  if (alongX) bridge["transform"]["rotation"] = Vec({0, 90, 0});
  // In the bridge's own frame it runs along z; the banks lie either side in x.
  bridge["components"] = {{"BoxCollider", {Solid({-offset, height / 2, 0}, {bank, height, size}),
                                           Solid({offset, height / 2, 0}, {bank, height, size})}}};
  Json planks = Json::array();
  // Deck pieces are fitted like wall pieces: a cell of 10 with a model 4 long takes 3, each scaled
  // to about 0.83 so that they meet without gaps.
  const int pieces = std::max(1, static_cast<int>(std::round(size / theme_.bridgeModelLength)));
  const float across = theme_.bridgeWidth / theme_.bridgeModelWidth, along = size / pieces / theme_.bridgeModelLength;
  for (int i = 0; i < pieces; ++i) {
    Json piece = Placed("deck" + std::to_string(i), {0, 0, -size / 2 + (i + 0.5f) * size / pieces});
    piece["transform"]["scale"] = Vec({across, 1, along});
    piece["components"] = Renderer(theme_.bridge);
    planks.push_back(piece);
  }
  bridge["children"] = planks;
  return bridge;
}

Json SceneAssembler::Water() const {
  Json water = Json::array();
  const float size = theme_.cellSize, height = theme_.moatHeight;
  for (int r = 0; r < plan_.grid.rows(); ++r)
    for (int c = 0; c < plan_.grid.columns(); ++c) {
      Cell cell{c, r};
      CellKind kind = plan_.grid.Kind(cell);
      if (kind == CellKind::Bridge) water.push_back(BridgeCell(cell, static_cast<int>(water.size())));
      if (kind != CellKind::Moat) continue;
      // This box fills the cell up to the moat's height and is what stops walkers, since
      // WallBetween leaves out the wall beside a moat. Banks and bridges share one running number.
      Json bank = Placed("Bank" + std::to_string(water.size()), places_.CellCenter(cell));
      bank["components"] = {{"BoxCollider", Solid({0, height / 2, 0}, {size, height, size})}};
      water.push_back(bank);
    }
  return {{"name", "Water"}, {"children", water}};
}

Json SceneAssembler::Props(const std::vector<Placement>& placements) const {
  Json props = Json::array();
  for (const Placement& place : placements) {
    if (place.kind != Placement::Kind::Prop && place.kind != Placement::Kind::Decor) continue;
    // The text is the model's index, written by PlacementPlanner from its theme's props, so
    // planner and assembler must be given the same theme.
    const SolidModel& prop = theme_.props[std::stoi(place.what)];
    Json object = Placed("prop" + std::to_string(props.size()), place.position);
    object["transform"]["rotation"] = Vec({0, place.turn, 0});
    if (prop.scale != 1.0f) object["transform"]["scale"] = Vec(glm::vec3(prop.scale));
    object["components"] = Renderer(prop.model);
    // The collider is written in the model's own size, without the scale; PropFits multiplies by
    // the scale when it measures the footprint.
    object["components"]["BoxCollider"] = Solid(prop.colliderCenter, prop.colliderSize);
    props.push_back(object);
  }
  return {{"name", "Obstacles"}, {"children", props}};
}

void SceneAssembler::AddActors(const std::vector<Placement>& placements, Json& objects) const {
  // Enemies have their own count, while all pickups share one, so names run heart0, heart1,
  // fertilizer2.
  int enemies = 0, pickups = 0;
  for (const Placement& place : placements) {
    if (place.kind == Placement::Kind::Prop || place.kind == Placement::Kind::Decor) continue;
    const bool enemy = place.kind == Placement::Kind::Enemy;
    std::string name = enemy ? "Enemy" + std::to_string(enemies++) : PickupName(place.kind) + std::to_string(pickups++);
    Json actor = {{"prefab", enemy ? place.what : PickupPrefab(place.kind)}, {"name", name}};
    actor["transform"] = {{"position", Vec(place.position)}};
    if (enemy) actor["transform"]["rotation"] = Vec({0, place.turn, 0});
    objects.push_back(actor);
  }
}

void SceneAssembler::AddGateBossGoal(Json& objects) const {
  // Gate and boss come as a pair or not at all; the goal is added to every level.
  if (plan_.gate) {
    Json gate = Placed("Gate", CellCorner(*plan_.gate) + glm::vec3(theme_.cellSize / 2, 0, 0));
    gate["components"] = Renderer(theme_.gate.model);
    gate["components"]["BoxCollider"] = Solid(theme_.gate.colliderCenter, theme_.gate.colliderSize);
    // A door is a moving thing: a body of its own keeps it out of the navigation mesh, so the
    // way through it is there the moment the boss's death opens it.
    gate["components"]["Rigidbody"] = {{"isKinematic", true}};
    objects.push_back(gate);
    Json boss = {{"prefab", level_.boss}, {"name", "Boss"}, {"transform", {{"position", Vec(places_.CellCenter(plan_.bossPost))}}}};
    // Refers to the gate object by the name given to it above, so the two must change together.
    Json fields = {{"water", "/Gate"}};
    // Zero or less writes no override, which leaves the boss prefab's own value in force; the same
    // goes for the next field.
    if (level_.bossHealth > 0) fields["maxHealth"] = level_.bossHealth;
    if (level_.bossChase > 0) fields["juli"] = level_.bossChase;
    boss["overrides"] = {{"", {{"components", {{"Enemy", fields}}}}}};
    objects.push_back(boss);
  }
  // The trigger's centre is raised by half its height, so a goal 3 high reaches from the ground at
  // 0 up to 3.
  Json goal = Placed("Goal", places_.CellCenter(plan_.goal));
  goal["tag"] = "Water";
  goal["layer"] = theme_.goalLayer;
  goal["components"] = Renderer(theme_.goalModel);
  goal["components"]["BoxCollider"] = {{"isTrigger", true},
                                       {"center", Vec({0, theme_.goalSize.y / 2, 0})},
                                       {"size", Vec(theme_.goalSize)}};
  objects.push_back(goal);
}

}  // namespace levelgen
