#pragma once
// The level's quest panel: builds the task rows from the level's task templates, recognises each
// task by its template's name, shows the counting tasks' progress and completes a task the moment
// its target is reached (one star each). The win ending judges the time task through Times.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class CurrentQuest : public engine::Component {
 public:
  enum class Kind { Unknown, Enemies, Hearts, Time180, Time300, Time600, Boss };

  static constexpr int kEnemiesTarget = 2;
  static constexpr int kHeartsTarget = 2;
  static constexpr int kBossTarget = 1;

  engine::Ref<engine::Text> enemyText;
  engine::Ref<engine::Text> heartText;
  engine::Ref<engine::Text> enemyBossText;

 private:
  engine::Ref<engine::GameObject> enemiesObj;
  engine::Ref<engine::GameObject> heartObj;
  engine::Ref<engine::GameObject> timesObj;
  engine::Ref<engine::GameObject> enemyBossObj;

 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  // The completed-task picture, "Sprites/game_12".
  std::string starImage;
  int starNum = 0;
  int times = 0;
  std::vector<engine::Ref<engine::GameObject>> star;
  static inline engine::Ref<CurrentQuest> _currentQuest;
  // Prefabs of this level's tasks, in display order.
  std::vector<std::string> task;
  std::vector<engine::Ref<engine::GameObject>> text;
  bool isBoss = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void Times();
  void Heart();
  void Enemy();
  void EnemyBoss();

  // The object that holds the task rows (the scroll view's content); nullptr without one.
  engine::GameObject* RowParent() const;
  // A progress text such as （1/2） on label, when there is one.
  static void SetProgress(const engine::Ref<engine::Text>& label, int count, int target);
  static std::string ProgressText(int count, int target);
  // A row's kind from its name: the template's name, before the "(Clone)" of the copy.
  static Kind KindOfRow(std::string_view rowName);
  static const char* ChineseLabel(Kind kind);
  // Whether an image shows the completed-task picture, by the picture's name.
  static bool ShowsSpriteNamed(std::string_view spritePath, std::string_view name);

 private:
  void Change(engine::GameObject& row);
  void TakeRow(engine::GameObject& row);
  void CopyLabelsToWinPanel();
};

}  // namespace game
