#pragma once
// The kit's report that it has finished initialising.
#include <string>

namespace sdk::first {

struct InitializationStatus {
  bool isReady = true;
  std::string description;
};

}  // namespace sdk::first
