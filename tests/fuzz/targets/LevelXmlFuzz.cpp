// The level file reader on any bytes: no crash, no hang, and every level it keeps within what a
// level can hold.
#include <cstdlib>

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
  }
  return 0;
}
