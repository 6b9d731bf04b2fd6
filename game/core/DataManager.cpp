#include "game/core/DataManager.h"

#include <cmath>

#include "engine/platform/SystemLanguage.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/SaveKeys.h"

namespace game {
namespace {

// Index = skin number. Ways: 0 rewarded videos, 1 bought with fertilizer, 2 a progress condition.
const std::vector<int> kSkinUnlockWays{0, 2, 1, 2, 1, 0, 1, 0, 1, 2, 2, 0};
// Fertilizer prices; the 1s and 2s of skins not bought with fertilizer are never charged.
const std::vector<int> kSkinPrices{0, 2, 3000, 2, 1000, 1, 1500, 1, 2000, 2, 2, 1};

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
}

void DataManager::Awake() {
  dataManager = this;
  engine::GameObject::DontDestroyOnLoad(&RootOf(gameObject()));
}

void DataManager::Start() {
  skinUnlockWay = kSkinUnlockWays;
  skinPrice = kSkinPrices;
  GetLanguage();
}

bool DataManager::IsChineseLanguageName(std::string_view languageName) {
  return languageName.find("Chinese") != std::string_view::npos;
}

void DataManager::GetLanguage() {
  const std::string& name = engine::Engine::current().Get<engine::SystemLanguage>().name();
  languageIsChinese = IsChineseLanguageName(name);
}

void DataManager::SetLanguageIsChinese(bool isTrue) { languageIsChinese = isTrue; }

void DataManager::ReadTotalFertilizerData() { totalFertilizer = engine::Save().GetInt(keys::kFertilizer); }

void DataManager::ReadTotalHeartData() { totalHeart = engine::Save().GetInt(keys::kHeart); }

void DataManager::SaveUnlockSkinData(int skinNum) { engine::Save().SetInt(keys::Skin(skinNum), kSkinOwned); }

void DataManager::ReplaceUsingSkinData(int lastSkinNum, int newSkinNum) {
  engine::Save().SetInt(keys::Skin(lastSkinNum), kSkinOwned);
  engine::Save().SetInt(keys::Skin(newSkinNum), kSkinWorn);
}

int DataManager::ReadSkinData(int skinNum) const { return engine::Save().GetInt(keys::Skin(skinNum)); }

void DataManager::InitializaUsingSkinData() { engine::Save().SetInt(keys::Skin(0), kSkinWorn); }

std::string DataManager::WholeNumberText(float value) {
  return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace game
