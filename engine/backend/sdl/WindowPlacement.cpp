/*
 * Works out where the game window opens and keeps its place between runs. A placement read by
 * loadWindowPlacement is meant to pass through fitToDisplays, since the displays may have changed
 * since it was saved; firstWindowPlacement gives the size and place when there is none. The
 * minimum size is derived from that first placement, so the sizing rules agree on small screens.
 * Loading and saving share one text format of four named numbers.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kShareOfHeight = 0.85f;
// Room left at the sides of a narrow display.
constexpr float kShareOfWidth = 0.9f;
// How much of the title bar must show on a display for a remembered place to be kept.
constexpr int kVisibleTitleWidth = 100;
constexpr int kTitleBand = 30;
// Anything larger is not a window size of this century.
constexpr long kMaxCoordinate = 1 << 16;

// The whole text must be a number. strtol clamps an overflowing value to the limits of long, which
// the range test then refuses; the same test makes the later casts to int lossless.
bool readNumber(const std::string& text, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return end && *end == '\0' && out > -kMaxCoordinate && out < kMaxCoordinate;
}

}  // namespace

// A usable area of 1920 x 1080 at 0,0 gives height 918, width 612 and the place 654,81.
WindowPlacement firstWindowPlacement(const SDL_Rect& usable) {
  WindowPlacement p;
  int height = static_cast<int>(usable.h * kShareOfHeight);
  int width = height * 2 / 3;
  const int widest = static_cast<int>(usable.w * kShareOfWidth);
  // On 605 x 1000 the height 850 asks for width 566, but 544 is the widest allowed, so the window
  // becomes 544 x 816.
  if (width > widest) {
    width = widest;
    height = width * 3 / 2;
  }
  p.width = std::max(1, width);
  p.height = std::max(1, height);
  p.x = usable.x + (usable.w - p.width) / 2;
  p.y = usable.y + (usable.h - p.height) / 2;
  p.positioned = true;
  return p;
}

SDL_Point minimumWindowSize(const SDL_Rect& usable) {
  const WindowPlacement first = firstWindowPlacement(usable);
  return {std::min(kMinWindowWidth, first.width), std::min(kMinWindowHeight, first.height)};
}

WindowPlacement fitToDisplays(WindowPlacement p, const std::vector<SDL_Rect>& usableAreas) {
  if (usableAreas.empty()) return p;
  const SDL_Rect* home = nullptr;
  if (p.positioned) {
    const SDL_Rect title{p.x, p.y, p.width, kTitleBand};
    for (const SDL_Rect& area : usableAreas) {
      SDL_Rect shown;
      // A window narrower than 100 counts when its full width shows. The first display that passes
      // wins, even if a later one shows more of the title.
      if (SDL_IntersectRect(&title, &area, &shown) && shown.w >= std::min(kVisibleTitleWidth, p.width)) {
        home = &area;
        break;
      }
    }
  }
  const bool keepPlace = home != nullptr;
  if (!home) home = &usableAreas.front();
  const SDL_Point least = minimumWindowSize(*home);
  // The size is settled before the place, which depends on it. The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp requires.
  p.width = std::clamp(p.width, least.x, std::max(least.x, home->w));
  p.height = std::clamp(p.height, least.y, std::max(least.y, home->h));
  if (keepPlace) {
    // Pulled back far enough that the whole window is on the display where it can be.
    p.x = std::clamp(p.x, home->x, std::max(home->x, home->x + home->w - p.width));
    // For example, a window 918 high at y 500 on a usable height of 1080 moves up to 162.
    p.y = std::clamp(p.y, home->y, std::max(home->y, home->y + home->h - p.height));
  } else {
    p.x = home->x + (home->w - p.width) / 2;
    p.y = home->y + (home->h - p.height) / 2;
  }
  p.positioned = true;
  return p;
}

bool loadWindowPlacement(const std::string& path, WindowPlacement& out) {
  std::ifstream in(path);
  if (!in) return false;
  long values[4] = {0, 0, 0, 0};
  bool seen[4] = {false, false, false, false};
  const char* keys[4] = {"x", "y", "width", "height"};
  std::string line;
  bool damaged = false;
  // Lines may come in any order, and a repeated key takes its last value. Lines past the sixteenth
  // are not looked at, which bounds the work on a wrong file.
  for (int n = 0; std::getline(in, line) && n < 16; ++n) {
    std::istringstream fields(line);
    std::string key, value, extra;
    fields >> key >> value >> extra;
    if (key.empty()) continue;
    int k = 0;
    while (k < 4 && key != keys[k]) ++k;
    long number = 0;
    if (k == 4 || !extra.empty() || !readNumber(value, number)) {
      damaged = true;
      break;
    }
    values[k] = number;
    seen[k] = true;
  }
  damaged = damaged || !seen[0] || !seen[1] || !seen[2] || !seen[3] || values[2] <= 0 || values[3] <= 0;
  if (damaged) {
    logError(path + ": damaged window placement, the window opens at its first size");
    return false;
  }
  // `out` is written only once all four values have passed, so a failed load leaves the caller's
  // placement as it was.
  out.x = static_cast<int>(values[0]);
  out.y = static_cast<int>(values[1]);
  out.width = static_cast<int>(values[2]);
  out.height = static_cast<int>(values[3]);
  out.positioned = true;
  return true;
}

bool saveWindowPlacement(const std::string& path, const WindowPlacement& p) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "x " << p.x << "\ny " << p.y << "\nwidth " << p.width << "\nheight " << p.height << "\n";
    // Flushing first brings a full disk to light in the stream's state, before the old file is
    // replaced. The block then closes the file ahead of the rename.
    out.flush();
    if (!out) {
      logError(temporary + ": the window's placement could not be written");
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    logError(path + ": the window's placement could not be kept");
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
