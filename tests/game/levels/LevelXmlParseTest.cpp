/*
 * Feeds small inline level texts, then the shipped level file, to LevelXmlParse and compares the
 * LevelBean objects that come back with expected values. The inline tests wrap level bodies in one
 * named group, parse them and take the single level out of the dictionary, while captured log
 * lines show what the parser skipped or could not read. One test loads a file into the shared
 * dictionary that the static getters read, so there the load has to come first. The last test
 * walks the shipped levels sign by sign, holds them to playable limits and gathers the maps,
 * modes, goods pictures and ball types in use. Its container and picture checks run only when
 * baked container data is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Classes/levels/LevelXmlParse.h"
#include "game/support/GameTestSupport.h"

namespace {

// One group around the given level bodies.
std::string levelsXml(const std::string& levels, const std::string& group = "baiyang") {
  // The group needs a levelName, because the parser drops the levels of a group without one.
  return "<levels><group levelName=\"" + group + "\">" + levels + "</group></levels>";
}

// A wrong count is recorded as a failure without stopping the test, and an empty dictionary gives
// a null pointer. Callers therefore need their own ASSERT_TRUE before they touch the level.
engine::RefPtr<LevelBean> onlyLevel(const LevelDictionary& levels) {
  EXPECT_EQ(levels.size(), 1u);
  return levels.empty() ? engine::RefPtr<LevelBean>() : levels.begin()->second;
}

// Reduces a list to its type numbers in list order, so one comparison checks the length, the order
// and the types together.
std::vector<int> typesOf(const BallBeanList& list) {
  std::vector<int> types;
  for (const auto& b : list) types.push_back(b->ballType);
  return types;
}

// Covers missing, empty, repeated, unknown and partly numeric properties in one level. The log is
// not looked at here, only the resulting fields.
TEST(LevelXmlParseTest, ReadsEveryPropertyAndKeepsDefaultsOfMissingOnes) {
  auto levels = LevelXmlParse::parseLevelText(levelsXml(R"(
    <level>
      <levelNum>7</levelNum><levelMode>classic times</levelMode>
      <ballsColorType><c>3</c><c></c><c>0</c><c>5</c></ballsColorType>
      <ballsCount>44</ballsCount><levelMap>map_3</levelMap><goodsRate>1</goodsRate>
      <scoreTargets>2500</scoreTargets><limitChains>12abc</limitChains><limitTimes>60</limitTimes>
      <unknownThing>9</unknownThing><ballsCount>45</ballsCount><levelMode></levelMode>
    </level>)"),
                                              "test.xml");
  auto level = onlyLevel(levels);
  ASSERT_TRUE(level);
  // The dictionary key is the level's own number, not its position in the file.
  EXPECT_EQ(levels.begin()->first, 7);
  EXPECT_EQ(level->getLevelHoroscopeName(), "baiyang");
  EXPECT_EQ(level->getLevelNum(), 7);
  EXPECT_EQ(level->getLevelMode(), "classic times");  // empty text leaves the field unchanged
  // The empty second element adds no colour, so four elements give three entries, and the 0 is
  // kept as a real colour.
  EXPECT_EQ(level->getBallsColorType(), (std::vector<int>{3, 0, 5}));
  EXPECT_EQ(level->getBallsCount(), 45);  // given twice: the last value counts
  EXPECT_EQ(level->getLevelMap(), "map_3");
  EXPECT_EQ(level->getGoodsRate(), 1);
  EXPECT_EQ(level->getScoreTargets(), 2500);
  // The leading digits are used and the rest is dropped, so "12abc" reads as 12.
  EXPECT_EQ(level->getLimitChains(), 12);
  EXPECT_EQ(level->getLimitTimes(), 60);
  // No dropRange / dropHeight: the deliberately empty range and the standard height.
  EXPECT_EQ(level->getMinDropRange(), 640);
  EXPECT_EQ(level->getMaxDropRange(), 0);
  EXPECT_EQ(level->getDropHeight(), 580);
  EXPECT_TRUE(level->getCollectGoodsCount().empty());
  EXPECT_TRUE(level->getIceBalls().empty());
  EXPECT_EQ(level->getRewardEggs(), 0);
}

// The first goods and dropRange elements are complete, and the later ones have an empty or an
// absent attribute. Those must change nothing, not even through the attributes that are good: a
// partial read would turn the goods counts into 5, 5 or the maximum into 300.
TEST(LevelXmlParseTest, GoodsAndDropRangeApplyOnlyWhenComplete) {
  auto levels = LevelXmlParse::parseLevelText(levelsXml(R"(
    <level><levelNum>1</levelNum>
      <goods mascot="2" gem="0" plant="1"/>
      <goods mascot="5" gem="5" plant=""/>
      <goods mascot="5" gem="5"/>
      <dropRange minValue="150" maxValue="490"/><dropRange minValue="" maxValue="300"/>
      <dropRange maxValue="300"/><dropHeight>600</dropHeight>
    </level>)"),
                                              "test.xml");
  auto level = onlyLevel(levels);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->getCollectGoodsCount(), (std::vector<int>{2, 0, 1}));
  // The counts are expanded into one ball for each item: mascot 2 gives two of type 500, gem 0
  // gives no 501, and plant 1 gives one 502.
  EXPECT_EQ(typesOf(level->getCollectGoods()), (std::vector<int>{500, 500, 502}));
  // These balls come from counts, not from placed elements, so they have no position of their own
  // and carry colour type 100, the value an empty colorType also reads as.
  for (const auto& g : level->getCollectGoods()) {
    EXPECT_EQ(g->x, 0);
    EXPECT_EQ(g->y, 0);
    EXPECT_EQ(g->colorType, 100);
  }
  EXPECT_EQ(level->getMinDropRange(), 150);
  EXPECT_EQ(level->getMaxDropRange(), 490);
  EXPECT_EQ(level->getDropHeight(), 600);
}

// One level mixes the ball types with several faulty balls. A faulty ball costs only itself: the
// level still loads with the others filed in their lists.
TEST(LevelXmlParseTest, BallsAreFiledByTypeAndEggsCounted) {
  GameTestSupport::LogCapture log;
  auto levels = LevelXmlParse::parseLevelText(levelsXml(R"(
    <level><levelNum>3</levelNum><balls>
      <b x="10.5" y="20.25" ballType="100" colorType="2"/>
      <b x="1" y="1" ballType="200" colorType="0"/><b x="1" y="1" ballType="201" colorType="1"/>
      <b x="1" y="1" ballType="202" colorType="3"/><b x="1" y="1" ballType="203" colorType="3"/>
      <b x="1" y="1" ballType="299" colorType="3"/>
      <b x="1" y="1" ballType="300" colorType=""/><b x="1" y="1" ballType="300" colorType=""/>
      <b x="1" y="1" ballType="301" colorType="4"/><b x="1" y="1" ballType="302" colorType=""/>
      <b x="1" y="1" ballType="400" colorType="1"/><b x="1" y="1" ballType="403" colorType=""/>
      <b x="1" y="1" ballType="500" colorType=""/><b x="1" y="1" ballType="700" colorType=""/>
      <b x="1" y="1" ballType="600" colorType=""/><b x="1" y="1" ballType="601" colorType=""/>
      <b x="1" y="1" ballType="602" colorType=""/>
      <b x="1" y="1" ballType="100"/>
      <b y="1" ballType="100" colorType="1"/>
      <b x="nan" y="1" ballType="100" colorType="1"/><b x="1" y="inf" ballType="100" colorType="1"/>
    </balls></level>)"),
                                              "test.xml");
  auto level = onlyLevel(levels);
  ASSERT_TRUE(level);
  // Balls with a missing attribute, a position that is not a finite number or an ice type
  // without layers are skipped, each with a line naming the level.
  ASSERT_EQ(level->getDefaultBalls().size(), 1u);
  // The six are types 203 and 299, the ball without colorType, the ball without x, and the two
  // placed at "nan" and "inf".
  EXPECT_EQ(log.count("test.xml: level 3"), 6);
  EXPECT_EQ(log.count("ice ball type 203 is not one of 200-202"), 1);
  const BallBean& first = *level->getDefaultBalls()[0];
  EXPECT_FLOAT_EQ(first.x, 10.5f);
  EXPECT_FLOAT_EQ(first.y, 20.25f);
  EXPECT_EQ(first.colorType, 2);
  EXPECT_EQ(typesOf(level->getIceBalls()), (std::vector<int>{200, 201, 202}));
  EXPECT_EQ(typesOf(level->getExpandBalls()), (std::vector<int>{300, 300, 301, 302}));
  // An attribute that is present but empty is accepted and gives 100, whereas leaving colorType
  // out altogether gets the ball skipped.
  EXPECT_EQ(level->getExpandBalls()[0]->colorType, 100);
  EXPECT_EQ(level->getRewardEggs(), 2);
  EXPECT_EQ(typesOf(level->getRewardGoods()), (std::vector<int>{400, 403}));
  EXPECT_EQ(typesOf(level->getPetBalls()), (std::vector<int>{600, 601}));
  EXPECT_EQ(typesOf(level->getBlackHoles()), (std::vector<int>{602}));
  EXPECT_TRUE(level->getCollectGoods().empty());  // goods among the balls go nowhere
}

// The number 1 appears in two groups, one level has no number, and one group has no name. Numbers
// share a single dictionary across groups, so a repeat in another sign replaces the earlier level.
TEST(LevelXmlParseTest, LaterLevelOfSameNumberWinsAndBadGroupsAreSkipped) {
  GameTestSupport::LogCapture log;
  const std::string xml = R"(<levels>
    <group levelName="baiyang">
      <level><levelNum>1</levelNum><levelMap>map_1</levelMap></level>
      <level><levelMap>map_3</levelMap></level>
    </group>
    <group><level><levelNum>2</levelNum></level></group>
    <group levelName="jinniu"><level><levelNum>1</levelNum><levelMap>map_2</levelMap></level></group>
  </levels>)";
  auto levels = LevelXmlParse::parseLevelText(xml, "dup.xml");
  // Four levels go in and two come out, under the keys 0 and 1: the second level 1 replaces the
  // first, and level 2 is lost with its nameless group.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.at(1)->getLevelMap(), "map_2");
  EXPECT_EQ(levels.at(1)->getLevelHoroscopeName(), "jinniu");
  EXPECT_EQ(levels.at(0)->getLevelMap(), "map_3");  // no levelNum: stored under 0
  EXPECT_EQ(levels.count(2), 0u);                   // its group had no levelName
  EXPECT_TRUE(log.contains("dup.xml"));
}

// Unreadable input is reported through the log and an empty dictionary, so a caller has to check
// for emptiness.
TEST(LevelXmlParseTest, MalformedOrMissingFileGivesEmptyDictionaryAndOneLogLine) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  for (const std::string& text :
       {std::string("<levels><group levelName='a'>"), std::string(""), std::string("not xml at all")}) {
    // A new capture on each pass keeps the expected count at one line per text instead of adding
    // up over the loop.
    GameTestSupport::LogCapture log;
    EXPECT_TRUE(LevelXmlParse::parseLevelText(text, "broken.xml").empty());
    EXPECT_EQ(log.count("broken.xml"), 1);
  }
  GameTestSupport::LogCapture log;
  EXPECT_TRUE(LevelXmlParse::parseLevelFile("level/no_such_levels.xml").empty());
  EXPECT_EQ(log.count("no_such_levels.xml"), 1);
}

TEST(LevelXmlParseTest, OneDictionaryPerRunReplacedOnlyOnRequest) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  // Fills the shared dictionary that getGameLevelData, getLevel and missingLevelText read below,
  // so it must run before them.
  LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/two_levels.xml");
  const LevelDictionary& first = LevelXmlParse::getGameLevelData();
  // Compares addresses, not contents: asking again must hand out the same dictionary rather than a
  // new copy.
  EXPECT_EQ(&first, &LevelXmlParse::getGameLevelData());
  ASSERT_EQ(first.size(), 2u);
  ASSERT_NE(LevelXmlParse::getLevel(2), nullptr);
  EXPECT_EQ(LevelXmlParse::getLevel(2)->getLevelMode(), "drop down");
  // An unknown number gives a null pointer, which callers must check before use.
  EXPECT_EQ(LevelXmlParse::getLevel(3), nullptr);
  // A level asked for by number that the file lacks: the answer names what it holds.
  EXPECT_EQ(LevelXmlParse::missingLevelText(3), "no level 3: the level file holds levels 1 to 2");
}

// The member order matters, because bakedContainers fills this by position with minimum, maximum
// and height.
struct ContainerFit {
  int dropMin = 0, dropMax = 0, dropHeight = 0;
};

// What the baker measured for each container map (empty when the assets are not baked).
std::map<std::string, ContainerFit> bakedContainers() {
  std::map<std::string, ContainerFit> fits;
  std::ifstream in(GameTestSupport::resourceDir() + "/map/containers.json");
  // A missing file is not a failure. The empty map tells the caller to leave out the checks that
  // need baked data.
  if (!in) return fits;
  // With exceptions turned off, malformed JSON gives a discarded value. That is not an array, so
  // the next check turns it into an empty map too.
  const auto list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) return fits;
  for (const auto& c : list) {
    fits[c.value("name", "")] = {c.value("dropMin", 0), c.value("dropMax", 0), c.value("dropHeight", 0)};
  }
  return fits;
}

// The star signs of the map and the levels each one holds.
struct SignRange {
  // Must match the group's levelName exactly, and also forms the start of the goods picture names.
  const char* name;
  // Both ends are inclusive.
  int first, last;
};
// The ranges follow each other without a gap from 1 to 364. Together with the size check in the
// test below, this means that no level can lie outside a sign. When levels are added or moved, the
// table and that count have to change together.
constexpr SignRange kSigns[] = {{"baiyang", 1, 30},     {"jingniu", 31, 60},    {"shuangzi", 61, 91},
                                {"juxie", 92, 122},     {"shizi", 123, 153},    {"chunu", 154, 184},
                                {"tianping", 185, 214}, {"tianxie", 215, 245},  {"sheshou", 246, 273},
                                {"mojie", 274, 303},    {"shuiping", 304, 333}, {"shuangyu", 334, 364}};

// Every shipped level is one a player can play: it parses without a word, sits in its star
// sign, fits its container, and has a goal and limit its mode can reach.
TEST(LevelXmlParseTest, EveryShippedLevelIsValidAndTheFileUsesEveryContainerGoodsAndSign) {
  GameTestSupport::LogCapture log;
  auto levels =
      LevelXmlParse::parseLevelFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/level/levels.xml");
  // Each captured line becomes a failure of its own without stopping the test, so one run lists
  // the parser's complaints together.
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
  ASSERT_EQ(levels.size(), 364u);
  const auto containers = bakedContainers();
  // The reader's drop window is the containers' widest, and it knows every container.
  if (!containers.empty()) {
    // Start from inverted ends, so that the containers' own values take over through min and max.
    int left = 640, right = 0;
    for (const auto& [name, fit] : containers) {
      left = std::min(left, fit.dropMin);
      right = std::max(right, fit.dropMax);
    }
    EXPECT_EQ(left, LevelXmlParse::kDropLeft);
    EXPECT_EQ(right, LevelXmlParse::kDropRight);
    EXPECT_EQ(containers.size(), static_cast<std::size_t>(LevelXmlParse::kMapCount));
    EXPECT_EQ(containers.count("map_" + std::to_string(LevelXmlParse::kMapCount)), 1u);
  }
  std::set<std::string> maps, goodsPictures;
  std::set<std::string> modes;
  std::set<int> types;
  for (const SignRange& sign : kSigns) {
    for (int n = sign.first; n <= sign.last; ++n) {
      // Stops the test before at() is asked for a number that is not there.
      ASSERT_EQ(levels.count(n), 1u) << n;
      const LevelBean& level = *levels.at(n);
      SCOPED_TRACE("level " + std::to_string(n));
      EXPECT_EQ(level.getLevelHoroscopeName(), sign.name);
      modes.insert(level.getLevelMode());
      maps.insert(level.getLevelMap());
      const std::vector<int> colours = level.getBallsColorType();
      EXPECT_GE(colours.size(), 2u);
      // A set drops repeats, so the sizes differ when a colour is listed twice: 0, 0, 1 gives 2
      // against 3.
      EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), colours.size()) << "a colour twice";
      for (int c : colours) EXPECT_TRUE(c >= 0 && c <= 5) << c;
      EXPECT_GT(level.getBallsCount(), 0);
      EXPECT_GT(level.getScoreTargets(), 0);
      // The defaults 640 and 0 fail here, so a shipped level has to bring its own complete
      // dropRange.
      EXPECT_LT(level.getMinDropRange(), level.getMaxDropRange());
      if (!containers.empty()) {
        auto fit = containers.find(level.getLevelMap());
        ASSERT_NE(fit, containers.end()) << level.getLevelMap();
        // The level's drop window may be narrower than its container's but not reach past it, and
        // balls may not start lower than the container's height.
        EXPECT_GE(level.getMinDropRange(), fit->second.dropMin);
        EXPECT_LE(level.getMaxDropRange(), fit->second.dropMax);
        EXPECT_GE(level.getDropHeight(), fit->second.dropHeight);
      }
      // No more than a person is asked for: 45 moves or 120 seconds; a goods level gives room
      // to aim (the designer's floor of 12 moves).
      if (level.getLevelMode() == "classic times") {
        EXPECT_GT(level.getLimitTimes(), 0);
        EXPECT_LE(level.getLimitTimes(), 120);
      } else {
        // Takes in both other modes, "classic chains" and "drop down", which are limited by moves
        // instead of seconds.
        EXPECT_GT(level.getLimitChains(), 0);
        EXPECT_LE(level.getLimitChains(), 45);
      }
      if (level.getLevelMode() == "drop down") {
        EXPECT_GE(level.getLimitChains(), 12);
        ASSERT_EQ(level.getCollectGoodsCount().size(), 3u);
        EXPECT_FALSE(level.getCollectGoods().empty());
        // Dropped once, one or two items: a third could never come.
        if (level.getGoodsRate() != 0 && level.getGoodsRate() != 1)
          EXPECT_EQ(level.getCollectGoods().size(), 1u);
      }
      // The order follows the goods types: ballType minus 500 is the index, so 500 is the mascot,
      // 501 the gem and 502 the plant. A new goods type needs an entry here.
      const char* suffix[] = {"_goods_mascot", "_goods_gem", "_goods_plant"};
      for (const auto& g : level.getCollectGoods()) {
        const std::string picture = "image/" + std::string(sign.name) + suffix[g->ballType - 500] + ".png";
        // Collected whether or not the assets are baked, so the count of 36 at the end holds in
        // both cases. Only the check for the file itself depends on them.
        goodsPictures.insert(picture);
        if (!containers.empty()) EXPECT_TRUE(GameTestSupport::hasBakedFile(picture)) << picture;
      }
      EXPECT_TRUE(level.getRewardGoods().empty()) << "reward balls in the file are never placed";
      for (const BallBeanList* list :
           {&level.getDefaultBalls(), &level.getIceBalls(), &level.getExpandBalls(), &level.getPetBalls(),
            &level.getBlackHoles()}) {
        for (const auto& b : *list) {
          // Remembered over the whole file for the last check, which wants each listed special
          // type used at least once.
          types.insert(b->ballType);
          EXPECT_TRUE(b->x >= 40 && b->x <= 600 && b->y >= 40 && b->y <= 760) << b->x << "," << b->y;
        }
      }
      for (const auto& b : level.getIceBalls()) EXPECT_TRUE(b->ballType >= 200 && b->ballType <= 202);
    }
  }
  // Comparing whole sets works both ways: a mode outside these three fails, and so does one that
  // no level uses.
  EXPECT_EQ(modes, (std::set<std::string>{"classic chains", "classic times", "drop down"}));
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(maps.count("map_" + std::to_string(m)), 1u) << m;
  // Twelve signs with three kinds of goods each make 36.
  EXPECT_EQ(goodsPictures.size(), 36u) << "every goods picture of every sign";
  for (int t : {200, 201, 202, 300, 301, 302, 600, 601, 602}) EXPECT_EQ(types.count(t), 1u) << t;
}

}  // namespace
