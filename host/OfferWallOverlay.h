#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class FocusButton;
class LabelTTF;
class Sprite;
class Touch;
}  // namespace engine

namespace host {

class OfferWallLedger;

// The desktop's offer wall: the demo offers with their points, each completed once by a tap,
// the balance, and a close button; above every screen, taking every touch and the back key.
class OfferWallOverlay : public engine::Layer {
 public:
  using Complete = std::function<void(int offerId)>;
  static constexpr int kZOrder = 20000;
  static constexpr int kTouchPriority = -100000;

  // Over the running scene; null when there is none.
  static OfferWallOverlay* show(OfferWallLedger& ledger, Complete complete);
  static OfferWallOverlay* current();

  ~OfferWallOverlay() override;
  void onExit() override;
  void keyBackClicked() override;
  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }
  void addFocusables(std::vector<engine::Focusable*>& out) override;
  void onTouchEnded(engine::Touch* touch) override;
  void close();

 protected:
  OfferWallOverlay() = default;

 private:
  void build();
  void refresh();

  OfferWallLedger* ledger_ = nullptr;
  Complete complete_;
  struct Row {
    int id;
    engine::Node* box;
    engine::LabelTTF* state;
  };
  std::vector<Row> rows_;
  engine::LabelTTF* balance_ = nullptr;
  engine::Sprite* close_ = nullptr;
  std::vector<engine::FocusButton*> focusButtons_;  // the rows' and the close picture's, for the keys
  engine::KeypadDelegate* previousCapture_ = nullptr;
};

}  // namespace host
