/*
 * Runs one recipe through parsing, synthesis, encoding and writing, and turns exceptions into a
 * message and an exit code. Everything is held in memory until the encoded bytes are complete, so
 * a bad recipe fails before the output is touched.
 */
#include "CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "RecipeError.h"
#include "engine/base/ArgumentList.h"
#include "RecipeParser.h"
#include "Synthesizer.h"
#include "VorbisEncoder.h"

namespace soundgen {

namespace {

constexpr int kUsageError = 2;
constexpr int kRecipeError = 1;

// 32-bit FNV-1a, used instead of std::hash because its result is the same on every platform and
// library.
std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Writes beside the target and renames at the end, so a failed write throws before the old file is
// replaced.
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error(partial.string() + ": cannot write");
  }
  // The block above has closed the stream, so its buffer is flushed before the rename.
  std::filesystem::rename(partial, path);
}

void Generate(const std::string& recipePath, const std::filesystem::path& outputPath) {
  Recipe recipe = ParseRecipeFile(recipePath);
  std::vector<float> samples = Synthesize(recipe);
  VorbisSettings settings;
  settings.sampleRate = recipe.sampleRate;
  settings.quality = recipe.quality;
  // Named after the recipe, not the output, so a recipe gives the same bytes wherever it goes.
  settings.title = std::filesystem::path(recipePath).stem().string();
  settings.serial = Fnv1a(settings.title);
  WriteFile(outputPath, EncodeOggVorbis(samples, settings));
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& words, std::ostream& errors) {
  const engine::ArgumentList arguments(words, {});
  const std::vector<std::string>& args = arguments.positional();
  // The count is tested first, so args[1] is read only after it passes. The extension is
  // case-sensitive.
  if (!arguments.OnlyPositional(2, 2) || std::filesystem::path(args[1]).extension() != ".ogg") {
    errors << "usage: soundgen RECIPE.json OUTPUT.ogg\n";
    return kUsageError;
  }
  try {
    Generate(args[0], args[1]);
    return 0;
  } catch (const RecipeError& error) {
    errors << "soundgen: " << error.what() << "\n";
  } catch (const std::exception& error) {
    // A RecipeError is printed as it stands; other exceptions get the recipe's path put in front.
    errors << "soundgen: " << args[0] << ": " << error.what() << "\n";
  }
  return kRecipeError;
}

}  // namespace soundgen
