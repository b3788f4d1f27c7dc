/*
 * Plays a looping help script in which a finger drags across the page's balls and a link appears
 * behind it. playScript builds one list of steps and hands it to runForever; the steps call back
 * into chain, which draws a link between two balls, and removeAllLine, which clears the links
 * before the next round. The balls must be bound through assignPageMember before playScript runs,
 * because getBall is read while the list is being built.
 */
#include "Classes/guide/GuideChainPage.h"

#include <cmath>
#include <string>
#include <vector>

#include "Classes/guide/GuideFinger.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kRadiansToDegrees = 57.2958f;
constexpr float kLinkStep = 0.4f;   // from ball to ball
constexpr float kShowChain = 2.0f;  // the finished chain stays this long

}  // namespace

GuideChainPage::~GuideChainPage() {
  // Gives up the references held on the balls. The links are children of this page and are not
  // released here.
  for (engine::Sprite*& ball : mBalls) engine::safeRelease(ball);
}

bool GuideChainPage::assignPageMember(const std::string& memberName, engine::Node* node) {
  // Names count from 1 and the array from 0, so mBall1 goes to mBalls[0]; getBall and getLine
  // count from 1 too.
  for (int i = 0; i < kBallCount; ++i) {
    const std::string name = "mBall" + std::to_string(i + 1);
    if (memberName == name)
      return bindMember(mBalls[i], node, name.c_str(), BindingSite{__FILE__, __func__, __LINE__});
  }
  return false;
}

engine::Sprite* GuideChainPage::getBall(int i) const {
  return i >= 1 && i <= kBallCount ? mBalls[i - 1] : nullptr;
}

engine::Sprite* GuideChainPage::getLine(int i) const {
  return i >= 1 && i <= kLinkCount ? lines[i - 1] : nullptr;
}

engine::Action* GuideChainPage::playScript(engine::Sprite* finger) {
  using namespace GuideFinger;
  std::vector<engine::FiniteTimeAction*> steps = tapProp();
  // The finger waits on the first ball before the use tip shows, then presses and drags.
  const std::vector<engine::FiniteTimeAction*> reach = {moveTo(kReach, ballPoint(getBall(1))), wait(kBeat),
                                                        call([this] { showUseTips(); }), press(),
                                                        call([this] { hidePropTips(); })};
  steps.insert(steps.end(), reach.begin(), reach.end());
  for (int i = 2; i <= kBallCount; ++i) {
    steps.push_back(moveTo(kLinkStep, ballPoint(getBall(i))));
    // Takes i by value, because the call runs long after the loop has ended. Reaching ball 2 draws
    // link 1, between balls 1 and 2.
    steps.push_back(call([this, i] { chain(i - 1); }));
  }
  const std::vector<engine::FiniteTimeAction*> release = {
      lift(), wait(kShowChain), call([this] { removeAllLine(); }), call([this] { hideUseTips(); }),
      moveTo(kHomeward, home())};
  steps.insert(steps.end(), release.begin(), release.end());
  const std::vector<engine::FiniteTimeAction*> cancel = cancelProp();
  steps.insert(steps.end(), cancel.begin(), cancel.end());
  return runForever(finger, home(), steps);
}

void GuideChainPage::chain(int i) {
  if (i < 1 || i > kLinkCount) return;
  engine::Sprite*& line = lines[i - 1];
  // A script restarted mid-chain draws the link again: the old picture goes first.
  if (line) line->removeFromParent();
  line = chainsBalls(ballCentre(getBall(i)), ballCentre(getBall(i + 1)));
}

void GuideChainPage::removeAllLine() {
  for (engine::Sprite*& line : lines) {
    if (line) line->removeFromParent();
    // Removal can free the sprite, so the pointer is cleared before chain looks at it in the next
    // round.
    line = nullptr;
  }
}

engine::Sprite* GuideChainPage::chainsBalls(const engine::Vec2& from, const engine::Vec2& to) {
  engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("line1.png");
  if (!line) return nullptr;
  const engine::Vec2 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // atan2 of (dx, dy): the angle from the y axis, turned into the engine's clockwise degrees.
  const float theta = std::atan2(d.x, d.y);
  // Anchored at the middle of its left edge, the picture starts at from, and both the turn and the
  // stretch run towards the other ball.
  line->setAnchorPoint(engine::Vec2(0, 0.5f));
  // A ball straight to the right has theta at 90 degrees and needs no turn; one straight above has
  // theta 0 and turns the picture by -90.
  line->setRotation(theta * kRadiansToDegrees - 90);
  line->setPosition(from);
  const float width = line->getContentSize().width;
  // Only the length is stretched: a picture 50 wide between centres 75 apart gets 1.5. The test
  // avoids a division by zero.
  if (width > 0) line->setScaleX(distance / width);
  if (engine::Animate* links =
          AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kChains))
    line->runAction(engine::RepeatForever::create(links));
  addChild(line);
  return line;
}
