#include "Classes/panel/ModalDialog.h"

#include "Classes/shell/AudioManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"

namespace {

engine::ActionInterval* eased(engine::ActionInterval* move, DialogPresentation::Ease ease) {
  switch (ease) {
    case DialogPresentation::Ease::Out:
      return engine::EaseOut::create(move, DialogPresentation::kEaseOutRate);
    case DialogPresentation::Ease::ElasticOut:
      return engine::EaseElasticOut::create(move, DialogPresentation::kElasticPeriod);
    case DialogPresentation::Ease::None:
      break;
  }
  return move;
}

// A leaving dialog's buttons must not act again (a second tap of play would build two game
// scenes, a second buy would run with the type already cleared).
void disableMenus(engine::Node* node) {
  if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setEnabled(false);
  for (engine::Node* child : node->getChildren()) disableMenus(child);
}

float visibleWidth() {
  return engine::Director::getInstance()->getVisibleSize().width;
}

}  // namespace

ModalDialog::~ModalDialog() {
  if (forget_) forget_(this);
}

void ModalDialog::onExit() {
  // Leaving the scene (it was replaced, or an ancestor removed) ends the showing too.
  if (forget_) forget_(this);
  engine::Layer::onExit();
}

bool ModalDialog::initWithPresentation(const DialogPresentation& presentation) {
  if (!engine::Layer::init()) return false;
  presentation_ = presentation;
  setTouchPriority(presentation.layerPriority);
  setTouchEnabled(true);
  return true;
}

void ModalDialog::applyMenuPriority(engine::Menu* menu) const {
  if (menu && presentation_.menuPriority != DialogPresentation::kNoMenu) {
    menu->setTouchPriority(presentation_.menuPriority);
  }
}

// Every touch that begins on the dialog's area or anywhere else is claimed, so nothing below
// it can be touched while it is up or leaving.
bool ModalDialog::onTouchBegan(engine::Touch*) {
  return true;
}
void ModalDialog::onTouchMoved(engine::Touch*) {}
void ModalDialog::onTouchEnded(engine::Touch*) {}
void ModalDialog::onTouchCancelled(engine::Touch*) {}

engine::Node* ModalDialog::holder() {
  if (backdrop_ && getParent() == backdrop_) return backdrop_;
  return this;
}

void ModalDialog::enter(engine::Node* parent, int zOrder) {
  const float w = visibleWidth();
  const engine::Vec2 to = presentation_.entryToFor(w);
  if (presentation_.entryDuration > 0) {
    setPosition(presentation_.entryFromFor(w));
    runAction(eased(engine::MoveTo::create(presentation_.entryDuration, to), presentation_.entryEase));
  } else {
    setPosition(to);
  }
  if (presentation_.hasBackdrop) {
    backdrop_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, presentation_.backdropAlpha));
    backdrop_->addChild(this);
    parent->addChild(backdrop_, zOrder);
  } else {
    parent->addChild(this, zOrder);
  }
  if (presentation_.openingSound) AudioManager::playEffect(presentation_.openingSound);
}

void ModalDialog::leave() {
  // Stopping our actions may drop the action manager's reference, the last one when our
  // parent is already gone.
  engine::RefPtr<ModalDialog> keep(this);
  disableMenus(this);
  if (presentation_.exitDuration <= 0) {
    removeHolderSafely();
    return;
  }
  const engine::Vec2 to = presentation_.exitToFor(visibleWidth());
  stopAllActions();  // an entry still running would fight the exit
  runAction(engine::Sequence::create(
      {eased(engine::MoveTo::create(presentation_.exitDuration, to), presentation_.exitEase),
       engine::CallFunc::create([this] { removeHolderSafely(); })}));
}

void ModalDialog::removeAtOnce() {
  engine::RefPtr<ModalDialog> keep(this);
  stopAllActions();
  removeHolderSafely();
}

void ModalDialog::removeHolderSafely() {
  engine::Node* node = holder();
  if (!node->getParent()) return;
  node->retain();
  node->autorelease();
  node->removeFromParent();
}
