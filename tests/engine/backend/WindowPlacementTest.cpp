/*
 * Checks the arithmetic that sizes and places the game window, and the small text file that
 * carries a placement from one run to the next. The sizing functions take display rectangles as
 * plain values, so screens of many shapes can be tried with no display at all. The file test saves
 * a placement, loads it back, then overwrites the same path with damaged texts and expects each to
 * be refused with one log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/LogCapture.h"
#include "engine/backend/sdl/WindowPlacement.h"

namespace engine {
namespace {

// The first window: 2:3 at about 85 % of the usable height, narrower where the screen is, centred.
TEST(WindowPlacementTest, FirstWindowIsTwoByThreeAtMostOfTheUsableHeight) {
  // Sizes are cut down to whole pixels: for the laptop 85 % of 736 is 625.6, giving 625, and two
  // thirds of that gives 416. On the narrow portrait screen 85 % of the height would need a width
  // of 580, so the width stops at 540, 90 % of 600, and the height follows as 810.
  struct Case {
    const char* screen;
    SDL_Rect usable;
    int width, height;
  } cases[] = {
      {"4K", {0, 0, 3840, 2160}, 1224, 1836},
      {"1280 x 1130 (the idle measures' 640 x 960)", {0, 0, 1280, 1130}, 640, 960},
      {"laptop below a panel", {0, 32, 1366, 736}, 416, 625},
      {"small", {0, 0, 1024, 768}, 434, 652},
      {"narrow portrait", {0, 0, 600, 1024}, 540, 810},
      {"second display to the right", {1920, 0, 1920, 1080}, 612, 918},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const WindowPlacement p = firstWindowPlacement(c.usable);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_TRUE(p.positioned);
    // Centring starts from the usable area's own origin, so a panel or a display to the left
    // shifts the window: the laptop gives y = 32 + (736 - 625) / 2 = 87.
    EXPECT_EQ(p.x, c.usable.x + (c.usable.w - p.width) / 2);
    EXPECT_EQ(p.y, c.usable.y + (c.usable.h - p.height) / 2);
  }
  const SDL_Point least = minimumWindowSize({0, 0, 1920, 1080});
  EXPECT_EQ(least.x, kMinWindowWidth);
  EXPECT_EQ(least.y, kMinWindowHeight);
  const SDL_Point tiny = minimumWindowSize({0, 0, 320, 240});
  EXPECT_LE(tiny.y, 240) << "a minimum larger than the screen";
}

// A remembered placement is kept where its title bar shows on a display of today, pulled onto
// it and shrunk to it otherwise, and centred on the first display when it shows nowhere.
TEST(WindowPlacementTest, RememberedPlacementIsFittedToTodaysDisplays) {
  // Two displays side by side, the second starting at x = 1920. Hanging off the bottom, a height
  // of 900 moves up to y = 1080 - 900 = 180. With the second display gone, the height shrinks to
  // 1080 and x becomes (1920 - 800) / 2 = 560. Above the screen the title bar is out of sight, so
  // the window is centred at (660, 90) instead of being pulled down.
  const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  struct Case {
    const char* what;
    WindowPlacement remembered;
    std::vector<SDL_Rect> displays;
    WindowPlacement expected;
  } cases[] = {
      {"kept as it was", {100, 50, 600, 900, true}, two, {100, 50, 600, 900, true}},
      {"kept on the second display", {2500, 100, 800, 1200, true}, two, {2500, 100, 800, 1200, true}},
      {"the second display is gone", {2500, 100, 800, 1200, true}, {two[0]}, {560, 0, 800, 1080, true}},
      {"hanging off the bottom", {100, 900, 600, 900, true}, two, {100, 180, 600, 900, true}},
      {"larger than the screen", {0, 0, 3000, 4000, true}, {two[0]}, {0, 0, 1920, 1080, true}},
      {"smaller than the minimum",
       {10, 10, 100, 100, true},
       two,
       {10, 10, kMinWindowWidth, kMinWindowHeight, true}},
      {"above the screen", {100, -500, 600, 900, true}, two, {660, 90, 600, 900, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowPlacement p = fitToDisplays(c.remembered, c.displays);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
  }
}

// Saved and read back as it was; a missing file is no placement, a damaged one is named in the
// log and counts as none.
TEST(WindowPlacementTest, KeptInAFileThatSurvivesDamage) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starveil-placement-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "window-placement.txt").string();
  WindowPlacement read;
  EXPECT_FALSE(loadWindowPlacement(path, read)) << "no file yet";
  // A negative x is valid, as for a display left of the first one, and must survive the round
  // trip.
  ASSERT_TRUE(saveWindowPlacement(path, {-1200, 40, 700, 1050, true}));
  ASSERT_TRUE(loadWindowPlacement(path, read));
  EXPECT_EQ(read.x, -1200);
  EXPECT_EQ(read.y, 40);
  EXPECT_EQ(read.width, 700);
  EXPECT_EQ(read.height, 1050);
  // A finished save leaves no file with the .new suffix beside the real one.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  // In order: a missing height, a zero height, a word for a number, two values on one line, a
  // width out of range, and bytes that are not such a text.
  for (const char* damaged :
       {"x 1\ny 2\nwidth 640\n", "x 1\ny 2\nwidth 640\nheight 0\n", "x 1\ny two\nwidth 640\nheight 960\n",
        "x 1 2\ny 2\nwidth 640\nheight 960\n", "x 1\ny 2\nwidth 99999999\nheight 960\n", "\x89PNG\r\n"}) {
    SCOPED_TRACE(damaged);
    std::ofstream(path, std::ios::trunc) << damaged;
    testing::LogCapture log;
    EXPECT_FALSE(loadWindowPlacement(path, read));
    EXPECT_EQ(log.countContaining("damaged window placement"), 1u);
  }
  EXPECT_FALSE(saveWindowPlacement((dir / "no-such-folder" / "w.txt").string(), {0, 0, 640, 960, true}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
