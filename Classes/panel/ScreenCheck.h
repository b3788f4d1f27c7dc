#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

// What a screen or dialog needs, checked before it replaces the running screen or opens over
// it: the one mechanism every screen uses. Layouts are checked as they load (loadPanel refuses a
// layout that does not read and one naming a picture or sheet that does not load); a screen
// asks here for the files its own code loads. A missing or damaged file is refused: the screen
// that asked stays, under the "damaged game files" box naming the file, with one log line.
class ScreenCheck {
 public:
  using Pictures = std::vector<engine::RefPtr<engine::Texture2D>>;

  // The first of `files` that is missing or unusable, as the screen names it ("" when all are
  // usable): a picture (.png, .jpg) that does not decode, a sprite sheet (.plist) whose list or
  // picture does not load (the one at fault is named). Pictures go into the texture cache as the
  // screen will take them (at the pixel format set now); `held` keeps them when given.
  static std::string firstUnusable(std::initializer_list<std::string> files, Pictures* held = nullptr);
  // firstUnusable, refused when one is found; true when the screen may open.
  static bool ready(const std::string& screen, std::initializer_list<std::string> files,
                    Pictures* held = nullptr);
  // The refusal: one log line naming the screen and the file, and the box naming the file (the
  // player's only sign).
  static void refuse(const std::string& screen, const std::string& file);

  // The file named by the last refusal ("" before any), for the headless driver's answers.
  static const std::string& lastRefusedFile();
  // Refusals so far this run: a screen built of panels compares it around its build.
  static int refusalCount();
};
