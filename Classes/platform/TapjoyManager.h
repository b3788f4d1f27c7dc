#pragma once

// The offer wall: host requests, and the bookkeeping that turns the host's point balance into
// dragon eggs. Each point earned on the wall becomes one egg exactly once; points spent on the
// host side never take eggs away.
class TapjoyManager {
 public:
  static constexpr const char* kShopEggNotification = "updateShopEggCount";
  static constexpr const char* kYourEggNotification = "updateYourEggCount";

  static void showOfferWall();
  // The host answers later through the balance report.
  static void getTapPoints();
  static void spendTapPoints(int points);

  // The host's current balance. A report above the recorded balance credits the difference;
  // any report (also a lower one) becomes the recorded balance. A negative report is ignored.
  static void updateTapjoyPoint(int points);
};
