/*
 * Turns a JSON layout file into pixel rectangles for the simulated advertisements. Load fills a
 * layout or returns nothing with an error text, while Fallback gives one whose dp sizes are all
 * zero. The rectangle methods then take the current screen on each call and scale through
 * PixelsPerDp, so a resize needs no update here. Later rectangles build on earlier ones: the
 * dislike button on its banner, a row on the whole dialog.
 */
#include "sdk/sim/OverlayLayout.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace sdk::sim {

std::filesystem::path OverlayLayout::DefaultFile() {
  return std::filesystem::path(PRICKLY_SOURCE_ASSETS) / "ads" / "simulated-ads.json";
}

std::optional<OverlayLayout> OverlayLayout::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  // The json exception base class covers malformed text, a missing key and a wrong type alike, so
  // a bad file ends as an error text and not as a throw to the caller.
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    OverlayLayout layout;
    layout.defaultScreen_ = {j.at("defaultScreen").at("width").get<int>(),
                             j.at("defaultScreen").at("height").get<int>()};
    layout.screenHeightDp_ = j.at("screenHeightDp").get<float>();
    layout.closeButtonDp_ = j.at("card").at("closeButtonDp").get<float>();
    layout.closeMarginDp_ = j.at("card").at("closeMarginDp").get<float>();
    for (const auto& row : j.at("smartBanner").at("heights")) {
      SmartHeight h;
      if (row.contains("upToScreenHeightDp")) h.upToScreenHeightDp = row["upToScreenHeightDp"].get<float>();
      h.heightDp = row.at("heightDp").get<float>();
      layout.smartHeights_.push_back(h);
    }
    layout.dislikeButtonDp_ = j.at("expressBanner").at("dislikeButtonDp").get<float>();
    // At least one creative is kept even when the file says zero or less.
    layout.expressCreatives_ = std::max(1, j.at("expressBanner").at("creatives").get<int>());
    layout.dislikeWidthDp_ = j.at("dislikeDialog").at("widthDp").get<float>();
    layout.dislikeRowDp_ = j.at("dislikeDialog").at("rowHeightDp").get<float>();
    layout.dislikeReasons_ = j.at("dislikeDialog").at("reasons").get<std::vector<std::string>>();
    // PixelsPerDp divides by screenHeightDp_, and with zero there every size would quietly become
    // zero.
    if (layout.screenHeightDp_ <= 0 || layout.defaultScreen_.width <= 0 || layout.defaultScreen_.height <= 0) {
      error = file.string() + ": the screen sizes must be positive";
      return std::nullopt;
    }
    return layout;
  } catch (const nlohmann::json::exception& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}

OverlayLayout OverlayLayout::Fallback() {
  OverlayLayout layout;
  layout.wholeCardCloses_ = true;
  return layout;
}

float OverlayLayout::PixelsPerDp(ScreenSize screen) const {
  return screenHeightDp_ > 0 ? static_cast<float>(screen.height) / screenHeightDp_ : 0.f;
}

// With 640 dp for the height, a 1080x1920 screen has 3 pixels per dp, so a 30 dp button with a 10
// dp margin lands at x = 1080 - 30 - 90 = 960, y = 30.
ScreenRect OverlayLayout::CloseButton(ScreenSize screen) const {
  if (wholeCardCloses_) return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  float dp = PixelsPerDp(screen);
  float size = closeButtonDp_ * dp;
  float margin = closeMarginDp_ * dp;
  return {screen.width - margin - size, margin, size, size};
}

float OverlayLayout::SmartBannerHeightDp(ScreenSize screen) const {
  float dp = PixelsPerDp(screen);
  if (dp <= 0) return 0;
  float screenDp = screen.height / dp;
  // The first row that fits wins, so limits must ascend in the file, and a row without a limit
  // hides those after it.
  for (const SmartHeight& h : smartHeights_)
    if (!h.upToScreenHeightDp || screenDp <= *h.upToScreenHeightDp) return h.heightDp;
  return 0;
}

ScreenRect OverlayLayout::BottomBanner(ScreenSize screen, float widthDp, float heightDp) const {
  float dp = PixelsPerDp(screen);
  float width = std::min(widthDp * dp, static_cast<float>(screen.width));
  float height = std::min(heightDp * dp, static_cast<float>(screen.height));
  return {(screen.width - width) / 2, screen.height - height, width, height};
}

ScreenRect OverlayLayout::DislikeButton(ScreenSize screen, const ScreenRect& banner) const {
  float size = std::min(dislikeButtonDp_ * PixelsPerDp(screen), banner.height);
  return {banner.right() - size, banner.y + (banner.height - size) / 2, size, size};
}

ScreenRect OverlayLayout::DislikeDialog(ScreenSize screen) const {
  float dp = PixelsPerDp(screen);
  float width = std::min(dislikeWidthDp_ * dp, static_cast<float>(screen.width));
  float height = std::min(dislikeRowDp_ * dp * dislikeReasons_.size(), static_cast<float>(screen.height));
  return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

ScreenRect OverlayLayout::DislikeRow(ScreenSize screen, int index) const {
  ScreenRect dialog = DislikeDialog(screen);
  // Divides the dialog's final height, so rows shrink together when the dialog was cut to the
  // screen. The index is not checked.
  float row = dislikeReasons_.empty() ? 0 : dialog.height / dislikeReasons_.size();
  return {dialog.x, dialog.y + row * index, dialog.width, row};
}

}  // namespace sdk::sim
