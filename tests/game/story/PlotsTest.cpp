// The story controller on the game's story panel inside a small level: which dialogue opens at
// which story stage and level, how each dialogue ends, the help panel, and the skip button's
// rewarded video.
#include <string>

#include "StoryFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/story/Plot.h"
#include "game/story/Plots.h"

namespace story_test {
namespace {

using game::Plot;
using game::Plots;

// Turns the fixture's scene into yes-or-no questions that the tests ask by path. The helpers use
// the result of At without a null check, so each path must name an object that the level scene
// holds.
class PlotsTest : public StoryTest {
 protected:
  // Counts the ancestors too: Level/Canvas is not shown while Level is off, even if its own flag
  // is still on.
  bool Active(const std::string& path) { return At(path)->activeInHierarchy(); }
  bool LevelShown() { return Active("Level"); }
  bool HudShown() { return Active("Level/Canvas"); }
  // Reads only the canvas's own flag, unlike the questions around it.
  bool StoryCanvasShown() { return At("StoryPanel/StoryCanvas")->activeSelf(); }
  bool WinShown() { return Active("Level/Canvas/WinPanel"); }
  bool HelpShown() { return Active("StoryPanel/HelpCanvas/HelpPanel"); }

  // Ends the opening dialogue, if any, and goes straight to the level.
  void PastTheOpeningDialogue() {
    // SkipAds ends the dialogue directly, with no button and no video. Plot01 then opens the help,
    // which is why the next line may have to close it.
    if (std::string open = OpenDialogue(); !open.empty()) Dialogue(open)->GetComponent<Plot>()->SkipAds();
    if (HelpShown()) Plots::_plots->HelpClose();
    Plots::_plots->Show();
    // Outlasts the flight of the closing help page, which is over within a second.
    Seconds(1.1);
  }

