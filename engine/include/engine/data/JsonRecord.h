#pragma once
// Plain records filled by member name from a JSON object, for data that comes from outside the
// scene files (a server's answer, a settings file). A record lists its members once:
//
//   struct ServerAnswer {
//     std::optional<std::string> game;
//     std::optional<int> version;
//     static auto Members() {
//       return std::tuple{engine::Member("game", &ServerAnswer::game),
//                         engine::Member("version", &ServerAnswer::version)};
//     }
//   };
//   std::optional<ServerAnswer> answer = engine::ReadJsonRecord<ServerAnswer>(body);
//
// An optional member that is missing, null or of the wrong kind reads as no value; a plain
// member in that case keeps its default. Members may be bools, numbers, texts, vectors of these
// (any element of the wrong kind makes the whole list no value) and records of their own. Only
// text that is not JSON, or JSON that is not an object, gives no record at all.
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonValue.h"

namespace engine {

template <class Record, class Value>
struct RecordMember {
  const char* name;
  Value Record::*member;
};

template <class Record, class Value>
constexpr RecordMember<Record, Value> Member(const char* name, Value Record::*member) {
  return {name, member};
}

template <class T>
concept JsonRecordType = requires { T::Members(); };

namespace json_record {

template <class T>
struct Unwrapped {
  using type = T;
  static constexpr bool isOptional = false;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
  static constexpr bool isOptional = true;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class Record>
Record ReadObject(const nlohmann::json& object);

template <class T>
bool ReadValue(const nlohmann::json& j, T& out) {
  if constexpr (JsonRecordType<T>) {
    if (!j.is_object()) return false;
    out = ReadObject<T>(j);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T list;
    for (const nlohmann::json& element : j) {
      typename T::value_type value{};
      if (!ReadValue(element, value)) return false;
      list.push_back(std::move(value));
    }
    out = std::move(list);
    return true;
  } else {
    return json_value::Decode(j, out);
  }
}

template <class Record, class Value>
void ReadMember(const nlohmann::json& object, Record& record, const RecordMember<Record, Value>& member) {
  using Read = Unwrapped<Value>;
  typename Read::type value{};
  auto it = object.find(member.name);
  bool found = it != object.end() && ReadValue(*it, value);
  if (found) record.*member.member = std::move(value);
  else if constexpr (Read::isOptional) record.*member.member = std::nullopt;
}

template <class Record>
Record ReadObject(const nlohmann::json& object) {
  Record record{};
  std::apply([&](const auto&... member) { (ReadMember(object, record, member), ...); }, Record::Members());
  return record;
}

}  // namespace json_record

template <JsonRecordType Record>
std::optional<Record> ReadJsonRecord(std::string_view text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return json_record::ReadObject<Record>(parsed);
}

}  // namespace engine
