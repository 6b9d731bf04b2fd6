/*
 * Runs the skin shop: the list of skin buttons, the unlock button with its four faces, the
 * purchase itself and the preview model. A tap on a skin records it in selectingSkinNum and shows
 * the face for its state or unlock way; the unlock button then acts on the way and price that face
 * left behind. Unlocking by price, videos or progress ends in UnlockSkin, which saves the change
 * and has UpdateShopUI reread the states. usingSkinNum is the worn skin and may differ from the
 * selected one while a locked skin is being previewed.
 */
#include "game/home/ShopController.h"

#include <glm/glm.hpp>

#include "engine/data/Prefab.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/SkinTable.h"
#include "game/home/CanvasControl.h"
#include "game/home/PriceText.h"

namespace game {
namespace {

constexpr const char* kKeySound = "key";
constexpr const char* kCoinSound = "CollectCoin";
constexpr const char* kLockChild = "lock";

DataManager* Data() { return DataManager::dataManager.get(); }

// Gives nullptr for a missing parent or an index out of range, so lookups can be nested and the
// null-tolerant helpers below can take the result unchecked.
engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
  return parent && index >= 0 && static_cast<size_t>(index) < parent->childCount() ? parent->child(static_cast<size_t>(index)) : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

engine::Text* TextOf(engine::GameObject* object) { return object ? object->GetComponent<engine::Text>() : nullptr; }

// A skin outside the table counts as locked.
int StateOf(const DataManager& data, int skin) {
  return skin >= 0 && static_cast<size_t>(skin) < data.skinData.size() ? data.skinData[static_cast<size_t>(skin)]
                                                                        : DataManager::kSkinLocked;
}

int TableValue(const std::vector<int>& table, int skin, int otherwise) {
  return skin >= 0 && static_cast<size_t>(skin) < table.size() ? table[static_cast<size_t>(skin)] : otherwise;
}

}  // namespace

void ShopController::Reflect(engine::Reflector& r) {
  r.Field("unlockBtn", unlockBtn);
  r.Field("selectingSkinNum", selectingSkinNum);
  r.Field("shopContent", shopContent);
  r.Field("usingSkinNum", usingSkinNum);
  r.Field("thisSkinUnlockWay", thisSkinUnlockWay);
  r.Field("thisSkinPrice", thisSkinPrice);
  r.Field("adNum1", adNum1);
  r.Field("adNum2", adNum2);
  r.Field("adNum3", adNum3);
  r.Operation("SkinBtnOnclick", [this] { SkinBtnOnclick(); });
  r.Operation("UnlockBtnOnclick", [this] { UnlockBtnOnclick(); });
  r.Operation("UnlockSkin", [this] { UnlockSkin(); });
  r.Operation("UpdateShopUI", [this] { UpdateShopUI(); });
  r.Operation("DestroyModels", [this] { DestroyModels(); });
}

void ShopController::Awake() {
  _shopController = this;
  RewardHandlers::Register(AdType::shopSkin, *this, [this] { VideoWatched(); });
}

void ShopController::Start() {
  unlockBtn = gameObject().FindChild("bg/unlockBtn");
  skinButtonList.clear();
  if (shopContent) {
    for (size_t i = 0; i < shopContent->childCount(); ++i) skinButtonList.emplace_back(shopContent->child(i));
    shopContent->transform().localPosition = glm::vec3(0.0f);
  }
  DataManager* data = Data();
  if (data) {
    // One entry per button, all locked to begin with; UpdateShopUI below replaces each with its
    // saved state.
    data->skinData.assign(skinButtonList.size(), DataManager::kSkinLocked);
    data->SaveUnlockSkinData(0);
  }
  SetActive(Face(kWornFace), true);
  UpdateShopUI();
  // Without a data manager (a home scene opened on its own) no skin was found worn: show the first.
  if (usingSkinNum < 0) usingSkinNum = 0;
  CreateModels(usingSkinNum);
  ShowSelection(usingSkinNum);
}

// ---- the skin list ---------------------------------------------------------------------------

void ShopController::UpdateShopUI() {
  DataManager* data = Data();
  if (!data) return;
  if (data->skinData.size() < skinButtonList.size()) data->skinData.resize(skinButtonList.size(), DataManager::kSkinLocked);
  for (size_t i = 0; i < skinButtonList.size(); ++i) {
    const int state = data->ReadSkinData(static_cast<int>(i));
    data->skinData[i] = state;
    // usingSkinNum follows the saved states here, so code that changes the worn skin has to call
    // this method before it relies on the number.
    if (state == DataManager::kSkinWorn) usingSkinNum = static_cast<int>(i);
    engine::GameObject* button = skinButtonList[i].get();
    const bool locked = state != DataManager::kSkinOwned && state != DataManager::kSkinWorn;
    SetActive(button ? button->FindChild(kLockChild) : nullptr, locked);
  }
  // Still -1 after the loop means that no button's saved state was worn. Skin 0 then becomes the
  // worn one, and its lock is hidden by hand because the loop has already passed it.
  if (usingSkinNum == -1) {
    data->InitializaUsingSkinData();
    usingSkinNum = 0;
    if (!skinButtonList.empty() && skinButtonList[0]) SetActive(skinButtonList[0]->FindChild(kLockChild), false);
  }
  data->usingSkinNum = usingSkinNum;
}

void ShopController::ShowSelection(int skin) {
  for (size_t i = 0; i < skinButtonList.size(); ++i)
    SetActive(ChildAt(skinButtonList[i].get(), kSelectionMark), static_cast<int>(i) == skin);
}

void ShopController::SkinBtnOnclick() {
  AudioManager::Sound(kKeySound);
  // All the skin buttons can share this one operation: the tapped one is found by comparing the
  // event system's selected object with the list. If it is not in the list, t stays -1 and the tap
  // changes nothing.
  engine::GameObject* tapped = engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
  int t = -1;
  for (size_t i = 0; i < skinButtonList.size(); ++i)
    if (tapped && skinButtonList[i].get() == tapped) t = static_cast<int>(i);
  DataManager* data = Data();
  if (t < 0 || !data) return;
  selectingSkinNum = t;
  ShowSelection(t);
  int state = StateOf(*data, t);
  if (state == DataManager::kSkinOwned) {
    // Tapping an owned skin puts it on. UpdateShopUI moves usingSkinNum to it, and the local state
    // is set to worn so that the next branch shows the worn face and builds the model from the
    // updated number.
    data->ReplaceUsingSkinData(usingSkinNum, t);
    UpdateShopUI();
    state = DataManager::kSkinWorn;
  }
  if (state == DataManager::kSkinWorn) {
    DestroyModels();
    ShowFaces(false, false, false, true);
    CreateModels(usingSkinNum);
    return;
  }
  if (state != DataManager::kSkinLocked) return;
  // A locked skin is previewed without being worn: the model is built from t, and usingSkinNum
  // stays as it was.
  DestroyModels();
  CreateModels(t);
  switch (TableValue(data->skinUnlockWay, t, -1)) {
    case SkinTable::kByFertilizer: ShowPriceFace(t); break;
    case SkinTable::kByVideos: ShowVideoFace(t); break;
    case SkinTable::kByProgress: ShowConditionFace(t); break;
    default: break;
  }
}

// ---- the unlock faces ------------------------------------------------------------------------

engine::GameObject* ShopController::Face(int child) const { return ChildAt(unlockBtn.get(), child); }

void ShopController::ShowFaces(bool price, bool video, bool condition, bool worn) {
  SetActive(Face(kPriceFace), price);
  SetActive(Face(kVideoFace), video);
  SetActive(Face(kConditionFace), condition);
  SetActive(Face(kWornFace), worn);
}

// Leaves the unlock way and the price in fields for UnlockBtnOnclick. The data manager is used
// unchecked here, so callers must have tested it first, as SkinBtnOnclick does.
void ShopController::ShowPriceFace(int skin) {
  thisSkinUnlockWay = SkinTable::kByFertilizer;
  thisSkinPrice = TableValue(Data()->skinPrice, skin, 0);
  ShowFaces(true, false, false, false);
  if (engine::Text* price = TextOf(ChildAt(Face(kPriceFace), kPriceText))) price->text = std::to_string(thisSkinPrice);
  ShowPriceAffordability(thisSkinPrice);
}

void ShopController::ShowPriceAffordability(int price) {
  const DataManager* data = Data();
  engine::GameObject* priceButton = Face(kPriceFace);
  if (!data || !priceButton) return;
  // A total equal to the price is enough: 300 buys a skin priced 300, and 299 turns the label red
  // and disables the button.
  const bool affordable = data->totalFertilizer >= price;
  if (engine::Text* text = TextOf(ChildAt(priceButton, kPriceText))) PriceText::Show(*text, affordable);
  if (auto* button = priceButton->GetComponent<engine::Button>()) button->SetInteractable(affordable);
}

void ShopController::ShowVideoFace(int skin) {
  thisSkinUnlockWay = SkinTable::kByVideos;
  SetActive(Face(kPriceFace), false);
  SetActive(Face(kVideoFace), true);
  if (const int* counter = VideoCounter(skin)) WriteVideoCount(*counter);
  SetActive(Face(kConditionFace), false);
  SetActive(Face(kWornFace), false);
}

void ShopController::ShowConditionFace(int skin) {
  thisSkinUnlockWay = SkinTable::kByProgress;
  ShowFaces(false, false, true, false);
  const SkinTable::Condition* condition = SkinTable::ConditionOf(skin);
  if (!condition) return;
  // The key's presence alone meets the condition, whatever its value. The skin is then unlocked by
  // the tap on it, without a press of the unlock button, and UnlockSkin swaps this face for the
  // worn one.
  if (engine::Save().HasKey(condition->key)) {
    UnlockSkin();
    return;
  }
  const bool chinese = Data() && Data()->languageIsChinese;
  if (engine::Text* text = TextOf(ChildAt(Face(kConditionFace), kConditionText)))
    text->text = std::string(chinese ? condition->chinese : condition->english);
}

void ShopController::WriteVideoCount(int count) {
  engine::Text* text = TextOf(ChildAt(Face(kVideoFace), kVideoCountText));
  if (!text) {
    engine::log::Warn("shop: the unlock button has no video progress text (child 2 of child 1)");
    return;
  }
  text->text = VideoCountText(count);
}

std::string ShopController::VideoCountText(int count) {
  return "(" + std::to_string(count) + "/" + std::to_string(kVideosPerSkin) + ")";
}

// Returns the address of the member itself, so VideoWatched counts up through it. Skins other than
// these three have no counter and get nullptr, which both callers test.
int* ShopController::VideoCounter(int skin) {
  switch (skin) {
    case 5: return &adNum1;
    case 7: return &adNum2;
    case 11: return &adNum3;
    default: return nullptr;
  }
}

// ---- unlocking -------------------------------------------------------------------------------

void ShopController::UnlockBtnOnclick() {
  switch (thisSkinUnlockWay) {
    case SkinTable::kByFertilizer: {
      // The price face is judged when the skin is tapped; the total may have fallen since (an
      // upgrade bought while the shop was closed), so the purchase checks the saved total itself.
      const int saved = engine::Save().GetInt(keys::kFertilizer);
      if (saved < thisSkinPrice) {
        // ShowPriceAffordability judges by the data manager's total, not the saved one, so that
        // total is reread first; otherwise the button would keep looking affordable after the
        // refusal.
        if (DataManager* data = Data()) data->ReadTotalFertilizerData();
        ShowPriceAffordability(thisSkinPrice);
        return;
      }
      AudioManager::Sound(kCoinSound);
      // With 500 saved and a price of 300, 200 is written back. The write comes before the counter
      // is refreshed, so the refresh can pick up the new total.
      engine::Save().SetInt(keys::kFertilizer, saved - thisSkinPrice);
      if (CanvasControl* canvas = CanvasControl::_canvasControl.get()) canvas->UpdateFertilizerUI();
      else if (DataManager* data = Data()) data->ReadTotalFertilizerData();
      UnlockSkin();
      break;
    }
    // This only asks for the video; the count goes up in VideoWatched, the handler registered in
    // Awake.
    case SkinTable::kByVideos: AdMiddleware::RewardAd(AdType::shopSkin); break;
    case SkinTable::kByProgress: UnlockSkin(); break;
    default: break;
  }
}

void ShopController::VideoWatched() {
  // The skin is read when the reward arrives, so selectingSkinNum must still name the one the
  // video was requested for.
  int* counter = VideoCounter(selectingSkinNum);
  if (!counter) return;
  ++*counter;
  if (*counter == kVideosPerSkin) UnlockSkin();
  else WriteVideoCount(*counter);
}

// Works on selectingSkinNum, which must be set beforehand. The order matters: ReplaceUsingSkinData
// needs the previously worn skin in usingSkinNum, and UpdateShopUI then overwrites that number.
// The preview is left alone, since the tap on the skin has already built its model.
void ShopController::UnlockSkin() {
  ShowFaces(false, false, false, true);
  if (DataManager* data = Data()) {
    data->SaveUnlockSkinData(selectingSkinNum);
    data->ReplaceUsingSkinData(usingSkinNum, selectingSkinNum);
  }
  UpdateShopUI();
}

// ---- the preview model -----------------------------------------------------------------------

void ShopController::CreateModels(int skinNum) {
  // The skin number completes the prefab's name, so skin 3 loads the folder prefix followed by
  // "3". If there is no such prefab, no model is created.
  auto prefab = engine::LoadPrefab(kPreviewFolder + std::to_string(skinNum));
  if (!prefab) return;
  _model = engine::GameObject::Instantiate(prefab->root());
}

void ShopController::DestroyModels() {
  if (_model) engine::GameObject::Destroy(_model.get());
  // Cleared so that a repeated call finds nothing to destroy; this method is also offered as an
  // operation and can run apart from a skin change.
  _model = nullptr;
}

}  // namespace game
