#pragma once
// The comfort settings panel, opened from the settings of a level or of the hub: the left-handed
// layout, the size of the controls, the margin kept clear of the screen's edges, the battery
// saver (a cap of 30 frames a second) and the camera shake. Every change is saved to the device
// settings at once and the screen behind lays itself out again.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class Toggle;
}

namespace game {

class ComfortPanel : public engine::Component {
 public:
  engine::Ref<engine::Toggle> leftHandedToggle;
  engine::Ref<engine::Toggle> batterySaverToggle;
  engine::Ref<engine::Toggle> cameraShakeToggle;
  engine::Ref<engine::Text> sizeText;
  engine::Ref<engine::Text> marginText;

  void Reflect(engine::Reflector& r) override;
  void OnEnable() override { Refresh(); }

  void Open();
  void Close();
  void LeftHanded(bool on);
  void BatterySaver(bool on);
  void CameraShake(bool on);
  void SizeDown();
  void SizeUp();
  void MarginDown();
  void MarginUp();

 private:
  void Refresh();
};

}  // namespace game
