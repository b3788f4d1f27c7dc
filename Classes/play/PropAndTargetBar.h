#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

class OnPropsUseListener;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The game scene's bottom bar: the four prop buttons with the number of each prop owned, and
// the target panel (the one-star score, or the goods still to collect, into which each
// collected goods item flies). Taps go to the listener; the bar decides nothing itself.
class PropAndTargetBar : public engine::Layer,
                         public engine::SelectorResolver,
                         public engine::MemberAssigner,
                         public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "PropAndTargetBar";
  static constexpr const char* kLayoutPath = "ui/ccb/gamescene_prop_target.ccbi";
  static constexpr const char* kPropUseNotification = "updatePropUseData";
  // Tags of the goods labels inside the target panel.
  static constexpr int kTagMascots = 1003;
  static constexpr int kTagGems = 1004;
  static constexpr int kTagPlants = 1005;
  // The flying goods picture's z in the bar's parent.
  static constexpr int kFlyingZOrder = 105;
  static constexpr engine::Color3B kLabelColor{0, 116, 255};

  static PropAndTargetBar* create();
  // The bar read from its layout, or null when the file is missing or unreadable.
  static PropAndTargetBar* loadInstance();
  ~PropAndTargetBar() override;
  bool init() override;

  // Target panel of a score level: "Target: %d".
  void initTargetContent(int scoreTargets);
  // Target panel of a goods level: one "0/n" label and picture per kind asked for.
  void initTargetGoodsContent(int mascots, int gems, int plants, const std::string& horoscopeName);
  // New collected totals; `where` (in the bar's parent's space) is where the last item left the
  // field, from where its picture flies into the panel.
  void updateTargetGoodsContent(int mascots, int gems, int plants, const engine::Vec2& where);
  // The four counts as the store holds them.
  void updatePropCount();

  void setPropsUseListener(OnPropsUseListener* listener) { propsUseListener = listener; }
  OnPropsUseListener* getPropsUseListener() const { return propsUseListener; }
  engine::Sprite* getTargetBg() const { return mTargetBg; }
  void setTargetBg(engine::Sprite* sprite);
  engine::LabelTTF* getFrieDragonCount() const { return mFrieDragonCount; }
  engine::LabelTTF* getMagicFingerCount() const { return mMagicFingerCount; }
  engine::LabelTTF* getMagicBrushCount() const { return mMagicBrushCount; }
  engine::LabelTTF* getMoreChainsCount() const { return mMoreChainsCount; }
  // The goods picture flying now (the last one started), for the scene's tests; null if none.
  engine::Sprite* getFlyingGoods() const { return flyingGoods.get(); }

  // Button handlers, bound by the layout's selectors.
  void useFireDragon(engine::Ref* sender);
  void useMoreChains(engine::Ref* sender);
  void useMagicFinger(engine::Ref* sender);
  void useMagicBrush(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  PropAndTargetBar() = default;

 private:
  // The placed kinds (their label tags) and pictures: side by side, each picture ending where its
  // count begins, when every count keeps a legible size there (false: nothing placed); else each
  // kind in its own column with its count under its picture.
  bool layGoodsSideBySide(const int* tags, const std::vector<engine::Sprite*>& pictures,
                          const engine::Size& panel);
  void layGoodsInColumns(const int* tags, const std::vector<engine::Sprite*>& pictures,
                         const engine::Size& panel);
  std::string goodsPicture(int tag) const;
  engine::LabelTTF* goodsLabel(int tag) const;

  engine::Sprite* mTargetBg = nullptr;
  engine::LabelTTF* mFrieDragonCount = nullptr;
  engine::LabelTTF* mMagicFingerCount = nullptr;
  engine::LabelTTF* mMagicBrushCount = nullptr;
  engine::LabelTTF* mMoreChainsCount = nullptr;

  OnPropsUseListener* propsUseListener = nullptr;  // not owned
  bool observing = false;
  std::string horoscopeName;
  int mascotTarget = 0, gemTarget = 0, plantTarget = 0;
  int shownMascots = 0, shownGems = 0, shownPlants = 0;
  engine::RefPtr<engine::Sprite> flyingGoods;
};
