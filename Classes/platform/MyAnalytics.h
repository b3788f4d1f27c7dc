#pragma once

#include <string>

// The game's single doorway to the analytics kit: the lifecycle, a fixed set of named events
// and item flows. All static; the kit sits behind the host bridge.
class MyAnalytics {
 public:
  // The application key (a deployment setting, 24 hexadecimal characters). Set before startApp;
  // empty means no key, and then the kit records nothing.
  static void setAppKey(const std::string& key);
  static bool hasAppKey();

  static void startApp();
  static void pause();
  static void resume();
  static void end();

  static void clickShop();
  static void clickRateDialog();
  static void clickShare();
  static void shareSuccess();

  static void buy(int propType);
  static void use(int propType);
  static void dailybonus();
  static void newuserbonus();
  static void gamebonus(int eggs);

  // The item name of a prop kind; empty for any other kind.
  static std::string itemName(int propType);

  static constexpr double kPropPrice = 20.0;
};
