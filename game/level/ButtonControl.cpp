/*
 * Carries out what a level's buttons do, through the operations that Reflect publishes by name. A
 * shot sets flags that Update counts down as the cooldown, while delayed calls launch the
 * projectile and end the animation. The settings and help panels stop the game through the
 * engine's time scale, so the handlers that close them or leave the level set it back to 1.
 * Rewarded videos take two steps: the press asks for the video, and a handler registered in Awake
 * gives the reward.
 */
#include "game/level/ButtonControl.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/data/Prefab.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/RewardHandlers.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioSettings.h"
#include "game/core/DataManager.h"
#include "game/core/HomeScene.h"
#include "game/core/LevelNumbers.h"
#include "game/core/SaveKeys.h"
#include "game/core/SkinTable.h"
#include "game/core/SceneSearch.h"
#include "game/core/UiTweens.h"
#include "game/level/PlayerControl.h"
#include "game/level/ProgressStep.h"
#include "game/story/NoviceTutorial.h"
#include "game/level/UIControl.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kPanelSeconds = 1;
constexpr float kHelpBackdropAlpha = 0.8f;

void Click() { AudioManager::Sound("key"); }

// Accepts an unset reference, so a level that lacks one of the panels can share the same handlers.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void LoadHomeScene() { engine::Engine::current().scenes().LoadSceneAsync(HomeSceneName()); }

