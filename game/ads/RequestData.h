#pragma once
// The configuration server's answer: which ad network this game uses, per platform and
// language. Every member is a text; one that is missing (or not a text) reads as no value.
#include <optional>
#include <string>
#include <tuple>

#include "engine/data/JsonRecord.h"

namespace game {

struct RequestData {
  std::optional<std::string> id;
  std::optional<std::string> game;
  std::optional<std::string> type_ios_cn;
  std::optional<std::string> type_android_cn;
  std::optional<std::string> type_ios_en;
  std::optional<std::string> type_android_en;

  static auto Members() {
    return std::tuple{engine::Member("id", &RequestData::id),
                      engine::Member("game", &RequestData::game),
                      engine::Member("type_ios_cn", &RequestData::type_ios_cn),
                      engine::Member("type_android_cn", &RequestData::type_android_cn),
                      engine::Member("type_ios_en", &RequestData::type_ios_en),
                      engine::Member("type_android_en", &RequestData::type_android_en)};
  }
};

}  // namespace game
