/*
 * Exercises the current day as YYYYMMDD text, which comes from a set date if there is one and
 * otherwise from a replaceable local time source. An empty text means that no date is known. Both
 * the date and the source are static, so the fixture resets them after each test.
 */
#include "engine/services/Today.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TodayTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Today::clear();
    Today::setLocalTimeSource(nullptr);
  }
};

TEST_F(TodayTest, TheSystemClockGivesEightDigitsOfALocalDay) {
  const std::string today = Today::text();
  ASSERT_EQ(today.size(), 8u);
  EXPECT_TRUE(Today::isValidDate(today));
}

TEST_F(TodayTest, ASetDateHoldsUntilCleared) {
  ASSERT_TRUE(Today::set("20240229"));
  EXPECT_EQ(Today::text(), "20240229");
  Today::setLocalTimeSource([](std::tm&) { return false; });
  EXPECT_EQ(Today::text(), "20240229") << "a set date does not ask the clock";
  // With the set date gone, the failing source installed above is asked again, hence the empty
  // text.
  Today::clear();
  EXPECT_EQ(Today::text(), "");
}

TEST_F(TodayTest, AFailingLocaltimeMeansNoDate) {
  Today::setLocalTimeSource([](std::tm&) { return false; });
  EXPECT_EQ(Today::text(), "");
}

TEST_F(TodayTest, TheClockIsFormattedAsYearMonthDay) {
  Today::setLocalTimeSource([](std::tm& out) {
    out = std::tm{};
    // tm_year counts from 1900 and tm_mon from 0, so the fields 127, 0 and 5 must come out as
    // 2027, 01 and 05.
    out.tm_year = 2027 - 1900;
    out.tm_mon = 0;
    out.tm_mday = 5;
    return true;
  });
  EXPECT_EQ(Today::text(), "20270105");
}

TEST_F(TodayTest, OnlyRealDaysAreDates) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"20240229", true},  {"20230229", false},  {"21000229", false}, {"20000229", true},
               {"20241231", true},  {"20241301", false},  {"20240100", false}, {"00000101", false},
               {"2024011", false},  {"202401011", false}, {"2024-1-1", false}, {"", false},
               {"20240431", false}, {"99991231", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Today::isValidDate(c.text), c.valid) << c.text;
    EXPECT_EQ(Today::set(c.text), c.valid) << c.text;
  }
  // The loop ended with 99991231 set, so a known date is put in place before the refusal is tried.
  Today::set("20240101");
  EXPECT_FALSE(Today::set("20241301"));
  EXPECT_EQ(Today::text(), "20240101") << "a refused date changes nothing";
}

}  // namespace
}  // namespace engine
