/*
 * Turns a prop number into the matching call on the game scene, after telling the recorder of the
 * press, so that a recording holds the press ahead of whatever it causes.
 */
#include "apps/replay/PropPress.h"

#include "Classes/play/GameScene.h"
#include "Classes/shell/GameConstants.h"
#include "apps/replay/ReplayRecorder.h"

namespace replay {

void pressPropButton(GameScene& game, int prop) {
  ReplayRecorder::instance().notePropPress(prop);
  switch (prop) {
    case kPropFireDragon:
      game.onUseFireDragon();
      break;
    case kPropMagicFinger:
      game.onUseMagicFinger();
      break;
    case kPropMagicBrush:
      game.onUseMagicBrush();
      break;
    case kPropMoreChains:
      game.onUseMoreChains();
      break;
    default:
      game.onCnacelUseProp();
      break;
  }
}

}  // namespace replay
