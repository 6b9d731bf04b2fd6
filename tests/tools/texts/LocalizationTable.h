#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace texts {

// Checks the localization table: one JSON object whose keys are dotted names ("hud.settings")
// and whose every value is {"English": "...", "Chinese": "..."} with both texts non-empty, the
// same {0}-style placeholders in both, no Chinese characters in the English text, and no key
// given twice (a JSON reader would silently keep only the last one).
class LocalizationTable {
 public:
  static std::vector<std::string> Check(std::string_view json);

  static bool IsReadableKey(const std::string& key);
};

}  // namespace texts
