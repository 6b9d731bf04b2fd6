#pragma once
// soundgen RECIPE OUTPUT.ogg: reads a recipe, synthesizes it and writes Ogg Vorbis. Problems go
// to `errors` as "soundgen: <file>: <where>: <what>" and give a non-zero exit code; nothing is
// written then, so a build never keeps a half-made file.
#include <ostream>
#include <string>
#include <vector>

namespace soundgen {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& errors);

}  // namespace soundgen
