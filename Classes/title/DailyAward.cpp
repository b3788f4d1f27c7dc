/*
 * Pays the daily eggs in a fixed order: judge the dates, store date and balance together, and only
 * then tell the player. Because storeAward() comes before the message, the analytics event and the
 * sound, a failed write announces nothing and leaves the award due for the next call.
 */
#include "Classes/title/DailyAward.h"

#include <climits>

#include "Classes/platform/MyAnalytics.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/Today.h"

namespace {

bool isEightDigits(const std::string& text) {
  if (text.size() != 8) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The award's two records in one transaction: both or neither.
bool storeAward(const std::string& today) {
  return MyCCUserDefault::writeTogether([&today] {
    // The balance is read inside the transaction callback, next to the write that depends on it.
    const int eggs =
        MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
    // Saturating: a damaged balance near the int limit must not wrap round to a debt.
    const int paid = eggs > INT_MAX - DailyAward::kEggs ? INT_MAX : eggs + DailyAward::kEggs;
    // A failed date write skips the balance write, and the false result tells writeTogether() of
    // the failure.
    return MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, today) &&
           MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, paid);
  });
}

}  // namespace

bool DailyAward::isDue(const std::string& today, const std::string& stored) {
  if (!isEightDigits(today)) return false;
  if (!isEightDigits(stored)) return true;
  // With equal lengths and the year first, text order is date order. Equal dates give false, so a
  // second call on the same day pays nothing.
  return today > stored;
}

bool DailyAward::payIfDue() {
  const std::string today = engine::Today::text();
  if (!isDue(today, MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotDailyAwardDate))) return false;
  if (!storeAward(today)) return false;
  engine::MessageBox::show(Texts::kDailyAward.str(), Texts::kCongratulations.str());
  MyAnalytics::dailybonus();
  AudioManager::playEffect(AudioManager::kEffectGetCoin);
  return true;
}
