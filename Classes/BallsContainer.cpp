/*
 * Runs the playfield: a layer owning a Box2D world, filled from a level description, where touches
 * become crushed balls, score and spent moves. update steps the world, moves the sprites to their
 * bodies and recounts the balls, while updateGame judges the level once a second. A touch gathers
 * balls in selection, and the release crushes them and may leave a reward. Reaching the goal with
 * moves left starts bonus waves that spend them before the win is reported. init must succeed
 * before setLevel, and started holds back the clock until the banner ends.
 */
#include "Classes/BallsContainer.h"

#include <algorithm>
#include <cmath>

#include "Classes/AnimationManager.h"
#include "Classes/AudioManager.h"
#include "Classes/BallGroupFinder.h"
#include "Classes/BallsContainerListener.h"
#include "Classes/BlackHole.h"
#include "Classes/Bomb.h"
#include "Classes/BonusWave.h"
#include "Classes/ChainRule.h"
#include "Classes/CollectGoods.h"
#include "Classes/CrossLightningBall.h"
#include "Classes/DropRange.h"
#include "Classes/ExpandBall.h"
#include "Classes/FieldConstants.h"
#include "Classes/FireDragon.h"
#include "Classes/GB2ShapeCache.h"
#include "Classes/GameSceneSeams.h"
#include "Classes/IceBall.h"
#include "Classes/LevelGoal.h"
#include "Classes/LightningBall.h"
#include "Classes/MeteorBall.h"
#include "Classes/MyCCUserDefault.h"
#include "Classes/NormalBall.h"
#include "Classes/Pet.h"
#include "Classes/RewardTable.h"
#include "Classes/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;

// Counts the clock ticks an ended level has waited for its balls to come to rest. It is global, so
// setLevel and reportEnd both have to zero it.
int gameDelay = 0;
// Set at the end of the first bonus wave. While it is false a fired reward costs no move, so the
// first wave is free.
bool isFlag = false;

namespace {

const char* const kUpdateGameKey = "updateGame";
const char* const kResetFlagKey = "resetContainerFlag";
const char* const kRewardWaveKey = "updateRewardBalls";
constexpr float kRewardWaveSeconds = 0.6f;
// Ticks an ended level waits for rolling balls before it reports anyway.
constexpr int kMaxSettleTicks = 2;
// How long busy holds after a release. Meanwhile neither a reshuffle nor the end-of-level report
// can start.
constexpr float kBusySeconds = 0.7f;
constexpr int kMoreTimes = 15;
constexpr int kMoreChains = 5;
// The prop bar re-reads the counts on it; without the use-prop strip the scene disarms on it.
const char* const kPropUseNotification = "updatePropUseData";

// Where a used prop will be reported once the analytics doorway exists; until then nothing is sent.
void reportPropUseToAnalytics(int /*propType*/) {}

// The edges count as inside, so a touch at exactly 0 or at the full width or height is accepted.
bool insideField(const Vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= field::kFieldWidth && p.y <= field::kFieldHeight;
}

// A colour the level gives must name one of the six looks; anything else is a fault of the file.
bool validColour(int colour) {
  // Guards each index into names that comes from level data or from a ball's colour.
  return colour >= 0 && colour < kColorCount;
}

// The body sits at the origin and carries the node as user data, which is how the step and the
// contact records get back from a body to its node. The anchor comes from the shape so that
// picture and fixtures line up.
b2Body* staticBodyFor(b2World* world, Node* node, const std::string& shapeName) {
  b2BodyDef bd;
  bd.type = b2_staticBody;
  bd.position.Set(0, 0);
  bd.userData.pointer = reinterpret_cast<uintptr_t>(node);
  b2Body* body = world->CreateBody(&bd);
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  shapes->addFixturesToBody(body, shapeName);
  node->setAnchorPoint(shapes->anchorPointForShape(shapeName));
  return body;
}

// Returns null when the label can't be created. Callers must then run the step that the banner's
// last action would have run, or the level stalls.
LabelTTF* bannerLabel(const char* text, float size) {
  LabelTTF* label = LabelTTF::create(text, fontList[kFontGame], size);
  if (!label) return nullptr;
  label->setFontFillColor(Color3B(255, 255, 0));
  label->enableShadow(Size(3, -3), 125, 5);
  label->enableStroke(Color3B(255, 139, 116), 0.5f);
  return label;
}

}  // namespace

// The returned field is autoreleased, so a caller that wants to keep it must add it to a parent or
// retain it.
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
  // The listener is not owned here; the pointer is just dropped.
  ballsContainerListener = nullptr;
}

// Builds the world and the ball sheet. A false result makes create delete the half-built field.
bool BallsContainer::init() {
  if (!Layer::init()) return false;
  // The field has no tilt control: accelerometer events are not asked for at all.
  setContentSize(Size(field::kFieldWidth, field::kFieldHeight));
  setAnchorPoint(Vec2(0.5f, 0.5f));
  ignoreAnchorPointForPosition(false);
  world = std::make_unique<FieldWorld>();
  // Box2D destroys a body's joints together with the body. This callback lets the chain links
  // forget such a joint, so that it isn't destroyed a second time.
  world->setJointGoodbye([this](b2Joint* j) { onJointGone(j); });
  contactListener = std::make_unique<MyContactListener>();
  // The world keeps a raw pointer to the listener, which is why the destructor detaches it before
  // the world goes.
  getWorld()->SetContactListener(contactListener.get());
  batchNode = SpriteBatchNode::create("image/ball_all.png", 60);
  if (!batchNode) return false;  // the texture cache names the missing sheet
  batchNode->setPosition(Vec2(0, 0));
  addChild(batchNode);
  setSwallowsTouches(true);
  return true;
}

