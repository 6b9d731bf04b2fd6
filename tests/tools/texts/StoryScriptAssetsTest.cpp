/*
 * Checks the dialogue scripts in the assets folder, one test per plot and language. Load reads a
 * script, ExpectWellFormed reports what StoryScriptFormat::Check finds, and the test then looks
 * through the text lines for Chinese characters: none may occur in English, and no Chinese line
 * may lack them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/tools/texts/StoryScriptFormat.h"
#include "tests/tools/texts/Utf8.h"

namespace texts {
namespace {

// Binary mode matters: text mode on Windows would turn CR LF into LF, and the format check needs
// the CRs.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The seven dialogues, each as the English and the Chinese script the dialogue player loads.
class StoryScriptAsset : public testing::TestWithParam<int> {
 protected:
  // Plot 3 with "en" gives Plot03_en.txt.
  std::filesystem::path ScriptPath(const char* language) const {
    char name[32];
    std::snprintf(name, sizeof name, "Plot%02d_%s.txt", GetParam(), language);
    return std::filesystem::path(PRICKLY_SOURCE_ASSETS) / "Texts" / name;
  }

  // A missing file fails the test but does not end it; the "" returned is then also reported as an
  // empty script.
  std::string Load(const char* language) const {
    std::optional<std::string> script = ReadFile(ScriptPath(language));
    if (!script) ADD_FAILURE() << ScriptPath(language) << " is missing";
    return script.value_or("");
  }
};

void ExpectWellFormed(const std::filesystem::path& path, const std::string& script) {
  for (const ScriptProblem& p : StoryScriptFormat::Check(script))
    ADD_FAILURE() << path.filename().string() << ":" << p.line << ": " << p.message;
}

TEST_P(StoryScriptAsset, EnglishScriptIsWellFormedEnglish) {
  // Keep the script in a variable: TextLines returns views into it, which must stay valid through
  // the loop.
  std::string script = Load("en");
  ExpectWellFormed(ScriptPath("en"), script);
  for (std::string_view line : StoryScriptFormat::TextLines(script))
    EXPECT_FALSE(ContainsHan(line)) << ScriptPath("en").filename() << ": " << line;
}

TEST_P(StoryScriptAsset, ChineseScriptIsWellFormedChinese) {
  std::string script = Load("zh");
  ExpectWellFormed(ScriptPath("zh"), script);
  for (std::string_view line : StoryScriptFormat::TextLines(script))
    EXPECT_TRUE(ContainsHan(line)) << ScriptPath("zh").filename() << " has an untranslated line: " << line;
}

// Range leaves out its end, so the plots run from 1 to 7.
INSTANTIATE_TEST_SUITE_P(Plots, StoryScriptAsset, testing::Range(1, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Plot0" + std::to_string(info.param); });

}  // namespace
}  // namespace texts
