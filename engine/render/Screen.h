#pragma once
// The size of the drawing surface in pixels, as game code reads it, and the frame rate the main
// loop aims for. The window backend keeps the size in line with the window; headless runs and
// tests set it themselves. Screen positions are pixels with the origin at the bottom-left corner
// and y pointing up.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;
  static constexpr int kDefaultFrameRate = 60;

  static int width() { return width_; }
  static int height() { return height_; }
  // Sizes below 1 pixel are raised to 1.
  static void SetSize(int width, int height);

  // Frames per second the loop paces itself to; 0 or less: as fast as the display allows.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace engine
