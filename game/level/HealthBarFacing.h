#pragma once
// Health bars in the world turn with the main camera, so they always face the viewer.
namespace engine {
class Transform;
}

namespace game {

class HealthBarFacing {
 public:
  static void FaceMainCamera(engine::Transform& bar);
};

}  // namespace game
