// The JSON record readers ("Game_Level" n and "CurrentLevel_Data") on any text: they never
// throw or crash, and what they read survives the writer's format unchanged.
#include <cstdlib>

#include "Classes/shell/MyCCUserDefault.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

bool sameLevel(const MyCCUserDefault::LevelRecord& a, const MyCCUserDefault::LevelRecord& b) {
  return a.levelLock == b.levelLock && a.levelScore == b.levelScore && a.levelStar == b.levelStar;
}

bool sameResult(const MyCCUserDefault::CurrentLevelData& a, const MyCCUserDefault::CurrentLevelData& b) {
  return a.levelNum == b.levelNum && a.levelScore == b.levelScore && a.levelIceBall == b.levelIceBall &&
         a.levelMascots == b.levelMascots && a.levelGems == b.levelGems && a.levelPlants == b.levelPlants &&
         a.levelStar == b.levelStar && a.levelRewardEggs == b.levelRewardEggs;
}

}  // namespace

STARVEIL_FUZZ_TARGET(json_records) {
  fuzz::quietLog();
  const std::string text = fuzz::asString(data, size);
  const auto level = MyCCUserDefault::parseLevelRecord(text);
  if (!sameLevel(level, MyCCUserDefault::parseLevelRecord(MyCCUserDefault::formatLevelRecord(level)))) {
    std::abort();
  }
  const auto result = MyCCUserDefault::parseCurrentLevelData(text);
  if (!sameResult(result,
                  MyCCUserDefault::parseCurrentLevelData(MyCCUserDefault::formatCurrentLevelData(result)))) {
    std::abort();
  }
  return 0;
}
