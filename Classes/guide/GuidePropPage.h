#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

class GuideMenuListener;
class StringValue;
namespace engine {
class Action;
class FiniteTimeAction;
class LabelTTF;
class Menu;
class Sprite;
class Touch;
}  // namespace engine

// What the four prop demonstrations (help pages 8-11) share: a page read from its layout over
// a mock-up of the prop bar, its two tips, its page buttons (told to the help through a
// GuideMenuListener), the use-prop strip shown and hidden by the script, and the finger the help
// hands in. Each page adds its members and the script the finger plays.
class GuidePropPage : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public engine::NodeLoadedListener {
 public:
  static constexpr int kTouchPriority = -129;
  static constexpr int kMenuPriority = -133;
  static constexpr int kZStrip = 103;

  // What one page is: its class and layout, the prop it shows, its tips, and whether its
  // forward button is "nextGuide" or "done" (the last page).
  struct Values {
    const char* className;
    const char* layoutPath;
    int propKind;
    const StringValue* useTip;
    const StringValue* cancelTip;
    bool isLastPage;
  };

  ~GuidePropPage() override;
  bool init() override;
  void onExit() override;
  // The page takes every touch that reaches it (its menu is one step ahead).
  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }

  void setGuideMenuListener(GuideMenuListener* listener) { listener_ = listener; }
  GuideMenuListener* getGuideMenuListener() const { return listener_; }

  // Starts the page's demonstration on the finger (not owned); null does nothing.
  void runFinger(engine::Sprite* finger);

  void preGuide(engine::Ref* sender);
  void nextGuide(engine::Ref* sender);
  void done(engine::Ref* sender);

  // Script steps.
  void showPropTips();
  void hidePropTips();
  void showUseTips();
  void hideUseTips();
  void showCancelTips();
  void hideCancelTips();

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  const Values& getValues() const { return values_; }
  engine::Layer* getPosLayer() const { return mPosLayer; }
  engine::LabelTTF* getUseTips() const { return mUseTips; }
  engine::LabelTTF* getCancelTips() const { return mCancelTips; }
  engine::Menu* getMenu() const { return mMenu; }
  engine::Sprite* getFinger() const { return finger_; }
  float getXOffset() const { return xOffset_; }

  // Where the finger rests between its moves.
  static engine::Vec2 home() { return engine::Vec2(550, 200); }
  // Where the finger taps the prop's button.
  engine::Vec2 propPoint() const;
  // Where the finger touches a ball of the mock field (the ball's own position is in the
  // 640-wide design, centred on the screen).
  engine::Vec2 ballPoint(const engine::Node* ball) const;
  // The ball itself on the page.
  engine::Vec2 ballCentre(const engine::Node* ball) const;

 protected:
  explicit GuidePropPage(const Values& values) : values_(values) {}
  // The pages' create(): the page initialised and autoreleased, or deleted and null.
  template <typename Page>
  static Page* initOrDelete(Page* page) {
    if (page->init()) {
      page->autorelease();
      return page;
    }
    delete page;
    return nullptr;
  }
  // Binds a member only this page has; false: not one of its names.
  virtual bool assignPageMember(const std::string& memberName, engine::Node* node) = 0;
  // The script's shared parts: the finger goes to the prop and taps it, the strip comes up;
  // then (cancelProp) the cancel tip shows, the finger taps again, the strip goes, and the
  // finger goes home.
  std::vector<engine::FiniteTimeAction*> tapProp();
  std::vector<engine::FiniteTimeAction*> cancelProp();
  // Runs this page's script on the finger (never null) and returns it.
  virtual engine::Action* playScript(engine::Sprite* finger) = 0;

 private:
  Values values_;
  engine::Layer* mPosLayer = nullptr;  // bound members, one reference each
  engine::LabelTTF* mUseTips = nullptr;
  engine::LabelTTF* mCancelTips = nullptr;
  engine::Menu* mMenu = nullptr;
  engine::Sprite* finger_ = nullptr;       // the help's; not owned
  engine::RefPtr<engine::Action> script_;  // what this page runs on the finger
  GuideMenuListener* listener_ = nullptr;  // the help; not owned
  float xOffset_ = 0;
};
