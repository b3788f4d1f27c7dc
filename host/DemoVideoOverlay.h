#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class FocusButton;
class LabelTTF;
class LayerColor;
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace host {

// The desktop's rewarded video: a clearly labelled demo that plays for a number of seconds with a
// countdown and a close button, above every screen. While it is up the game under it stands
// still, and every touch and the back key are its own. Watched to the end it reports `watched`,
// closed early `closed`; either way exactly once, and then it leaves.
class DemoVideoOverlay : public engine::Layer {
 public:
  static constexpr int kZOrder = 20000;
  static constexpr int kTouchPriority = -100000;

  // Over the running scene; null when there is none (then nothing is reported).
  static DemoVideoOverlay* show(float seconds, std::function<void()> watched, std::function<void()> closed);
  // The overlay on screen, or null.
  static DemoVideoOverlay* current();

  ~DemoVideoOverlay() override;
  void onExit() override;
  void keyBackClicked() override;
  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }
  void addFocusables(std::vector<engine::Focusable*>& out) override;
  void onTouchEnded(engine::Touch* touch) override;

  // Ends it as if watched to the end, or as if the close button was pressed.
  void finish();
  void closeEarly();
  int secondsLeft() const;
  engine::Node* getCloseButton() const;

 protected:
  DemoVideoOverlay() = default;
  bool initWithSeconds(float seconds);

 private:
  void build();
  void tick(float dt);
  void pauseGameUnder(engine::Node* scene);
  void resumeGame();
  void end(bool watched, bool remove);
  bool isOnClose(engine::Touch* touch) const;

  float total_ = 0;
  float elapsed_ = 0;
  bool ended_ = false;
  std::function<void()> watched_, closed_;
  std::vector<engine::Node*> paused_;  // retained until resumed
  engine::KeypadDelegate* previousCapture_ = nullptr;
  engine::LabelTTF* countdown_ = nullptr;
  engine::LayerColor* progress_ = nullptr;
  engine::Sprite* close_ = nullptr;
  engine::FocusButton* closeFocus_ = nullptr;  // the close picture's, for the keys
  engine::Node* screen_ = nullptr;
  float screenWidth_ = 0;
};

}  // namespace host
