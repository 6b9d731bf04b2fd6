#pragma once
// THE DRAWING SEAM of the simulated advertisements. AdOverlay decides what is on screen; a view
// draws it. The default view draws nothing (headless runs and tests). The UI module builds the
// real one: a canvas sorted above every other canvas, with a full-screen card (countdown text,
// close button), the bottom banners with their dislike button, and the dislike dialog, built from
// the faces in the frame, and installed with AdOverlay::SetView at start-up. Input needs no view:
// the engine's input routing offers every tap to AdOverlay::Tap first and drops it when it
// returns true.
#include "sdk/sim/OverlayFrame.h"

namespace sdk::sim {

class AdOverlayView {
 public:
  virtual ~AdOverlayView() = default;
  // Called once per frame on the main thread, after the cards have advanced and before the UI
  // lays out and draws (the engine's Animation phase), also when the frame is empty, so the view
  // can hide what it showed.
  virtual void Present(const OverlayFrame& frame) { (void)frame; }
};

}  // namespace sdk::sim