// ---------------------------------------------------------------- level

bool BallsContainer::isTimesLevel() const {
  // Without a level this is false, so the rules for counted moves apply.
  return level && level->getLevelMode() == kModeClassicTimes;
}

// Resets the counters, builds walls and floor, places the level's balls and starts the banner. A
// null level stops after the reset and leaves the field without a clock.
void BallsContainer::setLevel(LevelBean* newLevel) {
  score = chainsLeft = timesLeft = iceLeft = goodsLeft = 0;
  started = busy = settled = completeShown = touchActive = paused = gameTouchDisabled = false;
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
  // A missing shape is logged and loading goes on, so a faulty level file shows up in the log
  // instead of ending the game.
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
  // The floor is never seen, but its body still collides. Goods touching the node with this tag
  // count as collected.
  floor->setVisible(false);
  staticBodyFor(w, floor, map + "_foot");

  // A starting value for the time before the first step; tickB2World then recounts the ice balls
  // from the bodies each time.
  iceLeft = static_cast<int>(level->getIceBalls().size());
  for (const auto& r : level->getIceBalls())
    addIceBall2Container(r->ballType, r->colorType, Vec2(r->x, r->y));
  for (const auto& r : level->getExpandBalls()) addExpandBall2Container(r->ballType, Vec2(r->x, r->y));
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
  for (const auto& r : level->getDefaultBalls()) {
    // randomColour needs at least one colour, so a level with no usable colour gets no default
    // balls.
    if (levelColours.empty()) break;
    addNormalBall2Container(randomColour(), Vec2(r->x, r->y));
  }
  for (const auto& r : level->getPetBalls()) addPetBall2Container(r->ballType, Vec2(r->x, r->y));
  for (const auto& r : level->getBlackHoles()) addBlackHole2Container(Vec2(r->x, r->y));

  mascotCount = gemCount = plantCount = idleSeconds = 0;
  // pendingGoods holds the goods not dropped yet, while goodsLeft counts those not collected yet.
  // They start equal and drift apart as goods fall: with 3 goods and 2 on the field, pendingGoods
  // has 1 entry and goodsLeft is still 3.
  pendingGoods = level->getCollectGoods();
  goodsLeft = static_cast<int>(pendingGoods.size());
  timesLeft = level->getLimitTimes();
  chainsLeft = level->getLimitChains();
  rewardEggs = level->getRewardEggs();

  startLevelBanner();
  // Up to level 30 the balls already fall while the banner runs.
  if (level->getLevelNum() < 31) scheduleUpdate();
}

// levelColours must not be empty, since the result is used as an index into it; callers check that
// first. A colour listed twice is picked twice as often.
int BallsContainer::randomColour() const {
  return levelColours[Random::below(static_cast<long>(levelColours.size()))];
}

