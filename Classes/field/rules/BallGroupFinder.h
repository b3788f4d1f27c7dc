#pragma once

#include <algorithm>
#include <vector>

// Breadth-first flood fill of a touched group: grows a selection from a frontier by every ball of
// the world that links to a frontier ball. Generic over the ball handle so tests can use plain
// values; the field passes its balls in the world's body order.
template <typename BallRef>
class BallGroupFinder {
 public:
  // chains(f, c) -> bool is the link rule; onAdd(c) runs for each ball as it joins.
  template <typename Chains, typename OnAdd>
  static void grow(std::vector<BallRef>& selection, std::vector<BallRef> frontier,
                   const std::vector<BallRef>& world, Chains chains, OnAdd onAdd) {
    std::vector<BallRef> next;
    while (!frontier.empty()) {
      next.clear();
      for (const BallRef& f : frontier) {
        for (const BallRef& c : world) {
          if (c == f || !chains(f, c)) continue;
          if (std::find(selection.begin(), selection.end(), c) != selection.end()) continue;
          selection.push_back(c);
          onAdd(c);
          next.push_back(c);
        }
      }
      frontier.swap(next);
    }
  }
};
