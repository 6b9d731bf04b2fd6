/*
 * Fills the engine's component registry with the game's component types, pairing each C++ type
 * with the string that stands for it. No call here uses the result of another, and the group
 * headings only help the reader. The strings repeat the type names letter for letter. A new
 * component type needs both its header above and a line in the function below; renaming a type
 * means weighing its string separately, since scene files may carry the old name.
 */
#include "game/RegisterGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/ads/PangolinController.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/gallery/GalleryPager.h"
#include "game/gallery/GalleryShelf.h"
#include "game/gallery/PictureSheet.h"
#include "game/gallery/WorldLabel.h"
#include "game/home/AchievementControl.h"
#include "game/home/AchievementData.h"
#include "game/home/CanvasControl.h"
#include "game/home/LevelSelect.h"
#include "game/home/SignIn.h"
#include "game/home/SignInBtn.h"
#include "game/home/UpgradeControl.h"
#include "game/home/Achievement.h"
#include "game/home/Shop.h"
#include "game/home/ShopCactus.h"
#include "game/home/ShopController.h"
#include "game/home/Upgrade.h"
#include "game/level/ButtonControl.h"
#include "game/level/FocusPause.h"
#include "game/story/KeyboardHint.h"
#include "game/level/ComfortLayout.h"
#include "game/shell/ComfortPanel.h"
#include "game/level/CameraControl.h"
#include "game/level/CreatingModels.h"
#include "game/level/CurrentQuest.h"
#include "game/level/DragBgController.h"
#include "game/level/DrogController.h"
#include "game/level/EndPos.h"
#include "game/level/Enemy.h"
#include "game/level/EnemyBloodControl.h"
#include "game/level/EnemyControl.h"
#include "game/level/FailWait.h"
#include "game/level/FollowCamera.h"
#include "game/level/Move.h"
#include "game/level/PlayerBloodControl.h"
#include "game/level/PlayerControl.h"
#include "game/level/Projectile.h"
#include "game/level/RotaryControl.h"
#include "game/level/UIControl.h"
#include "game/shell/LabelLanguage.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadErrorCard.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/Localization.h"
#include "game/shell/Quad.h"
#include "game/shell/Rotation.h"
#include "game/shell/SelfAdaption.h"
#include "game/shell/ShrinkText.h"
#include "game/story/NoviceTutorial.h"
#include "game/story/Plot.h"
#include "game/story/Plots.h"

namespace game {

void RegisterGameComponents() {
  // Bound by reference so that the entries land in the shared instance and outlast this function;
  // a plain `auto` would ask for a copy.
  auto& registry = engine::ComponentRegistry::instance();
  // Shared services.
  registry.Register<DataManager>("DataManager");
  // The compiler checks the type between the angle brackets but not the quoted name, so a
  // misspelled string still builds and the type is then registered under the wrong name.
  registry.Register<SaveNotice>("SaveNotice");
  registry.Register<LoadErrorCard>("LoadErrorCard");
  registry.Register<AudioManager>("AudioManager");
  // Level play.
  registry.Register<UIControl>("UIControl");
  // Spelled like GoogleAdManager::kWaitingMarker, but that constant finds a child object by its
  // object name, not a component; changing one does not change the other.
  registry.Register<FailWait>("FailWait");
  registry.Register<PlayerControl>("PlayerControl");
  registry.Register<CreatingModels>("CreatingModels");
  registry.Register<Move>("Move");
  registry.Register<PlayerBloodControl>("PlayerBloodControl");
  registry.Register<EnemyBloodControl>("EnemyBloodControl");
  // `Drog` is the spelling of the type, its header and its registered name alike; scene data that
  // uses the name depends on it.
  registry.Register<DrogController>("DrogController");
  registry.Register<DragBgController>("DragBgController");
  registry.Register<RotaryControl>("RotaryControl");
  registry.Register<FollowCamera>("FollowCamera");
  registry.Register<CameraControl>("CameraControl");
  registry.Register<ButtonControl>("ButtonControl");
  registry.Register<FocusPause>("FocusPause");
  // The grouping does not follow the folders: KeyboardHint's header is in game/story and
  // ComfortPanel's in game/shell, yet both stand with the level types.
  registry.Register<KeyboardHint>("KeyboardHint");
  registry.Register<ComfortLayout>("ComfortLayout");
  registry.Register<ComfortPanel>("ComfortPanel");
  registry.Register<Projectile>("Projectile");
  registry.Register<Enemy>("Enemy");
  registry.Register<EnemyControl>("EnemyControl");
  registry.Register<CurrentQuest>("CurrentQuest");
  registry.Register<EndPos>("EndPos");
  // Story and tutorial.
  registry.Register<Plot>("Plot");
  registry.Register<Plots>("Plots");
  registry.Register<NoviceTutorial>("NoviceTutorial");
  // Advertising: the facade every screen asks, the network choice and the two adapters.
  registry.Register<AdMiddleware>("AdMiddleware");
  registry.Register<JudgeServerConnect>("JudgeServerConnect");
  // Both adapters are registered whatever the network, because the choice is made later, at run
  // time, by JudgeServerConnect, which switches on one adapter's scene object.
  registry.Register<GoogleAdManager>("GoogleAdManager");
  registry.Register<PangolinController>("PangolinController");
  // Home hub.
  registry.Register<CanvasControl>("CanvasControl");
  registry.Register<LevelSelect>("LevelSelect");
  registry.Register<SignIn>("SignIn");
  registry.Register<SignInBtn>("SignInBtn");
  registry.Register<UpgradeControl>("UpgradeControl");
  registry.Register<AchievementData>("AchievementData");
  registry.Register<AchievementControl>("AchievementControl");
  registry.Register<ShopController>("ShopController");
  registry.Register<ShopCactus>("ShopCactus");
  registry.Register<Shop>("Shop");
  registry.Register<Upgrade>("Upgrade");
  registry.Register<Achievement>("Achievement");
  // Shell.
  registry.Register<Loading>("Loading");
  registry.Register<Localization>("Localization");
  registry.Register<LabelLanguage>("LabelLanguage");
  registry.Register<SelfAdaption>("SelfAdaption");
  registry.Register<Rotation>("Rotation");
  registry.Register<Quad>("Quad");
  registry.Register<ShrinkText>("ShrinkText");
  // The asset gallery (development).
  registry.Register<GalleryShelf>("GalleryShelf");
  // No build condition surrounds the gallery types, so they are registered in every build that
  // calls this function.
  registry.Register<WorldLabel>("WorldLabel");
  registry.Register<PictureSheet>("PictureSheet");
  registry.Register<GalleryPager>("GalleryPager");
}

}  // namespace game
