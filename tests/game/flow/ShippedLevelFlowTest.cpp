// The level scenes as a player gets them, launched as a phone does: the help button's pause, the
// enemies' health bars and their wait while the story is read, the heal effect, the waiting
// marker of every button that asks for a video when none can be shown, and the interstitials
// that follow a result.
#include <cmath>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "engine/data/Prefab.h"
#include "engine/scene/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ads/GoogleAdManager.h"
#include "game/level/EnemyBloodControl.h"
#include "game/level/FailWait.h"
#include "game/level/HealthBarFill.h"
#include "game/level/LivingEntity.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"

namespace game::testing {
namespace {

// Enters real level scenes and steps them with taps, direct calls on the hero and simulated
// seconds, checking the screen, the save and the time scale after each step. The base fixture
// supplies the shared moves: forcing a win or a loss, measuring how far enemies have walked,
// recognising a waiting button and identifying the latest interstitial request. Parameterised
// fixtures derived from it repeat a scenario over levels, enemy prefabs or random draws. Waits
// matter throughout, since cards and panels need time to open before they can be tapped, and a
// queued draw must be in place before the action that uses it.
constexpr const char* kHelpPanel = "Level/StoryPanel/HelpCanvas/HelpPanel";
constexpr const char* kHelpClose = "Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close";

class ShippedLevelFlowTest : public FlowTest {
 protected:
  // Dereferences the current level's hero, so call it only after a level has been entered.
  PlayerControl& hero() { return *PlayerControl::playerControl; }
  std::vector<engine::GameObject*> Enemies() { return engine::GameObject::FindGameObjectsWithTag("Enemy"); }
  // Positions come in the order the tag search returns them. FarthestMove pairs them by index, so
  // two snapshots compare meaningfully only while the same enemies are present.
  std::vector<glm::vec3> EnemyPlaces() {
    std::vector<glm::vec3> places;
    for (engine::GameObject* enemy : Enemies()) places.push_back(enemy->transform().position());
    return places;
  }
  // Measures the straight line from the old place to the present one, not the path walked, and
  // returns the largest. Extra entries in the longer list are ignored, and an empty list gives 0.
  float FarthestMove(const std::vector<glm::vec3>& from) {
    std::vector<glm::vec3> now = EnemyPlaces();
    float farthest = 0;
    for (size_t i = 0; i < std::min(from.size(), now.size()); ++i) farthest = std::max(farthest, glm::distance(from[i], now[i]));
    return farthest;
  }

  // The hero reaches the goal: the goal is put where the hero's next sweep finds it.
  void ReachTheGoal() {
    engine::GameObject* goal = engine::GameObject::FindWithTag("Water");
    ASSERT_TRUE(goal);
    // Moving the goal instead of the hero wins without any steering; the three frames give the
    // hero's sweep time to touch it and set isWin.
    goal->transform().SetPosition(hero().transform().position() + glm::vec3(0, 1, 0));
    Frames(3);
    ASSERT_TRUE(hero().isWin);
  }
  void DieInPlay() {
    // One hit of a million health points kills at once: isDie is checked with no frame in between.
    hero().Attack(1e6f);
    ASSERT_TRUE(hero().isDie);
  }

  // A button that asked for a video none could show: its first child, a spinning marker, shows
  // over it, and it takes no more taps.
  void ExpectWaiting(const std::string& button) {
    engine::GameObject* object = At(button);
    ASSERT_TRUE(object) << button;
    ASSERT_GT(object->childCount(), 0u) << button;
    engine::GameObject* marker = object->child(0);
    EXPECT_TRUE(marker->activeInHierarchy()) << button << ": its waiting marker shows";
    EXPECT_TRUE(marker->GetComponentInChildren<FailWait>(true)) << button << ": child 0 '" << marker->name << "' is no waiting marker";
    auto* control = object->GetComponent<engine::Button>();
    ASSERT_TRUE(control);
    EXPECT_FALSE(control->IsInteractable()) << button;
  }

