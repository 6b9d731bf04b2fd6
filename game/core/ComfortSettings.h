#pragma once
// What one player set up for their hand, screen and battery: a left-handed layout, the size of
// the controls, a margin kept clear of a notch or gesture bar where the platform reports none,
// the frame-rate cap, the camera shake and the 3D render scale the game chose for this machine. These belong to the device, not to the progress, so
// they live in their own small file next to the save ("comfort.json" in the user data folder)
// and never in the save store: a restored or shared save does not move anyone's buttons.
//
// Every value is checked as it is read or set; a missing, damaged or foreign file gives the
// defaults, which are the game as it ships (right-handed, 100 %, no margin, 60 frames a second,
// shake on). Main thread only.
#include <filesystem>
#include <string>

#include "engine/scene/Subsystem.h"

namespace game {

class ComfortSettings : public engine::Subsystem {
 public:
  static constexpr const char* kFileName = "comfort.json";
  static constexpr int kMinUiScale = 90, kMaxUiScale = 130, kDefaultUiScale = 100, kUiScaleStep = 10;
  static constexpr int kMaxSafeMarginDp = 48, kSafeMarginStepDp = 8;
  static constexpr int kLowFrameRate = 30, kHighFrameRate = 60;
  static constexpr int kMinRenderScale = 50, kMaxRenderScale = 100;

  // Reads folder/comfort.json (defaults when it cannot be read) and applies the frame rate. Later
  // changes are written back there at once.
  void Open(const std::filesystem::path& folder);

  bool leftHanded() const { return leftHanded_; }
  int uiScalePercent() const { return uiScale_; }
  float uiScale() const { return uiScale_ / 100.0f; }
  int safeMarginDp() const { return safeMarginDp_; }
  int frameRate() const { return frameRate_; }
  bool cameraShake() const { return cameraShake_; }
  // The share of the screen the 3D is drawn at, in percent (the UI always draws at full size).
  int renderScalePercent() const { return renderScale_; }
  // Bumped by every change, so a screen that laid itself out by these knows to do it again.
  int version() const { return version_; }

  void SetLeftHanded(bool on);
  // Clamped to 90 … 130 and rounded to a step of 10.
  void SetUiScalePercent(int percent);
  // Clamped to 0 … 48 dp.
  void SetSafeMarginDp(int dp);
  // 30 or 60; anything else means 60.
  void SetFrameRate(int framesPerSecond);
  void SetCameraShake(bool on);
  // Clamped to 50 … 100.
  void SetRenderScalePercent(int percent);

  // The settings as the file holds them, and back (unknown or wrong members keep their default).
  std::string ToJson() const;
  void FromJson(const std::string& text);

 private:
  void Changed();
  void ApplyFrameRate() const;

  std::filesystem::path file_;
  bool leftHanded_ = false;
  int uiScale_ = kDefaultUiScale;
  int safeMarginDp_ = 0;
  int frameRate_ = kHighFrameRate;
  bool cameraShake_ = true;
  int renderScale_ = kMaxRenderScale;
  int version_ = 0;
};

}  // namespace game
