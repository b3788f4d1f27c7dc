#include "apps/headless/LevelOpener.h"

#include <string>

#include "Classes/LevelXmlParse.h"
#include "Classes/MyCCUserDefault.h"
#include "apps/headless/CommandError.h"

namespace headless {

Json openLevel(int level) {
  if (!LevelXmlParse::getLevel(level)) {
    throw CommandError("no level " + std::to_string(level) + " in the level file");
  }
  if (!MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level)) {
    throw CommandError("the store could not commit the current level");
  }
  // The game scene replaces the running scene here once it exists.
  throw CommandError("no game scene yet: level " + std::to_string(level) + " is stored as the current level");
}

}  // namespace headless
