/*
 * Runs one store verb per call: it checks the arguments, goes through MyCCUserDefault, and answers
 * with the key and value. Bad usage and a failed commit both leave by CommandError, so an answer
 * from "set" means the write was accepted.
 */
#include "apps/headless/StoreCommands.h"

#include <string>

#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/JsonOut.h"
#include "engine/services/UserDefault.h"

namespace headless {

namespace {

const char* const kUsage = "store get NAME SLOT | store set NAME SLOT VALUE | store get-key KEY";

std::string recordName(const std::string& word) {
  return word == "-" ? std::string() : word;
}

// Reports the logical key, so a script sees which record its name and slot led to.
Json answerFor(const std::string& name, int slot, const std::string& value) {
  Json answer = okAnswer();
  answer["key"] = MyCCUserDefault::logicalKey(name, slot);
  answer["value"] = value;
  return answer;
}

}  // namespace

Json storeCommand(const Command& c) {
  const std::string& verb = c.arg(0);
  if (verb == "get") {
    c.expectArgs(3, 3, "store get NAME SLOT");
    const std::string name = recordName(c.arg(1));
    const int slot = c.intArg(2, "SLOT");
    return answerFor(name, slot, MyCCUserDefault::getDataForKey(name, slot));
  }
  if (verb == "set") {
    // An empty value would silently blank a record: a missing VALUE is a mistake, not a write.
    if (c.argCount() < 4) throw CommandError("usage: store set NAME SLOT VALUE");
    const std::string name = recordName(c.arg(1));
    const int slot = c.intArg(2, "SLOT");
    // Words 0 to 2 are the verb, name and slot, so "store set - 3 a b" writes "a b" to slot 3.
    const std::string value = c.restAfter(3);
    if (!MyCCUserDefault::saveDataByKeyValue(name, slot, value)) {
      throw CommandError("the store could not commit the write of " +
                         MyCCUserDefault::logicalKey(name, slot));
    }
    // Echoes the value just written; it is not read back from the store.
    Json answer = answerFor(name, slot, value);
    // Committed to a store that lives only in memory, the value is gone when the run ends.
    answer["persisted"] = engine::UserDefault::getInstance()->isPersistent();
    return answer;
  }
  if (verb == "get-key") {
    c.expectArgs(2, 2, "store get-key KEY");
    // Taken as typed: "-" is not turned into the empty name here, unlike in get and set.
    const std::string& key = c.arg(1);
    return answerFor(key, MyCCUserDefault::kStringKeySlot, MyCCUserDefault::getForStringKey(key));
  }
  throw CommandError(std::string("usage: ") + kUsage);
}

}  // namespace headless
