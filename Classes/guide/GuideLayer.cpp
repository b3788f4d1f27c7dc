#include "Classes/guide/GuideLayer.h"

#include <algorithm>

#include "Classes/guide/GuideCodePage.h"
#include "Classes/guide/GuideDemoStrip.h"
#include "Classes/guide/GuideFinger.h"
#include "Classes/guide/GuideFireDragon.h"
#include "Classes/guide/GuideKeysHint.h"
#include "Classes/guide/GuideMagicFinger.h"
#include "Classes/guide/GuideMagicFrush.h"
#include "Classes/guide/GuideMoreMoves.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// Dark enough that the screen the help opened over (the title's logo and buttons, the settings
// column, the field) reads as background to the help's own pictures.
constexpr uint8_t kShadeOpacity = 210;
constexpr float kDragonRaise = 200;
constexpr float kCaptionFontSize = 45;
constexpr float kCaptionBelowTop = 120;  // (320, 840) on the 640 x 960 design
// The caption wraps in this box, clear of the close button, and its font shrinks until the
// lines fit the box's height too (and leave no word alone on a last line).
constexpr float kCaptionBoxWidth = 540;
constexpr float kCaptionBoxHeight = 180;
constexpr float kCaptionSmallestFont = 26;
constexpr float kCaptionPulseScale = 1.1f;
constexpr float kCaptionPulseSeconds = 0.5f;
constexpr float kCaptionRestSeconds = 1.0f;
constexpr float kCloseMargin = 20;
constexpr float kCloseRow = 92;  // the close button's margin and height
// Page buttons: at 0.21875 and 0.78125 of the width, (140, 100) and (500, 100) when 640 wide.
constexpr float kPrevShare = 0.21875f;
constexpr float kNextShare = 0.78125f;
constexpr float kButtonsY = 100;
const Vec2 kCodeHome(550, 400);
const Vec2 kTapOffset(35, -30);
constexpr float kStroke = 1.0f;
constexpr float kCrushSeconds = 0.15f;
constexpr float kCrushEaseRate = 0.3f;
// The finger picture points up; this anchor puts its tip on the spot the script aims at
// (a centred finger would touch the ball's rim).
const Vec2 kFingerAnchor(0.84f, 0.73f);

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// The three-beat pulse of the caption.
engine::Action* captionPulse() {
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(kCaptionPulseSeconds, kCaptionPulseScale),
       engine::ScaleTo::create(kCaptionPulseSeconds, 1.0f), engine::DelayTime::create(kCaptionRestSeconds)}));
}

engine::Sprite* ballSprite(const char* frame) {
  engine::Sprite* ball = engine::Sprite::createWithSpriteFrameName(frame);
  // A missing frame is named by the cache's log line; the page still works with an empty ball.
  return ball ? ball : engine::Sprite::create();
}

void addOverlay(engine::Sprite* ball, const GuideCodePage::Overlay& overlay) {
  if (!ball || !overlay.frame) return;
  engine::Sprite* top = engine::Sprite::createWithSpriteFrameName(overlay.frame);
  if (!top) return;
  const engine::Rect box = ball->boundingBox();
  top->setPosition(box.size.width / 2, box.size.height / 2);
  if (overlay.width > 0 && top->getContentSize().width > 0)
    top->setScale(overlay.width / top->getContentSize().width);
  if (overlay.animation >= 0) {
    if (engine::Animate* loop = AnimationManager::shareAnimationManager()->createAnimate(overlay.animation))
      top->runAction(engine::RepeatForever::create(loop));
  }
  ball->addChild(top);
}

engine::MenuItemImage* pageButton(const char* normal, const char* pressed, const char* selector,
                                  const engine::MenuCallback& callback, const Vec2& at) {
  engine::MenuItemImage* item = engine::MenuItemImage::create(normal, pressed, callback);
  if (!item) return nullptr;
  // The name a script presses it by, as a layout's button is pressed by its selector.
  item->setSelectorName(selector);
  item->setPosition(at);
  return item;
}

}  // namespace

GuideLayer* GuideLayer::show(engine::Node* parent, int zOrder, GuideMenuListener* listener) {
  if (sInstance) {
    GuideLayer* previous = sInstance;
    previous->forgetIfCurrent();
    previous->retain();
    previous->autorelease();
    previous->removeFromParent();
  }
  if (!parent) return nullptr;
  GuideLayer* layer = create();
  if (!layer) return nullptr;
  layer->setListener(listener);
  parent->addChild(layer, zOrder);
  sInstance = layer;
  sIsShowing = true;
  return layer;
}

void GuideLayer::hide() {
  if (!sInstance) return;
  GuideLayer* layer = sInstance;
  // The strip a demonstration left open goes first, while its page is still there.
  if (GuideDemoStrip::isShowing()) GuideDemoStrip::hide();
  layer->forgetIfCurrent();
  // hide() runs inside the layer's own button handler: alive to the end of the frame.
  layer->retain();
  layer->autorelease();
  layer->removeFromParent();
}