  // A `skip` video watched to the end: the adapters' payout.
  static void PaySkipReward() { ASSERT_TRUE(game::RewardHandlers::Pay(game::AdType::skip)); }
};

TEST_F(PlotsTest, TheStoryStageAndTheLevelChooseTheOpeningDialogue) {
  struct Case {
    const char* level;
    int stage;
    const char* dialogue;  // "" for none: the level shows at once
  };
  // Level and stage must both match. Level 13 stands here at stages 1, 2 and 3, and only stage 2
  // opens Plot03.
  const Case cases[] = {
      {"1", 1, "Plot01"}, {"13", 2, "Plot03"}, {"25", 4, "Plot06"},
      {"1", 2, ""},   // a replay of the first level after its story
      {"1", 0, ""},   // no stage saved
      {"13", 1, ""},  {"13", 3, ""}, {"23", 3, ""},  // level 23 only closes with a story
      {"25", 5, ""},  {"35", 5, ""}, {"2", 1, ""},   {"12", 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("level ") + c.level + " at stage " + std::to_string(c.stage));
    // Saves the stage before loading, because the scene's first frame runs inside this call. Later
    // rounds keep the services of the first one and reload only the scene.
    OpenLevel(c.level, c.stage);
    EXPECT_EQ(OpenDialogue(), c.dialogue);
    // An empty C string starts with its terminator, so this is false exactly for the "" rows.
    const bool story = *c.dialogue != '\0';
    EXPECT_EQ(StoryCanvasShown(), story);
    EXPECT_EQ(LevelShown(), !story) << "the level's objects wait for the opening dialogue";
  }
}

TEST_F(PlotsTest, TheStoryStageAndTheLevelChooseTheClosingDialogue) {
  struct Case {
    const char* level;
    int stage;
    const char* dialogue;  // "" for none: the level is won at once
  };
  // A level may have a story at one end only: level 25 at stage 4 opens with Plot06 but closes
  // with nothing, while level 23 at stage 3 does the reverse.
  const Case cases[] = {
      {"1", 1, "Plot02"}, {"13", 2, "Plot04"}, {"23", 3, "Plot05"}, {"35", 5, "Plot07"},
      {"1", 2, ""},       {"13", 3, ""},       {"23", 2, ""},       {"25", 4, ""},
      {"35", 6, ""},      {"5", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("level ") + c.level + " at stage " + std::to_string(c.stage));
    OpenLevel(c.level, c.stage);
    // The hero and the goal are children of Level, which is inactive during an opening dialogue,
    // so that dialogue has to end before the goal can be reached.
    PastTheOpeningDialogue();
    ReachTheGoal();
    EXPECT_EQ(OpenDialogue(), c.dialogue);
    const bool story = *c.dialogue != '\0';
    EXPECT_EQ(HudShown(), !story) << "the HUD makes way for the closing dialogue";
    // WinPanel is a child of the HUD canvas, so it can count as shown only when the HUD is back as
    // well.
    EXPECT_EQ(WinShown(), !story) << "the win waits for the closing dialogue";
  }
}

TEST_F(PlotsTest, EachDialogueEndsItsOwnWay) {
  enum class Then { Help, Level, Win };
  struct Case {
    int panel;
    const char* dialogue;
    Then then;
  };
  // The panel number is one less than the number in the dialogue's name: 0 is Plot01 and 6 is
  // Plot07.
  const Case cases[] = {
      {0, "Plot01", Then::Help}, {1, "Plot02", Then::Win},   {2, "Plot03", Then::Level}, {3, "Plot04", Then::Win},
      {4, "Plot05", Then::Win},  {5, "Plot06", Then::Level}, {6, "Plot07", Then::Win},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialogue);
    // Level 7 is in neither table above, so the dialogue is started by hand below.
    OpenLevel("7", 6);
    Plots& plots = *Plots::_plots;
    // Recreates what is hidden while such a dialogue plays: only the HUD for a closing one, the
    // whole level for an opening one. The checks below then show what its end brought back.
    if (c.then == Then::Win) plots.SetLevelCanvasActive(false);
    else plots.objects->SetActive(false);
    // Despite its name, this call puts the numbered dialogue on screen, as the next line asserts.
    plots.Close(c.panel);
    ASSERT_EQ(OpenDialogue(), c.dialogue);
    Dialogue(c.dialogue)->GetComponent<Plot>()->SkipAds();
    Frames(1);
    EXPECT_EQ(OpenDialogue(), "");
    // The ended dialogue is rewound to its first line; the lookup finds it although it is now
    // inactive.
    EXPECT_EQ(Dialogue(c.dialogue)->GetComponent<Plot>()->index, 0);
    EXPECT_EQ(HelpShown(), c.then == Then::Help);
    EXPECT_EQ(WinShown(), c.then == Then::Win);
    EXPECT_EQ(HudShown(), c.then != Then::Help) << "the HUD is back unless the help comes first";
    // The help and the win leave the story canvas on; only a return to play turns it off.
    EXPECT_EQ(StoryCanvasShown(), c.then != Then::Level);
  }
}

TEST_F(PlotsTest, TheHelpPanelOpensAfterTheFirstDialogueAndClosingItBringsBackTheLevel) {
  OpenLevel("1", 1);
  TapThrough();
  ASSERT_TRUE(HelpShown());
  EXPECT_FALSE(LevelShown()) << "the level waits for the help";
  engine::GameObject* page = At("StoryPanel/HelpCanvas/HelpPanel/Page");
  auto* backdrop = Get<engine::Image>("StoryPanel/HelpCanvas/HelpPanel");
  // Gives the opening animation time to finish, so the values below are its end state: a backdrop
  // at 0.8 alpha and a centred page at full size.
  Seconds(1.0);
  EXPECT_NEAR(backdrop->color.a, 0.8f, 1e-3f);
  EXPECT_NEAR(page->transform().localScale.x, 1.0f, 1e-3f);
  EXPECT_NEAR(glm::length(page->transform().localPosition), 0.0f, 0.5f);

  TapOn(At("StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  Frames(1);
  EXPECT_TRUE(LevelShown()) << "the level comes back at once, under the closing page";
  EXPECT_FALSE(StoryCanvasShown());
  EXPECT_TRUE(HelpShown()) << "the page is still flying back";
  EXPECT_TRUE(Active("Level/Canvas/Tutorial/Move"));
  EXPECT_TRUE(Active("Level/Canvas/Tutorial/Rotate1"));
  EXPECT_FALSE(Active("Level/Canvas/Tutorial/Rotate2"));
  EXPECT_FALSE(Active("Level/Canvas/Tutorial/Click2"));
  Seconds(1.0);
  EXPECT_FALSE(HelpShown());
  EXPECT_NEAR(backdrop->color.a, 0.0f, 1e-3f);
  EXPECT_NEAR(page->transform().localScale.x, 0.0f, 1e-3f);
  // Each position is local to its own parent, so the comparison is between offsets within two
  // different panels.
  glm::vec3 button = At("Level/Canvas/Help")->transform().localPosition;
  EXPECT_NEAR(page->transform().localPosition.x, button.x, 0.5f) << "the page flies back into the help button";
  EXPECT_NEAR(page->transform().localPosition.y, button.y, 0.5f);
}

TEST_F(PlotsTest, ClosingTheHelpAtAnotherStageNeitherShowsHintsNorTheLevel) {
  OpenLevel("7", 2);
  Plots& plots = *Plots::_plots;
  plots.objects->SetActive(false);
  // Plot03 is started and never ended, so its canvas is still on at the end.
  plots.Close(2);
  plots.Help();
  Seconds(1.0);
  plots.HelpClose();
  Seconds(1.1);
  EXPECT_FALSE(HelpShown());
  EXPECT_FALSE(LevelShown());
  EXPECT_TRUE(StoryCanvasShown());
  // Asks for each hint's own flag. Level is inactive here, so a check through the ancestors would
  // be false for every hint and prove nothing.
  for (const char* hint : {"Move", "Rotate1", "Rotate2", "Click1", "Click2"})
    EXPECT_FALSE(At(std::string("Level/Canvas/Tutorial/") + hint)->activeSelf()) << hint;
}

TEST_F(PlotsTest, TheSkipButtonAsksForAVideoAndOnlyAPaidOneSkips) {
  OpenLevel("13", 2);
  engine::GameObject::Create("Ads")->AddComponent<game::AdMiddleware>();
  ASSERT_EQ(OpenDialogue(), "Plot03");
  Plot* plot = Dialogue("Plot03")->GetComponent<Plot>();
  // At one letter per 0.05 s this types about ten letters, leaving the line unfinished so that its
  // growth can be seen later.
  Seconds(0.5);
  const int index = plot->index;
  const std::string shown = plot->textLabel->text;

  TapOn(At(std::string(kPlotPanel) + "/Plot03/SkipCorner/Skip"));
  Frames(1);
  EXPECT_EQ(Plots::_plots->btnName, "Plot03") << "the dialogue two levels above the button";
  EXPECT_EQ(plot->index, index) << "the press on the skip button is no tap on the dialogue";
  EXPECT_FALSE(plot->cancelTyping);

  // The video is closed before its end: nothing is paid and the same dialogue goes on typing.
  Seconds(0.5);
  EXPECT_EQ(OpenDialogue(), "Plot03");
  // No payout is made, time just passes. The longer text shows that the press did not stop the
  // typing.
  EXPECT_GT(plot->textLabel->text.size(), shown.size());
  EXPECT_FALSE(LevelShown());

  // The next video is watched to the end.
  TapOn(At(std::string(kPlotPanel) + "/Plot03/SkipCorner/Skip"));
  Frames(1);
  PaySkipReward();
  Frames(1);
  EXPECT_EQ(OpenDialogue(), "");
  EXPECT_TRUE(LevelShown());
  EXPECT_FALSE(StoryCanvasShown());
}

TEST_F(PlotsTest, SkippingTheClosingDialogueWinsExactlyAsTappingThroughDoes) {
  // The story field is true when no dialogue is left on screen.
  struct Outcome {
    bool hud, win, story;
    std::string won;
  };
  auto play = [&](bool skip) {
    OpenLevel("1", 1);
    // Makes level 1 the current level, whose win is read below under "level1".
    engine::Save().SetInt(game::keys::kNowLevel, 1);
    PastTheOpeningDialogue();
    ReachTheGoal();
    EXPECT_EQ(OpenDialogue(), "Plot02");
    if (skip) {
      TapOn(At(std::string(kPlotPanel) + "/Plot02/SkipCorner/Skip"));
      Frames(1);
      PaySkipReward();
    } else {
      TapThrough();
    }
    Frames(1);
    Outcome o{HudShown(), WinShown(), OpenDialogue().empty(), engine::Save().GetString("level1")};
    // Without this the second run could pass on the win saved by the first.
    engine::Save().DeleteKey("level1");
    return o;
  };
  Outcome tapped = play(false);
  Outcome skipped = play(true);
  // The tapped run is checked against fixed values first; otherwise two runs failing alike would
  // compare as equal.
  EXPECT_TRUE(tapped.hud && tapped.win && tapped.story);
  EXPECT_EQ(tapped.won, "win");
  EXPECT_EQ(skipped.hud, tapped.hud);
  EXPECT_EQ(skipped.win, tapped.win);
  EXPECT_EQ(skipped.story, tapped.story);
  EXPECT_EQ(skipped.won, tapped.won);
}

TEST_F(PlotsTest, ASkipButtonPressedByCodeWithNoSelectionAsksForNothing) {
  OpenLevel("13", 2);
  // A marker value: if Skip stored any button's dialogue, it would be overwritten. Nothing has
  // been tapped yet, so nothing is selected.
  Plots::_plots->btnName = "earlier";
  Plots::_plots->Skip();
  EXPECT_EQ(Plots::_plots->btnName, "earlier");
  EXPECT_EQ(OpenDialogue(), "Plot03");
}

}  // namespace
}  // namespace story_test
