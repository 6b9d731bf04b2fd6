/*
 * Feeds LocalizationTable::Check small tables, one sound and the others with one fault apiece, and
 * then the real strings.json. The small cases look for a piece of the expected message, so the
 * rest of its wording can change freely; the real table must give no problems at all.
 */
#include "tests/tools/texts/LocalizationTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace texts {
namespace {

struct TableCase {
  const char* name;
  const char* json;
  const char* message;  // a part of the expected problem; "" when the table is sound
};

// Lets GoogleTest show a case by its name instead of dumping its raw bytes.
std::ostream& operator<<(std::ostream& out, const TableCase& c) { return out << c.name; }

class LocalizationTableCases : public testing::TestWithParam<TableCase> {};

TEST_P(LocalizationTableCases, FindsTheFault) {
  const TableCase& c = GetParam();
  std::vector<std::string> problems = LocalizationTable::Check(c.json);
  // An empty message asks for no problems, and each one found becomes its own failure, so a broken
  // check shows everything it reported.
  if (*c.message == '\0') {
    for (const std::string& p : problems) ADD_FAILURE() << p;
    return;
  }
  // One match is enough; further problems reported beside it do not fail the case.
  bool found = false;
  for (const std::string& p : problems) found = found || p.find(c.message) != std::string::npos;
  EXPECT_TRUE(found) << "expected a problem containing: " << c.message;
}

// Each faulty table is sound in other respects, so that the check under test is the one that must
// speak. "NotJson" lacks just its outer closing brace, both values in "KeyGivenTwice" are
// complete, and "MisspeltLanguage" has both proper languages besides the extra member.
INSTANTIATE_TEST_SUITE_P(
    Tables, LocalizationTableCases,
    testing::Values(
        TableCase{"Sound", R"({"hud.level": {"English": "Level {0}", "Chinese": "第{0}关"}})", ""},
        TableCase{"NotJson", R"({"hud.time": {"English": "Time", "Chinese": "时间"})", "not valid JSON"},
        TableCase{"NotAnObject", R"(["hud.time"])", "not a JSON object"},
        TableCase{"KeyGivenTwice",
                  R"({"hud.time": {"English": "Time", "Chinese": "时间"},
                      "hud.time": {"English": "Clock", "Chinese": "时钟"}})",
                  "\"hud.time\": given twice"},
        TableCase{"ChineseMissing", R"({"hud.time": {"English": "Time"}})", "has no Chinese text"},
        TableCase{"EnglishEmpty", R"({"hud.time": {"English": "", "Chinese": "时间"}})", "has no English text"},
        TableCase{"TextNotAString", R"({"hud.time": {"English": 3, "Chinese": "时间"}})", "has no English text"},
        TableCase{"MisspeltLanguage",
                  R"({"hud.time": {"English": "Time", "Chinese": "时间", "Chineese": "时间"}})",
                  "member \"Chineese\""},
        TableCase{"ValueNotAnObject", R"({"hud.time": "Time"})", "not an object"},
        TableCase{"UnreadableKey", R"({"Time Label": {"English": "Time", "Chinese": "时间"}})", "not a dotted key"},
        TableCase{"SwappedLanguages", R"({"hud.time": {"English": "时间", "Chinese": "Time"}})",
                  "English text holds Chinese"},
        TableCase{"PlaceholderLost", R"({"hud.level": {"English": "Level {0}", "Chinese": "关卡"}})",
                  "different placeholders"}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST(LocalizationTableAsset, ParsesAndEveryKeyHasBothLanguages) {
  // PRICKLY_SOURCE_ASSETS must be defined by the build as the path of the assets folder.
  std::filesystem::path path = std::filesystem::path(PRICKLY_SOURCE_ASSETS) / "i18n" / "strings.json";
  std::ifstream in(path, std::ios::binary);
  // Stops here when the file cannot be opened; going on would check an empty text and misreport it
  // as invalid JSON.
  ASSERT_TRUE(in) << path << " is missing";
  std::ostringstream text;
  text << in.rdbuf();
  for (const std::string& p : LocalizationTable::Check(text.str())) ADD_FAILURE() << "strings.json: " << p;
}

}  // namespace
}  // namespace texts
