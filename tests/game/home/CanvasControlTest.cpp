// The home screen in the game's own home scene: counters, star totals, the next level, the
// settings, the add-currency flow, the start button and the panels.
#include <limits>
#include <optional>

#include "HubTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdMiddleware.h"
#include "game/core/AudioManager.h"
#include "game/core/SaveKeys.h"
#include "game/home/CanvasControl.h"
#include "game/home/ShopController.h"
#include "game/level/Move.h"

namespace game::testing {
namespace {

// After a check of the number format alone, the tests open the real home scene on a prepared save,
// tap objects by path and read back texts, saved values and component states. The save and the
// data manager are set before `OpenHome`, because the scene takes its first state from them, and
// `home()` is usable only after it. Videos are not played: a test calls `GetAddAds` itself, and
// the payout goes to the currency whose add panel was used before.
TEST(CounterText, PlainDigitsUpTo9999ThenWholeThousandsWithK) {
  // 10999 gives 10k because the rest below a thousand is cut off, not rounded; 9999 is the last
  // total shown in full.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {250, "250"}, {9999, "9999"}, {10000, "10k"}, {10999, "10k"}, {12345, "12k"}, {250000, "250k"}};
  for (auto [total, text] : cases) EXPECT_EQ(CanvasControl::CounterText(total), text) << total;
}

class HomeScreenTest : public HubTest {
 protected:
  DataManager* data = nullptr;

  // The base set-up runs first, as the data manager and the sign-in build on it. Being signed in
  // for today keeps the calendar from covering the hub.
  void SetUp() override {
    HubTest::SetUp();
    data = KeepDataManager();
    SignedInToday();
  }
  void OpenHome(const char* name = "HomeOne") { Open(name); }
  CanvasControl& home() { return *CanvasControl::_canvasControl; }
  // A missing label gives a text that names the path, so the comparison fails with a useful
  // message instead of a null access.
  std::string TextAt(const std::string& path) {
    auto* label = ComponentAt<engine::Text>(path);
    return label ? label->displayedText() : "(no text at " + path + ")";
  }
  std::string fertilizer() { return TextAt("Canvas/fertilizer/Text"); }
  // The hub opened on a purse of `before` fertilizer, and one fertilizer video watched to its pay.
  void WatchFertilizerVideoWith(int before) {
    // The purse is saved before the hub opens so that its counter starts from it. The two taps
    // make fertilizer the currency that `GetAddAds` pays.
    save().SetInt(keys::kFertilizer, before);
    OpenHome();
    Tap("Canvas/fertilizer/add");
    Tap("Canvas/AddFertilizerPanel/Card/Video");
    home().GetAddAds();
  }
  std::string hearts() { return TextAt("Canvas/heart/Text"); }
  float musicVolume() { return AudioManager::_instance->MusicPlayer->volume(); }
  float soundVolume() { return AudioManager::_instance->SoundPlayer->volume(); }
  // Clip names in the order the silent backend recorded them, so `back()` is the latest sound.
  std::vector<std::string> effects() {
    std::vector<std::string> names;
    for (auto& effect : engine.Get<engine::AudioSystem>().silentBackend()->effectsPlayed()) names.push_back(effect.clip);
    return names;
  }
};

TEST_F(HomeScreenTest, AFirstVisitShowsEmptyTotalsAndLevelOneAndWritesItsKeys) {
  OpenHome();
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterOne/Stars"), "0/36");
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterTwo/Stars"), "0/36");
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterThree/Stars"), "0/36");
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), "Level 1");
  EXPECT_EQ(fertilizer(), "0");
  EXPECT_EQ(hearts(), "0");
  // HasKey is needed beside GetInt, which returns 0 for a missing key too.
  for (std::string_view key : {keys::kStars, keys::kAtkNum, keys::kHpNum}) {
    EXPECT_TRUE(save().HasKey(key)) << key;
    EXPECT_EQ(save().GetInt(key), 0) << key;
  }
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 1);
}

TEST_F(HomeScreenTest, StarTotalsOfEachChapterAndTheirSumAsStars) {
  save().SetInt(keys::kTotalOne, 17);
  save().SetInt(keys::kTotalTwo, 5);
  save().SetInt(keys::kTotalThree, 36);
  save().SetInt(keys::kTotalLevel, 14);
  OpenHome();
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterOne/Stars"), "17/36");
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterTwo/Stars"), "5/36");
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterThree/Stars"), "36/36");
  // 17 + 5 + 36, written by opening the hub.
  EXPECT_EQ(save().GetInt(keys::kStars), 58);
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), "Level 14");
}

