/*
 * Builds a strip with a text label over it once, then swaps the text for each help page. showPage
 * looks the text up through textForPage, hides strip and label when there is none, and otherwise
 * refits the font. It uses both children unchecked, so it needs an object whose init succeeded, as
 * create returns.
 */
#include "Classes/guide/GuideKeysHint.h"

#include <iterator>

#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"

namespace {
constexpr float kFontStep = 1;
}

GuideKeysHint* GuideKeysHint::create() {
  auto* hint = new GuideKeysHint();
  if (!hint->init()) {
    delete hint;
    return nullptr;
  }
  hint->autorelease();
  return hint;
}

bool GuideKeysHint::init() {
  if (!engine::Node::init()) return false;
  label_ = engine::LabelTTF::create("", fontList[kFontGame], kFontSize, engine::Size(kBandWidth, 0),
                                    engine::TextHAlignment::Center);
  if (!label_) return false;
  label_->setColor(engine::Color3B(255, 226, 140));
  label_->enableStroke(engine::Color3B(40, 24, 8), 1.0f);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // A gold-rimmed night-blue strip, as the game's panels are, so the line reads over any screen.
  const float w = kBandWidth + 2 * kPadding, h = kBandHeight + 2 * kPadding;
  // The sizes nest: 560 x 64 for text, 572 x 76 with padding, 576 x 80 with the rim.
  rim_ = engine::LayerColor::create(engine::Color4B(214, 170, 70, 255), w + 2 * kRim, h + 2 * kRim);
  if (!rim_) return false;
  rim_->ignoreAnchorPointForPosition(false);
  rim_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  rim_->setPosition(visible.width / 2, kBandMiddleY);
  // Inset by kRim, the panel leaves a 2-unit gold border showing on each side.
  if (engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(24, 30, 64, 235), w, h)) {
    panel->setPosition(kRim, kRim);
    rim_->addChild(panel);
  }
  // Added before the label so that the text draws on top.
  addChild(rim_);
  label_->setPosition(visible.width / 2, kBandMiddleY);
  addChild(label_);
  return true;
}

const StringValue* GuideKeysHint::textForPage(int page) {
  // Pages 1-7 show the beads, 8-11 the four props in the bar's order.
  static const StringValue* const kPages[] = {
      &Texts::kKeysCursor,      &Texts::kKeysButtons,    &Texts::kKeysEdge,      &Texts::kKeysReward,
      &Texts::kKeysSettings,    &Texts::kKeysMap,        &Texts::kKeysProps,     &Texts::kKeysFireDragon,
      &Texts::kKeysMagicFinger, &Texts::kKeysMagicBrush, &Texts::kKeysExtraMoves};
  // The table's length sets the upper bound, so page 11 reads index 10 and page 12 gives null.
  if (page < 1 || page > static_cast<int>(std::size(kPages))) return nullptr;
  return kPages[page - 1];
}

void GuideKeysHint::showPage(int page) {
  const StringValue* text = textForPage(page);
  label_->setVisible(text != nullptr);
  rim_->setVisible(text != nullptr);
  if (!text) return;
  label_->setString(text->str());
  float size = kFontSize;
  // Starts from full size again, since an earlier page may have shrunk the font.
  label_->setFontSize(size);
  // At most eight steps, 24 down to 16; text still too tall at 16 stays that size.
  while (label_->getContentSize().height > kBandHeight && size > kSmallestFont) {
    size -= kFontStep;
    label_->setFontSize(size);
  }
}
