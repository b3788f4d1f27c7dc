/*
 * Executes script commands against the running game and answers each with one JSON value. run()
 * splits a line into words, dispatch() finds the handler for the first word in the table the
 * constructor fills, and exceptions from either step become error answers. The handlers share one
 * clock, one input injector built on that clock, and the guide and quit flags, so what one command
 * leaves behind is what the next one meets. Touch commands read and check their arguments before
 * sending any event.
 */
#include "apps/headless/CommandRunner.h"

#include <algorithm>
#include <exception>

#include "Classes/field/BallsContainer.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/ButtonPress.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/DialogCommands.h"
#include "apps/headless/FieldCommands.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/FocusCommands.h"
#include "apps/headless/GameSceneCommands.h"
#include "apps/headless/JsonOut.h"
#include "apps/headless/LevelOpener.h"
#include "apps/headless/MapCommands.h"
#include "apps/headless/PlatformCommands.h"
#include "apps/headless/StateDump.h"
#include "apps/headless/StoreCommands.h"
#include "apps/headless/TitleCommands.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace headless {

namespace {

// Design points may lie off screen (a finger sliding out), but not absurdly far.
constexpr double kMaxPoint = 100000;

// The match is exact and case-sensitive. The caller hands in its own usage text, so `touch` and
// `field-touch` each report the form the script should have used.
InputInjector::Phase phaseOf(const std::string& word, const std::string& usage) {
  if (word == "down") return InputInjector::Phase::Down;
  if (word == "move") return InputInjector::Phase::Move;
  if (word == "up") return InputInjector::Phase::Up;
  throw CommandError("usage: " + usage);
}

}  // namespace

// Most handlers capture `this`, so the table belongs to this very object: copied into another
// runner, it would still drive this one's clock and flags.
CommandRunner::CommandRunner() : input_(clock_) {
  handlers_["frames"] = [this](const Command& c) {
    c.expectArgs(1, 1, "frames K");
    // A K above the limit is refused while it is read, not cut down to fit, and then no frame
    // runs.
    const long k = static_cast<long>(c.integerArg(0, "K", 0, GameClock::kMaxFrames));
    clock_.frames(k);
    return framesAnswer(k);
  };
  handlers_["seconds"] = [this](const Command& c) {
    c.expectArgs(1, 1, "seconds S");
    const long k = GameClock::framesForSeconds(c.numberArg(0, "S", 0, kMaxSeconds));
    clock_.frames(k);
    return framesAnswer(k);
  };
  handlers_["settle"] = [this](const Command& c) { return settle(c); };
  handlers_["touch"] = [this](const Command& c) { return touch(c, false); };
  handlers_["tap"] = [this](const Command& c) { return tap(c, false); };
  handlers_["field-touch"] = [this](const Command& c) { return touch(c, true); };
  handlers_["field-tap"] = [this](const Command& c) { return tap(c, true); };
  handlers_["key"] = [this](const Command& c) { return keyCommand(c, input_, clock_); };
  handlers_["pad"] = [this](const Command& c) { return padCommand(c, input_, clock_); };
  handlers_["store"] = [](const Command& c) { return storeCommand(c); };
  handlers_["dump"] = [this](const Command& c) {
    c.expectArgs(0, 0, "dump");
    return dumpState(clock_.elapsedFrames());
  };
  handlers_["gravity"] = [](const Command& c) { return gravityCommand(c); };
  handlers_["add"] = [](const Command& c) { return addCommand(c); };
  handlers_["clear"] = [](const Command& c) { return clearCommand(c); };
  handlers_["level"] = [this](const Command& c) {
    c.expectArgs(1, 1, "level N");
    // The guide flag is read at the moment the level opens, so `guide on` or `guide off` has to
    // come before `level N` to affect it.
    return openLevel(static_cast<int>(c.integerArg(0, "N", 1, 100000)), clock_, showGuide_);
  };
  handlers_["guide"] = [this](const Command& c) {
    c.expectArgs(1, 1, "guide on|off");
    if (c.arg(0) != "on" && c.arg(0) != "off") throw CommandError("usage: guide on|off");
    showGuide_ = c.arg(0) == "on";
    // On: the tutorial counts as not seen, so the next level opens it.
    if (showGuide_ && !MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 0)) {
      throw CommandError("the store could not mark the tutorial unseen");
    }
    Json answer = okAnswer();
    answer["guide"] = showGuide_;
    return answer;
  };
  handlers_["launch"] = [this](const Command& c) { return launchCommand(c, clock_); };
  handlers_["date"] = [](const Command& c) { return dateCommand(c); };
  handlers_["prop"] = [](const Command& c) { return propCommand(c); };
  handlers_["map"] = [this](const Command& c) { return openMapCommand(c, clock_); };
  handlers_["scroll"] = [this](const Command& c) { return scrollCommand(c, input_, clock_); };
  // Finders are registered on the ButtonPress class, not per runner, yet this one captures `this`:
  // it must not be called once the runner is gone.
  ButtonPress::addFinder("level", [this](const Command& c, std::string& error) {
    return levelToPress(c, input_, clock_, error);
  });
  handlers_["video"] = [this](const Command& c) { return videoCommand(c, clock_); };
  handlers_["offerwall"] = [this](const Command& c) { return offerWallCommand(c, clock_); };
  handlers_["quit"] = [this](const Command& c) {
    c.expectArgs(0, 0, "quit");
    // Only raises the flag, so the script still gets its answer; whoever feeds the lines has to
    // ask quitRequested().
    quit_ = true;
    return okAnswer();
  };
  addDialogCommands(*this);
}