TEST_F(HomeScreenTest, TheChineseVariantShowsChineseLabelsAndLevelPrefix) {
  // The language flag and the scene variant are chosen separately here and have to agree.
  data->SetLanguageIsChinese(true);
  OpenHome("HomeOne 1");
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), "关卡 1");
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/StartGame/Label"), "开始游戏");
  EXPECT_EQ(TextAt("Canvas/MainPanel/upPanel/ChapterOne/Name"), "绿野花园");
}

TEST_F(HomeScreenTest, CountersFollowTheThousandsRule) {
  save().SetInt(keys::kFertilizer, 9999);
  save().SetInt(keys::kHeart, 12345);
  OpenHome();
  EXPECT_EQ(fertilizer(), "9999");
  EXPECT_EQ(hearts(), "12k");
  EXPECT_EQ(data->totalHeart, 12345) << "the counters re-read the totals through the data manager";
}

TEST_F(HomeScreenTest, MutedMusicStartsSilentAndItsToggleTurnsItBackOn) {
  // The saved value is a mute flag: 1 means silent and 0 means audible, the reverse of the
  // toggle's `isOn`. Sound has no saved value here and starts audible.
  save().SetInt(keys::kMusic, 1);
  OpenHome();
  EXPECT_EQ(musicVolume(), 0.0f);
  EXPECT_EQ(soundVolume(), 1.0f);
  Tap("Canvas/MainPanel/upPanel/SetUp");
  ASSERT_TRUE(At("Canvas/SetUpPanel")->activeSelf());
  auto* music = ComponentAt<engine::Toggle>("Canvas/SetUpPanel/Card/MusicRow/Music");
  auto* sound = ComponentAt<engine::Toggle>("Canvas/SetUpPanel/Card/SoundRow/Sound");
  EXPECT_FALSE(music->isOn);
  EXPECT_TRUE(sound->isOn);
  EXPECT_EQ(save().GetInt(keys::kMusic), 1) << "showing the settings changes none";

  Tap("Canvas/SetUpPanel/Card/MusicRow/Music");
  EXPECT_EQ(save().GetInt(keys::kMusic), 0);
  EXPECT_EQ(musicVolume(), 1.0f);
  Tap("Canvas/SetUpPanel/Card/SoundRow/Sound");
  EXPECT_EQ(save().GetInt(keys::kSound), 1);
  EXPECT_EQ(soundVolume(), 0.0f);
  Tap("Canvas/SetUpPanel/Card/Close");
  EXPECT_FALSE(At("Canvas/SetUpPanel")->activeSelf());
}

TEST_F(HomeScreenTest, TheAddButtonsOpenTheirOwnPanelAndTheCloseButtonShutsIt) {
  OpenHome();
  // Each currency has its own panel, so both are checked after each opening to show that the other
  // one stayed shut.
  Tap("Canvas/fertilizer/add");
  EXPECT_TRUE(At("Canvas/AddFertilizerPanel")->activeSelf());
  EXPECT_FALSE(At("Canvas/AddHeartPanel")->activeSelf());
  Tap("Canvas/AddFertilizerPanel/Card/Close");
  EXPECT_FALSE(At("Canvas/AddFertilizerPanel")->activeSelf());
  Tap("Canvas/heart/add");
  EXPECT_TRUE(At("Canvas/AddHeartPanel")->activeSelf());
  EXPECT_FALSE(At("Canvas/AddFertilizerPanel")->activeSelf());
}

