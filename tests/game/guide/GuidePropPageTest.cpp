#include <cmath>

#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/field/FireDragon.h"
#include "Classes/guide/GuideChainPage.h"
#include "Classes/guide/GuideFireDragon.h"
#include "Classes/guide/GuideMagicFinger.h"
#include "Classes/guide/GuideMagicFrush.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/guide/GuideTestKit.h"

namespace guidetest {
namespace {

class GuidePropPageTest : public GuideTest {
 protected:
  void TearDown() override {
    UsePropDialog::hide();
    GuideTest::TearDown();
    useScreenWidth(640);
  }
  static void useScreenWidth(float width) {
    if (auto* null = dynamic_cast<engine::NullBackend*>(engine::currentBackend()))
      null->setFrameSize({width, 960});
    director()->setDesignResolutionSize(
        640, 960, width > 640 ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth);
  }
  static Vec2 onScreen(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
  }
};

// On a 640-wide screen the mock field has no offset; on a wider one the balls (and every point
// the finger aims at on them) move right by half the extra width, the prop button does not,
// and the finger's points always fall where the balls are drawn.
TEST_F(GuidePropPageTest, TheFingersPointsFollowTheBallsOnEveryWidth) {
  for (float width : {640.0f, 960.0f}) {
    SCOPED_TRACE(width);
    useScreenWidth(width);
    ASSERT_NE(showOnBlankScene(), nullptr);
    engine::RefPtr<GuideMagicFinger> finger(GuideMagicFinger::getInstance());
    engine::RefPtr<GuideFireDragon> dragon(GuideFireDragon::getInstance());
    ASSERT_TRUE(finger && dragon);
    const float offset = (width - 640) / 2;
    EXPECT_FLOAT_EQ(finger->getXOffset(), offset);
    EXPECT_EQ(finger->propPoint(), finger->getPosLayer()->getPosition() + Vec2(30, -30));
    for (int i = 1; i <= GuideChainPage::kBallCount; ++i) {
      engine::Sprite* ball = finger->getBall(i);
      ASSERT_NE(ball, nullptr) << "mBall" << i;
      EXPECT_EQ(finger->ballPoint(ball), ball->getPosition() + Vec2(offset + 45, -30));
      EXPECT_NEAR(finger->ballCentre(ball).x, onScreen(ball).x, 0.01);
      EXPECT_NEAR(finger->ballCentre(ball).y, onScreen(ball).y, 0.01);
    }
    EXPECT_EQ(dragon->tapPoint(), dragon->getPosBall()->getPosition() + Vec2(offset + 45, -30));
    EXPECT_EQ(dragon->propPoint(), dragon->getPosLayer()->getPosition() + Vec2(30, -30));
    GuideLayer::hide();
  }
}

// The dragon keeps to the side away from the edge: left of a ball right of the middle, mirrored
// on the right of a ball left of it; and it stands beside the page's grid of balls, its body on
// none of them.
TEST_F(GuidePropPageTest, TheDragonStrikesFromTheFarSideBesideTheGrid) {
  ASSERT_NE(showOnBlankScene(), nullptr);
  engine::RefPtr<GuideFireDragon> page(GuideFireDragon::getInstance());
  ASSERT_TRUE(page);
  engine::Node* grid = page->getPosBall()->getParent();
  for (float x : {422.0f, 206.0f}) {
    SCOPED_TRACE(x);
    page->getPosBall()->setPositionX(x);
    const std::size_t before = page->getChildrenCount();
    page->playFireDragon();
    engine::Sprite* dragon = nullptr;
    for (std::size_t i = before; i < page->getChildrenCount(); ++i) {
      auto* sprite = dynamic_cast<engine::Sprite*>(page->getChildren()[i]);
      if (sprite && sprite->getZOrder() == FireDragon::kZDragon && sprite->isVisible() && !dragon)
        dragon = sprite;
    }
    ASSERT_NE(dragon, nullptr);
    const bool mirrored = x < 320;
    EXPECT_EQ(dragon->isFlipX(), mirrored);
    const Vec2 target = page->ballCentre(page->getPosBall());
    EXPECT_EQ(dragon->getPositionY(), target.y - 50);
    // Its body reaches 30 points past the picture's centre, on the side it faces.
    const float body = dragon->getPositionX() + (mirrored ? -30 : 30);
    for (engine::Node* ball : grid->getChildren()) {
      if (!dynamic_cast<engine::Sprite*>(ball) || dynamic_cast<engine::LabelTTF*>(ball)) continue;
      const float half = ball->boundingBox().size.width / 2;
      if (mirrored)
        EXPECT_GT(body, page->ballCentre(ball).x + half);
      else
        EXPECT_LT(body, page->ballCentre(ball).x - half);
    }
  }
}

// The chain is drawn ball to ball as the finger drags, and a page left mid-chain takes its links
// along; coming back starts the demonstration over.
TEST_F(GuidePropPageTest, ChainLinksJoinTheBallsAndGoWithTheirPage) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < 10) guide->nextGuide(nullptr);
  auto* page = dynamic_cast<GuideChainPage*>(guide->getCurrentPage());
  ASSERT_NE(page, nullptr);
  tick(2.3f + 1.8f + 0.25f + 3 * 0.4f + 0.05f);  // three links drawn
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    engine::Sprite* line = page->getLine(i);
    ASSERT_NE(line, nullptr);
    const Vec2 from = page->ballCentre(page->getBall(i)), to = page->ballCentre(page->getBall(i + 1));
    const Vec2 d = to - from;
    EXPECT_EQ(line->getPosition(), from);
    EXPECT_NEAR(line->getRotation(), std::atan2(d.x, d.y) * 57.2958f - 90, 0.01);
    EXPECT_NEAR(line->getScaleX() * line->getContentSize().width, std::hypot(d.x, d.y), 0.01);
  }
  EXPECT_EQ(page->getLine(4), nullptr);
  engine::RefPtr<GuideChainPage> left(page);
  guide->preGuide(nullptr);
  EXPECT_EQ(left->getParent(), nullptr);
  tick(3.0f);
  EXPECT_NE(left->getLine(1), nullptr) << "the links stayed on the page that went";
  guide->nextGuide(nullptr);
  auto* again = dynamic_cast<GuideChainPage*>(guide->getCurrentPage());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, page);
  tick(2.0f);
  EXPECT_EQ(again->getLine(1), nullptr);
  EXPECT_EQ(guide->getFinger()->getPosition(), again->propPoint()) << "step 1 again: at the prop";
}

