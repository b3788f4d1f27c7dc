/*
 * Joins the shared prop steps, a tap on one bound ball, the subclass's own steps and the
 * cancelling sequence into a single script that repeats on the finger.
 */
#include "Classes/guide/GuideTapPage.h"

#include "Classes/guide/GuideFinger.h"
#include "Classes/panel/MemberBinding.h"
#include "engine/scene/Sprite.h"

namespace {

void append(std::vector<engine::FiniteTimeAction*>& steps,
            const std::vector<engine::FiniteTimeAction*>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
}

}  // namespace

GuideTapPage::~GuideTapPage() {
  engine::safeRelease(mPosBall);
}

bool GuideTapPage::assignPageMember(const std::string& memberName, engine::Node* node) {
  PANEL_BIND_MEMBER("mPosBall", mPosBall);
  return false;
}

engine::Action* GuideTapPage::playScript(engine::Sprite* finger) {
  using namespace GuideFinger;
  std::vector<engine::FiniteTimeAction*> steps = tapProp();
  // On arrival the use tip shows at once, then the finger waits and taps.
  append(steps, {moveTo(kReach, tapPoint()), call([this] { showUseTips(); }), wait(kBeat), tap(),
                 call([this] { hidePropTips(); })});
  append(steps, afterBallTap());
  // The finger goes home between the two halves because cancelProp() opens with a fresh move to
  // the prop.
  append(steps, {call([this] { hideUseTips(); }), moveTo(kHomeward, home())});
  append(steps, cancelProp());
  // cancelProp() ends at home(), the point passed here, so one round runs into the next without a
  // jump.
  return runForever(finger, home(), steps);
}
