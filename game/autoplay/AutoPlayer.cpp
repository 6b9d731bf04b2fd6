#include "game/autoplay/AutoPlayer.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Selectable.h"
#include "game/core/SceneSearch.h"
#include "game/level/CurrentQuest.h"
#include "game/level/PlayerControl.h"
#include "game/level/UIControl.h"
#include "game/story/Plots.h"
#include "sdk/sim/AdOverlay.h"

namespace game {
namespace {

constexpr int kStickFinger = 0;
constexpr int kTapFinger = 1;
// Where the thumb rests in the joystick's touch area, and how far it pushes, in pixels.
constexpr glm::vec2 kStickRest{300.0f, 260.0f};
constexpr float kStickReach = 90.0f;
constexpr double kTapInterval = 0.35;
// An enemy this close is fought; a path corner this close counts as reached.
constexpr float kFightRange = 22.0f;
constexpr float kCornerReached = 1.5f;
constexpr int kHeartsWanted = CurrentQuest::kHeartsTarget;
// The result card's buttons come alive after the star show; give it this long.
constexpr double kResultSettleSeconds = 6.0;
// Once an advertisement over the result closes, the card is looked at this much later.
constexpr double kAfterAdSeconds = 1.0;
constexpr double kReportInterval = 5.0;
constexpr float kDegrees = 57.2957795f;

bool Alive(engine::GameObject* object) { return object && object->activeInHierarchy(); }

float Heading(const glm::vec3& from, const glm::vec3& to) { return std::atan2(to.x - from.x, to.z - from.z) * kDegrees; }

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

constexpr std::string_view kHelpCloseButton = "Close";

}  // namespace

glm::vec2 AutoPlayer::StickFor(float worldHeading, float cameraHeading) {
  float radians = (worldHeading - cameraHeading) / kDegrees;
  return {std::sin(radians), std::cos(radians)};
}

std::string AutoPlayer::Describe(int level, const Outcome& outcome) {
  std::string line = "level " + std::to_string(level) + ": ";
  if (!outcome.won) return line + "lost in " + std::to_string(outcome.seconds) + " s";
  return line + "won in " + std::to_string(outcome.seconds) + " s, " + std::to_string(outcome.stars) + " stars";
}

double AutoPlayer::Now() const { return engine::Time::unscaledTime(); }

std::optional<AutoPlayer::Outcome> AutoPlayer::Step() {
  // An opening dialogue and the help panel after it come before the level's own objects wake.
  if (TapDialogue() || CloseHelp()) return std::nullopt;
  UIControl* level = UIControl::_uiControl.get();
  PlayerControl* hero = PlayerControl::playerControl.get();
  if (!level || !hero) return std::nullopt;
  const bool won = Alive(level->winPanel.get());
  const bool lost = Alive(level->losePanel.get());
  if (won || lost) {
    ReleaseStick();
    if (!ResultHasSettled()) return std::nullopt;
    return OutcomeOf(won);
  }
  const glm::vec3 at = hero->transform().position();
  engine::GameObject* enemy = NearestEnemy(at, kFightRange);
  engine::GameObject* target = enemy ? enemy : NextTarget(at);
  Report(*hero, target);
  if (enemy) Fight(*enemy);
  else if (target) Steer(target->transform().position());
  else ReleaseStick();
  return std::nullopt;
}

void AutoPlayer::Report(const PlayerControl& hero, const engine::GameObject* target) {
  if (Now() < nextReportAt_) return;
  nextReportAt_ = Now() + kReportInterval;
  const glm::vec3 at = hero.transform().position();
  engine::log::Info("autoplay: t {:.0f} hero ({:.0f}, {:.0f}) health {:.0f} heading for {}", Now(), at.x, at.z,
                    hero.Health(), target ? target->name : "nothing");
}

// The card grows in and its stars spin in within a few seconds; an interstitial that opened with
// the ending must have closed too, or it would be what the player sees.
bool AutoPlayer::ResultHasSettled() {
  if (endedAt_ < 0) endedAt_ = Now();
  if (sdk::sim::AdOverlay::Current().isCovered()) lastCoveredAt_ = Now();
  return Now() - endedAt_ >= kResultSettleSeconds && Now() - lastCoveredAt_ >= kAfterAdSeconds;
}

AutoPlayer::Outcome AutoPlayer::OutcomeOf(bool won) const {
  const UIControl* level = UIControl::_uiControl.get();
  const CurrentQuest* quest = CurrentQuest::_currentQuest.get();
  Outcome outcome{won, level->totalTime, quest ? quest->starNum : 0};
  if (won) {
    outcome.fertilizerPaid = level->fertilizer;
    outcome.heartsPaid = level->hearts;
  }
  return outcome;
}

// Told to lose, the hero walks into the enemy and leaves both buttons alone.
void AutoPlayer::Fight(engine::GameObject& enemy) {
  Steer(enemy.transform().position());
  if (aim_ == Aim::Lose) return;
  UIControl* level = UIControl::_uiControl.get();
  if (Alive(level->shield.get()) && level->shield->transform().localScale.x > 0.5f) Tap(level->shield.get());
  else Tap(engine::GameObject::Find("Level/Objects/Canvas/Attack"));
}

// The story canvas stays up under the help panel, so only an open dialogue counts.
bool AutoPlayer::TapDialogue() {
  Plots* story = Plots::_plots.get();
  if (!story || !Alive(story->canvas.get()) || !story->plotPanel) return false;
  for (size_t i = 0; i < story->plotPanel->childCount(); ++i) {
    engine::GameObject* dialogue = story->plotPanel->child(i);
    if (!Alive(dialogue)) continue;
    ReleaseStick();
    Tap(dialogue);
    return true;
  }
  return false;
}

bool AutoPlayer::CloseHelp() {
  Plots* story = Plots::_plots.get();
  if (!story || !Alive(story->helpPanel.get())) return false;
  ReleaseStick();
  Tap(SceneSearch::DescendantNamed(*story->helpPanel, kHelpCloseButton));
  return true;
}

engine::GameObject* AutoPlayer::NearestEnemy(const glm::vec3& hero, float within) const {
  engine::GameObject* enemy = NearestTagged("Enemy", hero);
  return enemy && FlatDistance(hero, enemy->transform().position()) < within ? enemy : nullptr;
}

// Enemies first (they count for a task), then the hearts a task wants, then the fertilizer (the
// win pays it), then the goal. A hero out to lose only looks for enemies: a heart would heal it
// and the goal would win.
engine::GameObject* AutoPlayer::NextTarget(const glm::vec3& hero) const {
  if (engine::GameObject* enemy = NearestEnemy(hero, std::numeric_limits<float>::max())) return enemy;
  if (aim_ == Aim::Lose) return nullptr;
  UIControl* level = UIControl::_uiControl.get();
  if (level && level->heart < kHeartsWanted)
    if (engine::GameObject* heart = NearestTagged("Heart", hero)) return heart;
  if (engine::GameObject* fertilizer = NearestTagged("Fertilizer", hero)) return fertilizer;
  return engine::GameObject::FindWithTag("Water");
}

engine::GameObject* AutoPlayer::NearestTagged(const std::string& tag, const glm::vec3& hero) const {
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
    float d = FlatDistance(hero, object->transform().position());
    if (Alive(object) && d < bestDistance) best = object, bestDistance = d;
  }
  return best;
}