// The strip comes up over the page for the page's prop and takes no touches, so the page's
// own buttons work while it is up; closing the help on page 9 takes the strip with it.
TEST_F(GuidePropPageTest, TheDemonstrationStripTakesNoTouchesAndGoesWithTheHelp) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < 9) guide->nextGuide(nullptr);
  tick(1.6f);  // the finger has tapped the prop
  ASSERT_TRUE(UsePropDialog::sIsShowing);
  UsePropDialog* strip = UsePropDialog::sInstance;
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(UsePropDialog::mUsePropType, kPropMagicFinger);
  EXPECT_EQ(strip->getParent(), guide->getCurrentPage());
  EXPECT_EQ(strip->listener, nullptr);
  EXPECT_FALSE(strip->isTouchEnabled());
  tick(0.4f);  // slid in
  tapAt(Vec2(320, 60));
  EXPECT_TRUE(UsePropDialog::sIsShowing) << "a tap on the band did not cancel anything";

  press(prevButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 8);
  EXPECT_FALSE(UsePropDialog::sIsShowing) << "the strip went with its page";
  press(nextButton(guide));
  tick(1.6f);
  ASSERT_TRUE(UsePropDialog::sIsShowing);
  engine::RefPtr<GuideLayer> closed(guide);
  press(closeButton(guide));
  EXPECT_FALSE(UsePropDialog::sIsShowing);
  EXPECT_EQ(UsePropDialog::sInstance, nullptr);
  EXPECT_FALSE(GuideLayer::sIsShowing);
  tick(0.5f);
  EXPECT_EQ(closed->getParent(), nullptr);
}

// The tips follow the script of the Fire Dragon page (14.9 s a pass): the use tip from the
// finger's arrival on the ball to the end of the strike, the cancel tip from the second tap on
// the prop until it has cancelled, the strip whenever the prop is tapped; then it all repeats.
TEST_F(GuidePropPageTest, TipsAndStripFollowTheScript) {
  GuideLayer* guide = showOnBlankScene();
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < 8) guide->nextGuide(nullptr);
  auto* page = dynamic_cast<GuidePropPage*>(guide->getCurrentPage());
  ASSERT_NE(page, nullptr);
  struct Moment {
    float at;
    bool useTip, cancelTip, strip;
  };
  const Moment moments[] = {{1.0f, false, false, false},  {2.0f, false, false, true},
                            {3.5f, true, false, true},    {6.0f, true, false, false},
                            {8.0f, false, false, false},  {10.0f, false, false, true},
                            {11.5f, false, true, true},   {13.0f, false, true, false},
                            {14.5f, false, false, false}, {16.9f, false, false, true}};
  float elapsed = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    tick(m.at - elapsed);
    elapsed = m.at;
    EXPECT_EQ(page->getUseTips()->isVisible(), m.useTip);
    EXPECT_EQ(page->getCancelTips()->isVisible(), m.cancelTip);
    EXPECT_EQ(UsePropDialog::sIsShowing, m.strip);
  }
  EXPECT_EQ(UsePropDialog::mUsePropType, kPropFireDragon);
}

}  // namespace
}  // namespace guidetest
