#pragma once

#include <array>
#include <cstdint>

#include "Classes/field/Ball.h"
#include "Classes/shell/GameConstants.h"
#include "apps/headless/BotMove.h"
#include "apps/headless/BotOptions.h"
#include "apps/headless/BotResult.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/InputInjector.h"
#include "engine/base/Geometry.h"

class BallsContainer;

namespace headless {

class BotListener;

// The greedy player: plays one level at a time through the same touches a player makes (down
// and up at a field point, through the touch dispatcher), waiting for the field to be ready as
// a player waits, until the field reports the end or a bound of game time or moves runs out.
// With props on, it presses an owned prop's button through the game scene before touching.
class Bot {
 public:
  explicit Bot(const BotOptions& options);
  // Counts its frames on the given clock (a script's), so the script's frame count goes on.
  Bot(const BotOptions& options, GameClock& clock);

  // Opens the level, seeds the generator with `seed` first so a level plays the same alone or
  // in a run of all of them, and plays it out.
  BotResult play(int level, uint64_t seed);
  // Plays the level already running in the game scene to its end (a script's `bot`): no new
  // scene, no seeding.
  BotResult playRunning();

  // Seconds of game time the field gets, past the bound, to finish an end already under way
  // (the bonus waves, the wait for rolling balls).
  static constexpr double kEndGraceSeconds = 60;
  // A player does not wait forever for the last ball to stop rolling.
  static constexpr long kMaxWaitFrames = 90;
  // After a look that found nothing to do (or a tap that hit nothing), the next look.
  static constexpr long kLookAgainFrames = 15;
  // Once the move cap is reached, at most this long for the last move to come to rest.
  static constexpr long kRestFrames = 180;
  // A clock level still running this long after its clock should have run out is overdue.
  static constexpr double kClockSlackSeconds = 60;

 private:
  BotResult newResult() const;
  // Plays the field out and fills the result from how it ended.
  void playField(BallsContainer& field, BotResult& result);
  void playOut(BallsContainer& field, BotResult& result, const BotListener& listener);
  void tap(BallsContainer& field, const engine::Vec2& fieldPoint);
  // Down on the first ball, through the others, up on the last; the frames it took.
  long drag(BallsContainer& field, const BallList& chain);
  // What the player owns of each prop, less those the field refused this level.
  PropStock usableProps() const;
  // Presses the prop's button through the scene, then touches; true when one was spent.
  bool useProp(BallsContainer& field, const BotMove& move, BotResult& result);

  BotOptions options_;
  GameClock ownClock_;
  GameClock& clock_;
  InputInjector input_;
  std::array<bool, kPropCount + 1> failedProps_{};
  bool decided_ = false;  // with untilWon: the goal was met and the level left there
};

}  // namespace headless
