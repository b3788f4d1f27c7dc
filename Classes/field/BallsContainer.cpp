// The field's life, its level and its step: building, filling, stepping and reshuffling.
#include "Classes/field/BallsContainer.h"

#include <algorithm>
#include <cmath>

#include "Classes/field/BallsContainerInternals.h"
#include "Classes/field/BallsContainerListener.h"
#include "Classes/field/BlackHole.h"
#include "Classes/field/CollectGoods.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/FieldCursor.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/field/Pet.h"
#include "Classes/field/rules/DropRange.h"
#include "Classes/panel/ShownOverlay.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;
using namespace field::container;

int gameDelay = 0;
bool isFlag = false;

BallsContainer* BallsContainer::create() {
  BallsContainer* field = new BallsContainer();
  if (!field->init()) {
    delete field;
    return nullptr;
  }
  field->autorelease();
  return field;
}

BallsContainer::~BallsContainer() {
  // The world goes first with every body and joint; the balls (children) never touch them after.
  joints.clear();
  // The world ends no contact on its way out: the records go with it, unread.
  if (world) world->get()->SetContactListener(nullptr);
  world.reset();
  if (contactListener) contactListener->clear();
  selection.clear();
  hintPair.clear();
  chainLines.clear();
  ballsContainerListener = nullptr;
}

