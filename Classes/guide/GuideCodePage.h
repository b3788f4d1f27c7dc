#pragma once

class StringValue;

// What one of the help's first seven pages shows: its caption, its two balls, the overlay that
// marks ball A (and B) as special, and how the finger acts it out. Pages 1-4 are crushed by the
// finger; pages 5-7 only show the tap that sets a reward ball off.
struct GuideCodePage {
  enum class Script { TapAndCrush, TapOnly };

  // A picture on a ball: a sprite frame, optionally scaled to a width and looping an animation.
  struct Overlay {
    const char* frame = nullptr;  // null: no overlay
    int animation = -1;           // AnimationManager id, -1: still
    float width = 0;              // > 0: scaled to this many points wide
  };

  const StringValue* caption;
  const char* ballA;
  const char* ballB;
  Overlay overlay;
  bool overlayOnBothBalls;
  Script script;
  bool playsBomb;
  // Where ball B sits from ball A, along both axes.
  float ballBOffset;
  // Where ball A sits above the page's centre.
  float ballARaise;

  // Page 1..7; any other number gives null.
  static const GuideCodePage* forPage(int page);
  static constexpr int kCount = 7;
};
