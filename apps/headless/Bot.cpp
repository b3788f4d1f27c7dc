#include "apps/headless/Bot.h"

#include <chrono>

#include "Classes/BallsContainer.h"
#include "Classes/GameConstants.h"
#include "Classes/LevelBean.h"
#include "Classes/LevelXmlParse.h"
#include "apps/headless/BotLevelOpener.h"
#include "apps/headless/BotListener.h"
#include "apps/headless/BotMove.h"
#include "apps/headless/FieldCommands.h"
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
  return isTimesLevel(field) ? field.getTimesLeft() <= 0 : field.getChainsLeft() <= 0;
}

bool shown(const BallsContainer& field) {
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

Bot::Bot(const BotOptions& options) : options_(options), input_(clock_) {}

BotResult Bot::play(int level, uint64_t seed) {
  BotResult result;
  result.level = level;
  result.bot = options_.mode + (options_.useProps ? "+props" : "");
  if (LevelBean* bean = LevelXmlParse::getLevel(level)) result.mode = bean->getLevelMode();
  const auto start = std::chrono::steady_clock::now();
  engine::Random::seed(seed);
  std::string error;
  const engine::RefPtr<BallsContainer> field(openBotLevel(level, clock_, result.path, error));
  if (!field) {
    result.error = error;
    return result;
  }
  BotListener listener;
  listener.attach(field.get());
  playOut(*field, result, listener);
  listener.detach();

  result.result = listener.state();
  result.score = listener.state() != 0 ? listener.score() : field->getScore();
  // A lost level earns no stars, whatever the score bar showed.
  result.stars = listener.state() == 2 ? listener.stars() : 0;
  if (result.result == 0) {
    const LevelBean* bean = field->getLevel();
    const bool clockOver =
        isTimesLevel(*field) && bean && result.seconds() > bean->getLimitTimes() + kClockSlackSeconds;
    const bool movesOver =
        !isTimesLevel(*field) && bean && bean->getLimitChains() > 0 && result.moves >= bean->getLimitChains();
    result.overdue = endUnderWay(*field) || clockOver || movesOver;
  }
  result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void Bot::playOut(BallsContainer& field, BotResult& result, const BotListener& listener) {
  const long bound = GameClock::framesForSeconds(options_.maxSeconds);
  const long grace = GameClock::framesForSeconds(kEndGraceSeconds);
  long idle = 0, resting = 0, nextLook = 0;
  while (listener.state() == 0) {
    const bool ending = endUnderWay(field);
    if (result.frames >= bound + (ending ? grace : 0)) return;
    const bool capped = options_.maxMoves > 0 && result.moves >= options_.maxMoves;
    if (capped && !ending) {
      // The last move's crush and score count before the bot stops.
      if (resting >= kRestFrames || (resting > 0 && !field.isBusy() && field.isSettled())) return;
      ++resting;
    }
    // TODO(props): with --props, arm an owned prop through the scene's prop buttons before a
    // move; the field does not carry props out yet (playFireDragon, addChainsAndTimes are empty).
    if (!ending && !capped && result.frames >= nextLook && readyForTouch(field) &&
        (field.isSettled() || idle >= kMaxWaitFrames)) {
      const BotMove move = chooseGreedyMove(field);
      if (move.kind != BotMove::Kind::None) {
        const int score = field.getScore(), chains = field.getChainsLeft();
        tap(field, move.point);
        result.frames += 2;
        idle = 0;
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

void Bot::tap(BallsContainer& field, const engine::Vec2& fieldPoint) {
  const engine::Vec2 design = fieldPointToDesign(field, fieldPoint);
  input_.touch(InputInjector::Phase::Down, design);
  input_.touch(InputInjector::Phase::Up, design);
}

}  // namespace headless
