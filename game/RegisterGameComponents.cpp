#include "game/RegisterGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/home/CanvasControl.h"
#include "game/home/LevelSelect.h"
#include "game/shell/LabelLanguage.h"
#include "game/shell/Loading.h"
#include "game/shell/Localization.h"
#include "game/shell/Quad.h"
#include "game/shell/Rotation.h"
#include "game/shell/SelfAdaption.h"
#include "game/shell/ShrinkText.h"

namespace game {

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // Shared services.
  registry.Register<DataManager>("DataManager");
  registry.Register<AudioManager>("AudioManager");
  // Home hub.
  registry.Register<CanvasControl>("CanvasControl");
  registry.Register<LevelSelect>("LevelSelect");
  // Shell.
  registry.Register<Loading>("Loading");
  registry.Register<Localization>("Localization");
  registry.Register<LabelLanguage>("LabelLanguage");
  registry.Register<SelfAdaption>("SelfAdaption");
  registry.Register<Rotation>("Rotation");
  registry.Register<Quad>("Quad");
  registry.Register<ShrinkText>("ShrinkText");
}

}  // namespace game
