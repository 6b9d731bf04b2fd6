// A fresh install, played the way a new player meets the game: the loading scene sends the player
// into level 1, the opening dialogue types and advances on taps, the help panel follows, the
// first hints go as the player moves, turns the camera and shoots, the water plays the closing
// dialogue before the result, and the result's home button opens the home hub in the player's
// language.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBoxes.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/level/PlayerControl.h"
#include "game/story/Plot.h"

namespace game::testing {
namespace {

constexpr const char* kHints = "Level/Objects/Canvas/TutorialHints";
// Where a thumb rests in the joystick's touch area (clear of the drawn stick) and how far it
// pushes; where a finger turns the camera, on the right of the screen.
constexpr glm::vec2 kThumb{560, 420};
constexpr float kThumbReach = 90;
constexpr glm::vec2 kCameraFinger{1300, 620};
// The hero is put down this far before the water, measured along its path, and walks the rest.
constexpr float kWalkToWater = 25;
constexpr float kDegrees = 57.2957795f;

struct Language {
  const char* code;
  bool chinese;
  const char* goldfish;
  const char* home;
};

class FirstLaunchFlowTest : public FlowTest, public ::testing::WithParamInterface<Language> {
 protected:
  Plot& Dialogue(const std::string& name) { return *At(std::string(kPlotPanel) + "/" + name)->GetComponent<Plot>(); }
  std::string Hint(const char* name) { return std::string(kHints) + "/" + name; }
  // The hints on screen, in the prefab's order.
  std::vector<std::string> HintsShown() {
    std::vector<std::string> shown;
    for (const char* name : {"Move", "Rotate1", "Rotate2", "Click1", "Click2"})
      if (Shown(Hint(name))) shown.emplace_back(name);
    return shown;
  }
  size_t LettersOf(const std::string& text) { return Plot::Characters(text).size(); }

