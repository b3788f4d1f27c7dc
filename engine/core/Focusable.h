#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

enum class FocusDirection { Up, Down, Left, Right };

// "The nearest that way", as the focus and the field's cursor both measure it: `to` lies that
// way from `from` when it is more than a point ahead; its distance is how far ahead plus twice
// how far off to the side, so what lies straight on wins.
bool liesThatWay(const Vec2& from, const Vec2& to, FocusDirection direction);
float distanceThatWay(const Vec2& from, const Vec2& to, FocusDirection direction);

// Buttons the keys reach wherever the focus is: the four action keys (1-4, the pad's shoulders
// and triggers) and the menu key (the pad's Start).
enum class FocusShortcut { None, Action1, Action2, Action3, Action4, Menu };

// Something the keyboard's or a gamepad's focus can land on and press: a menu item, a map's
// level button, the play field's bead cursor. It lives as long as its node (focusNode), which
// the focus dispatcher retains while it remembers it.
class Focusable {
 public:
  virtual ~Focusable() = default;

  virtual Node* focusNode() const = 0;
  // Whether it can take the focus now (shown, enabled).
  virtual bool canTakeFocus() const = 0;
  // What the focus ring surrounds, in focusNode's space.
  virtual Rect focusRect() const;
  // Where a move away from it starts, in world space (the centre of focusRect by default).
  virtual Vec2 focusPoint() const;
  // Enter, Space or the south button on it.
  virtual void pressByFocus() = 0;

  // The one a screen focuses first.
  virtual bool isFocusDefault() const { return false; }
  virtual FocusShortcut focusShortcut() const { return FocusShortcut::None; }
  // Buttons of one walk (the levels along a map's trail) carry increasing numbers: the arrows
  // step to the next or previous one, even off screen. -1: not part of a walk.
  virtual int focusSequence() const { return -1; }
  // What a script calls it (a layout selector); empty when it has no name.
  virtual std::string focusName() const { return ""; }

  // A focusable with places of its own (the field's beads) draws its own cursor instead of the
  // ring and moves it first: false lets the focus leave it that way.
  virtual bool hasInnerFocus() const { return false; }
  virtual bool moveInnerFocus(FocusDirection /*direction*/) { return false; }
  // The focus arrived (from a world point, or the last place when none) or left; `shown`:
  // whether the cursor is drawn (it hides while the mouse is used).
  virtual void focusEntered(const Vec2* /*fromWorld*/, bool /*shown*/) {}
  virtual void focusLeft() {}
  virtual void setFocusShown(bool /*shown*/) {}
};

}  // namespace engine
