// Every label a player can meet, in both languages with the real fonts: the game scene's bars on
// a level of every target shape, every dialog around a level, the prop dialogs and offers, the
// help's pages over the game and the title, the title, the map and its dialogs, the loading
// scene. Each label's drawn lines must keep inside its box and its panel and clear of the other
// labels (game/support/LabelBounds.h). With STARVEIL_SHOTS=DIR every screen checked is also saved
// there as a picture to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/dialogs/PassLevelDialog.h"
#include "Classes/dialogs/Store.h"
#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/map/ComingsoonDialog.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/platform/AdsVideoDialog.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/title/MapLoaddingScene.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "engine/backend/Image.h"
#include "engine/services/Device.h"
#include "game/dialogs/DialogTestKit.h"
#include "game/support/LabelBounds.h"
#include "game/support/OffscreenSdl.h"

namespace labelsfit {
namespace {

using Prefs = MyCCUserDefault;

// A level's target shape: what its bars and dialogs lay out.
struct Shape {
  std::string mode;
  bool ice = false;
  int goodsKinds = 0;
  bool operator<(const Shape& o) const {
    return std::tie(mode, ice, goodsKinds) < std::tie(o.mode, o.ice, o.goodsKinds);
  }
};

class LabelsFitTest : public GameTestSupport::OffscreenRenderTest<dialogtest::DialogSceneTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    if (IsSkipped()) return;
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
    LevelXmlParse::loadLevelFile(GameTestSupport::resourceDir() + "/level/levels.xml");
    if (const char* dir = std::getenv("STARVEIL_SHOTS")) shotDir = dir;
  }

  void useLanguage(bool chinese) {
    language = chinese ? "zh" : "en";
    OffscreenRenderTest::useLanguage(chinese ? engine::LanguageType::Chinese : engine::LanguageType::English);
    host(HostClasses::kAppUtils, "isCnUser", HostClasses::kBool,
         [chinese](const std::vector<std::string>&) { return std::string(chinese ? "true" : "false"); });
  }

  // The level of each target shape with the widest numbers (the most goods of a kind, then the
  // highest score target): the longest texts its bars and dialogs will show.
  static std::vector<int> levelOfEveryShape() {
    std::map<Shape, std::pair<std::pair<int, int>, int>> widest;
    for (const auto& [number, level] : LevelXmlParse::getGameLevelData()) {
      std::vector<int> goods = level->getCollectGoodsCount();
      goods.resize(3);
      const Shape shape{
          level->getLevelMode(), !level->getIceBalls().empty(),
          static_cast<int>(std::count_if(goods.begin(), goods.end(), [](int n) { return n > 0; }))};
      const std::pair<int, int> width{*std::max_element(goods.begin(), goods.end()),
                                      level->getScoreTargets()};
      auto it = widest.find(shape);
      if (it == widest.end() || width > it->second.first) widest[shape] = {width, number};
    }
    std::vector<int> levels;
    for (const auto& entry : widest) levels.push_back(entry.second.second);
    return levels;
  }

