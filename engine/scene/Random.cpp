/*
 * Serves random draws from one shared generator, unless values pinned by a test are waiting, which
 * are used up first.
 */
#include "engine/scene/Random.h"

#include <algorithm>
#include <deque>
#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

std::deque<int>& Queued() {
  static std::deque<int> queued;
  return queued;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  if (!Queued().empty()) {
    int next = Queued().front();
    Queued().pop_front();
    // With 7 queued, Range(0, 3) returns 2, and the 7 is used up.
    return std::clamp(next, minInclusive, maxExclusive - 1);
  }
  std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
  return pick(Generator());
}

void Random::InitState(std::uint32_t seed) {
  Generator().seed(seed);
  // Leftover pinned values would otherwise come before the seeded sequence.
  Queued().clear();
}

void Random::QueueForTesting(std::vector<int> values) {
  Queued().insert(Queued().end(), values.begin(), values.end());
}

}  // namespace engine
