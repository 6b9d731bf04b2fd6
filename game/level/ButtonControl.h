#pragma once
// The level's button controller: the two combat buttons (a shot at the nearest enemy with a
// one-second cooldown; a six-second shield) and every other button of a level scene — the
// settings panel, the help panel, the quest panel's two forms, the result panels' next-level,
// home and restart buttons, and the bonus levels' skin offer. Each button is bound by name to one
// of the operations below.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

class ButtonControl : public engine::Component {
 public:
  static constexpr float kShotSpawnDelay = 0.5f;
  static constexpr float kShotAnimationSeconds = 0.7f;
  static constexpr float kTurnToTargetRange = 150;
  static constexpr float kShieldScale = 6;
  static constexpr float kShieldSeconds = 6;
  static constexpr float kShieldShrinkAt = 5;
  // An interstitial shows when a draw of 0 … 9 is above this, on the way home from settings.
  static constexpr int kHomeAdAbove = 5;

  // Menus.
  engine::Ref<engine::GameObject> musicTog;
  engine::Ref<engine::GameObject> soundTog;
  engine::Ref<engine::GameObject> currentQuest;
  engine::Ref<engine::GameObject> currentQuestClose;
  engine::Ref<engine::GameObject> setUpPanel;
  engine::Ref<engine::GameObject> helpPanel;
  engine::Ref<engine::GameObject> help;
  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;

  // Combat.
 private:
  engine::Ref<engine::GameObject> shield;

 public:
  engine::Ref<engine::GameObject> firePoint;
  engine::Ref<engine::GameObject> attackBtn;

 private:
  engine::Ref<engine::GameObject> spawnProjectile;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::GameObject> attacked;
  engine::Ref<engine::GameObject> player;

 public:
  // The projectile's prefab ("Prefabs/Projectile").
  std::string projectilePrefab;
  std::vector<float> enemies;

 private:
  std::vector<engine::Ref<engine::GameObject>> enemy;

 public:
  std::vector<engine::Ref<engine::GameObject>> enemys;
  std::map<float, engine::Ref<engine::GameObject>> disDic;
  static inline engine::Ref<ButtonControl> buttonControl;
  bool isAttack = false;
  bool isMove = false;

 private:
  float timer = 0;
  float duration = 1;
  bool helpByPlayer = false;

 public:
  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Shot();
  void Shield();
  engine::GameObject* Distance();

  void SetUp();
  // The settings panel opened by the game itself (it went to the background): SetUp without
  // the click, as nobody pressed anything.
  void PauseForInterruption();
  void SetUpClose();
  void Music();
  void Sound();
  void SetUpHome();
  void Help();
  void HelpClose();
  void CurrentQuest();
  void CurrentQuestClose();
  void Next();
  void Home();
  // Again and Get ask for rewarded videos; a watched `again` video pays AgainAds (the level runs
  // again, unfrozen) and a watched `levelSkin` video GetAds (the level's skin).
  void Again();
  void AgainAds();
  void Get();
  void GetAds();
  void NoThank();

  // Whether the help panel is open from the help button (the story opens the same panel after
  // the first dialogue; its close button then belongs to the story).
  bool helpOpenedByPlayer() const { return helpByPlayer; }

  // The hero's shield bubble and the last target, as found.
  engine::GameObject* shieldBubble() const { return shield.get(); }
  engine::GameObject* target() const { return attacked.get(); }
  engine::GameObject* lastProjectile() const { return spawnProjectile.get(); }

 private:
  void SaveData();
  void CoolDown();
  void SpawnProjectile();
  void FaceTargetInRange();
  void SetHeroAttackAnimation(bool on);
  void HideSkinOffer();
};

}  // namespace game
