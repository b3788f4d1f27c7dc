#include "engine/services/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {

bool gStepped = false;
int64_t gStartMicros = 0;
// Seconds stepped so far, summed as given and rounded once when read: 36 ticks of 1/60 s read
// as exactly 600 000 microseconds.
double gSteppedSeconds = 0;

}  // namespace

int64_t WallClock::nowMicros() {
  if (gStepped) return gStartMicros + std::llround(gSteppedSeconds * 1e6);
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void WallClock::setStepped(bool stepped, int64_t startMicros) {
  gStepped = stepped;
  gStartMicros = startMicros;
  gSteppedSeconds = 0;
}

bool WallClock::isStepped() {
  return gStepped;
}

void WallClock::advanceFrame(double seconds) {
  if (gStepped && seconds > 0 && std::isfinite(seconds)) gSteppedSeconds += seconds;
}

}  // namespace engine