GuideLayer* GuideLayer::create() {
  auto* layer = new GuideLayer();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

GuideLayer::~GuideLayer() {
  forgetIfCurrent();
}

void GuideLayer::onExit() {
  // Leaving the screen (the scene replaced, the parent removed) ends the showing.
  forgetIfCurrent();
  if (finger) finger->stopAllActions();
  engine::Layer::onExit();
}

void GuideLayer::forgetIfCurrent() {
  if (sInstance != this) return;
  sInstance = nullptr;
  sIsShowing = false;
}

bool GuideLayer::init() {
  if (!engine::Layer::init()) return false;
  // The help may open before any level: the ball atlas and the animations must be there.
  PlayResources::ensureLoaded();
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  pageIndex = 1;
  const engine::Size visible = visibleSize();

  addChild(
      engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeOpacity), visible.width, visible.height));

  dragon = engine::Sprite::create("image/guide_dragon.png");
  if (dragon) {
    const engine::Size size = dragon->getContentSize();
    dragon->setPosition(size.width / 2, size.height / 2 + kDragonRaise);
    addChild(dragon);
  }

  finger = engine::Sprite::create("image/guide_finger.png");
  if (!finger) finger = engine::Sprite::create();
  finger->setAnchorPoint(kFingerAnchor);
  addChild(finger, kZFinger);

  caption = engine::LabelTTF::create("", fontList[kFontGame], kCaptionFontSize,
                                     engine::Size(kCaptionBoxWidth, 0), engine::TextHAlignment::Center);
  caption->setPosition(visible.width / 2, visible.height - kCaptionBelowTop);
  caption->enableStroke(engine::Color3B(60, 30, 10), kStroke);
  caption->setFitting(kCaptionSmallestFont, 0, kCaptionBoxHeight);
  caption->runAction(captionPulse());
  addChild(caption);

  engine::Node* first = getGuideByIndex(1);
  if (!first) return false;
  currentPage = first;
  addChild(first);
  keysHint = GuideKeysHint::create();
  if (keysHint) {
    keysHint->showPage(1);
    addChild(keysHint, kZFinger);
  }

  engine::MenuItemImage* close = engine::MenuItemImage::create(
      "close.png", "close_big.png", [this](engine::Ref* sender) { onDone(sender); });
  if (close) {
    close->setSelectorName("close");
    const engine::Size size = close->getContentSize();
    close->setPosition(visible.width - kCloseMargin - size.width / 2,
                       visible.height - kCloseMargin - size.height / 2);
  }
  closeMenu = engine::Menu::createWithItems({close});
  closeMenu->setPosition(0, 0);
  closeMenu->setTouchPriority(kMenuPriority);
  addChild(closeMenu);
  return true;
}

bool GuideLayer::isOverlayShowing() const {
  return sInstance == this;
}

bool GuideLayer::onTouchBegan(engine::Touch*) {
  return true;
}

void GuideLayer::nextGuide(engine::Ref*) {
  turnTo(std::min(pageIndex + 1, kPageCount));
}

void GuideLayer::preGuide(engine::Ref*) {
  turnTo(std::max(pageIndex - 1, 1));
}

void GuideLayer::done(engine::Ref*) {
  hide();
}

void GuideLayer::onPrev(engine::Ref*) {
  if (mListener) mListener->onPrev(nullptr);
  preGuide(nullptr);
}

void GuideLayer::onNext(engine::Ref*) {
  if (mListener) mListener->onNext(nullptr);
  nextGuide(nullptr);
}

void GuideLayer::onDone(engine::Ref*) {
  if (mListener) mListener->onDone(nullptr);
  done(nullptr);
}

void GuideLayer::turnTo(int index) {
  // The old page's script stops first, so nothing calls into a page on its way out.
  if (finger) finger->stopAllActions();
  engine::Node* next = getGuideByIndex(index);
  if (!next) {
    // A page that cannot be built (its layout is missing): the current one stays and plays on.
    engine::logError("help: page " + std::to_string(index) + " could not be built; staying on page " +
                     std::to_string(pageIndex));
    engine::Node* again = getGuideByIndex(pageIndex);
    if (again) {
      // The same page afresh, so its script starts over with its own balls.
      if (currentPage) {
        currentPage->retain();
        currentPage->autorelease();
        currentPage->removeFromParent();
      }
      currentPage = again;
      addChild(again);
    }
    return;
  }
  if (currentPage) {
    // The old page may be running its own button's handler: alive to the end of the frame.
    currentPage->stopAllActions();
    currentPage->retain();
    currentPage->autorelease();
    currentPage->removeFromParent();
  }
  pageIndex = index;
  currentPage = next;
  addChild(next);
  const bool codePage = index < kFirstPropPage;
  if (keysHint) keysHint->showPage(index);
  if (caption) caption->setVisible(codePage);
  if (dragon) dragon->setVisible(codePage);
}