  // The interstitial the first network was last asked for (a fresh object per request).
  const void* LastInterstitial() {
    // The address serves purely as an identity. Callers compare it before and after an action, and
    // a difference means a new request was made, even though no advertisement fills here. Null
    // means no manager or no request yet.
    GoogleAdManager* ads = GoogleAdManager::_googleAdManager.get();
    return ads ? ads->interstitialAd.get() : nullptr;
  }
};

// ---------------------------------------------------------------------------------------------
// Help

TEST_F(ShippedLevelFlowTest, TheHelpButtonStopsTheGameOnceTheCardIsOpenAndItsCloseRunsItAgain) {
  // The arguments are the level and the saved story stage.
  Enter(3, 2);
  RunFor(2);
  TapAt(CentreOf(Hud("Help")));
  RunFor(0.5);
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the card is still flying in";
  // Together with the half second above this makes 1.2 seconds since the tap, so the pause must
  // begin somewhere between 0.5 and 1.2 seconds.
  RunFor(0.7);
  ASSERT_TRUE(Shown(kHelpPanel));
  EXPECT_EQ(engine::Time::timeScale(), 0) << "paused once the card is open";

  // These readings are taken after the pause has begun; taken earlier, the clock and the enemies
  // could still have moved for good reason.
  const std::string clock = TextAt(Hud("Time/time"));
  const std::vector<glm::vec3> enemies = EnemyPlaces();
  const float health = hero().Health();
  RunFor(20);
  EXPECT_EQ(TextAt(Hud("Time/time")), clock) << "the clock stands while the player reads";
  EXPECT_LT(FarthestMove(enemies), 0.01f) << "no enemy walks up meanwhile";
  EXPECT_EQ(hero().Health(), health);

  TapAt(CentreOf(kHelpClose));
  // Time must run again straight after the tap, before the panel has finished closing; the panel
  // itself gets the 1.2 seconds below to disappear.
  EXPECT_EQ(engine::Time::timeScale(), 1) << "running again at once";
  RunFor(1.2);
  EXPECT_FALSE(Shown(kHelpPanel));
  RunFor(2);
  EXPECT_NE(TextAt(Hud("Time/time")), clock);
}

TEST_F(ShippedLevelFlowTest, TheStoryShowsTheSameHelpPanelWithoutPausingAndTheHelpButtonStillPauses) {
  Enter(1, 1);
  TapThroughDialogue();
  RunFor(1.2);
  ASSERT_TRUE(Shown(kHelpPanel)) << "the help follows the first dialogue";
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the story's own help hides the level instead of pausing it";
  TapAt(CentreOf(kHelpClose));
  RunFor(1.2);
  // During the story's help the level objects are switched off, so the HUD's own help button can
  // be tapped only after they are back.
  EXPECT_TRUE(Shown("Level/Objects")) << "closing it brings the level back";
  EXPECT_TRUE(Shown(Hud("TutorialHints/Move")));
  EXPECT_FALSE(Shown(kHelpPanel));

  TapAt(CentreOf(Hud("Help")));
  RunFor(1.2);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the player's help pauses in the first level too";
  TapAt(CentreOf(kHelpClose));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// ---------------------------------------------------------------------------------------------
// Enemies while the story is read

struct OpeningStory {
  int level;
  int stage;
};

class EnemiesDuringTheStoryTest : public ShippedLevelFlowTest, public ::testing::WithParamInterface<OpeningStory> {};

TEST_P(EnemiesDuringTheStoryTest, StandStillUntilTheDialogueEndsThenHunt) {
  Enter(GetParam().level, GetParam().stage);
  ASSERT_NE(OpenDialogue(), "");
  // With no enemies FarthestMove would return 0 and the standing-still checks would pass without
  // proving anything.
  ASSERT_FALSE(Enemies().empty());
  const std::vector<glm::vec3> enemies = EnemyPlaces();
  // A slow reader: long enough for any enemy of the level to cross it.
  RunFor(60);
  EXPECT_LT(FarthestMove(enemies), 0.5f) << "no enemy walks up while the dialogue is open";
  TapThroughDialogue();
  // The help page follows the dialogue in some levels, such as level 1; where it does not, the
  // test goes straight on to the hunt.
  if (Shown(kHelpPanel)) {
    RunFor(20);
    EXPECT_LT(FarthestMove(enemies), 0.5f) << "nor while the first help page is read";
    RunFor(1);
    TapAt(CentreOf(kHelpClose));
  }
  // Full health shows that nothing reached the hero during the long waits.
  EXPECT_EQ(hero().Health(), hero().maxHealth);
  RunFor(4);
  // Still measured from the first snapshot. The limit of 1.0 lies above the 0.5 tolerated while
  // standing, so idle drift cannot pass for a hunt.
  EXPECT_GT(FarthestMove(enemies), 1.0f) << "the hunt starts once the level is back";
}

INSTANTIATE_TEST_SUITE_P(OpeningDialogues, EnemiesDuringTheStoryTest,
                         ::testing::Values(OpeningStory{1, 1}, OpeningStory{13, 2}, OpeningStory{25, 4}),
                         [](const ::testing::TestParamInfo<OpeningStory>& info) {
                           // gtest needs unique case names, so a second entry for the same level
                           // would also need its stage in the name.
                           return "Level" + std::to_string(info.param.level);
                         });

// ---------------------------------------------------------------------------------------------
// Health bars and the heal effect

class EnemyBarTest : public ShippedLevelFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnemyBarTest, FacesTheCameraAndFallsWithEachHit) {
  Enter(3, 2);
  auto prefab = engine::LoadPrefab(std::string("Prefabs/Enemies/") + GetParam());
  ASSERT_TRUE(prefab);
  engine::GameObject* enemy = engine::GameObject::Instantiate(prefab->root(), nullptr);
  enemy->transform().SetPosition(hero().transform().position() + glm::vec3(0, 0, 40));
  Frames(2);
  auto* entity = enemy->GetComponent<LivingEntity>();
  engine::GameObject* bar = enemy->FindChild("healthBar");
  ASSERT_TRUE(entity && bar);
  ASSERT_TRUE(bar->GetComponent<EnemyBloodControl>()) << "the bar turns to the viewer";
  auto* slider = bar->GetComponent<engine::Slider>();
  ASSERT_TRUE(slider);
  engine::Transform& fill = bar->FindChild(HealthBarFill::kFill)->transform();
  // Read before the first hit, as the width that stands for full health.
  const float fullWidth = fill.localScale.x;

