/*
 * Connects the panel's toggles and step buttons to the shared ComfortSettings and plays a key
 * sound for each action. The panel keeps no copy of a value: handlers write to the settings, and
 * Refresh reads them back into the widgets.
 */
#include "game/shell/ComfortPanel.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AudioManager.h"
#include "game/core/ComfortSettings.h"

namespace game {
namespace {

// Looked up on each call, so the panel holds no reference that could outlive the engine's current
// instance.
ComfortSettings& Settings() { return engine::Engine::current().Get<ComfortSettings>(); }
void Click() { AudioManager::Sound("key"); }

}  // namespace

void ComfortPanel::Reflect(engine::Reflector& r) {
  r.Field("leftHandedToggle", leftHandedToggle);
  r.Field("batterySaverToggle", batterySaverToggle);
  r.Field("cameraShakeToggle", cameraShakeToggle);
  r.Field("sizeText", sizeText);
  r.Field("marginText", marginText);
  r.Operation("Open", [this] { Open(); });
  r.Operation("Close", [this] { Close(); });
  // The toggle operations receive the new state as a bool; the others take no argument.
  r.Operation("LeftHanded", engine::BoolOperation([this](bool on) { LeftHanded(on); }));
  r.Operation("BatterySaver", engine::BoolOperation([this](bool on) { BatterySaver(on); }));
  r.Operation("CameraShake", engine::BoolOperation([this](bool on) { CameraShake(on); }));
  r.Operation("SizeDown", [this] { SizeDown(); });
  r.Operation("SizeUp", [this] { SizeUp(); });
  r.Operation("MarginDown", [this] { MarginDown(); });
  r.Operation("MarginUp", [this] { MarginUp(); });
}

void ComfortPanel::Open() {
  gameObject().SetActive(true);
  // Activating an inactive panel already refreshes it through OnEnable; this call also covers a
  // panel that was open before.
  Refresh();
  Click();
}

void ComfortPanel::Close() {
  gameObject().SetActive(false);
  Click();
}

void ComfortPanel::LeftHanded(bool on) {
  Click();
  Settings().SetLeftHanded(on);
}

void ComfortPanel::BatterySaver(bool on) {
  Click();
  // The toggle only chooses between two fixed rates.
  Settings().SetFrameRate(on ? ComfortSettings::kLowFrameRate : ComfortSettings::kHighFrameRate);
}

void ComfortPanel::CameraShake(bool on) {
  Click();
  Settings().SetCameraShake(on);
}

// Steps from the value currently in the settings and checks no limits itself. Refresh then shows
// the value read back, so the text matches what the settings kept even if that differs from the
// requested step. The other three step handlers work the same way.
void ComfortPanel::SizeDown() {
  Click();
  Settings().SetUiScalePercent(Settings().uiScalePercent() - ComfortSettings::kUiScaleStep);
  Refresh();
}

void ComfortPanel::SizeUp() {
  Click();
  Settings().SetUiScalePercent(Settings().uiScalePercent() + ComfortSettings::kUiScaleStep);
  Refresh();
}

void ComfortPanel::MarginDown() {
  Click();
  Settings().SetSafeMarginDp(Settings().safeMarginDp() - ComfortSettings::kSafeMarginStepDp);
  Refresh();
}

void ComfortPanel::MarginUp() {
  Click();
  Settings().SetSafeMarginDp(Settings().safeMarginDp() + ComfortSettings::kSafeMarginStepDp);
  Refresh();
}

// Shown as set, without reporting a change: opening the panel is no toggle press.
void ComfortPanel::Refresh() {
  const ComfortSettings& settings = Settings();
  if (leftHandedToggle) leftHandedToggle->SetIsOnWithoutNotify(settings.leftHanded());
  // Any rate other than kLowFrameRate shows the saver as off.
  if (batterySaverToggle) batterySaverToggle->SetIsOnWithoutNotify(settings.frameRate() == ComfortSettings::kLowFrameRate);
  if (cameraShakeToggle) cameraShakeToggle->SetIsOnWithoutNotify(settings.cameraShake());
  if (sizeText) sizeText->text = fmt::format("{}%", settings.uiScalePercent());
  if (marginText) marginText->text = fmt::format("{} dp", settings.safeMarginDp());
}

}  // namespace game
