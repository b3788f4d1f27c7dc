// The bot with props on: it spends owned props through the scene's buttons and the field, one at
// a time, and still plays the level to a result the same way for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/BotRunner.h"
#include "apps/headless/JsonOut.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

class BotPropsTest : public headless_test::LaunchedGameTest {
 protected:
  static void grantOneOfEach() { headless_test::grantOneOfEachProp(); }
  static int owned(int type) { return MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type); }

  static Json playLevel(int level, uint64_t seed) {
    std::ostringstream out;
    EXPECT_EQ(headless::runBot(headless_test::greedyBotWithProps(), {level}, seed, out), 0);
    Json line = Json::parse(out.str());
    line.erase("wallMs");
    return line;
  }
};

TEST_F(BotPropsTest, SpendsEachUsedPropOnceAndPlaysTheSameForTheSameSeed) {
  grantOneOfEach();
  const Json first = playLevel(1, 7);
  SCOPED_TRACE(first.dump());
  const int result = first["result"];
  EXPECT_TRUE(result == 1 || result == 2);
  EXPECT_EQ(first["bot"], "greedy+props");
  const char* const names[] = {"", "fireDragon", "magicFinger", "magicBrush", "moreChains"};
  int spent = 0;
  for (int type = 1; type <= kPropCount; ++type) {
    const int used = first["propsUsed"][names[type]];
    EXPECT_TRUE(used == 0 || used == 1) << names[type];
    EXPECT_EQ(owned(type), 1 - used) << names[type];  // the store lost exactly what the line says
    spent += used;
  }
  EXPECT_GT(spent, 0) << "a fresh field always has a chain worth a Magic Finger";

  grantOneOfEach();
  EXPECT_EQ(playLevel(1, 7).dump(), first.dump());
}

}  // namespace