  // The faults of the running scene's labels, each a test failure naming the screen.
  void expectFit(const std::string& screen) {
    const std::string where = screen + " (" + language + ")";
    if (!shotDir.empty()) {
      std::string file = where;
      std::replace_if(
          file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      shoot().savePng(shotDir + "/" + file + ".png");
    }
    const engine::Size visible = director()->getVisibleSize();
    for (const std::string& fault :
         GameTestSupport::labelFaults(director()->getRunningScene(), engine::Rect(engine::Vec2(), visible)))
      ADD_FAILURE() << where << ": " << fault;
  }

  void closeScene() {
    engine::MessageBox::closeAll();
    director()->replaceScene(engine::Scene::create());
    frames(2);
    game = nullptr;
    engine::AutoreleasePool::instance().clear();
  }

  GameScene* openLevel(int level) {
    engine::Random::seed(7);
    GameScene* scene = open(level);
    frames(150);  // after "Ready!" and "Go!" have flown through
    return scene;
  }

  // Every goods item of the level brought down: the bar's counts at their widest.
  void collectEverything(int level) {
    const LevelBean* bean = LevelXmlParse::getLevel(level);
    std::vector<int> goods = bean->getCollectGoodsCount();
    goods.resize(3);
    if (goods[0] + goods[1] + goods[2] == 0) return;
    game->onUpdateCollectGoods(goods[0], goods[1], goods[2], engine::Vec2(320, 480));
    seconds(1);
  }

  // The bars, the level detail, the out-of-chains dialog and the game over of one level.
  void walkLosingLevel(int level) {
    const std::string name = "level " + std::to_string(level);
    ASSERT_TRUE(openLevel(level));
    expectFit(name + " bars");
    collectEverything(level);
    const LevelBean* target = LevelXmlParse::getLevel(level);
    game->onUpdateScore(target->getScoreTargets() * 2);
    frames(2);
    expectFit(name + " bars, every goods item down and twice the target scored");
    LevelDetailDialog::show(game.get(), GameScene::kZPassLevel + 1, false, nullptr);
    seconds(1.5);
    expectFit(name + " detail");
    LevelDetailDialog::hide();
    frames(30);
    const LevelBean* bean = LevelXmlParse::getLevel(level);
    lose(bean->getScoreTargets() - 1, static_cast<int>(bean->getIceBalls().size()));
    seconds(1.5);
    if (OutOfChainsDialog::sIsShowing) {
      expectFit(name + " out of chains");
      OutOfChainsDialog::sInstance->endGame(nullptr);
      seconds(1.5);
    }
    expectFit(name + " game over");
    closeScene();

    ASSERT_TRUE(openLevel(level));
    win(bean->getScoreTargets() * 2, 5);
    seconds(2);
    expectFit(name + " passed");
    closeScene();
  }

  // The four props' buy and use dialogs and video offers, the continue offer, the quit, the
  // settings panel and every help page over a level.
  void walkPropsAndHelp(int level) {
    ASSERT_TRUE(openLevel(level));
    offerVideos(true);  // without a video ready there is no offer to look at
    for (int prop : {kPropFireDragon, kPropMagicFinger, kPropMagicBrush, kPropMoreChains}) {
      const std::string name = "prop " + std::to_string(prop);
      BuyDialog::show(game.get(), GameScene::kZPropDialogs, prop);
      seconds(1.5);
      expectFit(name + " buy");
      BuyDialog::hide();
      frames(30);
      UsePropDialog::show(game.get(), GameScene::kZPropDialogs, prop, nullptr);
      seconds(1);
      expectFit(name + " use");
      UsePropDialog::hide();
      AdsVideoDialog::show(game.get(), GameScene::kZVideo, prop);
      ASSERT_TRUE(AdsVideoDialog::sIsShowing) << name;
      seconds(1);
      expectFit(name + " video offer");
      AdsVideoDialog::hide();
      frames(30);
    }
    AdsVideoDialog::show(game.get(), GameScene::kZVideo, GameScene::kRewardTypeContinue);
    ASSERT_TRUE(AdsVideoDialog::sIsShowing);
    seconds(1);
    expectFit("continue video offer");
    AdsVideoDialog::hide();
    frames(30);
    game->showSetting(nullptr);
    seconds(1.5);
    expectFit("settings over the level");
    // The help as the settings panel's help button opens it.
    game->onOpenHelp();
    walkHelp(GuideLayer::sInstance, "help over the level");
    if (SettingLayer::sIsShowing) game->showSetting(nullptr);
    seconds(1.5);
    GameOverDialog::show(game.get(), GameScene::kZPassLevel, true);
    seconds(1.5);
    expectFit("quit game over");
    closeScene();
  }

  // Every page of the help, at moments of its script (the prop pages' strips come up late).
  void walkHelp(GuideLayer* guide, const std::string& name) {
    ASSERT_NE(guide, nullptr);
    for (int page = 1; page <= GuideLayer::kPageCount; ++page) {
      while (guide->getPageIndex() < page) guide->nextGuide(nullptr);
      // Pages 1-7 keep their texts; a prop page brings its strip and its tips up as it plays.
      const std::vector<float> moments =
          page < GuideLayer::kFirstPropPage ? std::vector<float>{1.0f} : std::vector<float>{1.0f, 2.4f, 6.0f};
      float elapsed = 0;
      for (float at : moments) {
        seconds(at - elapsed);
        elapsed = at;
        expectFit(name + " page " + std::to_string(page) + " at " +
                  std::to_string(static_cast<int>(at * 10)));
      }
    }
    GuideLayer::hide();
    frames(2);
  }

  void walkTitleAndMap() {
    Prefs::saveStringForKey(Prefs::kSlotDailyAwardDate, "");
    engine::MessageBox::clearShown();
    director()->replaceScene(StartSceneLayer::createScene());
    seconds(1);
    expectFit("title, daily award");
    engine::MessageBox::closeAll();
    frames(2);
    engine::Scene* title = director()->getRunningScene();
    ASSERT_FALSE(title->getChildren().empty());
    auto* layer = dynamic_cast<StartSceneLayer*>(title->getChildren().front());
    ASSERT_NE(layer, nullptr);
    expectFit("title");
    layer->help(nullptr);
    walkHelp(GuideLayer::sInstance, "help over the title");
    RateAppDialog::show(layer, StartSceneLayer::kZRateDialog);
    seconds(1);
    expectFit("rate over the title");
    RateAppDialog::hide();
    frames(30);
    WeChatDialog::show(layer, 102);
    seconds(1);
    expectFit("wechat");
    WeChatDialog::hide();
    closeScene();

    engine::Scene* loading = MapLoaddingScene::createScene();
    director()->replaceScene(loading);
    frames(1);
    if (auto* scene = dynamic_cast<MapLoaddingScene*>(loading->getChildren().front())) {
      for (int i = 0; i < 12; ++i) scene->loaddingCallBack(nullptr);
      expectFit("loading");
    }
    closeScene();

    GameTestSupport::clearStore();
    Prefs::saveIntForStringKey(Prefs::kKeyHasShowedGuide, 1);
    engine::Scene* map = MapSceneLayer::createScene();
    director()->replaceScene(map);
    seconds(1);
    expectFit("map, new user award");
    engine::MessageBox::closeAll();
    frames(2);
    expectFit("map");
    engine::Node* mapLayer = map->getChildren().front();
    ::Store::show(mapLayer, 101, nullptr);
    seconds(2.5);
    expectFit("store");
    ::Store::hide();
    frames(30);
    RateAppDialog::show(mapLayer, 1000);
    seconds(1);
    expectFit("rate over the map");
    RateAppDialog::hide();
    frames(30);
    ComingsoonDialog::show(mapLayer, 100, nullptr);
    seconds(1);
    expectFit("coming soon");
    ComingsoonDialog::hide();
    closeScene();

    // A player well on: every level up to the current one passed, with its label and stars.
    for (int level = 1; level < kWellOn; ++level) Prefs::saveLevelRecord(level, {2, 1000, 1 + level % 3});
    Prefs::saveLevelRecord(kWellOn, {1, 0, 0});
    Prefs::saveIntForKey(Prefs::kSlotMarkerLevel, kWellOn);
    Prefs::saveIntForStringKey(Prefs::kKeyCurrentLevel, kWellOn);
    director()->replaceScene(MapSceneLayer::createScene());
    seconds(1);
    engine::MessageBox::closeAll();
    frames(2);
    expectFit("map, level " + std::to_string(kWellOn) + " reached");
    closeScene();
  }

  static constexpr int kWellOn = 100;
  std::string language = "en";
  std::string shotDir;
};

TEST_F(LabelsFitTest, EveryLabelKeepsInsideItsPanelInBothLanguages) {
  Prefs::saveIntForKey(Prefs::kEggCount, 1, 35);
  const std::vector<int> levels = levelOfEveryShape();
  ASSERT_GE(levels.size(), 4u);
  for (bool chinese : {false, true}) {
    useLanguage(chinese);
    // Every target at the largest a level file may ask for.
    LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/wide_levels.xml");
    walkLosingLevel(1);
    walkLosingLevel(2);
    LevelXmlParse::loadLevelFile(GameTestSupport::resourceDir() + "/level/levels.xml");
    for (int level : levels) walkLosingLevel(level);
    walkPropsAndHelp(levels.front());
    walkTitleAndMap();
  }
}

}  // namespace
}  // namespace labelsfit
