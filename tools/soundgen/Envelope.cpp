#include "Envelope.h"

#include <algorithm>

namespace soundgen {

namespace {
// A step from silence to full level in one sample is an audible click; the shortest ramp we allow
// is a millisecond, which still reads as an instant attack.
constexpr double kShortestRamp = 0.001;
}  // namespace

double Envelope::LevelAt(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return HeldLevel(t);
  double released = (t - gate) / ReleaseTime();
  if (released >= 1.0) return 0.0;
  double remaining = 1.0 - released;
  return HeldLevel(gate) * remaining * remaining;
}

double Envelope::HeldLevel(double t) const {
  double rise = std::max(attack, kShortestRamp);
  if (t < rise) return t / rise;
  t -= rise;
  if (decay <= 0.0 || t >= decay) return sustain;
  // A cubic fall is steep at first and gentle later, close to the exponential decay of a plucked
  // or struck thing, yet it lands exactly on the sustain level when the decay time is over.
  double remaining = 1.0 - t / decay;
  return sustain + (1.0 - sustain) * remaining * remaining * remaining;
}

double Envelope::ReleaseTime() const { return std::max(release, kShortestRamp); }

}  // namespace soundgen
