#pragma once
// Picks the 3D render scale from measured frame times: when the frames of the last second take
// longer than the frame budget, the next smaller scale; when they would fit the budget well even
// at the next larger scale, that one. Frame times are the work of a frame (simulation, drawing,
// the buffer swap), without the limiter's sleep. A long frame now and then (a scene load) does not
// move it: it judges the median of a window of frames, and waits a whole window after each step.
// A step down that does not make frames at least a tenth faster is taken back, and the scale
// goes no lower from then on: where the cost is not in the pixels (many small triangles on a
// software renderer), a smaller scale only blurs the picture.
#include <vector>

namespace engine {

class RenderScaleGovernor {
 public:
  static constexpr float kSteps[] = {1.0f, 0.85f, 0.75f, 0.65f, 0.5f};
  static constexpr int kWindowFrames = 60;

  RenderScaleGovernor(double budgetSeconds, float startScale);

  // Adds one frame's work time; returns the scale to draw at from now on.
  float AddFrame(double workSeconds);
  float scale() const { return kSteps[step_]; }

 private:
  double budget_;
  int step_ = 0;
  int lowestStep_;               // the smallest scale worth trying
  double medianBeforeStep_ = 0;  // of the window before the last step down; 0 when none is on trial
  std::vector<double> window_;
};

}  // namespace engine
