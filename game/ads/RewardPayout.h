#pragma once
// What a rewarded video pays, by reward kind, as calls into the screen that asked for it:
//
//   shopSkin   one more video towards the shop's selected skin (5, 7 or 11; others: nothing);
//              the third unlocks it, the first two write "(n/3)" on the unlock button
//   levelSkin  the level result's GetAds (the level's skin)
//   coin       the home screen's GetAddAds (the currency of the button that asked)
//   level      "nowLevel" := the facade's levelName, then that build index loads
//   again      time scale 1, then the active scene loads again
//   skip       SkipAds on the Plot of the active object named by the story controller's btnName
//
// A screen whose static instance is empty (not in this scene) is left alone, as is scene data
// that breaks the expectations (a developer warning names it). The screens are template
// parameters, so the rules run against the game's own classes (RewardCallers.h) and, in tests,
// against small stand-ins of the same shape:
//
//   struct Callers {
//     using Shop = …;          // static _shopController; selectingSkinNum, adNum1..3, unlockBtn, UnlockSkin()
//     using LevelButtons = …;  // static buttonControl; GetAds()
//     using Home = …;          // static _canvasControl; GetAddAds()
//     using Story = …;         // static _plots; btnName
//     using Dialogue = …;      // a component with SkipAds()
//   };
//
// A caller type of AbsentCaller means its subsystem is not part of the build yet: that kind pays
// nothing, quietly. A caller class that exists but lacks what its kind needs (a subsystem half
// built) compiles too; its kind pays nothing and says so once as a developer warning.
#include <charconv>
#include <set>
#include <string>
#include <type_traits>

#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/AdType.h"
#include "game/core/SaveKeys.h"

namespace game {

struct AbsentCaller {};

template <class Shop>
concept PayableShop = requires(Shop& shop) {
  Shop::_shopController.get();
  shop.selectingSkinNum;
  shop.adNum1;
  shop.adNum2;
  shop.adNum3;
  shop.unlockBtn.get();
  shop.UnlockSkin();
};
template <class LevelButtons>
concept PayableLevelButtons = requires { LevelButtons::buttonControl.get()->GetAds(); };
template <class Home>
concept PayableHome = requires { Home::_canvasControl.get()->GetAddAds(); };
template <class Story, class Dialogue>
concept PayableStory = requires(Dialogue& dialogue) {
  Story::_plots.get()->btnName;
  dialogue.SkipAds();
};

namespace reward_payout {
// The kinds the running game has already warned about, so each is said once per run.
struct Warned : engine::Subsystem {
  std::set<std::string> kinds;
};
// A caller class that is there but cannot take this kind's reward yet.
inline void NotPayable(const char* kind, const char* what) {
  if (engine::Engine::current().Get<Warned>().kinds.insert(kind).second)
    engine::log::Warn("ad reward: {} videos pay nothing until {} is built", kind, what);
}
template <class T>
constexpr bool kAbsent = std::is_same_v<T, AbsentCaller>;
}  // namespace reward_payout

template <class Callers>
class RewardPayout {
 public:
  static constexpr int kVideosPerSkin = 3;

  static void Pay(AdType kind, const std::string& levelName) {
    switch (kind) {
      case AdType::shopSkin: ShopSkin(); break;
      case AdType::levelSkin: LevelSkin(); break;
      case AdType::coin: Coin(); break;
      case AdType::level: Level(levelName); break;
      case AdType::again: Again(); break;
      case AdType::skip: Skip(); break;
    }
  }

  static void ShopSkin() {
    using Shop = typename Callers::Shop;
    if constexpr (!PayableShop<Shop>) {
      if constexpr (!reward_payout::kAbsent<Shop>)
        reward_payout::NotPayable("shopSkin", "the shop's video counters and UnlockSkin");
    } else {
      Shop* shop = Shop::_shopController.get();
      if (!shop) return;
      int* counter = VideoCounter(*shop);
      if (!counter) return;
      ++*counter;
      if (*counter == kVideosPerSkin) shop->UnlockSkin();
      else WriteProgress(shop->unlockBtn.get(), *counter);
    }
  }

  static void LevelSkin() {
    using LevelButtons = typename Callers::LevelButtons;
    if constexpr (!PayableLevelButtons<LevelButtons>) {
      if constexpr (!reward_payout::kAbsent<LevelButtons>)
        reward_payout::NotPayable("levelSkin", "the level's ButtonControl.GetAds");
    } else if (LevelButtons* buttons = LevelButtons::buttonControl.get()) {
      buttons->GetAds();
    }
  }

  static void Coin() {
    using Home = typename Callers::Home;
    if constexpr (!PayableHome<Home>) {
      if constexpr (!reward_payout::kAbsent<Home>)
        reward_payout::NotPayable("coin", "the home screen's CanvasControl.GetAddAds");
    } else if (Home* home = Home::_canvasControl.get()) {
      home->GetAddAds();
    }
  }

  static void Level(const std::string& levelName) {
    int level = 0;
    auto [end, ec] = std::from_chars(levelName.data(), levelName.data() + levelName.size(), level);
    if (levelName.empty() || ec != std::errc() || end != levelName.data() + levelName.size()) {
      engine::log::Warn("ad reward: levelName \"{}\" is not a level number; no level opens", levelName);
      return;
    }
    engine::Save().SetInt(keys::kNowLevel, level);
    engine::Engine::current().scenes().LoadSceneAsync(engine::Save().GetInt(keys::kNowLevel));
  }

  static void Again() {
    engine::Time::SetTimeScale(1);
    auto& scenes = engine::Engine::current().scenes();
    scenes.LoadSceneAsync(scenes.activeScene().name());
  }

  static void Skip() {
    using Story = typename Callers::Story;
    using Dialogue = typename Callers::Dialogue;
    if constexpr (!PayableStory<Story, Dialogue>) {
      if constexpr (!reward_payout::kAbsent<Story> && !reward_payout::kAbsent<Dialogue>)
        reward_payout::NotPayable("skip", "the story's Plots.btnName and Plot.SkipAds");
    } else {
      Story* story = Story::_plots.get();
      if (!story) return;
      engine::GameObject* object = engine::GameObject::Find(story->btnName);
      Dialogue* dialogue = object ? object->template GetComponent<Dialogue>() : nullptr;
      if (!dialogue) {
        engine::log::Warn("ad reward: no active dialogue \"{}\" to skip", story->btnName);
        return;
      }
      dialogue->SkipAds();
    }
  }

 private:
  template <class Shop>
  static int* VideoCounter(Shop& shop) {
    switch (shop.selectingSkinNum) {
      case 5: return &shop.adNum1;
      case 7: return &shop.adNum2;
      case 11: return &shop.adNum3;
      default: return nullptr;
    }
  }

  // The progress text is child 2 of child 1 of the unlock button group.
  static void WriteProgress(engine::GameObject* unlockBtn, int count) {
    engine::GameObject* videoButton = unlockBtn && unlockBtn->childCount() > 1 ? unlockBtn->child(1) : nullptr;
    engine::GameObject* label = videoButton && videoButton->childCount() > 2 ? videoButton->child(2) : nullptr;
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) {
      engine::log::Warn("ad reward: the shop's unlock button has no progress text (child 2 of child 1)");
      return;
    }
    text->text = "(" + std::to_string(count) + "/" + std::to_string(kVideosPerSkin) + ")";
  }
};

}  // namespace game
