#pragma once

#include "Classes/panel/ShownOverlay.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class FocusButton;
class Menu;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The rewarded-video offer: a dimmed screen with a panel that says what the video earns (20 eggs,
// or one prop), a rocking video icon and a close button. A tap on the panel starts the video; a
// finished video converts its eggs into the prop and tells the game scene, a closed offer says so.
class AdsVideoDialog : public engine::LayerColor, public ShownOverlay {
 public:
  static constexpr int kTouchPriority = -242;
  static constexpr int kMenuPriority = -243;
  static constexpr int kVideoEggs = 20;
  static constexpr const char* kWatchedNotification = "NOTIFICATION_GAME_WATCHED";
  static constexpr const char* kNoWatchNotification = "NOTIFICATION_GAME_NO_WATCH";

  static AdsVideoDialog* sInstance;
  static bool sIsShowing;
  bool isOverlayShowing() const override { return sInstance == this; }
  static int mRewardType;  // 0 = 20 eggs, 1..4 = one prop of that kind

  // Nothing shows when no video is available; callers check sIsShowing afterwards.
  static void show(engine::Node* parent, int zOrder, int rewardType);
  static void hide();

  ~AdsVideoDialog() override;
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }
  // The video icon, for the keys (its close is a menu item).
  void addFocusables(std::vector<engine::Focusable*>& out) override;
  void onTouchEnded(engine::Touch* touch) override;

  void watch();
  void close();
  // The host's finished video; acts only on this dialog's own watch, once.
  void adsWatched();
  // The video ended without a reward: the offer takes touches again.
  void adsNotRewarded();

  bool isWatching() const { return watching; }
  engine::Sprite* getVideoIcon() const { return mVideoIcon; }
  engine::Sprite* getPanel() const { return panel; }
  static const char* rewardPicture(int rewardType);

 protected:
  AdsVideoDialog() = default;
  bool init() override;

 private:
  static AdsVideoDialog* create();
  bool isInPanel(engine::Touch* touch) const;
  void setTakingTouches(bool on);
  void forget();

  engine::Sprite* mVideoIcon = nullptr;
  engine::FocusButton* watchFocus = nullptr;  // over the icon
  engine::Menu* mMenu = nullptr;
  engine::Sprite* panel = nullptr;
  bool watching = false;
  bool observing = false;
};
