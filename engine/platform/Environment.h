#pragma once
// The process environment, read in one place so that the rest of the engine never depends on a
// desktop's variables (a phone has none of them).
#include <string>

namespace engine {

class Environment {
 public:
  // The variable's value; empty when it is unset or set to nothing, which every reader here
  // treats alike.
  static std::string Get(const char* name);
};

}  // namespace engine
