/*
 * Writes one value before an engine frame and another before a pause, then expects both back once
 * a second Engine has opened the same folder.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

TEST(SaveSystem, CommitsAtTheEndOfEachFrameAndFlushesOnPause) {
  testing::TempFolder folder;
  {
    Engine engine;
    Save().Open(folder.Path());
    Save().SetInt("Heart", 12);
    engine.Frame(1.0 / 60);
    Save().SetString("level1", "win");
    engine.NotifyPause();
  }
  Engine again;
  Save().Open(folder.Path());
  EXPECT_EQ(Save().GetInt("Heart"), 12);
  EXPECT_EQ(Save().GetString("level1"), "win");
}

}  // namespace
}  // namespace engine
