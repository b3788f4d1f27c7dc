// The adders: every kind of ball put into the field.
#include "Classes/field/BallsContainer.h"

#include "Classes/field/BallsContainerInternals.h"
#include "Classes/field/BlackHole.h"
#include "Classes/field/Bomb.h"
#include "Classes/field/CollectGoods.h"
#include "Classes/field/CrossLightningBall.h"
#include "Classes/field/ExpandBall.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/IceBall.h"
#include "Classes/field/LightningBall.h"
#include "Classes/field/MeteorBall.h"
#include "Classes/field/NormalBall.h"
#include "Classes/field/Pet.h"
#include "Classes/field/rules/DropRange.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;
using namespace field::container;

// Shared last step for the kinds drawn through the batch. A null from a failed creation passes
// straight through, so callers can nest the create call. The colour is written even when it is
// kColorNone, unlike in addToField.
Ball* BallsContainer::addToBatch(Ball* ball, int type, int colour) {
  if (!ball) return nullptr;
  ball->setBallType(type);
  ball->setBallcolorType(colour);
  batchNode->addChild(ball);
  return keepIfPlaced(ball, batchNode);
}

// For kinds that hang directly under the field layer instead of the batch, so their picture need
// not come from the batch's texture.
Ball* BallsContainer::addToField(Ball* ball, int type, int colour) {
  if (!ball) return nullptr;
  ball->setBallType(type);
  // kColorNone means the caller has no colour to give; the ball then keeps the one it already has.
  if (colour != kColorNone) ball->setBallcolorType(colour);
  addChild(ball);
  return keepIfPlaced(ball, this);
}

// Tells success by the parent link: addChild returns nothing here, so a ball whose parent is not
// the expected node was refused.
Ball* BallsContainer::keepIfPlaced(Ball* ball, Node* parent) {
  if (ball->getParent() == parent) return ball;
  // A refused ball (the batch takes only frames of its own texture) is freed with the frame;
  // its body must not stay in the world still naming it.
  logError("BallsContainer: a ball the field could not hold was dropped");
  // The body is taken off the ball first, so the ball no longer holds it when it is freed, and the
  // world then removes it at a moment when that is allowed.
  world->destroyBodyWhenSafe(ball->releaseBody());
  return nullptr;
}

Ball* BallsContainer::addNormalBall2Container(int colour, const Vec2& position) {
  // The colour indexes names directly, so a value outside 0 to kColorCount - 1 must stop here,
  // before the array is read.
  if (!validColour(colour)) {
    logError("BallsContainer: no ball look for colour " + std::to_string(colour));
    return nullptr;
  }
  return addToBatch(
      NormalBall::createWithWorld(getWorld(), position, std::string(names[colour]) + ".png", names[colour]),
      kBallTypeNormal, colour);
}

// An ice ball uses the same frame and shape names as the normal ball of its colour; the type alone
// tells its variants apart, and goes both to the creation and to the ball.
Ball* BallsContainer::addIceBall2Container(int type, int colour, const Vec2& position) {
  if (!validColour(colour)) {
    logError("BallsContainer: no ice ball look for colour " + std::to_string(colour));
    return nullptr;
  }
  return addToBatch(IceBall::createWithWorld(getWorld(), position, std::string(names[colour]) + ".png",
                                             names[colour], type),
                    type, colour);
}

// Starts from the look of names[5] without a colour, which stands for each type not singled out
// below; the egg and the rock replace both frame and shape.
Ball* BallsContainer::addExpandBall2Container(int type, const Vec2& position) {
  std::string frame = std::string(names[5]) + ".png";
  std::string shape = names[5];
  int colour = kColorNone;
  if (type == kBallTypeDragonEgg) {
    frame = "dragon_egg.png";
    shape = "dragon_egg";
  } else if (type == kBallTypeRock) {
    frame = "rock.png";
    shape = "rock_ball";
  } else if (type == kBallTypeNetted) {
    // randomColour must not be called on an empty list, so a level without usable colours gets no
    // netted ball.
    if (levelColours.empty()) return nullptr;
    colour = randomColour();
    // Only the frame follows the drawn colour: with colour 2 the picture is that of names[2],
    // while the physics shape stays that of names[5].
    frame = std::string(names[colour]) + ".png";
  }
  return addToBatch(ExpandBall::createWithWorld(getWorld(), position, frame, shape, type), type, colour);
}

// Draws both colour and x from the level's own settings and drops the ball from the level's
// height. Null means no level, no usable colour or a refused ball, so a caller must not count on a
// ball being added.
Ball* BallsContainer::addNormalBall2ContainerRandom() {
  if (!level) return nullptr;
  if (levelColours.empty()) return nullptr;
  const int colour = randomColour();
  const int x = DropRange::pickX(level->getMinDropRange(), level->getMaxDropRange());
  return addNormalBall2Container(colour,
                                 Vec2(static_cast<float>(x), static_cast<float>(level->getDropHeight())));
}

Ball* BallsContainer::addRewardGoods2Container(const std::string& name, int type, int colour,
                                               const Vec2& position) {
  b2World* w = getWorld();
  // Only the bomb reads the name and the colour; the other three kinds build their own look and
  // are added with kColorNone. A type that is no reward adds nothing.
  switch (type) {
    case kBallTypeBomb:
      return addToField(Bomb::createWithWorld(w, position, name + ".png", name), type, colour);
    case kBallTypeLightning:
      return addToField(LightningBall::createWithWorld(w, position), type, kColorNone);
    case kBallTypeCrossLightning:
      return addToField(CrossLightningBall::createWithWorld(w, position), type, kColorNone);
    case kBallTypeMeteor:
      return addToField(MeteorBall::createWithWorld(w, position), type, kColorNone);
    default:
      return nullptr;
  }
}

Ball* BallsContainer::addCollectGoods2Container(const std::string& name, int type, const Vec2& position) {
  return addToField(CollectGoods::createWithWorld(getWorld(), position, "image/" + name + ".png"), type,
                    kColorNone);
}

Ball* BallsContainer::addPetBall2Container(int type, const Vec2& position) {
  return addToField(Pet::createWithWorld(getWorld(), position, type), type, kColorNone);
}

Ball* BallsContainer::addBlackHole2Container(const Vec2& position) {
  return addToBatch(BlackHole::createWithWorld(getWorld(), position), kBallTypeBlackHole, kColorNone);
}
