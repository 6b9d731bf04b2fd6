/*
 * Turns a chapter's JSON text into a ChapterTable and refuses entries the generator could not work
 * with. Read loads the file and hands its text to Parse, which reads the theme first and then the
 * levels, because each level is checked against the theme's enemies and may borrow its boss. The
 * section readers start from default records and overwrite just the keys they find, so a key left
 * out keeps the default set in LevelTable.h. They throw errors without saying where; Parse catches
 * them and puts the file and, once known, the level in front.
 */
#include "LevelTableReader.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace levelgen {
namespace {

using nlohmann::json;

// Spelling and case must match exactly. A layout added to BuildLayout is still refused here until
// its name joins this set.
const std::set<std::string> kLayouts{"switchback", "maze", "field", "islands", "path", "bridges"};

// A list shorter than three numbers throws through at(); numbers after the third are ignored.
glm::vec3 Vec3(const json& value) { return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()}; }

// A missing key leaves the default alone, but a key holding null or text where a number belongs
// throws instead of falling back.
template <class T>
void Take(const json& from, const char* key, T& into) {
  if (from.contains(key)) into = from.at(key).get<T>();
}

void TakeVec3(const json& from, const char* key, glm::vec3& into) {
  if (from.contains(key)) into = Vec3(from.at(key));
}

SolidModel ReadSolid(const json& from) {
  SolidModel solid;
  Take(from, "model", solid.model);
  Take(from, "scale", solid.scale);
  TakeVec3(from, "colliderCenter", solid.colliderCenter);
  TakeVec3(from, "colliderSize", solid.colliderSize);
  return solid;
}

Look ReadLook(const json& from) {
  Look look;
  Take(from, "sky", look.sky);
  Take(from, "fogColor", look.fogColor);
  Take(from, "fogStart", look.fogStart);
  Take(from, "fogEnd", look.fogEnd);
  Take(from, "ambientSky", look.ambientSky);
  Take(from, "ambientGround", look.ambientGround);
  Take(from, "ambientIntensity", look.ambientIntensity);
  Take(from, "sunColor", look.sunColor);
  Take(from, "sunIntensity", look.sunIntensity);
  Take(from, "shadowColor", look.shadowColor);
  Take(from, "shadowStrength", look.shadowStrength);
  // Checked after the defaults are merged, so a look that sets just fogStart to 1200 fails against
  // the default fogEnd of 1000. Equal distances fail too.
  if (look.fogEnd <= look.fogStart) throw std::runtime_error("look: fogEnd must lie beyond fogStart");
  return look;
}

std::vector<DressModel> ReadDressModels(const json& from, const char* key) {
  std::vector<DressModel> models;
  // No list means an empty one, and DressingPlanner then places nothing of that group.
  if (!from.contains(key)) return models;
  for (const json& entry : from.at(key)) {
    DressModel model;
    Take(entry, "model", model.model);
    Take(entry, "scale", model.scale);
    Take(entry, "maxScale", model.maxScale);
    Take(entry, "footprint", model.footprint);
    if (model.model.empty()) throw std::runtime_error(std::string("dressing: an entry of ") + key + " has no model");
    models.push_back(model);
  }
  return models;
}

Dressing ReadDressing(const json& from) {
  Dressing dressing;
  dressing.nearWay = ReadDressModels(from, "nearWay");
  dressing.patches = ReadDressModels(from, "patches");
  dressing.frame = ReadDressModels(from, "frame");
  dressing.landmark = ReadDressModels(from, "landmark");
  Take(from, "trail", dressing.trail);
  Take(from, "trailWidth", dressing.trailWidth);
  Take(from, "trailModelWidth", dressing.trailModelWidth);
  // The list replaces the default whole. With [3, 1], cells two or more away from the way get
  // nothing, not the default 1.2 and 0.5.
  Take(from, "density", dressing.density);
  Take(from, "patchesPerCell", dressing.patchesPerCell);
  Take(from, "frameDepth", dressing.frameDepth);
  Take(from, "framePerCell", dressing.framePerCell);
  return dressing;
}

