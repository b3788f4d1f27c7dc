/*
 * Gives a window-sized node its touch and keypad registrations and keeps them in step with its
 * running state. The enabled flags record what is wanted: while the layer is not running the
 * setters only store them and onEnter() acts on them, while on a running layer the setters go to
 * the dispatchers at once. onExit() withdraws the registrations but leaves the flags, so a layer
 * that enters again registers again.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher& touchDispatcher() {
  return *Director::getInstance()->getTouchDispatcher();
}
KeypadDispatcher& keypadDispatcher() {
  return *Director::getInstance()->getKeypadDispatcher();
}
}  // namespace

Layer* Layer::create() {
  Layer* layer = new Layer();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool Layer::init() {
  if (!Node::init()) return false;
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

void Layer::onEnter() {
  // Registered before the children enter, so a child layer at the same priority (registered
  // later) hears touches first.
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) keypadDispatcher().addDelegate(this);
  Node::onEnter();
}

void Layer::onExit() {
  unregisterTouch();
  if (keypadEnabled_) keypadDispatcher().removeDelegate(this);
  Node::onExit();
}

// Called on enter, on enabling and on a change of swallowing, so an override replaces the
// registration in all three cases.
void Layer::registerWithTouchDispatcher() {
  touchDispatcher().addTargetedDelegate(this, touchPriority_, swallowsTouches_);
  touchRegistered_ = true;
}

void Layer::unregisterTouch() {
  // A subclass may have registered itself its own way; removing an unknown delegate is harmless.
  touchDispatcher().removeDelegate(this);
  touchRegistered_ = false;
}

void Layer::setTouchEnabled(bool enabled) {
  // The early return keeps a running layer from being registered twice.
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  if (!running_) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    unregisterTouch();
  }
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  // Otherwise storing the value is enough, as registerWithTouchDispatcher() reads it later.
  if (touchEnabled_ && running_) touchDispatcher().setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallowsTouches_ == swallows) return;
  swallowsTouches_ = swallows;
  if (touchEnabled_ && running_) {
    // The swallow flag is handed over on registration, so a running layer registers anew to change
    // it.
    unregisterTouch();
    registerWithTouchDispatcher();
  }
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (!running_) return;
  if (enabled) {
    keypadDispatcher().addDelegate(this);
  } else {
    keypadDispatcher().removeDelegate(this);
  }
}

bool Layer::onTouchBegan(Touch*) {
  return false;
}
void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}

}  // namespace engine
