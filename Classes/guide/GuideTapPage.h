#pragma once

#include <vector>

#include "Classes/guide/GuidePropPage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class FiniteTimeAction;
}

// The Fire Dragon and More Chains demonstrations (help pages 8 and 11): the finger taps the
// prop, then one ball, then taps the prop again and cancels it.
class GuideTapPage : public GuidePropPage {
 public:
  engine::Sprite* getPosBall() const { return mPosBall; }
  // Where the finger taps the ball.
  engine::Vec2 tapPoint() const { return ballPoint(mPosBall); }

 protected:
  using GuidePropPage::GuidePropPage;
  ~GuideTapPage() override;
  bool assignPageMember(const std::string& memberName, engine::Node* node) override;
  engine::Action* playScript(engine::Sprite* finger) override;
  // What follows the tap on the ball, before the use tip goes.
  virtual std::vector<engine::FiniteTimeAction*> afterBallTap() = 0;

 private:
  engine::Sprite* mPosBall = nullptr;  // bound member, one reference
};
