// The registry that pays each reward kind through the screen that registered it: only a live
// owner's handler runs, the newest live one answers, each payout runs it once, and a kind that no
// live screen pays is a developer error that pays nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/support/LogCapture.h"
#include "engine/EngineComponents.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// A screen that records what it was paid.
class Payee : public engine::Component {
 public:
  Strings* paid = nullptr;
  void Pays(AdType kind, const std::string& as) {
    RewardHandlers::Register(kind, *this, [this, as] { paid->push_back(as); });
  }
};

class RewardHandlersTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  Strings paid;

  void SetUp() override { engine::RegisterEngineComponents(); }

  Payee* Screen(const std::string& name) {
    auto* payee = engine::GameObject::Create(name)->AddComponent<Payee>();
    payee->paid = &paid;
    return payee;
  }
  void ReloadTheLevel() {
    paid.push_back("first");
    engine::GameObject::Destroy(&first->gameObject());
    Screen("reloaded level")->Pays(AdType::again, "reloaded");
  }
  Payee* first = nullptr;

  void Destroy(Payee* payee) {
    engine::GameObject::Destroy(&payee->gameObject());
    engine.RunFrames(1);
  }
};

TEST_F(RewardHandlersTest, TheNewestLiveOwnerIsPaidOncePerPayout) {
  Payee* leaving = Screen("last scene's canvas");
  leaving->Pays(AdType::coin, "old coin");
  Payee* arriving = Screen("this scene's canvas");
  arriving->Pays(AdType::coin, "new coin");
  arriving->Pays(AdType::skip, "skip");

  AdMiddleware::PayReward(AdType::coin);
  EXPECT_EQ(paid, Strings{"new coin"}) << "one handler, once";
  AdMiddleware::PayReward(AdType::skip);
  EXPECT_EQ(paid, (Strings{"new coin", "skip"})) << "each kind its own handler";

  arriving->Pays(AdType::coin, "coin again");
  AdMiddleware::PayReward(AdType::coin);
  EXPECT_EQ(paid.back(), "coin again") << "registering again replaces the owner's handler";
  EXPECT_EQ(paid.size(), 3u);

  Destroy(arriving);
  AdMiddleware::PayReward(AdType::coin);
  EXPECT_EQ(paid.back(), "old coin") << "the earlier owner, still alive, answers again";
  EXPECT_EQ(paid.size(), 4u);
}

TEST_F(RewardHandlersTest, AKindWithNoLiveOwnerIsADeveloperErrorAndPaysNothing) {
  Payee* gone = Screen("unloaded level");
  gone->Pays(AdType::again, "again");
  gone->Pays(AdType::levelSkin, "levelSkin");
  Destroy(gone);

  struct Case {
    AdType kind;
    const char* named;
  };
  for (Case c : {Case{AdType::again, "again"}, Case{AdType::levelSkin, "levelSkin"},
                 Case{AdType::shopSkin, "shopSkin"}, Case{static_cast<AdType>(9), "9"}}) {
    SCOPED_TRACE(c.named);
    test_support::LogCapture log;
    EXPECT_FALSE(RewardHandlers::HasHandler(c.kind));
    EXPECT_FALSE(RewardHandlers::Pay(c.kind));
    EXPECT_EQ(log.text(), std::string("error: ad reward: no screen pays ") + c.named + " videos here; nothing paid\n");
  }
  EXPECT_TRUE(paid.empty());
}

TEST_F(RewardHandlersTest, AHandlerMayRegisterAndDestroyItsOwnerWhileItRuns) {
  // The retry's payout replaces its own scene, whose new screens register the same kind.
  first = Screen("level");
  RewardHandlers::Register(AdType::again, *first, [this] {
    ReloadTheLevel();
    paid.push_back("first, after registering");  // reads its capture again
  });
  EXPECT_TRUE(RewardHandlers::Pay(AdType::again));
  engine.RunFrames(1);
  EXPECT_TRUE(RewardHandlers::Pay(AdType::again));
  EXPECT_EQ(paid, (Strings{"first", "first, after registering", "reloaded"}));
}

}  // namespace
}  // namespace game::testing
