// The game in a real window (an X server, Xvfb under ctest): the title's play button clicked
// through SDL's event queue, and the window resized by the X server. Skipped unless
// STARVEIL_WINDOW_TESTS=1 (the ctest entry that starts Xvfb sets it).
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/title/MapLoaddingScene.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Random.h"
#include "game/support/OffscreenSdl.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

class WindowHabits : public TitleTest {
 protected:
  void SetUp() override {
    const char* wanted = std::getenv("STARVEIL_WINDOW_TESTS");
    if (!wanted || std::string(wanted) != "1")
      GTEST_SKIP() << "set STARVEIL_WINDOW_TESTS=1 under an X server";
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    GameTestSupport::dropTextures();
    engine::SdlBackendOptions options;
    options.width = 640;
    options.height = 960;
    options.vsync = false;
    auto backend = engine::SdlBackend::create(options);
    ASSERT_TRUE(backend) << "no window on this display";
    sdl = backend.get();
    engine::setBackend(std::move(backend));
    engine::FontAliases::instance().loadFile(GameTestSupport::resourceDir() + "/fonts/aliases.json");
    engine::Device::setLanguageOverride(engine::LanguageType::English);  // the shots' texts
    StringValue::resetLanguageForTests();
    TitleTest::SetUp();
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
    director()->setFixedDeltaTime(1.0f / 60);
  }
  void TearDown() override {
    if (!sdl) return;
    TitleTest::TearDown();
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
    GameTestSupport::dropOffscreenSdl();
  }
  // Frames with real time between them, so the X server's answers arrive.
  void pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::TextureCache::getInstance()->waitForAsyncDecodes();
      director()->drawScene();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // A left click at a design point, through SDL's queue as the mouse would.
  void click(const engine::Vec2& design) {
    const engine::Vec2 bars = director()->getLetterbox();
    const engine::Size frame = director()->getFrameSize();
    const int x = static_cast<int>(design.x * director()->getScaleX() + bars.x);
    const int y = static_cast<int>(frame.height - design.y * director()->getScaleY() - bars.y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.windowID = 1;
      SDL_PushEvent(&e);
      pump(1);
    }
  }
  // Asks the window manager for a size and waits until the window has it.
  bool resize(int w, int h) {
    SDL_Window* win = nullptr;
    for (Uint32 id = 1; id < 10 && !win; ++id) win = SDL_GetWindowFromID(id);
    if (!win) return false;
    SDL_SetWindowSize(win, w, h);
    for (int i = 0; i < 200; ++i) {
      pump(1);
      const engine::Size frame = director()->getFrameSize();
      if (static_cast<int>(frame.width) == w && static_cast<int>(frame.height) == h) {
        pump(2);
        return true;
      }
    }
    return false;
  }
  engine::Image shoot(const std::string& name) {
    pump(1);
    engine::Image shot;
    EXPECT_TRUE(sdl->readPixels(shot));
    GameTestSupport::expectMatchesGolden(shot, name);
    return shot;
  }
  // The node's box in window pixels (origin top-left): left, top, right, bottom.
  struct Box {
    float left, top, right, bottom;
  };
  Box pixelBox(engine::Node* node) const {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    const engine::Vec2 bars = director()->getLetterbox();
    const float s = director()->getScaleX(), fh = director()->getFrameSize().height;
    return {a.x * s + bars.x, fh - (b.y * s + bars.y), b.x * s + bars.x, fh - (a.y * s + bars.y)};
  }
  // Not the black of the bars or the clear colour.
  static bool painted(const engine::Image& shot, float x, float y) {
    const engine::Color4B p = shot.pixelAt(static_cast<int>(x), static_cast<int>(y));
    return p.r > 0 || p.g > 0 || p.b > 0;
  }

  engine::SdlBackend* sdl = nullptr;
};

TEST_F(WindowHabits, PlayLeadsOnAndBothBarsStayWholeAfterResizes) {
  AppDelegate app;
  app.applicationDidFinishLaunching();
  pump(3);
  StartSceneLayer* title = runningTitle();
  ASSERT_TRUE(title);
  shoot("window_title");
  click(centreOf(title->getPlayButton()));
  pump(3);
  EXPECT_EQ(mapsOpened, 1) << "the loading scene ran and opened the map";

  LevelXmlParse::loadLevelFile(GameTestSupport::resourceDir() + "/level/levels.xml");
  PlayResources::ensureLoaded();
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
  engine::Random::seed(7);
  director()->replaceScene(GameScene::scene());
  pump(120);
  for (auto [w, h] : {std::pair{1270, 990}, {1200, 600}, {640, 960}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    ASSERT_TRUE(resize(w, h));
    engine::Scene* scene = director()->getRunningScene();
    auto* game = dynamic_cast<GameScene*>(scene->getChildren().front());
    ASSERT_TRUE(game);
    const engine::Image shot = shoot("window_level1_" + std::to_string(w) + "x" + std::to_string(h));
    for (engine::Node* bar :
         {static_cast<engine::Node*>(game->getScoreBar()), static_cast<engine::Node*>(game->getPropBar())}) {
      const Box box = pixelBox(bar);
      EXPECT_GE(box.top, -0.5f);
      EXPECT_GE(box.left, -0.5f);
      EXPECT_LE(box.bottom, h + 0.5f);
      EXPECT_LE(box.right, w + 0.5f);
      // Drawn at both ends, just inside the edges.
      EXPECT_TRUE(painted(shot, (box.left + box.right) / 2, box.top + 2));
      EXPECT_TRUE(painted(shot, (box.left + box.right) / 2, box.bottom - 3));
    }
  }
}

}  // namespace
}  // namespace titletest
