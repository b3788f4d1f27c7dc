#pragma once

namespace engine {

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
};

}  // namespace engine
