// Shows a rewarded video card of the first ad kit over a scene in a window, or writes the frame
// a few seconds into the card to a PNG:
//   render_ad_card [--screenshot FILE] [--at SECONDS] [--scenes FOLDER --scene NAME] [--fullscreen]
// SECONDS counts from the moment the card opens (default 6: the close button shows). Without a
// scene the level stand-in of the test fixtures is drawn under the card.
#include <memory>
#include <string>

#include "engine/data/JsonSceneSource.h"
#include "engine/base/ArgumentList.h"
#include "engine/res/AssetLocator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/RegisterGameComponents.h"
#include "game/ads/RewardKind.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/SimulatedAds.h"
#include "sdk/sim/AdOverlay.h"
#include "tests/helpers/ShotWindow.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--screenshot", "--at", "--scenes", "--scene"});
  const std::string screenshot = args.value("--screenshot");
  const std::string folder = args.value("--scenes", PRICKLY_TEST_FIXTURES "/ads");
  const std::string scene = args.value("--scene", "LevelStandIn");
  const double at = std::stod(args.value("--at", "6"));
  shots::ShotWindow shots("render_ad_card", args, game::RegisterGameComponents);
  if (!shots.isOpen()) return 1;
  shots.SetPaced(screenshot.empty());
  engine::Engine& engine = shots.engine();
  auto files = engine::AssetLocator::FromFolders({PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS, folder});
  engine.scenes().SetBuildList({scene});
  engine.scenes().SetSource(std::make_shared<engine::JsonSceneSource>(files));
  engine.scenes().LoadScene(scene);
  game::SimulatedAds::Install({"latency=0.2,events=main", "", false});
  auto* ads = engine::GameObject::Create("Google")->AddComponent<game::GoogleAdManager>();

  double openedAt = -1;
  while (shots.Frames(1)) {
    if (openedAt < 0 && ads->AdIsLoaded()) {
      ads->adType = game::AdType::coin;
      ads->ShowRewardedAd();
      openedAt = engine::Time::unscaledTime();
    }
    if (!screenshot.empty() && openedAt >= 0 && engine::Time::unscaledTime() - openedAt >= at - 1e-9)
      return shots.Save(screenshot) ? 0 : 1;
    if (openedAt >= 0 && !sdk::sim::AdOverlay::Current().isCovered()) break;
  }
  return 0;
}
