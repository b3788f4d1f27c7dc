/*
 * Plays a level through touches, counted in frames, and reports how it went. play opens a level
 * itself and playRunning takes the one already running; both hand the field to playField. That
 * attaches a listener, lets playOut loop until an end or a bound is reached, and fills the result
 * from the listener and the field. Frames spent on touches are added to result.frames as well as
 * the waiting ones, because the time bound and the pauses between looks are measured on it.
 */
#include "apps/headless/Bot.h"

#include <chrono>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/rules/LevelGoal.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/GameScene.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/BotLevelOpener.h"
#include "apps/headless/BotListener.h"
#include "apps/headless/BotMove.h"
#include "apps/headless/BotPlanner.h"
#include "apps/headless/FieldCommands.h"
#include "apps/headless/FieldLocator.h"
#include "apps/replay/PropPress.h"
#include "engine/base/Random.h"

namespace headless {

namespace {

bool isTimesLevel(const BallsContainer& field) {
  const LevelBean* level = field.getLevel();
  return level && level->getLevelMode() == kModeClassicTimes;
}

// The level's own limit has run out or its goal is met: the field is on its way to the end and
// takes no more moves.
bool endUnderWay(const BallsContainer& field) {
  if (field.isCompleteShown()) return true;
  // A times level is judged by its clock alone and any other mode by its chains, so the counter a
  // mode does not use cannot end it.
  return isTimesLevel(field) ? field.getTimesLeft() <= 0 : field.getChainsLeft() <= 0;
}

bool goalMet(const BallsContainer& field) {
  const LevelBean* level = field.getLevel();
  return level && LevelGoal::isReached(level->getLevelMode(), field.getScore(), level->getScoreTargets(),
                                       field.getIceLeft(), field.getGoodsLeft());
}

bool shown(const BallsContainer& field) {
  // A visible node under a hidden parent is not on screen, so every ancestor is checked.
  for (const engine::Node* n = &field; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// What a player sees before touching: play has begun, nothing is crushing or reshuffling, no
// banner or dialog has taken the field's touches, and the field is on screen.
bool readyForTouch(const BallsContainer& field) {
  return field.isStarted() && !field.isBusy() && !field.isGameTouchDisabled() && !field.isPaused() &&
         field.isTouchEnabled() && !field.isTouchActive() && !field.isCompleteShown() && field.isRunning() &&
         shown(field);
}

}  // namespace

Bot::Bot(const BotOptions& options) : options_(options), clock_(ownClock_), input_(clock_) {}

// The clock is kept by reference, so it must outlive the bot.
Bot::Bot(const BotOptions& options, GameClock& clock) : options_(options), clock_(clock), input_(clock_) {}

BotResult Bot::newResult() const {
  BotResult result;
  result.bot = options_.mode + (options_.useProps ? "+props" : "");
  result.withProps = options_.useProps;
  return result;
}

BotResult Bot::playRunning() {
  BotResult result = newResult();
  result.path = "game-scene";
  const engine::RefPtr<BallsContainer> field(runningField());
  if (!field || !field->getLevel()) {
    result.error = "no level is running (open one with level N or press play)";
    return result;
  }
  result.level = field->getLevel()->getLevelNum();
  result.mode = field->getLevel()->getLevelMode();
  const auto start = std::chrono::steady_clock::now();
  playField(*field, result);
  result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return result;
}

BotResult Bot::play(int level, uint64_t seed) {
  BotResult result = newResult();
  result.level = level;
  if (LevelBean* bean = LevelXmlParse::getLevel(level)) result.mode = bean->getLevelMode();
  const auto start = std::chrono::steady_clock::now();
  engine::Random::seed(seed);
  std::string error;
  const engine::RefPtr<BallsContainer> field(openBotLevel(level, clock_, result.path, error));
  if (!field) {
    result.error = error;
    return result;
  }
  playField(*field, result);
  result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void Bot::playField(BallsContainer& fieldRef, BotResult& result) {
  const engine::RefPtr<BallsContainer> field(&fieldRef);
  // A prop refused in one level may work in the next, so refusals are forgotten here.
  failedProps_ = {};
  BotListener listener;
  listener.attach(field.get());
  playOut(*field, result, listener);
  listener.detach();

  // State 0 means no end was reported and 2 means a win. Stopping early on a met goal (decided_)
  // therefore counts as 2, while running into a bound stays 0.
  result.result = listener.state() == 0 && decided_ ? 2 : listener.state();
  result.iceLeft = field->getIceLeft();
  result.goodsLeft = field->getGoodsLeft();
  result.score = listener.state() != 0 ? listener.score() : field->getScore();
  if (decided_) result.stars = listener.starsFor(result.score);
  // A lost level earns no stars, whatever the score bar showed.
  if (!decided_) result.stars = listener.state() == 2 ? listener.stars() : 0;
  if (result.result == 0) {
    const LevelBean* bean = field->getLevel();
    // With a limit of 60 seconds the level is overdue once result.seconds() passes 120. This
    // separates a level that should have ended from one merely cut short by the bot's own caps.
    const bool clockOver =
        isTimesLevel(*field) && bean && result.seconds() > bean->getLimitTimes() + kClockSlackSeconds;
    const bool movesOver =
        !isTimesLevel(*field) && bean && bean->getLimitChains() > 0 && result.moves >= bean->getLimitChains();
    result.overdue = endUnderWay(*field) || clockOver || movesOver;
  }
}

void Bot::playOut(BallsContainer& field, BotResult& result, const BotListener& listener) {
  const long bound = GameClock::framesForSeconds(options_.maxSeconds);
  const long grace = GameClock::framesForSeconds(kEndGraceSeconds);
  long idle = 0, resting = 0, nextLook = 0;
  decided_ = false;
  while (listener.state() == 0) {
    if (options_.untilWon && goalMet(field)) {
      decided_ = true;
      return;
    }
    const bool ending = endUnderWay(field);
    // The grace applies only while an end is under way: with maxSeconds at 300 the loop stops at
    // 300 seconds, or at 360 if the level is already finishing.
    if (result.frames >= bound + (ending ? grace : 0)) return;
    const bool capped = options_.maxMoves > 0 && result.moves >= options_.maxMoves;
    // On the first capped pass resting is 0, so at least one frame runs before a settled field can
    // end the loop. After kRestFrames it ends even if balls still roll.
    if (capped && !ending) {
      // The last move's crush and score count before the bot stops.
      if (resting >= kRestFrames || (resting > 0 && !field.isBusy() && field.isSettled())) return;
      ++resting;
    }
    // After kMaxWaitFrames without a touch the bot moves although balls still roll, but
    // readyForTouch must hold even then.
    if (!ending && !capped && result.frames >= nextLook && readyForTouch(field) &&
        (field.isSettled() || idle >= kMaxWaitFrames)) {
      const BotMove move = options_.mode == kBotPlanner ? choosePlannerMove(field) : chooseGreedyMove(field);
      if (options_.useProps) {
        // The ordinary move is chosen first and passed in; if the answer is not a prop, that move
        // is played below.
        const BotMove propMove = choosePropMove(field, move, usableProps());
        if (propMove.kind == BotMove::Kind::Prop) {
          if (!useProp(field, propMove, result)) nextLook = result.frames + kLookAgainFrames;
          idle = 0;
          continue;
        }
      }
      if (move.kind != BotMove::Kind::None) {
        const int score = field.getScore(), chains = field.getChainsLeft();
        tap(field, move.point);
        // One frame for the finger down and one for the finger up; tap does not count them itself.
        result.frames += 2;
        idle = 0;
        // A tap counts as a move only if the score or the chains left changed. A miss at frame 100
        // ends at 102, and the next look waits until 117, so the bot does not hammer a dead spot.
        if (field.getScore() != score || field.getChainsLeft() != chains) {
          ++result.moves;
        } else {
          ++result.misses;
          nextLook = result.frames + kLookAgainFrames;
        }
        continue;
      }
      nextLook = result.frames + kLookAgainFrames;
    }
    clock_.frames(1);
    ++result.frames;
    ++idle;
  }
}

PropStock Bot::usableProps() const {
  PropStock owned{};
  if (!runningGameScene()) return owned;  // no prop bar on a bare field
  for (int type = 1; type <= kPropCount; ++type) {
    if (!failedProps_[type]) owned[type] = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
  }
  return owned;
}

bool Bot::useProp(BallsContainer& field, const BotMove& move, BotResult& result) {
  GameScene* game = runningGameScene();
  if (!game) return false;
  // The saved count decides whether a prop was spent: the field arming it is not enough, since the
  // touch may still fail.
  const int before = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, move.prop);
  replay::pressPropButton(*game, move.prop);
  // Touches only if the button really armed this prop; otherwise the tap would be played as an
  // ordinary move. An empty chain means a prop used at one point.
  if (field.getUsePropType() == move.prop) {
    if (move.chain.empty()) {
      tap(field, move.point);
      result.frames += 2;
    } else {
      result.frames += drag(field, move.chain);
    }
  }
  // A prop the field did not take (the finger slipped, a chain came apart) is put away as a
  // player cancels it, and not tried again this level, so a stuck prop cannot loop the bot.
  if (field.getUsePropType() != kPropNone) replay::pressPropButton(*game, kPropNone);
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, move.prop) < before) {
    ++result.propsUsed[move.prop];
    return true;
  }
  failedProps_[move.prop] = true;
  ++result.misses;
  return false;
}

// The chain must not be empty. Four balls take 5 frames: one down, three moves and one up.
long Bot::drag(BallsContainer& field, const BallList& chain) {
  long frames = 0;
  engine::Vec2 last = ballPoint(*chain.front());
  input_.touch(InputInjector::Phase::Down, fieldPointToDesign(field, last));
  ++frames;
  for (std::size_t i = 1; i < chain.size(); ++i) {
    // Read where the ball is now: the frame the last touch took moved the field on.
    Ball* ball = chain[i].get();
    // A ball that has gone ends the drag early. last still holds the final point reached, so the
    // finger lifts there.
    if (ball->isRemoved() || ball->isCrushed() || !ball->getBody()) break;
    last = ballPoint(*ball);
    input_.touch(InputInjector::Phase::Move, fieldPointToDesign(field, last));
    ++frames;
  }
  input_.touch(InputInjector::Phase::Up, fieldPointToDesign(field, last));
  return frames + 1;
}

void Bot::tap(BallsContainer& field, const engine::Vec2& fieldPoint) {
  // Converted once, so both touches land on the same spot even if the field moves between them.
  const engine::Vec2 design = fieldPointToDesign(field, fieldPoint);
  input_.touch(InputInjector::Phase::Down, design);
  input_.touch(InputInjector::Phase::Up, design);
}

}  // namespace headless