bool BallsContainer::init() {
  if (!Layer::init()) return false;
  // The field has no tilt control: accelerometer events are not asked for at all.
  setContentSize(Size(field::kFieldWidth, field::kFieldHeight));
  setAnchorPoint(Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(false);
  world = std::make_unique<FieldWorld>();
  world->setJointGoodbye([this](b2Joint* j) { onJointGone(j); });
  contactListener = std::make_unique<MyContactListener>();
  getWorld()->SetContactListener(contactListener.get());
  batchNode = SpriteBatchNode::create("image/ball_all.png", 60);
  if (!batchNode) return false;  // the texture cache names the missing sheet
  batchNode->setPosition(Vec2(0, 0));
  addChild(batchNode);
  cursor = FieldCursor::create(this);
  if (cursor) addChild(cursor, field::kZCursor);
  setSwallowsTouches(true);
  return true;
}

void BallsContainer::addFocusables(std::vector<engine::Focusable*>& out) {
  if (cursor) out.push_back(cursor);
}

bool BallsContainer::isTimesLevel() const {
  return level && level->getLevelMode() == kModeClassicTimes;
}

void BallsContainer::setLevel(LevelBean* newLevel) {
  score = chainsLeft = movesMade = timesLeft = iceLeft = goodsLeft = 0;
  started = busy = settled = completeShown = touchActive = paused = gameTouchDisabled = false;
  filledOnce = goodsWaitForFill = false;
  fingerColour = -1;
  eggsEarned = 0;
  // A level left half-way (to the map, say) must not hand its wait or its waves to the next one.
  gameDelay = 0;
  isFlag = false;
  level = newLevel;
  if (!level) return;
  b2World* w = getWorld();
  const std::string& map = level->getLevelMap();

  const std::string wallsFile = "map/" + map + ".png";
  // A missing picture is logged by the texture cache; the walls must still stand (and be found
  // by the bolts), so a bare node carries them.
  Node* walls = Sprite::create(wallsFile);
  if (!walls) walls = Node::create();
  if (!GB2ShapeCache::sharedGB2ShapeCache()->hasShape(map)) {
    logError("BallsContainer: level " + std::to_string(level->getLevelNum()) + " has no container shape '" +
             map + "'");
  }
  walls->setPosition(Vec2(0, 0));
  addChild(walls, 0, field::kTagWalls);
  staticBodyFor(w, walls, map);

  Node* floor = Sprite::create("map/map_1_foot.png");
  if (!floor) floor = Node::create();
  floor->setPosition(Vec2(0, 0));
  addChild(floor, 0, field::kTagFloor);
  floor->setVisible(false);
  staticBodyFor(w, floor, map + "_foot");

  // Only the ice balls that stand count: one refused for its colour could never be broken.
  iceLeft = 0;
  for (const auto& r : level->getIceBalls()) {
    if (addIceBall2Container(r->ballType, r->colorType, Vec2(r->x, r->y))) ++iceLeft;
  }
  levelColours.clear();
  for (int c : level->getBallsColorType()) {
    // A colour with no look is a fault of the level file: said once here, never drawn.
    if (validColour(c)) {
      levelColours.push_back(c);
    } else {
      logError("BallsContainer: level " + std::to_string(level->getLevelNum()) + " lists colour " +
               std::to_string(c) + ", which has no ball look");
    }
  }
  // After the colours: a netted ball takes one of them.
  for (const auto& r : level->getExpandBalls()) addExpandBall2Container(r->ballType, Vec2(r->x, r->y));
  for (const auto& r : level->getDefaultBalls()) {
    if (levelColours.empty()) break;
    addNormalBall2Container(randomColour(), Vec2(r->x, r->y));
  }
  for (const auto& r : level->getPetBalls()) addPetBall2Container(r->ballType, Vec2(r->x, r->y));
  for (const auto& r : level->getBlackHoles()) addBlackHole2Container(Vec2(r->x, r->y));

  mascotCount = gemCount = plantCount = idleSeconds = 0;
  pendingGoods = level->getCollectGoods();
  goodsLeft = static_cast<int>(pendingGoods.size());
  timesLeft = level->getLimitTimes();
  chainsLeft = level->getLimitChains();
  rewardEggs = level->getRewardEggs();

  startLevelBanner();
  // Up to level 30 the balls already fall while the banner runs.
  if (level->getLevelNum() < 31) scheduleUpdate();
}

int BallsContainer::randomColour() const {
  return levelColours[Random::below(static_cast<long>(levelColours.size()))];
}

void BallsContainer::startLevelBanner() {
  const float m = (Director::getInstance()->getVisibleSize().width - field::kFieldWidth) / 2;
  LabelTTF* ready = bannerLabel(Texts::kReady.str(), 60);
  LabelTTF* go = bannerLabel(Texts::kGo.str(), 60);
  if (!ready || !go) {
    loadGameCallBack();
    return;
  }
  const float readyWidth = ready->getContentSize().width;
  const float goWidth = go->getContentSize().width;
  const Vec2 start(m + field::kFieldWidth + readyWidth / 2, 300);
  ready->setPosition(start);
  go->setPosition(start);
  go->setVisible(false);
  addChild(ready, field::kZBanner);
  addChild(go, field::kZBanner);
  RefPtr<LabelTTF> goRef(go);
  ready->runAction(Sequence::create(
      {MoveTo::create(0.2f, Vec2(320, 300)), DelayTime::create(0.6f),
       MoveTo::create(0.2f, Vec2(-readyWidth / 2 - m, 300)), CallFunc::create([goRef, goWidth, m]() {
         goRef->setVisible(true);
         goRef->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(320, 300)), DelayTime::create(0.4f),
                                            MoveTo::create(0.1f, Vec2(-goWidth / 2 - m, 300)), Hide::create(),
                                            RemoveSelf::create()}));
       }),
       DelayTime::create(0.6f), Hide::create(), CallFunc::create([this]() { loadGameCallBack(); }),
       RemoveSelf::create()}));
}

void BallsContainer::loadGameCallBack() {
  if (level && level->getLevelNum() > 30) scheduleUpdate();
  if (filledOnce || !level || level->getBallsCount() <= 0) {
    dropCollectGoods();
  } else {
    goodsWaitForFill = true;
  }
  started = true;
  goodsCountdown = 2 + static_cast<int>(Random::below(4));
  schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
  setContainerTouchEable(true);
}

void BallsContainer::update(float dt) {
  tickB2World(dt);
}

