/*
 * These tests pin down the Base64 pair saveData and parseData, and the rule by which toInt reads a
 * number from text. Saved keys and values pass through these functions, so a change in their
 * output would make existing records unreadable.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/MyCCUserDefault.h"

namespace {

struct Case {
  std::string plain;
  std::string encoded;
};

TEST(Base64Test, EncodesStandardAlphabetWithPadding) {
  // Tracing "f": its bits 01100110 split into 011001 (25, "Z") and 10 padded to 100000 (32, "g"),
  // and two "=" fill the group of four.
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foobar", "Zm9vYmFy"},
                        {"-1", "LTE="},
                        {"Game_Setting12", "R2FtZV9TZXR0aW5nMTI="}};
  for (const Case& c : cases) {
    EXPECT_EQ(saveData(c.plain), c.encoded) << c.plain;
    EXPECT_EQ(parseData(c.encoded), c.plain) << c.encoded;
  }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Since 37 leaves remainder 1 when divided by 3, the lengths 0, 37, 74 and so on pass through
  // every padding case. The last one is 222, so the full 256 bytes are checked after the loop.
  for (size_t len = 0; len <= bytes.size(); len += 37) {
    const std::string part = bytes.substr(0, len);
    EXPECT_EQ(parseData(saveData(part)), part) << len;
  }
  EXPECT_EQ(parseData(saveData(bytes)), bytes);
  // A null pointer is accepted when the length is 0.
  EXPECT_EQ(saveData(nullptr, 0), "");
}

TEST(Base64Test, DecodingStopsAtPaddingOrForeignCharacter) {
  const Case cases[] = {
      {"foo", "Zm9v=Zm9v"},   // stops at the first "="
      {"foo", "Zm9v!Zm9v"},   // stops at a character outside the alphabet
      {"foo", "Zm9v\nZm9v"},  // line breaks are foreign too
      {"f", "Zg"},            // a trailing group of two gives one byte
      {"fo", "Zm8"},          // a trailing group of three gives two bytes
      {"foo", "Zm9vZ"},       // a lone trailing character carries nothing
      {"", "=Zm9v"},         {"", "\xff\xfe"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseData(c.encoded), c.plain) << c.encoded;
}

TEST(Base64Test, LeadingNumberRule) {
  // Reading skips leading spaces, takes a sign and stops at the first non-digit, so "0x10" gives
  // 0. Values outside the int range are held at its nearest end.
  const std::pair<const char*, int> cases[] = {{"12abc", 12},
                                               {"", 0},
                                               {"abc", 0},
                                               {"-1", -1},
                                               {"  7", 7},
                                               {"+5", 5},
                                               {"0x10", 0},
                                               {"99999999999", 2147483647},
                                               {"-99999999999", -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(MyCCUserDefault::toInt(c.first), c.second) << c.first;
}

}  // namespace
