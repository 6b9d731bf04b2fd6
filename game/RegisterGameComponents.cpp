#include "game/RegisterGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdMiddleware.h"
#include "game/ads/GoogleAdManager.h"
#include "game/ads/JudgeServerConnect.h"
#include "game/ads/PangolinController.h"

namespace game {

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.Register<AdMiddleware>("AdMiddleware");
  registry.Register<JudgeServerConnect>("JudgeServerConnect");
  registry.Register<GoogleAdManager>("GoogleAdManager");
  registry.Register<PangolinController>("PangolinController");
}

}  // namespace game
