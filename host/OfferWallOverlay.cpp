/*
 * Puts a wall of offers over the running scene and keeps its texts in step with the ledger. show()
 * builds the rows once; a tap or a focus button on a row hands the offer's id to the caller's
 * callback, and refresh() then reads the ledger again, so the wall itself writes nothing to the
 * book. A file-wide pointer marks the current wall, which takes the keypad capture when it opens.
 * close() and onExit() both give the capture back and clear the pointer, whichever way the wall
 * leaves the scene.
 */
#include "host/OfferWallOverlay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/scene/FocusButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/HostTexts.h"
#include "host/OfferWallLedger.h"
#include "host/OverlayLook.h"

using engine::Vec2;

namespace host {

namespace {
// Not an owner: the scene holds the wall, so close(), onExit() and the destructor each clear this
// before it can dangle.
OfferWallOverlay* sCurrentOfferWall = nullptr;
constexpr float kRowHeight = 92;
constexpr float kRowPadding = 16;  // inside a row, at both ends
constexpr float kColumnGap = 20;   // between an offer's title and its points
constexpr float kTitleSize = 26;
constexpr float kStateSize = 28;

std::string pointsText(int points) {
  char text[24];
  std::snprintf(text, sizeof text, "+%d", points);
  return text;
}

// The widest text the points column shows (each offer's "+N" and "done"), so a title beside it
// never runs into it whichever it shows.
float stateColumnWidth(const std::vector<OfferWallLedger::Offer>& offers) {
  // One label measures all the texts in turn and never joins the scene. It must use the font and
  // size of the state labels in build(), or the width would not match what they draw.
  engine::LabelTTF* probe = engine::LabelTTF::create(HostTexts::kDone.str(), OverlayLook::kFont, kStateSize);
  if (!probe) return 0;
  float widest = probe->getContentSize().width;
  for (const OfferWallLedger::Offer& offer : offers) {
    probe->setString(pointsText(offer.points));
    widest = std::max(widest, probe->getContentSize().width);
  }
  return widest;
}

// An offer's title in the room left of the points: wrapped onto more lines when too long for
// one, and shrunk only if even those do not fit the row.
engine::LabelTTF* offerTitle(const std::string& text, float room, float rowHeight) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, OverlayLook::kFont, kTitleSize);
  if (!label) return nullptr;
  // Only a title wider than the room gets a fixed width, with the height left open for more lines;
  // a short one keeps its natural size.
  if (label->getContentSize().width > room) {
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setDimensions(engine::Size(room, 0));
  }
  const engine::Size size = label->getContentSize();
  // Measured after the wrapping. With a row 80 high, 72 is left for the text, so a title wrapped
  // to 90 is scaled by 0.8; a fit of 1 or more leaves the size alone.
  const float fit = std::min(room / size.width, (rowHeight - 8) / size.height);
  if (fit < 1) label->setScale(fit);
  return label;
}
}  // namespace

OfferWallOverlay* OfferWallOverlay::current() {
  return sCurrentOfferWall;
}

OfferWallOverlay* OfferWallOverlay::show(OfferWallLedger& ledger, Complete complete) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  // A second call while a wall is up returns that wall and drops the new ledger and callback.
  if (sCurrentOfferWall) return sCurrentOfferWall;
  auto* wall = new OfferWallOverlay();
  if (!wall->init()) {
    delete wall;
    return nullptr;
  }
  wall->autorelease();
  // Must be set before build(), which reads the offers through it. Only the address is kept, so
  // the ledger has to outlive the wall.
  wall->ledger_ = &ledger;
  wall->complete_ = std::move(complete);
  wall->setTouchPriority(kTouchPriority);
  wall->setSwallowsTouches(true);
  wall->setTouchEnabled(true);
  wall->build();
  scene->addChild(wall, kZOrder);
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  // Remembered before the wall takes the capture, so that close() or onExit() can hand the keys
  // back to whoever had them.
  wall->previousCapture_ = keys->getCapture();
  keys->setCapture(wall);
  sCurrentOfferWall = wall;
  return wall;
}

