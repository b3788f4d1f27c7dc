/*
 * Exercises JSON lookups that report no errors of their own: an absent member or one of another
 * type gives the default passed in. Whether the text parsed (ok) and whether it has members to
 * look up (isObject) are separate questions, and the last test holds them apart.
 */
#include "engine/services/Json.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(JsonTest, LevelRecordIntegersWithDefaults) {
  const JsonDocument doc =
      JsonDocument::parse(R"({"levelLock":2,"levelScore":1234,"levelStar":3,"big":9999999999,
                                                  "neg":-9999999999,"quoted":"7","real":2.5,"flag":true})");
  ASSERT_TRUE(doc.ok());
  EXPECT_EQ(doc.getInt("levelLock", 0), 2);
  EXPECT_EQ(doc.getInt("levelScore", 0), 1234);
  // 9999999999 does not fit a 32-bit int, so it is clamped to the nearest limit; it neither wraps
  // nor counts as missing.
  EXPECT_EQ(doc.getInt("big", 0), INT_MAX);
  EXPECT_EQ(doc.getInt("neg", 0), INT_MIN);
  // Only integer members count; everything else gives the caller's default.
  for (const char* member : {"quoted", "real", "flag", "missing"})
    EXPECT_EQ(doc.getInt(member, -5), -5) << member;
  EXPECT_TRUE(doc.hasMember("levelStar"));
  // Member names are matched with their case.
  EXPECT_FALSE(doc.hasMember("levelstar"));
}

TEST(JsonTest, CurrentLevelStringsWithDefaults) {
  const JsonDocument doc =
      JsonDocument::parse(R"({"levelNum":"12","levelScore":"0","levelStar":3,"nested":{"a":"b"}})");
  EXPECT_EQ(doc.getString("levelNum", "0"), "12");
  EXPECT_EQ(doc.getString("levelScore", "x"), "0");
  EXPECT_EQ(doc.getString("levelStar", "0"), "0");  // a number is not a string member
  EXPECT_EQ(doc.getString("nested", "0"), "0");
  EXPECT_EQ(doc.getString("levelRewardEggs", "0"), "0");
}

TEST(JsonTest, BadOrNonObjectTextReadsAsDefaults) {
  for (const char* text : {"", "{", "not json", "{\"a\":1,}", "[1,2,3]", "42", "\"text\"", "null"}) {
    SCOPED_TRACE(text);
    const JsonDocument doc = JsonDocument::parse(text);
    // Half of these texts are malformed, the others are valid JSON without members, such as 42;
    // lookups must treat both alike.
    EXPECT_FALSE(doc.isObject());
    EXPECT_FALSE(doc.hasMember("a"));
    EXPECT_EQ(doc.getInt("a", 9), 9);
    EXPECT_EQ(doc.getString("a", "d"), "d");
  }
  EXPECT_FALSE(JsonDocument::parse("{").ok());
  EXPECT_TRUE(JsonDocument::parse("[1]").ok());
}

}  // namespace
}  // namespace engine
