// The headless driver fed whole scripts: every command, malformed lines, touches reaching the
// dispatcher where a mouse would, the field's hooks, and the same seed giving the same dump.
#include <gtest/gtest.h>

#include <box2d/box2d.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/common/ArgumentList.h"
#include "apps/headless/HeadlessDriver.h"
#include "apps/headless/HeadlessOptions.h"
#include "apps/headless/InputInjector.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/services/UserDefault.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using engine::Vec2;
using headless_test::nullBackend;
using Json = headless::Json;

// A private store for the whole binary, removed at the end.
class PrivateStore : public ::testing::Environment {
 public:
  // Points the store at a fresh temporary directory before the tests run, so the settings they
  // write stay apart from a player's own saves. The live store instance is dropped before the
  // directory changes, so the next user of the store opens it after the new path is set.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "starveil-headless-test-XXXXXX").string();
    // mkdtemp creates the directory and rewrites the six X's in place, which is why the pattern is
    // a mutable string and dir_ is copied from it only afterwards. On failure the assertion leaves
    // SetUp, and the literal pattern never becomes the data directory.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(dir_);
  }
  void TearDown() override {
    // The store lets go of its files before their directory is deleted. The error_code overload
    // keeps a failed removal from throwing during the teardown of the whole binary.
    engine::UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};
::testing::Environment* const gStore = ::testing::AddGlobalTestEnvironment(new PrivateStore);

// The baked sheets and body shapes a field needs, loaded as the game scene loads them (again
// when an earlier test emptied the caches).
bool loadFieldResources() {
  // Loading alone is not taken as proof: a sample body shape for a ball, one for a map and a
  // sample sprite frame are looked up afterwards. When one is absent the result is false and the
  // field tests skip themselves instead of failing on a checkout without baked assets.
  PlayResources::ensureLoaded();
  return GB2ShapeCache::sharedGB2ShapeCache()->hasShape("ball_1") &&
         GB2ShapeCache::sharedGB2ShapeCache()->hasShape("map_1") &&
         engine::SpriteFrameCache::getInstance()->spriteFrameByName("ball_1.png") != nullptr;
}

// Takes touches and the back key and remembers where they arrived.
class RecordingLayer : public engine::Layer {
 public:
  // The new layer is handed to autorelease, so a caller gets a plain pointer it does not own. The
  // touch test adds it to a scene at once and reads its records only while that scene is still
  // running.
  static RecordingLayer* create() {
    auto* layer = new RecordingLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  // Returning true claims the touch. As in cocos2d, a layer that declines the beginning of a touch
  // is not sent its moves or its end, and the 'm' and 'u' records would be missing.
  bool onTouchBegan(engine::Touch* t) override {
    events.emplace_back('d', t->getLocation());
    return true;
  }
  void onTouchMoved(engine::Touch* t) override { events.emplace_back('m', t->getLocation()); }
  void onTouchEnded(engine::Touch* t) override { events.emplace_back('u', t->getLocation()); }
  void keyBackClicked() override { ++backs; }

  // Arrivals in order: 'd' for down, 'm' for move, 'u' for up, each with the location the touch
  // reported, which the test compares with the design points of its script.
  std::vector<std::pair<char, Vec2>> events;
  int backs = 0;
};

// Scripts run against the engine's shared director, so a scene that a test sets running beforehand
// is the one its commands act on. The base fixture launches the game, and runFieldScene can then
// replace the running scene with a bare field.
class HeadlessScriptTest : public headless_test::LaunchedGameTest {
 protected:
  // The reference to the field is given up before the base class tears the game down. Left to the
  // member's destructor, it would keep the field alive until after that teardown.
  void TearDown() override {
    field = nullptr;
    LaunchedGameTest::TearDown();
  }

  // Every answer line of a script, parsed.
  std::vector<Json> run(const std::string& script) {
    // Each call builds a new driver over the script text and parses what it printed, one JSON
    // value per output line. Blank and comment lines print nothing, so an index into the result
    // counts answers, not script lines.
    std::istringstream in(script);
    std::ostringstream out;
    driver = std::make_unique<headless::HeadlessDriver>();
    driver->run(in, out);
    return headless_test::jsonLines(out.str());
  }

