#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/field/Ball.h"
#include "Classes/field/ChainLink.h"
#include "Classes/field/FieldWorld.h"
#include "Classes/field/MyContactListener.h"
#include "Classes/levels/LevelBean.h"
#include "engine/scene/Layer.h"

class BallsContainerListener;
class FieldCursor;

// Seconds an ended level has waited for the field to settle; the end report goes out at the
// third such second at the latest, and each report resets it.
extern int gameDelay;
// False until the bonus phase has run a wave; while false, fired reward balls cost no move.
extern bool isFlag;
namespace engine {
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace engine

// The play field: a 640 x 800 layer that owns the physics world of one level, fills it with the
// level's balls, steps it every frame, keeps it full, reshuffles when no move is left, turns the
// finger into groups and chains, crushes them and reports the numbers to its listener.
// Balls are found by walking the world's body list; removals never happen inside a Box2D
// callback or a walk (see FieldWorld), and a removed ball leaves every list of the field.
class BallsContainer : public engine::Layer {
 public:
  static BallsContainer* create();
  ~BallsContainer() override;
  bool init() override;

  // --- level ---
  void setLevel(LevelBean* level);
  // End of the start banner: play begins.
  void loadGameCallBack();
  void update(float dt) override;
  void tickB2World(float dt);
  void pause();
  void resume();
  engine::Rect rect() const;

  // --- touch rules ---
  void setContainerTouchEable(bool enable);
  // Switches the touch of the game's pieces under `layer` (the field and the children of
  // `layer` tagged as game pieces, with everything under them); a dialog on the same parent is
  // never one of them, so an offer or panel keeps its own touch.
  void setGameTouchEable(engine::Node* layer, bool enable);
  void setGamePieceTags(std::vector<int> tags) { gamePieceTags = std::move(tags); }
  void resetContainerFlag(float dt);
  void refreshContanierCallBack();

  // --- adders (each returns the ball it added, or null) ---
  Ball* addNormalBall2Container(int colour, const engine::Vec2& position);
  Ball* addIceBall2Container(int type, int colour, const engine::Vec2& position);
  Ball* addExpandBall2Container(int type, const engine::Vec2& position);
  Ball* addNormalBall2ContainerRandom();
  Ball* addRewardGoods2Container(const std::string& name, int type, int colour, const engine::Vec2& position);
  Ball* addCollectGoods2Container(const std::string& name, int type, const engine::Vec2& position);
  Ball* addPetBall2Container(int type, const engine::Vec2& position);
  Ball* addBlackHole2Container(const engine::Vec2& position);
  void clearAndReLoadBalls();

  // --- the finger ---
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  // Grows the selection by flood fill from the frontier (it crushes nothing).
  void crushBalls(BallList& selection, const BallList& frontier);
  // Adds one link of a drawn chain from `earlier` to `later`.
  void chainsBalls(Ball* earlier, Ball* later);

  // --- the level clock and the end of the level ---
  // Once a second from the start of play: seconds, the goal, the banner, the end report.
  void updateGame(float dt);
  // End of the "Level Completed!" banner: the bonus waves begin.
  void completeLevelCallBack(engine::Node* node);
  // One bonus wave, every 0.6 s: a random ball turns into lightning, the last wave's go off.
  void updateRewardBalls(float dt);

  // --- props ---
  // The dragon's attack on a point of the field: the scene's touch stays off until the blast,
  // and one Fire Dragon is spent at once.
  void playFireDragon(const engine::Vec2& position);
  // The blast: crushes every destructible ball within the dragon's reach of the point.
  void playFireDragonCallBack(engine::Node* node, const engine::Vec2& position);
  // More Chains: 15 more seconds in a timed level, else 5 more moves; spends one and restarts
  // the clock.
  void addChainsAndTimes();
  // Takes one prop of the type off the player's stock and tells the screens.
  void updatePropUseData(int type);
  // --- goods ---
  // Drops one or two of the level's goods not yet dropped, while goods are left to collect.
  void dropCollectGoods();

  // --- balls' side ---
  // Called by a ball as it is removed: it leaves the selection, the hint and the chain.
  void onBallRemoved(Ball* ball);
  FieldWorld& getFieldWorld() { return *world; }
  b2World* getWorld() { return world ? world->get() : nullptr; }
  engine::SpriteBatchNode* getBatchNode() const { return batchNode; }
  // The balls in the world's body order (removed ones are gone from the list).
  BallList ballsInBodyOrder() const;
  // The balls whose hit-test fixture contains the point (field points).
  BallList ballsAt(const engine::Vec2& point) const;
  // The keyboard's bead cursor, which the focus reaches in the field's place.
  FieldCursor* getCursor() const { return cursor; }
  void addFocusables(std::vector<engine::Focusable*>& out) override;

