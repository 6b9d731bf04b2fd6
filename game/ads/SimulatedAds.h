#pragma once
// Puts the stand-in ad kits into the running game: each kit's settings from its defaults and a
// settings text (the --ad-kit-first and --ad-kit-second options, see sdk::sim::KitSettingsText),
// the drawn view of their advertisements (SimulatedAdView), and the routing that offers every
// press to the advertisements before the game sees it.
#include <string>

namespace engine {
struct PointerInput;
}

namespace game {

class SimulatedAds {
 public:
  struct Setup {
    std::string firstKitSettings;
    std::string secondKitSettings;
    // Runs with nobody to tap close (headless, the built-in player): every advertisement closes
    // by itself when its countdown ends. A settings text may still say otherwise.
    bool autoClose = false;
  };

  // Main thread, once the engine exists. Returns "" or the reason a settings text was refused
  // (that kit then keeps its defaults).
  static std::string Install(const Setup& setup);
  // Checks a settings text without applying it. Returns "" or the reason.
  static std::string Check(const std::string& settingsText);

  // The press routing: whether the advertisements take this press (it then reaches nothing of
  // the game). A full-screen card takes every press, a banner or the dislike dialog the presses
  // on them; presses of key bindings are only taken while a card covers the game.
  static bool OfferPress(const engine::PointerInput& press);
};

}  // namespace game