void AutoPlayer::Steer(const glm::vec3& target) {
  PlayerControl* hero = PlayerControl::playerControl.get();
  const glm::vec3 from = hero->transform().position();
  std::vector<glm::vec3> path = engine_.Get<engine::NavMesh>().FindPath(from, target);
  glm::vec3 next = target;
  for (const glm::vec3& corner : path)
    if (FlatDistance(from, corner) > kCornerReached) {
      next = corner;
      break;
    }
  const float cameraHeading = hero->cam ? hero->cam->transform().eulerAngles().y : 0.0f;
  const glm::vec2 push = StickFor(Heading(from, next), cameraHeading) * kStickReach;
  auto& input = engine_.Get<engine::Input>();
  engine::GameObject* area = engine::GameObject::Find("Level/Objects/Canvas/TouchArea");
  if (!stickDown_) {
    input.QueuePointer({engine::PointerPhase::Down, kStickFinger, kStickRest, area});
    stickDown_ = true;
    return;
  }
  input.QueuePointer({engine::PointerPhase::Move, kStickFinger, kStickRest + push, nullptr});
}

void AutoPlayer::ReleaseStick() {
  if (!stickDown_) return;
  engine_.Get<engine::Input>().QueuePointer({engine::PointerPhase::Up, kStickFinger, kStickRest, nullptr});
  stickDown_ = false;
}

void AutoPlayer::Tap(engine::GameObject* target) {
  if (!target || Now() < nextTapAt_) return;
  nextTapAt_ = Now() + kTapInterval;
  auto& input = engine_.Get<engine::Input>();
  glm::vec2 somewhere = kStickRest;
  input.QueuePointer({engine::PointerPhase::Down, kTapFinger, somewhere, target});
  input.QueuePointer({engine::PointerPhase::Up, kTapFinger, somewhere, target});
}

bool AutoPlayer::TapResult(const std::string& which) {
  UIControl* level = UIControl::_uiControl.get();
  if (!level) return false;
  engine::GameObject* panel = Alive(level->winPanel.get()) ? level->winPanel.get() : level->losePanel.get();
  if (!Alive(panel)) return false;
  std::string name = which == "next" ? "Victory/Next" : which == "home" ? "Victory/Home" : "Victory/Restart";
  engine::GameObject* button = panel->FindChild(name);
  if (!button) return false;
  nextTapAt_ = 0;
  Tap(button);
  return true;
}

}  // namespace game
