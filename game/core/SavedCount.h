#pragma once
// Adding to a saved count (a currency, a counter, a target). Saved integers are 32-bit, and a
// player who hoards long enough, or a damaged save, must never wrap a total round to a large
// negative number: sums stop at the largest value instead.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/save/SaveSystem.h"

namespace game::saved_count {

// a + b, held inside the range of a 32-bit integer.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// Writes the saved integer `key` (absent reads 0) plus `amount`, saturated, and returns it.
inline int Add(std::string_view key, int amount) {
  engine::SaveStore& save = engine::Save();
  const int total = SaturatingAdd(save.GetInt(key), amount);
  save.SetInt(key, total);
  return total;
}

// A saved currency ("Heart", "Fertilizer"): absent reads 0, and so does a negative value, which
// only a damaged save or an older build's wrapped sum can hold.
inline int ReadCurrency(std::string_view key) {
  const int saved = engine::Save().GetInt(key);
  return saved < 0 ? 0 : saved;
}

// Writes the currency `key`, read as ReadCurrency does, plus `amount`, saturated, and returns it.
inline int AddToCurrency(std::string_view key, int amount) {
  const int total = SaturatingAdd(ReadCurrency(key), amount);
  engine::Save().SetInt(key, total);
  return total;
}

}  // namespace game::saved_count
