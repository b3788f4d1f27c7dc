#include "apps/headless/StateDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Classes/BallsContainer.h"
#include "Classes/BaseBall.h"
#include "Classes/GameConstants.h"
#include "Classes/LevelBean.h"
#include "apps/headless/FieldLocator.h"
#include "engine/core/Director.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"

namespace headless {

namespace {

// Hundredths of a point: enough to see a ball move, short enough to diff two dumps.
double rounded(float v) {
  return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

Json messageBoxes() {
  Json boxes = Json::array();
  for (const auto& box : engine::MessageBox::shown()) {
    boxes.push_back({{"title", box.title}, {"message", box.message}});
  }
  return boxes;
}

// The game's dialogs are panels of the game scene; none exists yet.
Json dialogsShowing(engine::Scene*) {
  return Json::array();
}

}  // namespace

std::string className(const engine::Node& node) {
  const char* raw = typeid(node).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : raw;
}

Json dumpBall(Ball& ball) {
  auto* counted = dynamic_cast<BaseBall*>(&ball);
  float x = ball.getPositionX(), y = ball.getPositionY();
  // The body is where the ball is; the sprite catches up at the next step.
  if (const b2Body* body = ball.getBody()) {
    x = body->GetPosition().x * kPtmRatio;
    y = body->GetPosition().y * kPtmRatio;
  }
  return {{"type", ball.getBallType()},
          {"colour", ball.getBallcolorType()},
          {"x", rounded(x)},
          {"y", rounded(y)},
          {"crushed", ball.isCrushed()},
          {"crushCount", counted ? counted->getCrushCount() : 0}};
}

Json dumpField(BallsContainer& field) {
  const LevelBean* level = field.getLevel();
  Json out = {{"level", level ? level->getLevelNum() : 0},
              {"score", field.getScore()},
              {"chainsLeft", field.getChainsLeft()},
              {"timesLeft", field.getTimesLeft()},
              {"iceLeft", field.getIceLeft()},
              {"goodsLeft", field.getGoodsLeft()},
              {"ballsInWorld", field.getBallsInWorld()},
              {"rewardEggs", field.getRewardEggs()},
              {"eggsEarned", field.getEggsEarned()},
              {"usePropType", field.getUsePropType()},
              {"started", field.isStarted()},
              {"busy", field.isBusy()},
              {"settled", field.isSettled()},
              {"completeShown", field.isCompleteShown()},
              {"gameTouchDisabled", field.isGameTouchDisabled()},
              {"touchActive", field.isTouchActive()},
              {"paused", field.isPaused()}};
  Json balls = Json::array();
  for (const BallRef& ball : field.ballsInBodyOrder()) balls.push_back(dumpBall(*ball));
  out["balls"] = std::move(balls);
  return out;
}

Json dumpState(long frame) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  Json out = {{"ok", true},
              {"frame", frame},
              {"scene", scene ? className(*scene) : ""},
              {"dialogs", dialogsShowing(scene)},
              {"messageBoxes", messageBoxes()}};
  BallsContainer* field = findField(scene);
  out["field"] = field ? dumpField(*field) : Json();
  return out;
}

}  // namespace headless
