/*
 * Describes a level's targets before it is played and starts it on request. show() settles the
 * level number in a static, the loaded hook copies it into the dialog, and updateDetail() stacks
 * score, ice and goods rows on the background according to which targets the level has. The goods
 * row has its own layout, which spreads and shrinks when the counts are too wide. The share area
 * works on the bound members and is told to stop observing when the dialog hides, exits or is
 * destroyed.
 */
#include "Classes/dialogs/LevelDetailDialog.h"

#include <vector>

#include "Classes/dialogs/DialogKit.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnClickListener.h"
#include "Classes/play/GameScene.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace {
const char* const kIcePicture = "image/iceball_tip.png";
constexpr double kGoodsRowMargin = 24;  // inside the box's rim
constexpr double kGoodsRowGap = 16;     // from a picture to the next count
constexpr float kSmallestGoodsFontSize = 20;

// A picture or label that could not be made counts as 0 high, so the rows around it close up.
double heightOf(const engine::Node* node) {
  return node ? node->getContentSize().height : 0;
}
}  // namespace

void LevelDetailDialog::show(engine::Node* parent, int zOrder, bool fromMap, OnClickListener* listener,
                             int levelNum) {
  // The level is fixed before the layout loads: its loaded hook describes it.
  const int level =
      levelNum > 0 ? levelNum : MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel);
  // The level goes through a static because the loaded hook needs it. fromMap and listener are set
  // on the dialog itself, as close() is their only reader.
  showDialog(
      parent, zOrder, [level] { sShownLevel = level; },
      [fromMap, listener](LevelDetailDialog* d) {
        d->fromMap = fromMap;
        d->listener = listener;
      });
}

// Observation ends before the members the share area points to are released. The listener is not
// in the list: the dialog holds no reference to it, so it has to outlive the dialog.
LevelDetailDialog::~LevelDetailDialog() {
  ShareArea::stopObserving(this);
  releaseMembers(mMenu, mTitle, mBg, mUserPhoto, mShareDesc, mShareScore, mShareUser, mShare, mEarnDesc);
}

void LevelDetailDialog::onExit() {
  ShareArea::stopObserving(this);
  DialogPanel::onExit();
}

// Ends the observation as soon as the dialog starts to hide, without waiting for onExit or the
// destructor.
void LevelDetailDialog::onHideDuties() {
  ShareArea::stopObserving(this);
}

engine::MenuHandler LevelDetailDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                 const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "play") return [this](engine::Ref* s) { play(s); };
  if (selectorName == "close") return [this](engine::Ref* s) { close(s); };
  if (selectorName == "share") return [this](engine::Ref* s) { share(s); };
  return {};
}

// A member bound here also needs its place in the destructor's releaseMembers list.
bool LevelDetailDialog::onAssignMember(engine::Ref* target, const std::string& memberName,
                                       engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  PANEL_BIND_MEMBER("mBg", mBg);
  PANEL_BIND_MEMBER("mUserPhoto", mUserPhoto);
  PANEL_BIND_MEMBER("mShareDesc", mShareDesc);
  PANEL_BIND_MEMBER("mShareScore", mShareScore);
  PANEL_BIND_MEMBER("mShareUser", mShareUser);
  PANEL_BIND_MEMBER("mShare", mShare);
  PANEL_BIND_MEMBER("mEarnDesc", mEarnDesc);
  return false;
}

void LevelDetailDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  updateDetail();
}

// Positions are in the background's own coordinates; a missing node or background is passed over.
void LevelDetailDialog::addToBg(engine::Node* node, double x, double y) {
  if (!node || !mBg) return;
  node->setPosition(static_cast<float>(x), static_cast<float>(y));
  mBg->addChild(node);
}

