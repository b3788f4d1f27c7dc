/*
 * Turns a key or gamepad button name from a script into an input event and answers with where the
 * focus stands afterwards. Two tables pair the names with key codes, and one shared template looks
 * the word up, sends the event through the InputInjector and builds the answer. The focus is read
 * from the Director's dispatcher after the event has been sent, so the answer shows its effect.
 * The same reading can be asked for on its own, without sending anything.
 */
#include "apps/headless/FocusCommands.h"

#include <utility>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldCursor.h"
#include "Classes/shell/GameConstants.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/InputInjector.h"
#include "engine/base/KeyCode.h"
#include "engine/core/Director.h"
#include "engine/core/FocusDispatcher.h"

namespace headless {

namespace {

// "back" is the back key's own event, not a KeyCode.
constexpr engine::KeyCode kBack = engine::KeyCode::None;

using KeyName = std::pair<const char*, engine::KeyCode>;

// Both the lookup and the usage text are built from this table, so a name added here is accepted
// and listed in the error at once. The --help text is written by hand and has to be changed with
// it.
constexpr KeyName kKeys[] = {
    {"back", kBack},
    {"up", engine::KeyCode::Up},
    {"down", engine::KeyCode::Down},
    {"left", engine::KeyCode::Left},
    {"right", engine::KeyCode::Right},
    {"tab", engine::KeyCode::Tab},
    {"backtab", engine::KeyCode::BackTab},
    {"enter", engine::KeyCode::Enter},
    {"space", engine::KeyCode::Space},
    {"1", engine::KeyCode::Digit1},
    {"2", engine::KeyCode::Digit2},
    {"3", engine::KeyCode::Digit3},
    {"4", engine::KeyCode::Digit4},
    {"pageup", engine::KeyCode::PageUp},
    {"pagedown", engine::KeyCode::PageDown},
    {"home", engine::KeyCode::Home},
    {"end", engine::KeyCode::End},
};

// The east button (b) is the back key, as the game controllers report it.
constexpr KeyName kPadButtons[] = {
    {"a", engine::KeyCode::PadA},         {"b", kBack},
    {"x", engine::KeyCode::PadX},         {"y", engine::KeyCode::PadY},
    {"start", engine::KeyCode::PadStart}, {"up", engine::KeyCode::PadUp},
    {"down", engine::KeyCode::PadDown},   {"left", engine::KeyCode::PadLeft},
    {"right", engine::KeyCode::PadRight}, {"lb", engine::KeyCode::PadLB},
    {"rb", engine::KeyCode::PadRB},       {"lt", engine::KeyCode::PadLT},
    {"rt", engine::KeyCode::PadRT},
};

template <std::size_t N>
std::string namesOf(const KeyName (&table)[N]) {
  // For kKeys the result begins "back|up|down": the bar goes in only once something is already
  // there, so none leads.
  std::string names;
  for (const KeyName& k : table) names += std::string(names.empty() ? "" : "|") + k.first;
  return names;
}

// The table comes in by reference to an array so that N is deduced, which lets tables of different
// lengths share this code.
template <std::size_t N>
Json send(const Command& c, InputInjector& input, const GameClock& clock, const KeyName (&table)[N],
          const char* word) {
  const std::string usage = std::string(word) + " " + namesOf(table);
  c.expectArgs(1, 1, usage);
  for (const KeyName& k : table) {
    if (c.arg(0) != k.first) continue;
    // The back entries carry KeyCode::None, which stands for no real key, so they must branch off
    // before key() is called.
    if (k.second == kBack) {
      input.backKey();
    } else {
      input.key(k.second);
    }
    Json answer = okAnswer();
    answer["frames"] = 1;
    answer["frame"] = clock.elapsedFrames();
    // The back key on the title ends the game.
    answer["quit"] = engine::Director::getInstance()->shouldQuit();
    // The answer takes two of the three values; focusShown is left to callers that use dumpFocus()
    // directly.
    const Json focus = dumpFocus();
    answer["focus"] = focus["focus"];
    answer["cursor"] = focus["cursor"];
    return answer;
  }
  // Reached when no name in the table matched, so no event was sent and no answer was begun.
  throw CommandError("usage: " + usage);
}

}  // namespace

Json keyCommand(const Command& c, InputInjector& input, const GameClock& clock) {
  return send(c, input, clock, kKeys, "key");
}

Json padCommand(const Command& c, InputInjector& input, const GameClock& clock) {
  return send(c, input, clock, kPadButtons, "pad");
}

Json dumpFocus() {
  engine::FocusDispatcher* focus = engine::Director::getInstance()->getFocusDispatcher();
  engine::Focusable* focused = focus->focused();
  // Both places start as null and at most one is filled: a FieldCursor can set "cursor", any other
  // focusable "focus".
  Json out = {{"focus", Json()}, {"cursor", Json()}, {"focusShown", focus->isShown()}};
  if (!focused) return out;
  if (auto* cursor = dynamic_cast<FieldCursor*>(focused)) {
    // A cursor with no ball, or with a ball that has no body, has no position to give, so "cursor"
    // stays null.
    if (Ball* ball = cursor->getBall(); ball && ball->getBody()) {
      const b2Vec2 p = ball->getBody()->GetPosition();
      // The body's position is in the physics world's units; kPtmRatio scales it to field points.
      out["cursor"] = {rounded(p.x * kPtmRatio), rounded(p.y * kPtmRatio)};
    }
    return out;
  }
  const std::string name = focused->focusName();
  if (!name.empty()) out["focus"] = name;
  return out;
}

}  // namespace headless
