#pragma once
// Where the parts of the simulated advertisements sit on a screen of a given size, read from
// assets/ads/simulated-ads.json. Sizes in the file are in dp: one dp is the screen's height over
// screenHeightDp, so the card and banners keep their proportions on every screen.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/sim/ScreenRect.h"
#include "sdk/sim/ScreenSize.h"

namespace sdk::sim {

class OverlayLayout {
 public:
  // The layout file of the game's assets.
  static std::filesystem::path DefaultFile();
  // Reads a layout; on failure returns nothing and sets error (naming the file and the problem).
  static std::optional<OverlayLayout> Load(const std::filesystem::path& file, std::string& error);
  // Used when the file cannot be read: the whole card closes it (once closing is allowed), and
  // banners have no height, so they are never shown.
  static OverlayLayout Fallback();

  ScreenSize defaultScreen() const { return defaultScreen_; }
  float PixelsPerDp(ScreenSize screen) const;

  ScreenRect CloseButton(ScreenSize screen) const;
  // The kit's smart banner: full width, its height chosen by the screen's height in dp.
  float SmartBannerHeightDp(ScreenSize screen) const;
  // A banner of the given size in dp at the bottom of the screen, centred; never wider than the
  // screen.
  ScreenRect BottomBanner(ScreenSize screen, float widthDp, float heightDp) const;
  // The dislike button at the right end of a banner, as tall as the banner allows.
  ScreenRect DislikeButton(ScreenSize screen, const ScreenRect& banner) const;
  int expressCreatives() const { return expressCreatives_; }

  const std::vector<std::string>& dislikeReasons() const { return dislikeReasons_; }
  // The dislike dialog: one row per reason, centred on the screen.
  ScreenRect DislikeDialog(ScreenSize screen) const;
  ScreenRect DislikeRow(ScreenSize screen, int index) const;

 private:
  struct SmartHeight {
    std::optional<float> upToScreenHeightDp;  // none: every taller screen
    float heightDp = 0;
  };

  ScreenSize defaultScreen_;
  float screenHeightDp_ = 0;
  float closeButtonDp_ = 0;
  float closeMarginDp_ = 0;
  bool wholeCardCloses_ = false;
  std::vector<SmartHeight> smartHeights_;
  float dislikeButtonDp_ = 0;
  int expressCreatives_ = 1;
  float dislikeWidthDp_ = 0;
  float dislikeRowDp_ = 0;
  std::vector<std::string> dislikeReasons_;
};

}  // namespace sdk::sim
