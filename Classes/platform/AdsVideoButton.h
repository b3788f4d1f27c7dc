#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
class FocusButton;
class Sprite;
class Touch;
}  // namespace engine

// An inline "Watch video to earn 20" button for any screen: a caption, an egg and the rocking
// video icon; a tap on the icon starts the video, and the button leaves once its video finished.
class AdsVideoButton : public engine::LayerColor {
 public:
  static constexpr int kTouchPriority = -228;

  // Null when no video is available. Style 0 (caption and egg) is the only style.
  static AdsVideoButton* createVideoButton(int style);
  ~AdsVideoButton() override;
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  // The icon, for the keys.
  void addFocusables(std::vector<engine::Focusable*>& out) override;

  bool isWatching() const { return watching; }
  engine::Sprite* getVideoIcon() const { return mVideoIcon; }

 protected:
  AdsVideoButton() = default;
  bool initWithStyle(int style);

 private:
  bool isOnIcon(engine::Touch* touch) const;
  void startVideo();
  void observe();
  void adsWatched();
  void adsNotRewarded();

  engine::Sprite* mVideoIcon = nullptr;
  engine::FocusButton* watchFocus = nullptr;  // over the icon
  int mStyle = 0;
  bool watching = false;
};
