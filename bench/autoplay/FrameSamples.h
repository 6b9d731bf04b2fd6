#pragma once
// Per-frame figures of one measured run: mean, 95th percentile and largest value.
#include <cstddef>
#include <vector>

namespace bench {

class FrameSamples {
 public:
  void Add(double value) { values_.push_back(value); }
  size_t count() const { return values_.size(); }
  double Mean() const;
  // The value that 95 % of the frames stay at or below (nearest rank); 0 without samples.
  double Percentile95() const;
  double Max() const;

 private:
  std::vector<double> values_;
};

}  // namespace bench
