#pragma once
// The long-lived data manager: the shop's skin tables, the sign-in rewards, cached currency
// totals, the worn skin and the language flag, with the small operations several screens share.
// It lives in the first scene and survives every scene change; the newest one is `dataManager`.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/SkinTable.h"

namespace engine {
class Text;
}

namespace game {

class DataManager : public engine::Component {
 public:
  static inline engine::Ref<DataManager> dataManager;

  // Skin ownership states as saved under "skin" + N.
  static constexpr int kSkinLocked = 0;
  static constexpr int kSkinOwned = 1;
  static constexpr int kSkinWorn = 2;
  // How a skin is unlocked (skinUnlockWay).
  static constexpr int kUnlockByVideos = SkinTable::kByVideos;
  static constexpr int kUnlockByFertilizer = SkinTable::kByFertilizer;
  static constexpr int kUnlockByProgress = SkinTable::kByProgress;

  std::vector<int> skinData;
  std::vector<int> skinUnlockWay;
  std::vector<int> skinPrice;
  int totalFertilizer = 0;
  int totalHeart = 0;
  int usingSkinNum = 0;
  std::vector<int> signReward{250, 300, 350, 400, 450, 500, 1000};
  bool languageIsChinese = false;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void GetLanguage();
  void SetLanguageIsChinese(bool isTrue);
  void ReadTotalFertilizerData();
  void ReadTotalHeartData();
  void SaveUnlockSkinData(int skinNum);
  void ReplaceUsingSkinData(int lastSkinNum, int newSkinNum);
  int ReadSkinData(int skinNum) const;
  // The lowest skin number saved as worn; 0 when none is (a game that never wore a skin wears
  // the first).
  static int SavedWornSkin();
  void InitializaUsingSkinData();
  // Rolls `text` from startValue up to endValue over `time` seconds, in whole numbers.
  void FertilizerDigitalScrolling(engine::Text& text, int startValue, int endValue, float time);
  void HeartDigitalScrolling(engine::Text& text, int startValue, int endValue, float time);
  // A rewarded video was asked for and none is ready: the button just tapped shows its first
  // child (a waiting marker) and takes no more taps.
  void Fail();

  // The language test: any name containing "Chinese" (case-sensitive) is Chinese.
  static bool IsChineseLanguageName(std::string_view languageName);
  // A rolling counter's text: the value rounded down, as plain digits.
  static std::string WholeNumberText(float value);
};

}  // namespace game
