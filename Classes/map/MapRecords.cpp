#include "Classes/map/MapRecords.h"

#include <cctype>
#include <climits>
#include <limits>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/MyCCUserDefault.h"

namespace {
// Stops at INT_MAX, since adding one there would overflow a signed int.
int plusOne(int value) {
  return value == INT_MAX ? value : value + 1;
}
}  // namespace

bool MapRecords::unlockNext(int next) {
  return MyCCUserDefault::writeTogether([next] {
    MyCCUserDefault::LevelRecord open;
    open.levelLock = 1;
    // The request is cleared together with the unlock, so a later visit to the map does not carry
    // it out again.
    return MyCCUserDefault::saveLevelRecord(next, open) &&
           MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMarkerLevel, next) &&
           MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyLockNextLevel, 0);
  });
}

bool MapRecords::payNewUserBonus() {
  bool paid = false;
  const bool committed = MyCCUserDefault::writeTogether([&paid] {
    // The guard is read inside the transaction, so two payments can never both see "not yet".
    if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotNewUserBonus) > 0) return true;
    for (int prop : kNewUserBonusProps) {
      const int owned = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, prop);
      if (!MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, prop, plusOne(owned))) return false;
    }
    // When the guard was already set, the block returns true with `paid` still false, so the final
    // result needs both values to tell a payment from a mere commit.
    paid = MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
    return paid;
  });
  return committed && paid;
}

int MapRecords::storedLevel(int stored) {
  const LevelDictionary& levels = LevelXmlParse::getGameLevelData();
  const int last = levels.empty() ? 0 : levels.rbegin()->first;
  // Not clamped to the last level: a marker parked there would wait for that level to be passed
  // and stop every unlock below it for good. Read as absent, the next real choice or unlock
  // writes a true number over it.
  return stored >= 1 && stored <= last ? stored : 1;
}

// Skips leading spaces, takes one sign and stops at the first non-digit: " -12x" gives -12 and
// "abc" gives 0.
int64_t MapRecords::dateNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / 10 - 9;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Leaves the remaining digits unread once another multiplication by ten plus a digit could
    // overflow.
    if (value > kMax) break;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// With 5 stored, today as 6 differs by 1 and is not due, while 7 differs by 2 and is.
bool MapRecords::isRatingDue(const std::string& lastVisit, const std::string& today) {
  const int64_t last = dateNumber(lastVisit);
  if (last == 0) return false;
  const int64_t now = dateNumber(today);
  // Both lie well inside the 64-bit range, so the difference cannot overflow.
  return now - last > 1;
}
