/*
 * Fills the bar that the layout reader builds and keeps its numbers current. Once the layout's
 * labels are bound, onNodeLoaded subscribes to the prop notification and shows the stored counts.
 * The scene then sets up the target panel with one of the two init methods; for goods, the targets
 * and picture name kept there serve each later updateTargetGoodsContent call. Goods labels are not
 * held as members but found again by tag in the panel, so the layout and update steps share them
 * through goodsLabel.
 */
#include "Classes/play/PropAndTargetBar.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/play/OnPropsUseListener.h"
#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightEaseRate = 0.35f;
constexpr float kFlightEndScale = 0.5f;
constexpr float kGoodsPictureScale = 0.75f;
// Three kinds share the panel: their pictures are smaller so that each count keeps its room.
constexpr float kThreeGoodsPictureScale = 0.6f;
constexpr float kTargetFontSize = 30;
constexpr float kGoodsFontSize = 25;
// The counts shrink to fit their room, no smaller than this; and keep this far from the next
// picture and the panel's edge.
constexpr float kSmallestFontSize = 14;
// Decides between the two layouts: a count that would be drawn smaller than this beside its
// picture sends all kinds into columns, where they may still shrink to kSmallestFontSize.
constexpr float kLegibleFontSize = 20;
constexpr float kCountMargin = 6;
// Counts too long to stand beside their pictures stand under them: heights as shares of the panel.
constexpr float kColumnPictureShare = 0.66f;
constexpr float kColumnCountShare = 0.3f;

// Where each of k goods kinds stands beside its picture in a panel `width` wide: its slot (the
// picture ends there and its count begins) and the room its count has up to the next picture or
// the panel's edge. One or two kinds take fixed shares of the width; three are spread evenly.
struct GoodsSlot {
  double x;
  float room;
};
// Places the slots first and derives the rooms afterwards, since a room depends on where the next
// slot's picture begins.
std::vector<GoodsSlot> goodsSlots(int k, double width, float pictureWidth) {
  static const double kShares[2][2] = {{0.5, 0}, {0.3, 0.7}};
  std::vector<GoodsSlot> slots;
  if (k <= 0) return slots;
  if (k <= 2) {
    // The row is chosen by the number of kinds. In a panel 300 wide with pictures 60 wide, two
    // kinds get slots at 90 and 210.
    for (int i = 0; i < k; ++i) slots.push_back({width * kShares[k - 1][i], 0});
  } else {
    // Three kinds in a panel 312 wide get 100 each; with pictures 40 wide the slots are at 46, 146
    // and 246.
    const double share = (width - 2 * kCountMargin) / k;
    for (int i = 0; i < k; ++i) slots.push_back({kCountMargin + share * i + pictureWidth, 0});
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The next picture ends at its own slot, so it begins one picture width before it. With slots
    // at 90 and 210 and pictures 60 wide, the first room is 210 - 60 - 6 - 90 = 54 and the last,
    // in a panel of 300, is 300 - 6 - 210 = 84.
    const double end = i + 1 < slots.size() ? slots[i + 1].x - pictureWidth : width;
    slots[i].room = static_cast<float>(end - kCountMargin - slots[i].x);
  }
  return slots;
}

// Text beyond 127 characters is cut off, as snprintf keeps room for the terminator.
std::string format(const char* pattern, int a) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a);
  return text;
}

std::string format(const char* pattern, int a, int b) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// May return null, so callers check before they style or add the label.
engine::LabelTTF* barLabel(const std::string& text, float fontSize) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, fontList[kFontGame], fontSize);
  if (label) label->setFontFillColor(PropAndTargetBar::kLabelColor);
  return label;
}

}  // namespace

PropAndTargetBar* PropAndTargetBar::create() {
  auto* bar = new PropAndTargetBar();
  if (bar->init()) {
    // From here the autorelease pool owns the creation reference; a caller that wants to keep the
    // bar must retain it or add it to a parent.
    bar->autorelease();
    return bar;
  }
  delete bar;
  return nullptr;
}

PropAndTargetBar* PropAndTargetBar::loadInstance() {
  return loadPanelAs<PropAndTargetBar>(kLayoutPath, kClassName, PropAndTargetBarLoader::loader());
}

PropAndTargetBar::~PropAndTargetBar() {
  // The observer captures the bare bar pointer, so it has to be gone before the bar is. The flag
  // is false for a bar whose labels were never bound.
  if (observing) engine::NotificationCenter::getInstance()->removeObserver(this, kPropUseNotification);
  engine::safeRelease(mTargetBg);
  engine::safeRelease(mFrieDragonCount);
  engine::safeRelease(mMagicFingerCount);
  engine::safeRelease(mMagicBrushCount);
  engine::safeRelease(mMoreChainsCount);
}

