

#include "engine/anim/Animator.h"
#include "engine/input/DeadZone.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SceneSearch.h"
#include "game/level/ButtonControl.h"
#include "game/level/DrogController.h"
#include "game/level/HitFlash.h"
#include "game/level/PickupPop.h"
#include "game/level/PlayerControl.h"
#include "game/level/SmoothDamp.h"
#include "game/level/UIControl.h"
#include "game/story/Plots.h"
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// The levels that close with a story: scene, story stage, story panel.
struct ClosingStory {
  const char* scene;
  int stage;
  int panel;
};
constexpr std::array<ClosingStory, 4> kClosingStories{{{"1", 1, 1}, {"13", 2, 3}, {"23", 3, 4}, {"35", 5, 6}}};

const ClosingStory* ClosingStoryHere() {
  const std::string& scene = levels::ActiveSceneName();
  const int stage = engine::Save().GetInt(keys::kStoryStage);
  // Scene and saved stage must both match: scene "13" plays its story at stage 2, but at stage 3
  // it gets null and the plain win ending.
  for (const ClosingStory& story : kClosingStories)
    if (scene == story.scene && stage == story.stage) return &story;
  return nullptr;
}

// A pickup whose collider the sweep found twice before it was removed (two physics steps in one
// frame, or two colliders on one pickup) counts once.
bool AlreadyTaken(const engine::GameObject* pickup) { return !pickup || pickup->isDestroyPending(); }

}  // namespace

void PlayerControl::Reflect(engine::Reflector& r) {
  LivingEntity::Reflect(r);
  r.Field("_anim", _anim);
  r.Field("touch", touch);
  r.Field("cam", cam);
  r.Field("controller", controller);
  r.Field("turnSmoothTime", turnSmoothTime);
  r.Field("turnSmoothVelocity", turnSmoothVelocity);
  r.Field("velocity", velocity);
  r.Field("gravity", gravity);
  r.Field("isShield", isShield);
  r.Field("isAttack", isAttack);
  r.Field("isBlood", isBlood);
  r.Field("ani", ani);
  r.Operation("Move", [this] { Move(); });
  r.Operation("Stop", [this] { Stop(); });
  r.Operation("Win", [this] { Win(); });
}

void PlayerControl::Awake() {
  playerControl = this;
  // Has to happen in Awake, because LivingEntity::Start copies maxHealth into health and would
  // otherwise use the earlier value.
  maxHealth = static_cast<float>(engine::Save().GetInt(keys::kHp, keys::kDefaultHp));
}

void PlayerControl::Start() {
  LivingEntity::Start();
  // In a level the animator is the worn skin's, placed under the hero when it was created.
  ani = _anim = gameObject().GetComponentInChildren<engine::Animator>();
  engine::GameObject* knob = SceneSearch::FindPath("ForwardRocker/Core");
  touch = knob ? knob->GetComponent<DrogController>() : nullptr;
  cam = engine::GameObject::FindWithTag("MainCamera");
}

void PlayerControl::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  if (controller && controller->isGrounded() && velocity.y < 0) velocity.y = kGroundedFallSpeed;
  if (touch) {
    if (touch->operateType == OperateEnum::Move) Move();
    else if (touch->operateType == OperateEnum::Up) Stop();
  }
  velocity.y += gravity * step;
  if (controller) controller->Move((velocity + knockback_) * step);
  knockback_ *= std::max(0.0f, 1.0f - step / kKnockbackSeconds);
  Sweep();
}

void PlayerControl::Sweep() {
  // Everything found is collected before anything is handled, and each entry is tested again
  // before use, because handling one touch can destroy objects.
  check.clear();
  const glm::vec3 center = transform().position() + glm::vec3(0, kSweepHeight, 0);
  for (engine::Collider* found : engine::Physics::OverlapSphere(center, kSweepRadius, kSweepLayerMask))
    check.emplace_back(found);
  if (isWin) return;
  for (const auto& touched : check)
    if (touched) Handle(*touched);
}

void PlayerControl::Handle(engine::Collider& touched) {
  engine::GameObject& object = touched.gameObject();
  engine::GameObject* pickup = object.parent();
  if (object.CompareTag("Attack")) {
    TakeSwing(touched.transform().position());
  } else if (object.CompareTag("Water")) {
    if (!isWin) Win();
  } else if (object.CompareTag("Heart")) {
    if (AlreadyTaken(pickup)) return;
    LivingEntity::Heart();
    PickupPop::Pop(pickup);
    engine::GameObject::Destroy(pickup);
  } else if (object.CompareTag("Shield")) {
    if (AlreadyTaken(pickup)) return;
    AudioManager::Sound("eat");
    if (UIControl* level = UIControl::_uiControl.get()) level->Shield();
    PickupPop::Pop(pickup);
    engine::GameObject::Destroy(pickup);
  } else if (object.CompareTag("Fertilizer")) {
    if (AlreadyTaken(pickup)) return;
    AudioManager::Sound("get");
    if (UIControl* level = UIControl::_uiControl.get()) level->fertilizer += 1;
    PickupPop::Pop(pickup);
    engine::GameObject::Destroy(pickup);
  }
}

