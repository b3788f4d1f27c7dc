#pragma once

#include <vector>

#include "Classes/field/Ball.h"
#include "engine/backend/Backend.h"
#include "engine/core/Focusable.h"
#include "engine/scene/Node.h"

class BallsContainer;
namespace engine {
class Touch;
}

// The keyboard's and the gamepad's finger on the field: a ring over one bead that the arrows
// move to the nearest bead that way (they never leave the field: Tab does), following it as it
// falls, with lighter rings over the group a press would select. A press is a real touch of the field at the
// bead: down and up at once, or, while Magic Finger or Magic Brush draws a chain, down on the first press,
// moved along as the cursor moves, and up on the next. It lives as a child of its field, drawn above the
// beads, and shows only while the keys are in use.
class FieldCursor : public engine::Node, public engine::Focusable {
 public:
  static FieldCursor* create(BallsContainer* field);

  // The bead under the cursor, or null.
  Ball* getBall() const { return ball_.get(); }
  bool isShown() const { return shown_; }
  // A chain is being drawn: the touch stays down between presses.
  bool isDrawing() const { return held_.get() != nullptr; }

  engine::Node* focusNode() const override { return const_cast<FieldCursor*>(this); }
  bool canTakeFocus() const override;
  engine::Vec2 focusPoint() const override;
  void pressByFocus() override;
  bool isFocusDefault() const override { return true; }
  bool hasInnerFocus() const override { return true; }
  bool moveInnerFocus(engine::FocusDirection direction) override;
  void focusEntered(const engine::Vec2* fromWorld, bool shown) override;
  void focusLeft() override;
  void setFocusShown(bool shown) override;

  void update(float dt) override;
  void draw(engine::Backend& backend, const engine::AffineTransform& nodeToWorld) override;
  void onExit() override;

  // How often the group under the cursor is looked up again while beads move, in frames.
  static constexpr int kGroupRefreshFrames = 6;

 protected:
  FieldCursor() = default;

 private:
  bool targetable(Ball* ball) const;
  std::vector<Ball*> targets() const;
  // A bead's centre in field points (where its body is).
  static engine::Vec2 placeOf(Ball& ball);
  engine::Vec2 worldOf(const engine::Vec2& fieldPoint) const;
  Ball* nearestTo(const engine::Vec2& fieldPoint) const;
  void moveTo(Ball* ball);
  void refreshGroup();
  void endTouch(bool cancelled);

  BallsContainer* field_ = nullptr;  // our parent
  BallRef ball_;
  engine::Vec2 lastPlace_;  // where the cursor's bead was last seen, in field points
  BallList group_;
  engine::RefPtr<engine::Touch> held_;
  bool focused_ = false;
  bool shown_ = false;
  int framesToGroup_ = 0;
  std::vector<engine::Vertex> vertices_;
  std::vector<int> indices_;
};
