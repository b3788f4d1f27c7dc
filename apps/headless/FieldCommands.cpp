/*
 * Changes the running play field directly: its gravity, its balls, and the conversion of its
 * points to design space. Each command reads its arguments under fixed limits and then calls the
 * field or its Box2D world. The add command hands over to one branch per kind and describes the
 * new ball in its answer, while a refused ball becomes an error. No frames run here, so the
 * effects on motion show only once a later command advances the clock.
 */
#include "apps/headless/FieldCommands.h"

#include <box2d/box2d.h>

#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/shell/GameConstants.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/JsonOut.h"
#include "apps/headless/StateDump.h"

namespace headless {

namespace {

// Far beyond the 640 x 800 field, well inside what Box2D handles without asserting.
constexpr double kMaxCoordinate = 100000;
// Bounds each gravity component separately, in both directions.
constexpr double kMaxGravity = 1000;

const char* const kAddUsage =
    "add normal C X Y | add ice TYPE C X Y | add expand TYPE X Y | add reward TYPE C X Y | "
    "add goods TYPE X Y | add pet TYPE X Y | add blackhole X Y";

// Reads two neighbouring arguments, X at first and Y after it. The braces fix the order of
// evaluation, so when both are bad it is X that is reported.
engine::Vec2 pointArgs(const Command& c, std::size_t first) {
  return {static_cast<float>(c.numberArg(first, "X", -kMaxCoordinate, kMaxCoordinate)),
          static_cast<float>(c.numberArg(first + 1, "Y", -kMaxCoordinate, kMaxCoordinate))};
}

// The goods carrier's picture, named as the field's own goods drop names it.
std::string goodsName(BallsContainer& field, int type) {
  // The name starts with the level's sign, so goods cannot be added to a field without a level,
  // although the other kinds can.
  const LevelBean* level = field.getLevel();
  if (!level)
    throw CommandError("add goods needs a level on the field (goods are named after its star sign)");
  const std::string& sign = level->getLevelHoroscopeName();
  switch (type) {
    case kBallTypeGoodsMascot:
      return sign + "_goods_mascot";
    case kBallTypeGoodsGem:
      return sign + "_goods_gem";
    case kBallTypeGoodsPlant:
      return sign + "_goods_plant";
    default:
      throw CommandError("goods TYPE must be 500, 501 or 502, not " + std::to_string(type));
  }
}

// Argument 0 is the kind itself, so the values start at index 1. Each branch checks the count
// first, which gives a short command the usage text for its own kind rather than a complaint about
// an empty number.
Ball* addBall(BallsContainer& field, const Command& c, const std::string& kind) {
  if (kind == "normal") {
    c.expectArgs(4, 4, "add normal C X Y");
    return field.addNormalBall2Container(c.intArg(1, "C"), pointArgs(c, 2));
  }
  if (kind == "ice") {
    c.expectArgs(5, 5, "add ice TYPE C X Y");
    return field.addIceBall2Container(c.intArg(1, "TYPE"), c.intArg(2, "C"), pointArgs(c, 3));
  }
  if (kind == "expand") {
    c.expectArgs(4, 4, "add expand TYPE X Y");
    return field.addExpandBall2Container(c.intArg(1, "TYPE"), pointArgs(c, 2));
  }
  if (kind == "reward") {
    c.expectArgs(5, 5, "add reward TYPE C X Y");
    const int type = c.intArg(1, "TYPE");
    const int colour = c.intArg(2, "C");
    // The field names a bomb after its colour and passes "" for the others.
    const std::string name =
        type == kBallTypeBomb && colour >= 0 && colour < kColorCount ? names[colour] : "";
    // The range test above also guards the index into names. A bomb with colour -1 or kColorCount
    // gets an empty name there and is refused here, before the field is called; other reward types
    // keep the empty name and pass.
    if (type == kBallTypeBomb && name.empty()) {
      throw CommandError("a bomb's colour C must be 0.." + std::to_string(kColorCount - 1));
    }
    return field.addRewardGoods2Container(name, type, colour, pointArgs(c, 3));
  }
  if (kind == "goods") {
    c.expectArgs(4, 4, "add goods TYPE X Y");
    const int type = c.intArg(1, "TYPE");
    return field.addCollectGoods2Container(goodsName(field, type), type, pointArgs(c, 2));
  }
  if (kind == "pet") {
    c.expectArgs(4, 4, "add pet TYPE X Y");
    return field.addPetBall2Container(c.intArg(1, "TYPE"), pointArgs(c, 2));
  }
  if (kind == "blackhole") {
    c.expectArgs(3, 3, "add blackhole X Y");
    return field.addBlackHole2Container(pointArgs(c, 1));
  }
  throw CommandError("usage: " + std::string(kAddUsage));
}

}  // namespace

Json gravityCommand(const Command& c) {
  c.expectArgs(2, 2, "gravity X Y");
  // Both components are read before the field is looked up, so a bad number leaves the world's
  // gravity alone.
  const b2Vec2 gravity(static_cast<float>(c.numberArg(0, "X", -kMaxGravity, kMaxGravity)),
                       static_cast<float>(c.numberArg(1, "Y", -kMaxGravity, kMaxGravity)));
  b2World* world = requireField().getWorld();
  if (!world) throw CommandError("the play field has no world");
  world->SetGravity(gravity);
  // Setting gravity does not wake sleeping bodies, and Box2D does not move a body while it sleeps.
  // Without this loop, balls at rest would hang where they are under the new gravity. Static
  // bodies do not respond to gravity and are left out.
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  Json answer = okAnswer();
  answer["gravity"] = {gravity.x, gravity.y};
  return answer;
}

Json addCommand(const Command& c) {
  if (c.argCount() == 0) throw CommandError("usage: " + std::string(kAddUsage));
  const std::string& kind = c.arg(0);
  BallsContainer& field = requireField();
  Ball* ball = addBall(field, c, kind);
  // A null ball means that the field declined well-formed arguments. It is tested before the ball
  // is described, because dumpBall needs a real one.
  if (!ball) {
    throw CommandError("the field added no " + kind +
                       " ball: its adder refused these arguments or does not make this kind yet");
  }
  Json answer = okAnswer();
  answer["ball"] = dumpBall(*ball);
  return answer;
}

Json clearCommand(const Command& c) {
  c.expectArgs(0, 0, "clear");
  BallsContainer& field = requireField();
  // A list of its own, so destroying balls does not disturb the loop, and its size still gives the
  // number removed afterwards.
  const BallList balls = field.ballsInBodyOrder();
  for (const BallRef& ball : balls) ball->destroyBall();
  Json answer = okAnswer();
  answer["removed"] = balls.size();
  return answer;
}

// Uses the field node's own transform, so the result follows the field's present position and
// scale and should be computed when it is needed, not kept.
engine::Vec2 fieldPointToDesign(BallsContainer& field, const engine::Vec2& fieldPoint) {
  return field.convertToWorldSpace(fieldPoint);
}

}  // namespace headless
