/*
 * These tests fix the saved-record format: which logical key each call builds, how key and value
 * are Base64-encoded, and what damaged or missing records read as. Most write through
 * MyCCUserDefault and read back through it, while raw() looks beneath it at the engine's store.
 * The exact texts matter because records from earlier runs must stay readable. The last test
 * covers grouped writes that succeed or fail as one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/shell/MyCCUserDefault.h"
#include "engine/services/UserDefault.h"
#include "game/support/GameTestSupport.h"

namespace {

// What the engine's store holds under a raw (already encoded) key.
std::string raw(const std::string& encodedKey) {
  // The default tells a missing record from one that holds empty text. It cannot be mistaken for a
  // stored value, because "<" is not in the Base64 alphabet.
  return engine::UserDefault::getInstance()->getStringForKey(encodedKey, "<absent>");
}

class MyCCUserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override { GameTestSupport::clearStore(); }
};

TEST_F(MyCCUserDefaultTest, FreshInstallReadsZeroAndEmpty) {
  EXPECT_EQ(MyCCUserDefault::getIntForKey(3), 0);
  EXPECT_EQ(MyCCUserDefault::getStringForKey(10), "");
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 0);
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey("KEY_CURRENT_LEVEL"), 0);
  EXPECT_EQ(MyCCUserDefault::getLevelRecord(1).levelLock, 0);
}

TEST_F(MyCCUserDefaultTest, StoresBase64KeyAndValueInEachForm) {
  MyCCUserDefault::saveIntForKey(12, 1);
  EXPECT_EQ(raw("R2FtZV9TZXR0aW5nMTI="), "MQ==");  // "Game_Setting12" -> "1"
  MyCCUserDefault::saveIntForKey("Egg_Count", 1, 25);
  EXPECT_EQ(raw("RWdnX0NvdW50MQ=="), "MjU=");  // "Egg_Count1" -> "25"
  MyCCUserDefault::saveForStringKey("KEY_CURRENT_LEVEL", "3");
  EXPECT_EQ(raw("S0VZX0NVUlJFTlRfTEVWRUwxMDAw"), "Mw==");  // "KEY_CURRENT_LEVEL1000" -> "3"
  MyCCUserDefault::saveStringForKey(5, "");
  // The record exists but is empty, so the result is "" and not "<absent>".
  EXPECT_EQ(raw(saveData("Game_Setting5")), "");  // the empty text stays empty
  // Nothing readable is ever stored.
  EXPECT_EQ(raw("Game_Setting12"), "<absent>");
  EXPECT_EQ(raw("Egg_Count1"), "<absent>");
}

TEST_F(MyCCUserDefaultTest, AddressingFormsMeetWhereTheirLogicalKeysMeet) {
  MyCCUserDefault::saveIntForKey("Egg_Count", 1, 25);
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 25);
  // The number-only form builds "Game_Setting1" and the named form "Egg_Count1", so the same
  // number does not make them collide.
  EXPECT_EQ(MyCCUserDefault::getIntForKey(1), 0);  // Game_Setting1 is another record

  MyCCUserDefault::saveForStringKey("KEY_CURRENT_LEVEL", "3");
  // The string-key form adds 1000 to the name, so name plus number 1000 reaches the same record.
  // The lines below check the other direction, where the later write wins.
  EXPECT_EQ(MyCCUserDefault::getIntForKey("KEY_CURRENT_LEVEL", 1000), 3);
  MyCCUserDefault::saveIntForKey("KEY_CURRENT_LEVEL", 1000, 4);
  EXPECT_EQ(MyCCUserDefault::getForStringKey("KEY_CURRENT_LEVEL"), "4");

  MyCCUserDefault::saveIntForKey("", 3, 1);  // the empty name is "Game_Setting"
  EXPECT_EQ(MyCCUserDefault::getIntForKey(3), 1);
  EXPECT_EQ(MyCCUserDefault::logicalKey("", 3), "Game_Setting3");
  EXPECT_EQ(MyCCUserDefault::logicalKey("VUNGLE_AVAILALE_REWARDADS", 1000), "VUNGLE_AVAILALE_REWARDADS1000");
}

TEST_F(MyCCUserDefaultTest, IntegersRoundTripAsDecimalText) {
  // The two ends of the int range are included, so the text must keep the sign and all ten digits.
  for (int v : {0, 1, -1, 2147483647, -2147483647 - 1}) {
    MyCCUserDefault::saveIntForKey("Prop_Info", 2, v);
    EXPECT_EQ(MyCCUserDefault::getIntForKey("Prop_Info", 2), v);
  }
  MyCCUserDefault::saveIntForKey("Prop_Info", 2, -1);
  EXPECT_EQ(raw(saveData("Prop_Info2")), "LTE=");
  EXPECT_EQ(MyCCUserDefault::getDataForKey("Prop_Info", 2), "-1");
  // A value a later version (or damage) left behind reads by the leading-number rule.
  MyCCUserDefault::saveStringForKey(4, "12abc");
  EXPECT_EQ(MyCCUserDefault::getIntForKey(4), 12);
}

TEST_F(MyCCUserDefaultTest, DamagedStoredValueDecodesUpToTheFirstForeignCharacter) {
  // Writing straight to the engine's store bypasses the encoding, which is how damage is imitated.
  // "MjAy" decodes to "202" and "*" ends the decoding, so the valid letters after it are ignored.
  engine::UserDefault::getInstance()->setStringForKey(saveData("Game_Setting10"), "MjAy*garbage");
  EXPECT_EQ(MyCCUserDefault::getStringForKey(10), "202");
  engine::UserDefault::getInstance()->setStringForKey(saveData("Game_Setting12"), "%%%");
  // The first character is already foreign, so the decoded text is empty and reads as 0.
  EXPECT_EQ(MyCCUserDefault::getIntForKey(12), 0);
}

TEST_F(MyCCUserDefaultTest, LevelRecordsKeepTheirExactText) {
  MyCCUserDefault::saveLevelRecord(7, {2, 4500, 3});
  // The whole text is compared, so member order, the lack of spaces and the unquoted numbers are
  // all part of the format.
  EXPECT_EQ(MyCCUserDefault::getDataForKey("Game_Level", 7),
            "{\"levelLock\":2,\"levelScore\":4500,\"levelStar\":3}");
  EXPECT_EQ(raw("R2FtZV9MZXZlbDc="), saveData("{\"levelLock\":2,\"levelScore\":4500,\"levelStar\":3}"));
  const auto r = MyCCUserDefault::getLevelRecord(7);
  EXPECT_EQ(r.levelLock, 2);
  EXPECT_EQ(r.levelScore, 4500);
  EXPECT_EQ(r.levelStar, 3);
  // Missing members read as 0; so does a record that is not JSON.
  MyCCUserDefault::saveDataByKeyValue("Game_Level", 8, "{\"levelLock\":1}");
  EXPECT_EQ(MyCCUserDefault::getLevelRecord(8).levelLock, 1);
  EXPECT_EQ(MyCCUserDefault::getLevelRecord(8).levelScore, 0);
  // Text that cannot be parsed gives a zero lock value instead of an error, the same as a level
  // with no record.
  MyCCUserDefault::saveDataByKeyValue("Game_Level", 9, "{broken");
  EXPECT_EQ(MyCCUserDefault::getLevelRecord(9).levelLock, 0);
}

TEST_F(MyCCUserDefaultTest, CurrentLevelDataQuotesEveryNumber) {
  MyCCUserDefault::CurrentLevelData d;
  d.levelNum = 3;
  d.levelScore = 2600;
  d.levelIceBall = 1;
  d.levelMascots = 2;
  d.levelGems = 0;
  d.levelPlants = 1;
  d.levelStar = 2;
  d.levelRewardEggs = 5;
  MyCCUserDefault::saveCurrentLevelData(d);
  // Numbers are quoted here but not in the level records above. The two layouts must stay
  // distinct, and reading has to turn the quoted text back into integers.
  EXPECT_EQ(MyCCUserDefault::getForStringKey("CurrentLevel_Data"),
            "{\"levelNum\":\"3\",\"levelScore\":\"2600\",\"levelIceBall\":\"1\",\"levelMascots\":\"2\","
            "\"levelGems\":\"0\",\"levelPlants\":\"1\",\"levelStar\":\"2\",\"levelRewardEggs\":\"5\"}");
  const auto back = MyCCUserDefault::getCurrentLevelData();
  EXPECT_EQ(back.levelNum, 3);
  EXPECT_EQ(back.levelScore, 2600);
  EXPECT_EQ(back.levelPlants, 1);
  EXPECT_EQ(back.levelRewardEggs, 5);
}

TEST_F(MyCCUserDefaultTest, WriteTogetherCommitsOrRollsBackEveryRecord) {
  MyCCUserDefault::saveIntForKey("Egg_Count", 1, 25);
  const auto buy = [](bool answer) {
    return MyCCUserDefault::writeTogether([answer] {
      // The answer stands last, so both saves have already run when a false answer refuses the
      // purchase. A failing save cuts the chain short and also yields false.
      return MyCCUserDefault::saveIntForKey("Prop_Info", 4, 1) &&
             MyCCUserDefault::saveIntForKey("Egg_Count", 1, 5) && answer;
    });
  };
  // The refusal undoes both writes: the eggs return from 5 to 25, and the prop record is absent
  // again, shown by empty text where a stored zero would read "0".
  EXPECT_FALSE(buy(false));
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 25);
  EXPECT_EQ(MyCCUserDefault::getDataForKey("Prop_Info", 4), "");
  EXPECT_TRUE(buy(true));
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 5);
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Prop_Info", 4), 1);
}

}  // namespace
