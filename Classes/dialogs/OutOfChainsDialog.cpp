/*
 * Offers to go on or give up when a level has run out of chains, with the progress so far. The
 * loaded hook builds the progress rows from the stored result and the level's definition, then
 * starts the clock that both buttons check before acting. Playing on continues the game scene if
 * the player owns the prop, and otherwise opens the purchase on top. Ending the game removes the
 * scene's layers and puts the game over dialog on that scene.
 */
#include "Classes/dialogs/OutOfChainsDialog.h"

#include <algorithm>
#include <vector>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/play/GameScene.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/services/WallClock.h"

namespace {
constexpr float kRowFontSize = 32;
constexpr float kSmallestRowFontSize = 20;
constexpr float kLabelOffset = 30;  // from an icon's middle to its count
constexpr float kGoodsGap = 60;     // from a count to the next icon's middle
constexpr float kTightGoodsGap = 40;
constexpr float kRowMargin = 16;  // inside the box's rim
const char* const kIceTipPicture = "image/iceball_tip.png";

// Anchored at the left middle, so a label's position is where its text begins, whatever its
// length.
engine::LabelTTF* rowLabel(const std::string& text) {
  engine::LabelTTF* label = DialogKit::targetLabel(text, kRowFontSize);
  if (label) label->setAnchorPoint(engine::Vec2(0, 0.5f));
  return label;
}
}  // namespace

void OutOfChainsDialog::show(engine::Node* parent, int zOrder) {
  showDialog(parent, zOrder);
}

OutOfChainsDialog::~OutOfChainsDialog() {
  releaseMembers(mMenu, mDetailsBg, mProgressTitle, mTitle);
}

engine::MenuHandler OutOfChainsDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                 const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "playOn") return [this](engine::Ref* s) { playOn(s); };
  if (selectorName == "endGame") return [this](engine::Ref* s) { endGame(s); };
  return {};
}

bool OutOfChainsDialog::onAssignMember(engine::Ref* target, const std::string& memberName,
                                       engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mDetailsBg", mDetailsBg);
  PANEL_BIND_MEMBER("mProgressTitle", mProgressTitle);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  return false;
}

void OutOfChainsDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  LabelStyle::applyStandardShadow(mTitle);
  LabelStyle::applyStandardShadow(mProgressTitle);
  DialogKit::setText(mTitle, Texts::kOutOfMoves.str());
  DialogKit::setText(mProgressTitle, Texts::kLevelProgress.str());
  buildProgress();
  // The clock starts at loading, so a press right after the dialog appears, such as one meant for
  // the game, is dropped too.
  lastPressMillis = engine::WallClock::nowMillis();
}

void OutOfChainsDialog::buildProgress() {
  const MyCCUserDefault::CurrentLevelData result = MyCCUserDefault::getCurrentLevelData();
  const LevelBean* level = LevelXmlParse::getLevel(result.levelNum);
  // Without a definition or a background the titles stay and the progress box is left empty.
  if (!level || !mDetailsBg) return;
  const int ice = DialogKit::iceBallCount(*level);
  const int goods = DialogKit::goodsBallCount(*level);
  const int kinds = 1 + (ice > 0) + (goods > 0);
  const engine::Size box = mDetailsBg->boundingBox().size;
  const double w = box.width, y = box.height * 0.5;
  // The score text begins left of the icons below it: in a box 400 wide it starts at 70, with the
  // ice icon centred at 90 and its count starting at 130.
  const float x = static_cast<float>(w * 0.25 - 30);

  engine::LabelTTF* score =
      rowLabel(DialogKit::withNumbers(Texts::kScoreOfTarget, result.levelScore, level->getScoreTargets()));
  engine::Sprite* iceIcon = engine::Sprite::create(kIceTipPicture);
  // The stored figure is the ice still left, so the cleared part is the difference: 6 placed and 2
  // left read ": 4/6".
  engine::LabelTTF* iceLabel =
      rowLabel(": " + std::to_string(ice - result.levelIceBall) + "/" + std::to_string(ice));
  // The icon and count are made for each level but join the box only through this call, so a level
  // without ice shows neither.
  auto placeIce = [&](double rowY) {
    if (iceIcon) {
      iceIcon->setPosition(static_cast<float>(w * 0.25 - 10), static_cast<float>(rowY));
      mDetailsBg->addChild(iceIcon);
    }
    if (iceLabel) {
      iceLabel->setPosition(static_cast<float>(w * 0.25 + 30), static_cast<float>(rowY));
      mDetailsBg->addChild(iceLabel);
    }
  };
  const int required[3] = {DialogKit::goodsRequired(*level, 0), DialogKit::goodsRequired(*level, 1),
                           DialogKit::goodsRequired(*level, 2)};
  const int collected[3] = {result.levelMascots, result.levelGems, result.levelPlants};
  // Heights are offsets from the box's middle. In a box 200 high, the score alone sits at 100;
  // with one more target it moves to 125 and the other goes to 60; with both, the rows are at 130,
  // 75 and 15.
  double scoreY = y;
  if (kinds == 2) {
    scoreY = y + 25;
    if (ice > 0) {
      placeIce(y - 40);
    } else {
      setCollectGoodsPostion(static_cast<float>(y - 40), required, collected, level->getLevelHoroscopeName());
    }
  } else if (kinds == 3) {
    scoreY = y + 30;
    placeIce(y - 25);
    setCollectGoodsPostion(static_cast<float>(y - 85), required, collected, level->getLevelHoroscopeName());
  }
  if (score) {
    score->setPosition(x, static_cast<float>(scoreY));
    mDetailsBg->addChild(score);
  }
}

