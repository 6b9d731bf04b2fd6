#pragma once
// The level controller on the level's display: starts the level (music, "TotalLevel", the first
// level's restrictions), runs the clock, holds the counters the rest of the level fills, and
// carries out the two endings. The hero calls Win and Lose; it never decides by itself.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIControl : public engine::Component {
 public:
  // An interstitial follows a win when a draw of 0 … 9 is above this, a loss when at most this.
  static constexpr int kWinAdAbove = 5;
  static constexpr int kLoseAdAtMost = 4;
  static constexpr int kMusicTracks = 17;
  static constexpr float kLosePanelDelay = 2;
  // The completed-task picture that marks a finished quest row.
  static constexpr const char* kCompletedSprite = "game_12";

  engine::Ref<engine::Text> timerText;

 private:
  float time = 0;
  std::string minute;
  std::string second;

 public:
  int totalTime = 0;
  engine::Ref<engine::GameObject> shield;
  int enemyNum = 0;
  int heart = 0;
  int fertilizer = 0;
  int hearts = 0;
  int enemyBoss = 0;
  engine::Ref<engine::GameObject> winPanel;
  engine::Ref<engine::GameObject> losePanel;
  engine::Ref<engine::GameObject> getPanel;
  engine::Ref<engine::GameObject> skinImg;
  engine::Ref<engine::GameObject> get;
  engine::Ref<engine::GameObject> no;
  engine::Ref<engine::GameObject> aperture;

 private:
  engine::Ref<engine::Image> winPanelImage;
  engine::Ref<engine::Image> skin;
  int starNum = 0;
  bool resultAd = false;

 public:
  static inline engine::Ref<UIControl> _uiControl;
  // The skin pictures offered on levels 12, 24 and 36 ("Sprites/<name>").
  std::vector<std::string> skinImage;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::RectTransform> _img;
  engine::Ref<engine::GameObject> self;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void Win();
  void Lose();
  void Shield();
  void Heart();
  void Fertilizer();
  void SaveStar();
  void GetSkin();
  void UpdateTimeUI();
  engine::Coroutine show(int startCount);

  float playTime() const { return time; }
  // Whether the ending asked for an interstitial: a result is followed by one at most, so the
  // way home from it draws no second one.
  bool resultAdAsked() const { return resultAd; }
  int starsShown() const { return starNum; }

 private:
  bool HeroHasFinished() const;
  void RecordTotalLevel();
  void SaveWinCounters();
  void MarkQuestResults();
  void ShowResultCard();
  void OfferLevelSkin();
  void ShowLosePanel();
  void AskResultAd();
};

}  // namespace game
