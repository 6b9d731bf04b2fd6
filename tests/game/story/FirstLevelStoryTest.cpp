// A fresh install meets the first level: the opening dialogue types and advances on taps, the help
// follows, closing it shows the first hints, the controls take them away, and reaching the water
// plays the closing dialogue before the win.
#include <string>

#include "StoryFixture.h"
#include "engine/ui/Text.h"
#include "game/story/NoviceTutorial.h"
#include "game/story/Plot.h"

namespace story_test {
namespace {

TEST_F(StoryTest, AFreshInstallPlaysTheFirstLevelsStory) {
  OpenLevel("1", 1);
  engine::Save().SetInt(game::keys::kNowLevel, 1);
  ASSERT_EQ(OpenDialogue(), "Plot01");
  game::Plot* opening = Dialogue("Plot01")->GetComponent<game::Plot>();
  engine::Text* label = opening->textLabel.get();
  EXPECT_FALSE(At("Level")->activeSelf());

  // The first line types letter by letter.
  std::string first = label->text;
  Seconds(0.2);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(label->text, "A sun");
  EXPECT_FALSE(opening->nameImage->activeSelf()) << "the story opens with narration";

  // A tap completes the line, the next one starts the goldfish's line.
  TapScreen();
  Seconds(0.05);
  EXPECT_EQ(label->text, "A sunny garden. A little pond. And a goldfish having a very bad week.\r");
  TapScreen();
  Frames(1);
  EXPECT_EQ(opening->nameText->text, "Goldfish");
  EXPECT_TRUE(opening->nameImage->activeSelf());

  const int taps = TapThrough();
  EXPECT_GT(taps, 10);
  EXPECT_TRUE(At("StoryPanel/HelpCanvas/HelpPanel")->activeSelf()) << "the help follows the first dialogue";
  Seconds(1);
  TapOn(At("StoryPanel/HelpCanvas/HelpPanel/Page/Close"));
  Frames(1);
  EXPECT_TRUE(At("Level")->activeSelf());
  EXPECT_TRUE(At("Level/Canvas/Tutorial/Move")->activeSelf());
  EXPECT_TRUE(At("Level/Canvas/Tutorial/Rotate1")->activeSelf());

  game::NoviceTutorial::OnJoystickDrag();
  Frames(1);
  EXPECT_TRUE(At("Level/Canvas/Tutorial/Rotate2")->activeSelf());
  game::NoviceTutorial::OnCameraDrag();
  Frames(1);
  EXPECT_TRUE(At("Level/Canvas/Tutorial/Click2")->activeSelf());
  game::NoviceTutorial::OnShot();
  Frames(1);
  EXPECT_EQ(At("Level/Canvas/Tutorial")->childCount(), 0u) << "every hint is gone";

  ReachTheGoal();
  EXPECT_EQ(OpenDialogue(), "Plot02");
  EXPECT_FALSE(At("Level/Canvas")->activeSelf());
  EXPECT_FALSE(At("Level/Canvas/WinPanel")->activeSelf());
  TapThrough();
  EXPECT_TRUE(At("Level/Canvas")->activeSelf());
  EXPECT_TRUE(At("Level/Canvas/WinPanel")->activeSelf());
  EXPECT_EQ(engine::Save().GetString("level1"), "win");
}

}  // namespace
}  // namespace story_test