  // The scene the game scene will be: a field with a level in the wide tub, centred at
  // (320, 480), so field point (x, y) is design point (x, y + 80).
  void runFieldScene(int refill = 0) {
    engine::Scene* scene = engine::Scene::create();
    // The reset clears what ran before, so a test can call this helper repeatedly, as the seed
    // test does, and begin each time with a new scene and a new field.
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->runWithScene(scene);
    field = BallsContainer::create();
    ASSERT_NE(field.get(), nullptr);
    field->setPosition(Vec2(320, 480));
    scene->addChild(field.get());
    LevelBean* level = LevelBean::create();
    level->setLevelNum(1);
    level->setLevelMode(kModeClassicChains);
    level->setLevelMap("map_1");
    level->setLevelHoroscopeName("baiyang");
    level->setBallsColorType({0, 1, 2, 3, 4});
    // With the default refill of 0 the level brings no beads of its own, so the board holds just
    // what a script adds and exact bead counts can be checked. The seed test passes 25 because it
    // wants random drops.
    level->setBallsCount(refill);
    // The dumps show this as chainsLeft: 20 before a group is taken and 19 after.
    level->setLimitChains(20);
    level->setMinDropRange(60);
    level->setMaxDropRange(580);
    level->setDropHeight(700);
    // The level is handed over last, when its settings are complete, so the field never receives a
    // half-filled one.
    field->setLevel(level);
  }

  // Kept as a member so that the driver outlives run(). The next run() replaces it, and otherwise
  // it goes with the fixture.
  std::unique_ptr<headless::HeadlessDriver> driver;
  engine::RefPtr<BallsContainer> field;
};

using headless_test::error;
using headless_test::ok;

TEST_F(HeadlessScriptTest, EveryCommandAnswersOnceInOrderBeforeAndAfterALevelOpens) {
  const std::vector<Json> a =
      run("# a comment, then a blank line and an indented comment\n"
          "\n"
          "   # indented\n"
          "frames 3\r\n"
          "seconds 0.5\n"
          "tap 10 20\n"
          "touch down 1 2\n"
          "touch move 3 4\n"
          "touch up 3 4\n"
          "key back\n"
          "store set - 3 two  words \n"
          "store get Game_Setting 3\n"
          "store get - 3\n"
          "store set Prop_Info 2 5\n"
          "store get Prop_Info 2\n"
          "dump\n"
          "settle 1\n"
          "field-tap 1 1\n"
          "field-touch down 1 1\n"
          "gravity 0 0\n"
          "add normal 0 100 100\n"
          "clear\n"
          "prop 2\n"
          "guide off\n"
          "level 1\n"
          "store get-key KEY_CURRENT_LEVEL\n"
          "dump\n"
          "prop 2\n"
          "quit\n"
          "frames 1\n");
  ASSERT_EQ(a.size(), 26u);  // nothing for the comments, nothing after quit
  EXPECT_EQ(a[0]["frames"], 3);
  EXPECT_EQ(a[1]["frames"], 30);
  // The counter runs on across commands: 3 frames, then half a second at 60 frames a second adds
  // 30, giving 33.
  EXPECT_EQ(a[1]["frame"], 33);
  EXPECT_EQ(a[2]["frames"], 2);  // a tap is a down frame and an up frame
  for (int i = 0; i <= 6; ++i) EXPECT_TRUE(ok(a[i])) << a[i];
  // From 33 the tap adds two frames, and the three touch commands and the back key add four more,
  // giving 39.
  EXPECT_EQ(a[6]["frame"], 39);

  // The slot form and the named form reach the same record; the value keeps its inner spaces.
  EXPECT_EQ(a[7]["value"], "two  words");
  // The script line ends in a space after "words". That one is trimmed, while the two spaces
  // inside the value survive.
  EXPECT_EQ(a[8]["value"], "two  words");
  // The record's key is the name with the slot number appended, and "-" in the name's place
  // reaches the same Game_Setting record.
  EXPECT_EQ(a[9]["key"], "Game_Setting3");
  EXPECT_EQ(a[9]["value"], "two  words");
  // Read back through the game's own accessor, the text written by the script comes out as the
  // integer 5. The level opened later in this script relies on that count.
  EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, 2), 5);
  EXPECT_EQ(a[11]["value"], "5");

  EXPECT_TRUE(ok(a[12]));
  // No level has been opened yet, so the dump still succeeds but gives null for the field and the
  // bars instead of leaving them out or failing.
  EXPECT_EQ(a[12]["scene"], "engine::Scene");
  EXPECT_EQ(a[12]["dialogs"], Json::array());
  EXPECT_TRUE(a[12]["field"].is_null());
  EXPECT_TRUE(a[12]["bars"].is_null());

  // Every field command names the missing field; line numbers count the skipped lines too.
  for (int i = 13; i <= 18; ++i) {
    EXPECT_FALSE(ok(a[i])) << a[i];
    EXPECT_NE(error(a[i]).find("no play field"), std::string::npos) << a[i];
  }
  EXPECT_EQ(a[13]["line"], 17);
  EXPECT_NE(error(a[19]).find("no game scene"), std::string::npos) << a[19];

  // level stores the current level and opens the game scene, playable: no tutorial over it.
  EXPECT_TRUE(ok(a[20]));
  ASSERT_TRUE(ok(a[21])) << a[21];
  EXPECT_EQ(a[21]["scene"], "GameScene");
  EXPECT_FALSE(a[21]["guide"].get<bool>());
  EXPECT_EQ(a[22]["value"], "1");
  // With the guide off no tutorial opens, yet it is recorded as already shown.
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide), 1);
  const Json& dump = a[23];
  EXPECT_EQ(dump["scene"], "GameScene");
  ASSERT_TRUE(dump["field"].is_object()) << dump;
  EXPECT_EQ(dump["field"]["level"], 1);
  for (const char* kind : {"mascots", "gems", "plants"}) EXPECT_EQ(dump["field"][kind], 0) << kind;
  // Asserted first because the next check dereferences the level. The score bar holds text, so the
  // level's chain limit is turned into a string to compare.
  ASSERT_NE(LevelXmlParse::getLevel(1), nullptr);
  EXPECT_EQ(dump["bars"]["score"]["chainsAndTimeCount"],
            std::to_string(LevelXmlParse::getLevel(1)->getLimitChains()));
  EXPECT_EQ(dump["bars"]["score"]["scoreCount"], "0");
  // This is the 5 that "store set Prop_Info 2 5" wrote before the level opened. It shows up again
  // as the owned count when "prop 2" arms the same prop.
  EXPECT_EQ(dump["bars"]["props"]["magicFinger"], "5");
  // An owned prop is armed as its button arms it.
  ASSERT_TRUE(ok(a[24])) << a[24];
  EXPECT_EQ(a[24]["usePropType"], kPropMagicFinger);
  EXPECT_EQ(a[24]["owned"], 5);
  EXPECT_TRUE(ok(a[25]));
}