TEST_F(HomeScreenTest, AWatchedFertilizerVideoPays200AndTheCounterRollsUp) {
  // 800 + 200 stays below 10000, so the counter can roll through plain numbers.
  save().SetInt(keys::kFertilizer, 800);
  OpenHome();
  Tap("Canvas/fertilizer/add");
  Tap("Canvas/AddFertilizerPanel/Card/Video");
  EXPECT_TRUE(At("Canvas/AddFertilizerPanel")->activeSelf()) << "the panel stays open for the video";
  home().GetAddAds();
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 1000);
  EXPECT_EQ(data->totalFertilizer, 1000);
  std::vector<std::string> shown;
  // One sample per frame; fifteen frames are enough for the roll to reach its end.
  for (int frame = 0; frame < 15; ++frame) {
    Frames(1);
    shown.push_back(fertilizer());
  }
  EXPECT_EQ(shown.back(), "1000");
  int previous = 800;
  for (const std::string& text : shown) {
    // Checked before the conversion, because stoi would read 812 from a text such as 812.5 and
    // hide the fraction.
    ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text << ": whole numbers only";
    EXPECT_GE(std::stoi(text), previous);
    previous = std::stoi(text);
  }
  // The fourth frame has to lie strictly between the old and the new total, which rules out both a
  // late start and a jump.
  EXPECT_GT(std::stoi(shown[3]), 800);
  EXPECT_LT(std::stoi(shown[3]), 1000) << "rolling, not jumping";
  EXPECT_EQ(effects().back(), "Sound/CollectCoin");
}

TEST_F(HomeScreenTest, EachVideoAddsToTheSavedTotalNotTheCachedOne) {
  OpenHome();
  Tap("Canvas/heart/add");
  Tap("Canvas/AddHeartPanel/Card/Video");
  home().GetAddAds();
  save().SetInt(keys::kHeart, save().GetInt(keys::kHeart) + 1000);  // earned elsewhere; the cache has not seen it
  home().GetAddAds();
  // 50 + 1000 + 50. A payout added to the cached total would have saved 100 and lost the 1000
  // earned in between.
  EXPECT_EQ(save().GetInt(keys::kHeart), 1100);
  RunFor(0.5);
  EXPECT_EQ(hearts(), "1100");
  EXPECT_EQ(save().GetInt(keys::kFertilizer), 0);
}

TEST_F(HomeScreenTest, APayoutThatCrossesTenThousandShowsTheShortFormAtOnce) {
  const std::pair<int, const char*> cases[] = {{9799, "9999"}, {9800, "10k"}, {10799, "10k"}};
  for (auto [before, after] : cases) {
    WatchFertilizerVideoWith(before);
    Frames(1);
    // Only a result up to 9999 rolls, and its label may still be on the way after one frame. 9799
    // ends at 9999 and rolls; 9800 reaches 10000 and must read 10k in the first frame.
    const bool rolls = before + 200 <= 9999;
    if (!rolls) {
      EXPECT_EQ(fertilizer(), after) << before;
    }
    RunFor(0.3);
    EXPECT_EQ(fertilizer(), after) << before;
  }
}

TEST_F(HomeScreenTest, AVideoPayoutNeverWrapsAndANegativePurseCountsAsEmpty) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Adding 200 to kMax - 50 would overflow an int, so the total stops at kMax. A purse of -1 is
  // taken as 0 before the payout, which gives 200 and not 199.
  const std::pair<int, int> cases[] = {{kMax - 50, kMax}, {kMax, kMax}, {-1, 200}, {-2147483000, 200}};
  for (auto [before, after] : cases) {
    WatchFertilizerVideoWith(before);
    RunFor(0.3);
    EXPECT_EQ(save().GetInt(keys::kFertilizer), after) << before;
    EXPECT_EQ(fertilizer(), CanvasControl::CounterText(after)) << before;
  }
}