// The end can come from the script's `quit` or from the game itself through the director.
bool CommandRunner::quitRequested() const {
  return quit_ || engine::Director::getInstance()->shouldQuit();
}

// Parsing sits inside the try as well, so a malformed line is answered like a failed command. The
// CommandError clause must stay first: it derives from std::exception, and the general clause
// would otherwise label script mistakes as internal errors.
Json CommandRunner::run(const std::string& line) {
  try {
    return dispatch(Command::parse(line));
  } catch (const CommandError& e) {
    return errorAnswer(e.what());
  } catch (const std::exception& e) {
    // A fault of the driver or the game, not of the script: still an answer, never a crash.
    return errorAnswer(std::string("internal error: ") + e.what());
  }
}

Json CommandRunner::dispatch(const Command& c) {
  if (c.name().empty()) throw CommandError("empty command");
  // Looked up with find, because indexing the table would add an empty handler for each misspelt
  // word.
  auto it = handlers_.find(c.name());
  if (it == handlers_.end())
    throw CommandError("unknown command " + engine::quoteForLog(c.name()) + " (see --help)");
  return it->second(c);
}

// `frames` is what this command reports as its own share, `frame` the clock's total read
// afterwards.
Json CommandRunner::framesAnswer(long ran) {
  Json answer = okAnswer();
  answer["frames"] = ran;
  answer["frame"] = clock_.elapsedFrames();
  return answer;
}

// `first` is the index of X, with Y right after it: 1 for touches, where the phase word comes
// first, and 0 for taps. A field is required only for field points, so plain touches also work on
// other screens. The numbers are read first, so a bad one is reported before an absent field.
engine::Vec2 CommandRunner::designPointOf(const Command& c, std::size_t first, bool inField) {
  const engine::Vec2 p(static_cast<float>(c.numberArg(first, "X", -kMaxPoint, kMaxPoint)),
                       static_cast<float>(c.numberArg(first + 1, "Y", -kMaxPoint, kMaxPoint)));
  return inField ? fieldPointToDesign(requireField(), p) : p;
}

Json CommandRunner::touch(const Command& c, bool inField) {
  const std::string usage = inField ? "field-touch down|move|up X Y" : "touch down|move|up X Y";
  c.expectArgs(3, 3, usage);
  const InputInjector::Phase phase = phaseOf(c.arg(0), usage);
  const engine::Vec2 p = designPointOf(c, 1, inField);
  input_.touch(phase, p);
  Json answer = framesAnswer(1);
  // The answer gives the converted point, so a script using field coordinates learns where the
  // finger landed in design points.
  answer["design"] = {p.x, p.y};
  return answer;
}

Json CommandRunner::tap(const Command& c, bool inField) {
  c.expectArgs(2, 2, inField ? "field-tap X Y" : "tap X Y");
  // Converted once, before the down event, so the finger lifts exactly where it landed even if the
  // field's place changes in between.
  const engine::Vec2 p = designPointOf(c, 0, inField);
  input_.touch(InputInjector::Phase::Down, p);
  input_.touch(InputInjector::Phase::Up, p);
  Json answer = framesAnswer(2);
  answer["design"] = {p.x, p.y};
  return answer;
}

// Waits until the field is at rest or the time limit runs out. Running out is not an error: the
// answer is still a normal one, with `settled` false.
Json CommandRunner::settle(const Command& c) {
  c.expectArgs(0, 1, "settle [MAX_S]");
  const double limit = c.argCount() == 1 ? c.numberArg(0, "MAX_S", 0, kMaxSeconds) : kDefaultSettleSeconds;
  // Called for its check alone: without a field the command fails here instead of waiting out the
  // whole limit.
  requireField();
  // The field judges settling in its step, so at least one frame runs before the answer.
  const auto calm = [] {
    // Fetched anew at each check rather than kept from above, since the scene may change while
    // frames run; a field that has gone counts as not calm.
    BallsContainer* field = runningField();
    return field && field->isSettled() && !field->isBusy();
  };
  // The lower bound matters for `settle 0`: zero seconds would allow no frame at all, and max
  // lifts that to 1.
  const long ran = clock_.runUntil(calm, std::max(1L, GameClock::framesForSeconds(limit)));
  Json answer = framesAnswer(ran);
  answer["settled"] = calm();
  return answer;
}

}  // namespace headless