Theme ReadTheme(const json& from) {
  Theme theme;
  Take(from, "cellSize", theme.cellSize);
  Take(from, "tileSize", theme.tileSize);
  Take(from, "wallPieceLength", theme.wallPieceLength);
  Take(from, "wallModelLength", theme.wallModelLength);
  Take(from, "ground", theme.ground);
  Take(from, "moat", theme.moat);
  Take(from, "bridge", theme.bridge);
  Take(from, "bridgeWidth", theme.bridgeWidth);
  Take(from, "bridgeModelWidth", theme.bridgeModelWidth);
  Take(from, "bridgeModelLength", theme.bridgeModelLength);
  Take(from, "goalModel", theme.goalModel);
  TakeVec3(from, "goalSize", theme.goalSize);
  Take(from, "goalLayer", theme.goalLayer);
  TakeVec3(from, "sunRotation", theme.sunRotation);
  Take(from, "moatHeight", theme.moatHeight);
  Take(from, "navCellSize", theme.navCellSize);
  Take(from, "navCellHeight", theme.navCellHeight);
  Take(from, "navAgentRadius", theme.navAgentRadius);
  Take(from, "boss", theme.boss);
  // The wall and gate are replaced as whole records: a collider size left out becomes SolidModel's
  // unit cube.
  if (from.contains("wall")) theme.wall = ReadSolid(from.at("wall"));
  if (from.contains("gate")) theme.gate = ReadSolid(from.at("gate"));
  if (from.contains("props"))
    for (const json& prop : from.at("props")) theme.props.push_back(ReadSolid(prop));
  if (from.contains("look")) theme.look = ReadLook(from.at("look"));
  if (from.contains("dressing")) theme.dressing = ReadDressing(from.at("dressing"));
  if (from.contains("enemies"))
    for (const auto& [kind, prefab] : from.at("enemies").items()) theme.enemies[kind] = prefab.get<std::string>();
  return theme;
}

// Needs the finished theme, for the enemy kinds and the chapter's boss.
LevelSpec ReadLevel(const json& from, const Theme& theme) {
  LevelSpec level;
  Take(from, "level", level.number);
  Take(from, "layout", level.layout);
  Take(from, "columns", level.columns);
  Take(from, "rows", level.rows);
  Take(from, "seed", level.seed);
  Take(from, "band", level.band);
  Take(from, "loops", level.loops);
  Take(from, "walls", level.walls);
  Take(from, "island", level.island);
  Take(from, "enemies", level.enemies);
  Take(from, "boss", level.boss);
  Take(from, "bossHealth", level.bossHealth);
  Take(from, "bossChase", level.bossChase);
  Take(from, "hearts", level.hearts);
  Take(from, "fertilizer", level.fertilizer);
  Take(from, "shields", level.shields);
  Take(from, "props", level.props);
  Take(from, "tasks", level.tasks);
  // The layout has no default, so an entry that omits it is refused here as the unknown layout "".
  if (!kLayouts.contains(level.layout)) throw std::runtime_error("unknown layout \"" + level.layout + "\"");
  for (const std::string& kind : level.enemies)
    if (!theme.enemies.contains(kind)) throw std::runtime_error("unknown enemy kind \"" + kind + "\"");
  if (level.columns < 1 || level.rows < 1) throw std::runtime_error("a layout needs at least one column and row");
  // The word "chapter" stands for the theme's boss; other text is kept as written. If the theme
  // names no boss, the level ends up with none, and so without a gate.
  if (level.boss == "chapter") level.boss = theme.boss;
  return level;
}

}  // namespace

// An empty file gets past the open check and fails in Parse as invalid JSON.
ChapterTable LevelTableReader::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

ChapterTable LevelTableReader::Parse(const std::string& text, const std::string& fileName) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    throw std::runtime_error(fileName + ": " + e.what());
  }
  ChapterTable table;
  // Stays 0 while the theme is read, so a theme error names the file alone.
  int levelNumber = 0;
  try {
    Take(document, "chapter", table.chapter);
    // The theme and the levels are required, since at() throws without them; the chapter number
    // may be left out.
    table.theme = ReadTheme(document.at("theme"));
    for (const json& entry : document.at("levels")) {
      // Taken before the full read so that a failure inside ReadLevel can name its level.
      levelNumber = entry.value("level", 0);
      table.levels.push_back(ReadLevel(entry, table.theme));
    }
  } catch (const std::exception& e) {
    // A bad layout in level 4 of a.json reads: a.json: level 4: unknown layout "cave". An entry
    // without a number is reported by file name alone.
    std::string where = levelNumber ? fileName + ": level " + std::to_string(levelNumber) : fileName;
    throw std::runtime_error(where + ": " + e.what());
  }
  return table;
}

}  // namespace levelgen