// After a fertilizer video the shop's price face follows the new total, for the skin selected in
// the shop whatever way that skin unlocks: the price text turns cream and the price button takes
// taps when the total reaches the price, dark red and refusing taps when it does not.
TEST_F(HomeScreenTest, APayoutRetintsTheShopsPriceForTheSelectedSkin) {
  const glm::vec4 cream{1.0f, 0.9764706f, 0.8117647f, 1.0f};
  const glm::vec4 red{0.73333335f, 0.2784314f, 0.2784314f, 1.0f};
  struct Case {
    int skin;         // its price: 1000 for skin 4, 3000 for skin 2, 1 (never charged) for skin 5
    int fertilizer;   // before the video's 200
    bool affordable;
  };
  // With the 200 added, skin 4 is met exactly at 1000 and missed at 999, skin 2 has 1000 against
  // 3000, and skin 5 needs only 1.
  const Case cases[] = {{4, 800, true}, {4, 799, false}, {2, 800, false}, {5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("skin " + std::to_string(c.skin) + " with " + std::to_string(c.fertilizer));
    save().SetInt(keys::kFertilizer, c.fertilizer);
    OpenHome();
    // The shop panel of the home scene, with the skin under test selected and its price face
    // showing the opposite of what the video should leave.
    auto* shop = ComponentAt<ShopController>("Canvas/ShopPanel");
    ASSERT_TRUE(shop);
    shop->selectingSkinNum = c.skin;
    engine::GameObject* priceButton = At("Canvas/ShopPanel/bg/unlockBtn/Price");
    auto* button = priceButton->GetComponent<engine::Button>();
    // The price text is found as the button's second child, so this depends on the order of the
    // children in the scene.
    auto* price = priceButton->child(1)->GetComponent<engine::Text>();
    // Starting from the opposite state means that a payout which leaves the face untouched fails
    // the test.
    button->SetInteractable(!c.affordable);
    price->color = c.affordable ? red : cream;

    Tap("Canvas/fertilizer/add");
    Tap("Canvas/AddFertilizerPanel/Card/Video");
    home().GetAddAds();
    EXPECT_EQ(price->color, c.affordable ? cream : red);
    EXPECT_EQ(button->interactable, c.affordable);
  }
}

TEST_F(HomeScreenTest, APayoutForAButtonOfNoKnownCurrencyPaysNothing) {
  OpenHome();
  // No add button has been tapped, so there is no currency to pay. HasKey shows that not even a
  // zero is written.
  home().GetAddAds();
  EXPECT_FALSE(save().HasKey(keys::kFertilizer));
  EXPECT_FALSE(save().HasKey(keys::kHeart));
}

TEST_F(HomeScreenTest, TheStartButtonPlaysTheSavedLevelAndTheLastLevelAgainOnceAllAreWon) {
  // Winning level 36 saves 37, which is the first home scene's build index, not a level.
  struct Case {
    // Empty means that the key is absent, which is a different case from a saved 0.
    std::optional<int> totalLevel;
    const char* label;
    const char* scene;
  };
  // Values outside the levels are pulled to the nearest one: 37 plays 36 and 0 plays 1. The label
  // has to agree with the scene that opens.
  const Case cases[] = {{std::nullopt, "Level 1", "1"}, {7, "Level 7", "7"}, {36, "Level 36", "36"},
                        {37, "Level 36", "36"}, {0, "Level 1", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one save, so the previous level has to go before the case without a key can
    // be tested.
    save().DeleteKey(keys::kTotalLevel);
    if (c.totalLevel) save().SetInt(keys::kTotalLevel, *c.totalLevel);
    Stub({c.scene});
    OpenHome();
    EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), c.label);
    Tap("Canvas/MainPanel/downPanel/StartGame");
    // Waits for any scene other than the hub, so that a wrong level is reported by name below and
    // not as a timeout.
    ASSERT_TRUE(FramesUntil([&] { return activeSceneName() != "HomeOne"; }, 1));
    EXPECT_EQ(activeSceneName(), c.scene);
  }
}

TEST_F(HomeScreenTest, TheLevelMapGrowsIntoViewAndScrollsOnlyOnceOpen) {
  OpenHome();
  auto* map = ComponentAt<engine::ScrollRect>("Canvas/LevelPanel/bg/Map");
  Tap("Canvas/MainPanel/downPanel/Level");
  EXPECT_TRUE(At("Canvas/LevelPanel")->activeInHierarchy());
  // Scrolling is off while the map is still growing; it is on once the growth has had time to
  // finish.
  EXPECT_FALSE(map->enabled());
  RunFor(1.1);
  EXPECT_NEAR(At("Canvas/LevelPanel/bg")->transform().localScale.x, 1.0f, 1e-4f);
  EXPECT_TRUE(map->enabled());

  Tap("Canvas/LevelPanel/return");
  // Scrolling stops with the tap itself, while the panel is switched off only by the end of the
  // closing movement.
  EXPECT_FALSE(map->enabled());
  RunFor(1.1);
  EXPECT_FALSE(At("Canvas/LevelPanel")->activeSelf());
  EXPECT_FALSE(At("Canvas/LevelPanel/Image")->activeSelf());
}

