#pragma once
// The value types the save store keeps in memory and hands to its database.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A key holds either a 32-bit integer or a text, never both.
using SaveValue = std::variant<std::int32_t, std::string>;

// Every key and its value; std::less<> lets callers look up with a std::string_view.
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

// The last write of each key since the previous commit; an empty optional deletes the key.
using SaveWrites = std::map<std::string, std::optional<SaveValue>, std::less<>>;

}  // namespace engine
