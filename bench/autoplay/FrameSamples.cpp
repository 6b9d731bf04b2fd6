/*
 * Reduces the recorded values to summary figures on demand, giving 0 when there are none; the
 * percentile sorts a copy, so the samples keep their order.
 */
#include "FrameSamples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

double FrameSamples::Mean() const {
  if (values_.empty()) return 0;
  return std::accumulate(values_.begin(), values_.end(), 0.0) / double(values_.size());
}

double FrameSamples::Percentile95() const {
  if (values_.empty()) return 0;
  std::vector<double> sorted = values_;
  std::sort(sorted.begin(), sorted.end());
  // With 10 samples, 9.5 rounds up to rank 10, which is index 9.
  const size_t rank = static_cast<size_t>(std::ceil(0.95 * double(sorted.size())));
  return sorted[std::max<size_t>(rank, 1) - 1];
}

double FrameSamples::Max() const { return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end()); }

}  // namespace bench
