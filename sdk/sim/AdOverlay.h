#pragma once
// The simulated advertisements of both kits on screen: full-screen cards over everything, banners
// at the bottom, the banners' dislike dialog. An engine service: each frame it advances on
// UNSCALED time, so an advertisement plays on while the game is paused (time scale 0), then hands
// what is on screen to its view (AdOverlayView, the drawing seam).
//
// Taps: the engine's input routing offers every tap here first (Tap). While a card shows, every
// tap is the card's and none reaches the game; otherwise taps on a banner or the dislike dialog
// are theirs. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Subsystem.h"
#include "sdk/sim/AdBanner.h"
#include "sdk/sim/AdCard.h"
#include "sdk/sim/AdOverlayView.h"
#include "sdk/sim/DislikeDialog.h"
#include "sdk/sim/OverlayFrame.h"
#include "sdk/sim/OverlayLayout.h"

namespace sdk::sim {

class AdOverlay : public engine::Subsystem {
 public:
  using Handle = std::uint64_t;

  // Reads the layout from the game's assets (a developer error and the fallback layout when it
  // cannot be read).
  AdOverlay();
  explicit AdOverlay(OverlayLayout layout);

  // The overlay of the running engine, created on first use.
  static AdOverlay& Current();

  // Puts a card on top of everything and reports it shown. Returns its handle.
  Handle ShowCard(const AdCardOptions& options, AdCardEvents events);
  // Takes a card away without reporting anything (its ad object was destroyed).
  void RemoveCard(Handle card);
  Handle ShowBanner(const AdBannerOptions& options, AdBannerEvents events);
  // Takes a banner away (and its dislike dialog) without reporting anything.
  void RemoveBanner(Handle banner);
  void SetBannerSlideInterval(Handle banner, int milliseconds);

  // A tap at a point in screen pixels. Returns true when the tap was the advertisements' and
  // must not reach the game.
  bool Tap(float x, float y);

  // The platform reports the screen's size in pixels (default: the layout's default screen).
  void SetScreenSize(ScreenSize screen) { screen_ = screen; }
  ScreenSize screenSize() const { return screen_; }
  const OverlayLayout& layout() const { return layout_; }

  // Whether a card covers the game.
  bool isCovered() const { return !cards_.empty(); }
  const AdCard* TopCard() const;
  size_t bannerCount() const { return banners_.size(); }
  bool isDislikeDialogOpen() const { return dislike_.has_value(); }
  OverlayFrame CurrentFrame() const;

  // Installs the view that draws the overlay (nullptr: the view that draws nothing).
  void SetView(std::unique_ptr<AdOverlayView> view);

  // Moves every card and banner on by unscaled seconds; the engine calls it once per frame.
  void Advance(double seconds);
  void OnPhase(engine::Phase phase) override;

 private:
  struct CardEntry {
    Handle handle;
    AdCard card;
  };
  struct BannerEntry {
    Handle handle;
    AdBanner banner;
  };

  bool TapCard(float x, float y);
  bool TapDislikeDialog(float x, float y);
  bool TapBanner(float x, float y);
  BannerEntry* FindBanner(Handle banner);
  void DropClosedCards();

  OverlayLayout layout_;
  ScreenSize screen_;
  // Unique pointers, so an event handler that shows or removes another ad never moves the
  // entry whose event it handles.
  std::vector<std::unique_ptr<CardEntry>> cards_;  // the last one is on top
  std::vector<std::unique_ptr<BannerEntry>> banners_;
  std::optional<DislikeDialog> dislike_;
  std::unique_ptr<AdOverlayView> view_;
  Handle nextHandle_ = 1;
};

}  // namespace sdk::sim
