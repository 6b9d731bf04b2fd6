/*
 * Runs the home hub's canvas: currency counters, bars, panels, settings, video rewards and the
 * start of a level. Start builds the hero's model, finds the scene objects and records where the
 * bars rest, which Hide depends on. Show clears the bars for an opening panel; the return methods
 * play the way back as chained tweens and clear panelOpen only at the end, so it stays set while a
 * panel is still closing. Both currencies share one path through a Currency record, and a payout
 * goes into the save first, then into the data manager's total, then into the counter text.
 */
#include "game/home/CanvasControl.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/data/Prefab.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioSettings.h"
#include "game/core/DataManager.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SavedCount.h"
#include "game/core/SaveKeys.h"
#include "game/core/UiTweens.h"
#include "game/home/AchievementData.h"
#include "game/home/ShopController.h"
#include "game/home/UpgradeControl.h"
#include "game/level/Move.h"

namespace game {

namespace tween = engine::tween;

// Everything that differs between the two currencies, so that crediting and display need no
// separate code for each. The member pointers are applied to the DataManager and to this canvas.
struct CanvasControl::Currency {
  std::string_view saveKey;
  // The tag of this currency's video button, and the name of its counter group.
  std::string_view videoTag;
  std::string_view counterGroup;
  int perVideo;
  // Renews the manager's cached value; total is up to date only after this has run.
  void (DataManager::*read)();
  int DataManager::*total;
  engine::Ref<engine::Text> CanvasControl::*counter;
};

const CanvasControl::Currency CanvasControl::kFertilizer{
    keys::kFertilizer, "Fertilizer", "fertilizer", kFertilizerPerVideo,
    &DataManager::ReadTotalFertilizerData, &DataManager::totalFertilizer, &CanvasControl::fertilizerText};
const CanvasControl::Currency CanvasControl::kHeart{
    keys::kHeart, "Heart", "heart", kHeartsPerVideo,
    &DataManager::ReadTotalHeartData, &DataManager::totalHeart, &CanvasControl::heartText};

namespace {

constexpr std::string_view kKeySound = "key";
constexpr std::string_view kCoinSound = "CollectCoin";
constexpr std::string_view kHomeMusic = "one";
constexpr std::string_view kHubModelFolder = "mainCactus/";
// Must stay the same number as AchievementControl::kStarRewardSkin, because Get confirms the skin
// that the all-stars row pays.
constexpr int kAchievementSkin = 10;
constexpr int kDefaultTotalLevel = 1;
constexpr int kFirstLevel = 1;
constexpr float kSignPanelAlpha = 0.8f;
constexpr const char* kLevelPrefixChinese = "关卡 ";
constexpr const char* kLevelPrefixEnglish = "Level ";

void PlaySound(std::string_view name) { AudioManager::Sound(std::string(name)); }

DataManager* Data() { return DataManager::dataManager.get(); }

// Passes a missing parent on as null, which SetActive below accepts, so a panel absent from the
// scene needs no check at each call.
engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
  return parent ? parent->FindChild(path) : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Enable(engine::Component* component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

// The button operations take no arguments, so Add, AddClose and GetAdd learn from the event
// system's selection which button was pressed.
engine::GameObject* SelectedObject() {
  return engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
}

// Writes the default only when the key is absent, so progress saved earlier survives each visit to
// the hub.
void WriteIfMissing(std::string_view key, int value) {
  if (!engine::Save().HasKey(key)) engine::Save().SetInt(key, value);
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

void CanvasControl::Reflect(engine::Reflector& r) {
  r.Field("distance", distance);
  r.Field("rotate", rotate);
  r.Field("signPanel", signPanel);
  r.Field("setUpPanel", setUpPanel);
  r.Field("achievementPanel", achievementPanel);
  r.Field("upgradePanel", upgradePanel);
  r.Field("addFertillzerPanel", addFertillzerPanel);
  r.Field("addHeartPanel", addHeartPanel);
  r.Field("levelPanel", levelPanel);
  r.Field("shopScrollRect", shopScrollRect);
  r.Field("achievementScrollRect", achievementScrollRect);
  r.Field("levelScrollRect", levelScrollRect);
  r.Field("fertilizerText", fertilizerText);
  r.Field("heartText", heartText);
  r.Field("textOne", textOne);
  r.Field("textTwo", textTwo);
  r.Field("textThree", textThree);
  r.Field("levelText", levelText);
  r.Field("musicTog", musicTog);
  r.Field("soundTog", soundTog);
  r.Field("transition", transition);
  r.Field("move", move);
  r.Operation("StartGame", [this] { StartGame(); });
  r.Operation("SetUp", [this] { SetUp(); });
  r.Operation("CloseSetUp", [this] { CloseSetUp(); });
  r.Operation("Music", [this] { Music(); });
  r.Operation("Sound", [this] { Sound(); });
  r.Operation("Level", [this] { Level(); });
  r.Operation("LevelReturn", [this] { LevelReturn(); });
  r.Operation("Add", [this] { Add(); });
  r.Operation("AddClose", [this] { AddClose(); });
  r.Operation("GetAdd", [this] { GetAdd(); });
  r.Operation("ShopReturn", [this] { ShopReturn(); });
  r.Operation("AchievementReturn", [this] { AchievementReturn(); });
  r.Operation("UpgradeReturn", [this] { UpgradeReturn(); });
  r.Operation("Get", [this] { Get(); });
}

void CanvasControl::Awake() {
  _canvasControl = this;
  // GetAdd asks for a video of type coin, and this handler receives the reward. Without it a
  // watched video would credit nothing.
  RewardHandlers::Register(AdType::coin, *this, [this] { GetAddAds(); });
  if (musicTog) music = musicTog->GetComponent<engine::Toggle>();
  if (soundTog) sound = soundTog->GetComponent<engine::Toggle>();
  UpdateFertilizerUI();
  UpdateHeartUI();
  GetAtkNum();
  GetHpNum();
}

void CanvasControl::GetAtkNum() { WriteIfMissing(keys::kAtkNum, 0); }
void CanvasControl::GetHpNum() { WriteIfMissing(keys::kHpNum, 0); }

void CanvasControl::Start() {
  // Comes before UpdateMove, which is handed the model made here.
  CreateHubModel();
  // The mover may have started first and found no model under the hero yet.
  if (move) move->UpdateMove(_model.get());
  WriteIfMissing(keys::kNowLevel, kFirstLevel);
  FindSceneObjects();
  AudioSettings::ApplySavedMutes();
  ShowStarTotals();
  if (levelText) {
    const bool chinese = Data() && Data()->languageIsChinese;
    // The same calculation as in StartGame, so the label names the level that the button loads.
    const int level = levels::OfferedLevel(engine::Save().GetInt(keys::kTotalLevel, kDefaultTotalLevel));
    levelText->text = (chinese ? kLevelPrefixChinese : kLevelPrefixEnglish) + std::to_string(level);
  }
  AudioManager::Music(std::string(kHomeMusic));
}

// The skin number is the last part of the prefab's path: skin 3 loads "mainCactus/3", and without
// a data manager skin 0 is used. If the holder or the prefab is missing, _model is left unchanged.
void CanvasControl::CreateHubModel() {
  const int skin = Data() ? Data()->usingSkinNum : 0;
  engine::GameObject* holder = engine::GameObject::Find("MainCactus");
  auto prefab = engine::LoadPrefab(std::string(kHubModelFolder) + std::to_string(skin));
  if (!holder || !prefab) return;
  _model = engine::GameObject::Instantiate(prefab->root(), holder);
}

void CanvasControl::FindSceneObjects() {
  camera = engine::GameObject::Find("Main Camera");
  shopPanel = engine::GameObject::Find("ShopPanel");
  // The bars and the heart group are looked up inside this canvas.
  upPanel = gameObject().FindChild("MainPanel/upPanel");
  downPanel = gameObject().FindChild("MainPanel/downPanel");
  hear = gameObject().FindChild("heart");
  // The bars' rest positions come from the layout, which a scene's first frame has not run yet.
  engine::Engine::current().Get<engine::CanvasSystem>().LayoutNow();
  // Hide slides the bars back to these heights, so they have to be read while the bars are at
  // rest, before the first Show.
  if (upPanel) upPos = upPanel->transform().position();
  if (downPanel) downPos = downPanel->transform().position();
}

void CanvasControl::ShowStarTotals() {
  engine::SaveStore& save = engine::Save();
  const int one = save.GetInt(keys::kTotalOne);
  const int two = save.GetInt(keys::kTotalTwo);
  const int three = save.GetInt(keys::kTotalThree);
  auto show = [this](engine::Text* label, int stars) {
    if (label) label->text = std::to_string(stars) + "/" + std::to_string(totalStar);
  };
  show(textOne.get(), one);
  show(textTwo.get(), two);
  show(textThree.get(), three);
  // This sum is the counter of the all-stars achievement: AchievementData::UpdateData reads it
  // from the save and compares it with kAllStars.
  save.SetInt(keys::kStars, saved_count::SaturatingAdd(saved_count::SaturatingAdd(one, two), three));
}

// ---- counters --------------------------------------------------------------------------------

std::string CanvasControl::CounterText(int total) {
  if (total <= kLargestPlainCounter) return std::to_string(total);
  // Integer division drops the remainder: above the limit, 12999 is shown as "12k", not "13k".
  return std::to_string(total / 1000) + "k";
}

void CanvasControl::UpdateFertilizerUI() { UpdateCounter(kFertilizer); }
void CanvasControl::UpdateHeartUI() { UpdateCounter(kHeart); }

namespace {

// The saved total, re-read through the data manager (the save itself when there is none).
int ReadTotal(std::string_view saveKey, void (DataManager::*read)(), int DataManager::*total) {
  DataManager* data = Data();
  if (!data) return saved_count::ReadCurrency(saveKey);
  (data->*read)();
  // Valid only after the read above, which brings the cached total in line with the save.
  return data->*total;
}

}  // namespace

void CanvasControl::UpdateCounter(const Currency& currency) {
  const int total = ReadTotal(currency.saveKey, currency.read, currency.total);
  if (engine::Text* counter = (this->*currency.counter).get()) counter->text = CounterText(total);
}

// ---- bars and panels -------------------------------------------------------------------------

void CanvasControl::Show() {
  // The bars go to fixed heights and their recorded rest positions stay untouched, so Hide can
  // bring them back however often Show has run.
  if (upPanel) tween::MoveY(upPanel->transform(), kTopBarAwayY, kPanelSeconds);
  if (downPanel) tween::MoveY(downPanel->transform(), kBottomBarAwayY, kPanelSeconds);
}

void CanvasControl::Hide() {
  if (upPanel) tween::MoveY(upPanel->transform(), upPos.y, kPanelSeconds);
  if (downPanel) tween::MoveY(downPanel->transform(), downPos.y, kPanelSeconds);
}

void CanvasControl::ShopReturn() {
  PlaySound(kKeySound);
  // The skin in use may have changed in the shop, so the model is built anew. UpdateMove then gets
  // the new object, as the mover must not go on with the destroyed one.
  if (_model) engine::GameObject::Destroy(_model.get());
  CreateHubModel();
  if (move) move->UpdateMove(_model.get());
  Hide();
  Enable(shopScrollRect.get(), false);
  engine::GameObject* panel = shopPanel.get();
  UiTweens::ScaleObject(Child(panel, "shopBg"), 0, kPanelSeconds);
  // The completion holds its own Ref, because it runs after this method has returned; SetActive
  // ignores it if the object is gone by then.
  engine::Ref<engine::GameObject> image = Child(panel, "Image");
  UiTweens::FadeImage(image.get(), 0, kPanelSeconds).OnComplete([image] { SetActive(image.get(), false); });
  UiTweens::FadeImage(Child(panel, "Image/return"), 0, kPanelSeconds);
  // The second stage waits for the card to shrink: then the shop panel closes, the heart group
  // comes back and the camera leaves. panelOpen is cleared last, once the camera has arrived.
  UiTweens::ScaleObject(Child(panel, "bg"), 0, kPanelSeconds).OnComplete([this] {
    UiTweens::ScaleObject(shopPanel.get(), 0, kPanelSeconds);
    SetActive(hear.get(), true);
    ReturnCamera(CameraReturn::MoveAndTurn, [this] { panelOpen = false; });
  }).LinkTo(*this);
}

void CanvasControl::AchievementReturn() {
  // Scrolling stops before the card shrinks; the trophy's Achievement switches it on again once
  // the card has grown.
  Enable(achievementScrollRect.get(), false);
  CloseBuildingPanel(achievementPanel, CameraReturn::MoveAndTurn);
}

// This camera return has no turn, unlike those from the shop and the achievements.
void CanvasControl::UpgradeReturn() { CloseBuildingPanel(upgradePanel, CameraReturn::Move); }

// A building's panel closes the same way for each building: its return button fades and its card
// shrinks, then the backdrop fades while the camera goes back to the hub view, and the panel is
// put away once the camera is there.
void CanvasControl::CloseBuildingPanel(engine::Ref<engine::GameObject> panel, CameraReturn cameraReturn) {
  PlaySound(kKeySound);
  Hide();
  UiTweens::FadeImage(Child(panel.get(), "return"), 0, kPanelSeconds);
  // Panel and cameraReturn are captured by value because the completion runs after this call has
  // ended.
  UiTweens::ScaleObject(Child(panel.get(), "Panel"), 0, kPanelSeconds).OnComplete([this, panel, cameraReturn] {
    UiTweens::FadeImage(panel.get(), 0, kPanelSeconds);
    ReturnCamera(cameraReturn, [this, panel] { PanelClosed(panel.get()); });
  }).LinkTo(*this);
}

// Without a camera the panel counts as closed at once.
void CanvasControl::ReturnCamera(CameraReturn how, std::function<void()> arrived) {
  if (!camera) return arrived();
  engine::Transform& view = camera->transform();
  // The move starts in both cases. Only one tween may carry arrived, which has to run once: the
  // move when it is alone, otherwise the turn, which starts with it and lasts just as long.
  tween::Tween move = tween::Move(view, distance, kPanelSeconds);
  if (how == CameraReturn::Move) {
    move.OnComplete(std::move(arrived)).LinkTo(*this);
    return;
  }
  tween::Rotate(view, rotate, kPanelSeconds).OnComplete(std::move(arrived)).LinkTo(*this);
}

// Last step of closing a building's panel. The panel is deactivated only now because its backdrop
// was still fading during the camera's way back.
void CanvasControl::PanelClosed(engine::GameObject* panel) {
  SetActive(panel, false);
  panelOpen = false;
}

void CanvasControl::Level() {
  PlaySound(kKeySound);
  engine::GameObject* panel = levelPanel.get();
  SetActive(panel, true);
  // LevelReturn deactivates both the panel and its "Image", so activating the panel alone would
  // leave the backdrop missing the second time.
  SetActive(Child(panel, "Image"), true);
  UiTweens::FadeImage(Child(panel, "Image"), 1, kPanelSeconds);
  UiTweens::FadeImage(Child(panel, "return"), 1, kPanelSeconds);
  UiTweens::ScaleObject(Child(panel, "bg"), 1, kPanelSeconds).OnComplete([this] {
    // The list scrolls only once its card is at full size; LevelReturn stops it before the card
    // shrinks.
    Enable(levelScrollRect.get(), true);
  }).LinkTo(*this);
}

void CanvasControl::LevelReturn() {
  PlaySound(kKeySound);
  Enable(levelScrollRect.get(), false);
  engine::GameObject* panel = levelPanel.get();
  UiTweens::ScaleObject(Child(panel, "bg"), 0, kPanelSeconds);
  UiTweens::FadeImage(Child(panel, "return"), 0, kPanelSeconds);
  // The objects are deactivated when the fade is over, since doing it at once would cut the
  // closing animation short.
  UiTweens::FadeImage(Child(panel, "Image"), 0, kPanelSeconds).OnComplete([this] {
    SetActive(Child(levelPanel.get(), "Image"), false);
    SetActive(levelPanel.get(), false);
  }).LinkTo(*this);
}

void CanvasControl::ShowSign() {
  engine::GameObject* panel = signPanel.get();
  if (!panel) return;
  panel->SetActive(true);
  UiTweens::FadeImage(panel, kSignPanelAlpha, kPanelSeconds);
  // The first child is the card that grows and spins; a panel without children only fades in.
  if (panel->childCount() == 0) return;
  engine::Transform& card = panel->child(0)->transform();
  tween::Scale(card, glm::vec3(1.0f), kSignCardSeconds);
  tween::Rotate(card, {0, 0, 360}, kSignCardSeconds, tween::RotateMode::FullTurns);
}

void CanvasControl::CloseSign() {
  engine::GameObject* panel = signPanel.get();
  if (!panel) return;
  // The completion hangs on the backdrop's fade, not on the card, so a panel without a card also
  // gets deactivated and clears panelOpen.
  UiTweens::FadeImage(panel, 0, kPanelSeconds).OnComplete([this] {
    SetActive(signPanel.get(), false);
    panelOpen = false;
  }).LinkTo(*this);
  if (panel->childCount() == 0) return;
  engine::Transform& card = panel->child(0)->transform();
  tween::Scale(card, glm::vec3(0.0f), kSignCardSeconds);
  // One full turn in the opposite direction to ShowSign, while the card shrinks to nothing.
  tween::Rotate(card, {0, 0, -360}, kSignCardSeconds, tween::RotateMode::FullTurns);
}

// ---- settings --------------------------------------------------------------------------------

void CanvasControl::SetUp() {
  // Showing the saved state is not a change of the setting: no click, no write.
  if (music) music->SetIsOnWithoutNotify(AudioSettings::IsMusicOn());
  if (sound) sound->SetIsOnWithoutNotify(AudioSettings::IsSoundOn());
  PlaySound(kKeySound);
  SetActive(setUpPanel.get(), true);
}

void CanvasControl::CloseSetUp() {
  PlaySound(kKeySound);
  SetActive(setUpPanel.get(), false);
}

void CanvasControl::Music() {
  // Stores the toggle's present value instead of flipping the setting, so a repeated call changes
  // nothing. Sound works the same way.
  if (music) AudioSettings::SetMusicOn(music->isOn);
}

void CanvasControl::Sound() {
  if (sound) AudioSettings::SetSoundOn(sound->isOn);
}

// ---- add-currency flow -----------------------------------------------------------------------

void CanvasControl::Add() {
  PlaySound(kKeySound);
  engine::GameObject* button = SelectedObject();
  // The name of the button's parent tells the currency: under "heart" the heart panel opens, under
  // "fertilizer" the fertilizer panel, and under another name none.
  engine::GameObject* group = button ? button->parent() : nullptr;
  if (!group) return;
  if (group->name == kFertilizer.counterGroup) SetActive(addFertillzerPanel.get(), true);
  else if (group->name == kHeart.counterGroup) SetActive(addHeartPanel.get(), true);
}

void CanvasControl::AddClose() {
  PlaySound(kKeySound);
  engine::GameObject* button = SelectedObject();
  engine::GameObject* card = button ? button->parent() : nullptr;
  // The close button sits two levels below what it closes: its parent is the card, and the card's
  // parent is the panel. If either is missing, nothing is hidden.
  SetActive(card ? card->parent() : nullptr, false);
}

void CanvasControl::GetAdd() {
  // The tag is kept until the reward arrives, because by then another object, or none, may be
  // selected.
  if (engine::GameObject* button = SelectedObject()) btnTag = button->tag;
  AdMiddleware::RewardAd(AdType::coin);
}

void CanvasControl::GetAddAds() {
  PlaySound(kCoinSound);
  // Uses the tag stored by GetAdd; a tag of neither currency credits nothing.
  if (btnTag == kFertilizer.videoTag) CreditVideoReward(kFertilizer);
  else if (btnTag == kHeart.videoTag) CreditVideoReward(kHeart);
  // The upgrade panel and the shop's price button are refreshed after the credit, so that they
  // work with the new total. The upgrades are compared only while their panel is visible.
  if (upgradePanel && upgradePanel->activeInHierarchy())
    if (UpgradeControl* upgrades = UpgradeControl::upgradeControl.get()) upgrades->Compare();
  RefreshShopPriceButton();
}

void CanvasControl::CreditVideoReward(const Currency& currency) { Credit(currency, currency.perVideo); }

// Lets other code pay by save key; a key of neither currency pays nothing.
void CanvasControl::PayCurrency(std::string_view saveKey, int amount) {
  if (saveKey == kFertilizer.saveKey) Credit(kFertilizer, amount);
  else if (saveKey == kHeart.saveKey) Credit(kHeart, amount);
}

void CanvasControl::Credit(const Currency& currency, int amount) {
  // Added to the saved value, not the cached total, so two payouts in a row both count.
  const int before = saved_count::ReadCurrency(currency.saveKey);
  saved_count::AddToCurrency(currency.saveKey, amount);
  // Reading through the data manager also renews its cached total, which would otherwise still
  // hold the amount before the payout.
  const int total = ReadTotal(currency.saveKey, currency.read, currency.total);
  engine::Text* counter = (this->*currency.counter).get();
  // A shortened total is written directly instead of rolled. UpdateCounter also copes with a
  // missing text, so the payout is saved even when there is nothing to show it on.
  if (total > kLargestPlainCounter || !counter) {
    UpdateCounter(currency);
    return;
  }
  // Both counters roll with the same animation; the data manager names it after fertilizer.
  if (DataManager* data = Data()) data->FertilizerDigitalScrolling(*counter, before, total, kRollSeconds);
  else counter->text = CounterText(total);
}

void CanvasControl::RefreshShopPriceButton() {
  ShopController* shop = ShopController::_shopController.get();
  DataManager* data = Data();
  if (!shop || !data) return;
  const int skin = shop->selectingSkinNum;
  // Valid skins run from 0 to the number of prices less one: with 12 prices, 11 passes, while 12
  // or -1 leaves the button as it was.
  if (skin < 0 || static_cast<size_t>(skin) >= data->skinPrice.size()) return;
  shop->ShowPriceAffordability(data->skinPrice[static_cast<size_t>(skin)]);
}

void CanvasControl::Get() {
  if (DataManager* data = Data()) data->SaveUnlockSkinData(kAchievementSkin);
  // Follows the unlock, so the shop is redrawn with the skin already saved as owned.
  if (ShopController* shop = ShopController::_shopController.get()) shop->UpdateShopUI();
  if (AchievementData* achievements = AchievementData::achievementData.get()) SetActive(achievements->getPanel.get(), false);
}

// ---- starting a level ------------------------------------------------------------------------

void CanvasControl::StartGame() {
  PlaySound(kKeySound);
  // The level number goes in directly as the scene index, so the build's scene order has to match
  // the level numbers.
  engine::Engine::current().scenes().LoadSceneAsync(levels::OfferedLevel(engine::Save().GetInt(keys::kTotalLevel, kDefaultTotalLevel)));
}

// Loads the level behind the transition. Activation is held back for kPanelSeconds so that the
// animation can play; if loading takes longer than that, the scene changes as soon as it is ready.
engine::Coroutine CanvasControl::StartGames(int LevelIndex) {
  if (transition) transition->SetTrigger("Start");
  _operation = engine::Engine::current().scenes().LoadSceneAsync(LevelIndex);
  // Has to be set right after the load starts, before the wait, or a quickly loaded scene could
  // appear in the middle of the transition.
  _operation->allowSceneActivation = false;
  co_await engine::WaitForSeconds{kPanelSeconds};
  _operation->allowSceneActivation = true;
}

}  // namespace game
