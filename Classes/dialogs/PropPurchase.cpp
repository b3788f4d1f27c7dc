#include "Classes/dialogs/PropPurchase.h"

#include <climits>

#include "Classes/shell/MyCCUserDefault.h"

namespace PropPurchase {

int eggsAfter(int eggs, int delta) {
  // Added in a wider type, since the int sum could overflow before it is compared.
  const long long sum = static_cast<long long>(eggs) + delta;
  if (sum > INT_MAX) return INT_MAX;
  return sum < 0 ? 0 : static_cast<int>(sum);
}

int countAfterOneMore(int count) {
  if (count <= 0) return 1;
  return count == INT_MAX ? INT_MAX : count + 1;
}

Result buy(int propType, bool& spentOfferWallPoints) {
  spentOfferWallPoints = false;
  if (propType < 1 || propType > 4) return Result::BadType;
  using Store = MyCCUserDefault;
  const int eggs = Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance);
  if (eggs < kPrice) return Result::NotEnoughEggs;
  const int count = Store::getIntForKey(Store::kPropInfo, propType);
  const int offerWall = Store::getIntForKey(Store::kEggCount, Store::kEggSlotOfferWall);
  const bool spendPoints = offerWall >= kPrice;
  // The recorded offer-wall balance is the host's last report and only a report changes it: the
  // host's next report after the spend lowers it without crediting anything. Lowering it here
  // would make that report (or the one before the spend) pay the spent points back as eggs.
  const bool saved = Store::writeTogether([&] {
    return Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, eggsAfter(eggs, -kPrice)) &&
           Store::saveIntForKey(Store::kPropInfo, propType, countAfterOneMore(count));
  });
  if (!saved) return Result::NotSaved;
  spentOfferWallPoints = spendPoints;
  return Result::Bought;
}

}  // namespace PropPurchase