// One enemy swing costs health once: isBlood stays set until an enemy ends its swing. A raised
// shield absorbs the hit without setting it.
void PlayerControl::TakeSwing(const glm::vec3& from) {
  if (isShield || isWin || isBlood) return;
  AudioManager::Sound("injured");
  HitFlash::Flash(gameObject());
  glm::vec3 away = transform().position() - from;
  away.y = 0;
  if (glm::length(away) > 0) knockback_ = glm::normalize(away) * kKnockbackSpeed;
  health -= eDamage;
  if (health <= 0 && !isDie) Die();
  isBlood = true;
}

float PlayerControl::TargetHeading(float horizontal, float vertical, float cameraHeading) {
  // Zero means the knob pushed straight up, and angles grow clockwise: a knob at (1, 0) gives 90,
  // and a camera heading of 30 makes that 120.
  return std::atan2(horizontal, vertical) * kRadiansToDegrees + cameraHeading;
}

bool PlayerControl::InStickDeadZone(float horizontal, float vertical, float maxRadius) {
  if (maxRadius <= 0) return false;
  return engine::DeadZoneResponse(glm::length(glm::vec2(horizontal, vertical)) / maxRadius, kStickDeadZone) == 0;
}

void PlayerControl::Move() {
  if (isWin || isDie) return;
  if (ButtonControl* combat = ButtonControl::buttonControl.get(); combat && combat->isMove) return;
  SetAnimatorBool("isWalk", true);
  if (!touch) return;
  // A thumb resting near the centre walks on the spot, as one on the centre does, rather than
  // creeping off: the hero moves once the knob leaves the dead zone.
  if (InStickDeadZone(touch->Horizontal(), touch->Vertical(), touch->maxRadius)) return;
  glm::vec3 direction(touch->Horizontal(), 0, touch->Vertical());
  if (glm::length(direction) > 0) direction = glm::normalize(direction);
  // Normalized, only a knob resting on its centre falls short of this.
  if (glm::length(direction) < 0.1f) return;

  const float cameraHeading = cam ? cam->transform().eulerAngles().y : 0;
  const float target = TargetHeading(direction.x, direction.z, cameraHeading);
  const float step = engine::Time::fixedDeltaTime();
  const float heading =
      SmoothDamp::Angle(transform().eulerAngles().y, target, turnSmoothVelocity, turnSmoothTime, step);
  transform().SetRotation(engine::QuatFromEuler({0, heading, 0}));

  const float radians = target / kRadiansToDegrees;
  const glm::vec3 walk(std::sin(radians), 0, std::cos(radians));
  if (controller) controller->Move(walk * kWalkSpeed * step);
}

void PlayerControl::Stop() { SetAnimatorBool("isWalk", false); }

void PlayerControl::Win() {
  // Set before anything else, since it stops walking, swings and the handling of later sweeps
  // while the ending plays.
  isWin = true;
  AudioManager::Sound("win");
  SetAnimatorBool("isWin", true);
  // A level that closes with a story plays it first; the dialogue's end runs the win ending.
  // Without a story controller in the scene the win ending runs at once.
  const ClosingStory* story = ClosingStoryHere();
  if (Plots* plots = Plots::_plots.get(); story && plots) {
    plots->SetLevelCanvasActive(false);
    plots->Close(story->panel);
    return;
  }
  if (UIControl* level = UIControl::_uiControl.get()) level->Win();
}

// Replaces the base version and so has to set isDie itself: TakeSwing and Attack read it to avoid
// dying twice, and the enemies' path loop ends on it.
void PlayerControl::Die() {
  isDie = true;
  AudioManager::Sound("lose");
  SetAnimatorBool("isDie", true);
  if (UIControl* level = UIControl::_uiControl.get()) level->Lose();
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Attack")) return;
  isAttack = true;
  transform().LookAt(other.transform().position());
  SetAnimatorBool("isHit", true);
}

void PlayerControl::OnTriggerExit(engine::Collider& other) {
  // Waits for the enemy's body to leave, not its attack volume, so the end of a swing does not by
  // itself clear isAttack or the hit animation.
  if (!other.gameObject().CompareTag("Enemy")) return;
  isAttack = false;
  SetAnimatorBool("isHit", false);
}

void PlayerControl::SetAnimatorBool(const char* name, bool value) {
  if (ani) ani->SetBool(name, value);
}

}  // namespace game