// The level is opened twice in one script, first with the guide on and then with it off, so the
// stored flag can be compared after each opening. The last line is a bad argument and must be
// refused.
TEST_F(HeadlessScriptTest, GuideOnLeavesTheTutorialToTheGameScene) {
  const std::vector<Json> a =
      run("guide on\nlevel 1\nstore get-key KEY_HAS_SHOWED_GUIDE\nguide off\nlevel 1\n"
          "store get-key KEY_HAS_SHOWED_GUIDE\nguide sideways\n");
  ASSERT_EQ(a.size(), 7u);
  ASSERT_TRUE(ok(a[1])) << a[1];
  // The scene marks the tutorial seen only when it really opened one.
  EXPECT_EQ(a[2]["value"], a[1]["guide"].get<bool>() ? "1" : "0");
  // The second opening must have no tutorial whatever the first one did, and the flag must read 1
  // afterwards even if the first opening left it at 0.
  ASSERT_TRUE(ok(a[4])) << a[4];
  EXPECT_FALSE(a[4]["guide"].get<bool>());
  EXPECT_EQ(a[5]["value"], "1");
  EXPECT_NE(error(a[6]).find("usage: guide on|off"), std::string::npos);
}

TEST_F(HeadlessScriptTest, MalformedLinesAreErrorAnswersAndTheScriptGoesOn) {
  // Each pair is a script line and a fragment its error must contain. Neighbouring cases separate
  // the checks: "frames 99999999999999999999" does not fit an integer and fails as a number, while
  // "frames 999999999" parses and fails the range. In the same way "tap 1e999 1" overflows to a
  // value that is not finite, and "tap 1e9 1" is finite but too far out. "level 99999" gets past
  // the range check and fails because there is no such level.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"bogus", "unknown command 'bogus'"},
      {"FRAMES 1", "unknown command"},
      {"frames", "usage: frames K"},
      {"frames 1 2", "usage: frames K"},
      {"frames -1", "between 0 and"},
      {"frames 12x", "whole number"},
      {"frames 99999999999999999999", "whole number"},
      {"frames 999999999", "between 0 and"},
      {"seconds nan", "finite"},
      {"seconds inf", "finite"},
      {"seconds -1", "between"},
      {"settle 1 2", "usage: settle"},
      {"touch sideways 1 2", "usage: touch down|move|up"},
      {"touch down 1", "usage: touch"},
      {"tap 1 two", "finite"},
      {"tap 1e999 1", "finite"},
      {"tap 1e9 1", "between"},
      {"key front", "key back"},
      {"key", "usage: key back"},
      {"store", "usage: store get"},
      {"store get", "usage: store get NAME SLOT"},
      {"store get - x", "SLOT must be a whole number"},
      {"store get - 99999999999", "SLOT must be between"},
      {"store set - 4", "usage: store set NAME SLOT VALUE"},
      {"store get-key", "usage: store get-key KEY"},
      {"store get-key a b", "usage: store get-key KEY"},
      {"dump now", "usage: dump"},
      {"level", "usage: level N"},
      {"level 0", "between 1 and"},
      {"level abc", "whole number"},
      {"level 99999", "no level 99999"},
      {"quit now", "usage: quit"},
      {"add", "usage: add normal"},
      {"prop", "usage: prop N"},
      {"prop 5", "between 0 and 4"},
      {"guide", "usage: guide on|off"},
      {"\xff\xfe", "unknown command"},
  };
  std::string script;
  for (const auto& c : cases) script += c.first + "\n";
  // A valid command closes the script, so its answer shows that the errors before it did not stop
  // the run. It accounts for the one extra answer expected below.
  script += "dump\n";
  const std::vector<Json> a = run(script);
  ASSERT_EQ(a.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_FALSE(ok(a[i]));
    EXPECT_NE(error(a[i]).find(cases[i].second), std::string::npos) << a[i];
    // Each case fills exactly one line and none is skipped, so case i must report line i + 1.
    EXPECT_EQ(a[i]["line"], static_cast<int>(i + 1));
  }
  EXPECT_TRUE(ok(a.back()));
  // Nothing malformed was written: the refused "store set" left the record alone.
  EXPECT_EQ(MyCCUserDefault::getDataForKey("", 4), "");
}

