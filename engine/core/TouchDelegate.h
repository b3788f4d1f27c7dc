#pragma once

#include <vector>

namespace engine {

class Focusable;
class Touch;

// A targeted touch receiver. onTouchBegan claims the touch by returning true; only a claimer
// hears that touch's moves, end or cancel. Delegates that are also Refs (layers, menus) are
// retained while registered.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool onTouchBegan(Touch* touch) = 0;
  virtual void onTouchMoved(Touch* /*touch*/) {}
  virtual void onTouchEnded(Touch* /*touch*/) {}
  virtual void onTouchCancelled(Touch* /*touch*/) {}

  // What the keyboard's focus can reach in its place (a menu's items, the field's cursor).
  virtual void addFocusables(std::vector<Focusable*>& /*out*/) {}
  // True when it claims every touch that begins anywhere (a modal dialog): nothing after it
  // can be reached, by a finger or by the focus.
  virtual bool claimsEveryTouch() const { return false; }
};

}  // namespace engine
