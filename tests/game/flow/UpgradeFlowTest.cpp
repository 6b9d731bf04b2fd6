// The upgrade panel of the real home hub, reached from a launch and a tap on the greenhouse: the
// labels and prices, buying with exactly enough and with one too few, the rising prices, the
// hub's counter after a purchase, the price colours against the purse (also after a currency
// video), and a bought upgrade felt by the hero and the enemies of the next level.
#include <optional>
#include <string>
#include <vector>

#include "HubShopFingers.h"
#include "VideoFlowTest.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/home/UpgradeControl.h"
#include "game/level/LivingEntity.h"
#include "game/level/PlayerControl.h"

namespace game::testing {
namespace {

// The tests set up the save, launch into the hub with the upgrade panel open and tap its buttons,
// then compare the saved numbers with the texts and colours on screen. The `Upgrade` records hold
// the save keys, object paths and first numbers, so the same steps serve attack and health.
// `UpgradePanelFlow` takes its base fixture as a parameter, which lets the helpers work with and
// without videos. Purses are saved before the launch, so the hub and the panel open on them.
constexpr const char* kPanel = "Canvas/UpgradePanel/Panel";

// One of the two upgrades as the panel shows it.
struct Upgrade {
  // Used only in the generated test names; object paths are built from `column`.
  const char* name;
  const char* column;  // the panel's column of this upgrade
  // This and the next three are save keys: the purse, the next price, the current value and the
  // number of purchases. A refused purchase must leave the price and value keys absent.
  std::string_view currency;
  std::string_view price;
  std::string_view value;
  std::string_view count;
  const char* hubCounter;
  // The panel that opens when the purse is too small for the price.
  const char* addPanel;
  // The numbers shown while nothing has been bought. Each purchase then adds 50 to the price and 5
  // to the value, for both upgrades.
  int firstPrice;
  int firstValue;
  const char* label;  // English label before the number
};

const Upgrade kAttack{"Attack", "Attack", keys::kFertilizer, keys::kFertilizerMoney, keys::kAttack, keys::kAtkNum,
                      "Canvas/fertilizer/Text", "Canvas/AddFertilizerPanel", 100, 5, "Atk:"};
const Upgrade kHealth{"Health", "Health", keys::kHeart, keys::kHeartMoney, keys::kHp, keys::kHpNum,
                      "Canvas/heart/Text", "Canvas/AddHeartPanel", 50, 100, "Hp:"};

// Base is a template parameter, so inherited members are not found by their plain names in here;
// that is why the calls go through `this->`.
template <class Base>
class UpgradePanelFlow : public HubShopFingers<Base> {
 protected:
  // Hides the base launch and adds the opening of the panel. A fatal assertion leaves only the
  // function it stands in, so the wrapper is what stops the second step after a failed launch.
  void LaunchIntoTheHub(const char* home = "HomeOne") {
    ASSERT_NO_FATAL_FAILURE(HubShopFingers<Base>::LaunchIntoTheHub(home));
    ASSERT_NO_FATAL_FAILURE(this->OpenUpgradePanel());
  }
  std::string Column(const Upgrade& upgrade, const char* child) {
    return std::string(kPanel) + "/" + upgrade.column + "/" + child;
  }
  // Only taps. Whether this buys or opens the add panel depends on the purse, so callers check the
  // outcome themselves.
  void Buy(const Upgrade& upgrade) {
    this->TapAt(this->CentreOf(Column(upgrade, "Button")));
  }
  std::string PriceText(const Upgrade& upgrade) { return this->TextAt(Column(upgrade, "Price/Text")); }
  std::string ValueText(const Upgrade& upgrade) { return this->TextAt(Column(upgrade, "Value")); }
  glm::vec4 PriceColour(const Upgrade& upgrade) {
    // The `template` keyword is needed because `this` depends on Base; without it the `<` would be
    // read as a comparison.
    return this->template ComponentAt<engine::Text>(Column(upgrade, "Price/Text"))->color;
  }
};

using UpgradeFlowTest = UpgradePanelFlow<FlowTest>;

// Each language has its own hub scene. The expected texts are whole labels, because the Chinese
// ones also use a full-width colon.
struct Language {
  const char* code;
  const char* home;
  const char* attack;
  const char* health;
};

class UpgradeLabelsFlowTest : public UpgradeFlowTest, public ::testing::WithParamInterface<Language> {};

TEST_P(UpgradeLabelsFlowTest, AFreshGameShowsTheFirstValuesAndPricesInRedForAnEmptyPurse) {
  SetLanguage(GetParam().code);
  LaunchIntoTheHub(GetParam().home);
  EXPECT_EQ(ValueText(kAttack), GetParam().attack);
  EXPECT_EQ(ValueText(kHealth), GetParam().health);
  EXPECT_EQ(PriceText(kAttack), "100");
  EXPECT_EQ(PriceText(kHealth), "50");
  EXPECT_EQ(PriceColour(kAttack), kRed);
  EXPECT_EQ(PriceColour(kHealth), kRed);
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeLabelsFlowTest,
                         ::testing::Values(Language{"en", "HomeOne", "Atk:5", "Hp:100"},
                                           Language{"zh", "HomeOne 1", "攻击力：5", "血量：100"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

struct Purse {
  const Upgrade* upgrade;
  int held;
  bool buys;
};

class UpgradePurchaseFlowTest : public UpgradeFlowTest, public ::testing::WithParamInterface<Purse> {};

// With 100 fertilizer, buying attack leaves 0, raises the value from 5 to 10 and the price from
// 100 to 150. With 99 the same tap changes none of these.
TEST_P(UpgradePurchaseFlowTest, ExactlyThePriceBuysAndOneLessOpensTheAddCurrencyPanel) {
  const Upgrade& upgrade = *GetParam().upgrade;
  const int held = GetParam().held;
  save().SetInt(upgrade.currency, held);
  LaunchIntoTheHub();
  // The colour is right before any tap, and a purse equal to the price counts as enough.
  EXPECT_EQ(PriceColour(upgrade), GetParam().buys ? kCream : kRed);
  Buy(upgrade);

  if (GetParam().buys) {
    EXPECT_EQ(save().GetInt(upgrade.currency), held - upgrade.firstPrice);
    EXPECT_EQ(save().GetInt(upgrade.value), upgrade.firstValue + 5);
    EXPECT_EQ(save().GetInt(upgrade.price), upgrade.firstPrice + 50);
    EXPECT_EQ(save().GetInt(upgrade.count), 1);
    EXPECT_EQ(ValueText(upgrade), upgrade.label + std::to_string(upgrade.firstValue + 5));
    EXPECT_EQ(PriceText(upgrade), std::to_string(upgrade.firstPrice + 50));
    EXPECT_EQ(TextAt(upgrade.hubCounter), "0");
    EXPECT_EQ(PriceColour(upgrade), kRed) << "recoloured against the new, higher price";
    EXPECT_FALSE(Shown(upgrade.addPanel));
  } else {
    EXPECT_TRUE(Shown(upgrade.addPanel));
    EXPECT_EQ(save().GetInt(upgrade.currency), held) << "nothing is deducted";
    // HasKey is asked because a refused tap must not even write the first numbers back.
    EXPECT_FALSE(save().HasKey(upgrade.value));
    EXPECT_FALSE(save().HasKey(upgrade.price));
    EXPECT_EQ(save().GetInt(upgrade.count), 0);
    EXPECT_EQ(PriceText(upgrade), std::to_string(upgrade.firstPrice));
  }
}

INSTANTIATE_TEST_SUITE_P(Purses, UpgradePurchaseFlowTest,
                         ::testing::Values(Purse{&kAttack, 100, true}, Purse{&kAttack, 99, false},
                                           Purse{&kHealth, 50, true}, Purse{&kHealth, 49, false}),
                         [](const ::testing::TestParamInfo<Purse>& info) {
                           // Gives names such as Attack100 and Health49. GoogleTest needs them
                           // unique and made of letters, digits and underscores.
                           return std::string(info.param.upgrade->name) + std::to_string(info.param.held);
                         });

TEST_F(UpgradeFlowTest, ThreeAttackPurchasesCostFourHundredAndFiftyAndLeaveTheNextAtTwoHundredAndFifty) {
  save().SetInt(keys::kFertilizer, 450);
  LaunchIntoTheHub();
  // The purse is noted after each tap, so a wrong single price shows even if the total happens to
  // add up.
  std::vector<int> left;
  for (int i = 0; i < 3; ++i) {
    Buy(kAttack);
    left.push_back(save().GetInt(keys::kFertilizer));
  }
  EXPECT_EQ(left, (std::vector<int>{350, 200, 0})) << "100, 150 and 200";
  EXPECT_EQ(save().GetInt(keys::kAttack), 20);
  EXPECT_EQ(ValueText(kAttack), "Atk:20");
  EXPECT_EQ(PriceText(kAttack), "250");
  EXPECT_EQ(save().GetInt(keys::kAtkNum), 3);
  Buy(kAttack);
  EXPECT_TRUE(Shown(kAttack.addPanel)) << "the fourth needs 250";
  EXPECT_EQ(save().GetInt(keys::kAttack), 20);
}

TEST_F(UpgradeFlowTest, TheHubCounterShowsThePlainDigitsAPurchaseLeaves) {
  // Both 12100 and the 12000 left after paying 100 are above 9999, so the plain digits afterwards
  // can't come from the shortening rule.
  save().SetInt(keys::kFertilizer, 12100);
  LaunchIntoTheHub();
  EXPECT_EQ(TextAt(kAttack.hubCounter), "12k");
  Buy(kAttack);
  EXPECT_EQ(TextAt(kAttack.hubCounter), "12000");
  RunFor(1);
  EXPECT_EQ(TextAt(kAttack.hubCounter), "12000") << "until another operation refreshes it";
}

using UpgradeVideoFlowTest = UpgradePanelFlow<VideoFlowTest>;

TEST_F(UpgradeVideoFlowTest, AVideoThatPaysEnoughWhileThePanelIsOpenTurnsARedPriceLight) {
  // 150 pays the first price of 100 and leaves 50 against the next price of 150, so the second tap
  // opens the add panel. The video's 200 then brings the purse to 250.
  save().SetInt(keys::kFertilizer, 150);
  LaunchIntoTheHub();
  Buy(kAttack);
  ASSERT_EQ(save().GetInt(keys::kFertilizer), 50);
  ASSERT_EQ(PriceColour(kAttack), kRed) << "50 left against 150";
  Buy(kAttack);
  ASSERT_TRUE(Shown(kAttack.addPanel));

  WatchAVideoToItsEnd("Canvas/AddFertilizerPanel/Card/Video");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 250);
  EXPECT_EQ(PriceColour(kAttack), kCream);
  EXPECT_EQ(PriceColour(kHealth), kRed) << "no hearts came with it";
}

// The hub's start button plays the next level with the bought values: the hero's health, and
// what a projectile takes from an enemy.
TEST_F(UpgradeFlowTest, BoughtUpgradesAreFeltInTheNextLevel) {
  // Exactly one purchase of each upgrade, and level 2 as the one the start button plays.
  save().SetInt(keys::kFertilizer, 100);
  save().SetInt(keys::kHeart, 50);
  save().SetInt(keys::kTotalLevel, 2);
  LaunchIntoTheHub();
  Buy(kAttack);
  Buy(kHealth);
  ASSERT_NO_FATAL_FAILURE(CloseUpgradePanel());
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("2"));
  Frames(2);

  PlayerControl& hero = *PlayerControl::playerControl;
  EXPECT_EQ(hero.maxHealth, 105);
  EXPECT_EQ(hero.Health(), 105);

  // References instead of raw pointers, because an enemy may be gone before the loop below looks
  // at it again; the null check then skips it.
  std::vector<engine::Ref<LivingEntity>> enemies;
  for (engine::GameObject* body : engine::GameObject::FindGameObjectsWithTag("Enemy"))
    if (auto* enemy = body->GetComponent<LivingEntity>()) enemies.push_back(enemy);
  ASSERT_FALSE(enemies.empty());
  // Taken before the player's first step, so any difference later is damage from play.
  std::vector<float> before;
  for (auto& enemy : enemies) before.push_back(enemy->Health());
  AutoPlayer player(engine);
  std::optional<float> firstLoss;
  ASSERT_TRUE(FramesUntil(
      [&] {
        player.Step();
        for (size_t i = 0; i < enemies.size(); ++i)
          if (enemies[i] && enemies[i]->Health() != before[i]) firstLoss = before[i] - enemies[i]->Health();
        return firstLoss.has_value();
      },
      120));
  // The first attack of 5 plus one purchase of 5; a hit without the upgrade would take 5.
  EXPECT_EQ(*firstLoss, 10) << "one hit takes the bought attack";
}

}  // namespace
}  // namespace game::testing
