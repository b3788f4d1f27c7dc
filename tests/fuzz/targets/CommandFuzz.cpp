// The headless driver's script reader and command parser on any bytes: each line is split and
// answered by a real CommandRunner (no level open), and every answer is one line of JSON.
// Lines that would run the game clock for up to an hour, or open a level, are only parsed.
#include <cstdlib>
#include <set>
#include <sstream>

#include "apps/headless/Command.h"
#include "apps/headless/CommandRunner.h"
#include "apps/headless/JsonOut.h"
#include "apps/headless/ScriptReader.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

STARVEIL_FUZZ_TARGET(command) {
  fuzz::headlessEngine();
  static headless::CommandRunner runner;
  static const std::set<std::string> parsedOnly = {"frames", "seconds", "settle", "level"};
  std::istringstream script(fuzz::asString(data, size));
  headless::ScriptReader reader(script);
  std::string line;
  while (reader.next(line)) {
    const headless::Command command = headless::Command::parse(line);
    for (std::size_t i = 0; i < command.argCount(); ++i) (void)command.restAfter(i);
    if (parsedOnly.count(command.name())) continue;
    const headless::Json reply = runner.run(line);
    const std::string answer = headless::toLine(reply);
    if (answer.find('\n') != std::string::npos) std::abort();
    // An error answer is short whatever the command held: a bad word is quoted by a prefix.
    if (!reply.value("ok", false) && answer.size() > fuzz::kMaxLogLine) std::abort();
  }
  return 0;
}
