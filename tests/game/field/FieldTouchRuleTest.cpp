// The field's own touch against the scene's: once the scene's touch is off (the clock ran out,
// an effect is playing), balls that finish their crush afterwards must not switch it back on.
#include "game/field/FieldTwoKit.h"

namespace fieldtwo {
namespace {

// Time is up while the last group still shrinks: its removal must not reopen the field, or the
// player plays on after the clock and every new crush keeps the end report waiting.
TEST_F(FieldTwoTest, TouchStaysOffWhenBallsGoAfterTheClockRanOut) {
  LevelBean* l = movesLevel(0, 0);
  l->setLevelMode(kModeClassicTimes);
  l->setLimitTimes(1);
  open(l);
  keepAPair();
  startPlay();
  field->setIdleSeconds(-100000);
  ASSERT_TRUE(tick());
  ASSERT_EQ(field->getTimesLeft(), 0);
  seconds(0.95f);
  crushPair(Vec2(400, 450));
  ASSERT_TRUE(tick());  // the time is up: the scene's touch goes off, the report waits (busy)
  EXPECT_TRUE(field->isGameTouchDisabled());
  EXPECT_TRUE(rec.ends.empty());
  frames(12);  // the pair has shrunk and gone
  EXPECT_EQ(ballCount(), 2);
  EXPECT_FALSE(field->isTouchEnabled());
  // The scene switching its touch back on (a continue) opens the field again.
  field->setGameTouchEable(scene.get(), true);
  field->setContainerTouchEable(true);
  EXPECT_TRUE(field->isTouchEnabled());
}

}  // namespace
}  // namespace fieldtwo
