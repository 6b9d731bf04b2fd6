#pragma once
// How a scene's navigation mesh is baked: the agent it is built for and the voxel resolution.
// A scene may carry one NavMeshSettings component; without one these defaults apply.
#include "engine/scene/Component.h"

namespace engine {

struct NavBakeParams {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.9f;
  float agentMaxSlope = 45.0f;  // degrees
  float regionMinSize = 8.0f;
  float regionMergeSize = 20.0f;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  int vertsPerPoly = 6;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
  // A large mesh is baked in square tiles of this many cells a side, so that the bake's memory is
  // that of a few tiles rather than of the whole field; a grid of up to 32 tiles' area is baked
  // whole. Not saved with a scene: a bake detail, not a property of the level.
  int tileCells = 128;
};

class NavMeshSettings : public Component {
 public:
  NavBakeParams params;
  void Reflect(Reflector& r) override;
};

}  // namespace engine