bool PropAndTargetBar::init() {
  return engine::Layer::init();
}

void PropAndTargetBar::setTargetBg(engine::Sprite* sprite) {
  engine::safeAssign(mTargetBg, sprite);
}

engine::MenuHandler PropAndTargetBar::onResolveMenuItemSelector(engine::Ref* target,
                                                                const std::string& selectorName) {
  if (target != this) return {};
  // The handlers capture this without retaining it, so they must not be called after the bar is
  // destroyed.
  if (selectorName == "useFireDragon") return [this](engine::Ref* sender) { useFireDragon(sender); };
  if (selectorName == "useMoreChains") return [this](engine::Ref* sender) { useMoreChains(sender); };
  if (selectorName == "useMagicFinger") return [this](engine::Ref* sender) { useMagicFinger(sender); };
  if (selectorName == "useMagicBrush") return [this](engine::Ref* sender) { useMagicBrush(sender); };
  return {};
}

bool PropAndTargetBar::onAssignMember(engine::Ref* target, const std::string& memberName,
                                      engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mTargetBg", mTargetBg);
  PANEL_BIND_MEMBER("mFrieDragonCount", mFrieDragonCount);
  PANEL_BIND_MEMBER("mMagicFingerCount", mMagicFingerCount);
  PANEL_BIND_MEMBER("mMagicBrushCount", mMagicBrushCount);
  PANEL_BIND_MEMBER("mMoreChainsCount", mMoreChainsCount);
  return false;
}

void PropAndTargetBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // Without this label the bar counts as not bound: it neither subscribes nor styles anything, and
  // observing stays false for the destructor.
  if (!mFrieDragonCount) return;
  shownMascots = shownGems = shownPlants = 0;
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updatePropCount(); }, kPropUseNotification);
  observing = true;
  LabelStyle::applyStoreShadow(mFrieDragonCount);
  LabelStyle::applyStoreShadow(mMagicFingerCount);
  LabelStyle::applyStoreShadow(mMagicBrushCount);
  LabelStyle::applyStoreShadow(mMoreChainsCount);
  // The notification only reports later changes, so the first counts are filled in here.
  updatePropCount();
}

void PropAndTargetBar::updatePropCount() {
  if (!mFrieDragonCount) return;
  // Ties each label to its slot in the store; a wrong pair would show one prop's count under
  // another's button.
  const std::pair<engine::LabelTTF*, int> slots[] = {{mFrieDragonCount, kPropFireDragon},
                                                     {mMagicFingerCount, kPropMagicFinger},
                                                     {mMagicBrushCount, kPropMagicBrush},
                                                     {mMoreChainsCount, kPropMoreChains}};
  for (const auto& [label, slot] : slots) {
    if (label) label->setString(MyCCUserDefault::getDataForKey(MyCCUserDefault::kPropInfo, slot));
  }
}

void PropAndTargetBar::initTargetContent(int scoreTargets) {
  if (!mTargetBg) return;
  engine::LabelTTF* label = barLabel(format(Texts::kTarget.str(), scoreTargets), kTargetFontSize);
  if (!label) return;
  LabelStyle::applyStandardShadow(label);
  label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size panel = mTargetBg->getContentSize();
  // Keeps the margin free on both sides: a panel 200 wide leaves the text 188.
  label->setFitting(kSmallestFontSize, panel.width - 2 * kCountMargin);
  label->setPosition(panel.width * 0.5f, panel.height * 0.5f - 10);
  mTargetBg->addChild(label, 1);
}

