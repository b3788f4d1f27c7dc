#pragma once

#include <string>

#include "Classes/panel/GuideMenuListener.h"
#include "Classes/panel/ShownOverlay.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

struct GuideCodePage;
class GuideKeysHint;
namespace engine {
class LabelTTF;
class Menu;
class Sprite;
class Touch;
}  // namespace engine

// The help: an eleven-page overlay over whatever screen opened it. Pages 1-7 (chaining, ice,
// the reward balls) are built here; pages 8-11 are the prop demonstrations, each read from its
// layout. A pointing finger acts every page out for ever. While it is up it takes every touch
// that misses its own buttons.
//
// Callers: GuideLayer::show(parent, GuideLayer::kZOrder[, listener]) opens it (a second show
// replaces the first), GuideLayer::sIsShowing says whether it is up, GuideLayer::hide() closes
// it (the back key of the screens that allow it). The listener hears the page buttons and the
// close; it is not owned and may be null.
class GuideLayer : public engine::Layer, public GuideMenuListener, public ShownOverlay {
 public:
  static constexpr int kPageCount = 11;
  static constexpr int kFirstPropPage = 8;
  static constexpr int kZOrder = 200;
  static constexpr int kTouchPriority = -132;
  static constexpr int kMenuPriority = -133;
  static constexpr int kZFinger = 200;
  static constexpr int kZBlast = 101;

  // The layer on screen, or null; not owned (its parent owns it).
  static inline GuideLayer* sInstance = nullptr;
  static inline bool sIsShowing = false;

  // Removes a layer already up, adds a new one at page 1 and returns it; null without a parent.
  static GuideLayer* show(engine::Node* parent, int zOrder = kZOrder, GuideMenuListener* listener = nullptr);
  // Closes the layer that is up (and the use-prop strip a demonstration left open).
  static void hide();

  static GuideLayer* create();
  ~GuideLayer() override;
  bool init() override;
  void onExit() override;

  void setListener(GuideMenuListener* listener) { mListener = listener; }
  GuideMenuListener* getListener() const { return mListener; }

  // The page buttons of pages 1-7.
  void nextGuide(engine::Ref* sender);
  void preGuide(engine::Ref* sender);
  // Closes the help.
  void done(engine::Ref* sender);

  // GuideMenuListener: the prop pages' buttons and the close button end here; each tells the
  // outer listener first.
  void onPrev(engine::Ref* sender) override;
  void onNext(engine::Ref* sender) override;
  void onDone(engine::Ref* sender) override;

  // A new node for page 1..11 (pages 8-11 with their script started), or null.
  engine::Node* getGuideByIndex(int index);

  // Script steps of pages 1-4.
  void crushBalls();
  void resetBalls();
  void playBomb();

  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }
  // ShownOverlay: up from show until hide (or until its screen goes).
  bool isOverlayShowing() const override;

  int getPageIndex() const { return pageIndex; }
  engine::Node* getCurrentPage() const { return currentPage; }
  engine::Sprite* getFinger() const { return finger; }
  engine::LabelTTF* getCaption() const { return caption; }
  engine::Sprite* getDragon() const { return dragon; }
  GuideKeysHint* getKeysHint() const { return keysHint; }
  engine::Menu* getCloseMenu() const { return closeMenu; }
  engine::Sprite* getDemoBallA() const { return demoBallA; }
  engine::Sprite* getDemoBallB() const { return demoBallB; }

 protected:
  GuideLayer() = default;

 private:
  void turnTo(int index);
  engine::Node* buildCodePage(int index);
  engine::Node* buildPropPage(int index);
  // The page's caption, wrapped and shrunk to fit its box.
  void setCaption(const std::string& text);
  void startCodeScript(const GuideCodePage& page, engine::Node* ballA);
  void forgetIfCurrent();

  int pageIndex = 1;
  // Children of this layer (or of the current page, for the demo balls); not retained.
  engine::Node* currentPage = nullptr;
  engine::Sprite* finger = nullptr;
  engine::LabelTTF* caption = nullptr;
  engine::Sprite* dragon = nullptr;
  GuideKeysHint* keysHint = nullptr;  // a child
  engine::Menu* closeMenu = nullptr;
  engine::Sprite* demoBallA = nullptr;
  engine::Sprite* demoBallB = nullptr;
  GuideMenuListener* mListener = nullptr;  // not owned
};