void BallsContainer::tickB2World(float dt) {
  if (!world) return;
  world->step(dt);
  if (level && ballsInWorld < level->getBallsCount()) addNormalBall2ContainerRandom();

  iceLeft = 0;
  ballsInWorld = 0;
  settled = false;
  int resting = 0, eggs = 0;
  bool noChain = true, clickable = false;
  {
    FieldWorld::WalkGuard guard(*world);
    walk_.clear();
    for (b2Body* b = getWorld()->GetBodyList(); b; b = b->GetNext()) {
      Node* node = reinterpret_cast<Node*>(b->GetUserData().pointer);
      if (node) walk_.push_back({b, node, Ball::fromNode(node)});
    }
    for (const WalkEntry& e : walk_) {
      const Vec2 previous = e.node->getPosition();
      const b2Vec2& p = e.body->GetPosition();
      e.node->setPosition(Vec2(p.x * kPtmRatio, p.y * kPtmRatio));
      e.node->setRotation(e.body->GetAngle() * field::kRadToSpriteDegrees);
      if (e.ball) stepBall(e.ball, previous, resting, eggs, noChain, clickable);
    }
    walk_.clear();
  }
  // A pair is only ever found at a linkable ball, so a group held under the finger drops it.
  if (usePropType == kPropNone && selection.size() > 1) hintPair.clear();
  eggsEarned = rewardEggs - eggs;
  collectGoodsOnFloor();

  if (idleSeconds > 4 && !completeShown) {
    if (hintPair.size() >= 2) {
      for (const BallRef& b : hintPair) b->tipsBallEffect();
    }
    idleSeconds = 3;  // the hint comes back every two idle seconds
  }
  hintPair.clear();

  settled = resting >= ballsInWorld - 2;
  if (level && ballsInWorld >= level->getBallsCount()) filledOnce = true;
  if (goodsWaitForFill && filledOnce) {
    goodsWaitForFill = false;
    dropCollectGoods();
  }
  if (noChain && !clickable && settled && started && filledOnce && !busy && !completeShown) reshuffle();
}

void BallsContainer::stepBall(Ball* ball, const Vec2& previous, int& resting, int& eggs, bool& noChain,
                              bool& clickable) {
  const Vec2 moved = ball->getPosition() - previous;
  if (std::fabs(moved.x) < 0.001f && std::fabs(moved.y) < 0.001f) ++resting;
  const int type = ball->getBallType();
  if (field::isIceType(type)) ++iceLeft;
  if (type == kBallTypeDragonEgg) ++eggs;
  if (started) {
    if (type == kBallTypePetLovely || type == kBallTypePetEvil) {
      movePet(ball);
    } else if (type == kBallTypeBlackHole && !gameTouchDisabled) {
      suckRewardBalls(ball);
    }
  }
  ++ballsInWorld;
  const bool linkable = ball->isEableLink();
  const bool dim = usePropType == kPropMagicFinger && ball->getBallcolorType() == fingerColour && linkable;
  const uint8_t opacity = dim ? 125 : 255;
  if (ball->getOpacity() != opacity) ball->setOpacity(opacity);  // setting it walks the children
  if (noChain) searchHint(ball, noChain);
  if (ball->isClickCrush()) clickable = true;
}

void BallsContainer::searchHint(Ball* ball, bool& noChain) {
  if (!ball->isEableLink()) return;  // an unlinkable ball matches nothing, not even itself
  int matches = 0;
  for (const WalkEntry& e : walk_) {
    if (!e.ball || !ball->isChains(e.ball, kPropNone)) continue;
    hintPair.emplace_back(e.ball);
    if (++matches == 2) {
      noChain = false;
      return;
    }
  }
  hintPair.clear();
}

void BallsContainer::movePet(Ball* ball) {
  if (auto* pet = dynamic_cast<Pet*>(ball)) pet->movesPet();
}

void BallsContainer::suckRewardBalls(Ball* ball) {
  if (auto* hole = dynamic_cast<BlackHole*>(ball)) hole->suckedRewardBall();
}

