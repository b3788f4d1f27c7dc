/*
 * Plays a recorded level again by storing its starting state in the saves and feeding its inputs
 * back at their recorded steps. buildScene prepares the saves, the view and the hooks, then
 * creates the scene; the hooks restore the random generator, start the tracker in entered and
 * collect the outcome, while beforeStep hands over inputs until endStep. Steps are counted from
 * the one in which the scene entered. The hooks and the step handler capture this, so the player
 * must live as long as they are set; its destructor clears them.
 */
#include "apps/replay/ReplayPlayer.h"

#include <utility>

#include "Classes/panel/ScreenCheck.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "apps/replay/PropPress.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/services/HostBridge.h"

namespace replay {

namespace {
constexpr StringValue kReplayLabel{"REPLAY", "回放"};
// Above every dialog and overlay of the game scene.
constexpr int kZLabel = 100000;
}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

ReplayPlayer::~ReplayPlayer() {
  GameSceneSeams& seams = gameSceneSeams();
  seams.levelBuilding = nullptr;
  seams.levelEntered = nullptr;
  seams.levelOutcome = nullptr;
  engine::Director::getInstance()->setStepHandler(nullptr);
}

engine::Scene* ReplayPlayer::buildScene(std::string& error) {
  const Replay& r = replay_;
  // The saves are fresh: a count of none stays unwritten, as for the new player most plays are by.
  bool stored = true;
  for (int type = 1; type <= kPropCount; ++type) {
    if (r.props[type] > 0)
      stored = MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, r.props[type]) && stored;
  }
  if (r.eggs > 0)
    stored = MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance,
                                            r.eggs) &&
             stored;
  // The save stands left of &&, so it runs even when an earlier one has failed.
  stored = MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, r.guideSeen ? 1 : 0) &&
           stored;
  stored = MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, r.level) && stored;
  if (!stored) {
    error = "the replay's start could not be stored";
    return nullptr;
  }
  engine::Director* director = engine::Director::getInstance();
  director->setWinSizeLetterboxed(r.view);
  PlayResources::ensureLoaded();
  // What the host said at its start (the video offers' flags) had long arrived when the play began.
  engine::HostBridge::deliverNativeCalls();

  // The hooks must be in place before GameScene::scene runs, or the level would be built from a
  // generator in some other state.
  GameSceneSeams& seams = gameSceneSeams();
  seams.levelBuilding = [this](int) { engine::Random::restore(replay_.built); };
  seams.levelEntered = [this](GameScene& scene) { entered(scene); };
  seams.levelOutcome = [this](GameScene& scene, int state, int score, int stars) {
    if (tracker_.scene() == &scene) tracker_.reported(state, score, stars);
  };
  director->setStepHandler([this](unsigned long step) { return beforeStep(step); });
  engine::Scene* scene = GameScene::scene(r.level);
  if (!scene) {
    error = "level " + std::to_string(r.level) + " does not open: " + ScreenCheck::lastRefusedFile() +
            " is missing or damaged";
    return nullptr;
  }
  return scene;
}

void ReplayPlayer::entered(GameScene& scene) {
  // Only the first scene to enter starts the play; a later one would reset the tracker and its
  // step count.
  if (tracker_.active() || finished_) return;
  // A second restore, so that draws made between building and entering cannot shift the play.
  engine::Random::restore(replay_.entered);
  tracker_.start(scene, engine::Director::getInstance()->getStepCount());
  handOver(0);
}

// With an entry step of 40 and an endStep of 900, step 52 hands over the inputs of step 12, and
// step 940 ends the play.
bool ReplayPlayer::beforeStep(unsigned long step) {
  if (finished_) return false;
  if (!tracker_.active()) return true;
  const unsigned long played = step - tracker_.entryStep();
  if (played >= replay_.endStep) {
    finished_ = true;
    // Taken before onFinished runs, so that the callback finds it ready.
    outcome_ = tracker_.outcome();
    if (onFinished) onFinished();
    return false;
  }
  // Step 0's inputs were handed over as the scene entered.
  if (played > 0) handOver(played);
  return true;
}

void ReplayPlayer::handOver(unsigned long step) {
  engine::Director* director = engine::Director::getInstance();
  // next_ only moves forward, so no event is handed over twice, and an event whose step has
  // already passed is still delivered and does not block those behind it.
  for (; next_ < replay_.events.size() && replay_.events[next_].step <= step; ++next_) {
    const ReplayEvent& event = replay_.events[next_];
    if (event.kind == ReplayEvent::Kind::Prop) {
      if (GameScene* game = tracker_.scene()) pressPropButton(*game, event.prop);
    } else if (event.beforeStep) {
      director->dispatchInputNow(event.input);
    } else {
      director->receiveInput(event.input);
    }
  }
}

void addReplayLabel(engine::Scene& scene) {
  engine::LabelTTF* label = engine::LabelTTF::create(kReplayLabel.str(), fontList[kFontGame], 26);
  if (!label) return;
  label->setFontFillColor(engine::Color3B(255, 80, 80));
  label->enableShadow(engine::Size(3, -3), 125, 5);
  label->enableStroke(engine::Color3B(255, 255, 255), 0.5f);
  const engine::Director* director = engine::Director::getInstance();
  // A visible area of 640 by 960 with its origin at 0, 0 puts the label at 267, 926.
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  // In the top bar's gap between the moves and the score (both languages leave it free), above
  // the dialogs, which leave the top of the screen clear.
  label->setPosition(origin.x + visible.width / 2 - 53, origin.y + visible.height - 34);
  scene.addChild(label, kZLabel);
}

}  // namespace replay