void OutOfChainsDialog::setCollectGoodsPostion(float y, const int required[3], const int collected[3],
                                               const std::string& horoscopeName) {
  if (!mDetailsBg) return;
  struct Goods {
    engine::Sprite* icon;
    engine::LabelTTF* label;
  };
  std::vector<Goods> row;
  float iconWidth = 0;
  for (int kind = 0; kind < 3; ++kind) {
    if (required[kind] <= 0) continue;
    engine::Sprite* icon = engine::Sprite::create(DialogKit::goodsPicture(horoscopeName, kind));
    // The widest icon is kept because icons are placed by their middle; half of it holds the first
    // one inside the left margin when the row is tight.
    if (icon) iconWidth = std::max(iconWidth, icon->getContentSize().width);
    row.push_back(
        {icon, rowLabel(": " + std::to_string(collected[kind]) + "/" + std::to_string(required[kind]))});
  }
  // As the rows above: the first icon at a quarter of the width, each label 30 right of its
  // icon, the next icon 60 past the label. A row too long for the box starts at its left edge,
  // closes up and shrinks its counts to share the room.
  const float width = mDetailsBg->boundingBox().size.width;
  // Measures where the last label would end, using the same steps as the placing loop below;
  // change them together. The gap after the last label is taken off again.
  auto rowEnd = [&](float firstIcon, float gap) {
    float x = firstIcon;
    for (const Goods& goods : row)
      x += kLabelOffset + (goods.label ? goods.label->getContentSize().width : 0) + gap;
    return x - gap;
  };
  float iconX = width * 0.25f, gap = kGoodsGap;
  // In a box 400 wide with three labels of 70, the row would end at 100 + 3 * 160 - 60 = 520, past
  // the limit of 384, so it takes the tight layout. An empty row cannot pass this test, which
  // keeps the division by its size from meeting 0.
  if (rowEnd(iconX, gap) > width - kRowMargin) {
    iconX = kRowMargin + iconWidth / 2;
    gap = kTightGoodsGap;
    // With icons 36 wide the first is centred at 34, and each label gets (400 - 16 - 34 - 210 +
    // 40) / 3 = 60. The row then ends at 34 + 3 * 130 - 40 = 384, exactly at the margin. The one
    // gap added back is the one no icon follows.
    const float room = (width - kRowMargin - iconX - (kLabelOffset + gap) * row.size() + gap) / row.size();
    for (const Goods& goods : row) {
      if (!goods.label) continue;
      // The room is for the whole label; its shadow takes a little of it beside the lines.
      const float shadow = goods.label->getContentSize().width - goods.label->getTextRect().size.width;
      goods.label->setFitting(kSmallestRowFontSize, room - shadow);
    }
  }
  // Label widths are read here, after any fitting, so each icon follows the size its neighbour
  // really has. A missing label counts as 0 wide but keeps its offset and gap.
  for (const Goods& goods : row) {
    if (goods.icon) {
      goods.icon->setPosition(iconX, y);
      mDetailsBg->addChild(goods.icon);
    }
    float labelWidth = 0;
    if (goods.label) {
      goods.label->setPosition(iconX + kLabelOffset, y);
      mDetailsBg->addChild(goods.label);
      labelWidth = goods.label->getContentSize().width;
    }
    iconX += kLabelOffset + labelWidth + gap;
  }
}

// Each press restarts the wait, even a dropped one, so rapid tapping stays blocked until a pause
// longer than kDebounceMillis. Both buttons share the clock: a press on one shortly after the
// other is dropped as well.
bool OutOfChainsDialog::timersInterval() {
  const int64_t now = engine::WallClock::nowMillis();
  const int64_t since = now - lastPressMillis;
  lastPressMillis = now;
  return since > kDebounceMillis;
}

// The dialog sits in a holder whose parent is expected to be the game scene; under any other
// parent the result is null.
GameScene* OutOfChainsDialog::gameScene() const {
  engine::Node* holder = const_cast<OutOfChainsDialog*>(this)->holder();
  return holder ? dynamic_cast<GameScene*>(holder->getParent()) : nullptr;
}

void OutOfChainsDialog::playOn(engine::Ref*) {
  AudioManager::playMenuEffect();
  if (!timersInterval()) return;
  // With the prop in hand the dialog hides only if a game scene was found to continue; without one
  // it stays open.
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, kPropMoreChains) > 0) {
    engine::RefPtr<OutOfChainsDialog> keep(this);
    if (GameScene* game = gameScene()) {
      game->playOn();
      hide();
    }
    return;
  }
  // The purchase opens inside this dialog's holder, hence the z-order above the dialog itself. The
  // dialog stays up beneath it, so play on can be pressed again once the prop is owned.
  if (!BuyDialog::sIsShowing) BuyDialog::show(holder(), getZOrder() + 1, kPropMoreChains);
}

void OutOfChainsDialog::endGame(engine::Ref*) {
  AudioManager::playMenuEffect();
  if (!timersInterval()) return;
  engine::RefPtr<OutOfChainsDialog> keep(this);
  // The scene and z-order are looked up through the holder before hide(). The z-order is the
  // holder's, not the dialog's, because the game over dialog goes on the scene beside that holder.
  GameScene* game = gameScene();
  const int z = holder()->getZOrder() + 1;
  hide();
  if (!game) return;
  // The layers go before the next dialog is opened, so the clearing comes first. Passing false
  // makes that dialog read the stored result and work out a reason, where true would report a
  // quit.
  game->removeLayers();
  if (!GameOverDialog::sIsShowing) GameOverDialog::show(game, z, false);
}