void BallsContainer::collectGoodsOnFloor() {
  if (!contactListener) return;
  // Collected from a list of their own: a collection removes a body, which ends its contacts
  // and so changes the records under a walk.
  BallList collected;
  for (Node* node : contactListener->nodesTouching(field::kTagFloor)) {
    Ball* ball = Ball::fromNode(node);
    if (ball && !ball->isRemoved() && field::isGoodsType(ball->getBallType())) collected.emplace_back(ball);
  }
  for (const BallRef& goods : collected) {
    const int type = goods->getBallType();
    if (type == kBallTypeGoodsGem) {
      ++gemCount;
    } else if (type == kBallTypeGoodsPlant) {
      ++plantCount;
    } else {
      ++mascotCount;
    }
    // Where it left, in the field's parent: the game scene flies the goods to its bar from there.
    const Vec2 where(goods->getPositionX(),
                     goods->getPositionY() + getPositionY() - getContentSize().height / 2);
    score += goods->crush(0);
    --goodsLeft;
    if (ballsContainerListener) {
      ballsContainerListener->onUpdateScore(score);
      ballsContainerListener->onUpdateCollectGoods(mascotCount, gemCount, plantCount, where);
    }
    if (level && level->getGoodsRate() == 1) dropCollectGoods();
  }
}

void BallsContainer::reshuffle() {
  busy = true;
  setTouchEnabled(false);
  unschedule(kUpdateGameKey);
  if (LabelTTF* label = bannerLabel(Texts::kNoMoreCrush.str(), 45)) {
    const float width = label->getContentSize().width;
    label->setPosition(Vec2(field::kFieldWidth + width / 2, 300));
    addChild(label, field::kZPopup, field::kTagNoMoveLabel);
    label->runAction(
        Sequence::create({MoveTo::create(0.2f, Vec2(300, 300)), DelayTime::create(1.0f),
                          MoveTo::create(0.2f, Vec2(-width / 2, 300)), Hide::create(),
                          CallFunc::create([this]() { refreshContanierCallBack(); }), RemoveSelf::create()}));
  } else {
    refreshContanierCallBack();
  }
  clearAndReLoadBalls();
}

void BallsContainer::refreshContanierCallBack() {
  if (!busy) return;
  setContainerTouchEable(true);
  schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
  busy = false;
}

void BallsContainer::clearAndReLoadBalls() {
  clearChain();
  clearCovers();
  selection.clear();
  if (!levelColours.empty()) {
    for (const BallRef& b : ballsInBodyOrder()) {
      if (!field::isNormalType(b->getBallType())) continue;
      const int colour = randomColour();
      b->initWithName(std::string(names[colour]) + ".png", colour);
    }
  }
  touchActive = false;
}

void BallsContainer::setContainerTouchEable(bool enable) {
  bool on = enable;
  // While the scene's touch is off (time up, an effect playing) a ball that finishes its crush
  // must not reopen the field; the scene's own switch brings it back.
  if (completeShown || gameTouchDisabled) on = false;
  if (!isTimesLevel() && chainsLeft < 1) on = false;
  setTouchEnabled(on);
}

namespace {
// A dialog, or the dimmed backdrop holding one: its touches are its own business.
bool isOverlay(Node* node) {
  if (dynamic_cast<ShownOverlay*>(node)) return true;
  for (Node* child : node->getChildren()) {
    if (dynamic_cast<ShownOverlay*>(child)) return true;
  }
  return false;
}

// The scene's own layers (the bars, the settings menu, the field), never a dialog over them:
// a dialog switched off here would stay drawn and dead.
void setLayerTouchTree(Node* node, bool enable) {
  for (Node* child : std::vector<Node*>(node->getChildren())) {
    if (isOverlay(child)) continue;
    if (Layer* layer = dynamic_cast<Layer*>(child)) layer->setTouchEnabled(enable);
    setLayerTouchTree(child, enable);
  }
}
}  // namespace

