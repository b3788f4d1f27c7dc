/*
 * Holds a list of sprite frames with their timing. Frames enter through addSpriteFrame, which
 * takes one reference per entry, and the destructor gives each back.
 */
#include "engine/resources/Animation.h"

#include "engine/resources/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
  auto* animation = new Animation();
  animation->autorelease();
  return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

Animation::~Animation() {
  // A frame listed twice was retained twice, so it is released twice here.
  for (SpriteFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame->retain();
  frames_.push_back(frame);
}

// Three frames at 0.5 give 1.5 whatever loops_ says; no frames give 0.
float Animation::getDuration() const {
  return static_cast<float>(frames_.size()) * delayPerUnit_;
}

}  // namespace engine
