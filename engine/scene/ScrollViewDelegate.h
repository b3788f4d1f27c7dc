#pragma once

namespace engine {

class ScrollView;

// Told whenever a scroll view's content moves (drag, inertia, bounce or a set offset).
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

}  // namespace engine
