#pragma once

#include "engine/core/KeypadDelegate.h"
#include "engine/core/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

// A full-screen node that can take touches and the back key. Touches: when enabled, the layer
// registers as a targeted delegate at its priority (swallowing unless told otherwise) while it
// is running: on enter, or at once when enabled while running; it unregisters on exit.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  static Layer* create();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Lower priorities hear touches first; a registered layer moves at once.
  virtual void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  virtual void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallowsTouches_; }
  // How the layer registers; the default is a targeted delegate at its priority.
  virtual void registerWithTouchDispatcher();

  virtual void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }
  void keyBackClicked() override {}

  // Claims nothing by default.
  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

 protected:
  Layer() = default;
  void unregisterTouch();

  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  bool swallowsTouches_ = true;
  int touchPriority_ = 0;
  bool touchRegistered_ = false;
};

}  // namespace engine
