#include "Classes/guide/GuideFireDragon.h"

#include <algorithm>

#include "Classes/field/FireDragon.h"
#include "Classes/guide/GuideFinger.h"
#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kDragonGap = 6;  // between the dragon's body and the page's grid of balls
// The dragon's picture holds its flame too: its body ends this far past the picture's centre,
// on the side it faces.
constexpr float kDragonBodyReach = 30;
}  // namespace

const GuidePropPage::Values GuideFireDragon::kValues = {
    kClassName, kLayoutPath, kPropFireDragon, &Texts::kGuideUseFireDragon, &Texts::kGuideCancelFireDragon,
    false};

GuideFireDragon* GuideFireDragon::getInstance() {
  return loadPanelAs<GuideFireDragon>(kLayoutPath, kClassName, GuideFireDragonLoader::loader(),
                                      {{PropAndTargetBar::kClassName, PropAndTargetBarLoader::loader()}});
}

GuideFireDragon* GuideFireDragon::create() {
  return initOrDelete(new GuideFireDragon());
}

std::vector<engine::FiniteTimeAction*> GuideFireDragon::afterBallTap() {
  return {GuideFinger::call([this] { playFireDragon(); }), GuideFinger::wait(kStrikeSeconds)};
}

void GuideFireDragon::playFireDragon() {
  // The field's own strike, on the page: dragon, fireball and blast each go once done, so a
  // page that plays for minutes keeps no spent nodes.
  // The field's offset would stand the dragon on the page's small grid of balls: it stands just
  // beside the grid instead, on the side the field would put it.
  const engine::Vec2 target = ballCentre(getPosBall());
  FireDragon::Placement from = FireDragon::place(target);
  const engine::Vec2 mouth = from.fireball - from.dragon;
  float gridLeft = target.x, gridRight = target.x;
  if (engine::Node* grid = getPosBall()->getParent()) {
    for (engine::Node* ball : grid->getChildren()) {
      if (!dynamic_cast<engine::Sprite*>(ball) || dynamic_cast<engine::LabelTTF*>(ball)) continue;
      const float half = ball->boundingBox().size.width / 2;
      gridLeft = std::min(gridLeft, ballCentre(ball).x - half);
      gridRight = std::max(gridRight, ballCentre(ball).x + half);
    }
  }
  from.dragon.x =
      from.mirrored ? gridRight + kDragonBodyReach + kDragonGap : gridLeft - kDragonBodyReach - kDragonGap;
  from.fireball = from.dragon + mouth;
  FireDragon::attack(this, target, from, nullptr);
}
