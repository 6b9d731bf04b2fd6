#pragma once
// Dresses the level's hero in the worn skin: when created it places "Cactus/" + the worn skin's
// number under its own object (the hero); before the first frame it points the follow camera at
// the skin's "visual angle". The skin brings the model, its animator and the points the game looks up (fire point,
// shield bubble), so the hero's look, its animations and its combat points all change with it.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class CreatingModels : public engine::Component {
 public:
  static constexpr std::string_view kSkinFolder = "Cactus/";
  static constexpr std::string_view kCameraRigName = "CameraRig";
  static constexpr std::string_view kCameraTarget = "visual angle";

  engine::Ref<engine::GameObject> _model;
  engine::Ref<engine::GameObject> cm;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // The skin the hero wears: the data manager's, or (in a level opened without the loading
  // scene, so without a data manager) the one the save marks as worn.
  static int WornSkin();
  static std::string SkinPrefab(int skin) { return std::string(kSkinFolder) + std::to_string(skin); }

 private:
  void CreateModel();
  void AimCamera();
};

}  // namespace game
