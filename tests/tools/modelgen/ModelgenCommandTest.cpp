// The command line as the build runs it: a bad recipe fails the build step cleanly, a good one
// writes the model and a dependency file that lists every included recipe.
#include "RecipeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

using ::testing::HasSubstr;

// An exit code of -1 means the command could not even be started. It matches none of the codes the
// tests expect (0, 1 and 2), so such a run cannot pass by accident.
struct RunResult {
  int exitCode = -1;
  std::string output;
};

// The arguments go to a shell as they stand, so callers wrap paths in Quoted. The 2>&1 is needed
// because popen captures standard output alone, and error messages would otherwise miss the
// result.
RunResult RunModelgen(const std::string& arguments) {
  std::ostringstream command;
  command << MODELGEN_EXECUTABLE << ' ' << arguments << " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.str().c_str(), "r");
  if (!pipe) return result;
  // A line longer than 511 characters arrives in several pieces, which the appending joins again.
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  // The pipe is read to its end before this call, which waits for the child and yields a wait
  // status, not an exit code. An exit with 1 decodes to 1; death by signal 11 gives 128 + 11 =
  // 139.
  const int status = pclose(pipe);
  // A crash (a signal) must not pass for an orderly failure.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Single quotes keep spaces and dollar signs from the shell. The path itself must not contain a
// single quote, which would end the quoting early.
std::string Quoted(const std::filesystem::path& path) {
  std::ostringstream quoted;
  quoted << '\'' << path.string() << '\'';
  return quoted.str();
}

TEST(ModelgenCommand, MalformedRecipeExitsWithOneAndWritesNothing) {
  RecipeFolder folder;
  // In order: a list where the radius should be a number, JSON that breaks off, an empty file, and
  // a recipe that includes itself.
  const char* const kMalformed[] = {
      "{\"parts\": {\"body\": {\"shapes\": [{\"type\": \"sphere\", \"radius\": [1]}]}}}",
      "{\"parts\": ",
      "",
      "{\"include\": [\"Bad.json\"]}",
  };
  for (const char* text : kMalformed) {
    SCOPED_TRACE(text);
    // The same file is overwritten in each round, and its name matters: the last text includes
    // "Bad.json", which is this very file.
    const auto recipe = folder.Write("Bad.json", text);
    const auto output = folder.root() / "out" / "Bad.glb";
    const RunResult run = RunModelgen("build " + Quoted(recipe) + " " + Quoted(output));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("modelgen: error: " + recipe.string()));
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(ModelgenCommand, MissingRecipeFileIsReportedNotCrashedOn) {
  RecipeFolder folder;
  // Nothing writes absent.json, so the run meets a path that does not exist.
  const RunResult run = RunModelgen("build " + Quoted(folder.root() / "absent.json") + " " + Quoted(folder.root() / "a.glb"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("cannot open the recipe file"));
}

TEST(ModelgenCommand, WrongArgumentsPrintUsage) {
  // A command line error exits with 2, which keeps it apart from the 1 of a recipe that fails.
  const RunResult run = RunModelgen("build only-one-argument.json");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("usage: modelgen"));
}

TEST(ModelgenCommand, GoodRecipeWritesModelAndDepfile) {
  RecipeFolder folder;
  // Only this included file defines s, which the sphere's radius refers to.
  const auto shared = folder.Write("lib/shared.json", R"({"params": {"s": 0.5}})");
  const auto recipe = folder.Write("Good.json", R"({"include": ["lib/shared.json"],
      "parts": {"body": {"shapes": [{"type": "sphere", "radius": "$s"}]}}})");
  const auto output = folder.root() / "out" / "Good.glb";
  const auto depfile = folder.root() / "deps" / "Good.d";
  const RunResult run = RunModelgen("build " + Quoted(recipe) + " " + Quoted(output) + " --depfile " + Quoted(depfile));
  // Asserted, not expected: file_size below throws when the model was not written.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(std::filesystem::file_size(output), 100u);
  std::stringstream text;
  text << std::ifstream(depfile).rdbuf();
  EXPECT_THAT(text.str(), HasSubstr(output.string() + ":"));
  EXPECT_THAT(text.str(), HasSubstr(recipe.string()));
  EXPECT_THAT(text.str(), HasSubstr(shared.string()));
}

// A skin button's picture: the model drawn over its tile inside the given square, the tile's
// transparent corners and the rest of the tile left as they were.
TEST(ModelgenCommand, IconDrawsTheModelOverTheTileInsideItsSquare) {
  RecipeFolder folder;
  const auto recipe = folder.Write("Red.json", R"({"parts": {"body": {"shapes": [
      {"type": "sphere", "radius": 1}], "color": "#ff0000"}}})");
  const auto model = folder.root() / "Red.glb";
  ASSERT_EQ(RunModelgen("build " + Quoted(recipe) + " " + Quoted(model)).exitCode, 0);
  constexpr int kSize = 64;
  // The tile starts fully transparent. The loops then paint opaque blue on pixels 4 to 59 both
  // ways, leaving a clear border of four pixels.
  std::vector<unsigned char> tile(kSize * kSize * 4, 0);
  for (int y = 4; y < kSize - 4; ++y)
    for (int x = 4; x < kSize - 4; ++x) {
      unsigned char* p = &tile[(y * kSize + x) * 4];
      p[2] = 200;
      p[3] = 255;
    }
  const auto tilePng = folder.root() / "tile.png";
  ASSERT_TRUE(stbi_write_png(tilePng.c_str(), kSize, kSize, 4, tile.data(), kSize * 4));

  const auto icon = folder.root() / "icon.png";
  // The area is left, top and size, so the model may touch pixels 16 to 47 both ways.
  const RunResult run = RunModelgen("icon " + Quoted(model) + " " + Quoted(tilePng) + " " + Quoted(icon) + " --area 16,16,32");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int width = 0, height = 0, channels = 0;
  // The last argument forces four channels whatever the file stores, which the step of 4 in the
  // lambda below relies on.
  unsigned char* out = stbi_load(icon.c_str(), &width, &height, &channels, 4);
  ASSERT_TRUE(out);
  auto at = [&](int x, int y) { return out + (y * width + x) * 4; };
  EXPECT_EQ(width, kSize);
  EXPECT_EQ(height, kSize);
  EXPECT_EQ(at(0, 0)[3], 0) << "a transparent corner stays transparent";
  EXPECT_EQ(at(8, 8)[2], 200) << "the tile outside the square is untouched";
  EXPECT_EQ(at(8, 8)[0], 0);
  EXPECT_GT(at(32, 32)[0], at(32, 32)[2]) << "the model covers the middle";
  EXPECT_EQ(at(32, 32)[3], 255);
  // This point is blue tile two pixels outside the square, so any red here would come from the
  // model.
  EXPECT_EQ(at(14, 32)[0], 0) << "nothing is drawn left of the square";
  stbi_image_free(out);

  const auto outside = folder.root() / "outside.png";
  // 40 + 32 = 72 runs past the 64 pixel tile, so the command must refuse before it writes a
  // picture.
  const RunResult bad = RunModelgen("icon " + Quoted(model) + " " + Quoted(tilePng) + " " + Quoted(outside) + " --area 40,40,32");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_THAT(bad.output, HasSubstr("does not fit"));
  EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
