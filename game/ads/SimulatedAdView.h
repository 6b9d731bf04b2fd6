#pragma once
// Draws the stand-in kits' simulated advertisements with the engine's UI: one canvas sorted above
// every game canvas, built from the prefab "Prefabs/AdOverlay" the first time there is anything
// to show, kept for the whole run. Each frame it places what the overlay says is on screen:
// banners at the bottom with their dislike button, the dislike dialog with one row per reason,
// and the full-screen cards (title, countdown, reward note, close button) on top.
//
// The prefab is scene data; the view needs its containers "Banners", "Dislike" (with "Shade" and
// "Dialog") and "Cards", and under "Templates" the "Banner" (children "Label" and "Dislike"),
// "DislikeRow" (child "Label") and "Card" (children "RewardedTitle", "InterstitialTitle",
// "RewardCountdown", "Countdown", "RewardEarned", "PlaybackFailed", "Close"). A label's text in
// the prefab is a pattern: each "{}" takes the next value (the seconds left, the banner's
// creative and count, the reason). The canvas catches no pointers: presses reach the overlay
// through the event system's interceptor before any UI.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "sdk/sim/AdOverlayView.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class SimulatedAdView : public sdk::sim::AdOverlayView {
 public:
  static constexpr const char* kPrefab = "Prefabs/AdOverlay";

  ~SimulatedAdView() override;
  void Present(const sdk::sim::OverlayFrame& frame) override;

  // The canvas object once built (tests and screenshots look at it).
  engine::GameObject* root() const { return root_.get(); }

 private:
  // A copied template with the labels whose prefab text is a pattern.
  struct Piece {
    engine::Ref<engine::GameObject> object;
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> patterns;
  };

  bool EnsureBuilt();
  Piece& PieceAt(std::vector<Piece>& pool, const char* templateName, const char* container, size_t index);
  void PresentBanners(const sdk::sim::OverlayFrame& frame);
  void PresentDislikeDialog(const sdk::sim::OverlayFrame& frame);
  void PresentCards(const sdk::sim::OverlayFrame& frame);
  static void HideFrom(std::vector<Piece>& pool, size_t count);

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Canvas> canvas_;
  std::vector<Piece> banners_;
  std::vector<Piece> rows_;
  std::vector<Piece> cards_;
  bool buildFailed_ = false;
  int screenHeight_ = 0;
};

}  // namespace game
