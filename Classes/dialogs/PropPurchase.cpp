/*
 * Checks the type and the egg balance, then writes all changes of a purchase in one transaction;
 * the arithmetic is kept in two clamping helpers.
 */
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
  // Points are spent in full or not at all: with 25 eggs and 20 points, 5 and 0 remain; with 19
  // points, the 19 stay.
  const bool spendPoints = offerWall >= kPrice;
  const bool saved = Store::writeTogether([&] {
    // The recorded balance drops with the points spent, so points earned later are credited.
    return Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, eggsAfter(eggs, -kPrice)) &&
           Store::saveIntForKey(Store::kPropInfo, propType, countAfterOneMore(count)) &&
           (!spendPoints ||
            Store::saveIntForKey(Store::kEggCount, Store::kEggSlotOfferWall, eggsAfter(offerWall, -kPrice)));
  });
  if (!saved) return Result::NotSaved;
  // Set only after the save succeeded, so a failed buy reports no points spent.
  spentOfferWallPoints = spendPoints;
  return Result::Bought;
}

}  // namespace PropPurchase
