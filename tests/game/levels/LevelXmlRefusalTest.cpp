/*
 * Checks which levels the parser refuses and which extreme ones it still accepts. Every text is
 * built by twoLevels, which places the level under test after a sound level 1, so a refusal can be
 * seen to drop level 9 alone. Log lines are counted as strictly as levels: one for a refusal, none
 * for a valid file, and a short one even when the bad value is huge.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/levels/LevelXmlParse.h"
#include "game/support/GameTestSupport.h"

namespace {

// Level 9 with the given properties, after a level 1 that is always fine.
std::string twoLevels(const std::string& properties) {
  // The number 9 comes after the properties, so a bad value is met before the level's number, and
  // the log line must name level 9 all the same.
  return "<levels><group levelName=\"baiyang\">"
         "<level><levelNum>1</levelNum><ballsCount>30</ballsCount>"
         "<ballsColorType><c>0</c><c>1</c></ballsColorType></level>"
         "<level>" +
         properties + "<levelNum>9</levelNum></level></group></levels>";
}

// A valid pair holding the lowest and highest colour, added so that a case fails for its count and
// not for lack of colours.
const char* const kColours = "<ballsColorType><c>0</c><c>5</c></ballsColorType>";

struct RefusalCase {
  // Shown by SCOPED_TRACE when a check fails, to tell which row of the table it was.
  const char* what;
  std::string properties;
};

// Each of these would open a level that hangs the reader, eats memory or drops no ball: the level
// is refused with one log line naming it, and the other levels of the file still load.
TEST(LevelXmlRefusalTest, LevelsBeyondWhatTheFieldHoldsAreRefusedWithOneLineNamingThem) {
  // The rows sit just past the limits: 101 goods of one kind, 201 balls, and the colours 6 and -1
  // beside the valid 0 to 5. The colour rows carry a valid ballsCount of 20, so only the colours
  // can be the cause.
  const RefusalCase cases[] = {
      {"goods count of int max",
       std::string("<goods mascot=\"2147483647\" gem=\"0\" plant=\"0\"/>") + kColours},
      {"goods count above the bound",
       std::string("<goods mascot=\"0\" gem=\"101\" plant=\"0\"/>") + kColours},
      {"negative goods count", std::string("<goods mascot=\"0\" gem=\"0\" plant=\"-3\"/>") + kColours},
      {"negative ballsCount", std::string("<ballsCount>-1</ballsCount>") + kColours},
      {"non-numeric ballsCount", std::string("<ballsCount>many</ballsCount>") + kColours},
      {"ballsCount above the bound", std::string("<ballsCount>201</ballsCount>") + kColours},
      {"colour 6", "<ballsCount>20</ballsCount><ballsColorType><c>0</c><c>6</c></ballsColorType>"},
      {"colour -1", "<ballsCount>20</ballsCount><ballsColorType><c>-1</c></ballsColorType>"},
      {"non-numeric colour", "<ballsCount>20</ballsCount><ballsColorType><c>red</c></ballsColorType>"},
      {"balls to keep but no colour", "<ballsCount>20</ballsCount>"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameTestSupport::LogCapture log;
    const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(c.properties), "bad.xml");
    EXPECT_EQ(levels.count(9), 0u);
    EXPECT_EQ(levels.count(1), 1u);
    // Has to be an ASSERT, since the lines below read the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("bad.xml: level 9"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("refused"), std::string::npos) << log.lines()[0];
  }
}

// The accepting side of the same limits: 200 balls and 100 goods of one kind pass. The level with
// zero balls names no colours and is still valid, while the table above refuses 20 balls without
// colours.
TEST(LevelXmlRefusalTest, ZeroBallsAndCountsAtTheirBoundsStayValid) {
  GameTestSupport::LogCapture log;
  const std::string pinned =
      "<ballsCount>0</ballsCount><balls><b x=\"10\" y=\"10\" ballType=\"200\" colorType=\"1\"/></balls>";
  const std::string full =
      std::string("<ballsCount>200</ballsCount><goods mascot=\"100\" gem=\"0\" plant=\"1\"/>") + kColours;
  for (const std::string& properties : {pinned, full}) {
    const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(properties), "ok.xml");
    ASSERT_EQ(levels.count(9), 1u) << properties;
  }
  EXPECT_TRUE(log.lines().empty());
  const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(full), "ok.xml");
  // The limit of 100 applies to each kind and not to the sum: 100 mascots, 0 gems and 1 plant
  // unroll into 101 balls.
  EXPECT_EQ(levels.at(9)->getCollectGoods().size(), 101u);
}

TEST(LevelXmlRefusalTest, AHugeBadValueIsQuotedByAShortPrefix) {
  GameTestSupport::LogCapture log;
  // 1 << 20 is 1048576 characters, the size the log line must state in place of quoting them all.
  const std::string huge(1 << 20, '7');
  LevelXmlParse::parseLevelText(twoLevels("<goods mascot=\"" + huge + "\" gem=\"0\" plant=\"0\"/>"),
                                "huge.xml");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_LT(log.lines()[0].size(), 300u);
  EXPECT_NE(log.lines()[0].find("(1048576 bytes)"), std::string::npos) << log.lines()[0];
}

}  // namespace
