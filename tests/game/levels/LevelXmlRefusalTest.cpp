/*
 * Checks where LevelXmlParse draws the line between a level it refuses and one it accepts. Each
 * text holds a plain level 1 and a level 9 built from the properties under test, so a refusal can
 * be told apart from a failure of the whole file. The first test expects level 9 to be gone with
 * one log line, the second puts values on the permitted limits and expects silence, and the third
 * bounds the length of that log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/levels/LevelXmlParse.h"
#include "game/support/GameTestSupport.h"

namespace {

// Level 9 with the given properties, after a level 1 that is always fine.
std::string twoLevels(const std::string& properties) {
  // The properties come before levelNum 9, so a levelNum among them is read first and then
  // replaced. A bad one still gets the level refused, and the log line still says level 9.
  return "<levels><group levelName=\"baiyang\">"
         "<level><levelNum>1</levelNum><ballsCount>30</ballsCount>"
         "<ballsColorType><c>0</c><c>1</c></ballsColorType></level>"
         "<level>" +
         properties + "<levelNum>9</levelNum></level></group></levels>";
}

// The lowest and the highest valid colour. Added to cases about other fields, so that a lack of
// colours cannot be what gets the level refused.
const char* const kColours = "<ballsColorType><c>0</c><c>5</c></ballsColorType>";

struct RefusalCase {
  // Shown with a failure through SCOPED_TRACE, to tell which case broke.
  const char* what;
  std::string properties;
  const char* field;  // named in the log line
};

// Each of these would open a level that hangs the reader, eats memory, drops no ball (or drops
// them beside the container), overflows a sum or ends before it starts: the level is refused
// with one log line naming the file, the level and the field, and the other levels still load.
TEST(LevelXmlRefusalTest, LevelsBeyondWhatTheFieldHoldsAreRefusedWithOneLineNamingThem) {
  // Several values lie one step past a limit that the next test accepts: 101 goods against 100,
  // 201 balls against 200, height 801 against 800, 1000 chains against 999 and map 13 against 12.
  // Move a limit in both places.
  const RefusalCase cases[] = {
      {"goods count of int max",
       std::string("<goods mascot=\"2147483647\" gem=\"0\" plant=\"0\"/>") + kColours, "goods mascot"},
      {"goods count above the bound", std::string("<goods mascot=\"0\" gem=\"101\" plant=\"0\"/>") + kColours,
       "goods gem"},
      {"negative goods count", std::string("<goods mascot=\"0\" gem=\"0\" plant=\"-3\"/>") + kColours,
       "goods plant"},
      {"negative ballsCount", std::string("<ballsCount>-1</ballsCount>") + kColours, "ballsCount"},
      {"non-numeric ballsCount", std::string("<ballsCount>many</ballsCount>") + kColours, "ballsCount"},
      {"ballsCount above the bound", std::string("<ballsCount>201</ballsCount>") + kColours, "ballsCount"},
      {"colour 6", "<ballsCount>20</ballsCount><ballsColorType><c>0</c><c>6</c></ballsColorType>",
       "ball colour"},
      {"colour -1", "<ballsCount>20</ballsCount><ballsColorType><c>-1</c></ballsColorType>", "ball colour"},
      {"non-numeric colour", "<ballsCount>20</ballsCount><ballsColorType><c>red</c></ballsColorType>",
       "ball colour"},
      {"balls to keep but no colour", "<ballsCount>20</ballsCount>", "ballsCount"},
      {"levelNum of int max", "<levelNum>2147483647</levelNum>", "levelNum"},
      {"negative levelNum", "<levelNum>-4</levelNum>", "levelNum"},
      {"dropHeight beyond the int limit", "<dropHeight>2147483648</dropHeight>", "dropHeight"},
      {"dropHeight below the field", "<dropHeight>-2147483648</dropHeight>", "dropHeight"},
      {"dropHeight above the field", "<dropHeight>801</dropHeight>", "dropHeight"},
      {"dropRange left of the field", "<dropRange minValue=\"-2147483648\" maxValue=\"300\"/>",
       "dropRange minValue"},
      {"dropRange right of the field", "<dropRange minValue=\"100\" maxValue=\"641\"/>",
       "dropRange maxValue"},
      {"non-numeric dropRange", "<dropRange minValue=\"left\" maxValue=\"300\"/>", "dropRange minValue"},
      {"negative limitChains", "<limitChains>-2147483648</limitChains>", "limitChains"},
      {"limitChains of 1000", "<limitChains>1000</limitChains>", "limitChains"},
      {"limitTimes of 0", "<limitTimes>0</limitTimes>", "limitTimes"},
      {"unknown levelMode", "<levelMode>classic moves</levelMode>", "levelMode"},
      {"map beyond the containers", "<levelMap>map_13</levelMap>", "levelMap"},
      {"map 0", "<levelMap>map_0</levelMap>", "levelMap"},
      {"map named by a path", "<levelMap>../map_1</levelMap>", "levelMap"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameTestSupport::LogCapture log;
    const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(c.properties), "bad.xml");
    EXPECT_EQ(levels.count(9), 0u);
    // The good level must survive its refused neighbour.
    EXPECT_EQ(levels.count(1), 1u);
    // Stops here unless there is exactly one line, since the checks below index the first.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("bad.xml: level 9"), std::string::npos) << log.lines()[0];
    // The field has to follow "refused: " directly, so a level refused for some other reason fails
    // the case.
    EXPECT_NE(log.lines()[0].find("refused: " + std::string(c.field)), std::string::npos) << log.lines()[0];
  }
}

TEST(LevelXmlRefusalTest, ZeroBallsAndCountsAtTheirBoundsStayValid) {
  GameTestSupport::LogCapture log;
  // No colours are given, which is fine with a ballsCount of 0, while 20 balls without colours are
  // refused above.
  const std::string pinned =
      "<ballsCount>0</ballsCount><balls><b x=\"10\" y=\"10\" ballType=\"200\" colorType=\"1\"/></balls>";
  const std::string full =
      std::string("<ballsCount>200</ballsCount><goods mascot=\"100\" gem=\"0\" plant=\"1\"/>") + kColours;
  // Upper limits. The number 99999 is accepted and then replaced by the closing levelNum, so this
  // level too is found under 9.
  const std::string edges =
      "<levelNum>99999</levelNum><levelMode>drop down</levelMode><levelMap>map_12</levelMap>"
      "<dropRange minValue=\"58\" maxValue=\"582\"/><dropHeight>800</dropHeight>"
      "<limitChains>999</limitChains><limitTimes>1</limitTimes>";
  // Lower limits, with the drop range reversed from 582 to 58: the parser checks each end against
  // the field but does not refuse their order.
  const std::string otherEdges =
      "<levelMode>classic times</levelMode><levelMap>map_1</levelMap><dropRange minValue=\"582\" "
      "maxValue=\"58\"/><dropHeight>1</dropHeight><limitChains>1</limitChains><limitTimes>999</limitTimes>";
  for (const std::string& properties : {pinned, full, edges, otherEdges}) {
    const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(properties), "ok.xml");
    ASSERT_EQ(levels.count(9), 1u) << properties;
  }
  // One capture spans the four texts, so a single line about any of them fails.
  EXPECT_TRUE(log.lines().empty());
  const LevelDictionary levels = LevelXmlParse::parseLevelText(twoLevels(full), "ok.xml");
  // 100 mascots, no gem and 1 plant expand to 101 balls.
  EXPECT_EQ(levels.at(9)->getCollectGoods().size(), 101u);
}

TEST(LevelXmlRefusalTest, AHugeBadValueIsQuotedByAShortPrefix) {
  GameTestSupport::LogCapture log;
  // 1 << 20 is 1048576 digits, the byte count that the log line must state in place of the full
  // value.
  const std::string huge(1 << 20, '7');
  LevelXmlParse::parseLevelText(twoLevels("<goods mascot=\"" + huge + "\" gem=\"0\" plant=\"0\"/>"),
                                "huge.xml");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_LT(log.lines()[0].size(), 300u);
  EXPECT_NE(log.lines()[0].find("(1048576 bytes)"), std::string::npos) << log.lines()[0];
}

}  // namespace
