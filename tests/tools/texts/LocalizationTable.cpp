/*
 * Checks the text table and gathers its faults as readable messages instead of stopping at the
 * first. Check parses the text while a callback notes repeated keys, then hands the entries to
 * CheckEntry, which appends to the same list. Text that is not JSON, or whose top level is not an
 * object, yields a single message in place of that list.
 */
#include "tests/tools/texts/LocalizationTable.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

#include "tests/tools/texts/Utf8.h"

namespace texts {
namespace {

using nlohmann::json;

// Drives the check for missing texts only; the checks for extra members and placeholders in
// CheckEntry spell out the two languages themselves, so a new language must be added there too.
const char* const kLanguages[] = {"English", "Chinese"};

// A multiset ignores order but keeps counts: "{0} {1}" matches "{1} {0}", while "{0} {0}" does not
// match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[0-9]+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// "\"key\": ", built by appending: GCC 12 warns falsely (-Wrestrict) on literal + string + literal.
std::string KeyPrefix(const std::string& key) {
  std::string prefix = "\"";
  prefix.append(key).append("\": ");
  return prefix;
}

// A JSON reader keeps the last of two equal keys; the parse callback sees every key as written.
json ParseNoticingDuplicates(std::string_view text, std::vector<std::string>& problems) {
  // A stack with one set of keys per open object. "English" may thus recur in different entries,
  // yet is reported when repeated within one.
  std::vector<std::set<std::string>> keysOfOpenObjects;
  auto callback = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
    if (event == json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
    if (event == json::parse_event_t::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
      problems.push_back(KeyPrefix(parsed.get<std::string>()) + "given twice");
    // Returning false would drop the value from the parsed table.
    return true;
  };
  // The last argument turns exceptions off, so broken input comes back as a discarded value, which
  // Check tests for.
  return json::parse(text, callback, false);
}

// The text of one language, or "" when it is missing or not a string.
std::string TextOf(const json& entry, const char* language) {
  auto text = entry.find(language);
  return text != entry.end() && text->is_string() ? text->get<std::string>() : std::string();
}

void CheckEntry(const std::string& key, const json& entry, std::vector<std::string>& problems) {
  const std::string where = KeyPrefix(key);
  if (!LocalizationTable::IsReadableKey(key)) problems.push_back(where + "not a dotted key like \"hud.settings\"");
  if (!entry.is_object()) {
    problems.push_back(where + "is not an object of English and Chinese texts");
    return;
  }
  for (const char* language : kLanguages)
    if (TextOf(entry, language).empty()) problems.push_back(where + "has no " + language + " text");
  for (const auto& member : entry.items())
    if (member.key() != "English" && member.key() != "Chinese")
      problems.push_back(where + "has a member \"" + member.key() + "\" besides English and Chinese");
  const std::string english = TextOf(entry, "English");
  const std::string chinese = TextOf(entry, "Chinese");
  if (ContainsHan(english)) problems.push_back(where + "the English text holds Chinese characters");
  // A missing text counts as "", so an entry with "Level {0}" and no Chinese text is reported
  // twice: for the missing text and for the placeholders.
  if (Placeholders(english) != Placeholders(chinese))
    problems.push_back(where + "English and Chinese use different placeholders");
}

}  // namespace

bool LocalizationTable::IsReadableKey(const std::string& key) {
  // Needs at least one dot, and only the parts after the first may begin with a digit: "level.1"
  // passes, "hud" and "Hud.time" do not.
  static const std::regex dotted(R"([a-z][A-Za-z0-9]*(\.[a-z0-9][A-Za-z0-9]*)+)");
  return std::regex_match(key, dotted);
}

std::vector<std::string> LocalizationTable::Check(std::string_view text) {
  std::vector<std::string> problems;
  json table = ParseNoticingDuplicates(text, problems);
  if (table.is_discarded()) return {"not valid JSON"};
  if (!table.is_object()) return {"the table is not a JSON object"};
  // Of a repeated key only the last value is left to check here; the callback has already reported
  // the repetition.
  for (const auto& [key, entry] : table.items()) CheckEntry(key, entry, problems);
  return problems;
}

}  // namespace texts
