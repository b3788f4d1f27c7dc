#pragma once

#include <string>

#include "Classes/field/BallsContainerListener.h"
#include "Classes/panel/GuideMenuListener.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "Classes/panel/OnUseDialogListener.h"
#include "Classes/play/OnPropsUseListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class Texture2D;
}

class BallsContainer;
class ChainsAndScoreBar;
class LevelBean;
class PropAndTargetBar;
namespace engine {
class Menu;
class Ref;
class Scene;
}  // namespace engine

// The layer that plays one level: background, the two bars and the play field; it turns the
// field's numbers into the bars' texts, records the result when the level ends, and is the hub
// of the prop buttons, the settings panel, the tutorial and the back key. Screens it opens that
// are built elsewhere are reached through gameSceneSeams().
class GameScene : public engine::Layer,
                  public BallsContainerListener,
                  public OnMenuCheckedListener,
                  public OnPropsUseListener,
                  public OnUseDialogListener,
                  public GuideMenuListener {
 public:
  // Child tags and z-orders.
  static constexpr int kTagField = 1009;
  static constexpr int kTagPropBar = 1006;
  static constexpr int kTagScoreBar = 1007;
  static constexpr int kTagSettingsMenu = 1008;
  static constexpr int kZField = 100;
  static constexpr int kZBars = 101;
  static constexpr int kZSettingsMenu = 102;
  static constexpr int kZPassLevel = 101;
  static constexpr int kZSetting = 101;
  static constexpr int kZPropDialogs = 103;
  static constexpr int kZGuide = 200;
  static constexpr int kZVideo = 1000;
  static constexpr int kSettingsMenuPriority = -130;
  static constexpr int kPropPrice = 20;
  static constexpr int kRewardTypeContinue = 4;
  static constexpr const char* kSettingsPicture = "gamescene_setting.png";
  static constexpr const char* kSettingsPressedPicture = "gamescene_setting_big.png";
  static constexpr const char* kWatchedNotification = "NOTIFICATION_GAME_WATCHED";
  static constexpr const char* kNoWatchNotification = "NOTIFICATION_GAME_NO_WATCH";

  // A scene holding a new game layer on the stored current level; without a level record the
  // scene is empty.
  static engine::Scene* scene();
  // The same on the level the player chose: the choice travels with the call, so a store that
  // could not record it still opens the level chosen.
  static engine::Scene* scene(int levelNum);
  static GameScene* create();
  static GameScene* create(int levelNum);
  ~GameScene() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void keyBackClicked() override;
  void initBar(LevelBean* level);
  // Removes the bars, the settings button and the field (they stay alive to the frame's end,
  // since this may run inside one of the field's own callbacks).
  void removeLayers();
  void playOn();
  bool isShowAdsVideo(int propType);
  void showSetting(engine::Ref* sender);

  // BallsContainerListener
  void onUpdateScore(int score) override;
  void onUpdateChains(int chainsLeft) override;
  void onUpdateTimes(int timesLeft) override;
  void onUpdateCollectGoods(int mascots, int gems, int plants, const engine::Vec2& where) override;
  void onUpdateGameState(int state, int mascots, int gems, int plants, int iceLeft, int score,
                         int eggsEarned) override;
  // OnMenuCheckedListener
  void onSetMusic() override;
  void onSetSounds() override;
  void onOpenHelp() override;
  void onBack() override;
  void onHide() override;
  // OnPropsUseListener
  void onUseFireDragon() override;
  void onUseMoreChains() override;
  void onUseMagicFinger() override;
  void onUseMagicBrush() override;
  // OnUseDialogListener
  void onCnacelUseProp() override;
  // GuideMenuListener
  void onPrev(engine::Ref* sender) override;
  void onNext(engine::Ref* sender) override;
  void onDone(engine::Ref* sender) override;

  BallsContainer* getField() const { return field; }
  ChainsAndScoreBar* getScoreBar() const { return scoreBar; }
  PropAndTargetBar* getPropBar() const { return propBar; }
  engine::Menu* getSettingsMenu() const { return settingsMenu; }
  int getLevelNum() const { return levelNum; }
  int getScoreTargets() const { return scoreTargets; }
  const std::string& getHoroscopeName() const { return horoscopeName; }
  int getPendingVideoPropType() const { return pendingVideoPropType; }
  bool isGuideFromFirstPlay() const { return guideFromFirstPlay; }

  // Replaces the running scene with a new map scene (the seam); without a map the current
  // level starts over, where the map's play button would lead.
  static void openMap();

  // The background picture of a star sign.
  static std::string backgroundPicture(const std::string& horoscopeName);
  // Its texture, from the texture cache (loaded 16-bit: it has no transparency); null when the
  // picture is missing or unreadable.
  static engine::Texture2D* backgroundTexture(const std::string& horoscopeName);

 protected:
  GameScene() = default;

 private:
  bool addBackground();
  bool addPropBar(const engine::Size& visible);
  bool addField(const engine::Size& visible);
  bool addScoreBar(const engine::Size& visible);
  bool addSettingsButton(const engine::Vec2& origin, const engine::Size& visible);
  void openFirstPlayGuide();
  void setGameElementsVisible(bool visible);

  float progressRatio(int score) const;
  void onLevelWon(bool recorded, int eggsEarned);
  void onLevelLost();
  void usePropButton(int propType);
  void armProp(int propType);
  void onVideoWatchedForProp();
  void onVideoDeclinedForProp();
  void observeVideoOutcome(bool forContinue);
  void removeVideoObservers();
  void openOutOfChains();
  void openBuy(int propType);
  // Stops the field's clock until the buy dialog and its message are gone.
  void holdClockWhileBuying();
  // Opens or closes the settings panel (pausing or resuming the field); no click sound.
  void toggleSetting();
  void scheduleFieldClock();
  void stopFieldClock();

  ChainsAndScoreBar* scoreBar = nullptr;  // children; cleared by removeLayers
  PropAndTargetBar* propBar = nullptr;
  BallsContainer* field = nullptr;
  engine::Menu* settingsMenu = nullptr;
  int scoreTargets = 0;
  int levelNum = 0;
  std::string horoscopeName;
  int pendingVideoPropType = 0;
  bool guideFromFirstPlay = false;
  // Without a use-prop strip the scene disarms a prop itself once the field has used it.
  bool disarmOnUse = false;
};