engine::Node* GuideLayer::getGuideByIndex(int index) {
  if (index < 1 || index > kPageCount) return nullptr;
  return index < kFirstPropPage ? buildCodePage(index) : buildPropPage(index);
}

engine::Node* GuideLayer::buildCodePage(int index) {
  const GuideCodePage* page = GuideCodePage::forPage(index);
  if (!page) return nullptr;
  engine::Layer* node = engine::Layer::create();
  const engine::Size visible = visibleSize();
  node->setContentSize(visible);
  node->setPosition(0, 0);
  if (caption) setCaption(page->caption->str());

  const Vec2 centre(visible.width / 2, visible.height / 2);
  const Vec2 a = centre + Vec2(0, page->ballARaise);
  engine::Sprite* ballA = ballSprite(page->ballA);
  engine::Sprite* ballB = ballSprite(page->ballB);
  ballA->setPosition(a);
  ballB->setPosition(a + Vec2(page->ballBOffset, page->ballBOffset));
  node->addChild(ballB);
  node->addChild(ballA);
  addOverlay(ballA, page->overlay);
  if (page->overlayOnBothBalls) addOverlay(ballB, page->overlay);
  const bool crushes = page->script == GuideCodePage::Script::TapAndCrush;
  demoBallA = crushes ? ballA : nullptr;
  demoBallB = crushes ? ballB : nullptr;
  startCodeScript(*page, ballA);

  engine::MenuItemImage* prev = pageButton(
      "guide_prev.png", "guide_prev_big.png", "preGuide", [this](engine::Ref* sender) { preGuide(sender); },
      Vec2(visible.width * kPrevShare, kButtonsY));
  engine::MenuItemImage* next = pageButton(
      "guide_next.png", "guide_next_big.png", "nextGuide", [this](engine::Ref* sender) { nextGuide(sender); },
      Vec2(visible.width * kNextShare, kButtonsY));
  if (next) next->setFocusDefault(true);
  engine::Menu* menu = engine::Menu::createWithItems({prev, next});
  menu->setPosition(0, 0);
  menu->setTouchPriority(kMenuPriority);
  node->addChild(menu);
  return node;
}

void GuideLayer::setCaption(const std::string& text) {
  caption->setString(text);
  // A tall caption moves down so that even at the top of its pulse it stays under the close
  // button's row.
  const engine::Size visible = visibleSize();
  const float highest =
      visible.height - kCloseRow - caption->getContentSize().height * kCaptionPulseScale / 2;
  caption->setPositionY(std::min(visible.height - kCaptionBelowTop, highest));
}

void GuideLayer::startCodeScript(const GuideCodePage& page, engine::Node* ballA) {
  using namespace GuideFinger;
  const Vec2 target = ballA->getPosition() + kTapOffset;
  std::vector<engine::FiniteTimeAction*> steps = {moveTo(1.0f, target), tap()};
  if (page.script == GuideCodePage::Script::TapAndCrush) {
    steps.push_back(call([this] { crushBalls(); }));
    if (page.playsBomb) steps.push_back(call([this] { playBomb(); }));
    steps.push_back(moveTo(1.0f, kCodeHome));
    steps.push_back(call([this] { resetBalls(); }));
  } else {
    steps.push_back(moveTo(1.0f, kCodeHome));
  }
  runForever(finger, kCodeHome, steps);
}

engine::Node* GuideLayer::buildPropPage(int index) {
  GuidePropPage* page = nullptr;
  switch (index) {
    case 8:
      page = GuideFireDragon::getInstance();
      break;
    case 9:
      page = GuideMagicFinger::getInstance();
      break;
    case 10:
      page = GuideMagicFrush::getInstance();
      break;
    case 11:
      page = GuideMoreMoves::getInstance();
      break;
    default:
      return nullptr;
  }
  if (!page) return nullptr;
  page->setPosition(0, 0);
  page->setGuideMenuListener(this);
  demoBallA = nullptr;
  demoBallB = nullptr;
  page->runFinger(finger);
  return page;
}

void GuideLayer::crushBalls() {
  for (engine::Sprite* ball : {demoBallA, demoBallB}) {
    if (ball)
      ball->runAction(engine::EaseOut::create(engine::ScaleTo::create(kCrushSeconds, 0.0f), kCrushEaseRate));
  }
}

void GuideLayer::resetBalls() {
  for (engine::Sprite* ball : {demoBallA, demoBallB}) {
    if (ball) ball->setScale(1.0f);
  }
}

void GuideLayer::playBomb() {
  if (!demoBallA || !currentPage) return;
  AudioManager::playEffect(AudioManager::kEffectBomb);
  engine::ParticleSystem* blast = engine::ParticleSystem::create("effect/bomb.plist");
  if (!blast) return;
  blast->setAnchorPoint(Vec2(0.5f, 0.5f));
  blast->setPosition(demoBallA->getPosition());
  // One blast per pass: it leaves once its last spark has died, and goes with its page.
  blast->setAutoRemoveOnFinish(true);
  currentPage->addChild(blast, kZBlast);
}
