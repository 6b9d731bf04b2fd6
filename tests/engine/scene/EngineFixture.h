#pragma once
// A fresh engine for each test, stepped on a virtual clock.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  Engine engine;
  void Frames(int n, double seconds = 1.0 / 60.0) { engine.RunFrames(n, seconds); }
};

}  // namespace engine::testing
