#include "apps/headless/HeadlessDriver.h"

#include "apps/headless/JsonOut.h"
#include "apps/headless/ScriptReader.h"

namespace headless {

int HeadlessDriver::run(std::istream& script, std::ostream& answers) {
  ScriptReader reader(script);
  std::string line;
  int errors = 0;
  while (!runner_.quitRequested() && reader.next(line)) {
    Json reply = runner_.run(line);
    if (!reply.value("ok", false)) {
      reply["line"] = reader.lineNumber();
      ++errors;
    }
    // Flushed per line: a bot on the other end of a pipe waits for each answer.
    answers << toLine(reply) << std::endl;
  }
  return errors;
}

std::string HeadlessDriver::answer(const std::string& line, bool* ok) {
  const Json reply = runner_.run(line);
  if (ok) *ok = reply.value("ok", false);
  return toLine(reply);
}

}  // namespace headless