// Slides "ready" and then "go" across the field and calls loadGameCallBack at the end. "Ready"
// takes 0.2 + 0.6 + 0.2 = 1 second, then waits 0.6 seconds while "go" runs, so play begins after
// about 1.6 seconds.
void BallsContainer::startLevelBanner() {
  // The margin on each side of the field. With a view 100 points wider than the field it is 50,
  // and the labels start and end beyond the view's edge instead of the field's.
  const float m = (Director::getInstance()->getVisibleSize().width - field::kFieldWidth) / 2;
  LabelTTF* ready = bannerLabel(Texts::kReady.str(), 60);
  LabelTTF* go = bannerLabel(Texts::kGo.str(), 60);
  if (!ready || !go) {
    // Without both labels there is no action to end the banner, so play starts at once.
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
  // The reference keeps the "go" label alive for the callback, which runs a second after this
  // function has returned.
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

// Opens play: the first goods fall, the one-second clock starts and touch is switched on.
void BallsContainer::loadGameCallBack() {
  if (level && level->getLevelNum() > 30) scheduleUpdate();
  dropCollectGoods();
  started = true;
  // Gives 2 to 5. Goods fall on the release that takes the count below zero, so a start of 2 means
  // the third counted release and a start of 5 the sixth.
  goodsCountdown = 2 + static_cast<int>(Random::below(4));
  schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
  setContainerTouchEable(true);
}

void BallsContainer::update(float dt) {
  tickB2World(dt);
}

// ---------------------------------------------------------------- the step

void BallsContainer::tickB2World(float dt) {
  // One frame of the field: step the world, top up the balls, copy bodies to nodes, then act on
  // what the walk has counted. The order matters, because the hint, the settled flag and the
  // reshuffle all rely on counts from this same walk.
  if (!world) return;
  world->step(dt);
  // Adds at most one ball per step, so a level fills as a stream instead of all at once.
  // ballsInWorld still holds the count of the previous step here, as it is zeroed just below.
  if (level && ballsInWorld < level->getBallsCount()) addNormalBall2ContainerRandom();

  iceLeft = 0;
  ballsInWorld = 0;
  settled = false;
  int resting = 0, eggs = 0;
  bool noChain = true, clickable = false;
  {
    FieldWorld::WalkGuard guard(*world);
    // The list is filled completely before any ball is stepped, since searchHint compares a ball
    // with every other entry in it. It holds raw pointers and is emptied again before the guard
    // ends.
    walk_.clear();
    for (b2Body* b = getWorld()->GetBodyList(); b; b = b->GetNext()) {
      Node* node = reinterpret_cast<Node*>(b->GetUserData().pointer);
      if (node) walk_.push_back({b, node, dynamic_cast<Ball*>(node)});
    }
    for (const WalkEntry& e : walk_) {
      // Read before the node is moved, because stepBall needs the old position to tell whether the
      // ball is at rest.
      const Vec2 previous = e.node->getPosition();
      const b2Vec2& p = e.body->GetPosition();
      // The world counts in its own units and the nodes in points; kPtmRatio converts between
      // them, and ballsAt divides by it to go the other way.
      e.node->setPosition(Vec2(p.x * kPtmRatio, p.y * kPtmRatio));
      e.node->setRotation(e.body->GetAngle() * field::kRadToSpriteDegrees);
      if (e.ball) stepBall(e.ball, previous, resting, eggs, noChain, clickable);
    }
    walk_.clear();
  }
  // A pair is only ever found at a linkable ball, so a group held under the finger drops it.
  if (usePropType == kPropNone && selection.size() > 1) hintPair.clear();
  // Eggs no longer on the field count as earned: with 3 in the level and 1 still present, the
  // result is 2.
  eggsEarned = rewardEggs - eggs;
  // Runs after the walk, since collecting removes bodies and may add new ones.
  collectGoodsOnFloor();

  // updateGame adds one to idleSeconds per tick and a successful release sets it to zero. The
  // first hint therefore comes at 5.
  if (idleSeconds > 4 && !completeShown) {
    if (hintPair.size() >= 2) {
      for (const BallRef& b : hintPair) b->tipsBallEffect();
    }
    idleSeconds = 3;  // the hint comes back every two idle seconds
  }
  // The pair is searched anew on each step, so no hint can point at balls that have since moved or
  // gone.
  hintPair.clear();

  // Up to two balls may still be moving: with 40 balls, 38 at rest are enough. A single ball that
  // keeps trembling therefore doesn't block the end of the level.
  settled = resting >= ballsInWorld - 2;
  // Shuffles when no pair and no ball that crushes on a tap is left. Waiting for settled matters,
  // because falling balls may still form a pair.
  if (noChain && !clickable && settled && started && !busy && !completeShown) reshuffle();
}

// Adds one ball to the step's counts and lets pets and black holes act. The counts are references
// shared by the whole walk.
void BallsContainer::stepBall(Ball* ball, const Vec2& previous, int& resting, int& eggs, bool& noChain,
                              bool& clickable) {
  const Vec2 moved = ball->getPosition() - previous;
  // Rest is judged by position alone, in points; a ball spinning on the spot counts as resting.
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
  // With the magic finger armed, linkable balls of the touched colour turn half transparent, and
  // go back to 255 once the prop or fingerColour changes.
  const bool dim = usePropType == kPropMagicFinger && ball->getBallcolorType() == fingerColour && linkable;
  const uint8_t opacity = dim ? 125 : 255;
  if (ball->getOpacity() != opacity) ball->setOpacity(opacity);  // setting it walks the children
  // The search compares against all balls, so it stops for the rest of the step once one pair has
  // been found.
  if (noChain) searchHint(ball, noChain);
  if (ball->isClickCrush()) clickable = true;
}

// Looks for two entries that chain with this ball under the plain rules, whatever prop is armed.
// walk_ contains the ball itself, which is why two matches are needed. On success the matches stay
// in hintPair for the hint; otherwise hintPair is emptied for the next ball.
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

// The contact records are filled while the world steps, so this sees the goods that touch the
// floor right now.
void BallsContainer::collectGoodsOnFloor() {
  if (!contactListener) return;
  // Collected from a list of their own: a collection removes a body, which ends its contacts
  // and so changes the records under a walk.
  BallList collected;
  for (Node* node : contactListener->nodesTouching(field::kTagFloor)) {
    Ball* ball = dynamic_cast<Ball*>(node);
    // The removed check keeps goods whose contact record still exists from being counted twice.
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
    // Type and place were read above, because the crush takes the goods out of play.
    score += goods->crush(0);
    // Lowered before the drop below, which does nothing once no goods are left to collect.
    --goodsLeft;
    if (ballsContainerListener) {
      ballsContainerListener->onUpdateScore(score);
      ballsContainerListener->onUpdateCollectGoods(mascotCount, gemCount, plantCount, where);
    }
    // With rate 1 each collected item brings the next drop. With rate 0 the drops follow the
    // number of releases instead, in onTouchEnded.
    if (level && level->getGoodsRate() == 1) dropCollectGoods();
  }
}

// Recolours the field when no move is possible. busy keeps the next steps from starting it again,
// and the clock stands still so that the banner costs no playing time.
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
    // Without a banner, touch and clock come back at once.
    refreshContanierCallBack();
  }
  clearAndReLoadBalls();
}

