/*
 * Checks how JSON text becomes a plain struct. A struct lists its fields in Members, pairing a
 * JSON key with a pointer to the member it fills, and ReadJsonRecord returns an optional record.
 * Two levels of failure are kept apart: text that is not one JSON object gives no record at all,
 * whereas a missing or wrong value inside a good object affects just its own field.
 */
#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

// Shaped like the ad configuration server's answer.
struct ServerAnswer {
  std::optional<std::string> id;
  std::optional<std::string> game;
  std::optional<std::string> type_ios_cn;
  std::optional<std::string> type_android_cn;
  std::optional<std::string> type_ios_en;
  std::optional<std::string> type_android_en;

  // The key is given as text beside the member pointer, so renaming a field does not change the
  // JSON key it reads. A field left out of this tuple has no key to be filled from.
  static auto Members() {
    return std::tuple{engine::Member("id", &ServerAnswer::id),
                      engine::Member("game", &ServerAnswer::game),
                      engine::Member("type_ios_cn", &ServerAnswer::type_ios_cn),
                      engine::Member("type_android_cn", &ServerAnswer::type_android_cn),
                      engine::Member("type_ios_en", &ServerAnswer::type_ios_en),
                      engine::Member("type_android_en", &ServerAnswer::type_android_en)};
  }
};

TEST(JsonRecord, FillsMembersByNameAndReadsTheRestAsNoValue) {
  // One object covers the cases together: two plain texts, a non-ASCII text, a null, a number
  // where text is wanted, an unknown key, and type_ios_en left out.
  auto answer = engine::ReadJsonRecord<ServerAnswer>(R"({
    "id": "7", "game": "PricklyRoam", "type_android_cn": "穿山甲", "type_android_en": null,
    "type_ios_cn": 3, "extra": {"ignored": true}})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->id, "7");
  EXPECT_EQ(answer->game, "PricklyRoam");
  EXPECT_EQ(answer->type_android_cn, "穿山甲") << "UTF-8 kept byte for byte";
  EXPECT_EQ(answer->type_android_en, std::nullopt) << "null";
  EXPECT_EQ(answer->type_ios_cn, std::nullopt) << "wrong kind";
  EXPECT_EQ(answer->type_ios_en, std::nullopt) << "missing";
}

TEST(JsonRecord, TextsAreTakenExactly) {
  // The leading space must survive, since trimming it would make this value equal to the one
  // without it.
  auto answer = engine::ReadJsonRecord<ServerAnswer>(R"({"game": " PricklyRoam", "type_android_en": "admob"})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->game, " PricklyRoam");
  EXPECT_EQ(answer->type_android_en, "admob");
}

// The rows cover empty and cut-off text, valid JSON whose top level is an array, a string or null,
// text after the closing brace, and a byte that is not valid UTF-8.
TEST(JsonRecord, TextThatIsNoJsonObjectGivesNoRecord) {
  for (const char* text : {"", "not json", "{\"game\": ", "[{\"game\": \"PricklyRoam\"}]", "\"PricklyRoam\"", "null",
                           "{\"game\": \"PricklyRoam\"} trailing", "{\"game\": \"\xff\"}"})
    EXPECT_FALSE(engine::ReadJsonRecord<ServerAnswer>(text)) << text;
  auto empty = engine::ReadJsonRecord<ServerAnswer>("\xEF\xBB\xBF{}");
  ASSERT_TRUE(empty) << "a byte order mark is allowed";
  EXPECT_FALSE(empty->game);
}

struct Version {
  std::optional<int> major;
  int minor = -1;  // a plain member keeps its default when missing or wrong
  static auto Members() { return std::tuple{engine::Member("major", &Version::major), engine::Member("minor", &Version::minor)}; }
};

// Brings in the other kinds of value: a flag, a fraction, a list, and a record with its own
// Members.
struct Settings {
  std::optional<bool> music;
  std::optional<double> volume;
  std::optional<std::vector<std::string>> hosts;
  std::optional<Version> version;
  static auto Members() {
    return std::tuple{engine::Member("music", &Settings::music), engine::Member("volume", &Settings::volume),
                      engine::Member("hosts", &Settings::hosts), engine::Member("version", &Settings::version)};
  }
};

TEST(JsonRecord, ReadsOtherKindsListsAndNestedRecords) {
  // The whole number 1 is accepted for a double and reads as 1.0. The text given for minor leaves
  // that field at -1 and spoils neither the inner record nor the outer one.
  auto s = engine::ReadJsonRecord<Settings>(
      R"({"music": false, "volume": 1, "hosts": ["a", "b"], "version": {"major": 2, "minor": "x"}})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->music, false);
  EXPECT_EQ(s->volume, 1.0);
  EXPECT_EQ(s->hosts, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(s->version);
  EXPECT_EQ(s->version->major, 2);
  EXPECT_EQ(s->version->minor, -1);

  // The opposite case: 1 does not count as true, a text is no volume, and 3 is no record. The
  // outer record is still returned, with its four fields empty.
  s = engine::ReadJsonRecord<Settings>(R"({"music": 1, "volume": "loud", "hosts": ["a", 2], "version": 3})");
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->music);
  EXPECT_FALSE(s->volume);
  EXPECT_FALSE(s->hosts) << "one bad element spoils the list";
  EXPECT_FALSE(s->version);
  // 2.5 is refused for an int, not cut to 2.
  EXPECT_EQ(engine::ReadJsonRecord<Version>(R"({"major": 2.5})")->major, std::nullopt);
}

}  // namespace
