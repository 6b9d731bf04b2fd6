#pragma once
// The running game's save store as an engine service: it commits the frame's writes as the last
// step of every frame and flushes when the application pauses or quits.
#include "engine/save/SaveStore.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class SaveSystem : public Subsystem {
 public:
  SaveStore store;

  void OnPhase(Phase phase) override {
    if (phase == Phase::EndOfFrame) store.CommitFrame();
  }
  void OnApplicationPause() override { store.Flush(); }
};

// The save store of the running game (Engine::current()).
SaveStore& Save();

}  // namespace engine