void BallsContainer::refreshContanierCallBack() {
  // Ends the reshuffle after the banner's roughly 1.4 seconds. If busy is already off there is
  // nothing to end.
  if (!busy) return;
  setContainerTouchEable(true);
  schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
  busy = false;
}

// Gives each normal ball a new random colour where it lies; bodies and other ball types stay. The
// draw doesn't promise a pair, but if none results, a later step shuffles again.
void BallsContainer::clearAndReLoadBalls() {
  clearChain();
  // Has to come before the selection is emptied, since the covers are found through it.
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

// ---------------------------------------------------------------- touch rules

void BallsContainer::setContainerTouchEable(bool enable) {
  // A request to switch on is granted only if the rules below allow it, while a request to switch
  // off always goes through.
  bool on = enable;
  // While the scene's touch is off (time up, an effect playing) a ball that finishes its crush
  // must not reopen the field; the scene's own switch brings it back.
  if (completeShown || gameTouchDisabled) on = false;
  // In levels with counted moves, a field with no moves left stays closed.
  if (!isTimesLevel() && chainsLeft < 1) on = false;
  setTouchEnabled(on);
}

namespace {
void setLayerTouchTree(Node* node, bool enable) {
  // Walks a copy of the child list, so a child list that changes on the way can't break the loop.
  // The node passed in isn't switched itself, just the layers below it.
  for (Node* child : std::vector<Node*>(node->getChildren())) {
    if (Layer* layer = dynamic_cast<Layer*>(child)) layer->setTouchEnabled(enable);
    setLayerTouchTree(child, enable);
  }
}
}  // namespace

// Switches touch for a whole tree and remembers it in gameTouchDisabled. That flag also stops the
// black holes and keeps setContainerTouchEable from reopening the field. With a null layer just
// the flag changes.
void BallsContainer::setGameTouchEable(Node* layer, bool enable) {
  gameTouchDisabled = !enable;
  if (layer) setLayerTouchTree(layer, enable);
}

void BallsContainer::markBusy() {
  // Drops a wait that is still running, so the 0.7 seconds count from the latest release.
  unschedule(kResetFlagKey);
  busy = true;
  scheduleOnce([this](float dt) { resetContainerFlag(dt); }, kResetFlagKey, kBusySeconds);
}

void BallsContainer::resetContainerFlag(float) {
  busy = false;
}

// Takes the field out of the running state through onExit. The flag is what later allows resume to
// act.
void BallsContainer::pause() {
  if (isRunning()) onExit();
  paused = true;
}

void BallsContainer::resume() {
  if (!paused) return;
  // Only a field inside a running scene runs again.
  if (!isRunning() && getParent() && getParent()->isRunning()) onEnter();
  paused = false;
  // A gesture cut off by the pause may never get its end, so it is dropped; a touchActive left on
  // would refuse every later touch.
  touchActive = false;
  clearCovers();
  selection.clear();
}

// The field's rectangle in its parent's coordinates. A field of 100 by 200 at (300, 300) with a
// centred anchor gives an origin of (250, 200).
Rect BallsContainer::rect() const {
  const Size& size = getContentSize();
  const Vec2 offset = getAnchorPointInPoints();
  return Rect(getPosition() - offset, size);
}

// ---------------------------------------------------------------- adders

Ball* BallsContainer::addToBatch(Ball* ball, int type, int colour) {
  // Passes a failed creation on as null. Balls added here are children of the batch node and draw
  // from its shared sheet.
  if (!ball) return nullptr;
  ball->setBallType(type);
  ball->setBallcolorType(colour);
  batchNode->addChild(ball);
  return ball;
}

// For balls that are direct children of the field, outside the batch. Unlike addToBatch it leaves
// the ball's colour alone when given kColorNone.
Ball* BallsContainer::addToField(Ball* ball, int type, int colour) {
  if (!ball) return nullptr;
  ball->setBallType(type);
  if (colour != kColorNone) ball->setBallcolorType(colour);
  addChild(ball);
  return ball;
}

// Checks the colour before names is indexed; a bad one is logged and gives null.
Ball* BallsContainer::addNormalBall2Container(int colour, const Vec2& position) {
  if (!validColour(colour)) {
    logError("BallsContainer: no ball look for colour " + std::to_string(colour));
    return nullptr;
  }
  return addToBatch(
      NormalBall::createWithWorld(getWorld(), position, std::string(names[colour]) + ".png", names[colour]),
      kBallTypeNormal, colour);
}

Ball* BallsContainer::addIceBall2Container(int type, int colour, const Vec2& position) {
  if (!validColour(colour)) {
    logError("BallsContainer: no ice ball look for colour " + std::to_string(colour));
    return nullptr;
  }
  return addToBatch(IceBall::createWithWorld(getWorld(), position, std::string(names[colour]) + ".png",
                                             names[colour], type),
                    type, colour);
}

// Frame and shape start from a default look and are replaced by type: eggs and rocks have their
// own and no colour, while a netted ball takes the frame of a random level colour.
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
    if (levelColours.empty()) return nullptr;
    colour = randomColour();
    frame = std::string(names[colour]) + ".png";
  }
  return addToBatch(ExpandBall::createWithWorld(getWorld(), position, frame, shape, type), type, colour);
}