void LevelDetailDialog::updateDetail() {
  // Copied before the early return, so play() tests the same number even when the level has no
  // definition. From here on a later show() cannot change what this dialog plays.
  levelNum = sShownLevel;
  const LevelBean* level = LevelXmlParse::getLevel(levelNum);
  if (!level) return;
  DialogKit::setText(mTitle, DialogKit::withNumber(Texts::kLevelTitle, levelNum));
  LabelStyle::applyStandardShadow(mTitle);
  const int ice = DialogKit::iceBallCount(*level);
  const int goods = DialogKit::goodsBallCount(*level);
  engine::LabelTTF* target = DialogKit::targetLabel(
      DialogKit::withNumber(Texts::kTargetScoreLines, level->getScoreTargets()), kTargetFontSize);
  if (target) target->setHorizontalAlignment(engine::TextHAlignment::Center);
  // The score target is present in each level; ice and goods add one each, so the result is 1 to 3
  // and picks the layout below.
  const int kinds = 1 + (ice > 0) + (goods > 0);
  const engine::Size box = mBg ? mBg->boundingBox().size : engine::Size();
  // Rows are stacked around a line at 55% of the background's height: a box 400 high gives a base
  // of 220.
  const double x = box.width * 0.5, base = box.height * 0.55;
  const int required[3] = {DialogKit::goodsRequired(*level, 0), DialogKit::goodsRequired(*level, 1),
                           DialogKit::goodsRequired(*level, 2)};
  if (kinds == 1) {
    addToBg(target, x, base);
  } else if (kinds == 2) {
    // With base 220, a score text 80 high is centred at 220 + 40 + 10 = 270, and a label 40 high
    // at 220 - 20 - 40 = 160. The ice picture then touches the label's lower edge at 140, while a
    // goods row is centred 30 below that edge, at 110.
    addToBg(target, x, base + heightOf(target) / 2 + 10);
    engine::LabelTTF* label =
        DialogKit::targetLabel(ice > 0 ? Texts::kClearAllIce.str() : Texts::kCollect.str(), kTargetFontSize);
    const double labelY = base - heightOf(label) / 2 - 40;
    addToBg(label, x, labelY);
    if (ice > 0) {
      engine::Sprite* icon = engine::Sprite::create(kIcePicture);
      addToBg(icon, x, labelY - heightOf(label) / 2 - heightOf(icon) / 2);
    } else {
      setCollectGoodsPostion(static_cast<float>(labelY - heightOf(label) / 2 - 30), required,
                             level->getLevelHoroscopeName());
    }
  } else {
    // All three targets: the ice label sits just above the base and its picture hangs from it,
    // then the score goes above and the goods below. With base 220, labels 40 high, a picture 60
    // high and a score text 80 high, the centres are 325 for the score, 245, 190 and 120 for the
    // next three, and 70 for the goods row.
    engine::LabelTTF* iceLabel = DialogKit::targetLabel(Texts::kClearAllIce.str(), kTargetFontSize);
    const double iceY = base + heightOf(iceLabel) / 2 + 5;
    addToBg(iceLabel, x, iceY);
    engine::Sprite* icon = engine::Sprite::create(kIcePicture);
    const double iconY = base - heightOf(icon) / 2;
    addToBg(icon, x, iconY);
    addToBg(target, x, iceY + heightOf(iceLabel) / 2 + heightOf(target) / 2 + 20);
    engine::LabelTTF* collect = DialogKit::targetLabel(Texts::kCollect.str(), kTargetFontSize);
    const double collectY = iconY - heightOf(icon) / 2 - heightOf(collect) / 2 - 20;
    addToBg(collect, x, collectY);
    setCollectGoodsPostion(static_cast<float>(collectY - heightOf(collect) / 2 - 30), required,
                           level->getLevelHoroscopeName());
  }
  updateShare(levelNum);
}

