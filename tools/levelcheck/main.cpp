// levelcheck: fails when a level scene lacks what the game needs to be played to a win.
//   levelcheck [--root FOLDER]... [--stamp FILE] SCENE...
// Scenes and prefabs come from the given roots, then the generated and the source assets. Every
// fault is printed as "levelcheck: level <scene>: <fault>"; the exit status is 1 when there is
// any. With --stamp, FILE is written when all scenes pass (for the build to depend on).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LevelInspector.h"
#include "engine/base/ArgumentList.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--root", "--stamp"});
  std::vector<std::filesystem::path> roots(args.values("--root").begin(), args.values("--root").end());
  const std::vector<std::string>& scenes = args.positional();
  const std::string stamp = args.value("--stamp");
  if (scenes.empty()) {
    std::fprintf(stderr, "usage: levelcheck [--root FOLDER]... [--stamp FILE] SCENE...\n");
    return 2;
  }
  roots.push_back(PRICKLY_GENERATED_ASSETS);
  roots.push_back(PRICKLY_SOURCE_ASSETS);
  levelcheck::LevelInspector inspector(roots);
  int faults = 0;
  for (const std::string& scene : scenes)
    for (const std::string& fault : inspector.Inspect(scene)) {
      std::printf("levelcheck: level %s: %s\n", scene.c_str(), fault.c_str());
      ++faults;
    }
  std::fflush(stdout);
  if (faults) return 1;
  if (!stamp.empty()) std::ofstream(stamp) << scenes.size() << " levels checked\n";
  return 0;
}
