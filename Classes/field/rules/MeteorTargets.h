#pragma once

#include <cstddef>
#include <vector>

// Picks a meteor's targets, at most ten: every third ball close by, then others farther out.
class MeteorTargets {
 public:
  struct Candidate {
    int type = 0;
    float distance = 0;  // points from the meteor ball
  };

  // Candidates in the world's body order (bodies without a ball, kinematic bodies and the meteor
  // itself already left out). Returns the indices taken, in the order they were taken.
  static std::vector<std::size_t> select(const std::vector<Candidate>& candidates);
};