engine::Toggle* ToggleOn(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

// The strings are what scene data and buttons refer to, so renaming one breaks its binding even
// though the code still compiles.
void ButtonControl::Reflect(engine::Reflector& r) {
  r.Field("musicTog", musicTog);
  r.Field("soundTog", soundTog);
  r.Field("currentQuest", currentQuest);
  r.Field("currentQuestClose", currentQuestClose);
  r.Field("setUpPanel", setUpPanel);
  r.Field("helpPanel", helpPanel);
  r.Field("help", help);
  r.Field("music", music);
  r.Field("sound", sound);
  r.Field("shield", shield);
  r.Field("firePoint", firePoint);
  r.Field("attackBtn", attackBtn);
  r.Field("spawnProjectile", spawnProjectile);
  r.Field("obj", obj);
  r.Field("attacked", attacked);
  r.Field("player", player);
  r.Field("projectilePrefab", projectilePrefab);
  r.Field("enemies", enemies);
  r.Field("enemy", enemy);
  r.Field("enemys", enemys);
  r.Field("isAttack", isAttack);
  r.Field("isMove", isMove);
  r.Field("timer", timer);
  r.Field("duration", duration);
  r.Operation("Shot", [this] { Shot(); });
  r.Operation("Shield", [this] { Shield(); });
  r.Operation("Distance", [this] { Distance(); });
  r.Operation("SetUp", [this] { SetUp(); });
  r.Operation("SetUpClose", [this] { SetUpClose(); });
  r.Operation("Music", [this] { Music(); });
  r.Operation("Sound", [this] { Sound(); });
  r.Operation("SetUpHome", [this] { SetUpHome(); });
  r.Operation("Help", [this] { Help(); });
  r.Operation("HelpClose", [this] { HelpClose(); });
  r.Operation("CurrentQuest", [this] { CurrentQuest(); });
  r.Operation("CurrentQuestClose", [this] { CurrentQuestClose(); });
  r.Operation("Next", [this] { Next(); });
  r.Operation("Home", [this] { Home(); });
  r.Operation("Again", [this] { Again(); });
  r.Operation("Get", [this] { Get(); });
  r.Operation("GetAds", [this] { GetAds(); });
  r.Operation("NoThank", [this] { NoThank(); });
}

void ButtonControl::Awake() {
  buttonControl = this;
  // Registered in Awake so that the rewards have a receiver before any button can ask for a video.
  RewardHandlers::Register(AdType::again, *this, [this] { AgainAds(); });
  RewardHandlers::Register(AdType::levelSkin, *this, [this] { GetAds(); });
  // Replaces whatever the field held before, so the cooldown lasts one second.
  duration = 1;
}

void ButtonControl::Start() {
  player = engine::GameObject::FindWithTag("Player");
  // CreatingModels adds the skin's model in its Awake, so by Start the shield and fire point can
  // be found below the hero. Without a player both stay as they were, and their users check for
  // null.
  if (player) {
    shield = SceneSearch::DescendantNamed(*player, "shield");
    firePoint = SceneSearch::DescendantNamed(*player, "firePoint");
  }
  // Only enemy is emptied. Entries already in enemys stay, and the tagged enemies are added behind
  // them; enemys is the list that Distance searches.
  enemy.clear();
  for (engine::GameObject* found : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    enemy.emplace_back(found);
    enemys.emplace_back(found);
  }
  AudioSettings::ApplySavedMutes();
  music = ToggleOn(musicTog);
  sound = ToggleOn(soundTog);
}

void ButtonControl::Update() {
  if (isAttack) CoolDown();
}

// ---------------------------------------------------------------------------------------------
// Combat

void ButtonControl::CoolDown() {
  // attackBtn is the picture shown during the cooldown: it is active while the timer runs and
  // hidden once it ends. Its fill shrinks with time, so with a duration of 1 a timer of 0.25 gives
  // a fill of 0.75.
  SetActive(attackBtn, true);
  timer += engine::Time::deltaTime();
  if (timer <= duration) {
    if (auto* overlay = attackBtn ? attackBtn->GetComponent<engine::Image>() : nullptr)
      overlay->fillAmount = 1 - timer / duration;
    return;
  }
  // The timer goes back to zero here, not in Shot, so the next shot starts with a full cooldown.
  timer = 0;
  SetActive(attackBtn, false);
  isAttack = false;
  isMove = false;
}

// Ignores presses until CoolDown clears isAttack. The target must be chosen before
// FaceTargetInRange, which turns the hero toward attacked. The projectile follows after 0.5 s and
// the animation ends after 0.7 s, both within the one-second cooldown.
void ButtonControl::Shot() {
  if (isAttack) return;
  isAttack = true;
  isMove = true;
  AudioManager::Sound("launch");
  // When the remaining entries are all gone, Distance returns null and the hero keeps its facing.
  if (!enemys.empty()) attacked = Distance();
  NoviceTutorial::OnShot();
  FaceTargetInRange();
  const PlayerControl* hero = PlayerControl::playerControl.get();
  if (hero && !hero->isAttack) SetHeroAttackAnimation(true);
  CallAfter(kShotSpawnDelay, [this] { SpawnProjectile(); });
  CallAfter(kShotAnimationSeconds, [this] { SetHeroAttackAnimation(false); });
}

// Turns the hero only when the target is nearer than 150 units; otherwise the shot goes the way
// the hero already faces.
void ButtonControl::FaceTargetInRange() {
  if (!attacked || !player) return;
  const glm::vec3 target = attacked->transform().position();
  if (glm::distance(target, player->transform().position()) < kTurnToTargetRange)
    player->transform().LookAt(target);
}

// The projectile leaves the fire point the way the hero faces.
void ButtonControl::SpawnProjectile() {
  // Checked at launch and not at the press, because the hero or the fire point can disappear
  // during the delay. Position and rotation are also read now, so a hero that turned meanwhile
  // fires in the new direction.
  if (projectilePrefab.empty() || !firePoint || !player) return;
  auto prefab = engine::LoadPrefab(projectilePrefab);
  if (!prefab) return;
  spawnProjectile = engine::GameObject::Instantiate(prefab->root(), firePoint->transform().position(),
                                                    player->transform().rotation());
}

void ButtonControl::SetHeroAttackAnimation(bool on) {
  PlayerControl* hero = PlayerControl::playerControl.get();
  if (hero && hero->ani) hero->ani->SetBool("isAttack", on);
}

// Finds the nearest enemy by sorting the distinct distances and looking the shortest up in disDic.
// Distances 12, 5 and 5 leave enemies as 5, 12, and the target is the first enemy at 5. Both
// containers are rebuilt on each call, and destroyed enemies are skipped. Without a player,
// distances are measured from the world origin.
engine::GameObject* ButtonControl::Distance() {
  enemies.clear();
  disDic.clear();
  const glm::vec3 hero = player ? player->transform().position() : glm::vec3(0);
  for (const auto& candidate : enemys) {
    if (!candidate) continue;
    const float d = glm::distance(candidate->transform().position(), hero);
    // Two enemies at the same distance: the one listed first is the target.
    disDic.emplace(d, candidate);
    if (std::find(enemies.begin(), enemies.end(), d) == enemies.end()) enemies.push_back(d);
  }
  std::sort(enemies.begin(), enemies.end());
  // The shortest distance is certain to be a key of disDic, as the loop puts the same float into
  // both containers.
  obj = enemies.empty() ? nullptr : disDic[enemies.front()].get();
  return obj.get();
}

// The hero's isShield flag is set at once, while the bubble takes a second to grow. The bubble
// starts shrinking at 5 s and takes one second, so it vanishes at 6 s, just as the flag is
// cleared.
void ButtonControl::Shield() {
  AudioManager::Sound("openEat");
  if (UIControl* level = UIControl::_uiControl.get(); level && level->shield)
    tween::Scale(level->shield->transform(), 0, kPanelSeconds);
  if (shield) tween::Scale(shield->transform(), kShieldScale, kPanelSeconds);
  if (PlayerControl* hero = PlayerControl::playerControl.get()) hero->isShield = true;
  CallAfter(kShieldShrinkAt, [this] {
    if (shield) tween::Scale(shield->transform(), 0, kPanelSeconds);
  });
  // Looks the hero up again when the delay ends instead of keeping a pointer that may have become
  // stale.
  CallAfter(kShieldSeconds, [] {
    if (PlayerControl* hero = PlayerControl::playerControl.get()) hero->isShield = false;
  });
}

// ---------------------------------------------------------------------------------------------
// Settings, help and quest panels

void ButtonControl::SetUp() {
  PauseForInterruption();
  Click();
}

void ButtonControl::PauseForInterruption() {
  engine::Time::SetTimeScale(0);
  SetActive(setUpPanel, true);
  // Shown as saved, without reporting a change: opening the panel is not a toggle press.
  if (music) music->SetIsOnWithoutNotify(AudioSettings::IsMusicOn());
  if (sound) sound->SetIsOnWithoutNotify(AudioSettings::IsSoundOn());
}

// Restarts time before anything else; the settings panel is what stopped it.
void ButtonControl::SetUpClose() {
  engine::Time::SetTimeScale(1);
  SetActive(setUpPanel, false);
  Click();
}

// Does not flip anything itself: the toggle's current state is passed on to the settings. Sound
// works the same way.
void ButtonControl::Music() {
  if (music) AudioSettings::SetMusicOn(music->isOn);
}

void ButtonControl::Sound() {
  if (sound) AudioSettings::SetSoundOn(sound->isOn);
}

void ButtonControl::SetUpHome() {
  const UIControl* level = UIControl::_uiControl.get();
  const bool resultHadAd = level && level->resultAdAsked();
  // The draw happens only if the result panel asked for no ad. Of the values 0 to 9, the four from
  // 6 to 9 show one.
  if (!resultHadAd && engine::Random::Range(0, 10) > kHomeAdAbove) AdMiddleware::InterstitialAd();
  engine::Time::SetTimeScale(1);
  Click();
  LoadHomeScene();
}

// The help card grows out of the centre; the game stands still once it is fully open.
void ButtonControl::Help() {
  if (!helpPanel) return;
  helpByPlayer = true;
  helpPanel->SetActive(true);
  if (auto* backdrop = helpPanel->GetComponent<engine::Image>()) UiTweens::Fade(*backdrop, kHelpBackdropAlpha, kPanelSeconds);
  // Without a card there is no move to complete, so the panel opens but time keeps running.
  if (helpPanel->childCount() == 0) return;
  engine::Transform& card = helpPanel->child(0)->transform();
  tween::Scale(card, 1, kPanelSeconds);
  tween::LocalMove(card, glm::vec3(0), kPanelSeconds).LinkTo(*this).OnComplete([] { engine::Time::SetTimeScale(0); });
}

// The game runs again at once; the card shrinks back into the help button.
void ButtonControl::HelpClose() {
  // Comes before the early returns, so the game resumes even when there is no panel or card.
  engine::Time::SetTimeScale(1);
  helpByPlayer = false;
  if (!helpPanel) return;
  if (auto* backdrop = helpPanel->GetComponent<engine::Image>()) UiTweens::Fade(*backdrop, 0, kPanelSeconds);
  if (helpPanel->childCount() == 0) return;
  engine::Transform& card = helpPanel->child(0)->transform();
  // The card's target is the help button's local position with z kept at 0; without a button it
  // shrinks into the centre.
  const glm::vec3 button = help ? help->transform().localPosition : glm::vec3(0);
  tween::Scale(card, 0, kPanelSeconds);
  tween::LocalMove(card, glm::vec3(button.x, button.y, 0), kPanelSeconds).LinkTo(*this).OnComplete([this] {
    // Hidden only when the move completes, otherwise the shrinking card would not be seen.
    SetActive(helpPanel, false);
  });
}

// Swaps the two forms of the quest panel, and CurrentQuestClose swaps them back, so after either
// press just one of them is active.
void ButtonControl::CurrentQuest() {
  Click();
  SetActive(currentQuestClose, true);
  SetActive(currentQuest, false);
}

void ButtonControl::CurrentQuestClose() {
  Click();
  SetActive(currentQuest, true);
  SetActive(currentQuestClose, false);
}

// ---------------------------------------------------------------------------------------------
// Result panels and the skin offer

void ButtonControl::SaveData() { ProgressStep::Run(engine::Save(), levels::ActiveSceneName()); }

void ButtonControl::Next() {
  // Must run before the level number is read, so that the choice below sees what the progress step
  // saved. It also needs the finished level to be the active scene still.
  SaveData();
  engine::Time::SetTimeScale(1);
  const int next = engine::Save().GetInt(keys::kNowLevel);
  // After the last level there is no level to go on to: back to the hub.
  if (next > levels::kLastLevel) LoadHomeScene();
  else engine::Engine::current().scenes().LoadSceneAsync(next);
}

void ButtonControl::Home() {
  engine::Time::SetTimeScale(1);
  Click();
  // Saved before the load is requested, because the progress step works from the active scene's
  // name.
  SaveData();
  LoadHomeScene();
}

void ButtonControl::Again() { AdMiddleware::RewardAd(AdType::again); }

void ButtonControl::AgainAds() {
  // The result froze the level; the reloaded level must run.
  engine::Time::SetTimeScale(1);
  auto& scenes = engine::Engine::current().scenes();
  scenes.LoadSceneAsync(scenes.activeScene().name());
}

void ButtonControl::Get() { AdMiddleware::RewardAd(AdType::levelSkin); }

void ButtonControl::GetAds() {
  // The skin this bonus level gives for a rewarded video, unless it is already the player's.
  const std::optional<int> skin = SkinTable::BonusLevelSkin(levels::ActiveLevelNumber());
  // An existing key means the skin is already owned, so nothing is written and only the offer
  // closes. The direct write covers a level running without a data manager.
  if (skin && !engine::Save().HasKey(keys::Skin(*skin))) {
    if (DataManager* data = DataManager::dataManager.get()) data->SaveUnlockSkinData(*skin);
    else engine::Save().SetInt(keys::Skin(*skin), DataManager::kSkinOwned);
  }
  HideSkinOffer();
}

void ButtonControl::NoThank() { HideSkinOffer(); }

// Shared end of both answers to the offer, accepted or declined.
void ButtonControl::HideSkinOffer() {
  if (UIControl* level = UIControl::_uiControl.get()) SetActive(level->getPanel, false);
}

}  // namespace game
