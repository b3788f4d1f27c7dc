#include "apps/headless/GameClock.h"

#include <cmath>

#include "engine/core/Director.h"

namespace headless {

GameClock::GameClock() {
  engine::Director::getInstance()->setFixedDeltaTime(kTick);
}

void GameClock::frames(long count) {
  engine::Director* director = engine::Director::getInstance();
  for (long i = 0; i < count; ++i) {
    director->drawScene();
    ++elapsed_;
  }
}

long GameClock::runUntil(const std::function<bool()>& done, long maxFrames) {
  long ran = 0;
  while (ran < maxFrames) {
    frames(1);
    ++ran;
    if (done()) break;
  }
  return ran;
}

long GameClock::framesForSeconds(double seconds) {
  return std::lround(seconds * kFramesPerSecond);
}

}  // namespace headless
