#pragma once

#include <cstddef>
#include <vector>

// Which reward ball a released group leaves, and where.
class RewardTable {
 public:
  // 0 for no reward; bomb for 4, lightning for 5, meteor for 6, cross lightning for 7 or more.
  static int rewardTypeFor(std::size_t groupSize);
  // Index of the ball whose place and colour the reward takes: the first normal ball (type
  // below 200) in selection order, else the middle one. groupTypes must not be empty.
  static std::size_t rewardIndex(const std::vector<int>& groupTypes);
};
