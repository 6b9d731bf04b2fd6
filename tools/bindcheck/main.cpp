// bindcheck: fails when a shipped scene or prefab binds a control to an operation that cannot
// run, or binds a level or home control otherwise than the game's operation table.
//   bindcheck [--root FOLDER]... [--stamp FILE] RESOURCE...
// RESOURCE is a resource path without extension: "scenes/1", "Prefabs/Level". Files come from
// the given roots, then the generated and the source assets. Every fault is printed as
// "bindcheck: <resource>: <fault>"; the exit status is 1 when there is any. With --stamp, FILE
// is written when all files pass (for the build to depend on).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BindingInspector.h"
#include "engine/base/ArgumentList.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--root", "--stamp"});
  std::vector<std::filesystem::path> roots(args.values("--root").begin(), args.values("--root").end());
  const std::vector<std::string>& files = args.positional();
  const std::string stamp = args.value("--stamp");
  if (files.empty()) {
    std::fprintf(stderr, "usage: bindcheck [--root FOLDER]... [--stamp FILE] RESOURCE...\n");
    return 2;
  }
  roots.push_back(PRICKLY_GENERATED_ASSETS);
  roots.push_back(PRICKLY_SOURCE_ASSETS);
  bindcheck::BindingInspector inspector(roots);
  int faults = 0;
  for (const std::string& file : files)
    for (const std::string& fault : inspector.Inspect(file)) {
      std::printf("bindcheck: %s: %s\n", file.c_str(), fault.c_str());
      ++faults;
    }
  std::fflush(stdout);
  if (faults) return 1;
  if (!stamp.empty()) std::ofstream(stamp) << files.size() << " files checked\n";
  return 0;
}
