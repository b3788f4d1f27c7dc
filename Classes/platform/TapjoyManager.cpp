#include "Classes/platform/TapjoyManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Classes/platform/HostClasses.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

void TapjoyManager::showOfferWall() {
  HostBridge::callStaticVoidMethod(HostClasses::kAppWallManager, "showOfferWall", HostClasses::kVoid);
}

void TapjoyManager::getTapPoints() {
  HostBridge::callStaticVoidMethod(HostClasses::kAppWallManager, "getTapPoints", HostClasses::kVoid);
}

void TapjoyManager::spendTapPoints(int points) {
  if (points <= 0) return;
  HostBridge::callStaticVoidMethod(HostClasses::kAppWallManager, "spendTapPoints", HostClasses::kIntVoid,
                                   {HostBridge::toArg(points)});
}

void TapjoyManager::updateTapjoyPoint(int points) {
  // A negative balance is no balance: taking it as the record would pay the climb back to 0.
  if (points < 0) {
    engine::logError("offer wall: ignored a negative balance report");
    return;
  }
  using Store = MyCCUserDefault;
  const int64_t eggs = Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance);
  const int64_t recorded = std::max(0, Store::getIntForKey(Store::kEggCount, Store::kEggSlotOfferWall));
  // The credit and the new record go together: a crash between them would pay the points again.
  const bool written = Store::writeTogether([&] {
    if (points > recorded) {
      // 64-bit sums, clamped: a large balance must never wrap the eggs into a debt.
      const int64_t credited = std::clamp<int64_t>(eggs + (points - recorded), 0, INT_MAX);
      if (!Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, static_cast<int>(credited)))
        return false;
    }
    return Store::saveIntForKey(Store::kEggCount, Store::kEggSlotOfferWall, points);
  });
  if (!written) return;
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->postNotification(kShopEggNotification);
  center->postNotification(kYourEggNotification);
  engine::logInfo("update AppWall egg");
}
