// The language of the labels follows the device's language from the first scene on.
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/game/home/HubTest.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "game/shell/LabelLanguage.h"
#include "game/shell/Localization.h"

namespace game::testing {
namespace {

// Creates the Localization component under a given device language and checks its flag, the string
// table's language and the text that labels show. The device language must be set before the
// component is created, because the choice is made at that point. The table's language serves the
// labels in general, while a LabelLanguage component fixes the labels beneath it to a language of
// its own.
class LocalizationTest : public HubTest {
 protected:
  Localization* Start() {
    auto* localization = engine::GameObject::Create("Localization")->AddComponent<Localization>();
    Frames(1);
    return localization;
  }
  const std::string& tableLanguage() { return engine.Get<engine::StringTable>().language(); }
};

TEST(LocalizationLocales, ChineseDevicesOfEveryRegionGetChineseAndOthersEnglish) {
  const std::pair<const char*, bool> locales[] = {
      {"zh_CN.UTF-8", true}, {"zh_TW.UTF-8", true}, {"zh_HK", true}, {"ja_JP.UTF-8", false},
      {"en_GB.UTF-8", false}, {"C", false},
  };
  for (auto [locale, chinese] : locales) {
    engine::testing::ScopedEnvironment environment;
    // LANGUAGE is cleared and LC_ALL set before the engine is built, so the machine's own settings
    // cannot decide the case. The environment is declared before the engine and therefore outlives
    // it, being restored last.
    environment.Set("LANGUAGE", std::nullopt);
    environment.Set("LC_ALL", locale);
    engine::Engine fresh;
    auto* localization = engine::GameObject::Create("Localization")->AddComponent<Localization>();
    // No frame has run yet, so the flag and the table must already be right when AddComponent
    // returns.
    EXPECT_EQ(localization->languageIsChinese, chinese) << locale;
    EXPECT_EQ(fresh.Get<engine::StringTable>().language(), chinese ? "Chinese" : "English") << locale;
  }
}

TEST_F(LocalizationTest, LabelsShowTheChosenLanguageAndItOutlivesTheFirstScene) {
  SetLanguage("zh");
  Localization* localization = Start();
  EXPECT_EQ(Localization::_localization.get(), localization);
  EXPECT_EQ(tableLanguage(), "Chinese");
  Stub({"HomeOne 1"});
  Open("HomeOne 1");
  EXPECT_TRUE(Localization::_localization) << "kept across the scene change";
}

TEST_F(LocalizationTest, SettingTheFlagLeavesTheLabelsLanguageAlone) {
  SetLanguage("zh");
  Localization* localization = Start();
  // The flag and the table are separate states: the flag turns false while the table stays on
  // Chinese.
  localization->SetLanguageIsChinese(false);
  EXPECT_FALSE(localization->languageIsChinese);
  EXPECT_EQ(tableLanguage(), "Chinese");
}

TEST_F(LocalizationTest, AVariantsLanguagePinsItsLabelsWhateverTheCurrentLanguage) {
  engine.Get<engine::StringTable>().SetLanguage("English");
  // The tree is built outside the scene and adopted whole, so the labels, even the inactive one,
  // are in place when the scene takes it in.
  auto tree = engine::GameObject::New("Canvas");
  tree->AddComponent<LabelLanguage>()->language = "Chinese";
  auto addLabel = [&](const char* name, const char* key, const char* text, bool active) {
    auto child = engine::GameObject::New(name);
    auto* label = child->AddComponent<engine::Text>();
    label->localizationKey = key;
    label->text = text;
    child->SetActive(active);
    tree->AttachChild(std::move(child), false);
  };
  addLabel("Start", "home.start", "", true);
  addLabel("Hidden", "settings.music", "", false);
  // A key missing from the table shows as the key itself, while a label without a key keeps its
  // own text.
  addLabel("Unknown", "no.such.key", "", true);
  addLabel("Plain", "", "17/36", true);
  engine::GameObject* canvas = engine.scenes().activeScene().Adopt(std::move(tree));

  auto text = [&](const char* name) { return canvas->FindChild(name)->GetComponent<engine::Text>(); };
  EXPECT_EQ(text("Start")->displayedText(), "开始游戏");
  EXPECT_EQ(text("Hidden")->displayedText(), "音乐") << "inactive labels are pinned too";
  EXPECT_EQ(text("Unknown")->displayedText(), "no.such.key");
  EXPECT_EQ(text("Plain")->displayedText(), "17/36");
  // English is already set, so going through Chinese makes sure the language really changes before
  // it ends on English again.
  engine.Get<engine::StringTable>().SetLanguage("Chinese");
  engine.Get<engine::StringTable>().SetLanguage("English");
  EXPECT_EQ(text("Start")->displayedText(), "开始游戏") << "a later change of language leaves pinned labels be";
}

}  // namespace
}  // namespace game::testing