TEST_F(HomeScreenTest, TheBarsSlideAwayAndComeBack) {
  OpenHome();
  engine::GameObject* top = At("Canvas/MainPanel/upPanel");
  engine::GameObject* bottom = At("Canvas/MainPanel/downPanel");
  // The resting heights are noted before anything moves, as the bars must come back to exactly
  // these.
  const float topY = top->transform().position().y, bottomY = bottom->transform().position().y;
  // `Show` sends the bars off screen, to 2000 and -2000, and `Hide` brings them back.
  home().Show();
  RunFor(1.1);
  EXPECT_NEAR(top->transform().position().y, 2000, 0.5f);
  EXPECT_NEAR(bottom->transform().position().y, -2000, 0.5f);
  home().Hide();
  RunFor(1.1);
  EXPECT_NEAR(top->transform().position().y, topY, 0.5f);
  EXPECT_NEAR(bottom->transform().position().y, bottomY, 0.5f);
}

TEST_F(HomeScreenTest, TheHeroWearsTheWornSkinAndANewSkinWalksAfterTheShopCloses) {
  // Set before the scene opens, since the hub builds the hero's model from the worn skin.
  data->usingSkinNum = 5;
  OpenHome();
  engine::GameObject* hero = At("Hub/MainCactus");
  ASSERT_EQ(hero->childCount(), 1u);
  EXPECT_EQ(hero->child(0)->GetComponent<engine::MeshRenderer>()->model, "Models/Cactus/5");
  ASSERT_TRUE(engine::GameObject::Find("Canvas")->GetComponent<Move>()->_animator);
  EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponent<Move>()->_animator->gameObject().parent(), hero);

  data->usingSkinNum = 8;
  home().ShopReturn();
  Frames(1);
  ASSERT_EQ(hero->childCount(), 1u) << "the old model is gone";
  EXPECT_EQ(hero->child(0)->GetComponent<engine::MeshRenderer>()->model, "Models/Cactus/8");
  // `Move` has to be given the new model's animator, because the one it held belonged to the model
  // that was replaced.
  EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponent<Move>()->_animator.get(),
            hero->child(0)->GetComponent<engine::Animator>());
  EXPECT_TRUE(hero->child(0)->FindChild("Cactus/body")) << "the model's parts are objects the animator moves";
}

TEST_F(HomeScreenTest, TheHeroWalksWhereTheGroundIsTapped) {
  OpenHome();
  engine::GameObject* hero = At("Hub/MainCactus");
  // A ground point is projected to the screen, so that tapping there should send the hero back to
  // the same point.
  const glm::vec3 target{5, 0, 7};
  const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(target);
  auto& input = engine.Get<engine::Input>();
  // Press and release are queued in separate frames, as a finger would deliver them.
  input.QueuePointer({engine::PointerPhase::Down, 0, glm::vec2(screen), nullptr});
  Frames(1);
  input.QueuePointer({engine::PointerPhase::Up, 0, glm::vec2(screen), nullptr});
  Frames(10);
  auto* animator = hero->child(0)->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("isWalk"));
  RunFor(3);
  const glm::vec3 at = hero->transform().position();
  // The hero may stop a little short of the point, hence the tolerance of 0.3.
  EXPECT_NEAR(at.x, target.x, 0.3f);
  EXPECT_NEAR(at.z, target.z, 0.3f);
  EXPECT_FALSE(animator->GetBool("isWalk")) << "standing again once there";
}

TEST_F(HomeScreenTest, TheSignInCardSpinsInAndOut) {
  OpenHome();
  engine::GameObject* panel = At("Canvas/SignPanel");
  home().ShowSign();
  EXPECT_TRUE(panel->activeSelf());
  // The card is the panel's first child and grows to full size, while the panel's own image
  // becomes the backdrop at 0.8 opacity.
  RunFor(1.1);
  EXPECT_NEAR(panel->child(0)->transform().localScale.x, 1.0f, 1e-4f);
  EXPECT_NEAR(panel->GetComponent<engine::Image>()->color.a, 0.8f, 1e-4f);
  home().CloseSign();
  // Closing shrinks the card to 0 and also switches the panel off, so both are checked after the
  // movement has had time to end.
  RunFor(1.1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_NEAR(panel->child(0)->transform().localScale.x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game::testing
