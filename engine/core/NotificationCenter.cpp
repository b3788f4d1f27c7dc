/*
 * Keeps one ordered list of observers and calls those whose name matches a posted one. Removing or
 * replacing only flags an observer; compact() erases flagged ones when no post is running, so
 * callbacks may add, remove or post again without shifting the indices of a loop in progress.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

struct NotificationCenter::Observer {
  void* target = nullptr;
  std::string name;
  Callback callback;
  bool removed = false;
};

NotificationCenter* NotificationCenter::getInstance() {
  // Never destroyed: observers may remove themselves from static destructors.
  static NotificationCenter* instance = new NotificationCenter();
  return instance;
}

void NotificationCenter::addObserver(void* target, Callback callback, const std::string& name) {
  // An empty callback returns before the removal below, so an existing observer for this pair
  // stays.
  if (!callback) return;
  // Replacing marks the old one removed rather than changing it: it may be the one running.
  removeObserver(target, name);
  auto o = std::make_shared<Observer>();
  o->target = target;
  o->name = name;
  o->callback = std::move(callback);
  // A replaced observer loses its place: with A then B, adding A again makes the order B, A.
  observers_.push_back(o);
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
  for (auto& o : observers_) {
    if (o->target == target && o->name == name) o->removed = true;
  }
  if (postDepth_ == 0) compact();
}

void NotificationCenter::removeAllObservers(void* target) {
  for (auto& o : observers_) {
    if (o->target == target) o->removed = true;
  }
  if (postDepth_ == 0) compact();
}

void NotificationCenter::purge() {
  for (auto& o : observers_) o->removed = true;
  if (postDepth_ == 0) compact();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  ++postDepth_;
  // Observers added during the post sit past `count`; held, so a removed one outlives its call.
  const std::size_t count = observers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Observer> o = observers_[i];
    // The flag is read just before each call, so an earlier callback in the same post can still
    // silence this observer.
    if (o->removed || o->name != name) continue;
    o->callback(object);
  }
  // A nested post only lowers the depth from 2 to 1 and erases nothing, since the outer loop is
  // still indexing the list.
  if (--postDepth_ == 0) compact();
}

std::size_t NotificationCenter::observerCount() const {
  return static_cast<std::size_t>(std::count_if(
      observers_.begin(), observers_.end(), [](const std::shared_ptr<Observer>& o) { return !o->removed; }));
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<std::size_t>(
      std::count_if(observers_.begin(), observers_.end(),
                    [&](const std::shared_ptr<Observer>& o) { return !o->removed && o->name == name; }));
}

// Keeps the remaining observers in order, which is the order they are called in.
void NotificationCenter::compact() {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                   observers_.end());
}

}  // namespace engine
