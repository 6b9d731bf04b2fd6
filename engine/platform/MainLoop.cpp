/*
 * Calls frame until it returns false, then returns finish's result.
 */
#include "engine/platform/MainLoop.h"

namespace engine::MainLoop {

int Run(std::function<bool()> frame, std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace engine::MainLoop
