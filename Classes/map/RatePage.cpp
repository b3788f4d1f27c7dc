#include "Classes/map/RatePage.h"

#include "Classes/map/MapScreens.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/base/Log.h"

void RatePage::open() {
  if (mapScreens().rateApp) {
    mapScreens().rateApp();
  } else {
    engine::logInfo("rate: no host store page here");
  }
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState) == 0) {
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, 1);
  }
}

bool RatePage::isChineseUser() {
  return mapScreens().isChineseUser ? mapScreens().isChineseUser() : StringValue::isChinese();
}
