// The SDL backend in a real window on an X server (Xvfb under ctest, at two screen sizes): the
// first window's size, the size and place kept for the next run, the renderer chosen where GL is
// a software rasteriser, and frames kept in a texture on a GL renderer. Skipped unless
// STARVEIL_WINDOW_TESTS=1 (the ctest entries that start Xvfb set it); STARVEIL_EXPECT_WINDOW
// (WxH) names the first window's size the screen must give.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/LogCapture.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "tests/engine/backend/FrameScenario.h"

namespace engine {
namespace {

class UnderX : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* wanted = std::getenv("STARVEIL_WINDOW_TESTS");
    if (!wanted || std::string(wanted) != "1")
      GTEST_SKIP() << "set STARVEIL_WINDOW_TESTS=1 under an X server";
    dir = std::filesystem::temp_directory_path() / ("starveil-window-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // The renderer SDL would take with nothing set, or the one named.
  static void askRenderer(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, name, SDL_HINT_OVERRIDE);
  }
  std::unique_ptr<SdlBackend> open(int w = 0, int h = 0) {
    SdlBackendOptions options;
    options.width = w;
    options.height = h;
    options.vsync = false;
    options.placementFile = (dir / "window-placement.txt").string();
    return SdlBackend::create(options);
  }
  // Events until the window reports what was asked of it.
  static void settle(SdlBackend& backend) {
    BackendEvent event;
    for (int i = 0; i < 50; ++i) {
      SDL_PumpEvents();
      while (backend.pollEvent(event)) {
      }
      SDL_Delay(10);
    }
  }
  std::filesystem::path dir;
};

TEST_F(UnderX, FirstWindowIsTwoByThreeAtMostOfTheScreenWithHighDensityDrawing) {
  askRenderer("software");
  auto backend = open();
  ASSERT_TRUE(backend);
  SDL_Window* window = backend->sdlWindow();
  ASSERT_TRUE(window);
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const WindowPlacement first = firstWindowPlacement(usable);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, first.width);
  EXPECT_EQ(h, first.height);
  EXPECT_NEAR(static_cast<double>(h) / usable.h, 0.85, 0.01);
  if (const char* expected = std::getenv("STARVEIL_EXPECT_WINDOW"))
    EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), expected);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  int minW = 0, minH = 0;
  SDL_GetWindowMinimumSize(window, &minW, &minH);
  EXPECT_EQ(minW, std::min(kMinWindowWidth, w));
  EXPECT_EQ(minH, std::min(kMinWindowHeight, h));
  // The scene is drawn at the drawable's pixels, whatever the window's points are.
  int dw = 0, dh = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &dw, &dh);
  EXPECT_EQ(backend->frameSize(), Size(static_cast<float>(dw), static_cast<float>(dh)));
}

TEST_F(UnderX, TheNextWindowOpensWhereAndAsBigAsTheLastWasLeft) {
  askRenderer("software");
  {
    auto backend = open();
    ASSERT_TRUE(backend);
    SDL_SetWindowSize(backend->sdlWindow(), 400, 600);
    SDL_SetWindowPosition(backend->sdlWindow(), 40, 30);
    settle(*backend);
  }
  WindowPlacement kept;
  ASSERT_TRUE(loadWindowPlacement((dir / "window-placement.txt").string(), kept));
  EXPECT_EQ(kept.width, 400);
  EXPECT_EQ(kept.height, 600);
  auto again = open();
  ASSERT_TRUE(again);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(again->sdlWindow(), &x, &y);
  SDL_GetWindowSize(again->sdlWindow(), &w, &h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(x, kept.x);
  EXPECT_EQ(y, kept.y);
}

TEST_F(UnderX, WithoutDirectRenderingTheDefaultIsSoftwareAndTheLogSaysWhy) {
  askRenderer("");
  testing::LogCapture log;
  auto backend = open(64, 96);
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->rendererName(), "software");
  EXPECT_FALSE(backend->presentsFromTexture()) << "the software window keeps its own pixels";
  EXPECT_EQ(log.countContaining("software rasteriser"), 1u);
}

// On GL and on GLES 2 (the browser's renderer).
TEST_F(UnderX, OnGlFramesKeptInATextureComeOutAsWholeFrames) {
  // Mesa holds a few allocations in its libraries' globals until the process ends; with the
  // libraries kept loaded they stay reachable, rather than leaking when SDL unloads GL.
  for (const char* library :
       {"libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2",
        "libglapi.so.0", "libGLdispatch.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
  int tried = 0;
  for (const char* driver : {"opengl", "opengles2"}) {
    SCOPED_TRACE(driver);
    askRenderer(driver);
    auto backend = open(64, 96);
    ASSERT_TRUE(backend);
    if (backend->rendererName() != driver) continue;
    ++tried;
    EXPECT_TRUE(backend->presentsFromTexture());
    // The GL rasteriser may round an edge of a turned picture differently inside a clip.
    expectPartialFramesMatchWholeFrames(*backend, 2);
  }
  if (tried == 0) GTEST_SKIP() << "no GL on this display (Mesa's GL drivers)";
}

}  // namespace
}  // namespace engine
