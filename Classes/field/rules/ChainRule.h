#pragma once

#include <cstddef>

// What dragging onto one more ball does to a drawn chain (Magic Finger / Magic Brush).
class ChainRule {
 public:
  enum class Step { Refuse, BackTrack, Ignore, Extend };

  // linked: the chain's last ball links to the ball under the finger in this mode;
  // isPrevious: that ball is the one before the last; inChain: it is anywhere in the chain.
  // The 10-ball limit is tested before the back-track, so a full chain cannot turn back.
  static Step next(int mode, std::size_t chainLength, bool linked, bool isPrevious, bool inChain);
};
