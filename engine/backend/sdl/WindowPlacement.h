#pragma once

#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// Where the window stands and how big it is, in the desktop's coordinates (SDL's screen
// coordinates: on a high-density display the drawable has more pixels than this).
struct WindowPlacement {
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool positioned = false;  // x and y hold a place; otherwise the window is centred
};

// The smallest window the game lets itself be made: the design's texts still readable.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 480;

// The first window on a display whose usable area (without panels and docks) is `usable`: 2:3,
// about 85 % of the usable height, less where the display is too narrow for that; centred.
WindowPlacement firstWindowPlacement(const SDL_Rect& usable);

// The minimum size on that display: kMinWindowWidth x kMinWindowHeight, or the first size where
// that is smaller (a tiny screen).
SDL_Point minimumWindowSize(const SDL_Rect& usable);

// A remembered placement made to fit the displays of today: kept where its top edge (the title
// bar) shows on one of them, shrunk to that display's usable area at the minimum at most, and
// centred on the first display when it shows on none.
WindowPlacement fitToDisplays(WindowPlacement remembered, const std::vector<SDL_Rect>& usableAreas);

// The placement kept in a small text file ("x 10", "y 20", "width 640", "height 960"); false
// for a missing or damaged file (a damaged one is named in the log), which then counts as none.
bool loadWindowPlacement(const std::string& path, WindowPlacement& out);
// Written beside and moved over the old file, so a crash leaves the old one or the new one;
// false (logged) when the folder cannot take it.
bool saveWindowPlacement(const std::string& path, const WindowPlacement& placement);

}  // namespace engine
