/*
 * Fills a Workload from one JSON file. Each key is looked up with at, so a missing key or a value
 * of the wrong kind throws, and a single handler turns that into a false result with the path in
 * the message. A last check covers what the types can't express, the list lengths that the run
 * relies on. The fields are written as they are read, so after a failure the workload may be
 * partly filled.
 */
#include "Workload.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace bench {
namespace {

// An array that is too short throws into LoadWorkload's handler; elements past the third are
// ignored.
glm::vec3 Vec3(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
// The pair is a point on the ground: the second number is the world's z, although it is stored as
// y.
glm::vec2 Vec2(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

}  // namespace

bool LoadWorkload(const std::string& path, Workload& w, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    auto& g = j.at("ground");
    w.groundSizeX = g.at("size_x");
    w.groundSizeZ = g.at("size_z");
    w.groundThickness = g.at("thickness");
    w.groundTopY = g.at("top_y");
    // The lists are appended to, not replaced, so the caller has to pass a workload whose lists
    // are empty.
    for (auto& o : j.at("obstacles")) w.obstacles.push_back({Vec3(o.at("center")), Vec3(o.at("size"))});
    auto& layers = j.at("layers");
    w.worldBit = layers.at("world_bit");
    w.playerBit = layers.at("player_bit");
    w.enemyBit = layers.at("enemy_bit");
    auto& p = j.at("physics");
    w.physicsHz = p.at("hz");
    w.gravity = p.at("gravity");
    w.queryRadius = p.at("query_radius");
    w.queryLayerBit = p.at("query_layer_bit");
    w.queryMaxResults = p.at("query_max_results");
    auto& pl = j.at("player");
    for (auto& wp : pl.at("waypoints")) w.waypoints.push_back(Vec2(wp));
    w.playerSpeed = pl.at("speed");
    w.playerRadius = pl.at("capsule_radius");
    w.playerHeight = pl.at("capsule_height");
    w.arriveDistance = pl.at("arrive_distance");
    auto& e = j.at("enemies");
    w.enemyCount = e.at("count");
    for (auto& s : e.at("spawns")) w.spawns.push_back(Vec2(s));
    w.enemySpeed = e.at("speed");
    w.enemyRadius = e.at("capsule_radius");
    w.enemyHeight = e.at("capsule_height");
    w.repathInterval = e.at("repath_interval");
    w.triggerRadius = e.at("trigger_radius");
    w.pathPointReached = e.at("path_point_reached");
    auto& n = j.at("navmesh");
    w.nav.cellSize = n.at("cell_size");
    w.nav.cellHeight = n.at("cell_height");
    w.nav.agentRadius = n.at("agent_radius");
    w.nav.agentHeight = n.at("agent_height");
    w.nav.agentMaxClimb = n.at("agent_max_climb");
    w.nav.agentMaxSlope = n.at("agent_max_slope");
    w.nav.regionMinSize = n.at("region_min_size");
    w.nav.regionMergeSize = n.at("region_merge_size");
    w.nav.edgeMaxLength = n.at("edge_max_length");
    w.nav.edgeMaxError = n.at("edge_max_error");
    w.nav.vertsPerPoly = n.at("verts_per_poly");
    w.nav.detailSampleDistance = n.at("detail_sample_distance");
    w.nav.detailSampleMaxError = n.at("detail_sample_max_error");
    auto& b = j.at("bench");
    w.warmupFrames = b.at("warmup_frames");
    w.frames = b.at("frames");
  } catch (const std::exception& ex) {
    // The library's text tells which key was missing or where parsing stopped.
    error = path + ": " + ex.what();
    return false;
  }
  // The run indexes spawns by enemy number and places the hero on waypoint 0. Spare spawns are
  // allowed, and no enemies with no spawns is valid too.
  if (static_cast<int>(w.spawns.size()) < w.enemyCount || w.waypoints.empty()) {
    error = path + ": fewer spawns than enemies, or no waypoints";
    return false;
  }
  return true;
}

}  // namespace bench
