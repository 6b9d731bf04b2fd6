/*
 * Connects the two simulated ad kits to the running game. Install configures both kits, then gives
 * the shared overlay a view and the event system a press interceptor. From then on drawing and
 * presses both pass through SyncedOverlay, which first brings the overlay to the current window
 * size, so what is drawn and what can be tapped agree.
 */
#include "game/ads/SimulatedAds.h"

#include "engine/input/PointerInput.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/SimulatedAdView.h"
#include "sdk/first/Kit.h"
#include "sdk/second/Kit.h"
#include "sdk/sim/AdOverlay.h"
#include "sdk/sim/KitSettingsText.h"

namespace game {
namespace {

std::string Configure(sdk::sim::KitSettings settings, const std::string& text, bool autoClose,
                      sdk::sim::KitSettings& out) {
  // Set before the text is applied, so the text has the last word. The flag can switch automatic
  // closing on but does not switch off a default that has it on.
  settings.autoClose = settings.autoClose || autoClose;
  std::string error = sdk::sim::KitSettingsText::Apply(text, settings);
  out = settings;
  return error;
}

// The overlay lays its cards and banners out for the screen the game draws on.
sdk::sim::AdOverlay& SyncedOverlay() {
  sdk::sim::AdOverlay& overlay = sdk::sim::AdOverlay::Current();
  const engine::Screen& screen = engine::Engine::current().Get<engine::Screen>();
  sdk::sim::ScreenSize size{screen.width(), screen.height()};
  if (overlay.screenSize() != size) overlay.SetScreenSize(size);
  return overlay;
}

// Keeps the overlay's screen in step with the window before it draws.
class SyncingView : public SimulatedAdView {
 public:
  void Present(const sdk::sim::OverlayFrame& frame) override {
    sdk::sim::AdOverlay& overlay = SyncedOverlay();
    if (overlay.screenSize() == frame.screen) SimulatedAdView::Present(frame);
    else SimulatedAdView::Present(overlay.CurrentFrame());
  }
};

}  // namespace

std::string SimulatedAds::Check(const std::string& settingsText) {
  sdk::sim::KitSettings scratch;
  // Applied to a throwaway object, so no kit changes.
  return sdk::sim::KitSettingsText::Apply(settingsText, scratch);
}

std::string SimulatedAds::Install(const Setup& setup) {
  std::string problems;
  sdk::sim::KitSettings first, second;
  if (std::string e = Configure(sdk::first::Kit::DefaultSettings(), setup.firstKitSettings, setup.autoClose, first);
      !e.empty())
    problems += "first ad kit: " + e;
  if (std::string e = Configure(sdk::second::Kit::DefaultSettings(), setup.secondKitSettings, setup.autoClose, second);
      !e.empty())
    problems += (problems.empty() ? "" : "; ") + std::string("second ad kit: ") + e;
  sdk::first::Kit::Current().Configure(first);
  sdk::second::Kit::Current().Configure(second);
  SyncedOverlay().SetView(std::make_unique<SyncingView>());
  engine::Engine::current().Get<engine::EventSystem>().SetPressInterceptor(&SimulatedAds::OfferPress);
  return problems;
}

bool SimulatedAds::OfferPress(const engine::PointerInput& press) {
  sdk::sim::AdOverlay& overlay = SyncedOverlay();
  // A press with a forced target is not judged by its position, only by whether a card covers the
  // game.
  if (press.forcedTarget) return overlay.isCovered();
  // Pointers count from the bottom left, the overlay from the top left.
  const float fromTop = static_cast<float>(overlay.screenSize().height) - press.position.y;
  // On a screen 720 high, a press at y 700 is 20 from the top.
  return overlay.Tap(press.position.x, fromTop);
}

}  // namespace game
