/*
 * Checks the loading screen that stands between the title and the map. A start puts its scene in
 * the director and sets texture decodes going on a background thread; finished decodes reach the
 * screen when the texture cache hands out its completions, and each one moves the caption on. The
 * tests drive that hand-over themselves, so no result hangs on thread timing. They also watch the
 * process-wide default pixel format, which is lowered while the pictures load and must be back at
 * 32 bits afterwards, even when the screen has been left early.
 */
#include <filesystem>

#include "Classes/field/GB2ShapeCache.h"
#include "Classes/shell/StringValue.h"
#include "Classes/title/MapLoaddingScene.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/services/Device.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

class LoadingTest : public TitleTest {
 protected:
  // The scene has to run for one frame before its child is looked up. The pointer returned is not
  // retained, so a test that reads the layer after the map may have opened holds it in a RefPtr of
  // its own. Null means the scene has no child, or its first child is of another type.
  MapLoaddingScene* start() {
    engine::Scene* scene = MapLoaddingScene::createScene();
    director()->runWithScene(scene);
    frame();
    return scene->getChildren().empty() ? nullptr
                                        : dynamic_cast<MapLoaddingScene*>(scene->getChildren().front());
  }
  // The completions the background thread has ready, delivered as a frame would.
  static void deliver() {
    // Waiting comes first: completions are handed out only for decodes that have finished, so
    // without the wait the number delivered would vary from run to run.
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->waitForAsyncDecodes();
    cache->processAsyncCompletions();
  }
};

TEST(LoadingCaption, ThePercentageIsRoundedHalfToEven) {
  struct Case {
    int loaded;
    const char* text;
  } cases[] = {{1, "Loading...4%"},   {2, "Loading...8%"},   {3, "Loading...12%"},  {4, "Loading...17%"},
               {12, "Loading...50%"}, {23, "Loading...96%"}, {24, "Loading...100%"}};
  for (const Case& c : cases) EXPECT_EQ(MapLoaddingScene::progressText(c.loaded), c.text);
  EXPECT_EQ(MapLoaddingScene::mapPicture(1), "map_01.png");
  EXPECT_EQ(MapLoaddingScene::mapPicture(24), "map_24.png");
}

// The first visit to the map: shapes at once, 24 pictures in the background as 16 bits, the
// caption counting up, then the map, with 32 bits the default again.
TEST_F(LoadingTest, LoadsTheShapesAndTheMapPicturesThenOpensTheMap) {
  MapLoaddingScene* loading = start();
  ASSERT_TRUE(loading);
  // Opening the map can take the layer out of the running scene, and its count and label are still
  // read after that.
  engine::RefPtr<MapLoaddingScene> keep(loading);
  EXPECT_EQ(loading->getProgressLabel()->getString(), "Loadding...");
  EXPECT_TRUE(GB2ShapeCache::sharedGB2ShapeCache()->hasShape("map_1"));
  EXPECT_TRUE(GB2ShapeCache::sharedGB2ShapeCache()->hasShape("ball_1"));
  // The lowered default is seen here before any completion is delivered, so the pictures decoded
  // from now on become 16-bit textures.
  EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGB565);

  deliver();
  EXPECT_EQ(loading->getLoadedCount(), MapLoaddingScene::kMapPictureCount);
  EXPECT_EQ(loading->getProgressLabel()->getString(), "Loading...100%");
  // Pictures are numbered from 1 to the count inclusive, and each must be found in the cache under
  // its bare file name.
  for (int n = 1; n <= MapLoaddingScene::kMapPictureCount; ++n) {
    engine::Texture2D* picture =
        engine::TextureCache::getInstance()->textureForKey(MapLoaddingScene::mapPicture(n));
    ASSERT_TRUE(picture) << n;
    EXPECT_EQ(picture->getPixelFormat(), engine::PixelFormat::RGB565) << n;
  }
  EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
  EXPECT_EQ(mapsOpened, 1);
}

