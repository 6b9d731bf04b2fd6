#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace texts {

// One thing wrong with a story script: the line (from 1) and what a player would see.
struct ScriptProblem {
  int line;
  std::string message;
};

// Checks a dialogue script as the dialogue player reads it: the text is split at every LF and
// nothing is trimmed, so each line keeps its CR; a line that is exactly "A\r", "B\r", "C\r" or
// "D\r" sets the speaker of the line after it. Our scripts also follow the house rules that make
// them read well: the first line names a speaker, every text line shows something, and the file
// ends with the CR of its last line and no LF after it (a final LF would add an empty line that
// costs the player one more tap).
class StoryScriptFormat {
 public:
  static std::vector<ScriptProblem> Check(std::string_view script);

  static bool IsMarker(std::string_view line);
  static std::vector<std::string_view> SplitLines(std::string_view script);
  // The text lines, without their CR, in the order they are shown.
  static std::vector<std::string_view> TextLines(std::string_view script);
};

}  // namespace texts
