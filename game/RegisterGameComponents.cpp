#include "game/RegisterGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/story/NoviceTutorial.h"
#include "game/story/Plot.h"
#include "game/story/Plots.h"

namespace game {

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // Story and tutorial.
  registry.Register<Plot>("Plot");
  registry.Register<Plots>("Plots");
  registry.Register<NoviceTutorial>("NoviceTutorial");
}

}  // namespace game