Ball* BallsContainer::addNormalBall2ContainerRandom() {
  if (!level) return nullptr;
  // The step ignores the result, so without colours nothing is added and it simply asks again next
  // time.
  if (levelColours.empty()) return nullptr;
  const int colour = randomColour();
  const int x = DropRange::pickX(level->getMinDropRange(), level->getMaxDropRange());
  return addNormalBall2Container(colour,
                                 Vec2(static_cast<float>(x), static_cast<float>(level->getDropHeight())));
}

// Just the bomb uses the name and colour; the other rewards have a look of their own. An unknown
// type, 0 included, adds nothing and gives null.
Ball* BallsContainer::addRewardGoods2Container(const std::string& name, int type, int colour,
                                               const Vec2& position) {
  b2World* w = getWorld();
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

// ---------------------------------------------------------------- balls' side

BallList BallsContainer::ballsInBodyOrder() const {
  // The list holds references, so callers may crush balls while walking it, which a walk over the
  // bodies themselves wouldn't survive. Box2D puts new bodies at the head, so the newest ball
  // comes first.
  BallList balls;
  if (!world) return balls;
  for (b2Body* b = world->get()->GetBodyList(); b; b = b->GetNext()) {
    if (Ball* ball = Ball::fromBody(b)) balls.emplace_back(ball);
  }
  return balls;
}

// All balls whose first fixture covers the point, given in the field's own coordinates. The list
// may be empty or hold several balls.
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

// Takes a ball that leaves the field out of both lists, so that no later touch or hint works on
// it.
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

// Removes all links and lines. The world must still exist, because the joints are destroyed in it.
void BallsContainer::clearChain() {
  for (ChainLink& link : joints) link.destroy(*world);
  joints.clear();
  for (const auto& line : chainLines) line->removeFromParentAndCleanup(true);
  chainLines.clear();
}

// Undoes one chainsBalls call when the finger goes back. Lines and joints are checked separately,
// so an empty list is left as it is.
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

// A hidden parent doesn't by itself keep touches away, so onTouchBegan asks here whether any node
// above the field is invisible.
bool BallsContainer::isAncestorHidden() const {
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (!n->isVisible()) return true;
  }
  return false;
}

// ---------------------------------------------------------------- the finger

void BallsContainer::crushBalls(BallList& sel, const BallList& frontier) {
  // Crushes nothing: it grows sel from the frontier by all balls that chain on, for the release to
  // crush later. Raw pointers are enough for the finder, since sel, frontier and everyBall keep
  // the balls alive until it returns.
  std::vector<Ball*> chosen, start, all;
  for (const BallRef& b : sel) chosen.push_back(b.get());
  for (const BallRef& b : frontier) start.push_back(b.get());
  const BallList everyBall = ballsInBodyOrder();
  for (const BallRef& b : everyBall) all.push_back(b.get());
  const int mode = usePropType;
  BallGroupFinder<Ball*>::grow(
      chosen, start, all, [mode](Ball* f, Ball* c) { return f->isChains(c, mode); },
      [&sel](Ball* c) {
        // Each ball found is marked here, but the starting ball isn't. Callers mark it themselves
        // once the group has more than one ball.
        sel.emplace_back(c);
        c->setCheckBallEffect(true);
      });
}

// Ties two chained balls together with a drawn line and a joint in the world. A ball without a
// body gets neither.
void BallsContainer::chainsBalls(Ball* earlier, Ball* later) {
  if (!earlier || !later || !earlier->getBody() || !later->getBody()) return;
  const Vec2 from = earlier->getPosition(), to = later->getPosition();
  const float d = from.distance(to);
  // The angle is measured from straight up, hence x before y. For a ball directly to the right it
  // is 90 degrees, and taking off 90 leaves the line unrotated.
  const float theta = std::atan2(to.x - from.x, to.y - from.y);
  if (Sprite* line = Sprite::createWithSpriteFrameName("line1.png")) {
    line->setAnchorPoint(Vec2(0, 0.5f));
    line->setRotation(theta * field::kRadToDeg - 90);
    line->setPosition(from);
    const float width = line->getContentSize().width;
    // Stretches the line to the distance between the balls: 80 points with a picture 40 wide gives
    // a scale of 2. The check avoids dividing by zero.
    if (width > 0) line->setScaleX(d / width);
    if (Animate* animate =
            AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kChains)) {
      line->runAction(RepeatForever::create(animate));
    }
    addChild(line);
    chainLines.emplace_back(line);
    line->setAnchorPoint(GB2ShapeCache::sharedGB2ShapeCache()->anchorPointForShape("line1"));
  }
  joints.push_back(ChainLink::create(*getWorld(), earlier->getBody(), later->getBody(), [](b2Body* body) {
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, "line1");
  }));
}

