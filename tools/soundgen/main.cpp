/*
 * Passes the arguments, minus the program name, to RunCommandLine, whose result becomes the exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"

int main(int argc, char** argv) {
  return soundgen::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
