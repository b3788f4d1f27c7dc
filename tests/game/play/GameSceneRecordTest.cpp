/*
 * Plays the end of level 1 against a table of stored records and checks what the store holds
 * afterwards. Each row clears the store, seeds seven eggs and perhaps a record, opens the scene
 * through the fixture and reports the end by calling onUpdateGameState directly, so no ball has to
 * be played. The record text, the level result, the egg balance and the opened dialogs are then
 * compared. A second test calls the reward function alone with a nearly full balance and with a
 * negative reward.
 */
#include <string>

#include "game/play/GameSceneTestKit.h"

namespace scenetest {
namespace {

std::string levelRecord(int level) {
  return MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, level);
}
int eggs() {
  return MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
}

// Level 1 of level_one_1200.xml asks 1200 for the first star; 3000 reaches all three.
struct EndCase {
  const char* name;
  const char* before;  // "" = no record
  // In these rows 2 is a win and 1 is a loss.
  int state;
  int score;
  const char* after;  // expected record text, "" = none
};

// Passing outranks points: the unpassed record of 5000 gives way to a win with 1300, which also
// earns one star because 1300 reaches 1200.
const EndCase kEndCases[] = {
    {"win below a passed best keeps it", R"({"levelLock":2,"levelScore":1000,"levelStar":3})", 2, 900,
     R"({"levelLock":2,"levelScore":1000,"levelStar":3})"},
    {"win equal to a passed best keeps it", R"({"levelLock":2,"levelScore":1000,"levelStar":3})", 2, 1000,
     R"({"levelLock":2,"levelScore":1000,"levelStar":3})"},
    {"win over an unpassed record passes it", R"({"levelLock":1,"levelScore":5000,"levelStar":0})", 2, 1300,
     R"({"levelLock":2,"levelScore":1300,"levelStar":1})"},
    {"win over a record missing members", "{}", 2, 3000,
     R"({"levelLock":2,"levelScore":3000,"levelStar":3})"},
    {"win on a fresh level", "", 2, 10, R"({"levelLock":2,"levelScore":10,"levelStar":0})"},
    {"loss with no points writes nothing", "", 1, 0, ""},
    {"loss with points records the try", "", 1, 10, R"({"levelLock":1,"levelScore":10,"levelStar":0})"},
    {"loss never touches a passed level", R"({"levelLock":2,"levelScore":100,"levelStar":1})", 1, 5000,
     R"({"levelLock":2,"levelScore":100,"levelStar":1})"},
    {"loss below the best keeps it", R"({"levelLock":1,"levelScore":500,"levelStar":0})", 1, 400,
     R"({"levelLock":1,"levelScore":500,"levelStar":0})"},
    {"loss above the best replaces it", R"({"levelLock":1,"levelScore":500,"levelStar":0})", 1, 600,
     R"({"levelLock":1,"levelScore":600,"levelStar":0})"},
};

TEST_F(GameSceneTest, EndOfLevelKeepsTheBetterRecord) {
  // Replaces the levels that SetUp loaded, so the star limits are known here; the next SetUp loads
  // the shipped ones again.
  LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/level_one_1200.xml");
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.name);
    GameTestSupport::clearStore();
    opened.clear();
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, 7);
    if (*c.before) MyCCUserDefault::saveDataByKeyValue(MyCCUserDefault::kGameLevel, 1, c.before);
    ASSERT_TRUE(open(1));
    // The last argument is the egg reward: a win turns the seeded 7 into 11, a loss leaves 7.
    game->onUpdateGameState(c.state, 0, 0, 0, 0, c.score, 4);
    EXPECT_EQ(levelRecord(1), c.after);
    // The result of the level is written whatever the record did.
    const MyCCUserDefault::CurrentLevelData result = MyCCUserDefault::getCurrentLevelData();
    EXPECT_EQ(result.levelNum, 1);
    EXPECT_EQ(result.levelScore, c.score);
    EXPECT_EQ(result.levelRewardEggs, 4);
    if (c.state == 2) {
      EXPECT_EQ(eggs(), 11);  // the reward is paid even when the record stays
      EXPECT_EQ(count("pass"), 1);
      EXPECT_EQ(game->getField(), nullptr);  // the game elements are gone
      EXPECT_EQ(game->getChildByTag(GameScene::kTagField), nullptr);
    } else {
      EXPECT_EQ(eggs(), 7);
      EXPECT_EQ(count("pass"), 0);
      EXPECT_EQ(count("outofchains"), 1);  // no video to offer
      ASSERT_NE(game->getField(), nullptr);
      EXPECT_TRUE(game->getField()->isPaused());
    }
    // TearDown runs once for the whole table, so each row takes its own scene down.
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
}

TEST_F(GameSceneTest, RewardEggsNeverLowerOrWrapTheBalance) {
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, 2147483640);
  // The plain sum would pass the largest int by 93; the balance stops at that maximum instead.
  EXPECT_EQ(LevelResultRecorder::addRewardEggs(100), 2147483647);
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, 5);
  EXPECT_EQ(LevelResultRecorder::addRewardEggs(-3), 5);
  EXPECT_EQ(eggs(), 5);
}

}  // namespace
}  // namespace scenetest
