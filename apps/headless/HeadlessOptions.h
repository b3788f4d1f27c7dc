#pragma once

#include <string>

#include "apps/common/CommandLine.h"
#include "apps/headless/BotOptions.h"

namespace headless {

// The driver's command line: the options both entry points share, plus its own.
struct HeadlessOptions {
  GameOptions game;
  std::string scriptPath;  // empty: standard input
  std::string levelsPath;  // empty: the game's level/levels.xml
  BotOptions bot;          // --bot: play levels instead of reading a script
};

// Takes the driver's own options out and leaves the rest to the shared parser; false with a
// one-line message in `error` on bad input.
bool parseHeadlessOptions(int argc, char** argv, HeadlessOptions& options, std::string& error);
// The --help text: options and every script command.
std::string headlessUsage();

}  // namespace headless