// Refuses the touch if the field is hidden, the point lies outside or another finger is already
// down. Otherwise it starts the selection with the balls under the finger.
bool BallsContainer::onTouchBegan(Touch* touch) {
  if (isAncestorHidden()) return false;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!insideField(p)) return false;
  if (touchActive) return false;
  touchActive = true;
  // The prop armed when the finger lands rules the whole landing: More Chains disarms itself as
  // it is applied, and is applied once however many balls lie under the finger.
  const int prop = usePropType;
  bool moreChainsApplied = false;
  for (const BallRef& ball : ballsAt(p)) {
    // Balls that can't link are selected too, since a tap on one may still crush it on release.
    selection.push_back(ball);
    if (!ball->isEableLink()) continue;
    if (prop == kPropMagicFinger) {
      fingerColour = ball->getBallcolorType();
    } else if (prop == kPropMoreChains) {
      if (!moreChainsApplied) addChainsAndTimes();
      moreChainsApplied = true;
    } else if (prop == kPropNone) {
      // Without a prop the whole connected group is selected at once; with a chain prop the player
      // draws it ball by ball in onTouchMoved.
      crushBalls(selection, {ball});
      if (selection.size() > 1) ball->setCheckBallEffect(true);
    }
    AudioManager::playEffect(AudioManager::kEffectChains);
  }
  // The touch is claimed even when no ball was hit, because its end or cancellation is what turns
  // touchActive off again.
  return true;
}

// A slide that began on empty ground has no selection and does nothing. What sliding does
// otherwise depends on the prop: it picks another group, moves the dragon's target or extends a
// chain.
void BallsContainer::onTouchMoved(Touch* touch) {
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!insideField(p) || selection.empty()) return;
  for (const BallRef& b : ballsAt(p)) {
    if (selection.empty()) return;
    const auto inSelection = [this](Ball* x) {
      return std::any_of(selection.begin(), selection.end(), [x](const BallRef& r) { return r.get() == x; });
    };
    if (usePropType == kPropNone) {
      // Staying within the highlighted group changes nothing, which saves searching the same group
      // again on every small move.
      if (inSelection(b.get())) continue;
      // Sliding moves the highlighted group; it never merges groups.
      clearCovers();
      selection.assign(1, b);
      crushBalls(selection, {b});
      if (selection.size() > 1) b->setCheckBallEffect(true);
      continue;
    }
    if (usePropType == kPropFireDragon) {
      // The dragon has a single target, so the ball last passed over replaces the one before.
      selection.assign(1, b);
      continue;
    }
    Ball* last = selection.back().get();
    // Recognises the finger going back: in a chain A, B, C, touching B again means that C is to be
    // taken off.
    const bool isPrevious = selection.size() >= 2 && selection[selection.size() - 2].get() == b.get();
    switch (ChainRule::next(usePropType, selection.size(), last->isChains(b.get(), usePropType), isPrevious,
                            inSelection(b.get()))) {
      case ChainRule::Step::BackTrack:
        // Ball and link are removed together, so the chain drawn matches the balls selected.
        selection.pop_back();
        removeLastLink();
        AudioManager::playEffect(AudioManager::kEffectChains);
        return;
      case ChainRule::Step::Extend:
        chainsBalls(last, b.get());
        selection.push_back(b);
        AudioManager::playEffect(AudioManager::kEffectChains);
        break;
      case ChainRule::Step::Ignore:
        // Ignore ends the whole move event, whereas Refuse goes on to the next ball under the
        // finger.
        return;
      case ChainRule::Step::Refuse:
        break;
    }
  }
}

// Turns the selection into crushes, score and a reward, then passes the new counts on. The joints
// go first, while the bodies they tie together still exist.
void BallsContainer::onTouchEnded(Touch*) {
  for (ChainLink& link : joints) link.destroy(*world);
  joints.clear();
  // Crushes may remove balls from the selection; work on a copy that keeps them alive.
  const BallList released = selection;
  const std::size_t n = released.size();
  if (n == 1) {
    Ball* ball = released.front().get();
    // The dragon costs a prop but no move, while crushing a ball by a tap costs one move. A tap on
    // any other single ball scores nothing and just starts the busy wait.
    if (usePropType == kPropFireDragon) {
      playFireDragon(ball->getPosition());
      --goodsCountdown;
      idleSeconds = 0;
    } else if (ball->isClickCrush()) {
      score += ball->crush(0);
      --chainsLeft;
      --goodsCountdown;
      idleSeconds = 0;
    }
    markBusy();
  } else if (n >= 2) {
    // Types, colour and place are read before the first crush, as the crushed balls are on their
    // way out of play afterwards.
    std::vector<int> types;
    for (const BallRef& b : released) types.push_back(b->getBallType());
    Ball* place = released[RewardTable::rewardIndex(types)].get();
    const int rewardColour = place->getBallcolorType();
    const Vec2 rewardPlace = place->getPosition();
    for (const BallRef& b : released) {
      b->setCheckBallEffect(false);
      score += b->crush(0);
    }
    if (usePropType == kPropNone) {
      const int reward = RewardTable::rewardTypeFor(n);
      if (reward != 0) {
        const std::string name =
            reward == kBallTypeBomb && validColour(rewardColour) ? names[rewardColour] : "";
        // A bomb needs a colour for its look, so if the chosen ball has no valid one, the reward
        // is left out.
        if (reward != kBallTypeBomb || !name.empty())
          addRewardGoods2Container(name, reward, rewardColour, rewardPlace);
      }
      // Only a group crushed without a prop costs a move here; with one, the prop is the price.
      --chainsLeft;
    } else {
      // Forgetting the colour lets the next step undim the balls. These two props are paid here;
      // the dragon and More Chains lower their count in their own functions.
      fingerColour = -1;
      if (usePropType == kPropMagicFinger || usePropType == kPropMagicBrush) updatePropUseData(usePropType);
    }
    --goodsCountdown;
    idleSeconds = 0;
    AudioManager::playEffect(AudioManager::kEffectCrush);
    markBusy();
  }
  // For levels with rate 0. The next wait is 2 to 4, so goods fall again on the third to fifth
  // counted release.
  if (goodsCountdown < 0 && level && level->getGoodsRate() == 0) {
    dropCollectGoods();
    goodsCountdown = 2 + static_cast<int>(Random::below(3));
  }
  for (const auto& line : chainLines) line->removeFromParentAndCleanup(true);
  chainLines.clear();
  joints.clear();
  selection.clear();
  if (ballsContainerListener) {
    ballsContainerListener->onUpdateScore(score);
  }
  if (!isTimesLevel() && chainsLeft >= 0) {
    if (ballsContainerListener) ballsContainerListener->onUpdateChains(chainsLeft);
    // The last move has been spent: touch closes at once, while updateGame decides on its next
    // tick whether the level is won.
    if (chainsLeft == 0) setContainerTouchEable(false);
  }
  touchActive = false;
}

