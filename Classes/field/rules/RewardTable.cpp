/*
 * Turns a group's size into a reward type, and its ball types into the index the reward takes
 * over.
 */
#include "Classes/field/rules/RewardTable.h"

#include "Classes/field/FieldConstants.h"

int RewardTable::rewardTypeFor(std::size_t groupSize) {
  if (groupSize < 4) return 0;
  if (groupSize == 4) return kBallTypeBomb;
  if (groupSize == 5) return kBallTypeLightning;
  if (groupSize == 6) return kBallTypeMeteor;
  return kBallTypeCrossLightning;
}

std::size_t RewardTable::rewardIndex(const std::vector<int>& groupTypes) {
  for (std::size_t i = 0; i < groupTypes.size(); ++i) {
    if (groupTypes[i] < 200) return i;
  }
  // Without a type below 200, five balls give index 2 and six give index 3.
  return groupTypes.size() / 2;
}
