/*
 * Turns script input into null-backend events. Each entry point builds one event, queues it and
 * advances the shared clock by a frame before it returns. A touch first has its design point
 * converted to window pixels.
 */
#include "apps/headless/InputInjector.h"

#include "apps/headless/CommandError.h"
#include "apps/headless/GameClock.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"

namespace headless {

namespace {
// Casting a null backend also gives null, so no backend and another backend end in the same
// CommandError.
engine::NullBackend& nullBackend() {
  auto* backend = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  if (!backend) throw CommandError("input needs the null backend, and another backend runs");
  return *backend;
}
}  // namespace

engine::Vec2 InputInjector::windowPixelFor(const engine::Vec2& designPoint) {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  const engine::Vec2& origin = director->getVisibleOrigin();
  const engine::Vec2& bars = director->getLetterbox();
  // Shift, scale, then flip y, since window y counts down. With origin 0, scale 2, no bars and a
  // frame 1920 high, (100, 200) becomes (200, 1520).
  return {(designPoint.x - origin.x) * director->getScaleX() + bars.x,
          frame.height - (designPoint.y - origin.y) * director->getScaleY() - bars.y};
}

void InputInjector::touch(Phase phase, const engine::Vec2& designPoint) {
  engine::BackendEvent event;
  switch (phase) {
    case Phase::Down:
      event.type = engine::BackendEvent::Type::TouchDown;
      break;
    case Phase::Move:
      event.type = engine::BackendEvent::Type::TouchMove;
      break;
    case Phase::Up:
      event.type = engine::BackendEvent::Type::TouchUp;
      break;
  }
  event.windowPoint = windowPixelFor(designPoint);
  // If nullBackend() throws, nothing is queued and the clock has not moved.
  nullBackend().queueEvent(event);
  clock_.frames(1);
}

void InputInjector::key(engine::KeyCode key) {
  engine::BackendEvent event;
  event.type = engine::BackendEvent::Type::Key;
  event.key = key;
  nullBackend().queueEvent(event);
  clock_.frames(1);
}

void InputInjector::backKey() {
  engine::BackendEvent event;
  event.type = engine::BackendEvent::Type::BackKey;
  nullBackend().queueEvent(event);
  clock_.frames(1);
}

}  // namespace headless
