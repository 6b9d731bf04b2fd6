/*
 * Walks a parsed JSON tree while remembering the path to the current node, so that a failed check
 * can say where it happened. Find and Items check the node's kind, then hand out child cursors
 * whose paths extend this one's. The value readers check the kind before converting, so a mismatch
 * is reported through Expected. Expected, Unknown and a missing key in At all end in Fail, which
 * throws a JsonError carrying the path. The wording object supplies the variable parts of these
 * messages.
 */
#include "engine/base/JsonCursor.h"

#include <algorithm>

namespace engine {

// The base class is initialised before where_, so the message is built from where before it is
// moved from.
JsonError::JsonError(std::string where, const std::string& problem)
    : std::runtime_error(where.empty() ? problem : where + ": " + problem), where_(std::move(where)) {}

template <class Json>
std::string DescribeJson(const Json& value) {
  if (value.is_number()) return "a number";
  if (value.is_string()) return "the string \"" + value.template get<std::string>() + "\"";
  if (value.is_boolean()) return "true/false";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return "null";
}

template <class Json>
std::string BasicJsonCursor<Json>::MemberPath(std::string_view key) const {
  // At the root "speed" stays "speed"; under "player" it becomes "player.speed", with no leading
  // dot.
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

template <class Json>
std::string BasicJsonCursor<Json>::ElementPath(std::size_t index) const {
  return path_ + "[" + std::to_string(index) + "]";
}

template <class Json>
BasicJsonCursor<Json> BasicJsonCursor<Json>::At(std::string_view key) const {
  // Find throws when the node is not an object, so an empty result here can only mean that the key
  // is absent. A key holding null counts as found.
  auto found = Find(key);
  if (!found) Fail(wording_->missing + ("\"" + std::string(key) + "\""));
  return *found;
}

template <class Json>
std::optional<BasicJsonCursor<Json>> BasicJsonCursor<Json>::Find(std::string_view key) const {
  ExpectObject();
  auto it = node_->find(key);
  if (it == node_->end()) return std::nullopt;
  return Child(*it, MemberPath(key));
}

template <class Json>
std::vector<BasicJsonCursor<Json>> BasicJsonCursor<Json>::Items() const {
  ExpectArray();
  std::vector<BasicJsonCursor> items;
  for (std::size_t i = 0; i < node_->size(); ++i) items.push_back(Child((*node_)[i], ElementPath(i)));
  return items;
}

template <class Json>
void BasicJsonCursor<Json>::ExpectObject() const {
  if (!node_->is_object()) Expected(wording_->object);
}

template <class Json>
void BasicJsonCursor<Json>::ExpectArray() const {
  if (!node_->is_array()) Expected(wording_->array);
}

template <class Json>
double BasicJsonCursor<Json>::Number() const {
  if (!node_->is_number()) Expected("a number");
  return node_->template get<double>();
}

template <class Json>
bool BasicJsonCursor<Json>::Bool() const {
  if (!node_->is_boolean()) Expected("true or false");
  return node_->template get<bool>();
}

template <class Json>
std::string BasicJsonCursor<Json>::String() const {
  if (!node_->is_string()) Expected("a string");
  return node_->template get<std::string>();
}

template <class Json>
std::vector<float> BasicJsonCursor<Json>::Numbers(std::initializer_list<std::size_t> lengths) const {
  // The kind is tested first because size() also answers for non-arrays: it is 1 for a single
  // number.
  bool fits = node_->is_array() && std::find(lengths.begin(), lengths.end(), node_->size()) != lengths.end();
  if (fits) fits = std::all_of(node_->begin(), node_->end(), [](const auto& v) { return v.is_number(); });
  if (!fits) {
    // Lengths {3, 4} give "expected an array of 3 or 4 numbers". A wrong length and a non-number
    // element share this message.
    std::string sizes;
    for (std::size_t n : lengths) sizes += (sizes.empty() ? "" : " or ") + std::to_string(n);
    Expected("an array of " + sizes + " numbers");
  }
  return node_->template get<std::vector<float>>();
}

// Keys in unlisted are accepted like those in allowed, but are left out of the known names shown
// in the error.
template <class Json>
void BasicJsonCursor<Json>::ExpectKeys(std::initializer_list<const char*> allowed,
                                       std::initializer_list<const char*> unlisted) const {
  ExpectObject();
  auto among = [](std::initializer_list<const char*> names, const std::string& key) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return key == name; });
  };
  for (const auto& item : node_->items()) {
    const std::string& key = item.key();
    if (among(allowed, key) || among(unlisted, key)) continue;
    // The list is built only once a key has failed. Unknown throws, so only the first unknown key
    // is reported.
    std::string known;
    for (const char* name : allowed) known += std::string(known.empty() ? "" : ", ") + name;
    Unknown(key, known);
  }
}

template <class Json>
void BasicJsonCursor<Json>::ExpectKeys(const std::function<bool(const std::string&)>& isKnown) const {
  ExpectObject();
  for (const auto& item : node_->items())
    if (!isKnown(item.key())) Unknown(item.key(), "");
}

template <class Json>
void BasicJsonCursor<Json>::Unknown(const std::string& key, const std::string& known) const {
  std::string problem = wording_->unknown + ("\"" + key + "\"");
  if (wording_->listKnown) problem += " (known: " + known + ")";
  Fail(problem);
}

template <class Json>
void BasicJsonCursor<Json>::Expected(const std::string& what) const {
  std::string problem = "expected " + what;
  switch (wording_->found) {
    case JsonWording::Found::Nothing: break;
    case JsonWording::Found::Described: problem += ", found " + DescribeJson(*node_); break;
    case JsonWording::Found::Written: problem += ", got " + node_->dump(); break;
  }
  Fail(problem);
}

template <class Json>
void BasicJsonCursor<Json>::Fail(const std::string& problem) const {
  throw JsonError(path_, problem);
}

// The template bodies live in this source file, so other files can link only against the
// instantiations listed here; a further JSON type needs its own lines.
template class BasicJsonCursor<nlohmann::json>;
template class BasicJsonCursor<nlohmann::ordered_json>;
template std::string DescribeJson(const nlohmann::json&);
template std::string DescribeJson(const nlohmann::ordered_json&);

}  // namespace engine
