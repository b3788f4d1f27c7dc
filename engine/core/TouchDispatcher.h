#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Ref;
class Touch;
class TouchDelegate;

// Hands touches to targeted delegates in priority order: lower priority values first; among
// equal priorities the delegate registered later goes first (so a layer added on top of another
// at the same priority hears touches before it). A delegate that claims a touch in onTouchBegan
// gets its moves, end and cancel; a swallowing claimer hides the touch from the delegates after
// it. Registrations, removals and priority changes made during a dispatch are applied when it
// ends, except that a removed delegate hears nothing more, even in that dispatch.
class TouchDispatcher {
 public:
  TouchDispatcher() = default;
  ~TouchDispatcher();
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // Registering a delegate again only changes its priority and swallowing.
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  void setPriority(int priority, TouchDelegate* delegate);
  bool isRegistered(const TouchDelegate* delegate) const;
  // The priority the delegate will have once pending changes are applied; 0 when unknown.
  int getPriority(const TouchDelegate* delegate) const;
  std::size_t delegateCount() const;
  // Visits the registered delegates in dispatch order with whether each swallows, while
  // `visit` returns true (the focus dispatcher finds what a touch could reach).
  void visitInOrder(const std::function<bool(TouchDelegate&, bool swallows)>& visit) const;

  // When off, touches are dropped (claims stay).
  void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
  bool isDispatchEvents() const { return dispatchEvents_; }

  // Input, in design points. A began for an id that is still down cancels the old touch first.
  void touchBegan(int id, const Vec2& location);
  void touchMoved(int id, const Vec2& location);
  void touchEnded(int id, const Vec2& location);
  void touchCancelled(int id, const Vec2& location);
  // Cancels every touch that is down (for example when the game goes to the background).
  void cancelAllTouches();

 private:
  enum class Phase { Moved, Ended, Cancelled };
  struct Handler;

  Handler* find(const TouchDelegate* delegate) const;
  void insertSorted(const std::shared_ptr<Handler>& handler);
  void dispatchClaimed(int id, const Vec2& location, Phase phase);
  void applyPending();

  std::vector<std::shared_ptr<Handler>> handlers_;  // dispatch order
  std::vector<std::shared_ptr<Handler>> pending_;   // adds and priority changes during dispatch
  std::map<int, Touch*> touches_;                   // fingers that are down, retained
  int dispatchDepth_ = 0;
  bool dispatchEvents_ = true;
};

}  // namespace engine