// Runs the same command against a store that can write and one that cannot. Both must succeed, and
// only the persisted member tells them apart.
TEST_F(HeadlessScriptTest, AStoreSetSaysWhetherItsValueOutlivesTheRun) {
  EXPECT_EQ(run("store set - 3 kept\n").at(0)["persisted"], true);
  // A data directory that cannot exist (its parent is a file): the store lives in memory.
  const std::string saves = engine::UserDefault::getDataDirectory();
  // A regular file in the parent's place makes creating the directory fail for any user. Taking
  // away write permission would not stop a run as root.
  const std::string blocker = saves + "/blocker";
  std::ofstream(blocker) << "x";
  engine::UserDefault::setDataDirectory(blocker + "/saves");
  const Json answer = run("store set - 3 lost\n").at(0);
  // The working directory is put back before the answer is checked and before the blocker is
  // deleted, so later tests go on with the private store.
  engine::UserDefault::setDataDirectory(saves);
  std::filesystem::remove(blocker);
  EXPECT_TRUE(ok(answer)) << answer;
  EXPECT_EQ(answer["persisted"], false) << answer;
}

TEST_F(HeadlessScriptTest, BytesThatAreNotUtf8StillGiveValidJsonLines) {
  // The byte 0xE9 opens a three-byte UTF-8 sequence, and the newline after it cannot continue one,
  // so the value is invalid UTF-8. run() parses each output line, so a driver that echoed the byte
  // raw would already fail there. The stored record is compared separately because the echoed text
  // cannot carry that byte unchanged.
  const std::vector<Json> a = run("store set - 7 caf\xe9\nstore get - 7\n");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_TRUE(ok(a[1]));
  EXPECT_EQ(MyCCUserDefault::getStringForKey(7), "caf\xe9");  // stored as given
}

