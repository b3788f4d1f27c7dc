/*
 * These tests check how a StringValue picks between its Chinese and English text. The device
 * language is consulted at the first str() call of a run, and the choice then holds for every pair
 * until it is reset. startRun imitates a new launch by overriding the language and forgetting the
 * earlier choice, in that order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Classes/shell/StringValue.h"
#include "engine/services/Device.h"

namespace {

class StringValueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
  }
  static void startRun(engine::LanguageType language) {
    engine::Device::setLanguageOverride(language);
    StringValue::resetLanguageForTests();
  }
};

TEST_F(StringValueTest, ChineseDeviceShowsEveryChineseText) {
  startRun(engine::LanguageType::Chinese);
  for (const StringValue* pair : Texts::kAll) {
    // EXPECT_STREQ treats two null pointers as equal, so null is ruled out first.
    ASSERT_NE(pair->str(), nullptr);
    EXPECT_STREQ(pair->str(), pair->chinese());
  }
  EXPECT_STREQ(Texts::kTarget.str(), "目标分:%d");
}

TEST_F(StringValueTest, OtherLanguagesShowEnglish) {
  for (auto language : {engine::LanguageType::English, engine::LanguageType::Japanese}) {
    startRun(language);
    EXPECT_STREQ(Texts::kCongratulations.str(), "Congratulations!");
    // str() returns the raw format text, so "%%" is still doubled here.
    EXPECT_STREQ(Texts::kLoadingProgress.str(), "Loading...%.0f%%");
  }
}

TEST_F(StringValueTest, LanguageIsDecidedOnceAtTheFirstCall) {
  startRun(engine::LanguageType::English);
  EXPECT_STREQ(Texts::kReady.str(), "Ready!");
  engine::Device::setLanguageOverride(engine::LanguageType::Chinese);  // the device changes mid-run
  EXPECT_STREQ(Texts::kReady.str(), "Ready!");
  // This pair is first asked for after the device changed, yet it is English: the choice is shared
  // and not made per pair.
  EXPECT_STREQ(Texts::kGo.str(), "Go!");
}

TEST_F(StringValueTest, FirstCallsFromSeveralThreadsAgree) {
  startRun(engine::LanguageType::Chinese);
  std::vector<const char*> seen(8);
  std::vector<std::thread> threads;
  // Each thread writes only its own slot, and the vector keeps its size, so no lock is needed. The
  // index is captured by value because the loop goes on changing it.
  for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = Texts::kGo.str(); });
  for (auto& t : threads) t.join();
  for (const char* s : seen) EXPECT_STREQ(s, "开始!");
}

TEST_F(StringValueTest, TableHasOneDistinctPairPerEntry) {
  // Copies in std::string make the set compare the texts and not their addresses, so a repeated
  // pair shrinks the set.
  std::set<std::pair<std::string, std::string>> pairs;
  for (const StringValue* pair : Texts::kAll) {
    EXPECT_GT(std::strlen(pair->english()), 0u);
    EXPECT_GT(std::strlen(pair->chinese()), 0u);
    pairs.emplace(pair->english(), pair->chinese());
  }
  EXPECT_EQ(pairs.size(), std::size(Texts::kAll));
  // Adding or removing a text means changing this count too.
  EXPECT_EQ(std::size(Texts::kAll), 63u);
  // The two ice-ball pages share their English text but not their Chinese one.
  EXPECT_STREQ(Texts::kGuideIceBall.english(), Texts::kGuideIceBallTwo.english());
  EXPECT_STRNE(Texts::kGuideIceBall.chinese(), Texts::kGuideIceBallTwo.chinese());
}

}  // namespace
