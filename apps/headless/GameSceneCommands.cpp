/*
 * Presses a prop button of the running game scene by its number, then answers with the count owned
 * and the prop type the field has in use after the press.
 */
#include "apps/headless/GameSceneCommands.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/play/GameScene.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/FieldLocator.h"
#include "apps/replay/PropPress.h"

namespace headless {

Json propCommand(const Command& c) {
  c.expectArgs(1, 1, "prop N");
  // A number outside kPropNone to kPropCount is refused here, before the scene is looked up.
  const int prop = static_cast<int>(c.integerArg(0, "N", kPropNone, kPropCount));
  GameScene* game = runningGameScene();
  if (!game) throw CommandError("no game scene running (open one with level N)");
  replay::pressPropButton(*game, prop);
  Json answer = okAnswer();
  answer["prop"] = prop;
  // kPropNone is no prop with a stored count, so it answers 0 without a lookup.
  answer["owned"] = prop == kPropNone ? 0 : MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, prop);
  BallsContainer* field = game->getField();
  answer["usePropType"] = field ? field->getUsePropType() : kPropNone;
  return answer;
}

}  // namespace headless
