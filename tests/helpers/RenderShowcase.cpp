// Shows the showcase scene in a window, or writes its frame at a game time to a PNG:
//   render_showcase [--screenshot FILE --at SECONDS] [--model RESOURCE_PATH]
#include <cstdio>
#include <string>

#include "ShowcaseScene.h"
#include "engine/EngineComponents.h"
#include "engine/platform/ArgumentList.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--screenshot", "--at", "--model"});
  const std::string screenshot = args.value("--screenshot");
  const std::string model = args.value("--model", showcase::FixtureModel());
  const double at = std::stod(args.value("--at", "0"));
  engine::RegisterEngineComponents();
  engine::Engine engine;
  std::string error;
  auto display = engine::Display::Open({}, error);
  if (!display) {
    std::fprintf(stderr, "render_showcase: %s\n", error.c_str());
    return 1;
  }
  showcase::Build(model);
  while (display->PumpEvents()) {
    engine.Frame(1.0 / 60.0);
    if (!screenshot.empty() && engine::Time::time() >= at - 1e-9) {
      if (!display->SaveScreenshot(screenshot, error)) {
        std::fprintf(stderr, "render_showcase: %s\n", error.c_str());
        return 1;
      }
      return 0;
    }
    display->Present(screenshot.empty());
  }
  return 0;
}
