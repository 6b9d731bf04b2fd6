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

namespace {

using ::testing::HasSubstr;

struct RunResult {
  // Stays -1 when the pipe cannot be opened, which no test here accepts as a result.
  int exitCode = -1;
  std::string output;
};

// Runs the real executable through the shell and collects everything it prints. The error stream
// is folded into standard output, as popen hands back only the latter. Arguments go in as shell
// text, so paths have to pass through Quoted first.
RunResult RunModelgen(const std::string& arguments) {
  std::ostringstream command;
  command << MODELGEN_EXECUTABLE << ' ' << arguments << " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.str().c_str(), "r");
  if (!pipe) return result;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  // Comes after the output is read to its end: pclose waits for the child, and its status is
  // encoded, hence the macros below.
  const int status = pclose(pipe);
  // A crash (a signal) must not pass for an orderly failure.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// Single quotes keep spaces and other shell characters literal. The path must not contain a single
// quote itself.
std::string Quoted(const std::filesystem::path& path) {
  std::ostringstream quoted;
  quoted << '\'' << path.string() << '\'';
  return quoted.str();
}

TEST(ModelgenCommand, MalformedRecipeExitsWithOneAndWritesNothing) {
  RecipeFolder folder;
  // A list where a number belongs, a text cut short, an empty file, and a recipe that includes
  // itself. The last works only because every text is written to Bad.json.
  const char* const kMalformed[] = {
      "{\"parts\": {\"body\": {\"shapes\": [{\"type\": \"sphere\", \"radius\": [1]}]}}}",
      "{\"parts\": ",
      "",
      "{\"include\": [\"Bad.json\"]}",
  };
  for (const char* text : kMalformed) {
    SCOPED_TRACE(text);
    const auto recipe = folder.Write("Bad.json", text);
    const auto output = folder.root() / "out" / "Bad.glb";
    const RunResult run = RunModelgen("build " + Quoted(recipe) + " " + Quoted(output));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("modelgen: error: " + recipe.string()));
    // Even a failed build must leave no output behind, or the build system could take it for a
    // finished model.
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(ModelgenCommand, MissingRecipeFileIsReportedNotCrashedOn) {
  RecipeFolder folder;
  const RunResult run = RunModelgen("build " + Quoted(folder.root() / "absent.json") + " " + Quoted(folder.root() / "a.glb"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, HasSubstr("cannot open the recipe file"));
}

TEST(ModelgenCommand, WrongArgumentsPrintUsage) {
  const RunResult run = RunModelgen("build only-one-argument.json");
  // Misuse of the command line has its own code, 2, apart from the 1 of a bad recipe.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("usage: modelgen"));
}

TEST(ModelgenCommand, GoodRecipeWritesModelAndDepfile) {
  RecipeFolder folder;
  const auto shared = folder.Write("lib/shared.json", R"({"params": {"s": 0.5}})");
  // The radius comes from the included file, so the build succeeds only if the include was really
  // read.
  const auto recipe = folder.Write("Good.json", R"({"include": ["lib/shared.json"],
      "parts": {"body": {"shapes": [{"type": "sphere", "radius": "$s"}]}}})");
  const auto output = folder.root() / "out" / "Good.glb";
  const auto depfile = folder.root() / "deps" / "Good.d";
  const RunResult run = RunModelgen("build " + Quoted(recipe) + " " + Quoted(output) + " --depfile " + Quoted(depfile));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_GT(std::filesystem::file_size(output), 100u);
  std::stringstream text;
  text << std::ifstream(depfile).rdbuf();
  // The depfile has the form of a make rule: the output, a colon, then the files it depends on.
  // The shared recipe must be among them, or editing it would not rebuild the model.
  EXPECT_THAT(text.str(), HasSubstr(output.string() + ":"));
  EXPECT_THAT(text.str(), HasSubstr(recipe.string()));
  EXPECT_THAT(text.str(), HasSubstr(shared.string()));
}

}  // namespace
