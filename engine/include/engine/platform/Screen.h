#pragma once
// The screen the game draws on, in pixels: what game code reads for its size and for where
// touch controls may go. The window reports the real values; until it does (and headless) the
// screen is 1920 × 1080 at 160 dpi with nothing cut off.
#include "engine/scene/Subsystem.h"

namespace engine {

struct ScreenRect {
  int x = 0;
  int y = 0;  // from the top
  int width = 0;
  int height = 0;
};

// Pixels along each edge that notches, rounded corners or system bars cover.
struct ScreenInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class Screen : public Subsystem {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
  // The density at which one density-independent pixel (dp) is one pixel.
  static constexpr float kBaselineDpi = 160.0f;

  int width() const { return width_; }
  int height() const { return height_; }
  // The window calls this at start and on every resize. Sizes below 1 are ignored with a warning.
  void SetSize(int width, int height);

  float dpi() const { return dpi_; }
  // Values of 0 or less are ignored with a warning.
  void SetDpi(float dotsPerInch);
  // Touch targets are sized in dp (at least 48 dp) so they keep their physical size.
  float DpToPixels(float dp) const { return dp * dpi_ / kBaselineDpi; }

  // The part of the screen nothing covers: the whole screen less the insets.
  ScreenRect safeArea() const;
  // Negative insets count as 0.
  void SetSafeAreaInsets(ScreenInsets insets);

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float dpi_ = kBaselineDpi;
  ScreenInsets insets_;
};

}  // namespace engine