  // Hits that leave the enemy standing, each a third of its health or less.
  const float hit = entity->maxHealth / 4;
  // Each hit takes a quarter of the maximum: with 100 health, three hits of 25 leave 75, 50 and
  // 25, so the slider should read 0.75, 0.5 and 0.25. A fourth would use up the last of it.
  for (int hits = 1; hits <= 3; ++hits) {
    const float before = slider->value;
    entity->Attack(hit);
    // The bar gets a second to settle on its new value before it is read.
    RunFor(1);
    EXPECT_NEAR(slider->value, 1 - hits * 0.25f, 0.02f) << "after " << hits << " hits";
    EXPECT_LT(slider->value, before);
    EXPECT_NEAR(fill.localScale.x, fullWidth * slider->value, 0.02f * fullWidth) << "the fill is as wide as the health";
  }
  engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
  const glm::quat facing = bar->transform().rotation(), view = camera->transform().rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so 0.999 allows about 5 degrees.
  EXPECT_GT(std::abs(glm::dot(facing, view)), 0.999f) << "the bar faces the camera";
}

INSTANTIATE_TEST_SUITE_P(EveryEnemyAndBoss, EnemyBarTest,
                         ::testing::Values("critter_a", "critter_b", "critter_c", "mummy_a", "mummy_b", "robot_a",
                                           "robot_b", "garden_boss", "desert_boss", "factory_boss"));

TEST_F(ShippedLevelFlowTest, AHeartThatHealsShowsTheHealEffectNotTheHitStar) {
  Enter(3, 2);
  // The hero is hurt first so that the heart has health to give back.
  hero().Attack(20);
  hero().Heart();
  Frames(1);
  EXPECT_TRUE(hero().gameObject().FindChild("heal(Clone)")) << "the green heal effect rises from the hero";
  EXPECT_FALSE(hero().gameObject().FindChild("hit(Clone)"));
}

// ---------------------------------------------------------------------------------------------
// The win card's stars

TEST_F(ShippedLevelFlowTest, AStarStillToEarnDiffersFromAnEarnedOneInShapeNotOnlyInColour) {
  Enter(3, 2);
  // The middle of each picture: solid in an earned star, open in one still to earn, whose rim
  // alone shows where the star would go.
  auto alphaAtMiddle = [&](const std::string& path) {
    const engine::Texture* texture = ComponentAt<engine::Image>(Hud(path))->spriteTexture();
    // An ASSERT cannot be used in a lambda that returns a value. The -1 matches neither 255 nor 0,
    // so a missing texture also fails the comparison that follows.
    EXPECT_TRUE(texture) << path;
    if (!texture) return -1;
    const int x = texture->width() / 2, y = texture->height() / 2;
    // Pixels are four bytes each, row after row, with alpha last. In a 64 by 64 picture the middle
    // is x = 32, y = 32, so the byte read is (32 * 64 + 32) * 4 + 3 = 8323.
    return int(texture->pixels()[(size_t(y) * texture->width() + x) * 4 + 3]);
  };
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(alphaAtMiddle("WinPanel/Victory/Stars/Star" + n), 255) << "star " << n;
    EXPECT_EQ(alphaAtMiddle("WinPanel/Victory/EmptyStars/Empty" + n), 0) << "slot " << n;
  }
}

// ---------------------------------------------------------------------------------------------
// Buttons that ask for a video none can show (the stand-in network never fills here)

TEST_F(ShippedLevelFlowTest, TheSkinOfferAsksForAVideoAndWithoutOneWaitsAndUnlocksNothing) {
  Enter(12, 2);
  ReachTheGoal();
  // The skin offer comes later than the win card, for which the next test waits only 1.5 seconds.
  RunFor(4.5);
  ASSERT_TRUE(Shown(Hud("GetPanel")));
  TapAt(CentreOf(Hud("GetPanel/Get")));
  ExpectWaiting(Hud("GetPanel/Get"));
  // Checks for the key itself, so writing any value for the skin, even 0, would fail.
  EXPECT_FALSE(save().HasKey(keys::Skin(1))) << "the skin comes only with a watched video";
  EXPECT_TRUE(Shown(Hud("GetPanel"))) << "the offer stays open";
}

TEST_F(ShippedLevelFlowTest, TheResultCardsRestartButtonsWaitWithoutAVideo) {
  Enter(3, 2);
  ReachTheGoal();
  RunFor(1.5);
  TapAt(CentreOf(Hud("WinPanel/Victory/Restart")));
  ExpectWaiting(Hud("WinPanel/Victory/Restart"));
  EXPECT_EQ(activeSceneName(), "3");
}

TEST_F(ShippedLevelFlowTest, TheLoseCardsRestartButtonWaitsWithoutAVideo) {
  Enter(3, 2);
  DieInPlay();
  RunFor(3.5);
  TapAt(CentreOf(Hud("LosePanel/Victory/Restart")));
  ExpectWaiting(Hud("LosePanel/Victory/Restart"));
}

TEST_F(ShippedLevelFlowTest, TheDialoguesSkipButtonWaitsWithoutAVideoAndTheDialogueStays) {
  Enter(13, 2);
  ASSERT_EQ(OpenDialogue(), "Plot03");
  const std::string skip = std::string(kPlotPanel) + "/Plot03/SkipCorner/Skip";
  TapAt(CentreOf(skip));
  ExpectWaiting(skip);
  EXPECT_EQ(OpenDialogue(), "Plot03");
}

TEST_F(ShippedLevelFlowTest, TheLevelMapsBonusButtonWaitsWithoutAVideo) {
  save().SetString(keys::LevelWon(11), keys::kWonFlag);
  save().SetInt(keys::kStoryStage, 2);
  SignedInToday();
  Launch();
  ASSERT_TRUE(WaitForScene("HomeOne"));
  TapAt(CentreOf("Canvas/MainPanel/downPanel/Level"));
  RunFor(1.2);
  const std::string bonus = "Canvas/LevelPanel/bg/Map/Content/12";
  // The first chapter's bonus sits at the map's start.
  auto* map = ComponentAt<engine::ScrollRect>("Canvas/LevelPanel/bg/Map");
  ASSERT_TRUE(map);
  // Scroll before asking for the button's centre: the tap lands where the button is on screen at
  // that moment, and the frame lets the new position take effect.
  map->SetNormalizedPosition({0, 0});
  Frames(1);
  TapAt(CentreOf(bonus));
  ExpectWaiting(bonus);
  EXPECT_TRUE(Shown(bonus + "/Stars")) << "the star row is still there, behind the marker";
  EXPECT_EQ(activeSceneName(), "HomeOne") << "level 12 stays locked";
}

// ---------------------------------------------------------------------------------------------
// Interstitials after a result, drawn at the edges of their chances

struct Draw {
  const char* what;
  bool win;
  int draw;
  bool shows;
};

class ResultInterstitialTest : public ShippedLevelFlowTest, public ::testing::WithParamInterface<Draw> {};

TEST_P(ResultInterstitialTest, FollowsTheDrawOfItsEnding) {
  Enter(3, 2);
  const void* before = LastInterstitial();
  // Queued after Enter and right before the ending, so that the ending's own draw is the one that
  // takes it.
  engine::Random::QueueForTesting({GetParam().draw});
  if (GetParam().win) ReachTheGoal();
  else DieInPlay();
  // What is compared is whether a new interstitial was requested, not whether one appeared.
  EXPECT_EQ(LastInterstitial() != before, GetParam().shows) << "draw " << GetParam().draw;
}

// The two endings lie at opposite ends of the range: a win asks for an interstitial at 6 and 9 but
// not at 0 or 5, a loss at 0 and 4 but not at 5 or 9.
INSTANTIATE_TEST_SUITE_P(Edges, ResultInterstitialTest,
                         ::testing::Values(Draw{"WinAt5", true, 5, false}, Draw{"WinAt6", true, 6, true},
                                           Draw{"WinAt0", true, 0, false}, Draw{"WinAt9", true, 9, true},
                                           Draw{"LoseAt4", false, 4, true}, Draw{"LoseAt5", false, 5, false},
                                           Draw{"LoseAt0", false, 0, true}, Draw{"LoseAt9", false, 9, false}),
                         [](const ::testing::TestParamInfo<Draw>& info) { return std::string(info.param.what); });

struct HomeDraw {
  const char* what;
  int draw;
  bool shows;
};

class SettingsHomeInterstitialTest : public ShippedLevelFlowTest, public ::testing::WithParamInterface<HomeDraw> {};

TEST_P(SettingsHomeInterstitialTest, FollowsItsDrawOnTheWayHome) {
  Enter(3, 2);
  TapAt(CentreOf(Hud("Set Up")));
  // Taken once the settings panel is open, so a difference can come only from the home button.
  const void* before = LastInterstitial();
  engine::Random::QueueForTesting({GetParam().draw});
  TapAt(CentreOf(Hud("SetUpPanel/Card/Home")));
  EXPECT_EQ(LastInterstitial() != before, GetParam().shows) << "draw " << GetParam().draw;
  // The settings panel holds the level at time scale 0, and the way home has to undo that or the
  // hub would open frozen.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(WaitForScene("HomeOne"));
}

// Leaving through the settings has the same edge as a win: 5 asks for nothing, 6 does.
INSTANTIATE_TEST_SUITE_P(Edges, SettingsHomeInterstitialTest,
                         ::testing::Values(HomeDraw{"At5", 5, false}, HomeDraw{"At6", 6, true}, HomeDraw{"At0", 0, false},
                                           HomeDraw{"At9", 9, true}),
                         [](const ::testing::TestParamInfo<HomeDraw>& info) { return std::string(info.param.what); });

TEST_F(ShippedLevelFlowTest, ALossFollowedByItsHomeButtonShowsOneInterstitialAtMost) {
  // The loss draws one; the way home from its card would draw a second.
  Enter(3, 2);
  engine::Random::QueueForTesting({0});
  DieInPlay();
  const void* afterLoss = LastInterstitial();
  // Without a first interstitial there would be nothing for the home button to hold back, and the
  // last comparison would prove little.
  ASSERT_NE(afterLoss, nullptr);
  RunFor(3.5);
  // A 9 makes the home button ask when it draws for itself, so an unchanged address here is due to
  // the earlier interstitial and not to the number.
  engine::Random::QueueForTesting({9});
  TapAt(CentreOf(Hud("LosePanel/Victory/Home")));
  EXPECT_EQ(LastInterstitial(), afterLoss) << "no second interstitial after the same result";
  EXPECT_TRUE(WaitForScene("HomeOne"));
}

TEST_F(ShippedLevelFlowTest, ALossWithoutAnInterstitialLeavesTheWayHomeItsOwnDraw) {
  Enter(3, 2);
  // The same 9 means opposite things at the two steps: after a loss it asks for nothing, on the
  // way home it asks for an interstitial. With nothing requested at the loss, the home button's
  // draw counts and the address must change.
  engine::Random::QueueForTesting({9});
  DieInPlay();
  const void* afterLoss = LastInterstitial();
  RunFor(3.5);
  engine::Random::QueueForTesting({9});
  TapAt(CentreOf(Hud("LosePanel/Victory/Home")));
  EXPECT_NE(LastInterstitial(), afterLoss);
}

}  // namespace
}  // namespace game::testing
