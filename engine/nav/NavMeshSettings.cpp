/*
 * Registers the bake parameters with the reflector under their own names, writing straight into
 * the params struct that NavMesh's bakes take.
 */
#include "engine/nav/NavMeshSettings.h"

namespace engine {

// A member added to NavBakeParams needs its own line here, or the reflector won't see it.
void NavMeshSettings::Reflect(Reflector& r) {
  r.Field("cellSize", params.cellSize);
  r.Field("cellHeight", params.cellHeight);
  r.Field("agentRadius", params.agentRadius);
  r.Field("agentHeight", params.agentHeight);
  r.Field("agentMaxClimb", params.agentMaxClimb);
  r.Field("agentMaxSlope", params.agentMaxSlope);
  r.Field("regionMinSize", params.regionMinSize);
  r.Field("regionMergeSize", params.regionMergeSize);
  r.Field("edgeMaxLength", params.edgeMaxLength);
  r.Field("edgeMaxError", params.edgeMaxError);
  r.Field("vertsPerPoly", params.vertsPerPoly);
  r.Field("detailSampleDistance", params.detailSampleDistance);
  r.Field("detailSampleMaxError", params.detailSampleMaxError);
}

}  // namespace engine
