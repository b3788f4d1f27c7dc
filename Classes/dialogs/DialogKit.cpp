/*
 * Helpers that fill numbers into texts, style and show nodes, count what a level places or
 * requires, and find the level a dialog is about. The dialogs call them while laying themselves
 * out, and they keep no state between calls. Setters pass over null nodes, so a member absent from
 * a layout needs no test at the call.
 */
#include "Classes/dialogs/DialogKit.h"

#include <cstdio>
#include <vector>

#include "Classes/levels/LevelBean.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/play/GameScene.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"

namespace DialogKit {

// The text itself is the printf format, so it must hold one int conversion and no other; a result
// over 255 characters is cut.
std::string withNumber(const StringValue& text, int value) {
  char buf[256];
  std::snprintf(buf, sizeof buf, text.str(), value);
  return buf;
}

std::string withNumbers(const StringValue& text, int first, int second) {
  char buf[256];
  std::snprintf(buf, sizeof buf, text.str(), first, second);
  return buf;
}

void setText(engine::LabelTTF* label, const std::string& text) {
  if (label) label->setString(text);
}

engine::LabelTTF* targetLabel(const std::string& text, float fontSize) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, kTargetFont, fontSize);
  if (!label) return nullptr;
  label->setColor(kTargetColor);
  LabelStyle::applyStandardShadow(label);
  return label;
}

void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// Stars fill from the low end: 2 shows low and mid and hides high.
void setStars(engine::Node* low, engine::Node* mid, engine::Node* high, int stars) {
  if (stars < 0 || stars > 3) return;
  setShown(low, stars >= 1);
  setShown(mid, stars >= 2);
  setShown(high, stars >= 3);
}

// A kind outside 0 to 2 falls back to the mascot picture.
std::string goodsPicture(const std::string& horoscopeName, int kind) {
  static const char* const kSuffix[] = {"_goods_mascot.png", "_goods_gem.png", "_goods_plant.png"};
  return "image/" + horoscopeName + kSuffix[kind < 0 || kind > 2 ? 0 : kind];
}

int iceBallCount(const LevelBean& level) {
  return static_cast<int>(level.getIceBalls().size());
}

int goodsBallCount(const LevelBean& level) {
  return static_cast<int>(level.getCollectGoods().size());
}

// The list may be shorter than the kind asked for: with counts {4, 2}, kind 2 gives 0.
int goodsRequired(const LevelBean& level, int kind) {
  const std::vector<int> counts = level.getCollectGoodsCount();
  return kind >= 0 && kind < static_cast<int>(counts.size()) ? counts[kind] : 0;
}

// The cast gives null for a null parent or another kind of node; that case, and a scene without a
// positive level number, falls through to the store.
int levelPlayed(engine::Node* parent) {
  if (auto* game = dynamic_cast<GameScene*>(parent)) {
    if (game->getLevelNum() > 0) return game->getLevelNum();
  }
  return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel);
}

void goToMap() {
  GameScene::openMap();
}

}  // namespace DialogKit
