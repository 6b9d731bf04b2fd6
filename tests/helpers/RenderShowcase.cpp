// Shows the showcase scene in a window, or writes its frame at a game time to a PNG:
//   render_showcase [--screenshot FILE --at SECONDS] [--model RESOURCE_PATH] [--fullscreen]
#include <string>

#include "ShowcaseScene.h"
#include "engine/base/ArgumentList.h"
#include "engine/scene/Time.h"
#include "tests/helpers/ShotWindow.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--screenshot", "--at", "--model"});
  const std::string screenshot = args.value("--screenshot");
  const std::string model = args.value("--model", showcase::FixtureModel());
  const double at = std::stod(args.value("--at", "0"));
  shots::ShotWindow shots("render_showcase", args);
  if (!shots.isOpen()) return 1;
  shots.SetPaced(screenshot.empty());
  showcase::Build(model);
  while (shots.Frames(1))
    if (!screenshot.empty() && engine::Time::time() >= at - 1e-9) return shots.Save(screenshot) ? 0 : 1;
  return 0;
}
