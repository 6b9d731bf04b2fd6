/*
 * Checks that subsystems belong to one engine, are made on the first Get, and vanish from Find
 * once destroyed. Find looks without creating, which is why it can return null where Get cannot.
 * Counter tallies steps, and Watcher writes what it finds during teardown into a shared list that
 * outlives the engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace engine::testing {
namespace {

std::vector<std::string> teardown;

struct Counter : Subsystem {
  int steps = 0;
  // The comparison adds 1 for PrePhysics and 0 for other phases, so three frames of 0.02 s give 3.
  void OnPhase(Phase phase) override { steps += phase == Phase::PrePhysics; }
};

// Asks for the Counter while being destroyed after it, as a subsystem's teardown might.
struct Watcher : Subsystem {
  ~Watcher() override {
    teardown.push_back(Engine::current().Find<Counter>() ? "counter still there" : "counter gone");
  }
};

TEST(Subsystems, EachEngineHasItsOwnAndFindsOnlyThose) {
  {
    Engine first;
    EXPECT_EQ(first.Find<Counter>(), nullptr);
    Counter& made = first.Get<Counter>();
    EXPECT_EQ(first.Find<Counter>(), &made);
    EXPECT_EQ(&first.Get<Counter>(), &made) << "made once";
    first.RunFrames(3, 0.02);
    EXPECT_EQ(made.steps, 3);
  }
  Engine second;
  EXPECT_EQ(second.Find<Counter>(), nullptr) << "the first engine's is gone with it";
  auto replacement = std::make_unique<Counter>();
  Counter* raw = replacement.get();
  // The type id is the key, so Find<Counter> returns the object handed in.
  second.AddSubsystem(typeid(Counter), std::move(replacement));
  EXPECT_EQ(second.Find<Counter>(), raw);
}

TEST(Subsystems, OneDestroyedIsNotFoundByTheOthersTeardown) {
  teardown.clear();
  {
    Engine engine;
    engine.Get<Watcher>();
    engine.Get<Counter>();  // joins last, so it is destroyed first
  }
  EXPECT_EQ(teardown, std::vector<std::string>{"counter gone"});
}

}  // namespace
}  // namespace engine::testing
