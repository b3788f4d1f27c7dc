#include "apps/web/WebMainLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include "engine/core/Director.h"
#include "engine/resources/TextureCache.h"

namespace web {

namespace {

std::function<void()> gAfterTurn;
std::function<void()> gOnQuit;
bool gResting = false;    // the main loop is paused until an event or the wake timer
bool gAfterRest = false;  // the next turn follows a rest: no game time passed
long gWakeTimer = 0;
unsigned long gTurns = 0;
unsigned long gWakes = 0;

void wake() {
  if (!gResting) return;
  gResting = false;
  if (gWakeTimer) emscripten_clear_timeout(gWakeTimer);
  gWakeTimer = 0;
  ++gWakes;
  emscripten_resume_main_loop();
}

void onWakeTimer(void*) {
  gWakeTimer = 0;
  wake();
}

// Called by SDL for every event as it is queued, inside the page's own event handler.
int onEvent(void*, SDL_Event*) {
  wake();
  return 1;
}

void turn() {
  engine::Director* director = engine::Director::getInstance();
  const bool afterRest = gAfterRest;
  gAfterRest = false;
  ++gTurns;
  bool busy = director->runLoopTurn(afterRest);
  if (gAfterTurn) gAfterTurn();
  if (director->shouldQuit()) {
    emscripten_cancel_main_loop();
    if (gOnQuit) gOnQuit();
    return;
  }
  // Pictures decode in the frame here (no threads): they are work even without an event.
  busy = busy || engine::TextureCache::getInstance()->pendingAsyncCount() > 0;
  if (busy) return;
  gResting = true;
  gAfterRest = true;
  emscripten_pause_main_loop();
  gWakeTimer = emscripten_set_timeout(onWakeTimer, WebMainLoop::kIdleWakeMs, nullptr);
}

}  // namespace

void WebMainLoop::start(std::function<void()> afterTurn, std::function<void()> onQuit) {
  gAfterTurn = std::move(afterTurn);
  gOnQuit = std::move(onQuit);
  SDL_AddEventWatch(onEvent, nullptr);
  // 0 frames a second: the display's own rate (requestAnimationFrame). No simulated infinite
  // loop: main() returns and the runtime stays alive for the callbacks.
  emscripten_set_main_loop(turn, 0, 0);
}

unsigned long WebMainLoop::turns() {
  return gTurns;
}

unsigned long WebMainLoop::wakes() {
  return gWakes;
}

}  // namespace web
