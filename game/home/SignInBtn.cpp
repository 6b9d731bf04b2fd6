/*
 * Gives a calendar day its look, clickability and amount whenever UpdateSignBtn is called. The
 * endless pulse is kept in `tween` between calls, so a later state can stop it before Settle eases
 * the scale back to 1.
 */
#include "game/home/SignInBtn.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace tween = engine::tween;

void SignInBtn::Reflect(engine::Reflector& r) { r.Field("signRewardText", signRewardText); }

void SignInBtn::UpdateSignBtn(int state, int signReward) {
  if (state == kClaimed) {
    SetClickable(false);
    ShowChild(kClaimedChild, true);
    ShowChild(kClaimableChild, false);
    // Pausing leaves the scale wherever the pulse had got to, between 1 and 1.1, hence the
    // separate tween back to 1.
    tween.Pause();
    Settle();
  } else if (state == kClaimable) {
    SetClickable(true);
    // One pulse at a time: an earlier one would fight the new one over the scale.
    tween.Kill();
    tween = tween::Scale(transform(), kPulseScale, kPulseSeconds).SetLoops(-1, tween::LoopType::Yoyo);
    ShowChild(kClaimableChild, true);
    ShowChild(kClaimedChild, false);
    tween.Play();
  } else {
    // Any other state value lands here too; both decoration children stay as they were.
    SetClickable(false);
    tween.Pause();
    Settle();
  }
  if (signRewardText) signRewardText->text = "x " + std::to_string(signReward);
}

void SignInBtn::SetClickable(bool clickable) {
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(clickable);
}

void SignInBtn::ShowChild(int index, bool shown) {
  if (index >= 0 && static_cast<size_t>(index) < gameObject().childCount()) gameObject().child(index)->SetActive(shown);
}

void SignInBtn::Settle() { tween::Scale(transform(), glm::vec3(1.0f), kSettleSeconds); }

}  // namespace game
