/*
 * Turns getenv's null for an unset variable into an empty string.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

std::string Environment::Get(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace engine
