#include "Classes/guide/GuideFireDragon.h"

#include "Classes/field/FireDragon.h"
#include "Classes/guide/GuideFinger.h"
#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"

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
  FireDragon::attack(this, ballCentre(getPosBall()), nullptr);
}
