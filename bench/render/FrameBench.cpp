// Cost of one frame of the showcase scene: headless (null device: layout, culling, batching, UI
// geometry) and drawn through OpenGL in a window (run under xvfb-run for Mesa's llvmpipe).
#include <benchmark/benchmark.h>

#include <memory>

#include "ShowcaseScene.h"
#include "engine/EngineComponents.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace {

void FrameHeadless(benchmark::State& state) {
  engine::RegisterEngineComponents();
  engine::Engine engine;
  showcase::Build(showcase::FixtureModel());
  engine.RunFrames(10);
  for (auto _ : state) engine.Frame(1.0 / 60.0);
  state.counters["draws"] = double(engine.Get<engine::RenderSystem>().stats().drawCalls);
}
BENCHMARK(FrameHeadless)->Unit(benchmark::kMillisecond);

void FrameDrawn(benchmark::State& state) {
  engine::RegisterEngineComponents();
  engine::Engine engine;
  std::string error;
  auto display = engine::Display::Open({}, error);
  if (!display) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  showcase::Build(showcase::FixtureModel());
  engine.RunFrames(10);
  for (auto _ : state) {
    display->PumpEvents();
    engine.Frame(1.0 / 60.0);
    display->Present(false);
  }
  state.counters["draws"] = double(engine.Get<engine::RenderSystem>().stats().drawCalls);
}
BENCHMARK(FrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
