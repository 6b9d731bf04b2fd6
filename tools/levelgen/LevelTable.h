#pragma once
// The level table as the generator reads it: one file per chapter under assets/levels/, holding
// the chapter's look (its blocks, enemies and boss) and one entry per level (layout, enemies,
// pickups, quest tasks). Plain records; LevelTableReader fills them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace levelgen {

// A model placed with a solid box collider (center and size in the model's own units).
struct SolidModel {
  std::string model;
  float scale = 1.0f;
  glm::vec3 colliderCenter{0.0f};
  glm::vec3 colliderSize{1.0f};
};

// A chapter's light and air, written into every level of it. Colours are "#rrggbb" texts, as
// scene files take them.
struct Look {
  std::string sky = "#8cc7f2";          // the camera's clear colour
  std::string fogColor = "#bcdcf5";
  float fogStart = 150.0f;
  float fogEnd = 1000.0f;
  std::string ambientSky = "#9eb8d9";
  std::string ambientGround = "#736659";
  float ambientIntensity = 1.0f;
  std::string sunColor = "#fff8e6";
  float sunIntensity = 1.0f;
  std::string shadowColor = "#000000";  // the blob shadows' tint
  float shadowStrength = 1.0f;          // times each shadow's own opacity
};

// A model drawn as dressing (no collider): scale is picked between scale and maxScale.
struct DressModel {
  std::string model;
  float scale = 1.0f;
  float maxScale = 0.0f;  // 0: always scale
  float footprint = 2.0f; // half width, kept clear of pickups, enemies and the way
};

// What dresses a chapter's levels beyond the walls and props that shape the play: small things
// near the way that thin out away from it, ground patches, a trail along the way, a frame of tall
// things around the play space, and the landmark beside the water.
struct Dressing {
  std::vector<DressModel> nearWay;   // beside the way, in the corners of its cells
  std::vector<DressModel> patches;   // flat patches on the ground, anywhere
  std::vector<DressModel> frame;     // outside the walls, all around
  std::vector<DressModel> landmark;  // behind the goal, one of each, side by side
  std::string trail;                 // a strip of path, tileSize long along z
  float trailWidth = 8.0f;
  float trailModelWidth = 4.0f;      // the trail model's own width
  // Things per cell by its distance in cells from the way (0 = on it); past the list's end, none.
  std::vector<float> density{4.0f, 2.5f, 1.2f, 0.5f};
  float patchesPerCell = 1.5f;
  int frameDepth = 2;                // cells of frame outside the walls
  float framePerCell = 3.0f;
};

struct Theme {
  float cellSize = 40.0f;
  float tileSize = 10.0f;       // the ground, path and moat models are tiles this wide
  // A wall run is drawn in pieces this long, each a stretched copy of the wall model (which is
  // wallModelLength long): fewer pieces are fewer things to draw and pose every frame.
  float wallPieceLength = 20.0f;
  float wallModelLength = 10.0f;
  std::string ground;
  std::string moat;
  std::string bridge;
  float bridgeWidth = 8.0f;     // the walkway a bridge leaves between the moat's banks
  float bridgeModelWidth = 4.0f;
  float bridgeModelLength = 10.0f;
  SolidModel wall;              // one piece, wallModelLength long along its x
  SolidModel gate;              // the door a boss guards, its collider turns to a trigger
  std::string goalModel;
  glm::vec3 goalSize{8.0f, 6.0f, 8.0f};
  int goalLayer = 12;
  glm::vec3 sunRotation{50.0f, -30.0f, 0.0f};
  // Navigation mesh bake: a wide agent keeps the paths that walkers follow well clear of wall
  // ends, where a walker that cuts a corner would stick.
  float navCellSize = 1.0f;
  float navCellHeight = 0.5f;
  float navAgentRadius = 2.0f;
  float moatHeight = 3.0f;      // the invisible bank that keeps walkers out of the moat
  std::vector<SolidModel> props;
  Look look;
  Dressing dressing;
  std::map<std::string, std::string> enemies;  // short kind -> prefab
  std::string boss;
};

struct LevelSpec {
  int number = 0;
  std::string layout;  // switchback, maze, field, islands, path, bridges
  int columns = 3;
  int rows = 6;
  std::uint32_t seed = 1;
  int band = 2;        // switchback: rows between two walls
  int loops = 0;       // maze and islands: extra openings that make rings
  int walls = 0;       // field: free-standing wall pieces
  int island = 2;      // islands: cells per island side
  std::vector<std::string> enemies;
  std::string boss;    // empty: no boss and no gate
  int bossHealth = 0;  // 0: the boss prefab's own
  int bossChase = 0;   // 0: the boss prefab's own chase radius
  int hearts = 0;
  int fertilizer = 0;
  int shields = 0;
  int props = 0;
  std::vector<std::string> tasks;
};

struct ChapterTable {
  int chapter = 0;
  Theme theme;
  std::vector<LevelSpec> levels;
};

}  // namespace levelgen
