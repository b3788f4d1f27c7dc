#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

// How one modal dialog comes and goes: its touch priorities, the slide in and out, the dimmed
// backdrop and the opening sound. One entry per dialog class, looked up by the class name.
struct DialogPresentation {
  enum class Ease { None, Out, ElasticOut };
  static constexpr int kNoMenu = 0;  // menuPriority of a dialog without a menu
  static constexpr float kEaseOutRate = 0.2f;
  static constexpr float kElasticPeriod = 0.3f;

  const char* name = "";
  int layerPriority = -129;
  int menuPriority = kNoMenu;
  // Entry: placed at entryFrom, moved to entryTo over entryDuration (0: placed at entryTo, no
  // action). Exit: moved to exitTo over exitDuration, then removed (0: removed at once).
  engine::Vec2 entryFrom;
  engine::Vec2 entryTo;
  float entryDuration = 0;
  Ease entryEase = Ease::None;
  engine::Vec2 exitTo;
  float exitDuration = 0;
  Ease exitEase = Ease::None;
  // The x of the three points is counted from the middle of the visible width less 320, so a
  // 640-wide strip stays centred on a wider screen.
  bool centredOnVisibleWidth = false;
  bool hasBackdrop = false;
  uint8_t backdropAlpha = 0;
  const char* openingSound = nullptr;  // null: none

  // The entry of a dialog class, or null when it has none.
  static const DialogPresentation* forDialog(const std::string& name);

  // The three points for a visible width.
  engine::Vec2 entryFromFor(float visibleWidth) const;
  engine::Vec2 entryToFor(float visibleWidth) const;
  engine::Vec2 exitToFor(float visibleWidth) const;
};
