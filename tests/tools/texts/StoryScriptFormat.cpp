/*
 * Finds the places where a dialogue script would be misread by its player. Check turns away an
 * empty script, a byte order mark or broken UTF-8 with a single problem; otherwise it splits the
 * script at LF and collects problems line by line. Lines keep their CR until TextLines strips it,
 * because a marker counts as one only together with its CR. The lines returned are views into the
 * caller's script, which must outlive them.
 */
#include "tests/tools/texts/StoryScriptFormat.h"

#include "tests/tools/texts/Utf8.h"

namespace texts {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line that a writer meant as a marker but that the player would see as text ("a\r", "B \r",
// "E\r", a marker without its CR).
bool LooksLikeMarker(std::string_view line) {
  // Trimming turns "B \r" into "B". Any single letter then counts, so a spoken line of just "I" is
  // reported too.
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line.size() == 1 && ((line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= 'a' && line[0] <= 'z'));
}

void CheckLineEnd(std::string_view line, int number, std::vector<ScriptProblem>& problems) {
  if (line.empty() || line.back() != '\r')
    problems.push_back({number, "does not end with CR (every line ends CR LF; the last line ends CR)"});
  // Looks at the first CR: in "a\rb\r" it sits at 1 with more text after it, while in "ab\r" it is
  // the last character.
  std::size_t cr = line.find('\r');
  if (cr != std::string_view::npos && cr + 1 < line.size())
    problems.push_back({number, "holds a CR before its end"});
}

void CheckLine(const std::vector<std::string_view>& lines, std::size_t i, std::vector<ScriptProblem>& problems) {
  const int number = static_cast<int>(i) + 1;
  std::string_view line = lines[i];
  CheckLineEnd(line, number, problems);
  if (StoryScriptFormat::IsMarker(line)) {
    // Testing for the last line first keeps lines[i + 1] in range.
    if (i + 1 == lines.size())
      problems.push_back({number, "a speaker marker is the last line (the line after a marker is always read)"});
    else if (StoryScriptFormat::IsMarker(lines[i + 1]))
      problems.push_back({number, "a speaker marker follows a speaker marker (the second would be shown as text)"});
    return;
  }
  // Correct markers have returned above; they would also pass this looser test and be reported
  // wrongly.
  if (LooksLikeMarker(line))
    problems.push_back({number, "looks like a speaker marker but is not exactly one of A, B, C, D and CR"});
  else if (line == "\r" || line.empty())
    problems.push_back({number, "an empty line (the player taps through an empty box)"});
}

}  // namespace

bool StoryScriptFormat::IsMarker(std::string_view line) {
  return line == "A\r" || line == "B\r" || line == "C\r" || line == "D\r";
}

std::vector<std::string_view> StoryScriptFormat::SplitLines(std::string_view script) {
  std::vector<std::string_view> lines;
  for (;;) {
    std::size_t lf = script.find('\n');
    // Without a further LF, substr takes all that remains. The result therefore has at least one
    // line, and a script ending in LF gets an empty last one.
    lines.push_back(script.substr(0, lf));
    if (lf == std::string_view::npos) return lines;
    script.remove_prefix(lf + 1);
  }
}

std::vector<std::string_view> StoryScriptFormat::TextLines(std::string_view script) {
  std::vector<std::string_view> text;
  for (std::string_view line : SplitLines(script)) {
    if (IsMarker(line)) continue;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.push_back(line);
  }
  return text;
}

std::vector<ScriptProblem> StoryScriptFormat::Check(std::string_view script) {
  if (script.empty()) return {{1, "the script is empty"}};
  // A byte order mark is itself valid UTF-8, so the decoding check below would let it through.
  if (script.starts_with(kByteOrderMark))
    return {{1, "starts with a byte order mark (the first marker would be shown as text)"}};
  if (!DecodeUtf8(script)) return {{1, "is not valid UTF-8"}};

  std::vector<ScriptProblem> problems;
  std::vector<std::string_view> lines = SplitLines(script);
  if (lines.back().empty()) {
    problems.push_back({static_cast<int>(lines.size()), "ends with LF: the player would tap through one empty line"});
    lines.pop_back();
  }
  if (lines.empty()) return problems;
  if (!IsMarker(lines.front()))
    problems.push_back({1, "the first line is not a speaker marker (name and portrait would be left unset)"});
  for (std::size_t i = 0; i < lines.size(); ++i) CheckLine(lines, i, problems);
  return problems;
}

}  // namespace texts
