#pragma once
// The seven-day sign-in calendar of the home hub. Once per calendar day the next day's reward can
// be claimed; a gap of two days or more between visits, or a finished week, starts again at day 1.
// "Today" is the moment the home scene started: a hub left open past midnight offers the new
// day's reward only once the home scene starts again. When today's reward is still to claim, the
// panel opens by itself shortly after the scene starts.
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class SignIn : public engine::Component {
 public:
  static constexpr int kDays = 7;
  static constexpr float kOpenDelaySeconds = 0.3f;
  static constexpr float kCloseDelaySeconds = 0.5f;
  static constexpr float kRollSeconds = 0.2f;
  // Whole days between two claims beyond which the streak is lost.
  static constexpr int kLongestGapDays = 1;

  int signNum = 0;
  engine::LocalTime today{};
  engine::LocalTime signData{};
  bool isSameDay = false;
  std::vector<engine::Ref<engine::GameObject>> signBtn;

  void Reflect(engine::Reflector& r) override;
  void Start() override;

  static int GetSignNum();
  static void SetSignNum(int num);
  // The saved claim time as text; the text of the earliest moment when nothing was claimed.
  static std::string GetSignData();
  static void SetSignData(engine::LocalTime dateTime);
  static bool IsSameDay(engine::LocalTime t1, engine::LocalTime t2);
  // Whether the calendar starts again at day 1.
  bool Clea();
  void UpdateSignBtn();
  void ShowSign();
  void CloseSign();
  void SignBtnOnClick();

 private:
  int RewardOfDay(int index) const;
  void PayReward(const std::string& currency, int amount);
};

}  // namespace game
