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

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> roots;
  std::vector<std::string> scenes;
  std::string stamp;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--root" || arg == "--stamp") && i + 1 < argc) (arg == "--root" ? roots.push_back(argv[++i]) : void(stamp = argv[++i]));
    else scenes.push_back(arg);
  }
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