void PropAndTargetBar::initTargetGoodsContent(int mascots, int gems, int plants, const std::string& name) {
  // Stored before any layout work because layGoodsSideBySide measures with the targets and
  // goodsPicture builds its path from the name.
  mascotTarget = mascots;
  gemTarget = gems;
  plantTarget = plants;
  horoscopeName = name;
  if (!mTargetBg) return;

  const struct {
    int target;
    int tag;
  } kinds[] = {{mascots, kTagMascots}, {gems, kTagGems}, {plants, kTagPlants}};
  int placed[3];
  int k = 0;
  // All three kinds get a hidden label under their tag, but only kinds with a target above 0 enter
  // placed, and only those are positioned and shown below.
  for (const auto& kind : kinds) {
    engine::LabelTTF* label = barLabel(format("0/%d", kind.target), kGoodsFontSize);
    if (!label) continue;
    LabelStyle::applyStoreShadow(label);
    // Anchored at its left edge, so a growing count extends to the right, away from its picture.
    label->setAnchorPoint(engine::Vec2(0, 0.7f));
    label->setVisible(false);
    mTargetBg->addChild(label, 1, kind.tag);
    if (kind.target > 0) placed[k++] = kind.tag;
  }

  const engine::Size panel = mTargetBg->getContentSize();
  std::vector<engine::Sprite*> pictures;
  for (int i = 0; i < k; ++i) pictures.push_back(engine::Sprite::create(goodsPicture(placed[i])));
  // With no kind to place, the first layout has nothing to reject and returns true, so the column
  // layout is not reached with a count of zero.
  if (!layGoodsSideBySide(placed, pictures, panel)) layGoodsInColumns(placed, pictures, panel);
  for (int i = 0; i < k; ++i) {
    // A picture that could not be created is left out, and its count is shown all the same.
    if (pictures[i]) mTargetBg->addChild(pictures[i], 1);
    if (engine::LabelTTF* label = goodsLabel(placed[i])) label->setVisible(true);
  }
}

bool PropAndTargetBar::layGoodsSideBySide(const int* tags, const std::vector<engine::Sprite*>& pictures,
                                          const engine::Size& panel) {
  const int k = static_cast<int>(pictures.size());
  const float scale = k == 3 ? kThreeGoodsPictureScale : kGoodsPictureScale;
  float pictureWidth = 0;
  // The widest picture sets the width for all slots, so no picture reaches into the count before
  // it.
  for (engine::Sprite* picture : pictures)
    if (picture) pictureWidth = std::max(pictureWidth, picture->getContentSize().width * scale);
  const std::vector<GoodsSlot> slots = goodsSlots(k, panel.width, pictureWidth);
  // Each count must keep a legible size even when it is full ("n/n", its widest).
  for (int i = 0; i < k; ++i) {
    engine::LabelTTF* label = goodsLabel(tags[i]);
    if (!label) continue;
    const std::string shown = label->getString();
    const int target = tags[i] == kTagMascots ? mascotTarget : tags[i] == kTagGems ? gemTarget : plantTarget;
    label->setFitting(kSmallestFontSize, slots[i].room);
    // Measured with the full count and then put back: for a target of 12 the label starts as
    // "0/12" but must still be legible as "12/12".
    label->setString(format("%d/%d", target, target));
    const bool legible = label->getDrawnFontSize() >= kLegibleFontSize;
    label->setString(shown);
    // Only the fitting of some labels has changed by now, and layGoodsInColumns sets that again
    // for each label, so giving up here leaves no trace.
    if (!legible) return false;
  }
  const double y = panel.height * 0.35;
  for (int i = 0; i < k; ++i) {
    const engine::Vec2 at(static_cast<float>(slots[i].x), static_cast<float>(y));
    if (engine::Sprite* picture = pictures[i]) {
      // The picture is anchored at its right edge and the label at its left, so one shared point
      // makes them meet there.
      picture->setAnchorPoint(engine::Vec2(1, 0.5f));
      picture->setScale(scale);
      picture->setPosition(at);
    }
    if (engine::LabelTTF* label = goodsLabel(tags[i])) label->setPosition(at);
  }
  return true;
}

void PropAndTargetBar::layGoodsInColumns(const int* tags, const std::vector<engine::Sprite*>& pictures,
                                         const engine::Size& panel) {
  const int k = static_cast<int>(pictures.size());
  // Three kinds in a panel 300 wide get columns of 100 with centres at 50, 150 and 250, and each
  // count has 88 to fit in.
  const float column = panel.width / k;
  for (int i = 0; i < k; ++i) {
    const float x = column * (i + 0.5f);
    if (engine::Sprite* picture = pictures[i]) {
      picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      picture->setScale(kGoodsPictureScale);
      picture->setPosition(x, panel.height * kColumnPictureShare);
    }
    if (engine::LabelTTF* label = goodsLabel(tags[i])) {
      // Replaces the left anchor set at creation, so the count is centred under its picture.
      label->setAnchorPoint(engine::Vec2(0.5f, 0.7f));
      label->setFitting(kSmallestFontSize, column - 2 * kCountMargin);
      label->setPosition(x, panel.height * kColumnCountShare);
    }
  }
}