void BallsContainer::onTouchCancelled(Touch*) {
  touchActive = false;
  selection.clear();
}

// ---------------------------------------------------------------- the level clock

void BallsContainer::updateGame(float) {
  // The level clock, once a second. It works out the state, adds to the idle time and passes an
  // ended level to reportEnd.
  if (!level) return;
  int state = LevelGoal::kPlaying;
  if (isTimesLevel()) {
    if (timesLeft == 0) {
      // Time is up: winning takes both no ice and the target score. timesLeft stays at 0, so later
      // ticks judge again until the end has been reported.
      state = iceLeft < 1 && score >= level->getScoreTargets() ? LevelGoal::kWon : LevelGoal::kFailed;
      setGameTouchEable(getParent(), false);
    } else if (timesLeft < 0) {
      state = LevelGoal::kFailed;
    } else {
      --timesLeft;
      if (ballsContainerListener) ballsContainerListener->onUpdateTimes(timesLeft);
    }
  } else if (chainsLeft < 0) {
    state = LevelGoal::kFailed;
  } else {
    const bool reached =
        LevelGoal::isReached(level->getLevelMode(), score, level->getScoreTargets(), iceLeft, goodsLeft);
    // The goal is reached with moves to spare, so the bonus phase starts, once thanks to
    // completeShown. The state stays at playing until the waves have used up the moves.
    if (reached && !completeShown && chainsLeft > 0) {
      setGameTouchEable(getParent(), false);
      completeShown = true;
      showCompleteBanner();
    }
    // Reached either by the player's last move or by the waves. A won level stops its waves here,
    // so the score no longer grows through them.
    if (chainsLeft == 0) {
      state = reached ? LevelGoal::kWon : LevelGoal::kFailed;
      if (reached) unschedule(kRewardWaveKey);
    }
  }
  ++idleSeconds;
  if (state != LevelGoal::kPlaying) reportEnd(state);
}

// Reports the end once the balls rest, or on the third unsettled tick, when gameDelay goes from 2
// to 3. While busy is on it waits regardless.
void BallsContainer::reportEnd(int state) {
  if (!gameTouchDisabled) setGameTouchEable(getParent(), false);
  if (!settled) ++gameDelay;
  // The scene pauses the field when it hears of the end; until then every tick asks again.
  if (ballsContainerListener && (gameDelay > kMaxSettleTicks || settled) && !busy) {
    // Both globals are reset before the call, so a listener that loads another level at once finds
    // them clean.
    gameDelay = 0;
    isFlag = false;
    ballsContainerListener->onUpdateGameState(state, mascotCount, gemCount, plantCount, iceLeft, score,
                                              eggsEarned);
  }
}

void BallsContainer::showCompleteBanner() {
  LabelTTF* label = bannerLabel(Texts::kLevelCompleted.str(), 60);
  if (!label) {
    // Without a label the waves start right away; otherwise they follow after the banner's roughly
    // 1.9 seconds.
    completeLevelCallBack(nullptr);
    return;
  }
  const float m = (Director::getInstance()->getVisibleSize().width - field::kFieldWidth) / 2;
  const float width = label->getContentSize().width;
  label->setPosition(Vec2(m + field::kFieldWidth + width / 2, 300));
  addChild(label, field::kZPopup);
  label->runAction(Sequence::create({MoveTo::create(0.2f, Vec2(320, 300)), DelayTime::create(1.5f),
                                     MoveTo::create(0.2f, Vec2(-width / 2 - m, 300)), Hide::create(),
                                     CallFuncN::create([this](Node* n) { completeLevelCallBack(n); }),
                                     RemoveSelf::create()}));
}

void BallsContainer::completeLevelCallBack(Node*) {
  schedule([this](float dt) { updateRewardBalls(dt); }, kRewardWaveKey, kRewardWaveSeconds);
}

