#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications on the main thread. Observers are (target, name) pairs; the target is an
// opaque key and is not retained, so an observer must remove itself before it dies. Observers
// added during a post hear the next post; observers removed during a post are not called again.
class NotificationCenter {
 public:
  using Callback = std::function<void(Ref* object)>;

  static NotificationCenter* getInstance();

  // One observer per (target, name): adding it again replaces its callback.
  void addObserver(void* target, Callback callback, const std::string& name);
  void removeObserver(void* target, const std::string& name);
  void removeAllObservers(void* target);
  // Forgets every observer (tests and resets).
  void purge();
  void postNotification(const std::string& name) { postNotification(name, nullptr); }
  void postNotification(const std::string& name, Ref* object);
  std::size_t observerCount() const;
  std::size_t observerCount(const std::string& name) const;

 private:
  struct Observer;

  NotificationCenter() = default;
  void compact();

  std::vector<std::shared_ptr<Observer>> observers_;
  int postDepth_ = 0;
};

}  // namespace engine
