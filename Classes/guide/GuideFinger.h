#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Sprite;
}  // namespace engine

// The pointing finger's moves, shared by every page's script: a press is a tilt to -15 degrees
// in 0.25 s, a lift the tilt back, a tap both.
namespace GuideFinger {

constexpr float kPressAngle = -15.0f;
constexpr float kTiltSeconds = 0.25f;
// The pace of every script, in seconds: reaching a target, going home, a pause between steps.
constexpr float kReach = 0.8f;
constexpr float kHomeward = 1.0f;
constexpr float kBeat = 1.0f;

engine::FiniteTimeAction* press();
engine::FiniteTimeAction* lift();
engine::FiniteTimeAction* tap();
engine::FiniteTimeAction* moveTo(float seconds, const engine::Vec2& to);
engine::FiniteTimeAction* wait(float seconds);
engine::FiniteTimeAction* call(std::function<void()> step);

// Stops whatever the finger was doing, puts it upright at `home` and runs the steps for ever.
// Null steps are skipped; a null finger does nothing. The running script, or null.
engine::Action* runForever(engine::Sprite* finger, const engine::Vec2& home,
                           const std::vector<engine::FiniteTimeAction*>& steps);

}  // namespace GuideFinger
