#pragma once
// A level from the test fixture, with handles on its controllers and a few moves a player makes.
#include "tests/game/support/GameTest.h"
#include "engine/scene/Time.h"
#include "game/level/ButtonControl.h"
#include "game/level/CurrentQuest.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {

class LevelTest : public GameTest {
 protected:
  UIControl& level() { return *UIControl::_uiControl; }
  PlayerControl& hero() { return *PlayerControl::playerControl; }
  CurrentQuest& quest() { return *CurrentQuest::_currentQuest; }
  ButtonControl& buttons() { return *ButtonControl::buttonControl; }

  // Loads the fixture level as scene `sceneName` and checks its controllers are there.
  void Play(const std::string& sceneName, const std::string& file = "Level") {
    ASSERT_TRUE(LoadScene(sceneName, file));
    ASSERT_TRUE(UIControl::_uiControl && PlayerControl::playerControl && CurrentQuest::_currentQuest &&
                ButtonControl::buttonControl);
  }
  // Puts the goal where the hero's sweep finds it and runs one frame long enough to hold a
  // physics step, which the sweep is part of.
  void ReachGoal() {
    At("Level/Goal")->transform().SetPosition(hero().transform().position() + glm::vec3(0, 5, 0));
    PhysicsFrame();
  }
  void PhysicsFrame() { Frames(1, engine::Time::kFixedDeltaTime); }
  // A pickup of the given tag within the hero's sweep.
  engine::GameObject* PickupNearHero(const std::string& tag) {
    engine::GameObject* pickup = Spawn("Prefabs/TestPickup", hero().transform().position() + glm::vec3(1, 5, 0));
    pickup->FindChild("collider")->tag = tag;
    return pickup;
  }
  // Completes tasks as play would: counts reach their targets and the quest panel checks them.
  void CompleteEnemiesTask() {
    level().enemyNum = CurrentQuest::kEnemiesTarget;
    quest().Enemy();
  }
  void CompleteHeartsTask() {
    level().heart = CurrentQuest::kHeartsTarget;
    quest().Heart();
  }
  engine::GameObject* QuestRow(size_t i) { return quest().RowParent()->child(i); }
};

}  // namespace game::testing
