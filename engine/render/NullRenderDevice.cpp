/*
 * Counts a UI mesh as one draw per run, three indices to a triangle.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/ui/UiMesh.h"

namespace engine {

void NullRenderDevice::DrawUi(const UiMesh& mesh) {
  counts_.uiDraws += mesh.runs.size();
  counts_.uiTriangles += mesh.indices.size() / 3;
}

}  // namespace engine
