/*
 * Hands the rating request to the platform layer and records it once that call returns, whatever
 * the player does next.
 */
#include "Classes/map/RatePage.h"

#include "Classes/platform/AppUtilsNS.h"
#include "Classes/shell/MyCCUserDefault.h"

void RatePage::open() {
  AppUtilsNS::rateApp();
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState) == 0) {
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, 1);
  }
}

bool RatePage::isChineseUser() {
  return AppUtilsNS::isChineseUser();
}
