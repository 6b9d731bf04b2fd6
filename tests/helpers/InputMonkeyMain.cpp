// Writes a random player's recording for --replay (a soak run by hand or in CTest):
//   input_monkey --seed 7 --seconds 300 --out monkey.json
//   prickly-roam --headless --replay monkey.json --save-dir /tmp/soak
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "InputMonkey.h"

int main(int argc, char** argv) {
  game::testing::MonkeyOptions options;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--seed") options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else if (option == "--seconds") options.seconds = std::strtod(value.c_str(), nullptr);
    else if (option == "--out") out = value;
    else {
      std::fprintf(stderr, "input_monkey: unknown option %s\n", option.c_str());
      return 2;
    }
  }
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
