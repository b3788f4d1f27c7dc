// The level file reader on any bytes: no crash, no hang, and every level it keeps within what a
// level can hold.
#include <cstdlib>
#include <string>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/GameConstants.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

STARVEIL_FUZZ_TARGET(level_xml) {
  fuzz::quietLog();
  const LevelDictionary levels = LevelXmlParse::parseLevelText(fuzz::asString(data, size), "fuzz/levels.xml");
  for (const auto& entry : levels) {
    const LevelBean& level = *entry.second;
    if (level.getBallsCount() < 0 || level.getBallsCount() > LevelXmlParse::kMaxBallsCount) std::abort();
    if (level.getCollectGoods().size() > 3u * LevelXmlParse::kMaxGoodsPerKind) std::abort();
    for (int colour : level.getBallsColorType()) {
      if (colour < 0 || colour >= kColorCount) std::abort();
    }
    if (level.getBallsCount() > 0 && level.getBallsColorType().empty()) std::abort();
    // A number a screen adds to, drops inside the container, limits a player can play out; the
    // defaults of an absent value stand too.
    if (entry.first < 0 || entry.first > LevelXmlParse::kMaxLevelNum) std::abort();
    if (level.getDropHeight() < 1 || level.getDropHeight() > LevelXmlParse::kDropTop) std::abort();
    const bool defaultRange = level.getMinDropRange() == 640 && level.getMaxDropRange() == 0;
    for (int x : {level.getMinDropRange(), level.getMaxDropRange()}) {
      if (!defaultRange && (x < LevelXmlParse::kDropLeft || x > LevelXmlParse::kDropRight)) std::abort();
    }
    for (int limit : {level.getLimitChains(), level.getLimitTimes()}) {
      if (limit < 0 || limit > LevelXmlParse::kMaxLimit) std::abort();
    }
    const std::string& mode = level.getLevelMode();
    if (!mode.empty() && mode != kModeClassicChains && mode != kModeClassicTimes && mode != kModeDropDown)
      std::abort();
    const std::string& map = level.getLevelMap();
    bool known = map.empty();
    for (int n = 1; n <= LevelXmlParse::kMapCount && !known; ++n) known = map == "map_" + std::to_string(n);
    if (!known) std::abort();
  }
  return 0;
}
