// Writes a random player's recording for --replay (a soak run by hand or in CTest):
//   input_monkey --seed 7 --seconds 300 --out monkey.json
//   prickly-roam --headless --replay monkey.json --save-dir /tmp/soak
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "InputMonkey.h"
#include "engine/base/ArgumentList.h"

int main(int argc, char** argv) {
  const engine::ArgumentList args(argc, argv, {"--seed", "--seconds", "--out"});
  if (const std::string problem = args.FirstProblem({}); !problem.empty()) {
    std::fprintf(stderr, "input_monkey: %s\n", problem.c_str());
    return 2;
  }
  game::testing::MonkeyOptions options;
  if (args.has("--seed")) options.seed = static_cast<unsigned>(std::strtoul(args.value("--seed").c_str(), nullptr, 10));
  if (args.has("--seconds")) options.seconds = std::strtod(args.value("--seconds").c_str(), nullptr);
  const std::string out = args.value("--out");
  if (out.empty() || options.seconds <= 0) {
    std::fprintf(stderr, "usage: input_monkey [--seed N] [--seconds S] --out FILE\n");
    return 2;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << engine::WriteInputRecords(game::testing::InputMonkey(options));
  file.close();
  if (!file) {
    std::fprintf(stderr, "input_monkey: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
