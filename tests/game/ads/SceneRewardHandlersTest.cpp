// Every shipped scene that asks for rewarded videos pays each kind its buttons can ask for: once
// the panel of an asking button is open, a screen of that scene has registered the kind, and no
// kind stays registered from a scene that has gone.
#include <set>
#include <string>
#include <vector>

#include "tests/engine/support/LogCapture.h"
#include "tests/game/home/HubTest.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/SaveKeys.h"
#include "game/home/LevelSelect.h"

namespace game::testing {
namespace {

// Operations that, bound to a button, ask for a rewarded video of a kind. The level map's buttons
// (LevelSelect) ask for `level` from their own code.
struct Asker {
  const char* component;
  const char* operation;
  AdType kind;
};
constexpr Asker kAskers[] = {
    {"ShopController", "UnlockBtnOnclick", AdType::shopSkin},
    {"ButtonControl", "Get", AdType::levelSkin},
    {"CanvasControl", "GetAdd", AdType::coin},
    {"ButtonControl", "Again", AdType::again},
    {"Plots", "Skip", AdType::skip},
};

struct AskingButton {
  engine::GameObject* object;
  AdType kind;
};

void CollectAskers(engine::GameObject& object, std::vector<AskingButton>& found) {
  if (object.GetComponent<LevelSelect>()) found.push_back({&object, AdType::level});
  if (auto* button = object.GetComponent<engine::Button>()) {
    const engine::UiEvent<>& click = button->onClick;
    for (size_t i = 0; i < click.components.size() && i < click.operations.size(); ++i)
      for (const Asker& asker : kAskers)
        if (click.components[i] == asker.component && click.operations[i] == asker.operation)
          found.push_back({&object, asker.kind});
  }
  for (size_t i = 0; i < object.childCount(); ++i) CollectAskers(*object.child(i), found);
}

struct SceneCase {
  const char* scene;
  int storyStage;
  std::set<AdType> asks;  // at least these
};

class SceneRewardHandlersTest : public HubTest {
 protected:
  std::vector<AskingButton> AskingButtons() {
    std::vector<AskingButton> found;
    for (auto& root : engine.scenes().activeScene().roots()) CollectAskers(*root, found);
    return found;
  }
  // Opens every panel on the way to the button, as a player reaching it would.
  static void Reach(engine::GameObject* button) {
    for (engine::GameObject* at = button; at; at = at->parent()) at->SetActive(true);
  }
};

TEST_F(SceneRewardHandlersTest, EveryKindAShippedSceneAsksForHasALiveHandlerThere) {
  KeepDataManager();
  const std::vector<SceneCase> cases = {
      {"HomeOne", 2, {AdType::coin, AdType::level}},
      {"HomeOne 1", 2, {AdType::coin, AdType::level}},
      {"HomeTwo", 2, {AdType::coin, AdType::level}},
      {"HomeTwo 1", 2, {AdType::coin, AdType::level}},
      {"1", 1, {AdType::levelSkin, AdType::again, AdType::skip}},  // the first story and the tutorial
      {"12", 2, {AdType::levelSkin, AdType::again, AdType::skip}},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.scene);
    save().SetInt(keys::kStoryStage, c.storyStage);
    Open(c.scene);
    std::vector<AskingButton> buttons = AskingButtons();
    std::set<AdType> asked;
    for (const AskingButton& b : buttons) {
      asked.insert(b.kind);
      Reach(b.object);
    }
    Frames(1);
    for (AdType kind : c.asks) EXPECT_TRUE(asked.contains(kind)) << "a button asks for " << AdTypeName(kind);
    for (int value = 0; value < kAdTypeCount; ++value) {
      const auto kind = static_cast<AdType>(value);
      EXPECT_EQ(RewardHandlers::HasHandler(kind), asked.contains(kind))
          << AdTypeName(kind) << (asked.contains(kind) ? ": asked for, but no screen pays it"
                                                      : ": paid, though nothing here asks (left from another scene?)");
    }
  }
}

}  // namespace
}  // namespace game::testing
