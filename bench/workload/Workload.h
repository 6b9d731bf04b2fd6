#pragma once
// The neutral level workload, read from its JSON description.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshSettings.h"

namespace bench {

struct Box {
  glm::vec3 center;
  glm::vec3 size;
};

struct Workload {
  float groundSizeX = 0, groundSizeZ = 0, groundThickness = 0, groundTopY = 0;
  std::vector<Box> obstacles;
  int worldBit = 0, playerBit = 1, enemyBit = 12;
  float physicsHz = 50, gravity = 9.8f, queryRadius = 4, arriveDistance = 0.5f;
  int queryLayerBit = 12, queryMaxResults = 32;
  std::vector<glm::vec2> waypoints;
  float playerSpeed = 8, playerRadius = 0.5f, playerHeight = 1;
  int enemyCount = 0;
  std::vector<glm::vec2> spawns;
  float enemySpeed = 7, enemyRadius = 0.5f, enemyHeight = 1, repathInterval = 1, triggerRadius = 3;
  float pathPointReached = 0.75f;
  engine::NavBakeParams nav;
  int warmupFrames = 100, frames = 3000;
};

// Reads the file; on failure returns false and sets error.
bool LoadWorkload(const std::string& path, Workload& out, std::string& error);

}  // namespace bench
