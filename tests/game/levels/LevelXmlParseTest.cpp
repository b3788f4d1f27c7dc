#include <gtest/gtest.h>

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
  return "<levels><group levelName=\"" + group + "\">" + levels + "</group></levels>";
}

engine::RefPtr<LevelBean> onlyLevel(const LevelDictionary& levels) {
  EXPECT_EQ(levels.size(), 1u);
  return levels.empty() ? engine::RefPtr<LevelBean>() : levels.begin()->second;
}

std::vector<int> typesOf(const BallBeanList& list) {
  std::vector<int> types;
  for (const auto& b : list) types.push_back(b->ballType);
  return types;
}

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
  EXPECT_EQ(levels.begin()->first, 7);
  EXPECT_EQ(level->getLevelHoroscopeName(), "baiyang");
  EXPECT_EQ(level->getLevelNum(), 7);
  EXPECT_EQ(level->getLevelMode(), "classic times");  // empty text leaves the field unchanged
  EXPECT_EQ(level->getBallsColorType(), (std::vector<int>{3, 0, 5}));
  EXPECT_EQ(level->getBallsCount(), 45);  // given twice: the last value counts
  EXPECT_EQ(level->getLevelMap(), "map_3");
  EXPECT_EQ(level->getGoodsRate(), 1);
  EXPECT_EQ(level->getScoreTargets(), 2500);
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
  EXPECT_EQ(typesOf(level->getCollectGoods()), (std::vector<int>{500, 500, 502}));
  for (const auto& g : level->getCollectGoods()) {
    EXPECT_EQ(g->x, 0);
    EXPECT_EQ(g->y, 0);
    EXPECT_EQ(g->colorType, 100);
  }
  EXPECT_EQ(level->getMinDropRange(), 150);
  EXPECT_EQ(level->getMaxDropRange(), 490);
  EXPECT_EQ(level->getDropHeight(), 600);
}

TEST(LevelXmlParseTest, BallsAreFiledByTypeAndEggsCounted) {
  GameTestSupport::LogCapture log;
  auto levels = LevelXmlParse::parseLevelText(levelsXml(R"(
    <level><levelNum>3</levelNum><balls>
      <b x="10.5" y="20.25" ballType="100" colorType="2"/>
      <b x="1" y="1" ballType="200" colorType="0"/><b x="1" y="1" ballType="201" colorType="1"/>
      <b x="1" y="1" ballType="202" colorType="3"/>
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
  // Balls with a missing attribute or a position that is not a finite number are skipped.
  ASSERT_EQ(level->getDefaultBalls().size(), 1u);
  EXPECT_EQ(log.count("test.xml: level 3"), 4);
  const BallBean& first = *level->getDefaultBalls()[0];
  EXPECT_FLOAT_EQ(first.x, 10.5f);
  EXPECT_FLOAT_EQ(first.y, 20.25f);
  EXPECT_EQ(first.colorType, 2);
  EXPECT_EQ(typesOf(level->getIceBalls()), (std::vector<int>{200, 201, 202}));
  EXPECT_EQ(typesOf(level->getExpandBalls()), (std::vector<int>{300, 300, 301, 302}));
  EXPECT_EQ(level->getExpandBalls()[0]->colorType, 100);
  EXPECT_EQ(level->getRewardEggs(), 2);
  EXPECT_EQ(typesOf(level->getRewardGoods()), (std::vector<int>{400, 403}));
  EXPECT_EQ(typesOf(level->getPetBalls()), (std::vector<int>{600, 601}));
  EXPECT_EQ(typesOf(level->getBlackHoles()), (std::vector<int>{602}));
  EXPECT_TRUE(level->getCollectGoods().empty());  // goods among the balls go nowhere
}

TEST(LevelXmlParseTest, LaterLevelOfSameNumberWinsAndBadGroupsAreSkipped) {
  GameTestSupport::LogCapture log;
  const std::string xml = R"(<levels>
    <group levelName="baiyang">
      <level><levelNum>1</levelNum><levelMap>first</levelMap></level>
      <level><levelMap>unnumbered</levelMap></level>
    </group>
    <group><level><levelNum>2</levelNum></level></group>
    <group levelName="jinniu"><level><levelNum>1</levelNum><levelMap>second</levelMap></level></group>
  </levels>)";
  auto levels = LevelXmlParse::parseLevelText(xml, "dup.xml");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels.at(1)->getLevelMap(), "second");
  EXPECT_EQ(levels.at(1)->getLevelHoroscopeName(), "jinniu");
  EXPECT_EQ(levels.at(0)->getLevelMap(), "unnumbered");  // no levelNum: stored under 0
  EXPECT_EQ(levels.count(2), 0u);                        // its group had no levelName
  EXPECT_TRUE(log.contains("dup.xml"));
}

