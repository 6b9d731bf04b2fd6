// The cost of one frame's tween step with many tweens running, and of starting tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// count endless yoyo tweens, one per object; one engine frame per iteration.
void BM_FrameWithTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    Transform& t = GameObject::Create("Box")->transform();
    tween::Move(t, {10, 0, 0}, 1).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(1000)->Arg(10000);

// A sequence of count tweens on one object, stepped through its whole length.
void BM_SequenceFrame(benchmark::State& state) {
  Engine engine;
  Transform& t = GameObject::Create("Box")->transform();
  tween::Sequence seq = tween::NewSequence();
  for (int i = 0; i < state.range(0); ++i) seq.Append(tween::MoveX(t, float(i), 0.1f)).AppendCallback([] {});
  seq.SetLoops(-1);
  for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(BM_SequenceFrame)->Arg(10)->Arg(100);

// Starting a tween and letting it end: the cost a UI pays per short animation.
void BM_StartAndFinish(benchmark::State& state) {
  Engine engine;
  Transform& t = GameObject::Create("Box")->transform();
  for (auto _ : state) {
    tween::Scale(t, 2, 0);
    engine.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_StartAndFinish);

}  // namespace
