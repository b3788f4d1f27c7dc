#include "host/OfferWallOverlay.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Touch.h"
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
OfferWallOverlay* sCurrentOfferWall = nullptr;
constexpr float kRowHeight = 92;
}  // namespace

OfferWallOverlay* OfferWallOverlay::current() {
  return sCurrentOfferWall;
}

OfferWallOverlay* OfferWallOverlay::show(OfferWallLedger& ledger, Complete complete) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  if (sCurrentOfferWall) return sCurrentOfferWall;
  auto* wall = new OfferWallOverlay();
  if (!wall->init()) {
    delete wall;
    return nullptr;
  }
  wall->autorelease();
  wall->ledger_ = &ledger;
  wall->complete_ = std::move(complete);
  wall->setTouchPriority(kTouchPriority);
  wall->setSwallowsTouches(true);
  wall->setTouchEnabled(true);
  wall->build();
  scene->addChild(wall, kZOrder);
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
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
  int index = 0;
  for (const OfferWallLedger::Offer& offer : ledger_->offers()) {
    auto* box = engine::LayerColor::create(engine::Color4B(34, 40, 92, 255), width, kRowHeight - 12);
    box->setPosition(cx - width / 2, y - kRowHeight / 2);
    addChild(box);
    const HostText& name = index < 3 ? HostTexts::kOfferTitles[index] : HostTexts::kDemoWall;
    if (auto* label = engine::LabelTTF::create(name.str(), OverlayLook::kFont, 26)) {
      label->setAnchorPoint(Vec2(0, 0.5f));
      label->setPosition(16, (kRowHeight - 12) / 2);
      box->addChild(label);
    }
    auto* state = engine::LabelTTF::create("", OverlayLook::kFont, 28);
    state->setAnchorPoint(Vec2(1, 0.5f));
    state->setPosition(width - 16, (kRowHeight - 12) / 2);
    state->setColor(OverlayLook::kGold);
    box->addChild(state);
    rows_.push_back(Row{offer.id, box, state});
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
  }
  refresh();
}

void OfferWallOverlay::refresh() {
  const std::vector<OfferWallLedger::Offer> offers = ledger_->offers();
  for (Row& row : rows_) {
    for (const auto& offer : offers) {
      if (offer.id != row.id) continue;
      char text[48];
      std::snprintf(text, sizeof text, "+%d", offer.points);
      row.state->setString(offer.completed ? HostTexts::kDone.str() : text);
    }
  }
  if (balance_) {
    char text[64];
    std::snprintf(text, sizeof text, HostTexts::kPoints.str(), static_cast<long long>(ledger_->balance()));
    balance_->setString(text);
  }
}

bool OfferWallOverlay::onTouchBegan(engine::Touch*) {
  return true;
}

void OfferWallOverlay::onTouchEnded(engine::Touch* touch) {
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

void OfferWallOverlay::keyBackClicked() {
  close();
}

void OfferWallOverlay::close() {
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
  retain();
  autorelease();
  removeFromParent();
}

void OfferWallOverlay::onExit() {
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
  engine::Layer::onExit();
}

OfferWallOverlay::~OfferWallOverlay() {
  if (sCurrentOfferWall == this) sCurrentOfferWall = nullptr;
}

}  // namespace host
