#pragma once
// A small deterministic random source (xorshift32), so a level's seed gives the same layout on
// every machine and compiler; the standard distributions are not specified bit for bit.
#include <cstdint>
#include <vector>

namespace levelgen {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  std::uint32_t Next();
  // 0 <= result < count; count must be positive.
  int Below(int count);
  // A number in [low, high).
  float Between(float low, float high);

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
  }

 private:
  std::uint32_t state_;
};

}  // namespace levelgen