void LevelDetailDialog::setCollectGoodsPostion(float y, const int required[3],
                                               const std::string& horoscopeName) {
  if (!mBg) return;
  const double w = mBg->getContentSize().width;
  struct Goods {
    engine::LabelTTF* count;
    engine::Sprite* picture;
  };
  std::vector<Goods> row;
  for (int kind = 0; kind < 3; ++kind) {
    // Kinds the level does not require take no place, so the row holds 0 to 3 entries; an empty
    // row places nothing.
    if (required[kind] <= 0) continue;
    engine::LabelTTF* count = DialogKit::targetLabel(std::to_string(required[kind]), kTargetFontSize);
    // The count is anchored at its right edge and the picture at its left, so both can share one
    // position and meet there.
    if (count) count->setAnchorPoint(engine::Vec2(1, 0.5f));
    engine::Sprite* picture = engine::Sprite::create(DialogKit::goodsPicture(horoscopeName, kind));
    if (picture) picture->setAnchorPoint(engine::Vec2(0, 0.5f));
    row.push_back({count, picture});
  }
  const int kinds = static_cast<int>(row.size());
  // Each count ends where its picture begins, at these points.
  std::vector<double> anchors = {w * 0.45};
  // On a background 500 wide the meeting points are 225 for one kind, 180 and 280 for two, and
  // 130, 230 and 330 for three.
  if (kinds == 2) anchors = {w * 0.5 - 70, w * 0.5 + 30};
  if (kinds == 3) anchors = {w * 0.46 - 100, w * 0.46, w * 0.46 + 100};
  auto widthOf = [](const engine::Node* node) { return node ? node->getContentSize().width : 0.0; };
  // Walks the row from the left; end is the right edge of the last picture, which the next count
  // may not cross. At width 500 with pictures 50 wide, counts of 40 fit (230 - 40 = 190, past
  // 180), but counts of 60 would start at 170 and overlap.
  bool clear = true;
  double end = 0;
  for (int i = 0; i < kinds; ++i) {
    clear = clear && anchors[i] - widthOf(row[i].count) >= end;
    end = anchors[i] + widthOf(row[i].picture);
  }
  if (!clear || end > w - kGoodsRowMargin) {
    // Counts too wide for those points: the row is spread from the middle, its counts shrunk to
    // share what room the box has.
    double pictures = 0, counts = 0;
    for (const Goods& goods : row) pictures += widthOf(goods.picture), counts += widthOf(goods.count);
    // Room is what the counts may share after margins, pictures and gaps: 500 - 48 - 150 - 32 =
    // 270 for three pictures of 50. Three counts of 60 need 180 and keep their size; three of 100
    // need 300 and are fitted to 90 each, less the shadow.
    const double room = w - 2 * kGoodsRowMargin - pictures - kGoodsRowGap * (kinds - 1);
    if (counts > room) {
      for (const Goods& goods : row) {
        if (!goods.count) continue;
        // The label's content is wider than its text by the shadow, which the fitting width must
        // leave out.
        const double shadow = goods.count->getContentSize().width - goods.count->getTextRect().size.width;
        goods.count->setFitting(kSmallestGoodsFontSize, static_cast<float>(room / kinds - shadow));
      }
      // Fitting changes the widths, so they are measured again before the row is centred.
      counts = 0;
      for (const Goods& goods : row) counts += widthOf(goods.count);
    }
    // Centres the whole row: with counts of 60 it starts at (500 - 150 - 180 - 32) / 2 = 69 and
    // ends at 431, 69 from the other edge.
    double x = (w - pictures - counts - kGoodsRowGap * (kinds - 1)) / 2;
    for (int i = 0; i < kinds; ++i) {
      anchors[i] = x + widthOf(row[i].count);
      x = anchors[i] + widthOf(row[i].picture) + kGoodsRowGap;
    }
  }
  for (int i = 0; i < kinds; ++i) {
    addToBg(row[i].count, anchors[i], y);
    addToBg(row[i].picture, anchors[i], y);
  }
}

// Several of these members are labels of one type, so a swapped pair would still compile; keep the
// order ShareArea expects.
void LevelDetailDialog::updateShare(int level) {
  shareArea = ShareArea{mUserPhoto, mShareDesc, mShareScore, mShareUser, mShare, mEarnDesc};
  shareArea.update(level, this);
}

void LevelDetailDialog::play(engine::Ref*) {
  AudioManager::playMenuEffect();
  // A level without a definition would open an empty scene and strand the player.
  if (!LevelXmlParse::getLevel(levelNum)) return;
  hide();
  engine::Director::getInstance()->replaceScene(GameScene::scene(levelNum));
}

// The listener is called while the dialog is still up, and the reference held here keeps the
// dialog alive through that call and hide(). Opened from the map, the dialog only hides; opened
// elsewhere, as by a retry, it goes on to the map.
void LevelDetailDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  engine::RefPtr<LevelDetailDialog> keep(this);
  if (listener) listener->onDialogClose(this);
  const bool toMap = !fromMap;
  hide();
  if (toMap) DialogKit::goToMap();
}

void LevelDetailDialog::share(engine::Ref*) {
  AudioManager::playMenuEffect();
  ShareArea::shareLevel(this);
}
