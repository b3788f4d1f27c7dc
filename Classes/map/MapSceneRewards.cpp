// What the map pays and asks for on entry: the one-time new-user bonus, the rating reward and
// the rating prompt.

#include <string>

#include "Classes/map/MapRecords.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/Today.h"

// Runs the payment behind two gates. A stored value above 0 ends it before MapRecords is asked at
// all, and a false answer from payNewUserBonus() skips both the message and the analytics event,
// so neither reports a bonus that was not paid.
void MapSceneLayer::rewardItems() {
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotNewUserBonus) > 0) return;
  if (!MapRecords::payNewUserBonus()) return;
  engine::MessageBox::show(Texts::kNewUserAward.str(), Texts::kCongratulations.str());
  MyAnalytics::newuserbonus();
}

void MapSceneLayer::rateAppDialog() {
  switch (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState)) {
    // State 1 is what RatePage::open() stores, so the reward waits for the next map entry.
    case 1:
      AppDelegate::payRateReward();
      break;
    case 0: {
      const std::string now = engine::Today::text();
      // Read before the save below overwrites it. The new date is stored even when no dialog
      // follows.
      const std::string last = MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotRateOfferDate);
      MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotRateOfferDate, now);
      if (MapRecords::isRatingDue(last, now) && !RateAppDialog::sIsShowing)
        RateAppDialog::show(this, kRateDialogZ);
      break;
    }
    default:
      break;
  }
}
