/*
 * Ties a sprite to one Box2D body and carries the pair from creation to removal. The body's user
 * data holds the sprite as a Node pointer, which is how a walk over the world gets from a body
 * back to its ball. A crush marks the ball and shuts the field's touch; destroyBall asks for the
 * touch back, leaves the field's lists, gives up the body and then leaves the node tree. The
 * removed flag is set by destroyBall or releaseBody and is not cleared again here.
 */
#include "Classes/field/Ball.h"

#include <cstdio>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/field/rules/LinkRule.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelTTF.h"

using namespace engine;

Ball* Ball::createWithWorld(b2World* world, const Vec2& position, const std::string& frameName,
                            const std::string& shapeName) {
  if (!world || shapeName.empty()) return nullptr;
  Ball* ball = new Ball();
  if (!ball->initWithWorld(world, position, frameName, shapeName)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

Ball::~Ball() = default;

bool Ball::initWithWorld(b2World* w, const Vec2& position, const std::string& frameName,
                         const std::string& shapeName) {
  if (!w || shapeName.empty()) return false;
  // The picture is checked before the body is made, so a failed init leaves nothing behind in the
  // world and the ball can simply be deleted.
  if (!initWithSpriteFrameName(frameName)) return false;
  world = w;
  body = createBodyForWorld(w, b2Vec2(position.x / kPtmRatio, position.y / kPtmRatio), shapeName,
                            b2_dynamicBody);
  setPosition(position);
  return true;
}

b2Body* Ball::createBodyForWorld(b2World* w, const b2Vec2& position, const std::string& shapeName,
                                 b2BodyType type) {
  b2BodyDef bd;
  bd.type = type;
  bd.position = position;
  bd.angle = static_cast<float>(Random::below(180)) * field::kDegToRad;
  bd.allowSleep = true;
  bd.awake = true;
  bd.fixedRotation = false;
  bd.bullet = false;
  bd.enabled = true;
  // Stored as a Node pointer because fromBody and the field's step cast the number back to Node; a
  // Ball address could differ from it if the base sat at another offset.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(this));
  bd.gravityScale = 1.0f;
  b2Body* b = w->CreateBody(&bd);
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  shapes->addFixturesToBody(b, shapeName);
  // The anchor comes from the same shape as the fixtures, so the picture turns about the body's
  // origin.
  setAnchorPoint(shapes->anchorPointForShape(shapeName));
  return b;
}

Ball* Ball::fromBody(b2Body* b) {
  if (!b) return nullptr;
  Node* node = reinterpret_cast<Node*>(b->GetUserData().pointer);
  return fromNode(node);
}

Ball* Ball::fromNode(Node* node) {
  if (!node) return nullptr;
  // A body's node is one of a few classes: each class's answer is asked of dynamic_cast once.
  static std::vector<std::pair<const std::type_info*, bool>> answers;
  // Dereferencing gives the node's runtime class, so each subclass of Ball has its own entry. The
  // static_cast below is sound because dynamic_cast has already succeeded for exactly that class.
  const std::type_info* type = &typeid(*node);
  for (const auto& [known, isBall] : answers) {
    if (known == type) return isBall ? static_cast<Ball*>(node) : nullptr;
  }
  Ball* ball = dynamic_cast<Ball*>(node);
  answers.emplace_back(type, ball != nullptr);
  return ball;
}

bool Ball::isEableLink() {
  return !crushed && !removed_ && getBallcolorType() <= field::kMaxLinkColour;
}

// Only null is turned away here, not the ball itself; the field's hint search counts on that,
// needing two matches before it sees a move.
bool Ball::isChains(Ball* other, int mode) {
  if (!other) return false;
  LinkRule::End a{isEableLink(), getBallcolorType(), getPosition()};
  LinkRule::End b{other->isEableLink(), other->getBallcolorType(), other->getPosition()};
  return LinkRule::linked(a, b, mode);
}

bool Ball::isClickCrush() {
  return false;
}

BallList Ball::getAssociateBall() {
  return {};
}

BallsContainer* Ball::getContainer() const {
  // Batch-node balls sit one level deeper; the black hole is a batch child with a higher type,
  // so the parent is tried too rather than trusting the type alone.
  Node* parent = getParent();
  Node* grandparent = parent ? parent->getParent() : nullptr;
  Node* first = field::livesInBatch(ballType) ? grandparent : parent;
  Node* second = field::livesInBatch(ballType) ? parent : grandparent;
  // Casting a null pointer yields null, so a ball without a parent falls through both tries and
  // returns null.
  if (auto* f = dynamic_cast<BallsContainer*>(first)) return f;
  return dynamic_cast<BallsContainer*>(second);
}

// The base only marks the ball, which ends its linking at once through isEableLink; it earns
// nothing and removes nothing.
int Ball::crush(float) {
  if (BallsContainer* c = getContainer()) c->setContainerTouchEable(false);
  crushed = true;
  return 0;
}

void Ball::destroyBall() {
  if (removed_) return;
  removed_ = true;
  // Kept alive to the end of the frame: callers up the stack may still read this ball.
  retain();
  autorelease();
  // Looked up before the ball leaves its parent, since getContainer climbs the node tree.
  BallsContainer* container = getContainer();
  if (container) container->setContainerTouchEable(true);
  if (body) {
    // Walks over the world skip a body without a ball at once, even if Box2D must keep it a
    // little longer (inside a step the body is destroyed when the step ends).
    body->GetUserData().pointer = 0;
    if (container) {
      container->onBallRemoved(this);
      container->getFieldWorld().destroyBodyWhenSafe(body);
    } else if (world && !world->IsLocked()) {
      world->DestroyBody(body);
    }
    body = nullptr;
  } else if (container) {
    container->onBallRemoved(this);
  }
  removeFromParentAndCleanup(true);
}

// Setting the removed flag makes a later destroyBall return at once, so the caller alone must
// destroy the returned body.
b2Body* Ball::releaseBody() {
  removed_ = true;
  b2Body* b = body;
  if (b) b->GetUserData().pointer = 0;
  body = nullptr;
  return b;
}

Sprite* Ball::addCentred(const std::string& frameName, int z, int tag) {
  Sprite* s = Sprite::createWithSpriteFrameName(frameName);
  if (!s) return nullptr;
  const Size size = getContentSize();
  // A child's position counts from its parent's lower left corner: a 60 by 60 ball puts the
  // picture at (30, 30).
  s->setPosition(Vec2(size.width / 2, size.height / 2));
  addChild(s, z, tag);
  return s;
}

void Ball::runEffect(float delay) {
  Node* fieldLayer = getContainer();
  if (!fieldLayer) return;
  // Sixteen bytes hold any 32-bit score: the longest, -2147483648, takes 11 characters and the
  // terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", getBallScore());
  LabelTTF* label = LabelTTF::create(text, fontList[kFontScorePopup], 40);
  if (!label) return;
  label->enableShadow(Size(2, -2), 125, 5);
  label->enableStroke(Color3B(255, 255, 0), 1);
  label->setFontFillColor(Color3B(255, 255, 0));
  label->setPosition(getPosition());
  label->setVisible(false);
  // Added to the field rather than the ball, so the pop-up outlives a ball destroyed meanwhile.
  // With a delay of 0.2 s it shows at 0.2, rises until 0.7 and is gone at 1.0.
  fieldLayer->addChild(label, field::kZPopup);
  label->runAction(
      Sequence::create({DelayTime::create(delay), Show::create(), MoveBy::create(0.5f, Vec2(0, 30)),
                        FadeOut::create(0.3f), Hide::create(), RemoveSelf::create()}));
}

void Ball::tipsBallEffect() {
  // A ball on its way out keeps its shrink running.
  if (crushed || removed_) return;
  stopAllActions();
  Sprite* halo = Sprite::createWithSpriteFrameName("halo.png");
  if (!halo) return;
  const Size size = getContentSize();
  halo->setPosition(Vec2(size.width / 2, size.height / 2));
  ScaleBy* pulse = ScaleBy::create(0.3f, 0.8f);
  halo->runAction(Ambient::create(Sequence::create(
      {Repeat::create(Sequence::create({pulse, pulse->reverse()}), 2), RemoveSelf::create()})));
  addChild(halo, 110, field::kTagHalo);
}

// The tagged cover is the on/off state, so switching on twice adds no second one. Switching off
// removes the cover but lets a running pulse finish.
void Ball::setCheckBallEffect(bool on) {
  if (!on) {
    if (getChildByTag(field::kTagCover)) removeChildByTag(field::kTagCover, true);
    return;
  }
  if (getChildByTag(field::kTagCover)) return;
  stopAllActions();
  // ScaleBy works from the current scale: a pulse stopped at 0.95 would otherwise leave the ball
  // at 0.95 for good.
  setScale(1.0f);
  ScaleBy* pulse = ScaleBy::create(0.2f, 0.9f);
  runAction(Repeat::create(Sequence::create({pulse, pulse->reverse()}), 2));
  Sprite* cover = Sprite::createWithSpriteFrameName("ball_cover.png");
  if (!cover) return;
  const Size size = getContentSize();
  cover->setPosition(Vec2(size.width / 2, size.height / 2));
  cover->setBlendMode(BlendMode::Additive);
  addChild(cover, 101, field::kTagCover);
}

void Ball::initWithName(const std::string& frameName, int colour) {
  ScaleBy* pulse = ScaleBy::create(0.3f, 0.2f);
  runAction(Sequence::create({pulse, pulse->reverse()}));
  // An unknown frame keeps the old picture, while the colour changes all the same.
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
    setSpriteFrame(frame);
  }
  setBallcolorType(colour);
}
