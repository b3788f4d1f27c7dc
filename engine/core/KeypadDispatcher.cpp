/*
 * Passes back, key and wheel input to the registered delegates, or to the capturing delegate
 * alone. The public dispatch methods wrap their event in a lambda and share one loop. Removal only
 * flags an entry; compact() later erases it and gives back its reference, so the loop's indices
 * hold while delegates change the list.
 */
#include "engine/core/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/core/KeypadDelegate.h"

namespace engine {

namespace {
Ref* asRef(KeypadDelegate* delegate) {
  return dynamic_cast<Ref*>(delegate);
}
}  // namespace

KeypadDispatcher::~KeypadDispatcher() {
  removeAllDelegates();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (!delegate || isRegistered(delegate)) return;
  // This reference is given back in compact(), not in removeDelegate().
  if (Ref* r = asRef(delegate)) r->retain();
  entries_.push_back({delegate, false});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  for (auto& e : entries_) {
    if (!e.removed && e.delegate == delegate) e.removed = true;
  }
  if (dispatchDepth_ == 0) compact();
}

void KeypadDispatcher::removeAllDelegates() {
  capture_ = nullptr;
  for (auto& e : entries_) e.removed = true;
  if (dispatchDepth_ == 0) compact();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
  // Flagged entries don't count, so a delegate removed during a dispatch can be added again at
  // once, as a new entry.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.removed && e.delegate == delegate; });
}

std::size_t KeypadDispatcher::delegateCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void KeypadDispatcher::dispatchBackClicked() {
  dispatch([](KeypadDelegate& d) { d.keyBackClicked(); });
}

void KeypadDispatcher::dispatchKeyPressed(KeyCode key) {
  dispatch([key](KeypadDelegate& d) { d.keyPressed(key); });
}

void KeypadDispatcher::dispatchMouseWheel(float notches) {
  dispatch([notches](KeypadDelegate& d) { d.mouseWheelScrolled(notches); });
}

void KeypadDispatcher::dispatch(const std::function<void(KeypadDelegate&)>& call) {
  // An overlay that captures the keys (the demo video) hears them alone.
  if (capture_) {
    call(*capture_);
    return;
  }
  ++dispatchDepth_;
  // Delegates added during the dispatch sit past `count` and hear the next press.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With A, B and C registered, count is 3: if A removes B and adds D, B is skipped, C is called
    // and D at index 3 waits.
    if (entries_[i].removed) continue;
    call(*entries_[i].delegate);
  }
  if (--dispatchDepth_ == 0) compact();
}

void KeypadDispatcher::compact() {
  std::vector<Ref*> released;
  for (auto& e : entries_) {
    if (e.removed) {
      if (Ref* r = asRef(e.delegate)) released.push_back(r);
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                 entries_.end());
  // Released last, because this can destroy a delegate whose destructor calls back in here; by
  // then entries_ is consistent again.
  for (Ref* r : released) r->release();
}

}  // namespace engine