// Takes running totals, not increments. Every kind whose total rose gets its text updated, and
// then a single picture is launched from the given point.
void PropAndTargetBar::updateTargetGoodsContent(int mascots, int gems, int plants,
                                                const engine::Vec2& where) {
  struct Kind {
    int total;
    // A reference, so that storing the new total below updates the bar's own member.
    int& shown;
    int target;
    int tag;
  };
  Kind kinds[] = {{mascots, shownMascots, mascotTarget, kTagMascots},
                  {gems, shownGems, gemTarget, kTagGems},
                  {plants, shownPlants, plantTarget, kTagPlants}};
  int flyingTag = 0;
  for (Kind& kind : kinds) {
    // Only a rise counts: with 2 shown, a total of 2 or less changes nothing, while 3 of 5 gives
    // "3/5". Repeated calls with the same totals therefore launch no second picture.
    if (kind.total <= 0 || kind.total <= kind.shown) continue;
    if (engine::LabelTTF* label = goodsLabel(kind.tag))
      label->setString(format("%d/%d", kind.total, kind.target));
    kind.shown = kind.total;
    flyingTag = kind.tag;  // only the last kind raised flies
  }
  if (!flyingTag) return;

  engine::Node* scene = getParent();
  engine::LabelTTF* label = goodsLabel(flyingTag);
  engine::Sprite* flying = engine::Sprite::create(goodsPicture(flyingTag));
  // The counts are already up to date here, so a missing parent, label or picture costs only the
  // animation.
  if (!scene || !label || !flying) return;
  flying->setPosition(where);
  if (engine::Sprite* crystal = engine::Sprite::createWithSpriteFrameName("crystal_ball.png")) {
    const engine::Size box = flying->getContentSize();
    // A child's position is measured from its parent's lower left corner, so half the size centres
    // the ball; z -1 draws it behind the goods picture.
    crystal->setPosition(box.width / 2, box.height / 2);
    flying->addChild(crystal, -1);
  }
  scene->addChild(flying, kFlyingZOrder);

  // To where the label begins, seen from the scene; the picture's right half overlaps it.
  const engine::Vec2 labelInScene =
      scene->convertToNodeSpace(mTargetBg->convertToWorldSpace(label->getPosition()));
  // The content size ignores scaling, so half the full width is used: a label at 200 and a picture
  // 80 wide give 200 - 40 + 10 = 170.
  const engine::Vec2 destination(labelInScene.x - flying->getContentSize().width / 2 + 10, labelInScene.y);
  // Moving and shrinking run side by side over the same time, so the picture reaches its end scale
  // just as it arrives.
  auto* flight = engine::Spawn::create({engine::MoveTo::create(kFlightSeconds, destination),
                                        engine::ScaleTo::create(kFlightSeconds, kFlightEndScale)});
  flying->runAction(
      engine::Sequence::create({engine::EaseIn::create(flight, kFlightEaseRate), engine::Hide::create()}));
  // Replaces the reference to an earlier picture, which can finish its own flight because the
  // scene still holds it.
  flyingGoods = flying;
}

// Any tag other than the mascot and gem ones yields the plant picture. The name "aries" with
// kTagGems gives "image/aries_goods_gem.png".
std::string PropAndTargetBar::goodsPicture(int tag) const {
  const char* kind = tag == kTagMascots ? "_goods_mascot.png"
                     : tag == kTagGems  ? "_goods_gem.png"
                                        : "_goods_plant.png";
  return "image/" + horoscopeName + kind;
}

// Null when there is no panel, no child with the tag, or a child that is not a label; callers
// check for it.
engine::LabelTTF* PropAndTargetBar::goodsLabel(int tag) const {
  return mTargetBg ? dynamic_cast<engine::LabelTTF*>(mTargetBg->getChildByTag(tag)) : nullptr;
}

// Without a listener the tap is dropped. The count is not touched here either; it changes when the
// prop notification arrives. The other three handlers work the same way.
void PropAndTargetBar::useFireDragon(engine::Ref*) {
  if (propsUseListener) propsUseListener->onUseFireDragon();
}
void PropAndTargetBar::useMoreChains(engine::Ref*) {
  if (propsUseListener) propsUseListener->onUseMoreChains();
}
void PropAndTargetBar::useMagicFinger(engine::Ref*) {
  if (propsUseListener) propsUseListener->onUseMagicFinger();
}
void PropAndTargetBar::useMagicBrush(engine::Ref*) {
  if (propsUseListener) propsUseListener->onUseMagicBrush();
}
