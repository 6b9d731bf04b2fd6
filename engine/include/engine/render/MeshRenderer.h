#pragma once
// Draws a model at its object. The model's nodes follow child objects of the same path when
// they exist (so an animator that moves "Body/Arm" moves that part), and their rest poses
// otherwise. A part blends when its material does, when the tint's alpha is below 1, or when
// additive is set; rim adds a glow at grazing angles (the shield bubble).
//
// With nodeObjects set, the renderer gives the model's nodes objects of their own when it wakes:
// every node without a child object at its path gets one, named after the node and placed at its
// rest pose, so an animator on this object (or above it) can move the parts of a model placed
// from a scene or prefab file without the file spelling out the model's node tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/res/ResourceSlot.h"
#include "engine/scene/Component.h"

namespace engine {

class Model;
class GameObject;

class MeshRenderer : public Component {
 public:
  std::string model;          // resource path: "Models/Cactus/3", or "Primitives/Sphere"
  glm::vec4 color{1.0f};      // multiplies every material (linear); alpha below 1 blends
  bool additive = false;
  float rimStrength = 0.0f;
  float rimPower = 2.0f;
  bool nodeObjects = false;

  void Reflect(Reflector& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The loaded model (loaded when the path changes); nullptr without one.
  const Model* loadedModel();
  // World matrix of every node of the model, in its node order.
  const std::vector<glm::mat4>& NodeMatrices();
  // Looks for the node objects again (after children were added or removed).
  void RebindNodes() { bound_ = false; }

 private:
  void CreateNodeObjects();
  void Rebind(const Model& m);

  // Node stamps: the driving object's world stamp, or one of these (transform stamps are never 0).
  static constexpr std::uint64_t kNeverBuilt = 0;
  static constexpr std::uint64_t kFromRest = ~std::uint64_t{0};

  ResourceSlot<const Model> model_;
  std::vector<Ref<GameObject>> nodeObjects_;
  std::vector<glm::mat4> matrices_;
  std::vector<std::uint64_t> stamps_;
  std::vector<char> moved_;  // per node, this frame
  std::uint64_t rootStamp_ = kNeverBuilt;
  bool bound_ = false;
};

}  // namespace engine
