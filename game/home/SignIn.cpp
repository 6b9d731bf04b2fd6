#include "game/home/SignIn.h"

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DataManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/SavedCount.h"
#include "game/home/CanvasControl.h"
#include "game/home/SignDataText.h"
#include "game/home/SignInBtn.h"

namespace game {
namespace {

constexpr const char* kFertilizerDay = "fertilizer";
constexpr const char* kHeartDay = "heart";

DataManager* Data() { return DataManager::dataManager.get(); }
CanvasControl* Home() { return CanvasControl::_canvasControl.get(); }

}  // namespace

void SignIn::Reflect(engine::Reflector& r) {
  r.Field("signBtn", signBtn);
  r.Operation("SignBtnOnClick", [this] { SignBtnOnClick(); });
}

void SignIn::Start() {
  today = engine::Engine::current().Get<engine::WallClock>().Now();
  signNum = GetSignNum();
  const std::string saved = GetSignData();
  // A claim time that cannot be read counts as long ago: the calendar starts again and today's
  // reward can be claimed, instead of a calendar stuck on a date it can never compare.
  signData = SignDataText::Read(saved).value_or(SignDataText::Earliest());
  if (IsSameDay(signData, today)) {
    isSameDay = true;
    UpdateSignBtn();
    engine::log::Info("sign-in: {} of {} days claimed, today's claimed", signNum, kDays);
    return;
  }
  if (Clea()) {
    engine::Save().DeleteKey(keys::kSignNum);
    engine::Save().DeleteKey(keys::kSignData);
  }
  signNum = GetSignNum();
  UpdateSignBtn();
  engine::log::Info("sign-in: {} of {} days claimed, day {} claimable", signNum, kDays, signNum + 1);
  // The calendar counts as an open panel from now until it has closed, so a tap on a building in
  // the moment before it shows opens no panel for it to cover.
  if (CanvasControl* home = Home()) home->panelOpen = true;
  CallAfter(kOpenDelaySeconds, [this] { ShowSign(); });
}

int SignIn::GetSignNum() { return engine::Save().GetInt(keys::kSignNum); }

void SignIn::SetSignNum(int num) { engine::Save().SetInt(keys::kSignNum, num); }

std::string SignIn::GetSignData() {
  if (!engine::Save().HasKey(keys::kSignData)) return SignDataText::Write(SignDataText::Earliest());
  return engine::Save().GetString(keys::kSignData);
}

void SignIn::SetSignData(engine::LocalTime dateTime) {
  engine::Save().SetString(keys::kSignData, SignDataText::Write(dateTime));
}

bool SignIn::IsSameDay(engine::LocalTime t1, engine::LocalTime t2) {
  return std::chrono::floor<std::chrono::days>(t1) == std::chrono::floor<std::chrono::days>(t2);
}

bool SignIn::Clea() {
  signNum = GetSignNum();
  // The gap between the two exact moments, in either direction (a clock set back counts too),
  // in whole days: 47 hours is one day and keeps the streak, 48 hours is two.
  const auto gap = today > signData ? today - signData : signData - today;
  const auto wholeDays = std::chrono::floor<std::chrono::days>(gap).count();
  // A negative count, which only a damaged save holds, would leave no day to claim under a
  // calendar that covers the hub, so it starts again too.
  return signNum >= kDays || signNum < 0 || wholeDays > kLongestGapDays;
}

void SignIn::UpdateSignBtn() {
  for (int i = 0; i < kDays && i < static_cast<int>(signBtn.size()); ++i) {
    engine::GameObject* day = signBtn[static_cast<size_t>(i)].get();
    SignInBtn* button = day ? day->GetComponent<SignInBtn>() : nullptr;
    if (!button) continue;
    int state = SignInBtn::kUnreachable;
    if (i < signNum) state = SignInBtn::kClaimed;
    else if (i == signNum && !isSameDay) state = SignInBtn::kClaimable;
    button->UpdateSignBtn(state, RewardOfDay(i));
  }
}

int SignIn::RewardOfDay(int index) const {
  DataManager* data = Data();
  if (!data || index < 0 || static_cast<size_t>(index) >= data->signReward.size()) return 0;
  return data->signReward[static_cast<size_t>(index)];
}

void SignIn::ShowSign() {
  if (CanvasControl* home = Home()) home->ShowSign();
}

void SignIn::CloseSign() {
  if (CanvasControl* home = Home()) home->CloseSign();
}

void SignIn::SignBtnOnClick() {
  // Only the claimable day takes taps; a second tap before the buttons refresh claims nothing.
  if (isSameDay || signNum >= kDays) return;
  signNum = saved_count::SaturatingAdd(signNum, 1);
  signData = today;
  SetSignNum(signNum);
  SetSignData(signData);
  engine::GameObject* pressed = engine::Engine::current().Get<engine::EventSystem>().currentSelectedGameObject();
  // A day named neither currency still counts as claimed; it just pays nothing.
  if (pressed) PayReward(pressed->name, RewardOfDay(signNum - 1));
  isSameDay = true;
  UpdateSignBtn();
  CallAfter(kCloseDelaySeconds, [this] { CloseSign(); });
}

void SignIn::PayReward(const std::string& currency, int amount) {
  const std::string_view key = currency == kFertilizerDay ? keys::kFertilizer
                               : currency == kHeartDay    ? keys::kHeart
                                                          : std::string_view();
  if (key.empty()) return;
  if (CanvasControl* home = Home()) home->PayCurrency(key, amount);
  else saved_count::AddToCurrency(key, amount);
}

}  // namespace game