TEST_F(HeadlessScriptTest, TouchesAndBackArriveWhereAMouseWouldPutThem) {
  struct FrameCase {
    engine::Size frame;
  };
  // The frame equals the 640 by 960 design size, then has half its scale, then is wider than its
  // proportions. The expected points are the same in all three, so the conversion to window
  // coordinates and back must cancel out. In the half-size frame, for example, design x 100 lies
  // at window x 50.
  for (const FrameCase& c : {FrameCase{{640, 960}}, FrameCase{{320, 480}}, FrameCase{{800, 960}}}) {
    SCOPED_TRACE(c.frame.width);
    nullBackend().setFrameSize(c.frame);
    AppDelegate().applicationDidFinishLaunching();  // the policy follows the frame
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    // Touches and the back key are both opted into, as a cocos2d layer receives neither by
    // default.
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->runWithScene(scene);

    const std::vector<Json> a =
        run("tap 100 200\ntouch down 10 950\ntouch move 630 5\ntouch up 630 5\nkey back\n");
    ASSERT_EQ(a.size(), 5u);
    // Four touch commands give five events, because the tap counts as a down and an up at the same
    // point with no move between.
    const std::vector<std::pair<char, Vec2>> expected = {
        {'d', {100, 200}}, {'u', {100, 200}}, {'d', {10, 950}}, {'m', {630, 5}}, {'u', {630, 5}}};
    ASSERT_EQ(layer->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(layer->events[i].first, expected[i].first);
      // The points pass through window coordinates in floating point, so they are compared with a
      // small tolerance.
      EXPECT_NEAR(layer->events[i].second.x, expected[i].second.x, 0.01f);
      EXPECT_NEAR(layer->events[i].second.y, expected[i].second.y, 0.01f);
    }
    EXPECT_EQ(layer->backs, 1);
    // The scene owns the layer, so the layer pointer must not be used after this reset.
    engine::Director::getInstance()->reset();
  }
  // The fixture's usual frame comes back, and the launch is repeated after it because the scaling
  // policy is worked out from the frame size at launch.
  nullBackend().setFrameSize(engine::Size(640, 960));
  AppDelegate().applicationDidFinishLaunching();
}