// The layer is created but never put in a running scene, so the callback can be called by hand and
// the caption read at chosen counts.
TEST_F(LoadingTest, TheCaptionCountsEveryCompletion) {
  engine::RefPtr<MapLoaddingScene> loading(MapLoaddingScene::create());
  ASSERT_TRUE(loading);
  const std::pair<int, const char*> seen[] = {
      {1, "Loading...4%"}, {12, "Loading...50%"}, {24, "Loading...100%"}};
  int done = 0;
  for (const auto& [count, caption] : seen) {
    // done carries over from one row to the next: the rows make 1, then 11 more, then 12 more
    // calls, 24 in total.
    while (done < count) {
      // A null texture still counts as one completion, which is how a failed picture can move the
      // caption on.
      loading->loaddingCallBack(nullptr);
      ++done;
    }
    EXPECT_EQ(loading->getProgressLabel()->getString(), caption);
  }
  EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
  EXPECT_EQ(mapsOpened, 0) << "a scene that is not running opens nothing";
}

TEST_F(LoadingTest, ChineseCaptions) {
  engine::Device::setLanguageOverride(engine::LanguageType::Chinese);
  // The language reset goes with each change of the override, here and at the end, so that neither
  // this text nor a later test's is picked by the language used before.
  StringValue::resetLanguageForTests();
  EXPECT_EQ(MapLoaddingScene::progressText(12), "加载中...50%");
  engine::Device::clearLanguageOverride();
  StringValue::resetLanguageForTests();
}

TEST_F(LoadingTest, AMissingMapPictureStillCountsAndIsLoggedOnce) {
  // A copy of the resources without map_05.png.
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("starveil-loading-" + std::to_string(::getpid()));
  // A folder left by an earlier run with the same id would make the link calls below fail, because
  // create_symlink throws when the name exists.
  fs::remove_all(root);
  fs::create_directories(root / "ui" / "pics");
  const fs::path baked = GameTestSupport::resourceDir();
  for (const char* name : {"logo.png", "startscene_bg.png"})
    fs::copy_file(baked / "ui/pics" / name, root / "ui/pics" / name);
  for (int n = 1; n <= MapLoaddingScene::kMapPictureCount; ++n) {
    // The gap is made by leaving out one link; the other 23 pictures resolve to the real files.
    if (n == 5) continue;
    const std::string name = MapLoaddingScene::mapPicture(n);
    fs::create_symlink(baked / "ui/pics" / name, root / "ui/pics" / name);
  }
  fs::create_symlink(baked / "map", root / "map");
  fs::create_symlink(baked / "image", root / "image");
  fs::create_symlink(baked / "fonts", root / "fonts");
  GameTestSupport::useResourceRoot(root.string());
  std::vector<std::string> paths(AppDelegate::kSearchPaths,
                                 AppDelegate::kSearchPaths + AppDelegate::kSearchPathCount);
  engine::FileUtils::getInstance()->setSearchPaths(paths);

  // The capture begins before the scene starts, so a message logged while the loads are being
  // requested is counted too.
  GameTestSupport::LogCapture log;
  MapLoaddingScene* loading = start();
  ASSERT_TRUE(loading);
  engine::RefPtr<MapLoaddingScene> keep(loading);
  // Ends as soon as the map opens. The limit of ten rounds turns a screen stuck at 23 of 24 into a
  // failed expectation instead of an endless loop.
  for (int i = 0; i < 10 && mapsOpened == 0; ++i) {
    deliver();
    frame();
  }
  EXPECT_EQ(loading->getLoadedCount(), MapLoaddingScene::kMapPictureCount);
  EXPECT_EQ(mapsOpened, 1);
  EXPECT_EQ(log.count("map_05.png"), 1);
  director()->reset();
  // remove_all deletes symbolic links without following them, so the real resources behind them
  // stay in place.
  fs::remove_all(root);
}

// The scene is replaced while its decodes may still be under way. Their completions arrive
// afterwards and must not open the map over the new scene, yet the default pixel format must still
// return to 32 bits.
TEST_F(LoadingTest, ACompletionAfterTheSceneLeftOpensNothing) {
  MapLoaddingScene* loading = start();
  ASSERT_TRUE(loading);
  director()->replaceScene(engine::Scene::create());
  // The frame lets the replacement take effect before the late completions are delivered.
  frame();
  for (int i = 0; i < 5; ++i) {
    deliver();
    frame();
  }
  EXPECT_EQ(mapsOpened, 0);
  EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
}

}  // namespace
}  // namespace titletest