  // --- state ---
  BallsContainerListener* getBallsContainerListener() const { return ballsContainerListener; }
  void setBallsContainerListener(BallsContainerListener* l) { ballsContainerListener = l; }
  int getUsePropType() const { return usePropType; }
  void setUsePropType(int type) { usePropType = type; }
  LevelBean* getLevel() const { return level.get(); }
  int getChainsLeft() const { return chainsLeft; }
  // The player's moves this level: the taps and chains that spent a move (props do not).
  int getMovesMade() const { return movesMade; }
  int getTimesLeft() const { return timesLeft; }
  bool isGameTouchDisabled() const { return gameTouchDisabled; }
  int getScore() const { return score; }
  int getBallsInWorld() const { return ballsInWorld; }
  int getIceLeft() const { return iceLeft; }
  int getGoodsLeft() const { return goodsLeft; }
  int getMascotCount() const { return mascotCount; }
  int getGemCount() const { return gemCount; }
  int getPlantCount() const { return plantCount; }
  std::size_t getPendingGoodsCount() const { return pendingGoods.size(); }
  const MyContactListener& getContactListener() const { return *contactListener; }
  int getRewardEggs() const { return rewardEggs; }
  int getEggsEarned() const { return eggsEarned; }
  int getGoodsCountdown() const { return goodsCountdown; }
  int getIdleSeconds() const { return idleSeconds; }
  void setIdleSeconds(int s) { idleSeconds = s; }
  bool isStarted() const { return started; }
  bool isBusy() const { return busy; }
  bool isSettled() const { return settled; }
  bool isCompleteShown() const { return completeShown; }
  bool isTouchActive() const { return touchActive; }
  bool isPaused() const { return paused; }
  int getFingerColour() const { return fingerColour; }
  const BallList& getSelection() const { return selection; }
  const BallList& getHintPair() const { return hintPair; }
  const std::vector<ChainLink>& getChainLinks() const { return joints; }
  std::size_t getChainLineCount() const { return chainLines.size(); }

 protected:
  BallsContainer() = default;

 private:
  bool isTimesLevel() const;
  // A colour drawn from the level's list; the list must not be empty.
  int randomColour() const;
  void markBusy();
  void clearChain();
  void removeLastLink();
  void clearCovers();
  void showBanner(const char* text, float y, float pause, int z);
  void startLevelBanner();
  Ball* addToBatch(Ball* ball, int type, int colour);
  Ball* addToField(Ball* ball, int type, int colour);
  // The ball when its parent took it; else its body goes and null is returned.
  Ball* keepIfPlaced(Ball* ball, engine::Node* parent);
  void stepBall(Ball* ball, const engine::Vec2& previous, int& resting, int& eggs, bool& noChain,
                bool& clickable);
  void searchHint(Ball* ball, bool& noChain);
  void movePet(Ball* pet);
  void suckRewardBalls(Ball* blackHole);
  void collectGoodsOnFloor();
  void showCompleteBanner();
  // Sends the end of the level once the field has come to rest and is not busy.
  void reportEnd(int state);
  void reshuffle();
  bool isAncestorHidden() const;
  // The level has ended or is running its bonus phase: nothing may hand the player touch back.
  bool isPlayOver() const;
  void onJointGone(b2Joint* joint);

  BallsContainerListener* ballsContainerListener = nullptr;
  int usePropType = 0;
  std::unique_ptr<FieldWorld> world;
  // Tells the field what touches the floor; the destructor ends the world before it.
  std::unique_ptr<MyContactListener> contactListener;
  BallList selection;
  std::vector<ChainLink> joints;  // one entry per link: its two joints and its link body
  std::vector<engine::RefPtr<engine::Sprite>> chainLines;
  int ballsInWorld = 0;
  int score = 0;
  int chainsLeft = 0;
  int movesMade = 0;
  int timesLeft = 0;
  int iceLeft = 0;
  int goodsLeft = 0;
  int mascotCount = 0;
  int gemCount = 0;
  int plantCount = 0;
  int rewardEggs = 0;
  int eggsEarned = 0;
  int goodsCountdown = 0;
  BallBeanList pendingGoods;
  engine::RefPtr<LevelBean> level;
  std::vector<int> levelColours;  // the level's colours that have a look
  BallList hintPair;
  int idleSeconds = 0;
  bool started = false;
  bool busy = false;
  bool settled = false;
  // Set once the refill has brought the level's ball count into the world; until then a nearly
  // empty container (levels whose step starts at "Go!") would be judged to have no move left.
  bool filledOnce = false;
  // The goods due at "Go!" wait for a filled container: dropped into an empty one they fell
  // straight to the floor and were collected before the first move.
  bool goodsWaitForFill = false;
  bool completeShown = false;
  bool touchActive = false;
  bool paused = false;
  bool gameTouchDisabled = false;
  std::vector<int> gamePieceTags;
  int fingerColour = -1;
  engine::SpriteBatchNode* batchNode = nullptr;
  FieldCursor* cursor = nullptr;  // a child
  // The step's bodies with their nodes and balls, so the hint search walks no casts.
  struct WalkEntry {
    b2Body* body;
    engine::Node* node;
    Ball* ball;
  };
  std::vector<WalkEntry> walk_;
};
