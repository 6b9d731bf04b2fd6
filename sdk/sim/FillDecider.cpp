#include "sdk/sim/FillDecider.h"

#include <algorithm>

namespace sdk::sim {

void FillDecider::Reset(const KitSettings& settings) {
  fill_ = settings.fill;
  ratio_ = std::clamp(settings.fillRatio, 0.0, 1.0);
  random_.seed(settings.fillSeed);
}

bool FillDecider::NextLoadFills() {
  switch (fill_) {
    case Fill::Always: return true;
    case Fill::Never: return false;
    case Fill::Ratio: {
      // The top 24 bits as a fraction in [0, 1): exact in a double and the same everywhere,
      // unlike the standard distributions, whose algorithms differ between libraries.
      double draw = static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);
      return draw < ratio_;
    }
  }
  return true;
}

}  // namespace sdk::sim