TEST(LevelXmlParseTest, MalformedOrMissingFileGivesEmptyDictionaryAndOneLogLine) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  for (const std::string& text :
       {std::string("<levels><group levelName='a'>"), std::string(""), std::string("not xml at all")}) {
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
  LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/two_levels.xml");
  const LevelDictionary& first = LevelXmlParse::getGameLevelData();
  EXPECT_EQ(&first, &LevelXmlParse::getGameLevelData());
  ASSERT_EQ(first.size(), 2u);
  ASSERT_NE(LevelXmlParse::getLevel(2), nullptr);
  EXPECT_EQ(LevelXmlParse::getLevel(2)->getLevelMode(), "drop down");
  EXPECT_EQ(LevelXmlParse::getLevel(3), nullptr);
}

struct ContainerFit {
  int dropMin = 0, dropMax = 0, dropHeight = 0;
};

// What the baker measured for each container map (empty when the assets are not baked).
std::map<std::string, ContainerFit> bakedContainers() {
  std::map<std::string, ContainerFit> fits;
  std::ifstream in(GameTestSupport::resourceDir() + "/map/containers.json");
  if (!in) return fits;
  const auto list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) return fits;
  for (const auto& c : list) {
    fits[c.value("name", "")] = {c.value("dropMin", 0), c.value("dropMax", 0), c.value("dropHeight", 0)};
  }
  return fits;
}

// The shipped first levels: at least twelve in the first star sign, covering every mode and
// every kind of the file format, each with a drop range and height that fit the containers.
TEST(LevelXmlParseTest, ShippedLevelsCoverEveryModeAndKind) {
  auto levels =
      LevelXmlParse::parseLevelFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/level/levels.xml");
  ASSERT_GE(levels.size(), 12u);
  const auto containers = bakedContainers();
  std::set<std::string> modes, maps;
  std::set<int> types, goodsRates;
  std::set<int> goodsKinds;
  for (int n = 1; n <= 12; ++n) {
    ASSERT_EQ(levels.count(n), 1u) << n;
    const LevelBean& level = *levels.at(n);
    EXPECT_EQ(level.getLevelHoroscopeName(), "baiyang") << n;
    modes.insert(level.getLevelMode());
    maps.insert(level.getLevelMap());
    EXPECT_FALSE(level.getBallsColorType().empty()) << n;
    for (int c : level.getBallsColorType()) EXPECT_TRUE(c >= 0 && c <= 5) << n;
    EXPECT_GT(level.getBallsCount(), 0) << n;
    EXPECT_GT(level.getScoreTargets(), 0) << n;
    EXPECT_LT(level.getMinDropRange(), level.getMaxDropRange()) << n;
    EXPECT_GE(level.getMinDropRange(), 0) << n;
    EXPECT_LE(level.getMaxDropRange(), 640) << n;
    EXPECT_GE(level.getDropHeight(), 560) << n;
    EXPECT_LE(level.getDropHeight(), 760) << n;
    // Inside the container's free span and no lower than its safe height for a full pile.
    auto fit = containers.find(level.getLevelMap());
    if (fit != containers.end()) {
      EXPECT_GE(level.getMinDropRange(), fit->second.dropMin) << n;
      EXPECT_LE(level.getMaxDropRange(), fit->second.dropMax) << n;
      EXPECT_GE(level.getDropHeight(), fit->second.dropHeight) << n;
    }
    if (level.getLevelMode() == "classic times") {
      EXPECT_GT(level.getLimitTimes(), 0) << n;
    } else {
      EXPECT_GT(level.getLimitChains(), 0) << n;
    }
    if (level.getLevelMode() == "drop down") {
      ASSERT_EQ(level.getCollectGoodsCount().size(), 3u) << n;
      EXPECT_FALSE(level.getCollectGoods().empty()) << n;
      goodsRates.insert(level.getGoodsRate());
    }
    for (const auto& g : level.getCollectGoods()) goodsKinds.insert(g->ballType);
    for (const BallBeanList* list : {&level.getDefaultBalls(), &level.getIceBalls(), &level.getExpandBalls(),
                                     &level.getRewardGoods(), &level.getPetBalls(), &level.getBlackHoles()}) {
      for (const auto& b : *list) types.insert(b->ballType);
    }
  }
  EXPECT_EQ(modes, (std::set<std::string>{"classic chains", "classic times", "drop down"}));
  EXPECT_GE(maps.size(), 6u);
  for (int t : {200, 201, 202, 300, 301, 302, 600, 601, 602}) EXPECT_EQ(types.count(t), 1u) << t;
  EXPECT_EQ(goodsKinds, (std::set<int>{500, 501, 502}));
  EXPECT_TRUE(goodsRates.count(0) && goodsRates.count(1));
}

}  // namespace
