#include "engine/render/RenderScaleGovernor.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Over the budget by more than this, the scale steps down.
constexpr double kSlowerThanBudget = 1.1;
// A step up is taken when the frame, grown by the pixels the larger scale adds, would still take
// no more than this share of the budget.
constexpr double kRoomAfterStepUp = 0.8;
// A step down has to make the frame at least this much faster to be kept.
constexpr double kWorthwhileGain = 0.9;

}  // namespace

RenderScaleGovernor::RenderScaleGovernor(double budgetSeconds, float startScale)
    : budget_(budgetSeconds), lowestStep_(int(std::size(kSteps)) - 1) {
  // The nearest step at or above the start, so a saved scale comes back as it was.
  step_ = 0;
  for (int i = 0; i < int(std::size(kSteps)); ++i)
    if (kSteps[i] >= startScale - 1e-3f) step_ = i;
  window_.reserve(kWindowFrames);
}

float RenderScaleGovernor::AddFrame(double workSeconds) {
  window_.push_back(workSeconds);
  if (int(window_.size()) < kWindowFrames) return scale();
  std::nth_element(window_.begin(), window_.begin() + kWindowFrames / 2, window_.end());
  const double median = window_[kWindowFrames / 2];
  window_.clear();
  if (medianBeforeStep_ > 0) {
    const bool helped = median <= medianBeforeStep_ * kWorthwhileGain;
    medianBeforeStep_ = 0;
    if (!helped) {
      --step_;
      lowestStep_ = step_;
      return scale();
    }
  }
  if (median > budget_ * kSlowerThanBudget && step_ < lowestStep_) {
    medianBeforeStep_ = median;
    ++step_;
  } else if (step_ > 0) {
    const double grow = double(kSteps[step_ - 1]) / kSteps[step_];
    if (median * grow * grow <= budget_ * kRoomAfterStepUp) --step_;
  }
  return scale();
}

}  // namespace engine
