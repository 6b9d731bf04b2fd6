/*
 * Converts input recordings to and from a JSON array with one event per line. Both directions
 * share one table of kind names, so what is written can be read back. Reading checks events one by
 * one and rejects the whole text at the first bad one, then sorts by time, which InputReplayer
 * relies on because it stops at the first record not yet due.
 */
#include "engine/input/InputRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::array<std::pair<InputRecord::Kind, const char*>, 5> kKindNames{{
    {InputRecord::Kind::Down, "down"},
    {InputRecord::Kind::Move, "move"},
    {InputRecord::Kind::Up, "up"},
    {InputRecord::Kind::Key, "key"},
    {InputRecord::Kind::Cancel, "cancel"},
}};

const char* NameOf(InputRecord::Kind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  // Reached just for a kind missing from the table; a new kind needs an entry there or it is
  // written as a press.
  return "down";
}

std::optional<InputRecord::Kind> KindNamed(const std::string& name) {
  for (const auto& [k, n] : kKindNames)
    if (name == n) return k;
  return std::nullopt;
}

// The type test has to come first, since get<double> throws on a string or an object.
bool IsFiniteNumber(const nlohmann::json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// One event of the array; an empty text when it is sound.
std::string ReadRecord(const nlohmann::json& item, InputRecord& out) {
  if (!item.is_object()) return "is not an object";
  const auto time = item.find("t");
  if (time == item.end() || !IsFiniteNumber(*time) || time->get<double>() < 0) return "needs \"t\", seconds from 0";
  out.t = time->get<double>();
  const auto kind = item.find("kind");
  const auto parsed = kind != item.end() && kind->is_string() ? KindNamed(kind->get<std::string>()) : std::nullopt;
  if (!parsed) return "needs \"kind\": down, move, up, cancel or key";
  out.kind = *parsed;
  if (out.kind == InputRecord::Kind::Key) {
    const auto key = item.find("key");
    if (key == item.end() || !key->is_string() || key->get<std::string>().empty()) return "a key event needs \"key\"";
    out.key = key->get<std::string>();
    const auto down = item.find("down");
    if (down != item.end() && !down->is_boolean()) return "\"down\" is true or false";
    // A missing "down" means a press, so {"t": 1, "kind": "key", "key": "j"} presses j.
    out.down = down == item.end() || down->get<bool>();
    return {};
  }
  const auto finger = item.find("finger");
  // The number must be written as an integer: 1 is accepted, 1.0 is refused.
  if (finger == item.end() || !finger->is_number_integer()) return "a pointer event needs a whole \"finger\"";
  const auto x = item.find("x");
  const auto y = item.find("y");
  if (x == item.end() || y == item.end() || !IsFiniteNumber(*x) || !IsFiniteNumber(*y))
    return "a pointer event needs \"x\" and \"y\" in pixels";
  out.finger = finger->get<int>();
  out.x = x->get<float>();
  out.y = y->get<float>();
  return {};
}

}  // namespace

std::string WriteInputRecords(const std::vector<InputRecord>& records) {
  std::string text = "[\n";
  for (size_t i = 0; i < records.size(); ++i) {
    const InputRecord& r = records[i];
    // ordered_json keeps insertion order, so each line starts with its time and kind; the plain
    // json type would sort the names.
    nlohmann::ordered_json item{{"t", r.t}, {"kind", NameOf(r.kind)}};
    if (r.kind == InputRecord::Kind::Key) {
      item["key"] = r.key;
      item["down"] = r.down;
    } else {
      item["finger"] = r.finger;
      item["x"] = r.x;
      item["y"] = r.y;
    }
    // JSON allows no comma after the last element. An empty list gives just the two brackets,
    // which reads back as no events.
    text += "  " + item.dump() + (i + 1 < records.size() ? ",\n" : "\n");
  }
  return text + "]\n";
}

std::optional<std::vector<InputRecord>> ReadInputRecords(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, tested next, instead of a
  // throw.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    error = "a recording is a JSON array of events";
    return std::nullopt;
  }
  std::vector<InputRecord> records(document.size());
  for (size_t i = 0; i < document.size(); ++i) {
    if (std::string problem = ReadRecord(document[i], records[i]); !problem.empty()) {
      // The index counts from 0 in the file's own order, as sorting comes later.
      error = "event " + std::to_string(i) + " " + problem;
      return std::nullopt;
    }
  }
  // Stable, because a down and an up of one frame carry the same time and must keep their order;
  // swapped, the replayed key would stay held.
  std::stable_sort(records.begin(), records.end(), [](const InputRecord& a, const InputRecord& b) { return a.t < b.t; });
  return records;
}

}  // namespace engine
