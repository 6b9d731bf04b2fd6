#pragma once
// Everything the simulated advertisements put on screen this frame, in drawing order: banners,
// then the dislike dialog, then the full-screen cards (the last one on top of everything).
#include <optional>
#include <vector>

#include "sdk/sim/BannerFace.h"
#include "sdk/sim/CardFace.h"
#include "sdk/sim/DislikeDialogFace.h"
#include "sdk/sim/ScreenSize.h"

namespace sdk::sim {

struct OverlayFrame {
  ScreenSize screen;
  std::vector<BannerFace> banners;
  std::optional<DislikeDialogFace> dislikeDialog;
  std::vector<CardFace> cards;

  bool empty() const { return banners.empty() && !dislikeDialog && cards.empty(); }
};

}  // namespace sdk::sim
