/*
 * Judges one drag step by a fixed order of tests, where the first that matches wins.
 */
#include "Classes/field/rules/ChainRule.h"

#include "Classes/field/FieldConstants.h"

ChainRule::Step ChainRule::next(int mode, std::size_t chainLength, bool linked, bool isPrevious,
                                bool inChain) {
  const bool limited = mode == kPropMagicFinger || mode == kPropMagicBrush;
  if (!linked) return Step::Refuse;
  if (limited && chainLength >= static_cast<std::size_t>(field::kMaxChainBalls)) return Step::Refuse;
  // Comes before the inChain test, because the previous ball is also in the chain and would be
  // ignored.
  if (chainLength >= 2 && isPrevious) return Step::BackTrack;
  if (inChain) return Step::Ignore;
  return Step::Extend;
}
