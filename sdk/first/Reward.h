#pragma once
// What the kit says the viewer earned; the game grants its own reward and ignores these values.
#include <string>

namespace sdk::first {

struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace sdk::first