void OfferWallOverlay::build() {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  const float cx = origin.x + visible.width / 2;
  auto* dim = engine::LayerColor::create(engine::Color4B(6, 8, 24, 235), visible.width, visible.height);
  dim->setPosition(origin);
  addChild(dim);
  float y = origin.y + visible.height - 140;
  if (auto* title = engine::LabelTTF::create(HostTexts::kDemoWall.str(), OverlayLook::kFont, 50)) {
    title->setColor(OverlayLook::kGold);
    title->setPosition(cx, y);
    addChild(title);
  }
  y -= 70;
  if (auto* note = engine::LabelTTF::create(HostTexts::kDemoWallNote.str(), OverlayLook::kFont, 26)) {
    note->setColor(OverlayLook::kPale);
    note->setPosition(cx, y);
    addChild(note);
  }
  y -= 90;
  const float width = visible.width - 80;
  const float inner = kRowHeight - 12;
  const std::vector<OfferWallLedger::Offer> offers = ledger_->offers();
  // On a screen 640 wide the row is 560; less 32 of padding and the gap of 20, that leaves 508 for
  // the title and the points column together.
  const float titleRoom = width - 2 * kRowPadding - kColumnGap - stateColumnWidth(offers);
  int index = 0;
  for (const OfferWallLedger::Offer& offer : offers) {
    auto* box = engine::LayerColor::create(engine::Color4B(34, 40, 92, 255), width, inner);
    // Boxes are 80 high at a step of 92, which leaves 12 between neighbours. Each reaches from y -
    // 46 to y + 34.
    box->setPosition(cx - width / 2, y - kRowHeight / 2);
    addChild(box);
    // Chosen by the row's place in the list, not by the offer's id; a row past the third falls
    // back to the wall's own heading.
    const HostText& name = index < 3 ? HostTexts::kOfferTitles[index] : HostTexts::kDemoWall;
    if (auto* label = offerTitle(name.str(), titleRoom, inner)) {
      label->setAnchorPoint(Vec2(0, 0.5f));
      label->setPosition(kRowPadding, inner / 2);
      box->addChild(label);
    }
    auto* state = engine::LabelTTF::create("", OverlayLook::kFont, kStateSize);
    state->setAnchorPoint(Vec2(1, 0.5f));
    state->setPosition(width - kRowPadding, inner / 2);
    state->setColor(OverlayLook::kGold);
    box->addChild(state);
    // The id ties the row to its offer for refresh() and for taps; the state label is still blank
    // until the refresh() that ends build().
    rows_.push_back(Row{offer.id, box, state});
    const int id = offer.id;
    // Does the same as a tap in onTouchEnded(), so a change to one belongs in the other too. The
    // id is captured by value because the offers list is gone once build() returns.
    focusButtons_.push_back(engine::FocusButton::attachTo(
        box,
        [this, id] {
          if (complete_) complete_(id);
          refresh();
        },
        "offer " + std::to_string(index + 1)));
    // The wall opens on its first offer.
    if (index == 0 && focusButtons_.back()) focusButtons_.back()->setFocusDefault(true);
    y -= kRowHeight;
    ++index;
  }
  balance_ = engine::LabelTTF::create("", OverlayLook::kFont, 34);
  if (balance_) {
    balance_->setColor(OverlayLook::kGold);
    balance_->setPosition(cx, y - 20);
    addChild(balance_);
  }
  close_ = engine::Sprite::create("close_big.png");
  if (close_) {
    const engine::Size c = close_->getContentSize();
    close_->setPosition(origin.x + visible.width - c.width / 2 - 12,
                        origin.y + visible.height - c.height / 2 - 12);
    addChild(close_);
    focusButtons_.push_back(engine::FocusButton::attachTo(
        close_, [this] { close(); }, "close"));
  }
  refresh();
}

void OfferWallOverlay::refresh() {
  // Read anew on each call, and matched by id rather than by position, so the rows do not depend
  // on the order in which the ledger lists them.
  const std::vector<OfferWallLedger::Offer> offers = ledger_->offers();
  for (Row& row : rows_) {
    for (const auto& offer : offers) {
      if (offer.id != row.id) continue;
      row.state->setString(offer.completed ? std::string(HostTexts::kDone.str()) : pointsText(offer.points));
    }
  }
  if (balance_) {
    char text[64];
    std::snprintf(text, sizeof text, HostTexts::kPoints.str(), static_cast<long long>(ledger_->balance()));
    balance_->setString(text);
  }
}

// Claiming the touch wherever it lands brings its end to onTouchEnded() and, with swallowing on,
// keeps it from the screens beneath.
bool OfferWallOverlay::onTouchBegan(engine::Touch*) {
  return true;
}

void OfferWallOverlay::onTouchEnded(engine::Touch* touch) {
  // Children's bounding boxes are in this layer's space, so the point is converted first. Only the
  // place of release counts, not where the touch began.
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (close_ && close_->boundingBox().containsPoint(p)) {
    close();
    return;
  }
  for (const Row& row : rows_) {
    if (!row.box->boundingBox().containsPoint(p)) continue;
    if (complete_) complete_(row.id);
    refresh();
    return;
  }
}

void OfferWallOverlay::addFocusables(std::vector<engine::Focusable*>& out) {
  for (engine::FocusButton* button : focusButtons_) {
    // Entries can be null when no button could be attached.
    if (button) out.push_back(button);
  }
}

void OfferWallOverlay::keyBackClicked() {
  close();
}

void OfferWallOverlay::close() {
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  // If something else has taken the capture since, it keeps it.
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
  // Keeps the wall alive until the autorelease pool is next cleared. close() can be running inside
  // a callback of one of the wall's own buttons, and removal from the parent may drop the last
  // other reference.
  retain();
  autorelease();
  removeFromParent();
}

// Covers a wall that leaves without close(), for example with its scene. After close() both checks
// fail and only the base call is left to do.
void OfferWallOverlay::onExit() {
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
  engine::Layer::onExit();
}

// Catches a wall destroyed without passing through onExit().
OfferWallOverlay::~OfferWallOverlay() {
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
}

}  // namespace host