// One bonus wave: fires the rewards on the field, charges a move for each and turns one picked
// ball into a new reward.
void BallsContainer::updateRewardBalls(float) {
  if (!level) return;
  const BonusWave wave = BonusWave::plan(getWorld(), level->getBallsCount());
  bool place = false;
  Vec2 where;
  // The place is noted before the ball is destroyed. The new reward is added at the end and isn't
  // in this wave's list.
  if (chainsLeft > 0 && wave.picked) {
    where = wave.picked->getPosition();
    place = true;
    wave.picked->destroyBall();
  }
  bool fired = false;
  for (const BallRef& reward : wave.rewards) {
    // The picked ball, one an earlier ball of this wave set off, or one a black hole is taking
    // is gone from play: it is not touched, and costs no move.
    if (reward->isRemoved() || reward->isCrushed()) continue;
    score += reward->crush(0);
    fired = true;
    // With 5 moves left, a later wave of 3 rewards leaves 2, and one of 7 stops at 0. Rewards
    // beyond that still fire and score.
    if (isFlag && chainsLeft > 0) --chainsLeft;
    if (ballsContainerListener) {
      ballsContainerListener->onUpdateScore(score);
      if (!isTimesLevel()) ballsContainerListener->onUpdateChains(chainsLeft);
    }
  }
  if (chainsLeft > 0 && place) {
    // Uses the count after this wave's charges, so the kind of reward depends on the moves really
    // left.
    addRewardGoods2Container("", BonusWave::rewardTypeFor(chainsLeft), kColorNone, where);
  } else if (chainsLeft > 0 && !fired && level->getBallsCount() <= 0) {
    // A level without a ball count gives the waves nothing to pick: once nothing is left to fire,
    // the moves left can never be spent, so the phase ends and the next tick reports the win.
    chainsLeft = 0;
    if (ballsContainerListener && !isTimesLevel()) ballsContainerListener->onUpdateChains(chainsLeft);
  }
  isFlag = true;
}

// ---------------------------------------------------------------- props

void BallsContainer::playFireDragon(const Vec2& position) {
  // Starts the strike at the given point and keeps touch off until its callback opens the field
  // again.
  FireDragon::attack(this, position, [this](Node* node, const Vec2& p) { playFireDragonCallBack(node, p); });
  setGameTouchEable(getParent(), false);
  updatePropUseData(kPropFireDragon);
}

void BallsContainer::playFireDragonCallBack(Node*, const Vec2& position) {
  // Collected first: a crush can remove bodies and set neighbours off.
  BallList hit;
  if (world) {
    for (b2Body* b = getWorld()->GetBodyList(); b; b = b->GetNext()) {
      // Kinematic bodies are left out of the strike, as are types that field doesn't list as
      // destructible.
      if (b->GetType() == b2_kinematicBody) continue;
      Ball* ball = Ball::fromBody(b);
      if (!ball || !field::isDestructibleType(ball->getBallType())) continue;
      // The distance is measured to the ball's position, not its rim, and a ball exactly on the
      // radius is hit.
      if (ball->getPosition().distance(position) <= FireDragon::kCrushRadius) hit.emplace_back(ball);
    }
  }
  for (const BallRef& ball : hit) score += ball->crush(0);
  if (ballsContainerListener) ballsContainerListener->onUpdateScore(score);
  // The clock kept running during the strike: if it ended the level or began the bonus phase,
  // the player's touch stays off.
  if (!isPlayOver()) setGameTouchEable(getParent(), true);
  AudioManager::playEffect(AudioManager::kEffectCrush);
}

// True once the bonus phase has begun or a timed level has run out. Running out of moves isn't
// covered here.
bool BallsContainer::isPlayOver() const {
  if (completeShown) return true;
  return isTimesLevel() && timesLeft <= 0;
}

// Adds 15 to the time or 5 to the moves, depending on the level. It also reopens touch and starts
// the clock again, so play can go on even if both had been stopped.
void BallsContainer::addChainsAndTimes() {
  if (isTimesLevel()) {
    timesLeft += kMoreTimes;
    if (ballsContainerListener) ballsContainerListener->onUpdateTimes(timesLeft);
  } else {
    chainsLeft += kMoreChains;
    if (ballsContainerListener) ballsContainerListener->onUpdateChains(chainsLeft);
  }
  updatePropUseData(kPropMoreChains);
  setGameTouchEable(getParent(), true);
  // Before "Go!" there is no clock yet; starting it here would count the banner's time.
  if (started) schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
}

void BallsContainer::updatePropUseData(int type) {
  const int owned = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
  // Saved before the notification goes out, because its receivers read the count from here.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, owned - 1);
  // Closing the strip disarms the prop through the game scene.
  const GameSceneSeams::Dialog& strip = gameSceneSeams().useProp;
  if (strip.showing()) strip.close();
  reportPropUseToAnalytics(type);
  NotificationCenter::getInstance()->postNotification(kPropUseNotification);
}

// Drops one or two random goods from the drop height, fewer if not enough are waiting. goodsLeft
// doesn't change here; it falls when the goods reach the floor.
void BallsContainer::dropCollectGoods() {
  if (!level || goodsLeft <= 0) return;
  for (int k = 1 + static_cast<int>(Random::below(2)); k > 0 && !pendingGoods.empty(); --k) {
    const int x = DropRange::pickX(level->getMinDropRange(), level->getMaxDropRange());
    const Vec2 at(static_cast<float>(x), static_cast<float>(level->getDropHeight()));
    const auto pick = pendingGoods.begin() + Random::below(static_cast<long>(pendingGoods.size()));
    // Type and name are read through the iterator, so the entry may only be erased afterwards.
    const int type = (*pick)->ballType;
    addCollectGoods2Container(CollectGoods::goodsName(level->getLevelHoroscopeName(), type), type, at);
    pendingGoods.erase(pick);
  }
}
