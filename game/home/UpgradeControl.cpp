/*
 * Sells both upgrades through one routine, Buy, driven by a Track table. Upgrade picks the track
 * from the pressed button's tag, and Compare then recolours both prices. Prices and values are
 * read from the save, while currency totals come from the data manager's cache when there is one,
 * so Buy has to refresh that cache before Compare looks at it.
 */
#include "game/home/UpgradeControl.h"

#include <glm/glm.hpp>

#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"
#include "game/home/CanvasControl.h"
#include "game/home/PriceText.h"

namespace game {

// Everything that differs between the two upgrades: what they cost, what they raise, and where
// they show it.
struct UpgradeControl::Track {
  std::string_view currencyKey;
  // Called for its effect on `cachedTotal`, so the two must belong to the same currency.
  void (DataManager::*readTotal)();
  int DataManager::*cachedTotal;
  std::string_view priceKey;
  int defaultPrice;
  std::string_view valueKey;
  int defaultValue;
  std::string_view countKey;
  // Member pointers let the constant tables name a panel or text without holding an object; Buy
  // applies them to the hub and to this component at the time of the tap.
  engine::Ref<engine::GameObject> CanvasControl::*addPanel;
  engine::Ref<engine::Text> CanvasControl::*hubCounter;
  engine::Ref<engine::Text> UpgradeControl::*priceText;
  engine::Ref<engine::Text> UpgradeControl::*valueText;
  std::string (*label)(int value, bool chinese);
};

// The entries are matched to the fields of Track by position. Several neighbours share a type, so
// swapped keys would still compile and charge or raise the wrong saved number.
const UpgradeControl::Track UpgradeControl::kAttackTrack{
    keys::kFertilizer,        &DataManager::ReadTotalFertilizerData, &DataManager::totalFertilizer,
    keys::kFertilizerMoney,   keys::kDefaultFertilizerMoney,         keys::kAttack,
    keys::kDefaultAttack,     keys::kAtkNum,                         &CanvasControl::addFertillzerPanel,
    &CanvasControl::fertilizerText, &UpgradeControl::fertilizerText, &UpgradeControl::attackText,
    &UpgradeControl::AttackLabel};
const UpgradeControl::Track UpgradeControl::kHealthTrack{
    keys::kHeart,           &DataManager::ReadTotalHeartData, &DataManager::totalHeart,
    keys::kHeartMoney,      keys::kDefaultHeartMoney,         keys::kHp,
    keys::kDefaultHp,       keys::kHpNum,                     &CanvasControl::addHeartPanel,
    &CanvasControl::heartText, &UpgradeControl::heartText,    &UpgradeControl::bloodText,
    &UpgradeControl::HealthLabel};

namespace {

constexpr const char* kUpgradeSound = "upgrade";

DataManager* Data() { return DataManager::dataManager.get(); }
bool Chinese() { return Data() && Data()->languageIsChinese; }

// The data manager's cached total (the saved one when the hub has no data manager).
int CachedTotal(std::string_view currencyKey, int DataManager::*cachedTotal) {
  if (DataManager* data = Data()) return data->*cachedTotal;
  return engine::Save().GetInt(currencyKey);
}

int RereadTotal(std::string_view currencyKey, void (DataManager::*readTotal)(), int DataManager::*cachedTotal) {
  DataManager* data = Data();
  if (!data) return engine::Save().GetInt(currencyKey);
  (data->*readTotal)();
  return data->*cachedTotal;
}

// A label that is not set is skipped, so a purchase still goes through without it.
void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UpgradeControl::Reflect(engine::Reflector& r) {
  r.Field("attackText", attackText);
  r.Field("bloodText", bloodText);
  r.Field("heartText", heartText);
  r.Field("fertilizerText", fertilizerText);
  r.Operation("Upgrade", [this] { Upgrade(); });
}

void UpgradeControl::Awake() { upgradeControl = this; }

void UpgradeControl::Start() {
  const bool chinese = Chinese();
  SetText(attackText.get(), AttackLabel(GetAttack(), chinese));
  SetText(bloodText.get(), HealthLabel(GetHp(), chinese));
  SetText(heartText.get(), std::to_string(Heart()));
  SetText(fertilizerText.get(), std::to_string(Fertilizer()));
  Compare();
}

int UpgradeControl::GetAttack() { return engine::Save().GetInt(keys::kAttack, keys::kDefaultAttack); }
int UpgradeControl::GetHp() { return engine::Save().GetInt(keys::kHp, keys::kDefaultHp); }
int UpgradeControl::Heart() { return engine::Save().GetInt(keys::kHeartMoney, keys::kDefaultHeartMoney); }
int UpgradeControl::Fertilizer() {
  return engine::Save().GetInt(keys::kFertilizerMoney, keys::kDefaultFertilizerMoney);
}

std::string UpgradeControl::AttackLabel(int attack, bool chinese) {
  return (chinese ? "攻击力：" : "Atk:") + std::to_string(attack);
}

std::string UpgradeControl::HealthLabel(int health, bool chinese) {
  return (chinese ? "血量：" : "Hp:") + std::to_string(health);
}

void UpgradeControl::Upgrade() {
  // The operation receives no argument, so the button is taken from the event system's current
  // selection. With nothing selected the tag is empty and nothing is bought.
  engine::GameObject* button = engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
  const std::string tag = button ? button->tag : std::string();
  if (tag == kHealthTag) Buy(kHealthTrack);
  else if (tag == kAttackTag) Buy(kAttackTrack);
  // Runs after a purchase because both sides of the comparison have moved: with 120 in hand and a
  // price of 100, 20 remain against a new price of 150, so a price that was affordable no longer
  // is.
  Compare();
}

void UpgradeControl::Buy(const Track& track) {
  CanvasControl* hub = CanvasControl::_canvasControl.get();
  const int total = CachedTotal(track.currencyKey, track.cachedTotal);
  const int price = engine::Save().GetInt(track.priceKey, track.defaultPrice);
  // A total equal to the price is enough, the same rule Compare uses for the colour. A refusal
  // returns before anything is saved, and going past this test means the subtraction below cannot
  // go under zero.
  if (total < price) {
    if (hub && (hub->*track.addPanel)) (hub->*track.addPanel)->SetActive(true);
    return;
  }
  AudioManager::Sound(kUpgradeSound);
  engine::SaveStore& save = engine::Save();
  // Must be saved before RereadTotal runs: without a data manager that call returns the saved
  // number, and the hub would show the total from before the purchase.
  save.SetInt(track.currencyKey, total - price);
  // A plain sum could wrap to a negative price at the top of the int range, and any total would
  // then pay for it.
  const int nextPrice = saved_count::SaturatingAdd(price, kPriceStep);
  save.SetInt(track.priceKey, nextPrice);
  SetText((this->*track.priceText).get(), std::to_string(nextPrice));
  // Plain digits here, even above 9999: the counter keeps them until something else refreshes it.
  const int left = RereadTotal(track.currencyKey, track.readTotal, track.cachedTotal);
  if (hub) SetText((hub->*track.hubCounter).get(), std::to_string(left));
  // The default stands in until the first purchase saves a value; from then on each purchase
  // builds on the saved one.
  const int value = saved_count::SaturatingAdd(save.GetInt(track.valueKey, track.defaultValue), kValueStep);
  save.SetInt(track.valueKey, value);
  SetText((this->*track.valueText).get(), track.label(value, Chinese()));
  // Counts purchases of this track, one each time, apart from the value, which grows by
  // kValueStep.
  saved_count::Add(track.countKey, 1);
}

void UpgradeControl::Compare() {
  auto colour = [](engine::Text* price, int total, int cost) {
    if (price) PriceText::Show(*price, total >= cost);
  };
  // The totals come from the cache but the prices straight from the save, so this is right only
  // once both have been brought up to date.
  colour(fertilizerText.get(), CachedTotal(kAttackTrack.currencyKey, kAttackTrack.cachedTotal), Fertilizer());
  colour(heartText.get(), CachedTotal(kHealthTrack.currencyKey, kHealthTrack.cachedTotal), Heart());
}

}  // namespace game
