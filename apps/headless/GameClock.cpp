#include "apps/headless/GameClock.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/resources/TextureCache.h"

namespace headless {

GameClock::GameClock() {
  engine::Director::getInstance()->setFixedDeltaTime(kTick);
}

void GameClock::frames(long count) {
  engine::Director* director = engine::Director::getInstance();
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  for (long i = 0; i < count; ++i) {
    // A background load finishes by the next frame, however long decoding takes on this
    // machine, so a script sees the same frames every run.
    if (textures->pendingAsyncCount() > 0) textures->waitForAsyncDecodes();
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
