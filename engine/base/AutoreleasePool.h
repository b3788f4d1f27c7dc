#pragma once

#include <vector>

namespace engine {

class Ref;

// Objects waiting for their deferred release; the Director drains it after every frame.
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();

  void add(Ref* object);
  // Releases every queued object once. Objects queued while draining wait for the next drain.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
