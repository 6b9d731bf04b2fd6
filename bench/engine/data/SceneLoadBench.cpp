// How long a level-sized scene file takes: Prepare (JSON parse and prefab expansion, on the
// loading thread) and Build (objects, fields, references and Awake, on the main thread, where it
// is a frame's hitch). The scene: a level prefab of 60 objects placed once, and a number of
// scene objects, each with a component of eight fields, two of them references.
#include <benchmark/benchmark.h>

#include <map>

#include "engine/data/JsonSceneSource.h"
#include "engine/res/AssetSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// The names given in Reflect have to equal the keys that SampleObject writes, since the scene text
// addresses the fields by them.
class Sample final : public engine::Component {
 public:
  int count = 0;
  float speed = 0;
  glm::vec3 offset{0};
  glm::vec4 colour{1};
  std::string clip;
  std::vector<int> steps;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Sample> partner;
  void Reflect(engine::Reflector& r) override {
    r.Field("count", count);
    r.Field("speed", speed);
    r.Field("offset", offset);
    r.Field("colour", colour);
    r.Field("clip", clip);
    r.Field("steps", steps);
    r.Field("target", target);
    r.Field("partner", partner);
  }
};

// Serves the scene and prefab texts from memory, so that disk access has no part in the figures.
class Files final : public engine::AssetSource {
 public:
  std::map<std::string, std::string> files;
  bool IsFile(const std::string& f) const override { return files.contains(f); }
  std::vector<std::string> FileNames(const std::string&) const override { return {}; }
  // An unknown name throws instead of giving an empty optional, so IsFile has to be asked first.
  std::optional<std::string> Read(const std::string& f) const override { return files.at(f); }
  std::string Describe() const override { return "memory"; }
};

// Writes one object as JSON. For i = 7 and the path /Level/Obj1 the name is Obj7, target is
// "/Level/Obj1" and partner is "/Level/Obj1#Sample", the same object with the component named
// after the hash.
std::string SampleObject(int i, const std::string& targetPath) {
  return R"({"name": "Obj)" + std::to_string(i) + R"(", "transform": {"position": [1, 2, 3], "rotation": [0, 45, 0]},
    "components": {"Sample": {"count": 3, "speed": 1.5, "offset": [0, 1, 0], "colour": "#FFCC00",
    "clip": "Sound/key", "steps": [1, 2, 3], "target": ")" + targetPath + R"(", "partner": ")" + targetPath + R"(#Sample"}}})";
}

std::shared_ptr<const engine::AssetLocator> LevelFiles(int sceneObjects) {
  auto files = std::make_shared<Files>();
  std::string prefab = R"({"name": "Level", "children": [)";
  // Paths inside the prefab start below its root, hence /Obj0, while the scene's objects reach a
  // prefab child through /Level.
  for (int i = 0; i < 60; ++i) prefab.append(i ? "," : "").append(SampleObject(i, "/Obj0"));
  files->files["Prefabs/Level.json"] = prefab + "]}";
  // The prefab entry comes first, so every object after it can simply be preceded by a comma. With
  // 100 scene objects the result is 161 objects: those 100, the prefab's root and its 60 children.
  std::string scene = R"({"objects": [{"prefab": "Prefabs/Level", "overrides": {"Obj3": {"active": false}}})";
  for (int i = 0; i < sceneObjects; ++i) scene.append(",").append(SampleObject(i, "/Level/Obj1"));
  files->files["scenes/Level.json"] = scene + "]}";
  return std::make_shared<engine::AssetLocator>(std::vector<std::shared_ptr<const engine::AssetSource>>{files});
}

// Every pass parses the same texts again, and the prepared scene is also destroyed within the
// timed loop.
void Prepare(benchmark::State& state) {
  engine::ComponentRegistry::instance().Register<Sample>("Sample");
  engine::JsonSceneSource source(LevelFiles(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(source.Prepare("Level", error));
  }
}
BENCHMARK(Prepare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void Build(benchmark::State& state) {
  engine::ComponentRegistry::instance().Register<Sample>("Sample");
  engine::JsonSceneSource source(LevelFiles(static_cast<int>(state.range(0))));
  engine::Engine engine;
  for (auto _ : state) {
    // Every pass needs its own prepared data and an empty scene; both are made with the clock
    // stopped.
    state.PauseTiming();
    std::string error;
    auto prepared = source.Prepare("Level", error);
    auto scene = std::make_unique<engine::Scene>("Level", 1);
    state.ResumeTiming();
    prepared->Build(*scene);
    state.PauseTiming();
    // Destroyed before the clock resumes, so that tearing down the objects does not count as
    // building them.
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(Build)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
