#pragma once

#include "engine/scene/Node.h"

class StringValue;
namespace engine {
class LabelTTF;
class LayerColor;
}  // namespace engine

// The line under each help page that names its keys and gamepad buttons, wrapped in a band
// above the page buttons and shrunk until it fits there.
class GuideKeysHint : public engine::Node {
 public:
  static GuideKeysHint* create();
  bool init() override;

  // The text of page 1-11 (null for any other page).
  static const StringValue* textForPage(int page);
  // Shows page `page`'s line; an unknown page shows none.
  void showPage(int page);
  engine::LabelTTF* getLabel() const { return label_; }

  // The band, centred on the visible width: its height holds two lines at the largest size.
  static constexpr float kBandWidth = 560;
  static constexpr float kBandHeight = 64;
  static constexpr float kBandMiddleY = 170;
  static constexpr float kFontSize = 24;
  static constexpr float kSmallestFont = 16;
  static constexpr float kPadding = 6;
  static constexpr float kRim = 2;

 protected:
  GuideKeysHint() = default;

 private:
  engine::LabelTTF* label_ = nullptr;  // a child
  engine::LayerColor* rim_ = nullptr;  // a child, the strip behind the line
};
