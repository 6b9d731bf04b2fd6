/*
 * Keeps shop tables, currency totals, the worn skin and the language flag as plain fields, most of
 * them cached from the save store or the skin table. Awake publishes the instance and Start fills
 * the tables, the worn skin and the language. The currency totals stay 0 until their Read methods
 * are called, and the skin-saving methods write only to the store, so the cached fields do not
 * follow by themselves.
 */
#include "game/core/DataManager.h"

#include <cmath>

#include "engine/platform/SystemLanguage.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"
#include "game/core/SkinTable.h"

namespace game {
namespace {

// A reference to the object itself when it has no parent.
engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* top = &object;
  while (top->parent()) top = top->parent();
  return *top;
}

}  // namespace

void DataManager::Reflect(engine::Reflector& r) {
  r.Field("skinData", skinData);
  r.Field("skinUnlockWay", skinUnlockWay);
  r.Field("skinPrice", skinPrice);
  r.Field("totalFertilizer", totalFertilizer);
  r.Field("totalHeart", totalHeart);
  r.Field("usingSkinNum", usingSkinNum);
  r.Field("signReward", signReward);
  r.Field("languageIsChinese", languageIsChinese);
  // These operations can be called by name, so renaming one here breaks whatever refers to it.
  r.Operation("GetLanguage", [this] { GetLanguage(); });
  r.Operation("ReadTotalFertilizerData", [this] { ReadTotalFertilizerData(); });
  r.Operation("ReadTotalHeartData", [this] { ReadTotalHeartData(); });
  r.Operation("InitializaUsingSkinData", [this] { InitializaUsingSkinData(); });
  r.Operation("Fail", [this] { Fail(); });
}

void DataManager::Awake() {
  dataManager = this;
  // The whole hierarchy is kept, not just this object, which may sit below a parent.
  engine::GameObject::DontDestroyOnLoad(&RootOf(gameObject()));
}

void DataManager::Start() {
  // Replaces whatever the reflected fields held, so the skin table decides and not the scene data.
  skinUnlockWay = SkinTable::UnlockWays();
  skinPrice = SkinTable::Prices();
  // The shop sets the worn skin on every visit of the hub; until then (a launch straight into a
  // level) the save says which skin the hero wears.
  usingSkinNum = SavedWornSkin();
  GetLanguage();
}

bool DataManager::IsChineseLanguageName(std::string_view languageName) {
  return languageName.find("Chinese") != std::string_view::npos;
}

void DataManager::GetLanguage() {
  const std::string& name = engine::Engine::current().Get<engine::SystemLanguage>().name();
  languageIsChinese = IsChineseLanguageName(name);
  // The flag and the string table are set together here; SetLanguageIsChinese changes the flag
  // alone.
  engine::Engine::current().Get<engine::StringTable>().SetLanguage(languageIsChinese ? "Chinese" : "English");
}

void DataManager::SetLanguageIsChinese(bool isTrue) { languageIsChinese = isTrue; }

void DataManager::ReadTotalFertilizerData() { totalFertilizer = saved_count::ReadCurrency(keys::kFertilizer); }

void DataManager::ReadTotalHeartData() { totalHeart = saved_count::ReadCurrency(keys::kHeart); }

void DataManager::SaveUnlockSkinData(int skinNum) { engine::Save().SetInt(keys::Skin(skinNum), kSkinOwned); }

// The old skin is written first: if both numbers are the same, the second write wins and the skin
// stays worn.
void DataManager::ReplaceUsingSkinData(int lastSkinNum, int newSkinNum) {
  engine::Save().SetInt(keys::Skin(lastSkinNum), kSkinOwned);
  engine::Save().SetInt(keys::Skin(newSkinNum), kSkinWorn);
}

int DataManager::ReadSkinData(int skinNum) const { return engine::Save().GetInt(keys::Skin(skinNum)); }

int DataManager::SavedWornSkin() {
  // The scan goes upwards, so if two skins are saved as worn, the lower number counts.
  for (int skin = 0; skin < SkinTable::kSkinCount; ++skin)
    if (engine::Save().GetInt(keys::Skin(skin)) == kSkinWorn) return skin;
  return 0;
}

// Other skins' entries are left alone, and since SavedWornSkin takes the lowest number, it reports
// 0 after this even if another skin is also saved as worn.
void DataManager::InitializaUsingSkinData() { engine::Save().SetInt(keys::Skin(0), kSkinWorn); }

void DataManager::FertilizerDigitalScrolling(engine::Text& text, int startValue, int endValue, float time) {
  // The callback runs on later frames, when the text may be gone, so it holds a Ref and tests it
  // before each write.
  engine::Ref<engine::Text> target = &text;
  auto roll = engine::tween::Value<float>(text, static_cast<float>(startValue), static_cast<float>(endValue), time,
                                          [target](const float& value) {
                                            if (target) target->text = WholeNumberText(value);
                                          });
  engine::tween::NewSequence().Append(roll);
}

void DataManager::HeartDigitalScrolling(engine::Text& text, int startValue, int endValue, float time) {
  FertilizerDigitalScrolling(text, startValue, endValue, time);
}

void DataManager::Fail() {
  engine::GameObject* tapped = engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
  // Nothing is selected when the request did not come from a tap, and then there is no button to
  // mark.
  if (!tapped) return;
  // A button without children is still switched off below.
  if (tapped->childCount() > 0) tapped->child(0)->SetActive(true);
  if (auto* button = tapped->GetComponent<engine::Button>()) button->SetInteractable(false);
}

std::string DataManager::WholeNumberText(float value) {
  // Rounding down means a roll from 0 to 10 shows 9 at 9.9 and reaches 10 only at its end. Going
  // through an integer keeps decimals out of the text.
  return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace game
