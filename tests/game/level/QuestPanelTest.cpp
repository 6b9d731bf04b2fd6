// The quest panel: rows from the level's task templates, their progress texts, completing a task
// once at its target, and the task lines of the win panel in either language.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"

namespace game::testing {
namespace {

// The tests here open a level with Play, set counters on level() by hand, call the quest method
// that judges them, and read the outcome from starNum, the row objects and the win panel's labels.
class QuestPanelTest : public LevelTest {
 protected:
  // A reference that is not set reads as "(none)", so a failed comparison prints that instead of
  // dereferencing null.
  std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text : "(none)"; }
  std::string Line(int i) {
    return ComponentAt<engine::Text>("Level/HUD/WinPanel/Victory/Lines/Line" + std::to_string(i))->displayedText();
  }
  // Status and Label rely on the child order within a row: child 0 holds the picture and child 1
  // the text.
  std::string Status(size_t row) { return QuestRow(row)->child(0)->GetComponent<engine::Image>()->sprite; }
  std::string Label(size_t row) { return QuestRow(row)->child(1)->GetComponent<engine::Text>()->text; }
};

TEST_F(QuestPanelTest, RowsAreCopiesOfTheTaskTemplatesInOrder) {
  Play("3");
  ASSERT_EQ(quest().RowParent()->childCount(), 3u);
  EXPECT_EQ(QuestRow(0)->name, "beat 2 enemies(Clone)");
  EXPECT_EQ(QuestRow(1)->name, "find 2 hearts(Clone)");
  EXPECT_EQ(QuestRow(2)->name, "clear in 300s(Clone)");
  // The brackets are full-width characters, so ASCII parentheses would not compare equal.
  EXPECT_EQ(Text(quest().enemyText), "（0/2）");
  EXPECT_EQ(Text(quest().heartText), "（0/2）");
  EXPECT_FALSE(quest().enemyBossText);
  EXPECT_EQ(quest().times, 300);
  EXPECT_FALSE(quest().isBoss);
  EXPECT_EQ(quest().starNum, 0);
}

TEST_F(QuestPanelTest, ABossLevelHasItsBossTaskAndShorterTime) {
  Play("3", "BossLevel");
  EXPECT_TRUE(quest().isBoss);
  EXPECT_EQ(Text(quest().enemyBossText), "（0/1）");
  EXPECT_EQ(quest().times, 180);
}

TEST_F(QuestPanelTest, RowKindsComeFromTheTemplateNameBeforeTheCopySuffix) {
  using Kind = CurrentQuest::Kind;
  EXPECT_EQ(CurrentQuest::KindOfRow("beat 2 enemies(Clone)"), Kind::Enemies);
  EXPECT_EQ(CurrentQuest::KindOfRow("defeat a boss(Clone)"), Kind::Boss);
  EXPECT_EQ(CurrentQuest::KindOfRow("clear in 600s(Clone)"), Kind::Time600);
  // "beat 2 enemies" has 14 characters; cutting seven leaves "beat 2 ", which matches no kind.
  // "(Clone)" is exactly seven characters long, which is why the copies above are recognised.
  EXPECT_EQ(CurrentQuest::KindOfRow("beat 2 enemies"), Kind::Unknown) << "seven characters are cut, whatever they are";
  // Five characters are fewer than the seven to be cut, so the length has to be checked before
  // cutting.
  EXPECT_EQ(CurrentQuest::KindOfRow("short"), Kind::Unknown);
  // The count is not clamped to the target: 3 of 2 is shown as it is.
  EXPECT_EQ(CurrentQuest::ProgressText(3, 2), "（3/2）");
}

TEST_F(QuestPanelTest, ATaskCompletesOnceAtItsTargetAndShowsTheCompletedPicture) {
  Play("3");
  level().heart = 1;
  quest().Heart();
  EXPECT_EQ(quest().starNum, 0);
  level().heart = 2;
  quest().Heart();
  EXPECT_EQ(quest().starNum, 1);
  EXPECT_EQ(Status(1), "Sprites/game_12");
  EXPECT_EQ(Status(0), "Sprites/task_open");
  // A heart beyond the target calls the same check again. The star must not be given twice, so a
  // finished task has to stay finished.
  level().heart = 3;
  quest().Heart();
  EXPECT_EQ(quest().starNum, 1);
}

TEST_F(QuestPanelTest, TheTimeTaskCountsWholeSeconds) {
  // The limit itself still counts: 300 earns the star and 301 does not. Play runs again for each
  // case because both expectations assume a panel that starts without stars.
  for (auto [seconds, done] : {std::pair{300, true}, std::pair{301, false}}) {
    Play("3");
    level().totalTime = seconds;
    quest().Times();
    EXPECT_EQ(quest().starNum, done ? 1 : 0) << seconds << " s";
  }
  Play("3");
  // The half second is dropped from the stored time, so a win at 300.5 s is judged as 300 and
  // still meets the limit.
  RunFor(300.5, 0.25);
  ReachGoal();
  EXPECT_EQ(level().totalTime, 300);
  EXPECT_EQ(quest().starNum, 1) << "won at 300.5 s";
}

TEST_F(QuestPanelTest, AllThreeTasksMetGiveThreeStars) {
  Play("3");
  CompleteEnemiesTask();
  CompleteHeartsTask();
  ReachGoal();
  EXPECT_EQ(quest().starNum, 3);
}

TEST_F(QuestPanelTest, MissingAndUnknownTasksNeverComplete) {
  Play("3", "OddLevel");
  EXPECT_EQ(Label(1), "Sing a song");
  // A time of 0 and a boss count of 1 would satisfy a time or boss task if there were one, so zero
  // stars shows that the rows are absent or unknown, not that a target was missed.
  level().totalTime = 0;
  quest().Times();
  CompleteEnemiesTask();
  level().enemyBoss = 1;
  quest().EnemyBoss();
  EXPECT_EQ(quest().starNum, 0);
  EXPECT_EQ(Line(1), "Sing a song") << "an unknown row is still shown";
  EXPECT_EQ(Line(2), "") << "no row for the third line";
}

// The hearts row's label is localized, as the shipped task rows are; its line must still read.
TEST_F(QuestPanelTest, WinPanelLinesTakeTheRowLabels) {
  Play("3");
  // The labels begin with a capital while the row objects' names do not, so these lines come from
  // the label, not from the object's name.
  EXPECT_EQ(Line(0), "Beat 2 enemies");
  EXPECT_EQ(Line(1), "Find 2 hearts");
  EXPECT_EQ(Line(2), "Clear in 300s");
}

TEST_F(QuestPanelTest, InChineseTheWinPanelLinesAreTranslatedAndTheRowsKeepTheirLabels) {
  // The override comes before the DataManager is created, and a frame runs before Play, so the
  // language is settled when the level opens.
  engine.Get<engine::SystemLanguage>().SetOverride("zh");
  ASSERT_TRUE(LoadScene("Loading", "Empty"));
  engine::GameObject::Create("Data")->AddComponent<DataManager>();
  Frames(1);
  Play("3");
  EXPECT_EQ(Line(0), "打败2个敌人");
  EXPECT_EQ(Line(1), "找到两个爱心");
  EXPECT_EQ(Line(2), "300秒内过关");
  EXPECT_EQ(Label(0), "Beat 2 enemies");
  Play("3", "BossLevel");
  EXPECT_EQ(Line(1), "打败boss");
  EXPECT_EQ(Line(2), "180秒内过关");
  Play("3", "OddLevel");
  EXPECT_EQ(Line(1), "Sing a song") << "unknown rows keep their own label";
}

}  // namespace
}  // namespace game::testing