// The three beads of colour 0 stand in a row 70 points apart, and tapping the middle one should
// take the whole group. Gravity is zero so that beads stay where they were added and the tap finds
// its target. The rest of the script tries the other adders, both with good arguments and with
// ones that must be refused.
TEST_F(HeadlessScriptTest, FieldHooksAddersTouchesAndDump) {
  if (!loadFieldResources()) GTEST_SKIP() << "baked sheets and shapes are missing";
  runFieldScene();
  const std::vector<Json> a =
      run("gravity 0 0\n"
          "add normal 0 100 300\n"
          "add normal 0 170 300\n"
          "add normal 0 240 300\n"
          "add normal 1 500 600\n"
          "add ice 201 2 400 150\n"
          "add expand 300 550 150\n"
          "add reward 400 3 100 600\n"
          "add reward 401 100 300 600\n"
          "frames 100\n"  // the start banner runs out: play begins (an empty field would reshuffle)
          "add normal 9 10 10\n"
          "add reward 400 100 1 1\n"
          "add goods 777 1 1\n"
          "add pet 600 300 300\n"
          "add blackhole 300 300\n"
          "add wizard 1 1\n"
          "dump\n"
          "tap 170 300\n"  // a design point: field (170, 220), no ball there
          "field-tap 170 300\n"
          "settle 5\n"
          "dump\n"
          "clear\n"
          "dump\n");
  ASSERT_EQ(a.size(), 23u);
  EXPECT_EQ(a[0]["gravity"], Json::array({0.0, 0.0}));
  for (int i = 1; i <= 9; ++i) ASSERT_TRUE(ok(a[i])) << a[i];
  EXPECT_EQ(a[1]["ball"]["type"], kBallTypeNormal);
  EXPECT_EQ(a[1]["ball"]["x"], 100.0);
  EXPECT_EQ(a[1]["ball"]["y"], 300.0);
  // The arguments of "add ice 201 2 400 150" are the kind, the colour, then x and y. Reading the
  // colour back as 2 guards that order.
  EXPECT_EQ(a[5]["ball"]["type"], kBallTypeIceTwoLayers);
  EXPECT_EQ(a[5]["ball"]["colour"], 2);
  EXPECT_EQ(a[7]["ball"]["type"], kBallTypeBomb);
  EXPECT_EQ(a[7]["ball"]["colour"], 3);
  // Kind 401 accepts the colour number 100, while the same number is refused for kind 400 further
  // down, so the colour check depends on the kind of reward.
  EXPECT_EQ(a[8]["ball"]["type"], kBallTypeLightning);
  // Refused arguments are errors, not silent successes.
  EXPECT_NE(error(a[10]).find("added no normal ball"), std::string::npos) << a[10];
  EXPECT_NE(error(a[11]).find("bomb's colour"), std::string::npos) << a[11];
  EXPECT_NE(error(a[12]).find("500, 501 or 502"), std::string::npos) << a[12];
  EXPECT_EQ(a[13]["ball"]["type"], kBallTypePetLovely) << a[13];
  EXPECT_EQ(a[14]["ball"]["type"], kBallTypeBlackHole) << a[14];
  EXPECT_NE(error(a[15]).find("usage: add"), std::string::npos) << a[15];

  const Json& before = a[16]["field"];
  ASSERT_TRUE(before.is_object()) << a[16];
  EXPECT_TRUE(before["started"].get<bool>());
  EXPECT_EQ(before["chainsLeft"], 20);
  // Eight beads were added before the start banner ran out, and the pet and the black hole came
  // after it. The four refused adds left nothing behind, so the total is ten.
  EXPECT_EQ(before["balls"].size(), 10u);
  int reds = 0;
  for (const Json& ball : before["balls"]) {
    // The comparison adds 1 for a normal bead of colour 0 and nothing otherwise. Checking the type
    // too keeps special balls that share the colour out of the count.
    reds += ball["type"] == kBallTypeNormal && ball["colour"] == 0;
    for (const char* member : {"type", "colour", "x", "y", "crushed", "crushCount"}) {
      EXPECT_TRUE(ball.contains(member)) << member;
    }
  }
  EXPECT_EQ(reds, 3);

  EXPECT_EQ(a[17]["design"], Json::array({170.0, 300.0}));
  // field-tap answers with the design point it pressed: the field's 300 plus the offset of 80 is
  // 380. The plain tap before it is echoed unchanged.
  EXPECT_EQ(a[18]["design"], Json::array({170.0, 380.0}));
  EXPECT_TRUE(a[19]["settled"].get<bool>()) << a[19];
  const Json& after = a[20]["field"];
  EXPECT_GT(after["score"].get<int>(), 0);
  EXPECT_EQ(after["chainsLeft"], 19);  // the miss spent no move, the group one
  // Ten beads less the three of the tapped group leave seven, and "clear" must report removing the
  // same seven.
  EXPECT_EQ(after["balls"].size(), 7u);
  EXPECT_FALSE(after["busy"].get<bool>());

  EXPECT_EQ(a[21]["removed"], 7);
  EXPECT_EQ(a[22]["field"]["balls"], Json::array());
}

TEST_F(HeadlessScriptTest, SameSeedGivesTheSameDump) {
  if (!loadFieldResources()) GTEST_SKIP() << "baked sheets and shapes are missing";
  const std::string script =
      "frames 120\n"
      "field-tap 320 100\n"
      "field-touch down 200 80\n"
      "field-touch move 260 90\n"
      "field-touch up 260 90\n"
      "settle 3\n"
      "dump\n";
  // Seeding comes before the field is built, since building and playing it both draw from the
  // shared generator. Another draw between the two, made in only some of the runs, would break the
  // equality.
  auto dumpWithSeed = [&](uint64_t seed) {
    engine::Random::seed(seed);
    runFieldScene(25);  // the refill draws colours and drop places from the generator
    const std::vector<Json> a = run(script);
    // An ASSERT macro returns without a value, which does not compile in a lambda that returns a
    // string. The count is therefore only expected, and an empty result is handled on the return
    // line.
    EXPECT_EQ(a.size(), 7u);
    return a.empty() ? std::string() : a.back().dump();
  };
  const std::string first = dumpWithSeed(7);
  const std::string second = dumpWithSeed(7);
  EXPECT_EQ(first, second);
  // Two empty boards would also be equal, so the dump must hold at least one ball for the
  // comparison to mean something.
  EXPECT_NE(first.find("\"balls\":[{"), std::string::npos) << first;
  // A different seed must change the dump. Otherwise the equality above could hold simply because
  // the seed had no effect.
  EXPECT_NE(dumpWithSeed(8), first);
}