  glm::vec3 HeroAt() { return PlayerControl::playerControl->transform().position(); }
  // A point on the hero's path to the water, `before` units short of its end.
  glm::vec3 OnThePathBeforeTheWater(float before) {
    std::vector<glm::vec3> path = engine.Get<engine::NavMesh>().FindPath(HeroAt(), At("Goal")->transform().position());
    EXPECT_GE(path.size(), 2u) << "no path to the water";
    if (path.size() < 2) return HeroAt();
    for (size_t i = path.size() - 1; i > 0; --i) {
      const glm::vec3 leg = path[i] - path[i - 1];
      const float length = glm::length(leg);
      if (length >= before) return path[i] - leg * (before / length);
      before -= length;
    }
    return path.front();
  }
  // Holds the joystick toward the water until something ends the walk; returns the seconds walked.
  double WalkToTheWaterUntil(const std::function<bool()>& arrived) {
    Press(kThumb);
    const double start = engine::Time::time();
    while (!arrived() && engine::Time::time() - start < 5) {
      const glm::vec3 from = HeroAt();
      const glm::vec3 to = At("Goal")->transform().position();
      const float heading = std::atan2(to.x - from.x, to.z - from.z) * kDegrees;
      const float camera = PlayerControl::playerControl->cam->transform().eulerAngles().y;
      MoveFinger(kThumb + AutoPlayer::StickFor(heading, camera) * kThumbReach);
    }
    const double walked = engine::Time::time() - start;
    Lift(kThumb);
    return walked;
  }
};

TEST_P(FirstLaunchFlowTest, FromTheLoadingSceneThroughTheFirstLevelsStoryToTheHomeHub) {
  const Language& language = GetParam();
  SetLanguage(language.code);

  // Build index 0 is the loading scene; a fresh install goes on to level 1.
  Launch();
  ASSERT_EQ(activeSceneName(), "1");
  ASSERT_TRUE(DataManager::dataManager);
  EXPECT_EQ(DataManager::dataManager->languageIsChinese, language.chinese) << "the language test has run";
  EXPECT_EQ(save().GetInt(keys::kStoryStage), 1);
  EXPECT_EQ(save().GetInt(keys::kNowLevel), 1);

  // The opening dialogue covers the level and types its first line letter by letter.
  ASSERT_EQ(OpenDialogue(), "Plot01");
  EXPECT_FALSE(Shown("Level/Objects"));
  Plot& opening = Dialogue("Plot01");
  const std::string firstLine = opening.textList.at(1);
  EXPECT_EQ(opening.textList.at(0), "C\r") << "the story opens with narration";
  const size_t before = LettersOf(opening.textLabel->text);
  for (int frame = 0; frame < 30; ++frame) {
    const size_t typed = LettersOf(opening.textLabel->text);
    Frames(1);
    const size_t now = LettersOf(opening.textLabel->text);
    EXPECT_LE(now, typed + 1) << "one letter at a time";
    EXPECT_EQ(firstLine.rfind(opening.textLabel->text, 0), 0u) << "the label is always the start of the line";
  }
  EXPECT_NEAR(double(LettersOf(opening.textLabel->text) - before), 0.5 / Plot::kSecondsPerLetter, 1.0);

  // A tap completes the line at the next letter's step; the next tap starts the goldfish's line.
  TapAt({960, 540});
  Frames(3);
  EXPECT_EQ(opening.textLabel->text, firstLine);
  EXPECT_FALSE(opening.nameImage->activeSelf());
  TapAt({960, 540});
  EXPECT_EQ(opening.nameText->text, language.goldfish);
  EXPECT_TRUE(opening.nameImage->activeSelf());

  // The help panel follows the dialogue; closing it brings the level back with the first hints.
  EXPECT_GT(TapThroughDialogue(), 10);
  EXPECT_TRUE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));
  EXPECT_FALSE(Shown("Level/Objects"));
  RunFor(1.1);
  TapAt(CentreOf("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  EXPECT_TRUE(Shown("Level/Objects"));
  EXPECT_EQ(HintsShown(), (std::vector<std::string>{"Move", "Rotate1"}));
  RunFor(1.1);
  EXPECT_FALSE(Shown("Level/StoryPanel/HelpCanvas/HelpPanel"));

  // Moving, turning the camera and shooting take the hints away in that order.
  const glm::vec3 start = HeroAt();
  Drag(kThumb, kThumb + glm::vec2(0, kThumbReach));
  EXPECT_GT(glm::length(HeroAt() - start), 1.0f) << "the drag walked the hero";
  EXPECT_EQ(HintsShown(), (std::vector<std::string>{"Rotate2"}));
  Drag(kCameraFinger, kCameraFinger + glm::vec2(200, 0));
  EXPECT_EQ(HintsShown(), (std::vector<std::string>{"Click2"}));
  TapAt(CentreOf(std::string(kHud) + "/Attack"));
  Frames(1);
  EXPECT_EQ(At(kHints)->childCount(), 0u) << "every hint is gone";

  // Put down a few steps before the water, the hero walks in; the closing dialogue comes first.
  RunFor(1.1);
  PlayerControl::playerControl->transform().SetPosition(OnThePathBeforeTheWater(kWalkToWater));
  Frames(2);
  const double walked = WalkToTheWaterUntil([&] { return !OpenDialogue().empty(); });
  EXPECT_GT(walked, 0.2) << "the hero walked the last steps";
  ASSERT_EQ(OpenDialogue(), "Plot02");
  EXPECT_FALSE(Shown(kHud));
  EXPECT_FALSE(Shown(std::string(kHud) + "/WinPanel"));
  TapThroughDialogue();
  EXPECT_TRUE(Shown(std::string(kHud) + "/WinPanel"));
  EXPECT_EQ(save().GetString(keys::LevelWon(1)), keys::kWonFlag);

  // The result's home button leaves the first story behind and opens the hub in this language;
  // on this first result it is the only way on.
  RunFor(6);
  const std::string card = std::string(kHud) + "/WinPanel/Victory";
  for (const char* button : {"/Restart", "/Next"}) {
    auto* other = ComponentAt<engine::Button>(card + button);
    ASSERT_TRUE(other) << button;
    EXPECT_FALSE(other->interactable) << button;
  }
  EXPECT_TRUE(Shown(card + "/Home/Hint"));
  TapAt(CentreOf(std::string(kHud) + "/WinPanel/Victory/Home"));
  ASSERT_TRUE(WaitForScene(language.home));
  EXPECT_EQ(save().GetInt(keys::kStoryStage), 2);
  ASSERT_TRUE(At("Hub/MainCactus"));
  EXPECT_GT(At("Hub/MainCactus")->childCount(), 0u) << "the hub's hero wears its skin";
}

// The first hints stay until the player moves and turns the camera, so a player who loses before
// that meets them with the result: the card must be drawn over them, not they over the card.
TEST_P(FirstLaunchFlowTest, AResultCardIsDrawnOverTheHintsStillShowing) {
  SetLanguage(GetParam().code);
  Launch();
  ASSERT_EQ(OpenDialogue(), "Plot01");
  TapThroughDialogue();
  RunFor(1.1);
  TapAt(CentreOf("Level/StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  RunFor(1.1);
  ASSERT_EQ(HintsShown(), (std::vector<std::string>{"Move", "Rotate1"}));

  PlayerControl::playerControl->Attack(1e6f);
  RunFor(3);
  ASSERT_TRUE(Shown(std::string(kHud) + "/LosePanel"));
  ASSERT_EQ(HintsShown(), (std::vector<std::string>{"Move", "Rotate1"}));
  const std::string hint = Hint("Move") + "/Label/Text";
  const std::string hintText = ComponentAt<engine::Text>(hint)->displayedText();
  int hintLabels = 0;
  const nlohmann::json drawn = engine::TextBoxes(engine.Get<engine::CanvasSystem>(), 1920, 1080);
  for (const auto& box : drawn["texts"]) {
    if (box["text"] != hintText) continue;
    ++hintLabels;
    EXPECT_TRUE(box.contains("under")) << "the hint's label is drawn over the lose card";
  }
  EXPECT_EQ(hintLabels, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunchFlowTest,
                         ::testing::Values(Language{"en", false, "Goldfish", "HomeOne"},
                                           Language{"zh", true, "金鱼", "HomeOne 1"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace game::testing
