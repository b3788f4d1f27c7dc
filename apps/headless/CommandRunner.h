#pragma once

#include "apps/headless/JsonOut.h"

#include <functional>
#include <map>
#include <string>

#include "apps/headless/GameClock.h"
#include "apps/headless/InputInjector.h"

namespace headless {

class Command;

// Runs script commands against the running game and answers each with one JSON object.
// A bad command gets an error answer; nothing a script says can end the run but `quit`.
class CommandRunner {
 public:
  CommandRunner();
  CommandRunner(const CommandRunner&) = delete;
  CommandRunner& operator=(const CommandRunner&) = delete;

  using Handler = std::function<Json(const Command&)>;
  // A command of another screen (`addDialogCommands` and the like); a later one of the same
  // name replaces the earlier.
  void addHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  GameClock& gameClock() { return clock_; }
  InputInjector& input() { return input_; }

  // The answer to one command line (comments and blank lines are the reader's business).
  Json run(const std::string& line);
  // `quit`, or the game itself ended (the back key on the title).
  bool quitRequested() const;
  const GameClock& clock() const { return clock_; }

  // How long `settle` waits when no limit is given; the longest any command may run.
  static constexpr double kDefaultSettleSeconds = 10;
  static constexpr double kMaxSeconds = GameClock::kMaxFrames / GameClock::kFramesPerSecond;

 private:
  Json dispatch(const Command& command);
  Json framesAnswer(long ran);
  Json touch(const Command& command, bool inField);
  Json tap(const Command& command, bool inField);
  Json settle(const Command& command);
  engine::Vec2 designPointOf(const Command& command, std::size_t first, bool inField);

  GameClock clock_;
  InputInjector input_;
  std::map<std::string, Handler> handlers_;
  bool quit_ = false;
  // `guide on`: the next levels show the first-play tutorial instead of marking it seen.
  bool showGuide_ = false;
};

}  // namespace headless