TEST(HeadlessOptionsTest, DriverOptionsAndSharedOptionsTogether) {
  // The script and levels paths are compared only for valid cases. A rejected one must instead
  // leave a message.
  struct Case {
    std::vector<std::string> args;
    bool valid;
    std::string script, levels;
  };
  // Besides bad values, the table fixes which options go together: --all-levels and --repeat are
  // refused without --bot, and --bot is refused next to --script. The seed 9223372036854775807 is
  // 2^63 - 1, the largest accepted.
  const std::vector<Case> cases = {
      {{"--script", "s.txt", "--seed", "4", "--levels", "l.xml"}, true, "s.txt", "l.xml"},
      {{"--lang", "zh", "--data-dir", "/tmp/x"}, true, "", ""},
      {{"--script"}, false, "", ""},
      {{"--levels", ""}, false, "", ""},
      {{"--bot", "greedy", "--all-levels", "--repeat", "3", "--max-moves", "5"}, true, "", ""},
      {{"--levels", "l.xml", "--bot", "planner", "--level", "3"}, true, "", "l.xml"},
      {{"--bot", "smart"}, false, "", ""},
      {{"--all-levels"}, false, "", ""},
      {{"--repeat", "2"}, false, "", ""},
      {{"--bot", "greedy", "--script", "s.txt"}, false, "", ""},
      {{"--bot", "greedy", "--max-seconds", "nan"}, false, "", ""},
      {{"--bot", "greedy", "--repeat", "0"}, false, "", ""},
      {{"--seed", "-3"}, false, "", ""},
      // A value may also follow its option after '=', and only the first '=' splits.
      {{"--script=s=1.txt", "--seed=4", "--levels=l.xml"}, true, "s=1.txt", "l.xml"},
      {{"--seed="}, false, "", ""},
      {{"--bot=greedy", "--all-levels", "--repeat=3", "--max-moves=5"}, true, "", ""},
      {{"--seed", "9223372036854775807"}, true, "", ""},
      // 2^63 and beyond would read as the largest number, a seed never given.
      {{"--seed", "9223372036854775808"}, false, "", ""},
      {{"--seed", "99999999999999999999999"}, false, "", ""},
      // A folder reads as a script of no commands.
      {{"--script", "/"}, false, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"starveil-headless"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers refer into the strings in words, so they are collected only once that vector is
    // complete. Growing it afterwards could move the strings and leave argv dangling.
    for (std::string& w : words) argv.push_back(w.data());
    ArgumentList arguments(static_cast<int>(argv.size()), argv.data());
    headless::HeadlessOptions options;
    std::string message;
    // The parser gets the count and the words held by the ArgumentList, not the raw argv, so the
    // "--name=value" cases test the two working together.
    const bool parsed = headless::parseHeadlessOptions(arguments.argc(), arguments.argv(), options, message);
    EXPECT_EQ(parsed, c.valid) << c.args.front();
    if (!c.valid) {
      EXPECT_FALSE(message.empty());
      continue;
    }
    EXPECT_EQ(options.scriptPath, c.script);
    EXPECT_EQ(options.levelsPath, c.levels);
    // A prefix test, so both "--bot greedy" and "--bot=greedy" match. The valid cases that begin
    // this way share the values 3 and 5 checked here, and a new one must use them too. The planner
    // case begins with --levels and is not checked here.
    if (c.args.front().rfind("--bot", 0) == 0) {
      EXPECT_TRUE(options.bot.enabled);
      EXPECT_TRUE(options.bot.allLevels);
      EXPECT_EQ(options.bot.repeat, 3);
      EXPECT_EQ(options.bot.maxMoves, 5);
    }
  }
  // Each command or option listed must appear word for word in the help text, so a renamed or
  // dropped entry shows up here by name.
  const std::string help = headless::headlessUsage();
  for (const char* command :
       {"level N",       "frames K",      "seconds S",  "settle",       "touch down|move|up",
        "tap X Y",       "field-touch",   "field-tap",  "key back",     "store get NAME SLOT",
        "store set",     "store get-key", "dump",       "gravity X Y",  "add normal",
        "add ice",       "add expand",    "add reward", "add goods",    "add pet",
        "add blackhole", "clear",         "quit",       "guide on|off", "prop N",
        "--bot greedy",  "--all-levels",  "--repeat"}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
}

}  // namespace