void BallsContainer::setGameTouchEable(Node* layer, bool enable) {
  gameTouchDisabled = !enable;
  if (!layer) return;
  for (Node* child : std::vector<Node*>(layer->getChildren())) {
    const bool piece = child == this || std::find(gamePieceTags.begin(), gamePieceTags.end(),
                                                  child->getTag()) != gamePieceTags.end();
    if (!piece) continue;
    if (Layer* l = dynamic_cast<Layer*>(child)) l->setTouchEnabled(enable);
    setLayerTouchTree(child, enable);
  }
}

void BallsContainer::markBusy() {
  unschedule(kResetFlagKey);
  busy = true;
  scheduleOnce([this](float dt) { resetContainerFlag(dt); }, kResetFlagKey, kBusySeconds);
}

void BallsContainer::resetContainerFlag(float) {
  busy = false;
}

void BallsContainer::pause() {
  if (isRunning()) onExit();
  paused = true;
}

void BallsContainer::resume() {
  if (!paused) return;
  // Only a field inside a running scene runs again.
  if (!isRunning() && getParent() && getParent()->isRunning()) onEnter();
  paused = false;
  touchActive = false;
  clearCovers();
  selection.clear();
}

Rect BallsContainer::rect() const {
  const Size& size = getContentSize();
  const Vec2 offset = getAnchorPointInPoints();
  return Rect(getPosition() - offset, size);
}

BallList BallsContainer::ballsInBodyOrder() const {
  BallList balls;
  if (!world) return balls;
  for (b2Body* b = world->get()->GetBodyList(); b; b = b->GetNext()) {
    if (Ball* ball = Ball::fromBody(b)) balls.emplace_back(ball);
  }
  return balls;
}

BallList BallsContainer::ballsAt(const Vec2& point) const {
  BallList hit;
  if (!world) return hit;
  const b2Vec2 p(point.x / kPtmRatio, point.y / kPtmRatio);
  for (b2Body* b = world->get()->GetBodyList(); b; b = b->GetNext()) {
    Ball* ball = Ball::fromBody(b);
    if (!ball) continue;
    b2Fixture* first = b->GetFixtureList();
    if (first && first->TestPoint(p)) hit.emplace_back(ball);
  }
  return hit;
}

void BallsContainer::onBallRemoved(Ball* ball) {
  auto drop = [ball](BallList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [ball](const BallRef& r) { return r.get() == ball; }),
               list.end());
  };
  drop(selection);
  drop(hintPair);
}

void BallsContainer::onJointGone(b2Joint* joint) {
  for (ChainLink& link : joints) link.forgetJoint(joint);
}

void BallsContainer::clearChain() {
  for (ChainLink& link : joints) link.destroy(*world);
  joints.clear();
  for (const auto& line : chainLines) line->removeFromParentAndCleanup(true);
  chainLines.clear();
}

void BallsContainer::removeLastLink() {
  if (!chainLines.empty()) {
    chainLines.back()->removeFromParentAndCleanup(true);
    chainLines.pop_back();
  }
  if (!joints.empty()) {
    joints.back().destroy(*world);
    joints.pop_back();
  }
}

void BallsContainer::clearCovers() {
  for (const BallRef& b : selection) b->setCheckBallEffect(false);
}

bool BallsContainer::isAncestorHidden() const {
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (!n->isVisible()) return true;
  }
  return false;
}

void BallsContainer::dropCollectGoods() {
  if (!level || goodsLeft <= 0) return;
  for (int k = 1 + static_cast<int>(Random::below(2)); k > 0 && !pendingGoods.empty(); --k) {
    const int x = DropRange::pickX(level->getMinDropRange(), level->getMaxDropRange());
    const Vec2 at(static_cast<float>(x), static_cast<float>(level->getDropHeight()));
    const auto pick = pendingGoods.begin() + Random::below(static_cast<long>(pendingGoods.size()));
    const int type = (*pick)->ballType;
    addCollectGoods2Container(CollectGoods::goodsName(level->getLevelHoroscopeName(), type), type, at);
    pendingGoods.erase(pick);
  }
}
