#pragma once
// One day of the sign-in calendar: shows the day's amount and whether it is out of reach yet,
// claimable now (it pulses and wears its claimable decoration, child 2) or claimed (child 3, the
// claimed mark). The object's name, "fertilizer" or "heart", is the currency the day pays.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

class SignInBtn : public engine::Component {
 public:
  static constexpr int kUnreachable = 0;
  static constexpr int kClaimable = 1;
  static constexpr int kClaimed = 2;
  static constexpr int kClaimableChild = 2;
  static constexpr int kClaimedChild = 3;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.5f;

  engine::Ref<engine::Text> signRewardText;
  engine::tween::Tween tween;

  void Reflect(engine::Reflector& r) override;
  void UpdateSignBtn(int state, int signReward);

 private:
  void SetClickable(bool clickable);
  void ShowChild(int index, bool shown);
  void Settle();
};

}  // namespace game
