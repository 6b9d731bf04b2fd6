// The data manager: its tables, the language test, skin ownership, cached totals, the rolling
// counter and the answer to a rewarded video that is not ready.
#include <gtest/gtest.h>

#include "tests/game/support/GameTest.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

// SetUp adds the manager but runs no frame, so a test can look at it before its start. Tests that
// need the skin tables or the language result run a frame first.
class DataManagerTest : public testing::GameTest {
 protected:
  DataManager* data = nullptr;
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(LoadScene("Loading", "Empty"));
    data = engine::GameObject::Create("Data")->AddComponent<DataManager>();
  }
};

// The match is by case and anywhere in the name: "ChineseTraditional" passes, while "chinese",
// "CHINESE" and the empty name do not.
TEST(DataManagerLanguage, AnyNameContainingChineseIsChinese) {
  for (const char* name : {"Chinese", "ChineseSimplified", "ChineseTraditional"})
    EXPECT_TRUE(DataManager::IsChineseLanguageName(name)) << name;
  for (const char* name : {"English", "Japanese", "", "chinese", "CHINESE"})
    EXPECT_FALSE(DataManager::IsChineseLanguageName(name)) << name;
}

TEST_F(DataManagerTest, StartFillsTheTablesThenRunsTheLanguageTest) {
  // The override comes after the manager was created and still counts, because the language is
  // looked up only in the first frame.
  engine.Get<engine::SystemLanguage>().SetOverride("zh");
  EXPECT_EQ(DataManager::dataManager.get(), data);
  EXPECT_FALSE(data->languageIsChinese) << "false until the first frame";
  EXPECT_EQ(data->signReward, (std::vector<int>{250, 300, 350, 400, 450, 500, 1000}));
  Frames(1);
  // The two skin tables go together by skin number. Way 1 stands at skins 2, 4, 6 and 8, whose
  // prices are 3000, 1000, 1500 and 2000, so an entry moved in one table must move in the other.
  EXPECT_EQ(data->skinUnlockWay, (std::vector<int>{0, 2, 1, 2, 1, 0, 1, 0, 1, 2, 2, 0}));
  EXPECT_EQ(data->skinPrice, (std::vector<int>{0, 2, 3000, 2, 1000, 1, 1500, 1, 2000, 2, 2, 1}));
  EXPECT_TRUE(data->languageIsChinese);
  EXPECT_EQ(engine.Get<engine::StringTable>().language(), "Chinese");
}

TEST_F(DataManagerTest, OtherLanguagesAreEnglishAndTheFlagAloneCanBeSet) {
  engine.Get<engine::SystemLanguage>().SetOverride("en");
  Frames(1);
  EXPECT_FALSE(data->languageIsChinese);
  EXPECT_EQ(engine.Get<engine::StringTable>().language(), "English");
  data->SetLanguageIsChinese(true);
  EXPECT_TRUE(data->languageIsChinese);
  EXPECT_EQ(engine.Get<engine::StringTable>().language(), "English") << "the flag changes nothing else";
}

TEST_F(DataManagerTest, SurvivesSceneChanges) {
  ASSERT_TRUE(LoadScene("3"));
  // The static pointer must still lead to the same object after another scene has replaced the one
  // it was created in.
  EXPECT_EQ(DataManager::dataManager.get(), data);
}

TEST_F(DataManagerTest, SkinStatesAreSavedUnderSkinKeys) {
  EXPECT_EQ(data->ReadSkinData(7), DataManager::kSkinLocked) << "never written";
  data->SaveUnlockSkinData(4);
  EXPECT_EQ(save().GetInt("skin4"), DataManager::kSkinOwned);
  // The first argument is the skin taken off, which becomes owned, and the second the one put on,
  // which becomes worn.
  data->ReplaceUsingSkinData(0, 4);
  EXPECT_EQ(save().GetInt("skin0"), DataManager::kSkinOwned);
  EXPECT_EQ(data->ReadSkinData(4), DataManager::kSkinWorn);
  // With the same skin on both sides, owned is written first and worn second. The reverse order
  // would leave skin 4 merely owned after it was put on.
  data->ReplaceUsingSkinData(4, 4);
  EXPECT_EQ(data->ReadSkinData(4), DataManager::kSkinWorn) << "the second write wins";
  data->InitializaUsingSkinData();
  EXPECT_EQ(save().GetInt("skin0"), DataManager::kSkinWorn);
}

TEST_F(DataManagerTest, TotalsAreAsFreshAsTheirLastRead) {
  data->ReadTotalFertilizerData();
  data->ReadTotalHeartData();
  EXPECT_EQ(data->totalFertilizer, 0);
  EXPECT_EQ(data->totalHeart, 0);
  save().SetInt(keys::kFertilizer, 1200);
  save().SetInt(keys::kHeart, 75);
  // The save has changed but the cached total has not, so code that alters a currency must read
  // the total again before it relies on the field.
  EXPECT_EQ(data->totalFertilizer, 0);
  data->ReadTotalFertilizerData();
  data->ReadTotalHeartData();
  EXPECT_EQ(data->totalFertilizer, 1200);
  EXPECT_EQ(data->totalHeart, 75);
}

TEST_F(DataManagerTest, ANegativeSavedCurrencyReadsAsNone) {
  // One value lies near the bottom of the int range and the other just below zero; both must come
  // out as 0.
  save().SetInt(keys::kFertilizer, -2147483000);
  save().SetInt(keys::kHeart, -1);
  data->ReadTotalFertilizerData();
  data->ReadTotalHeartData();
  EXPECT_EQ(data->totalFertilizer, 0);
  EXPECT_EQ(data->totalHeart, 0);
  EXPECT_EQ(save().GetInt(keys::kHeart), -1) << "reading leaves the save as it is";
}

TEST_F(DataManagerTest, RollingCounterShowsWholeNumbersAndEndsOnTheTotal) {
  auto* label = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
  label->text = "800";
  data->FertilizerDigitalScrolling(*label, 800, 1000, 0.2f);
  // A text is added only when it differs from the last one. Without that, a number shown for two
  // frames would fail the strictly rising check below.
  std::vector<std::string> shown;
  // The twenty frames must outlast the 0.2-second roll, since the label is expected to have
  // reached 1000 when the loop ends.
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
  }
  EXPECT_EQ(label->text, "1000");
  EXPECT_GT(shown.size(), 3u) << "it rolls through values between";
  for (const std::string& text : shown) EXPECT_EQ(text.find('.'), std::string::npos) << text;
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
  data->HeartDigitalScrolling(*label, 40, 50, 0.2f);
  Frames(20);
  EXPECT_EQ(label->text, "50");
}

TEST_F(DataManagerTest, VideoNotReadyMarksTheTappedButtonAndStopsIt) {
  data->Fail();  // nothing selected: nothing happens
  engine::GameObject* tapped = engine::GameObject::Create("Ask");
  auto* button = tapped->AddComponent<engine::Button>();
  engine::GameObject* marker = engine::GameObject::Create("Waiting", tapped);
  marker->SetActive(false);
  // Fail takes no argument and finds its button through the event system's selection. It then
  // switches on the child named "Waiting" and makes the button refuse further taps.
  engine.Get<engine::EventSystem>().SetSelectedGameObject(tapped);
  data->Fail();
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(button->interactable);
}

}  // namespace
}  // namespace game
