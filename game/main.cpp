/*
 * Turns the command line into options and starts the game with them, whose result becomes the exit
 * status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/App.h"
#include "game/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  game::ParseResult parsed = game::ParseOptions(args);
  // Errors come first, so faulty arguments return 2 even beside a help request.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "prickly-roam: %s\n\n%s", parsed.error.c_str(), game::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(game::Usage().c_str(), stdout);
    return 0;
  }
  return game::RunGame(parsed.options);
}
