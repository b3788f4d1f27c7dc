#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// A frame animation: sprite frames in play order (a frame may repeat), each shown for the same
// delay; run `loops` times. Holds its frames.
class Animation : public Ref {
 public:
  // Autoreleased. Null frames are left out.
  static Animation* create();
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);
  ~Animation() override;

  void addSpriteFrame(SpriteFrame* frame);
  const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
  unsigned getLoops() const { return loops_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  // Whether the sprite shows its original frame again when the animation ends.
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  // One run through the frames: frame count * delay per frame.
  float getDuration() const;

 private:
  Animation() = default;

  std::vector<SpriteFrame*> frames_;  // each retained once per appearance
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
