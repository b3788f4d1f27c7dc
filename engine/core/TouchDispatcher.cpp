/*
 * Keeps a sorted list of delegates and leads each finger's touch through it. A begin is offered
 * down the list, and the claims recorded on the handlers decide who hears the later moves and the
 * end or cancel. Callbacks may register, remove or reorder delegates, so while the dispatch depth
 * is above zero such changes are only marked or queued. When the outermost dispatch ends they are
 * merged into the list in one pass, and the references of removed delegates are released last.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>
#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"

namespace engine {

// One registration. It is shared so that the list copy a dispatch walks refers to the same flags
// and claims as handlers_: setting removed in a callback is seen by the loop already running.
struct TouchDispatcher::Handler {
  TouchDelegate* delegate = nullptr;
  Ref* ref = nullptr;  // the delegate as a Ref, retained while registered; may be null
  int priority = 0;
  bool swallows = true;
  bool removed = false;
  bool priorityPending = false;  // a change made during a dispatch, applied when it ends
  int pendingPriority = 0;
  std::vector<int> claimed;  // ids of the touches this delegate claimed

  bool claims(int id) const { return std::find(claimed.begin(), claimed.end(), id) != claimed.end(); }
  void unclaim(int id) { claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end()); }
};

namespace {
// Keeps dispatch depth balanced and applies pending changes when the outermost dispatch ends.
class DispatchScope {
 public:
  // Holds the dispatcher's counter by reference, so nested dispatches (a callback that cancels
  // another touch, say) add up and only the outermost one brings it back to 0 and runs onEnd.
  DispatchScope(int& depth, std::function<void()> onEnd) : depth_(depth), onEnd_(std::move(onEnd)) {
    ++depth_;
  }
  ~DispatchScope() {
    if (--depth_ == 0) onEnd_();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  int& depth_;
  std::function<void()> onEnd_;
};
}  // namespace

// Touches still down are released without a cancel callback, as no delegate is left to hear one.
TouchDispatcher::~TouchDispatcher() {
  removeAllDelegates();
  for (auto& [id, touch] : touches_) touch->release();
  touches_.clear();
}

// Skips removed handlers because a delegate removed and added again within one dispatch has two:
// the dead one still in handlers_ and the live one in pending_.
TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
  for (const auto& h : pending_) {
    if (!h->removed && h->delegate == delegate) return h.get();
  }
  for (const auto& h : handlers_) {
    if (!h->removed && h->delegate == delegate) return h.get();
  }
  return nullptr;
}

// With priorities -1, 0, 0, 5 in the list, a new 0 goes in at index 1, ahead of both older zeros.
void TouchDispatcher::insertSorted(const std::shared_ptr<Handler>& handler) {
  // Before the first handler with the same or a higher priority value: later ones go first.
  auto pos = std::find_if(handlers_.begin(), handlers_.end(), [&](const std::shared_ptr<Handler>& h) {
    return h->priority >= handler->priority;
  });
  handlers_.insert(pos, handler);
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  if (!delegate) return;
  if (Handler* existing = find(delegate)) {
    // Takes effect at once, even in a running dispatch, whereas the priority change below waits
    // for its end.
    existing->swallows = swallowsTouches;
    setPriority(priority, delegate);
    return;
  }
  auto h = std::make_shared<Handler>();
  h->delegate = delegate;
  // Null when the delegate is not a Ref; nothing then keeps it alive, so it must be removed before
  // it is destroyed.
  h->ref = dynamic_cast<Ref*>(delegate);
  if (h->ref) h->ref->retain();
  h->priority = priority;
  h->swallows = swallowsTouches;
  if (dispatchDepth_ > 0) {
    pending_.push_back(h);
  } else {
    insertSorted(h);
  }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  Handler* h = find(delegate);
  if (!h) return;
  // The flag silences the delegate immediately; erasing the handler and releasing the reference
  // wait for applyPending().
  h->removed = true;
  if (dispatchDepth_ == 0) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
  for (auto& h : handlers_) h->removed = true;
  for (auto& h : pending_) h->removed = true;
  if (dispatchDepth_ == 0) applyPending();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
  Handler* h = find(delegate);
  if (!h) return;
  if (dispatchDepth_ > 0) {
    // The order of this dispatch stays; the new place is taken when it ends.
    h->priorityPending = true;
    h->pendingPriority = priority;
    return;
  }
  // An unchanged priority must not go through applyPending(), which would reinsert the handler
  // ahead of its equals.
  if (h->priority == priority) return;
  h->priorityPending = true;
  h->pendingPriority = priority;
  applyPending();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
  return find(delegate) != nullptr;
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
  const Handler* h = find(delegate);
  if (!h) return 0;
  return h->priorityPending ? h->pendingPriority : h->priority;
}

std::size_t TouchDispatcher::delegateCount() const {
  std::size_t n = 0;
  for (const auto& h : handlers_) n += h->removed ? 0 : 1;
  for (const auto& h : pending_) n += h->removed ? 0 : 1;
  return n;
}

// Walks handlers_ itself, not a copy, so `visit` must not change registrations outside a dispatch.
// Delegates still waiting in pending_ are not visited.
void TouchDispatcher::visitInOrder(const std::function<bool(TouchDelegate&, bool swallows)>& visit) const {
  for (const auto& h : handlers_) {
    if (!h->removed && !visit(*h->delegate, h->swallows)) return;
  }
}

// Gathers the references to drop, takes out removed and moving handlers, then inserts the moving
// and the new ones. Of two delegates added at equal priority in one dispatch, the later ends up
// first, just as outside a dispatch.
void TouchDispatcher::applyPending() {
  std::vector<Ref*> released;
  for (auto& h : handlers_) {
    if (h->removed && h->ref) released.push_back(h->ref);
  }
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [](const std::shared_ptr<Handler>& h) { return h->removed; }),
                  handlers_.end());
  std::vector<std::shared_ptr<Handler>> pending;
  // Handlers that change priority leave the list and join again at their new place.
  for (auto& h : handlers_) {
    if (h->priorityPending) pending.push_back(h);
  }
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [](const std::shared_ptr<Handler>& h) { return h->priorityPending; }),
                  handlers_.end());
  for (auto& h : pending_) pending.push_back(h);
  pending_.clear();
  for (auto& h : pending) {
    if (h->priorityPending) {
      h->priority = h->pendingPriority;
      h->priorityPending = false;
    }
  }
  for (auto& h : pending) {
    // Added and removed within the same dispatch: it never joins the list, but the reference taken
    // at registration must still be given back.
    if (h->removed) {
      if (h->ref) released.push_back(h->ref);
    } else {
      insertSorted(h);
    }
  }
  // Last: releasing may destroy a delegate, whose destructor may call back in here.
  for (Ref* r : released) r->release();
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
  if (touches_.count(id)) touchCancelled(id, touches_[id]->getLocation());
  Touch* touch = Touch::create(id, location);
  touch->retain();
  touches_[id] = touch;
  // The touch is recorded even with dispatching off, so its location is tracked, but nobody can
  // claim it and turning dispatching on later does not offer it again.
  if (!dispatchEvents_) return;
  // A callback may end or cancel this very touch, which drops the map's reference while the loop
  // still uses the object.
  RefPtr<Touch> hold(touch);
  DispatchScope scope(dispatchDepth_, [this] { applyPending(); });
  const std::vector<std::shared_ptr<Handler>> order = handlers_;
  for (const auto& h : order) {
    if (h->removed) continue;
    if (h->delegate->onTouchBegan(touch)) {
      // A claim made by a delegate that removed itself meanwhile is void.
      if (h->removed) continue;
      h->claimed.push_back(id);
      // If the first delegate claims without swallowing and the second claims and swallows, both
      // follow the touch and a third never hears of it.
      if (h->swallows) break;
    }
  }
}

// Shared path for move, end and cancel. An id that is not down is ignored, and the location is
// updated before any delegate is called.
void TouchDispatcher::dispatchClaimed(int id, const Vec2& location, Phase phase) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  RefPtr<Touch> touch(it->second);
  touch->setLocation(location);
  if (phase != Phase::Moved) {
    // Forgotten before the callbacks run, so one that calls cancelAllTouches() does not cancel
    // this touch a second time.
    touches_.erase(it);
    touch->release();  // the map's reference; `touch` still holds one
  }
  if (!dispatchEvents_) return;
  DispatchScope scope(dispatchDepth_, [this] { applyPending(); });
  const std::vector<std::shared_ptr<Handler>> order = handlers_;
  for (const auto& h : order) {
    if (h->removed || !h->claims(id)) continue;
    // Dropped before the callback, since the callback could begin a new touch with the same id,
    // and unclaiming afterwards would erase that new claim.
    if (phase != Phase::Moved) h->unclaim(id);
    switch (phase) {
      case Phase::Moved:
        h->delegate->onTouchMoved(touch.get());
        break;
      case Phase::Ended:
        h->delegate->onTouchEnded(touch.get());
        break;
      case Phase::Cancelled:
        h->delegate->onTouchCancelled(touch.get());
        break;
    }
  }
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
  dispatchClaimed(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
  dispatchClaimed(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
  dispatchClaimed(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches() {
  // Copied first because each cancel erases its entry from touches_. One that a callback has
  // already finished is ignored by dispatchClaimed().
  std::vector<std::pair<int, Vec2>> down;
  for (auto& [id, touch] : touches_) down.emplace_back(id, touch->getLocation());
  for (auto& [id, at] : down) touchCancelled(id, at);
}

}  // namespace engine
