#pragma once
// The home hub's screen: the two currency counters with their add-currency panels, the star
// totals of the three chapters, the label of the next level, the start button, the level map,
// the settings panel, and the opening and closing of the hub's panels (bars sliding away, the
// camera flying back to the home pose). Other screens reach it through `_canvasControl`.
//
// Sections of CanvasControl.cpp: set-up · counters · bars and panels · settings · add-currency
// flow · starting a level.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class AsyncOperation;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class Move;

class CanvasControl : public engine::Component {
 public:
  // Counters show plain digits up to this total and whole thousands with "k" above it.
  static constexpr int kLargestPlainCounter = 9999;
  static constexpr float kPanelSeconds = 1;
  static constexpr float kSignCardSeconds = 0.5f;
  static constexpr float kRollSeconds = 0.2f;
  static constexpr int kFertilizerPerVideo = 200;
  static constexpr int kHeartsPerVideo = 50;
  // Where the bars wait, in screen pixels, while a panel is open.
  static constexpr float kTopBarAwayY = 2000;
  static constexpr float kBottomBarAwayY = -2000;

  static inline engine::Ref<CanvasControl> _canvasControl;

  engine::Ref<engine::GameObject> camera;
  glm::vec3 distance{0.0f};
  glm::vec3 rotate{0.0f};
  glm::vec3 upPos{0.0f};
  glm::vec3 downPos{0.0f};
  engine::Ref<engine::GameObject> shopPanel;
  engine::Ref<engine::GameObject> signPanel;
  engine::Ref<engine::GameObject> setUpPanel;
  engine::Ref<engine::GameObject> achievementPanel;
  engine::Ref<engine::GameObject> upgradePanel;
  engine::Ref<engine::GameObject> upPanel;
  engine::Ref<engine::GameObject> downPanel;
  engine::Ref<engine::GameObject> addFertillzerPanel;
  engine::Ref<engine::GameObject> addHeartPanel;
  engine::Ref<engine::GameObject> levelPanel;
  engine::Ref<engine::GameObject> hear;
  engine::Ref<engine::ScrollRect> shopScrollRect;
  engine::Ref<engine::ScrollRect> achievementScrollRect;
  engine::Ref<engine::ScrollRect> levelScrollRect;
  engine::Ref<engine::Text> fertilizerText;
  engine::Ref<engine::Text> heartText;
  engine::Ref<engine::Text> textOne;
  engine::Ref<engine::Text> textTwo;
  engine::Ref<engine::Text> textThree;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> musicTog;
  engine::Ref<engine::GameObject> soundTog;
  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;
  engine::Ref<engine::Animator> transition;
  std::shared_ptr<engine::AsyncOperation> _operation;
  engine::Ref<engine::GameObject> _model;
  engine::Ref<Move> move;
  // A hotspot's panel is opening or open: set by the hotspot that opens it, cleared when the
  // panel's close operation has finished, so taps on the other hotspots wait until then. The
  // sign-in calendar due at start holds it too, from the start until the calendar has closed.
  bool panelOpen = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Counters.
  void UpdateFertilizerUI();
  void UpdateHeartUI();
  static std::string CounterText(int total);

  // Bars and panels.
  void Show();
  void Hide();
  void ShopReturn();
  void AchievementReturn();
  void UpgradeReturn();
  void Level();
  void LevelReturn();
  void ShowSign();
  void CloseSign();

  // Settings.
  void SetUp();
  void CloseSetUp();
  void Music();
  void Sound();

  // Add-currency flow and the achievement's skin reward. GetAddAds pays a watched `coin` video.
  void Add();
  void AddClose();
  void GetAdd();
  void GetAddAds();
  void Get();
  // Pays `amount` of the currency saved under `saveKey` ("Fertilizer" or "Heart"; any other key
  // pays nothing) and shows it: the counter rolls up to the new total, or shows it at once above
  // 9999. For every screen of the hub that pays out (videos, sign-in).
  void PayCurrency(std::string_view saveKey, int amount);

  // Starting a level.
  void StartGame();
  engine::Coroutine StartGames(int LevelIndex);

  void GetAtkNum();
  void GetHpNum();

 private:
  struct Currency;
  static const Currency kFertilizer;
  static const Currency kHeart;

  void UpdateCounter(const Currency& currency);
  void CreditVideoReward(const Currency& currency);
  void Credit(const Currency& currency, int amount);
  void RefreshShopPriceButton();
  void CreateHubModel();
  void FindSceneObjects();
  void ShowStarTotals();
  // How the camera goes back to the hub view when a panel closes: the upgrade panel's view only
  // moved the camera; the shop's and the achievements' turned it too.
  enum class CameraReturn { Move, MoveAndTurn };
  void CloseBuildingPanel(engine::Ref<engine::GameObject> panel, CameraReturn cameraReturn);
  void ReturnCamera(CameraReturn how, std::function<void()> arrived);
  void PanelClosed(engine::GameObject* panel);

  int totalStar = 36;
  std::string btnTag;
};

}  // namespace game
