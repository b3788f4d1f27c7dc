#pragma once

#include <array>

#include "Classes/guide/GuidePropPage.h"

// The Magic Finger and Magic Brush demonstrations (help pages 9 and 10): the finger taps the
// prop, drags a chain through eight balls while the links appear, lifts, then taps the prop
// again and cancels it.
class GuideChainPage : public GuidePropPage {
 public:
  static constexpr int kBallCount = 8;
  static constexpr int kLinkCount = kBallCount - 1;

  // Draws the link from ball `i` to ball `i + 1` (1-based, 1..7) and keeps it.
  void chain(int i);
  // Removes every link drawn.
  void removeAllLine();
  // A looping link picture from `from` to `to`, added to the page; null without its picture.
  engine::Sprite* chainsBalls(const engine::Vec2& from, const engine::Vec2& to);

  engine::Sprite* getBall(int i) const;  // 1..8
  engine::Sprite* getLine(int i) const;  // the link from ball i to i + 1, or null

 protected:
  using GuidePropPage::GuidePropPage;
  ~GuideChainPage() override;
  bool assignPageMember(const std::string& memberName, engine::Node* node) override;
  engine::Action* playScript(engine::Sprite* finger) override;

 private:
  std::array<engine::Sprite*, kBallCount> mBalls{};  // bound members, one reference each
  std::array<engine::Sprite*, kLinkCount> lines{};   // children of the page; not retained
};
