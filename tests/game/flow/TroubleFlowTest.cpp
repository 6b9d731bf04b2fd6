// What the player sees when something outside the game goes wrong: a scene file that cannot be
// loaded brings a card with a way back instead of a loading bar stuck at 0 %, and a save that
// cannot be written is said once on screen while the saved progress still shows.
#include "tests/engine/save/TempFolder.h"
#include "tests/engine/save/WriteProtection.h"
#include "FlowTest.h"
#include "engine/scene/Time.h"
#include "game/shell/LoadErrorCard.h"
#include "game/shell/SaveNotice.h"

namespace game::testing {
namespace {

// Each test spoils one thing outside the game, launches through scene 0 and then judges by what is
// on screen. Two tests make a scene unloadable before the launch and wait for the error card; the
// third opens the save in a write-protected folder and follows the notice from the loading screen
// into a level. The card is reached through a static pointer that may be null, so `errorCard()`
// may be used only after `CardShown()` has returned true.
class TroubleFlowTest : public FlowTest {
 protected:
  // Both keys are saved before scene 0 loads, so the launch starts from a game with progress
  // instead of a first visit.
  void LaterLaunch() {
    save().SetInt(keys::kStoryStage, 2);
    save().SetInt(keys::kTotalLevel, 2);
    engine.scenes().LoadScene(0);
    Frames(1);
  }
  LoadErrorCard& errorCard() { return *LoadErrorCard::_loadErrorCard; }
  bool CardShown() { return LoadErrorCard::_loadErrorCard && errorCard().card->activeInHierarchy(); }
  // The layout is brought up to date first, because the tap goes to the centre read from the
  // button's rectangle.
  void TapBack() {
    engine.Get<engine::EventSystem>().EnsureLayout();
    auto* back = errorCard().card->FindChild("Panel/Back")->GetComponent<engine::RectTransform>();
    TapAt(back->ScreenCenter());
  }
};

TEST_F(TroubleFlowTest, AHomeSceneThatCannotLoadShowsTheCardAndBackReturnsToTheLoadingScreen) {
  scenes->Break("HomeOne");
  LaterLaunch();
  ASSERT_TRUE(FramesUntil([&] { return CardShown(); }, 10)) << "not left on the loading bar";
  EXPECT_EQ(activeSceneName(), "Loading");
  EXPECT_EQ(errorCard().message->text, LoadErrorCard::kEnglishMessage);
  EXPECT_EQ(errorCard().backLabel->text, LoadErrorCard::kEnglishBack);
  TapBack();
  EXPECT_FALSE(CardShown());
  Frames(2);
  EXPECT_EQ(activeSceneName(), "Loading") << "the loading screen again, which tries once more";
  // The scene is still broken, so the card coming back proves that Back really started another
  // attempt.
  ASSERT_TRUE(FramesUntil([&] { return CardShown(); }, 10));
}

TEST_F(TroubleFlowTest, ALevelThatCannotLoadShowsTheCardInChineseAndBackReopensTheHub) {
  SetLanguage("zh");
  // "2" is the level LaterLaunch saves, so it is the scene the start button asks for.
  scenes->Break("2");
  LaterLaunch();
  ASSERT_TRUE(WaitForScene("HomeOne 1"));
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(FramesUntil([&] { return CardShown(); }, 5));
  EXPECT_EQ(errorCard().message->text, LoadErrorCard::kChineseMessage);
  EXPECT_EQ(errorCard().backLabel->text, LoadErrorCard::kChineseBack);
  TapBack();
  ASSERT_TRUE(WaitForScene("HomeOne 1"));
  EXPECT_FALSE(CardShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TroubleFlowTest, ASaveThatCannotBeWrittenShowsItsProgressAndSaysSoOnce) {
  engine::testing::TempFolder folder;
  {
    // The inner block ends this store before the folder is protected and before `save()` opens the
    // same folder.
    engine::SaveStore earlier;
    ASSERT_TRUE(earlier.Open(folder.Path()));
    earlier.SetInt(keys::kStoryStage, 2);
    earlier.SetInt(keys::kTotalLevel, 3);
  }
  engine::testing::WriteProtection protection(folder.Path());
  // Without working protection the open below could succeed, and there would be no failure to
  // announce.
  if (!protection.active()) GTEST_SKIP() << "this machine cannot write-protect a folder";
  EXPECT_FALSE(save().Open(folder.Path()));
  SignedInToday();  // kept for the run, so the calendar does not cover the hub
  engine.scenes().LoadScene(0);
  Frames(2);
  SaveNotice* notice = nullptr;
  // The notice hangs under a root of the persistent scene, so the pointer found here is still good
  // after the hub and the level have loaded.
  for (auto& root : engine.scenes().persistentScene().roots())
    if (!notice) notice = root->GetComponent<SaveNotice>();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->banner->activeInHierarchy()) << "said at once, over the loading screen";
  EXPECT_EQ(notice->text->text, SaveNotice::kEnglishText);
  ASSERT_TRUE(WaitForScene("HomeOne"));
  EXPECT_EQ(TextAt("Canvas/MainPanel/downPanel/LevelLabel/Text"), "Level 3") << "the saved progress, not a fresh start";
  RunFor(SaveNotice::kShownSeconds + 0.5);
  EXPECT_FALSE(notice->banner->activeSelf()) << "it goes after a while";
  TapAt(CentreOf("Canvas/MainPanel/downPanel/StartGame"));
  ASSERT_TRUE(WaitForScene("3"));
  RunFor(1);
  EXPECT_FALSE(notice->banner->activeSelf()) << "said once a run";
}

}  // namespace
}  // namespace game::testing
