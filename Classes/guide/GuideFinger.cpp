/*
 * Builds the finger's moves as actions and loops a page's list of them on the finger sprite. Pages
 * mix these steps with their own callbacks, then hand the list to runForever.
 */
#include "Classes/guide/GuideFinger.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace GuideFinger {

engine::FiniteTimeAction* press() {
  return engine::RotateTo::create(kTiltSeconds, kPressAngle);
}

engine::FiniteTimeAction* lift() {
  // The angle is absolute, so the finger ends upright whatever its tilt was.
  return engine::RotateTo::create(kTiltSeconds, 0.0f);
}

engine::FiniteTimeAction* tap() {
  return engine::Sequence::create({press(), lift()});
}

engine::FiniteTimeAction* moveTo(float seconds, const engine::Vec2& to) {
  return engine::MoveTo::create(seconds, to);
}

engine::FiniteTimeAction* wait(float seconds) {
  return engine::DelayTime::create(seconds);
}

engine::FiniteTimeAction* call(std::function<void()> step) {
  return engine::CallFunc::create(std::move(step));
}

engine::Action* runForever(engine::Sprite* finger, const engine::Vec2& home,
                           const std::vector<engine::FiniteTimeAction*>& steps) {
  if (!finger) return nullptr;
  // One finger serves page after page; without this the old script would keep running beside the
  // new one.
  finger->stopAllActions();
  // Only the first pass is placed here, so a script should itself end at home to loop without a
  // jump.
  finger->setPosition(home);
  finger->setRotation(0);
  return finger->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}

}  // namespace GuideFinger
