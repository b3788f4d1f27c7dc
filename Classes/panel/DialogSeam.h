#pragma once

#include <functional>

// A dialog as a lower folder sees it when the dialog itself lives in a higher one: its "is
// showing" test and its closer, filled in at start-up. Empty hooks mean "never showing".
struct DialogSeam {
  std::function<bool()> isShowing;
  std::function<void()> hide;
  bool showing() const { return isShowing && isShowing(); }
  void close() const {
    if (hide) hide();
  }
};
